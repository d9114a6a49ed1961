#include "vxtablefilterparse.h"

#include <vxwidget/vxtabledefine.h>

#include <QtCore/QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr int DivisionCount = 6;

QString rangeLabel(const QString &lower, const QString &upper)
{
    return lower + QStringLiteral(" ") + QChar(0x2014) + QStringLiteral(" ") + upper;
}

QVariantMap labelEntry(const QString &label)
{
    return QVariantMap{{VxTableKeys::DisplayRole, label}};
}

// The value a numeric rule reads from a cell: the typed value when there is
// one, else the display value.
QVariant cellValue(const QVariantMap &cell)
{
    if (cell.contains(VxTableKeys::UserRole))
        return cell.value(VxTableKeys::UserRole);
    return cell.value(VxTableKeys::DisplayRole);
}

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// Cuts a positive amount down to its leading digit: 1234 gives 1000.
double leadingDigit(double value)
{
    const int length = QString::number(value, 'f', 0).length();
    const double unit = powerOfTen(length - 1);
    return QString::number(std::floor(value / unit) * unit, 'f', 0).toDouble();
}

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

// a + b, held at the largest value instead of running past it.
qint64 saturatedAdd(qint64 a, quint64 b)
{
    const quint64 room = quint64(std::numeric_limits<qint64>::max()) - quint64(a);
    return b >= room ? std::numeric_limits<qint64>::max() : qint64(quint64(a) + b);
}

// A whole number held as a double, rounded to a 64-bit integer; values past
// either end are held at that end.
qint64 boundedInteger(double value)
{
    // 2^63 is exact as a double; everything below it converts.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

QList<QVariantMap> integerRanges(const QList<QVariantMap> &cells)
{
    // The bounds start at the ends of the type, so that a column whose
    // values all lie beyond +-2^48 (ids, say) gets its own bounds.
    qint64 maximum = std::numeric_limits<qint64>::min();
    qint64 minimum = std::numeric_limits<qint64>::max();
    bool any = false;
    for (const QVariantMap &cell : cells) {
        bool ok = false;
        const qint64 value = cellValue(cell).toLongLong(&ok);
        if (!ok)
            continue;
        any = true;
        maximum = std::max(maximum, value);
        minimum = std::min(minimum, value);
    }
    if (!any)
        return {};

    // The width of the values can exceed the largest signed value (the
    // smallest and largest 64-bit values in one column): it is taken
    // unsigned, and every bound below is held inside the 64-bit range.
    const int n = std::min(int(cells.size()), DivisionCount);
    const quint64 width = quint64(maximum) - quint64(minimum);
    const double raw = double(width / quint64(n));
    const quint64 step = QString::number(leadingDigit(raw), 'f', 0).toULongLong();
    const double unit = powerOfTen(QString::number(step).length() - 1);
    maximum = boundedInteger(std::ceil(double(maximum) / unit) * unit);
    minimum = boundedInteger(std::floor(double(minimum) / unit) * unit);

    QList<QVariantMap> records;
    if (minimum == maximum || step == 0) {
        const int decimals = step < 10 ? 2 : 0;
        records << labelEntry(rangeLabel(QString::number(double(minimum), 'f', decimals),
                                         QString::number(double(maximum), 'f', decimals)));
        return records;
    }
    qint64 lower = minimum;
    for (int i = 0; i <= n; ++i) {
        qint64 upper = saturatedAdd(lower, step);
        if (i == n && maximum > upper)
            upper = maximum;
        if (lower != upper)
            records << labelEntry(rangeLabel(QString::number(lower), QString::number(upper)));
        lower = upper;
    }
    return records;
}

QList<QVariantMap> doubleRanges(const QList<QVariantMap> &cells)
{
    double maximum = -std::numeric_limits<double>::max();
    double minimum = std::numeric_limits<double>::max();
    bool any = false;
    for (const QVariantMap &cell : cells) {
        const QVariant value = cellValue(cell);
        if (!value.isValid())
            continue;
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            continue;
        any = true;
        maximum = std::max(maximum, number);
        minimum = std::min(minimum, number);
    }
    if (!any)
        return {};

    const int n = std::min(int(cells.size()), DivisionCount);
    double step = (maximum - minimum) / n;
    if (QString::number(step, 'f', 0).length() > 1)
        step = leadingDigit(step);
    const double unit = powerOfTen(QString::number(step, 'f', 0).length() - 1);
    maximum = std::ceil(maximum / unit) * unit;
    minimum = std::floor(minimum / unit) * unit;
    const int decimals = QString::number(step, 'f', 0).length() < 2 ? 2 : 0;
    auto text = [decimals](double value) { return QString::number(value, 'f', decimals); };

    QList<QVariantMap> records;
    if (fuzzyEqual(minimum, maximum) || std::abs(step) <= 1e-12) {
        records << labelEntry(rangeLabel(text(minimum), text(maximum)));
        return records;
    }
    for (int i = 0; i <= n; ++i) {
        const double a = minimum + i * step;
        double b = minimum + (i + 1) * step;
        if (fuzzyEqual(a, b))
            continue;
        if (i == n) {
            const double top = QString::number(maximum, 'f', 2).toDouble();
            if (top > b)
                b = top;
        }
        if (!fuzzyEqual(a, b))
            records << labelEntry(rangeLabel(text(a), text(b)));
    }
    return records;
}

QList<QVariantMap> distinctTexts(const QList<QVariantMap> &cells)
{
    QList<QVariantMap> records;
    for (const QVariantMap &cell : cells) {
        QString label = cell.value(VxTableKeys::CustomRole).toString();
        if (label.isEmpty())
            label = cell.value(VxTableKeys::DisplayRole).toString();
        if (label.isEmpty())
            label = cell.value(VxTableKeys::UserRole).toString();
        QVariantMap entry = labelEntry(label);
        if (cell.contains(VxTableKeys::UserRole))
            entry.insert(VxTableKeys::UserRole, cell.value(VxTableKeys::UserRole));
        if (!records.contains(entry))
            records << entry;
    }
    return records;
}

// Splits [start, end] into `parts` passes of whole units (the first passes
// one unit longer when they do not divide evenly), or into `units` passes of
// one unit when there are fewer units than parts. The last pass reaches the
// end.
void evenSplit(QDateTime start, const QDateTime &end, qint64 units, int parts,
               const std::function<QDateTime(const QDateTime &, qint64)> &advance,
               const std::function<void(const QDateTime &, const QDateTime &)> &append)
{
    if (parts <= 0 || units <= 0)
        return;
    const qint64 quotient = units / parts;
    const qint64 remainder = units % parts;
    const qint64 passes = quotient != 0 ? parts : remainder;
    for (qint64 pass = 0; pass < passes; ++pass) {
        const qint64 length = quotient != 0 ? quotient + (pass < remainder ? 1 : 0) : 1;
        QDateTime stop = advance(start, length);
        if (pass == passes - 1 && stop < end)
            stop = end;
        append(start, stop);
        start = stop;
    }
}

} // namespace

VxTableFilterParse::VxTableFilterParse() = default;

QList<QVariantMap> VxTableFilterParse::getFilterRecordList(int type,
                                                           const QList<QVariantMap> &cells)
{
    QList<QVariantMap> records;
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return integerRanges(cells);
    case QMetaType::Double:
        return doubleRanges(cells);
    case QMetaType::QString:
        return distinctTexts(cells);
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        getDateFilterRecord(type, cells, records);
        return records;
    default:
        return records;
    }
}

void VxTableFilterParse::getDateFilterRecord(int type, const QList<QVariantMap> &cells,
                                             QList<QVariantMap> &records)
{
    QDateTime earliest = QDateTime::currentDateTime().addYears(100);
    QDateTime latest(QDate(1970, 1, 1), QTime(0, 0));
    if (!getMaxAndMinDate(type, cells, earliest, latest))
        return;

    const qint64 seconds = earliest.secsTo(latest);
    if (type == QMetaType::QTime || (type == QMetaType::QDateTime && seconds < 86400)) {
        if (seconds <= 3600) {
            const qint64 minutes = seconds / 60;
            if (minutes == 0)
                appendDateRecord(earliest, earliest, type, records);
            else
                accordingMinuteSplitDate(earliest, latest, minutes, DivisionCount, type, records);
        } else {
            accordingHourSplitDate(earliest, latest, seconds / 3600, DivisionCount, type,
                                   records);
        }
        return;
    }

    const qint64 days = earliest.date().daysTo(latest.date());
    earliest = QDateTime(earliest.date(), QTime(0, 0));
    latest = QDateTime(latest.date(), QTime(23, 59));
    if (days < 50)
        accordingDaySplitDate(earliest, latest, days, DivisionCount, type, records);
    else if (days < 90)
        according10DaySplitDate(earliest, latest, days, DivisionCount, type, records);
    else if (days < 150)
        according15DaySplitDate(earliest, latest, days, DivisionCount, type, records);
    else if (days >= 1825)
        accordingYearSplitDate(earliest, latest, days, DivisionCount, type, records);
    else
        accordingMonthSplitDate(earliest, latest, days, DivisionCount, type, records);
}

bool VxTableFilterParse::getMaxAndMinDate(int type, const QList<QVariantMap> &cells,
                                          QDateTime &minDate, QDateTime &maxDate)
{
    static const QStringList keys{VxTableKeys::UserRole, VxTableKeys::CustomRole,
                                  VxTableKeys::DisplayRole};
    bool any = false;
    for (const QVariantMap &cell : cells) {
        QVariant value;
        for (const QString &key : keys) {
            const auto it = cell.constFind(key);
            if (it != cell.constEnd() && it->userType() == type) {
                value = *it;
                break;
            }
        }
        if (!value.isValid())
            continue;
        QDateTime moment;
        if (type == QMetaType::QDateTime)
            moment = value.toDateTime();
        else if (type == QMetaType::QDate)
            moment = QDateTime(value.toDate(), QTime(0, 0));
        else
            moment = QDateTime(QDate(2020, 1, 1), value.toTime());
        if (!moment.isValid())
            continue;
        any = true;
        if (moment > maxDate)
            maxDate = moment;
        if (moment < minDate)
            minDate = moment;
    }
    return any;
}

void VxTableFilterParse::appendDateRecord(const QDateTime &start, const QDateTime &end, int type,
                                          QList<QVariantMap> &records)
{
    QString format;
    if (type == QMetaType::QDateTime)
        format = QStringLiteral("yyyy-MM-dd hh:mm");
    else if (type == QMetaType::QDate)
        format = QStringLiteral("yyyy-MM-dd");
    else
        format = QStringLiteral("hh:mm");
    records << labelEntry(rangeLabel(start.toString(format), end.toString(format)));
}

void VxTableFilterParse::accordingMinuteSplitDate(QDateTime &start, QDateTime &end,
                                                  qint64 amount, int parts, int type,
                                                  QList<QVariantMap> &records)
{
    evenSplit(
        start, end, amount, parts,
        [](const QDateTime &from, qint64 units) { return from.addSecs(units * 60); },
        [&](const QDateTime &a, const QDateTime &b) { appendDateRecord(a, b, type, records); });
}

void VxTableFilterParse::accordingHourSplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                                int parts, int type, QList<QVariantMap> &records)
{
    Q_UNUSED(amount)
    start = QDateTime(start.date(), QTime(start.time().hour(), 0));
    end = QDateTime(end.date(), QTime(end.time().hour(), 59));
    evenSplit(
        start, end, start.secsTo(end) / 3600, parts,
        [](const QDateTime &from, qint64 units) { return from.addSecs(units * 3600); },
        [&](const QDateTime &a, const QDateTime &b) { appendDateRecord(a, b, type, records); });
}

void VxTableFilterParse::accordingDaySplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                               int parts, int type, QList<QVariantMap> &records)
{
    if (amount == 0) {
        appendDateRecord(start, start, type, records);
        return;
    }
    evenSplit(
        start, end, amount, parts,
        [](const QDateTime &from, qint64 units) { return from.addDays(units); },
        [&](const QDateTime &a, const QDateTime &b) { appendDateRecord(a, b, type, records); });
}

void VxTableFilterParse::according10DaySplitDate(QDateTime &start, QDateTime &end,
                                                 qint64 amount, int parts, int type,
                                                 QList<QVariantMap> &records)
{
    Q_UNUSED(amount)
    Q_UNUSED(parts)
    const QDate first = start.date();
    const int day = first.day() < 10 ? 1 : (first.day() < 20 ? 10 : 20);
    start = QDateTime(QDate(first.year(), first.month(), day), QTime(0, 0));
    while (start < end) {
        const QDate from = start.date();
        QDate next;
        if (from.day() < 10)
            next = QDate(from.year(), from.month(), 10);
        else if (from.day() < 20)
            next = QDate(from.year(), from.month(), 20);
        else
            next = QDate(from.year(), from.month(), 1).addMonths(1);
        const QDateTime boundary(next, QTime(0, 0));
        appendDateRecord(start, boundary, type, records);
        start = boundary;
    }
}

void VxTableFilterParse::according15DaySplitDate(QDateTime &start, QDateTime &end,
                                                 qint64 amount, int parts, int type,
                                                 QList<QVariantMap> &records)
{
    Q_UNUSED(amount)
    Q_UNUSED(parts)
    const QDate first = start.date();
    start = QDateTime(QDate(first.year(), first.month(), first.day() < 15 ? 1 : 15), QTime(0, 0));
    while (start < end) {
        const QDate from = start.date();
        const QDate next = from.day() < 15 ? QDate(from.year(), from.month(), 15)
                                           : QDate(from.year(), from.month(), 1).addMonths(1);
        const QDateTime boundary(next, QTime(0, 0));
        appendDateRecord(start, boundary, type, records);
        start = boundary;
    }
}

void VxTableFilterParse::accordingMonthSplitDate(QDateTime &start, QDateTime &end,
                                                 qint64 amount, int parts, int type,
                                                 QList<QVariantMap> &records)
{
    Q_UNUSED(amount)
    const QDate first = start.date();
    start = QDateTime(QDate(first.year(), first.month(), 1), QTime(0, 0));
    evenSplit(
        start, end, start.date().daysTo(end.date()) / 30, parts,
        [](const QDateTime &from, qint64 units) { return from.addMonths(int(units)); },
        [&](const QDateTime &a, const QDateTime &b) { appendDateRecord(a, b, type, records); });
}

void VxTableFilterParse::accordingYearSplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                                int parts, int type, QList<QVariantMap> &records)
{
    Q_UNUSED(amount)
    start = QDateTime(QDate(start.date().year(), 1, 1), QTime(0, 0));
    end = QDateTime(QDate(end.date().year() + 1, 1, 1), QTime(0, 0));
    evenSplit(
        start, end, end.date().year() - start.date().year(), parts,
        [](const QDateTime &from, qint64 units) { return from.addYears(int(units)); },
        [&](const QDateTime &a, const QDateTime &b) { appendDateRecord(a, b, type, records); });
}
