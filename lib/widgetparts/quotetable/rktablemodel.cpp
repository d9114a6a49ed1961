#include "rktablemodel.h"

#include "../kernel/rkclock.h"

#include <QTime>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

uint qHash(const RkTableModel::RowKey &key, uint seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, key.code);
    seed = combine(seed, key.id);
    return combine(seed, key.market);
}

namespace {
const QString kCode = QStringLiteral("Code");
const QString kName = QStringLiteral("Name");
const QString kTime = QStringLiteral("Time");
const QString kNow = QStringLiteral("Now");
const QString kPreClose = QStringLiteral("PreClose");
const QString kDiffer5Min = QStringLiteral("DifferRange5Min");

// A decimal number with a point ends right before position pos ("1.25万").
bool decimalBefore(const QString &text, int pos)
{
    int i = pos - 1;
    int digits = 0;
    while (i >= 0 && text.at(i).isDigit()) {
        --i;
        ++digits;
    }
    if (digits == 0 || i < 1 || text.at(i) != QLatin1Char('.'))
        return false;
    return text.at(i - 1).isDigit();
}

bool hasScaledNumber(const QString &text, QChar unit)
{
    for (int pos = text.indexOf(unit); pos >= 0; pos = text.indexOf(unit, pos + 1)) {
        if (decimalBefore(text, pos))
            return true;
    }
    return false;
}

bool hasPercent(const QString &text)
{
    for (int pos = text.indexOf(QLatin1Char('%')); pos >= 0;
         pos = text.indexOf(QLatin1Char('%'), pos + 1)) {
        if (pos > 0 && text.at(pos - 1).isDigit())
            return true;
    }
    return false;
}

double numberOf(QString text)
{
    static const QChar wan(0x4E07); // 万
    static const QChar yi(0x4EBF);  // 亿
    if (hasScaledNumber(text, wan)) {
        text.remove(wan);
        return double(qint64(text.toDouble() * 10000.0));
    }
    if (hasScaledNumber(text, yi)) {
        text.remove(yi);
        return double(qint64(text.toDouble() * 100000000.0));
    }
    if (hasPercent(text))
        text.remove(QLatin1Char('%'));
    return text.toDouble();
}

// The sort key of one cell. Null keys go after every other key in either
// direction and are equal among themselves.
struct SortKey
{
    bool null = false;
    double number = 0;
    QString text;
};
} // namespace

RkTableModel::RkTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_flashTimer(new QTimer(this))
{
    m_flashTimer->setSingleShot(true);
    connect(m_flashTimer, &QTimer::timeout, this, &RkTableModel::slotTimerOut);
}

RkTableModel::~RkTableModel()
{
    delete m_flashTimer;
}

int RkTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int RkTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant RkTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_headers.size())
        return QVariant();
    const _TableHHeaderData &column = m_headers.at(index.column());
    const _TableData &row = m_rows.at(index.row());
    const QString &f = column.feild;
    switch (role) {
    case Qt::DisplayRole: {
        if (f.isEmpty())
            return index.row() + 1;
        if (f == kCode)
            return row.code;
        if (f == kName)
            return row.name;
        if (f == QLatin1String("RedVolume") || f == QLatin1String("GreenVolume"))
            return row.values.value(f).toDouble();
        const QString text = row.values.value(f);
        return text.isEmpty() ? column.defaultValue : text;
    }
    case Qt::TextAlignmentRole:
        return int(column.alignment);
    case Qt::ForegroundRole: {
        if (!column.isChangeColor)
            return QVariant();
        const QString text = row.values.value(f);
        if (text.isEmpty())
            return QVariant();
        if (f == QLatin1String("Open") || f == QLatin1String("High") || f == QLatin1String("Low")) {
            const double value = text.toDouble();
            const double preClose = row.values.value(kPreClose).toDouble();
            if (value > preClose)
                return column.riseColor;
            if (value < preClose)
                return column.fallColor;
            return QVariant();
        }
        if (f == kDiffer5Min && text.startsWith(QLatin1Char('-')))
            return column.fallColor;
        if (row.riseFall == 0)
            return column.riseColor;
        if (row.riseFall == 1)
            return column.fallColor;
        return QVariant();
    }
    case Qt::BackgroundRole: {
        const auto it = m_flashes.constFind(index.row());
        if (it != m_flashes.cend() && it->column == index.column() && it->color.isValid())
            return it->color;
        return QVariant();
    }
    default:
        return QVariant();
    }
}

bool RkTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size()
        || index.column() >= m_headers.size())
        return false;
    const QString f = fieldOf(index.column());
    const QString text = value.toString();
    _TableData &row = m_rows[index.row()];
    if (f.isEmpty())
        return true;
    if (f == kCode) {
        if (text == row.code)
            return true;
        row.code = text;
        rebuildIndex();
    } else if (f == kName) {
        if (text == row.name)
            return true;
        row.name = text;
    } else {
        QString &stored = row.values[f];
        if (text == stored)
            return true;
        stored = text;
    }
    emit dataChanged(index, index, {Qt::EditRole});
    return true;
}

QVariant RkTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0 || section >= m_headers.size())
        return QVariant();
    const _TableHHeaderData &column = m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(column.alignment);
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        QString text = column.text;
        if (m_sortMarksShown) {
            const int state = m_sortStates.value(column.feild, SortNone);
            if (state == SortAsc)
                text += QStringLiteral("↑");
            else if (state == SortDesc)
                text += QStringLiteral("↓");
        }
        return text;
    }
    return QVariant();
}

Qt::ItemFlags RkTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void RkTableModel::sort(int column, Qt::SortOrder order)
{
    if (m_rows.isEmpty() || column < 0 || column >= m_headers.size())
        return;
    const QString f = fieldOf(column);
    const int n = m_rows.size();
    std::vector<SortKey> keys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const _TableData &row = m_rows.at(i);
        SortKey &key = keys[size_t(i)];
        if (f == kTime) {
            const QString text = row.values.value(f);
            QTime time = QTime::fromString(text, Qt::ISODate);
            key.null = !time.isValid();
            key.number = time.isValid() ? time.msecsSinceStartOfDay() : 0;
        } else if (f == kCode || f == kName) {
            key.null = row.code.isNull();
            key.text = row.code;
        } else {
            key.number = numberOf(row.values.value(f));
        }
    }
    const bool textKeys = (f == kCode || f == kName);
    const bool ascending = (order == Qt::AscendingOrder);
    auto less = [&](const SortKey &a, const SortKey &b) {
        if (textKeys)
            return QString::localeAwareCompare(a.text, b.text) < 0;
        return a.number < b.number;
    };
    std::vector<int> order_(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order_[size_t(i)] = i;
    std::stable_sort(order_.begin(), order_.end(), [&](int x, int y) {
        const SortKey &a = keys[size_t(x)];
        const SortKey &b = keys[size_t(y)];
        if (a.null || b.null)
            return !a.null && b.null;
        return ascending ? less(a, b) : less(b, a);
    });

    QList<_TableData> sorted;
    sorted.reserve(n);
    std::vector<int> newRowOf(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        sorted.append(m_rows.at(order_[size_t(i)]));
        newRowOf[size_t(order_[size_t(i)])] = i;
    }
    m_rows.swap(sorted);
    rebuildIndex();

    // Flashes follow their rows.
    QHash<int, Flash> flashes;
    for (auto it = m_flashes.cbegin(); it != m_flashes.cend(); ++it)
        flashes.insert(newRowOf[size_t(it.key())], it.value());
    m_flashes.swap(flashes);
    for (QueuedFlash &queued : m_flashQueue) {
        if (queued.row >= 0 && queued.row < n)
            queued.row = newRowOf[size_t(queued.row)];
    }
    emit dataChanged(index(0, 0), index(n - 1, m_headers.size() - 1));
}

void RkTableModel::setHHeaderData(const QList<_TableHHeaderData> &headers)
{
    beginResetModel();
    m_headers = headers;
    QMap<QString, int> states;
    m_nowColumn = -1;
    for (int i = 0; i < m_headers.size(); ++i) {
        const QString &f = m_headers.at(i).feild;
        states.insert(f, m_sortStates.value(f, SortNone));
        if (m_nowColumn < 0 && i >= 3 && f == kNow)
            m_nowColumn = i;
    }
    m_sortStates = states;
    m_fieldColumns.clear();
    m_colourFirst = -1;
    m_colourLast = -1;
    for (int i = 0; i < m_headers.size(); ++i) {
        const _TableHHeaderData &column = m_headers.at(i);
        auto it = m_fieldColumns.find(column.feild);
        if (it == m_fieldColumns.end())
            m_fieldColumns.insert(column.feild, qMakePair(i, i));
        else
            it->second = i;
        if (column.isChangeColor) {
            if (m_colourFirst < 0)
                m_colourFirst = i;
            m_colourLast = i;
        }
    }
    endResetModel();
}

bool RkTableModel::changedColumns(const _TableData &before, const _TableData &after, int *first, int *last) const
{
    int lo = INT_MAX;
    int hi = -1;
    auto touchField = [&](const QString &f) {
        const auto it = m_fieldColumns.constFind(f);
        if (it != m_fieldColumns.cend()) {
            lo = qMin(lo, it->first);
            hi = qMax(hi, it->second);
        }
    };
    if (before.code != after.code)
        touchField(kCode);
    if (before.name != after.name)
        touchField(kName);
    if (before.riseFall != after.riseFall && m_colourFirst >= 0) {
        lo = qMin(lo, m_colourFirst);
        hi = qMax(hi, m_colourLast);
    }
    // Walk both value maps in key order; shared maps are equal.
    if (before.values != after.values) {
        auto a = before.values.cbegin();
        auto b = after.values.cbegin();
        const auto aEnd = before.values.cend();
        const auto bEnd = after.values.cend();
        bool preClose = false;
        while (a != aEnd || b != bEnd) {
            if (b == bEnd || (a != aEnd && a.key() < b.key())) {
                touchField(a.key());
                preClose |= a.key() == kPreClose;
                ++a;
            } else if (a == aEnd || b.key() < a.key()) {
                touchField(b.key());
                preClose |= b.key() == kPreClose;
                ++b;
            } else {
                if (a.value() != b.value()) {
                    touchField(a.key());
                    preClose |= a.key() == kPreClose;
                }
                ++a;
                ++b;
            }
        }
        if (preClose) {
            touchField(QStringLiteral("Open"));
            touchField(QStringLiteral("High"));
            touchField(QStringLiteral("Low"));
        }
    }
    if (hi < 0)
        return false;
    *first = lo;
    *last = hi;
    return true;
}

void RkTableModel::setTableData(const QList<_TableData> &rows)
{
    beginResetModel();
    clearFlashes();
    m_rows = rows;
    rebuildIndex();
    endResetModel();
}

int RkTableModel::findRow(const _TableData &row) const
{
    return m_index.value(keyOf(row), -1);
}

void RkTableModel::updateTableData(const _TableData &update)
{
    const int r = findRow(update);
    if (r < 0)
        return;
    _TableData &row = m_rows[r];
    if (m_flashEnabled) {
        Flash &flash = m_flashes[r];
        if (!m_pageChanging && m_nowColumn >= 0
            && update.values.value(kNow) != row.values.value(kNow)) {
            const _TableHHeaderData &column = m_headers.at(m_nowColumn);
            if (update.riseFall == 0 || update.riseFall == 1) {
                flash.column = m_nowColumn;
                flash.color = update.riseFall == 0 ? column.riseBgColor : column.fallBgColor;
            }
        }
        flash.dueMs = RkClock::monotonicMs() + m_flashInterval;
        flash.generation = ++m_flashGeneration;
        m_flashQueue.push_back({r, flash.generation});
    }
    int first = 0;
    int last = m_headers.isEmpty() ? 0 : m_headers.size() - 1;
    const bool shown = m_shownFirst < 0 || (r >= m_shownFirst && r <= m_shownLast);
    const bool changed = !shown || changedColumns(row, update, &first, &last);
    row = update;
    if (changed)
        emit dataChanged(index(r, first), index(r, last));
    if (m_flashEnabled && !m_flashTimer->isActive())
        armFlashTimer();
}

void RkTableModel::armFlashTimer()
{
    while (!m_flashQueue.empty()) {
        const QueuedFlash &front = m_flashQueue.front();
        const auto it = m_flashes.constFind(front.row);
        if (it == m_flashes.cend() || it->generation != front.generation) {
            m_flashQueue.pop_front(); // superseded by a later change of the row
            continue;
        }
        m_flashTimer->start(int(qMax<qint64>(0, it->dueMs - RkClock::monotonicMs())));
        return;
    }
}

void RkTableModel::slotTimerOut()
{
    if (sender() != m_flashTimer)
        return;
    const qint64 now = RkClock::monotonicMs();
    const int last = m_headers.isEmpty() ? 0 : m_headers.size() - 1;
    while (!m_flashQueue.empty()) {
        const QueuedFlash front = m_flashQueue.front();
        const auto it = m_flashes.find(front.row);
        if (it == m_flashes.end() || it->generation != front.generation) {
            m_flashQueue.pop_front();
            continue;
        }
        if (it->dueMs > now)
            break;
        m_flashQueue.pop_front();
        const int column = it->column;
        m_flashes.erase(it);
        if (front.row < m_rows.size() && column >= 0 && column <= last)
            emit dataChanged(index(front.row, column), index(front.row, column), {Qt::BackgroundRole});
    }
    armFlashTimer();
}

void RkTableModel::clearFlashes()
{
    m_flashes.clear();
    m_flashQueue.clear();
}

void RkTableModel::updateAllTableData(const QList<_TableData> &rows)
{
    if (rows.size() != m_rows.size())
        return;
    for (int i = 0; i < rows.size(); ++i) {
        _TableData &row = m_rows[i];
        const _TableData &from = rows.at(i);
        row.code = from.code;
        row.id = from.id;
        row.name = from.name;
        row.market = from.market;
    }
    rebuildIndex();
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.size() - 1, 2));
}

void RkTableModel::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_rows.size());
    for (int i = m_rows.size() - 1; i >= 0; --i)
        m_index.insert(keyOf(m_rows.at(i)), i); // the first row of a key wins
}

void RkTableModel::headerClicked(int column)
{
    if (column < 0 || column >= m_headers.size())
        return;
    const QString f = fieldOf(column);
    const int next = rkNextHeaderSort(m_sortStates.value(f, SortNone));
    for (auto it = m_sortStates.begin(); it != m_sortStates.end(); ++it)
        it.value() = SortNone;
    m_sortStates.insert(f, next);
}

int RkTableModel::sortState(int column) const
{
    if (column < 0 || column >= m_headers.size())
        return SortNone;
    return m_sortStates.value(fieldOf(column), SortNone);
}

void RkTableModel::setSortState(const QString &feild, RkHeaderSort state)
{
    for (auto it = m_sortStates.begin(); it != m_sortStates.end(); ++it)
        it.value() = SortNone;
    m_sortStates.insert(feild, state);
}

QStringList RkTableModel::codeList(int start, int count) const
{
    QStringList keys;
    if (start < 0 || start >= m_rows.size() || count <= 0)
        return keys;
    const int end = qMin(m_rows.size(), start + count);
    keys.reserve(end - start);
    for (int i = start; i < end; ++i)
        keys.append(m_rows.at(i).subscriptionKey());
    return keys;
}
