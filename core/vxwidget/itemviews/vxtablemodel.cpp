#include "vxtablemodel.h"

#include "vxtablemodel_p.h"

#include <vxutils/vxcommonutils.h>

#include <QDebug>
#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QTimerEvent>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

using namespace VxTableKeys;
using Record = QMap<int, QVariantMap>;

namespace {

QVariantMap leadingColumnMap(const QString &caption, int field)
{
    QVariantMap head;
    head.insert(HeadDisplayRole, caption);
    head.insert(HeadColumnIndex, field);
    return head;
}

QVariantMap checkBoxColumnMap()
{
    return leadingColumnMap(QString(), CheckBoxColumnId);
}

QVariantMap serialNumberColumnMap()
{
    return leadingColumnMap(QStringLiteral("序号"), SerialNumberColumnId);
}

bool isSerialNumberColumnMap(const QVariantMap &head)
{
    const auto it = head.constFind(HeadColumnIndex);
    return it != head.constEnd() && it.value().toInt() == SerialNumberColumnId;
}

const QString &summaryText()
{
    static const QString text = QStringLiteral("汇总");
    return text;
}

} // namespace

QString groupDigits(const QString &text, int groupSize, const QString &separator)
{
    QString number = text;
    const bool negative = number.toDouble() < 0;
    if (negative)
        number.remove(0, 1);

    const QStringList parts = number.split(QLatin1Char('.'));
    QString remaining = parts.first();
    QString grouped;
    if (groupSize > 0) {
        while (remaining.size() > groupSize) {
            grouped.prepend(remaining.right(groupSize) + separator);
            remaining.chop(groupSize);
        }
    }
    if (grouped.isEmpty()) {
        grouped = remaining;
    } else {
        grouped.chop(separator.size());
        grouped.prepend(remaining + separator);
    }
    if (parts.size() == 2)
        grouped += QStringLiteral(". ") + parts.at(1);
    if (negative)
        grouped.prepend(QLatin1Char('-'));
    return grouped;
}

VxTableModel::VxTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , d(new VxTableModelPrivate(this))
{
}

VxTableModel::~VxTableModel()
{
    delete d;
}

// ---------------------------------------------------------------------------
// Set-up

void VxTableModel::setHeaderData(const QList<QVariantMap> &heads)
{
    resetKeepingCurrent([&]() {
        d->headList = heads;
        if (d->serialNumberColumnOrder > VxViewModel::SerialNumNone)
            d->headList.prepend(serialNumberColumnMap());
        if (d->checkBoxShown)
            d->headList.prepend(checkBoxColumnMap());
    });
    resetColumnSections();
}

void VxTableModel::setKeyColumn(const QList<int> &fields)
{
    d->keyColumns = fields;
}

QList<int> VxTableModel::getKeyColumn() const
{
    return d->keyColumns;
}

void VxTableModel::setMaxRowCount(int count)
{
    d->maxRowCount = count;
}

void VxTableModel::setViewDelayDisplayTime(unsigned short ms)
{
    d->delayDisplay = true;
    d->delayDisplayTime = ms;
}

VxTableModelPrivate *VxTableModel::getModelPrivate() const
{
    return d;
}

int VxTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->shownRowCount();
}

int VxTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->headList.size();
}

// ---------------------------------------------------------------------------
// Announcing changes

void VxTableModel::resetKeepingCurrent(const std::function<void()> &change)
{
    auto *view = qobject_cast<QTableView *>(parent());
    QString currentKey;
    bool keepCurrent = false;
    if (view && !d->keyColumns.isEmpty() && view->currentIndex().isValid()) {
        currentKey = d->rowKey(getRowData(view->currentIndex().row()));
        keepCurrent = true;
    }
    beginResetModel();
    if (change)
        change();
    endResetModel();
    if (keepCurrent)
        view->setCurrentIndex(index(getRowByKey(currentKey), 0));
}

void VxTableModel::update()
{
    resetKeepingCurrent({});
}

void VxTableModel::startDelayTimer()
{
    if (d->delayTimerId == 0)
        d->delayTimerId = startTimer(d->delayDisplayTime, Qt::CoarseTimer);
}

void VxTableModel::timerEvent(QTimerEvent *event)
{
    if (d->delayTimerId != 0 && event->timerId() == d->delayTimerId) {
        killTimer(d->delayTimerId);
        d->delayTimerId = 0;
        update();
        return;
    }
    QAbstractTableModel::timerEvent(event);
}

// Takes the keys of `count` rows from position `first` on out of the index.
void VxTableModel::forgetKeys(int first, int count)
{
    if (d->keyColumns.isEmpty())
        return;
    for (int i = first; i < first + count; ++i) {
        const auto it = d->keyIndex.find(d->rowKey(d->rows.at(i)));
        if (it != d->keyIndex.end() && it.value() == i)
            d->keyIndex.erase(it);
    }
}

// Drops the first `count` rows, announced at once whatever the display mode.
void VxTableModel::removeFirstRows(int count)
{
    count = qMin(count, d->rows.size());
    if (count <= 0)
        return;
    const int shownRemoved = d->shownRowsBefore(count);
    if (shownRemoved > 0)
        beginRemoveRows(QModelIndex(), 0, shownRemoved - 1);
    forgetKeys(0, count);
    d->rows.erase(d->rows.begin(), d->rows.begin() + count);
    d->shiftKeyPositions(count, -count);
    if (d->viewFilterable)
        d->displayKeys.erase(d->displayKeys.begin(), d->displayKeys.begin() + shownRemoved);
    if (shownRemoved > 0)
        endRemoveRows();
}

// Drops the last `count` rows, announced at once whatever the display mode.
void VxTableModel::removeLastRows(int count)
{
    count = qMin(count, d->rows.size());
    if (count <= 0)
        return;
    const int firstRemoved = d->rows.size() - count;
    const int shown = d->shownRowCount();
    const int shownRemoved = shown - d->shownRowsBefore(firstRemoved);
    if (shownRemoved > 0)
        beginRemoveRows(QModelIndex(), shown - shownRemoved, shown - 1);
    forgetKeys(firstRemoved, count);
    d->rows.erase(d->rows.begin() + firstRemoved, d->rows.end());
    if (d->viewFilterable)
        d->displayKeys.erase(d->displayKeys.end() - shownRemoved, d->displayKeys.end());
    if (shownRemoved > 0)
        endRemoveRows();
}

// ---------------------------------------------------------------------------
// Records in

// A record that updates an existing row, or that is dropped for want of a
// key, does not cost a row at the row limit: the key is looked at first.
void VxTableModel::addRecordData(const Record &record)
{
    const QString key = d->rowKey(record);
    if (!d->keyColumns.isEmpty()) {
        if (d->keyIndex.contains(key)) {
            updataRecordData(record);
            return;
        }
        if (key.isEmpty())
            return;
    }

    if (d->rows.size() >= d->maxRowCount) {
        qDebug() << "111111111111111111111111111111" << d->rows.size() << d->maxRowCount;
        removeFirstRows(1);
    }

    const bool shown = !d->viewFilterable || d->isRowMatchFilter(record);
    const bool announce = shown && !d->delayDisplay;
    const int shownPos = d->shownRowCount();
    if (announce)
        beginInsertRows(QModelIndex(), shownPos, shownPos);
    d->rows.append(record);
    if (!d->keyColumns.isEmpty())
        d->keyIndex.insert(key, d->rows.size() - 1);
    if (d->viewFilterable && shown)
        d->displayKeys.append(key);
    if (announce)
        endInsertRows();

    if (!shown)
        return;
    if (d->delayDisplay)
        startDelayTimer();
    else if (d->checkBoxShown && d->headCheckState == Qt::Checked)
        d->updateCheckState();
}

namespace {

// Whether two values are equal as QVariant's == finds them. Values of one
// common type are compared directly; QVariant is asked only where it converts
// or where two numbers are near enough for it to take them as equal.
bool sameValue(const QVariant &a, const QVariant &b)
{
    const int type = a.userType();
    if (type == b.userType()) {
        switch (type) {
        case QMetaType::QString:
            return *static_cast<const QString *>(a.constData())
                == *static_cast<const QString *>(b.constData());
        case QMetaType::Int:
            return *static_cast<const int *>(a.constData()) == *static_cast<const int *>(b.constData());
        case QMetaType::LongLong:
            return *static_cast<const qlonglong *>(a.constData())
                == *static_cast<const qlonglong *>(b.constData());
        case QMetaType::Bool:
            return *static_cast<const bool *>(a.constData()) == *static_cast<const bool *>(b.constData());
        case QMetaType::Double: {
            const double x = *static_cast<const double *>(a.constData());
            const double y = *static_cast<const double *>(b.constData());
            if (x == y)
                return true;
            if (std::isfinite(x) && std::isfinite(y) && !qFuzzyCompare(x, y))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return a == b;
}

// What writing a given cell over a row's cell takes.
enum class CellWrite {
    None,  // every given role holds its value already
    Whole, // the given cell has every role of the row's: it replaces the cell
    Roles  // the given roles are written in one by one
};

CellWrite cellWrite(const QVariantMap &cell, const QVariantMap &given)
{
    // The usual update gives the roles the cell has: one walk over both
    // compares them.
    if (cell.size() == given.size()) {
        bool sameValues = true;
        auto x = cell.constBegin();
        for (auto y = given.constBegin(); x != cell.constEnd(); ++x, ++y) {
            if (x.key() != y.key())
                break;
            if (sameValues && !sameValue(x.value(), y.value()))
                sameValues = false;
        }
        if (x == cell.constEnd())
            return sameValues ? CellWrite::None : CellWrite::Whole;
    }
    if (given.size() > cell.size()) {
        bool coversAll = true;
        for (auto role = cell.constBegin(); role != cell.constEnd() && coversAll; ++role)
            coversAll = given.contains(role.key());
        if (coversAll)
            return CellWrite::Whole;
    }
    for (auto role = given.constBegin(); role != given.constEnd(); ++role) {
        const auto old = cell.constFind(role.key());
        if (old == cell.constEnd() || !sameValue(old.value(), role.value()))
            return CellWrite::Roles;
    }
    return CellWrite::None;
}

bool recordDiffers(const Record &row, const Record &record)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        const auto cell = row.constFind(it.key());
        if (cell == row.constEnd() ? !it.value().isEmpty()
                                   : cellWrite(cell.value(), it.value()) != CellWrite::None)
            return true;
    }
    return false;
}

// The fields an update changed; an update names a few.
using ChangedFields = QVarLengthArray<int, 8>;

// Writes the record's cells into the row; returns the fields whose cells
// changed.
ChangedFields mergeRecord(Record &row, const Record &record)
{
    ChangedFields changed;
    // A row still shared with a caller's record is copied only when it
    // changes.
    if (!row.isDetached() && !recordDiffers(row, record))
        return changed;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        const QVariantMap &given = it.value();
        // One walk to the cell, for the look and the write.
        const auto current = row.find(it.key());
        if (current == row.end()) {
            row.insert(it.key(), given);
            changed.append(it.key());
            continue;
        }
        QVariantMap &cell = current.value();
        switch (cellWrite(cell, given)) {
        case CellWrite::None:
            continue;
        case CellWrite::Whole:
            // Shares the caller's cell; the row's old one is freed whole.
            cell = given;
            break;
        case CellWrite::Roles:
            for (auto role = given.constBegin(); role != given.constEnd(); ++role)
                cell.insert(role.key(), role.value());
            break;
        }
        changed.append(it.key());
    }
    return changed;
}

// What a list of records does to the rows, worked out before any row moves.
// The records are taken one by one in list order, each deciding "update or
// new row" when its turn comes: a key held by a row still kept updates it, a
// key new to the rows (or whose row an earlier record of the list pushed out
// at the row limit) makes a new row, and a later record with the key of a new
// row updates that row. At the limit each new row first pushes out an
// existing row, the oldest for an append and the last one for an insert;
// once none is left, the rest of the list's new rows are dropped.
struct RecordListPlan
{
    int dropped = 0;          // existing rows pushed out
    int position = 0;         // insert position once they are gone
    QList<Record> fresh;      // the new rows, in order, later updates merged in
    QStringList freshKeys;
    QList<Record> updates;    // updates of kept existing rows, in list order
};

enum class DropEnd { Front, Back };

RecordListPlan planRecordList(VxTableModelPrivate *d, const QList<Record> &records, DropEnd end,
                              int position)
{
    const bool keyed = !d->keyColumns.isEmpty();
    const int count = d->rows.size();
    // Existing rows kept: [front, head) and, for an insert, the `tail` rows
    // from the insert position on.
    int front = 0;
    int head = end == DropEnd::Front ? count : position;
    int tail = end == DropEnd::Front ? 0 : count - position;
    RecordListPlan plan;
    plan.fresh.reserve(records.size());
    plan.freshKeys.reserve(records.size());
    QHash<QString, int> freshAt;
    if (keyed)
        freshAt.reserve(records.size());
    QList<QPair<int, Record>> updates;

    const auto existingKept = [&](int p) {
        return (p >= front && p < head) || (end == DropEnd::Back && p >= position && p < position + tail);
    };
    const auto makeRoom = [&]() {
        if (head - front + tail + plan.fresh.size() < qMax(1, d->maxRowCount))
            return true;
        if (end == DropEnd::Front && front < head)
            ++front;
        else if (end == DropEnd::Back && tail > 0)
            --tail;
        else if (end == DropEnd::Back && head > 0)
            --head;
        else
            return false;
        return true;
    };

    for (const Record &record : records) {
        const QString key = d->rowKey(record);
        if (keyed) {
            const auto fresh = freshAt.constFind(key);
            if (fresh != freshAt.constEnd()) {
                mergeRecord(plan.fresh[fresh.value()], record);
                continue;
            }
            const int p = d->keyIndex.value(key, -1);
            if (p >= 0 && existingKept(p)) {
                updates.append({p, record});
                continue;
            }
            if (key.isEmpty())
                continue;
        }
        if (!makeRoom())
            continue;
        plan.fresh.append(record);
        plan.freshKeys.append(key);
        if (keyed)
            freshAt.insert(key, plan.fresh.size() - 1);
    }

    plan.dropped = count - (head - front) - tail;
    plan.position = head;
    for (const auto &update : qAsConst(updates)) {
        if (existingKept(update.first))
            plan.updates.append(update.second);
    }
    return plan;
}

} // namespace

namespace {

// The common append: every record new, keyed apart from the rest of the
// list, and room for all of them. Their keys go into the index as they are
// found; at the first record that is not such (a known or repeated key, an
// empty one) the keys entered are taken out again and false is returned, so
// the general plan can take over. The model is not announced to here.
bool enterPlainAppend(VxTableModelPrivate *d, const QList<Record> &records, QStringList *keys)
{
    if (d->rows.size() + records.size() > qMax(1, d->maxRowCount))
        return false;
    if (d->keyColumns.isEmpty())
        return true;
    const int first = d->rows.size();
    d->keyIndex.reserve(first + records.size());
    for (int i = 0; i < records.size(); ++i) {
        const QString key = d->rowKey(records.at(i));
        const int before = d->keyIndex.size();
        int *slot = key.isEmpty() ? nullptr : &d->keyIndex[key];
        if (!slot || d->keyIndex.size() == before) {
            for (int j = 0; j < i; ++j)
                d->keyIndex.remove(keys ? keys->at(j) : d->rowKey(records.at(j)));
            return false;
        }
        *slot = first + i;
        if (keys)
            keys->append(key);
    }
    return true;
}

} // namespace

void VxTableModel::addRecordDataList(const QList<Record> &records)
{
    if (records.isEmpty())
        return;
    const bool keyed = !d->keyColumns.isEmpty();
    QStringList plainKeys;
    if (d->viewFilterable)
        plainKeys.reserve(records.size());
    if (enterPlainAppend(d, records, d->viewFilterable ? &plainKeys : nullptr)) {
        int shownCount = records.size();
        QList<bool> shown;
        if (d->viewFilterable) {
            shownCount = 0;
            shown.reserve(records.size());
            for (const Record &record : records) {
                shown.append(d->isRowMatchFilter(record));
                shownCount += shown.constLast() ? 1 : 0;
            }
        }
        const bool announce = shownCount > 0 && !d->delayDisplay;
        const int firstShown = d->shownRowCount();
        if (announce)
            beginInsertRows(QModelIndex(), firstShown, firstShown + shownCount - 1);
        // An empty model takes the caller's list as it is (shared).
        if (d->rows.isEmpty())
            d->rows = records;
        else
            d->rows.append(records);
        if (d->viewFilterable) {
            for (int i = 0; i < records.size(); ++i) {
                if (shown.at(i))
                    d->displayKeys.append(keyed ? plainKeys.at(i) : QString());
            }
        }
        if (announce)
            endInsertRows();
        if (shownCount > 0) {
            if (d->delayDisplay)
                startDelayTimer();
            else if (d->checkBoxShown && d->headCheckState == Qt::Checked)
                d->updateCheckState();
        }
        return;
    }

    const RecordListPlan plan = planRecordList(d, records, DropEnd::Front, 0);
    if (plan.dropped > 0) {
        qDebug() << "111111111111111111111111111111" << d->rows.size() << d->maxRowCount;
        removeFirstRows(plan.dropped);
    }
    const QList<Record> &appended = plan.fresh;
    const QStringList &appendedKeys = plan.freshKeys;

    QList<bool> shown;
    int shownCount = 0;
    for (const Record &record : appended) {
        const bool match = !d->viewFilterable || d->isRowMatchFilter(record);
        shown.append(match);
        if (match)
            ++shownCount;
    }

    const bool announce = shownCount > 0 && !d->delayDisplay;
    const int firstShown = d->shownRowCount();
    d->rows.reserve(d->rows.size() + appended.size());
    if (keyed)
        d->keyIndex.reserve(d->rows.size() + appended.size());
    if (announce)
        beginInsertRows(QModelIndex(), firstShown, firstShown + shownCount - 1);
    for (int i = 0; i < appended.size(); ++i) {
        d->rows.append(appended.at(i));
        if (keyed)
            d->keyIndex.insert(appendedKeys.at(i), d->rows.size() - 1);
        if (d->viewFilterable && shown.at(i))
            d->displayKeys.append(appendedKeys.at(i));
    }
    if (announce)
        endInsertRows();

    for (const Record &record : plan.updates)
        updataRecordData(record);

    if (shownCount > 0) {
        if (d->delayDisplay)
            startDelayTimer();
        else if (d->checkBoxShown && d->headCheckState == Qt::Checked)
            d->updateCheckState();
    }
}

// An insert position outside the rows is taken as the nearest end.
int VxTableModel::insertRecordData(int position, const Record &record)
{
    const QString key = d->rowKey(record);
    if (!d->keyColumns.isEmpty()) {
        if (d->keyIndex.contains(key)) {
            updataRecordData(record);
            return 0;
        }
        if (key.isEmpty())
            return 0;
    }

    if (d->rows.size() >= d->maxRowCount)
        removeLastRows(1);
    position = qBound(0, position, d->rows.size());

    const bool shown = !d->viewFilterable || d->isRowMatchFilter(record);
    const int shownPos = d->shownRowsBefore(position);
    const bool announce = shown && !d->delayDisplay;
    if (announce)
        beginInsertRows(QModelIndex(), shownPos, shownPos);
    d->rows.insert(position, record);
    if (!d->keyColumns.isEmpty()) {
        d->shiftKeyPositions(position, 1);
        d->keyIndex.insert(key, position);
        if (d->viewFilterable && shown)
            d->displayKeys.insert(shownPos, key);
    }
    if (announce)
        endInsertRows();

    if (shown) {
        if (d->delayDisplay)
            startDelayTimer();
        else if (d->checkBoxShown && d->headCheckState == Qt::Checked)
            d->updateCheckState();
    }
    return 1;
}

// Records of the list that repeat a key are applied in list order: the first
// one new to the model is inserted and the later ones update it, as for an
// append, so a key always names one row.
int VxTableModel::insertRecordDataList(int position, const QList<Record> &records)
{
    position = qBound(0, position, d->rows.size());
    const RecordListPlan plan = planRecordList(d, records, DropEnd::Back, position);
    if (plan.dropped > 0)
        removeLastRows(plan.dropped);
    const QList<Record> &inserted = plan.fresh;
    position = qBound(0, plan.position, d->rows.size());

    QStringList shownKeys;
    int shownCount = 0;
    for (int i = 0; i < inserted.size(); ++i) {
        if (!d->viewFilterable || d->isRowMatchFilter(inserted.at(i))) {
            ++shownCount;
            if (d->viewFilterable)
                shownKeys.append(plan.freshKeys.at(i));
        }
    }
    const int shownPos = d->shownRowsBefore(position);

    const bool announce = shownCount > 0 && !d->delayDisplay;
    if (announce)
        beginInsertRows(QModelIndex(), shownPos, shownPos + shownCount - 1);
    for (int i = 0; i < inserted.size(); ++i)
        d->rows.insert(position + i, inserted.at(i));
    if (!d->keyColumns.isEmpty()) {
        d->shiftKeyPositions(position, inserted.size());
        for (int i = 0; i < inserted.size(); ++i)
            d->keyIndex.insert(plan.freshKeys.at(i), position + i);
        for (int i = 0; i < shownKeys.size(); ++i)
            d->displayKeys.insert(shownPos + i, shownKeys.at(i));
    }
    if (announce)
        endInsertRows();

    for (const Record &record : plan.updates)
        updataRecordData(record);

    if (shownCount > 0) {
        if (d->delayDisplay)
            startDelayTimer();
        else if (d->checkBoxShown && d->headCheckState == Qt::Checked)
            d->updateCheckState();
    }
    return inserted.size();
}

namespace {

// Announces each of the fields' cells in shown row `row` on its own: a range
// would make a view repaint all of itself even when the row is out of sight.
template <typename Fields>
void announceCells(VxTableModel *model, const VxTableModelPrivate *d, int row, const Fields &fields)
{
    if (row < 0)
        return;
    const int leading = d->leadingColumns();
    for (const int field : fields) {
        const int column = d->checkBoxShown && field == CheckBoxCellId ? 0 : field + leading;
        const QModelIndex cell = model->index(row, column);
        if (cell.isValid())
            emit model->dataChanged(cell, cell, {});
    }
}

} // namespace

void VxTableModel::updataRecordData(const Record &record)
{
    if (d->keyColumns.isEmpty())
        return;
    const QString key = d->rowKey(record);
    const int pos = d->keyIndex.value(key, -1);
    if (pos < 0 || pos >= d->rows.size())
        return;

    const ChangedFields changed = mergeRecord(d->rows[pos], record);
    if (changed.isEmpty())
        return;
    const bool checkCellGiven = record.contains(CheckBoxCellId);

    if (!d->viewFilterable) {
        announceCells(this, d, pos, changed);
        if (d->checkBoxShown && checkCellGiven)
            d->updateCheckState();
        return;
    }

    const int shownPos = d->shownPositionOfKey(key);
    const bool match = d->isRowMatchFilter(d->rows.at(pos));
    if (shownPos >= 0 && match) {
        announceCells(this, d, shownPos, changed);
        if (d->checkBoxShown && checkCellGiven)
            d->updateCheckState();
    } else if (shownPos >= 0) {
        beginRemoveRows(QModelIndex(), shownPos, shownPos);
        d->displayKeys.removeAt(shownPos);
        endRemoveRows();
        d->updateCheckState();
    } else if (match) {
        // Shown keys follow row order: the row goes after every shown row
        // that lies before it.
        const int insertAt = d->shownRowsBefore(pos);
        beginInsertRows(QModelIndex(), insertAt, insertAt);
        d->displayKeys.insert(insertAt, key);
        endInsertRows();
        d->updateCheckState();
    }
}

void VxTableModel::updataRecordDatas(const QList<Record> &records)
{
    if (records.isEmpty() || d->keyColumns.isEmpty())
        return;
    // Find out first whether anything changes, so that the reset brackets
    // the changes themselves.
    bool anyChange = false;
    for (const Record &record : records) {
        const int pos = d->keyIndex.value(d->rowKey(record), -1);
        if (pos >= 0 && pos < d->rows.size() && recordDiffers(d->rows.at(pos), record)) {
            anyChange = true;
            break;
        }
    }
    if (!anyChange)
        return;

    beginResetModel();
    for (const Record &record : records) {
        const QString key = d->rowKey(record);
        const int pos = d->keyIndex.value(key, -1);
        if (pos < 0 || pos >= d->rows.size())
            continue;
        if (mergeRecord(d->rows[pos], record).isEmpty())
            continue;
        if (!d->viewFilterable)
            continue;
        const int shownPos = d->shownPositionOfKey(key);
        const bool match = d->isRowMatchFilter(d->rows.at(pos));
        if (shownPos >= 0 && !match)
            d->displayKeys.removeAt(shownPos);
        else if (shownPos < 0 && match)
            d->displayKeys.insert(d->shownRowsBefore(pos), key);
    }
    endResetModel();
    d->updateCheckState();
}

void VxTableModel::updateRecordDataList(const QList<Record> &records)
{
    const bool keyed = !d->keyColumns.isEmpty();
    QList<Record> kept;
    QSet<QString> keys;
    for (const Record &record : records) {
        if (keyed) {
            const QString key = d->rowKey(record);
            if (key.isEmpty() || keys.contains(key))
                continue;
            keys.insert(key);
        }
        kept.append(record);
    }

    beginResetModel();
    d->rows = kept;
    d->indexWidgets.clear();
    d->rebuildKeyIndex();
    endResetModel();
    d->updateCheckState();

    const QObject *owner = parent() ? parent()->parent() : nullptr;
    qDebug() << "VxTableModel::updateRecordDataList" << (owner ? owner->objectName() : QString())
             << " input record length " << records.size() << " real record length "
             << kept.size();
}

int VxTableModel::deleteRecordData(const Record &record)
{
    const QString key = d->rowKey(record);
    if (key.isEmpty())
        return 0;
    const int pos = d->keyIndex.value(key, -1);
    if (pos < 0 || pos >= d->rows.size())
        return 0;

    d->indexWidgets.remove(key);
    const bool wasChecked = d->isRowChecked(d->rows.at(pos));
    const int shownPos = d->shownPositionOfKey(key);
    const bool announce = shownPos >= 0 && !d->delayDisplay;
    if (announce)
        beginRemoveRows(QModelIndex(), shownPos, shownPos);
    d->rows.removeAt(pos);
    d->keyIndex.remove(key);
    d->shiftKeyPositions(pos + 1, -1);
    if (d->viewFilterable && shownPos >= 0)
        d->displayKeys.removeAt(shownPos);
    if (announce)
        endRemoveRows();

    if (d->delayDisplay)
        startDelayTimer();
    else if (d->checkBoxShown && wasChecked)
        d->updateCheckState();
    return 1;
}

// The rows to remove are found before any is removed, so that positions do
// not shift under the lookups.
int VxTableModel::deleteRecordDataList(const QList<Record> &records)
{
    if (d->keyColumns.isEmpty())
        return 0;
    QSet<int> found;
    for (const Record &record : records) {
        const int pos = d->keyIndex.value(d->rowKey(record), -1);
        if (pos >= 0 && pos < d->rows.size())
            found.insert(pos);
    }
    if (found.isEmpty())
        return 0;
    QList<int> positions = found.values();
    std::sort(positions.begin(), positions.end(), std::greater<int>());

    for (const int pos : qAsConst(positions)) {
        const QString key = d->rowKey(d->rows.at(pos));
        const int shownPos = d->shownPositionOfKey(key);
        const bool announce = shownPos >= 0 && !d->delayDisplay;
        if (announce)
            beginRemoveRows(QModelIndex(), shownPos, shownPos);
        d->rows.removeAt(pos);
        d->indexWidgets.remove(key);
        if (d->viewFilterable && shownPos >= 0)
            d->displayKeys.removeAt(shownPos);
        // Keep the index usable for views between removals: later rows
        // move up by one.
        d->keyIndex.remove(key);
        d->shiftKeyPositions(pos + 1, -1);
        if (announce)
            endRemoveRows();
    }

    if (d->delayDisplay)
        startDelayTimer();
    else
        d->updateCheckState();
    return positions.size();
}

void VxTableModel::deleteRow(int row)
{
    if (d->keyColumns.isEmpty()) {
        if (row < 0 || row >= d->rows.size())
            return;
        if (d->delayDisplay) {
            d->rows.removeAt(row);
            startDelayTimer();
            return;
        }
        beginRemoveRows(QModelIndex(), row, row);
        d->rows.removeAt(row);
        endRemoveRows();
        return;
    }

    if (row < 0 || row >= d->shownRowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    const QString key = d->viewFilterable ? d->displayKeys.takeAt(row) : d->rowKey(d->rows.at(row));
    const int pos = d->keyIndex.value(key, -1);
    d->keyIndex.remove(key);
    if (pos >= 0 && pos < d->rows.size()) {
        d->rows.removeAt(pos);
        d->shiftKeyPositions(pos + 1, -1);
    }
    endRemoveRows();
}

// ---------------------------------------------------------------------------
// Records out

Record VxTableModel::getRowData(const int &row) const
{
    const int pos = d->resolveRow(row);
    return pos < 0 ? Record() : d->rows.at(pos);
}

Record VxTableModel::getRowDataByKey(QString key) const
{
    if (d->keyColumns.isEmpty())
        return Record();
    const int pos = d->keyIndex.value(key, -1);
    return pos >= 0 && pos < d->rows.size() ? d->rows.at(pos) : Record();
}

int VxTableModel::getRowByKey(QString key) const
{
    if (d->keyColumns.isEmpty() || !d->keyIndex.contains(key))
        return -1;
    return d->shownPositionOfKey(key);
}

const QList<Record> &VxTableModel::getModelData() const
{
    return d->rows;
}

QList<Record> VxTableModel::getViewCurrentDisplayData() const
{
    if (!d->viewFilterable)
        return d->rows;
    QList<Record> shown;
    shown.reserve(d->displayKeys.size());
    for (const QString &key : qAsConst(d->displayKeys)) {
        const int pos = d->keyIndex.value(key, -1);
        if (pos >= 0 && pos < d->rows.size())
            shown.append(d->rows.at(pos));
    }
    return shown;
}

// ---------------------------------------------------------------------------
// Cells and headers

QVariant VxTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= d->headList.size())
        return QVariant();
    const int field = d->headList.at(index.column()).value(HeadColumnIndex).toInt();
    return getIndexData(index.row(), field, role);
}

QVariant VxTableModel::getIndexData(int row, int field, int role) const
{
    const int pos = d->resolveRow(row);
    if (pos < 0)
        return QVariant();
    const Record &record = d->rows.at(pos);

    if (field >= 0) {
        if (role == Qt::TextAlignmentRole)
            return d->columnAlignments.value(field, d->defaultColumnAlignment);
        const auto found = record.constFind(field);
        if (found == record.constEnd())
            return QVariant();
        const QVariantMap &cell = found.value();
        auto first = [&cell](std::initializer_list<const QString *> roles) {
            for (const QString *key : roles) {
                const auto it = cell.constFind(*key);
                if (it != cell.constEnd())
                    return it.value();
            }
            return QVariant();
        };
        switch (role) {
        case Qt::DisplayRole:
            return cell.value(DisplayRole);
        case Qt::ToolTipRole: {
            const QVariant tip = first({&ToolTipRole, &DisplayRole, &CustomRole});
            if (!tip.isValid())
                return QVariant();
            return VxCommonUtils::getMyTipString(tip.toString());
        }
        case Qt::UserRole:
            return first({&UserRole, &CustomRole, &DisplayRole});
        default:
            return cell.value(QString::number(role));
        }
    }

    // Leading columns: the check-box column (-2) and the serial-number
    // column (-1).
    if (role == Qt::TextAlignmentRole)
        return d->columnAlignments.value(field, Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole)
        return record.value(field).value(QString::number(Qt::BackgroundRole));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role < Qt::UserRole)
        return QVariant();

    auto checkCellValue = [&]() {
        const QVariantMap cell = record.value(CheckBoxCellId);
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return cell.value(DisplayRole);
        return cell.value(QString::number(role));
    };
    auto serialNumber = [&]() -> QVariant {
        if (d->sumFlag)
            return summaryText();
        if (d->serialNumberColumnOrder == VxViewModel::SerialNumDescending)
            return d->beginSerialNumber + d->shownRowCount() - row;
        return d->beginSerialNumber + row + 1;
    };
    const bool serialShown = d->serialNumberColumnOrder > VxViewModel::SerialNumNone;
    if (d->checkBoxShown) {
        if (!serialShown || field == CheckBoxColumnId)
            return checkCellValue();
        if (field == SerialNumberColumnId)
            return serialNumber();
        return QVariant();
    }
    if (serialShown)
        return serialNumber();
    return d->sumFlag ? QVariant(summaryText()) : QVariant();
}

QVariant VxTableModel::getData(int row, int column, int role) const
{
    return getIndexData(row, column - d->leadingColumns(), role);
}

QModelIndex VxTableModel::getIndex(int row, int column, const QModelIndex &parent) const
{
    return index(row, column + d->leadingColumns(), parent);
}

QVariant VxTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= d->headList.size())
        return QVariant();
    const QVariantMap &head = d->headList.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return head.value(HeadDisplayRole);
    case Qt::TextAlignmentRole: {
        const int column = section - d->leadingColumns();
        return d->headAlignments.value(column, d->defaultHeadAlignment);
    }
    case Qt::UserRole:
        return head.value(HeadUserRole);
    case Qt::UserRole + 2:
        return head.value(HeadColumnIndex);
    case Qt::UserRole + 4:
        return head.value(HeadGroupId);
    case Qt::UserRole + 5:
        return head.value(HeadGroupName);
    default:
        return QVariant();
    }
}

Qt::ItemFlags VxTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return d->itemSelectable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsEnabled;
}

// The field written is the one the index's column shows; the check-box and
// serial-number columns show no field and take no value.
bool VxTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() >= d->headList.size())
        return false;
    const int pos = d->resolveRow(index.row());
    if (pos < 0)
        return false;
    const int field = d->headList.at(index.column()).value(HeadColumnIndex).toInt();
    if (field < 0)
        return false;

    if (role == Qt::DisplayRole || role == Qt::UserRole || role == Qt::UserRole + 1) {
        const QString roleKey = QString::number(role);
        if (d->keyColumns.contains(field)) {
            Record changed = d->rows.at(pos);
            changed[field].insert(roleKey, value);
            const QString key = d->rowKey(changed);
            const int other = d->keyIndex.value(key, -1);
            if (other >= 0 && other != pos) {
                qWarning() << "key is exist" << key;
                return false;
            }
        }
        d->rows[pos][field].insert(roleKey, value);
    }
    d->rebuildKeyIndex();
    emit dataChanged(index, index, {role});
    return true;
}

void VxTableModel::updateData(int row, const QList<int> &fields)
{
    announceCells(this, d, row, fields);
}

void VxTableModel::setColumnDefaultTextAlignment(int alignment)
{
    d->defaultColumnAlignment = alignment;
}

void VxTableModel::setColumnTextAlignment(int field, int alignment)
{
    d->columnAlignments.insert(field, alignment);
}

void VxTableModel::setHeadDefaultTextAlignment(int alignment)
{
    d->defaultHeadAlignment = alignment;
}

void VxTableModel::setHeadTextAlignment(int column, int alignment)
{
    d->headAlignments.insert(column, alignment);
}

void VxTableModel::setItemSelectable(bool selectable)
{
    d->itemSelectable = selectable;
}

bool VxTableModel::isItemSelectable() const
{
    return d->itemSelectable;
}

// The model is not reset: set the order before the head list.
void VxTableModel::setSerialNumberColumnPropety(VxViewModel::SerialNumColumnOrder order)
{
    if (order == d->serialNumberColumnOrder)
        return;
    d->serialNumberColumnOrder = order;
    const auto existing =
        std::find_if(d->headList.begin(), d->headList.end(), isSerialNumberColumnMap);
    if (order > VxViewModel::SerialNumNone) {
        if (existing == d->headList.end())
            d->headList.insert(d->checkBoxShown ? qMin(1, d->headList.size()) : 0,
                               serialNumberColumnMap());
    } else if (existing != d->headList.end()) {
        d->headList.erase(existing);
    }
}

VxViewModel::SerialNumColumnOrder VxTableModel::serialNumberColumnPropety() const
{
    return d->serialNumberColumnOrder;
}

void VxTableModel::setBeginSerialNumber(int number)
{
    d->beginSerialNumber = number;
}

void VxTableModel::setSumFlag(bool flag)
{
    if (flag == d->sumFlag)
        return;
    resetKeepingCurrent([&]() { d->sumFlag = flag; });
}

QMap<int, QVariantMap> VxTableModel::getSumRecord() const
{
    const QString separator = QStringLiteral("  ");
    Record sum = VxCommonUtils::getTableViewSumRecord(getViewCurrentDisplayData());
    for (auto it = sum.begin(); it != sum.end(); ++it) {
        const QVariant total = it.value().value(DisplayRole);
        switch (total.userType()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            it.value().insert(DisplayRole, groupDigits(total.toString(), 4, separator));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            it.value().insert(DisplayRole,
                              groupDigits(QStringLiteral("%1").arg(total.toDouble(), 0, 'f', 2,
                                                                   QLatin1Char(' ')),
                                          4, separator));
            break;
        default:
            break;
        }
    }
    return sum;
}

// ---------------------------------------------------------------------------
// Check boxes

void VxTableModel::setCheckBoxShow(bool show)
{
    if (show == d->checkBoxShown)
        return;
    resetKeepingCurrent([&]() {
        if (show)
            d->headList.prepend(checkBoxColumnMap());
        else if (!d->headList.isEmpty())
            d->headList.removeFirst();
        d->checkBoxShown = show;
    });
}

bool VxTableModel::isCheckBoxShow() const
{
    return d->checkBoxShown;
}

void VxTableModel::updateCheckBoxData(const QModelIndex &index, bool checked)
{
    if (!index.isValid())
        return;
    const int pos = d->resolveRow(index.row());
    if (pos < 0)
        return;
    d->rows[pos][CheckBoxCellId].insert(UserRole, checked);
    emit dataChanged(index, index, {});
    emit signalRowCheckStateChanged(index.row(), checked ? 1 : 0);
    d->updateCheckState();
}

bool VxTableModel::setCheckBoxEnabledByKey(const QString &key, bool enabled)
{
    if (!d->checkBoxShown || key.isEmpty())
        return false;
    if (d->keyColumns.isEmpty()) {
        qInfo() << "VxTableModel::setCheckBoxEnabledByKey";
        return false;
    }
    const int pos = d->keyIndex.value(key, -1);
    if (pos < 0 || pos >= d->rows.size())
        return false;
    QVariantMap &cell = d->rows[pos][CheckBoxCellId];
    if (enabled)
        cell.remove(EnabledRole);
    else
        cell.insert(EnabledRole, false);
    const int shownPos = d->shownPositionOfKey(key);
    if (shownPos < 0)
        return false;
    updateData(shownPos, {CheckBoxCellId});
    return true;
}

bool VxTableModel::setCheckBoxEnabledByRow(int row, bool enabled)
{
    if (!d->checkBoxShown || row < 0)
        return false;
    const int pos = d->resolveRow(row);
    if (pos < 0)
        return false;
    QVariantMap &cell = d->rows[pos][CheckBoxCellId];
    if (enabled)
        cell.remove(EnabledRole);
    else
        cell.insert(EnabledRole, false);
    updateData(row, {CheckBoxCellId});
    return true;
}

// Every row changes, shown or not, but disabled rows keep their state. From
// the partially checked state, a click that would change no enabled row
// inverts them all.
void VxTableModel::onStateChanged(int state)
{
    if (!d->checkBoxShown)
        return;
    const int old = d->headCheckState;
    d->headCheckState = state;
    const bool target = state != Qt::Unchecked;

    auto announce = [this]() {
        const int shown = rowCount();
        if (shown > 0)
            emit dataChanged(index(0, 0), index(shown - 1, 0), {});
    };
    auto setDiffering = [&]() {
        for (Record &record : d->rows) {
            if (d->isRowEnabled(record) && d->isRowChecked(record) != target)
                record[CheckBoxCellId].insert(UserRole, state);
        }
    };

    if (old == Qt::PartiallyChecked) {
        bool allAtTarget = true;
        for (const Record &record : qAsConst(d->rows)) {
            if (d->isRowEnabled(record) && d->isRowChecked(record) != target) {
                allAtTarget = false;
                break;
            }
        }
        if (allAtTarget) {
            for (Record &record : d->rows) {
                if (d->isRowEnabled(record))
                    record[CheckBoxCellId].insert(UserRole, !d->isRowChecked(record));
            }
        } else {
            setDiffering();
        }
        announce();
        d->updateCheckState();
        return;
    }

    setDiffering();
    announce();
    for (const Record &record : qAsConst(d->rows)) {
        if (!d->isRowEnabled(record) && int(d->isRowChecked(record)) != state) {
            d->updateCheckState();
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Sorting and filters

void VxTableModel::slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    if (logicalIndex < 0 || logicalIndex >= d->headList.size())
        return;
    const int field = d->headList.at(logicalIndex).value(HeadColumnIndex).toInt();
    d->sortField = field;
    d->sortOrder = order;
    resetKeepingCurrent([&]() {
        VxCommonUtils::sortTableViewRecordListByKeys(d->rows, {qMakePair(field, order)});
        d->rebuildKeyIndex();
    });
    SortIndicatorChanged(logicalIndex, order);
}

void VxTableModel::SortIndicatorChanged(int, Qt::SortOrder) {}

void VxTableModel::setColumnMatchFilterFunction(const int &field, MatchFilterFunction function)
{
    resetKeepingCurrent([&]() {
        d->matchFunctions.insert(field, function);
        d->refilter();
    });
}

void VxTableModel::removeColumnMatchFilterFunction(const int &field)
{
    if (!d->matchFunctions.contains(field))
        return;
    resetKeepingCurrent([&]() {
        d->matchFunctions.remove(field);
        d->filterLists.remove(field);
        d->refilter();
    });
}

void VxTableModel::resetViewCurrentFilterList(const QMap<int, QList<QList<QVariantMap>>> &filters)
{
    resetKeepingCurrent([&]() {
        d->filterLists = filters;
        d->rebuildKeyIndex();
    });
}

QMap<int, QList<QList<QVariantMap>>> VxTableModel::getViewCurrentFilterList() const
{
    return d->filterLists;
}

// ---------------------------------------------------------------------------
// Column widths and cell widgets

void VxTableModel::setColumnSections(int column, int width)
{
    if (width < 0) {
        qWarning() << "width < 0";
        return;
    }
    if (column > columnCount()) {
        qWarning() << "iColumn > columnCount" << column << columnCount();
        return;
    }
    d->columnWidths.insert(column, width);
    d->sectionsApplied = false;
    resetColumnSections();
}

// The stored widths go on the header once after each setColumnSections; the
// leading columns are sized every time.
void VxTableModel::resetColumnSections()
{
    auto *view = qobject_cast<QTableView *>(parent());
    if (!view) {
        qWarning() << "Q_NULLPTR == parent";
        return;
    }
    QHeaderView *header = view->horizontalHeader();
    if (!header) {
        qWarning() << "Q_NULLPTR == parent->horizontalHeader";
        return;
    }
    auto resize = [header](int section, int width) {
        header->resizeSection(section, width);
        emit header->sectionResized(section, 0, width);
    };
    if (d->checkBoxShown)
        resize(0, 30);
    if (d->serialNumberColumnOrder > VxViewModel::SerialNumNone)
        resize(d->checkBoxShown ? 1 : 0, 60);
    if (!d->sectionsApplied) {
        d->sectionsApplied = true;
        const int leading = d->leadingColumns();
        for (auto it = d->columnWidths.constBegin(); it != d->columnWidths.constEnd(); ++it)
            resize(it.key() + leading, it.value());
    }
}

void VxTableModel::setIndexWidget(int row, int column, QWidget *widget)
{
    QString key;
    if (d->viewFilterable) {
        if (row >= d->displayKeys.size())
            return;
        if (row >= 0)
            key = d->displayKeys.at(row);
    } else {
        if (d->keyColumns.isEmpty() || row < 0 || row >= d->rows.size())
            return;
        key = d->rowKey(d->rows.at(row));
    }
    d->indexWidgets[key].insert(column, widget);
}
