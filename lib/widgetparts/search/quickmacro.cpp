#include "quickmacro.h"

#include "../widgets/rkviewscrollbarexpand.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>

namespace {
const int kMaxResults = 200;
} // namespace

namespace {
inline ushort foldChar(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') ? ushort(u + 32) : u;
    return c.toCaseFolded().unicode();
}
} // namespace

QVector<ushort> QuickMacroIndex::fold(const QString &text)
{
    QVector<ushort> folded;
    folded.reserve(text.size());
    for (QChar c : text)
        folded.append(foldChar(c));
    return folded;
}

QuickMacroIndex::QuickMacroIndex(const QuickMacroDict &dict)
    : m_dict(dict)
{
    m_bounds.resize(dict.size() * 4);
    int total = 0;
    for (const quickMacroItem *item : dict)
        total += item->value(1).size() + item->value(2).size() + item->value(3).size();
    m_chars.resize(total);
    ushort *out = m_chars.data();
    int *bounds = m_bounds.data();
    int at = 0;
    for (const quickMacroItem *item : dict) {
        for (int t = 1; t <= 3; ++t) {
            *bounds++ = at;
            const QString &text = item->value(t);
            for (QChar c : text)
                out[at++] = foldChar(c);
        }
        *bounds++ = at;
        m_longestCode = qMax(m_longestCode, item->value(1).size());
    }
}

bool QuickMacroIndex::matches(const QuickMacroDict &dict) const
{
    return m_dict.constData() == dict.constData() && m_dict.size() == dict.size();
}

int QuickMacroIndex::indexIn(int i, int t, const QVector<ushort> &needle) const
{
    const int begin = m_bounds.at(i * 4 + t - 1);
    const int h = m_bounds.at(i * 4 + t) - begin;
    const int n = needle.size();
    if (n == 0)
        return 0;
    const ushort *s = m_chars.constData() + begin;
    const ushort *p = needle.constData();
    for (int k = 0; k + n <= h; ++k) {
        if (s[k] != p[0])
            continue;
        int m = 1;
        while (m < n && s[k + m] == p[m])
            ++m;
        if (m == n)
            return k;
    }
    return -1;
}

bool QuickMacroIndex::equals(int i, int t, const QVector<ushort> &needle) const
{
    const int begin = m_bounds.at(i * 4 + t - 1);
    const int h = m_bounds.at(i * 4 + t) - begin;
    return h == needle.size() && std::equal(needle.cbegin(), needle.cend(), m_chars.constData() + begin);
}

QuickMacroDict matchQuickMacroItems(const QString &text, const QuickMacroDict &dict)
{
    if (text.isEmpty())
        return dict;
    return matchQuickMacroItems(text, dict, QuickMacroIndex(dict));
}

QuickMacroDict matchQuickMacroItems(const QString &text, const QuickMacroDict &dict, const QuickMacroIndex &index)
{
    if (text.isEmpty())
        return dict;
    if (!index.matches(dict))
        return matchQuickMacroItems(text, dict);
    const QVector<ushort> needle = QuickMacroIndex::fold(text);
    QuickMacroDict exact;
    QVector<QuickMacroDict> buckets(index.longestCode());
    QuickMacroDict loose;
    const int n = dict.size();
    for (int i = 0; i < n; ++i) {
        if (exact.size() >= kMaxResults)
            break;
        quickMacroItem *item = dict.at(i);
        if (index.equals(i, 1, needle) || index.equals(i, 2, needle)) {
            exact.append(item);
            continue;
        }
        const int at = index.indexIn(i, 1, needle);
        if (at >= 0) {
            buckets[at].append(item);
            continue;
        }
        if (index.indexIn(i, 2, needle) >= 0 || index.indexIn(i, 3, needle) >= 0)
            loose.append(item);
    }
    QuickMacroDict result = exact;
    for (const QuickMacroDict &bucket : qAsConst(buckets)) {
        if (result.size() >= kMaxResults)
            break;
        result += bucket;
    }
    if (result.size() < kMaxResults)
        result += loose;
    if (result.size() > kMaxResults)
        result.resize(kMaxResults);
    return result;
}

DataModel::DataModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int DataModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    int rows = m_results.size();
    for (const QList<QStringList> &group : m_groups)
        rows += group.size();
    return rows;
}

int DataModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

bool DataModel::extendedRow(int row, int *group, int *position) const
{
    int k = row - m_results.size();
    if (k < 0)
        return false;
    int offset = 0;
    for (int g = 0; g < m_groups.size(); ++g) {
        const int size = m_groups.at(g).size();
        if (k < offset + size) {
            *group = g;
            *position = k - offset;
            return true;
        }
        offset += size;
    }
    return false;
}

QVariant DataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return QVariant();
    const int row = index.row();
    const int col = index.column();
    if (row < m_results.size()) {
        const quickMacroItem *item = m_results.at(row);
        if (role == Qt::UserRole)
            return item->value(0);
        if (col == 1)
            return item->value(1);
        if (col == 2)
            return item->value(2);
        return QString();
    }
    int g = 0;
    int pos = 0;
    if (!extendedRow(row, &g, &pos))
        return QVariant();
    if (role == Qt::UserRole)
        return g < m_titles.size() ? m_titles.at(g) : QString();
    const QStringList &entry = m_groups.at(g).at(pos);
    if (col == 1)
        return entry.isEmpty() ? QVariant() : QVariant(entry.at(0));
    if (col == 2)
        return entry.size() < 2 ? QVariant() : QVariant(entry.at(1));
    return QString();
}

void DataModel::resetData(const QuickMacroDict &results, const QStringList &titles, const QuickMacroGroups &groups)
{
    beginResetModel();
    m_results = results;
    m_titles = titles;
    m_groups = groups;
    endResetModel();
}

DataDelegate::DataDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void DataDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, opt, index);
    if (index.column() != 0)
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect pill = option.rect.adjusted(10, 5, -10, -5);
    const bool selected = option.state & QStyle::State_Selected;
    QPainterPath path;
    path.addRoundedRect(QRectF(pill), 2.0, 2.0, Qt::AbsoluteSize);
    if (selected) {
        painter->setPen(QColor(76, 159, 255));
        painter->setBrush(QColor(76, 159, 255));
    } else {
        painter->setPen(QColor(160, 180, 216));
        painter->setBrush(QColor(0, 0, 0, 0));
    }
    painter->drawPath(path);
    painter->restore();

    painter->save();
    if (selected)
        painter->setPen(QColor(255, 255, 255));
    const QVariant fontValue = index.data(Qt::FontRole);
    painter->setFont(fontValue.canConvert<QFont>() ? fontValue.value<QFont>() : QFont());
    const QRect textRect = option.rect.adjusted(15, 0, 0, 0);
    painter->drawText(textRect, index.data(Qt::TextAlignmentRole).toInt(), index.data(Qt::UserRole).toString());
    painter->restore();
}

QuickMacroView::QuickMacroView(QWidget *parent)
    : QTableView(parent)
    , m_model(new DataModel(this))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(30);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(false);
    setShowGrid(false);
    setModel(m_model);
    setItemDelegate(new DataDelegate(this));
    setColumnWidth(0, 74);
    setColumnWidth(1, 100);
    setColumnWidth(2, 150);
    horizontalHeader()->setStretchLastSection(true);
    new RkViewScrollbarExpand(this, this);
}

void fillResultModel(QuickMacroView *view, DataModel *model, const QuickMacroDict &results,
                     const QStringList &titles, const QuickMacroGroups &groups, bool showTag)
{
    view->clearSpans();
    view->setColumnHidden(0, !showTag);
    int budget = kMaxResults - results.size();
    QStringList shownTitles;
    QuickMacroGroups shownGroups;
    for (int g = 0; g < groups.size() && budget > 0; ++g) {
        shownTitles.append(g < titles.size() ? titles.at(g) : QString());
        QList<QStringList> copied;
        for (const QStringList &entry : groups.at(g)) {
            if (budget <= 0)
                break;
            copied.append(entry);
            --budget;
        }
        shownGroups.append(copied);
    }
    model->resetData(results, shownTitles, shownGroups);
}

void fillResultView(QuickMacroView *view, const QuickMacroDict &results, const QStringList &titles,
                    const QuickMacroGroups &groups, bool showTag)
{
    fillResultModel(view, view->dataModel(), results, titles, groups, showTag);
}
