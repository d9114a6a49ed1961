#include "xlsxutility_p.h"

#include <cmath>

namespace QXlsx {
namespace Utility {

QString builtinNumberFormat(int id)
{
    switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 14: return QStringLiteral("mm-dd-yy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return QString();
    }
}

bool isDateFormatId(int id)
{
    // 27-36 and 50-58 are the East Asian built-in date formats.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
        || (id >= 50 && id <= 58);
}

bool isDateFormatCode(const QString &code)
{
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        switch (c.unicode()) {
        case '"': {
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                return false;
            i = end;
            break;
        }
        case '[': {
            const int end = code.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                return false;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // Elapsed hours, minutes or seconds: [h], [mm], [ss] ...
            if (!inner.isEmpty()
                && (inner.count(QLatin1Char('h')) == inner.size()
                    || inner.count(QLatin1Char('m')) == inner.size()
                    || inner.count(QLatin1Char('s')) == inner.size()))
                return true;
            i = end;
            break;
        }
        case '\\':
        case '_':
        case '*':
            ++i;   // the next character is literal / padding / fill
            break;
        case 'd': case 'D': case 'm': case 'M': case 'y': case 'Y':
        case 'h': case 'H': case 's': case 'S':
            return true;
        default:
            break;
        }
    }
    return false;
}

namespace {

constexpr qint64 MsPerDay = 86400000;
// 0001-01-01 .. 9999-12-31 in either system, with room to spare.
constexpr double MinSerial = -700000.0;
constexpr double MaxSerial = 3000000.0;

QDate epoch(bool date1904)
{
    return date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
}

bool splitSerial(double number, bool date1904, QDate *date, int *msOfDay, qint64 *totalMs)
{
    if (!std::isfinite(number) || number < MinSerial || number > MaxSerial)
        return false;
    const qint64 ms = qint64(std::llround(number * double(MsPerDay)));
    qint64 days = ms / MsPerDay;
    qint64 rest = ms % MsPerDay;
    if (rest < 0) {
        rest += MsPerDay;
        --days;
    }
    QDate base = epoch(date1904);
    // Serials 1..59 of the 1900 system count from 1899-12-31 because the
    // system has a 1900-02-29 (serial 60, read as 1900-02-28).
    if (!date1904 && days >= 0 && days < 60)
        base = QDate(1899, 12, 31);
    *date = base.addDays(days);
    *msOfDay = int(rest);
    *totalMs = ms;
    return date->isValid();
}

} // namespace

double dateTimeToNumber(const QDate &date, const QTime &time, bool date1904)
{
    double days = 0;
    if (date.isValid()) {
        qint64 d = epoch(date1904).daysTo(date);
        if (!date1904 && d >= 1 && d <= 60)
            d -= 1;
        days = double(d);
    }
    if (time.isValid())
        days += double(time.msecsSinceStartOfDay()) / double(MsPerDay);
    return days;
}

QDateTime numberToDateTime(double number, bool date1904)
{
    QDate date;
    int ms = 0;
    qint64 total = 0;
    if (!splitSerial(number, date1904, &date, &ms, &total))
        return QDateTime();
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms));
}

QVariant numberToDateVariant(double number, bool date1904)
{
    QDate date;
    int ms = 0;
    qint64 total = 0;
    if (!splitSerial(number, date1904, &date, &ms, &total))
        return QVariant();
    if (total >= 0 && total < MsPerDay)
        return QTime::fromMSecsSinceStartOfDay(int(total));
    if (ms == 0)
        return date;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms));
}

QString defaultDateFormat(int metaType)
{
    switch (metaType) {
    case QMetaType::QDate: return QStringLiteral("yyyy-mm-dd");
    case QMetaType::QTime: return QStringLiteral("hh:mm:ss");
    default: return QStringLiteral("yyyy-mm-dd hh:mm:ss");
    }
}

namespace {

bool isHex(ushort u)
{
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

// Is s[i..] an escape "_xHHHH_"?
bool escapeAt(const QString &s, int i)
{
    if (i + 7 > s.size() || s.at(i) != QLatin1Char('_') || s.at(i + 1) != QLatin1Char('x')
        || s.at(i + 6) != QLatin1Char('_'))
        return false;
    for (int k = 2; k < 6; ++k) {
        if (!isHex(s.at(i + k).unicode()))
            return false;
    }
    return true;
}

bool needsEscape(ushort u)
{
    return (u < 0x20 && u != '\t' && u != '\n') || u == 0xFFFE || u == 0xFFFF;
}

} // namespace

QString escapeText(const QString &s)
{
    bool plain = true;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (needsEscape(u) || u == '_') {
            plain = false;
            break;
        }
    }
    if (plain)
        return s;
    QString out;
    out.reserve(s.size() + 8);
    for (int i = 0; i < s.size(); ++i) {
        const ushort u = s.at(i).unicode();
        if (needsEscape(u) || (u == '_' && escapeAt(s, i)))
            out += QLatin1String("_x") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                + QLatin1Char('_');
        else
            out += s.at(i);
    }
    return out;
}

QString unescapeText(const QString &s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (escapeAt(s, i)) {
            out += QChar(ushort(s.midRef(i + 2, 4).toUShort(nullptr, 16)));
            i += 6;
        } else {
            out += s.at(i);
        }
    }
    return out;
}

} // namespace Utility
} // namespace QXlsx
