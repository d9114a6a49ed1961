#include "quickmacro.h"

#include "../widgets/rkviewscrollbarexpand.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>

namespace {
const int kMaxResults = 200;

inline ushort asciiLower(ushort c)
{
    return (c >= 'A' && c <= 'Z') ? ushort(c + 32) : c;
}

// Case-insensitive search of a lower-case ASCII needle; -1 when absent.
int indexOfAscii(const QString &hay, const QVector<ushort> &needle)
{
    const int n = needle.size();
    const int h = hay.size();
    if (n == 0)
        return 0;
    const ushort *s = reinterpret_cast<const ushort *>(hay.constData());
    const ushort first = needle.at(0);
    for (int i = 0; i + n <= h; ++i) {
        if (asciiLower(s[i]) != first)
            continue;
        int k = 1;
        while (k < n && asciiLower(s[i + k]) == needle.at(k))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

struct Needle
{
    QString text;
    bool ascii = true;
    QVector<ushort> lower;

    explicit Needle(const QString &t)
        : text(t)
    {
        for (QChar c : t) {
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
            lower.append(asciiLower(c.unicode()));
        }
    }
    int indexIn(const QString &hay) const
    {
        return ascii ? indexOfAscii(hay, lower) : hay.indexOf(text, 0, Qt::CaseInsensitive);
    }
    bool equals(const QString &hay) const
    {
        if (hay.size() != text.size())
            return false;
        return ascii ? indexOfAscii(hay, lower) == 0 : hay.compare(text, Qt::CaseInsensitive) == 0;
    }
};
} // namespace

QuickMacroDict matchQuickMacroItems(const QString &text, const QuickMacroDict &dict)
{
    if (text.isEmpty())
        return dict;
    const Needle needle(text);
    int longest = 0;
    for (const quickMacroItem *item : dict)
        longest = qMax(longest, item->value(1).size());
    QuickMacroDict exact;
    QVector<QuickMacroDict> buckets(longest);
    QuickMacroDict loose;
    for (quickMacroItem *item : dict) {
        if (exact.size() >= kMaxResults)
            break;
        const QString code = item->value(1);
        if (needle.equals(code) || needle.equals(item->value(2))) {
            exact.append(item);
            continue;
        }
        const int at = needle.indexIn(code);
        if (at >= 0) {
            buckets[at].append(item);
            continue;
        }
        if (needle.indexIn(item->value(2)) >= 0 || needle.indexIn(item->value(3)) >= 0)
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
