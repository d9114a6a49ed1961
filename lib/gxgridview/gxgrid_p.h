#pragma once

// The grid behind GXGridView: a table view over a sort and filter proxy,
// with a two-row banded header, rich-text captions and fixed columns shown
// by an overlay view of their own.

#include <QColor>
#include <QHeaderView>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QSortFilterProxyModel>
#include <QStringMatcher>
#include <QTableView>

#include <vector>

namespace GXView {
namespace Internal {

// One band of the header, over the columns first .. first + count - 1.
struct Band
{
    QString name;
    QString caption;
    QString htmlCaption;
    QColor background;
    int width = 0;
    int firstColumn = 0;
    int columnCount = 0;
    bool fixed = false;
    QList<Band> subBands;
};

// What the main header and the overlay's header share.
struct HeaderData
{
    bool banded = false;
    int bandHeight = 50;
    int columnHeight = 0;
    QList<Band> bands;
    QMap<int, QString> htmlCaptions; // model column -> rich text
};

// A horizontal header of two rows in banded mode: band captions above the
// column captions. Captions may be rich text; a click on a link reports it.
class BandedHeader : public QHeaderView
{
    Q_OBJECT

public:
    BandedHeader(QSharedPointer<HeaderData> data, QWidget *parent);

    QSize sizeHint() const override;
    // The band row's rectangle of a band in viewport coordinates.
    QRect bandRect(int band) const;

signals:
    void linkActivated(int column, const QString &anchor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString anchorAt(const QPoint &pos, int *column) const;
    QRect captionRect(const QRect &sectionRect) const;

    QSharedPointer<HeaderData> m_data;
};

// Sorting, the find text (any column) and the filter condition (one
// column contains a text).
class GridProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setFindText(const QString &text);
    QString findText() const { return m_find; }
    void setCondition(int column, const QString &text);
    void setFilterActive(bool active);
    bool isFilterActive() const { return m_filterActive; }
    // Reads the column's values once, then sorts on them.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct SortKey
    {
        bool numeric = false;
        double number = 0;
        QString text;
    };

    QString m_find;
    QStringMatcher m_findMatcher;
    std::vector<SortKey> m_sortKeys; // by source row, during a sort
    int m_conditionColumn = -1;
    QString m_conditionText;
    bool m_filterActive = false;
};

// The table with its fixed-column overlay.
class GridTable : public QTableView
{
    Q_OBJECT

public:
    GridTable(QSharedPointer<HeaderData> data, QWidget *parent);

    BandedHeader *bandedHeader() const { return m_header; }
    QTableView *fixedView() const { return m_fixed; }
    // Fixes these model columns at the grid's beginning.
    void setFixedColumns(const QSet<int> &columns);
    QSet<int> fixedColumns() const { return m_fixedColumns; }
    void setGridModel(QAbstractItemModel *model);
    void setDelegateForColumn(int column, QAbstractItemDelegate *delegate);
    void refreshHeader();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    void updateFixedView();
    int fixedWidth() const;

    QSharedPointer<HeaderData> m_data;
    BandedHeader *m_header;
    QTableView *m_fixed;
    BandedHeader *m_fixedHeader;
    QSet<int> m_fixedColumns;
};

} // namespace Internal
} // namespace GXView
