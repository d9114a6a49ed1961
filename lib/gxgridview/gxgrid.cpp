#include "gxgrid_p.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTextDocument>

namespace GXView {
namespace Internal {

namespace {

const int kTextMargin = 4;

// Lays a rich-text caption out in a rectangle; returns where it starts.
QPoint layoutCaption(QTextDocument &doc, const QString &html, const QRect &rect)
{
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(qMax(0, rect.width() - 2 * kTextMargin));
    const int top = rect.top() + qMax(0, (rect.height() - int(doc.size().height())) / 2);
    return QPoint(rect.left() + kTextMargin, top);
}

void drawCaption(QPainter *painter, const QRect &rect, const QString &html, const QString &plain)
{
    painter->save();
    if (!html.isEmpty()) {
        QTextDocument doc;
        const QPoint at = layoutCaption(doc, html, rect);
        painter->translate(at);
        painter->setClipRect(QRect(QPoint(0, 0), rect.size()));
        doc.drawContents(painter);
    } else {
        painter->drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignCenter | Qt::TextWordWrap, plain);
    }
    painter->restore();
}

} // namespace

// ---------------------------------------------------------------- header

BandedHeader::BandedHeader(QSharedPointer<HeaderData> data, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_data(std::move(data))
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setMouseTracking(true);
}

QSize BandedHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    const int columns = m_data->columnHeight > 0 ? m_data->columnHeight : size.height();
    size.setHeight(columns + (m_data->banded ? m_data->bandHeight : 0));
    return size;
}

QRect BandedHeader::captionRect(const QRect &sectionRect) const
{
    return m_data->banded ? sectionRect.adjusted(0, m_data->bandHeight, 0, 0) : sectionRect;
}

QRect BandedHeader::bandRect(int band) const
{
    if (band < 0 || band >= m_data->bands.size())
        return QRect();
    const Band &b = m_data->bands.at(band);
    int left = INT_MAX;
    int right = INT_MIN;
    for (int column = b.firstColumn; column < b.firstColumn + b.columnCount && column < count(); ++column) {
        if (isSectionHidden(column))
            continue;
        const int x = sectionViewportPosition(column);
        left = qMin(left, x);
        right = qMax(right, x + sectionSize(column));
    }
    if (left >= right)
        return QRect();
    return QRect(left, 0, right - left, m_data->bandHeight);
}

void BandedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QRect r = captionRect(rect);
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = r;
    option.section = logicalIndex;
    option.position = QStyleOptionHeader::Middle;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                           : QStyleOptionHeader::SortUp;
    }
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    const QString plain = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    drawCaption(painter, r, m_data->htmlCaptions.value(logicalIndex), plain);
}

void BandedHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    if (!m_data->banded)
        return;
    QPainter painter(viewport());
    for (int i = 0; i < m_data->bands.size(); ++i) {
        const QRect rect = bandRect(i);
        if (rect.isEmpty())
            continue;
        const Band &band = m_data->bands.at(i);
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
        if (band.background.isValid())
            painter.fillRect(rect.adjusted(1, 1, -1, -1), band.background);
        drawCaption(&painter, rect, band.htmlCaption, band.caption);
    }
}

QString BandedHeader::anchorAt(const QPoint &pos, int *column) const
{
    const int logical = logicalIndexAt(pos);
    if (logical < 0)
        return QString();
    const QString html = m_data->htmlCaptions.value(logical);
    if (html.isEmpty())
        return QString();
    const QRect r = captionRect(QRect(sectionViewportPosition(logical), 0, sectionSize(logical), height()));
    if (!r.contains(pos))
        return QString();
    QTextDocument doc;
    const QPoint at = layoutCaption(doc, html, r);
    if (column)
        *column = logical;
    return doc.documentLayout()->anchorAt(QPointF(pos - at));
}

void BandedHeader::mousePressEvent(QMouseEvent *event)
{
    int column = -1;
    const QString anchor = anchorAt(event->pos(), &column);
    if (!anchor.isEmpty() && event->button() == Qt::LeftButton) {
        emit linkActivated(column, anchor);
        return;
    }
    // The band row neither sorts nor resizes.
    if (m_data->banded && event->pos().y() < m_data->bandHeight)
        return;
    QHeaderView::mousePressEvent(event);
}

void BandedHeader::mouseMoveEvent(QMouseEvent *event)
{
    viewport()->setCursor(anchorAt(event->pos(), nullptr).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QHeaderView::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- proxy

void GridProxy::setFindText(const QString &text)
{
    if (text == m_find)
        return;
    m_find = text;
    m_findMatcher = QStringMatcher(text, Qt::CaseInsensitive);
    invalidateFilter();
}

void GridProxy::setCondition(int column, const QString &text)
{
    m_conditionColumn = column;
    m_conditionText = text;
    invalidateFilter();
}

void GridProxy::setFilterActive(bool active)
{
    m_filterActive = active;
    invalidateFilter();
}

bool GridProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    if (!m_find.isEmpty()) {
        bool found = false;
        const int columns = model->columnCount(sourceParent);
        for (int column = 0; column < columns && !found; ++column)
            found = m_findMatcher.indexIn(model->index(sourceRow, column, sourceParent).data().toString()) >= 0;
        if (!found)
            return false;
    }
    if (m_filterActive && m_conditionColumn >= 0 && !m_conditionText.isEmpty()) {
        return model->index(sourceRow, m_conditionColumn, sourceParent)
            .data().toString().contains(m_conditionText, Qt::CaseInsensitive);
    }
    return true;
}

void GridProxy::sort(int column, Qt::SortOrder order)
{
    m_sortKeys.clear();
    QAbstractItemModel *model = sourceModel();
    if (model && column >= 0 && column < model->columnCount()) {
        const int rows = model->rowCount();
        m_sortKeys.resize(size_t(rows));
        for (int row = 0; row < rows; ++row) {
            const QVariant value = model->index(row, column).data(sortRole());
            SortKey &key = m_sortKeys[size_t(row)];
            switch (int(value.type())) {
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                key.numeric = true;
                key.number = value.toDouble();
                break;
            default:
                key.text = value.toString();
            }
        }
    }
    QSortFilterProxyModel::sort(column, order);
    m_sortKeys.clear();
}

bool GridProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const size_t l = size_t(left.row());
    const size_t r = size_t(right.row());
    if (left.parent().isValid() || l >= m_sortKeys.size() || r >= m_sortKeys.size())
        return QSortFilterProxyModel::lessThan(left, right);
    const SortKey &a = m_sortKeys[l];
    const SortKey &b = m_sortKeys[r];
    if (a.numeric && b.numeric)
        return a.number < b.number;
    if (a.numeric != b.numeric)
        return a.numeric; // numbers before texts
    return a.text < b.text;
}

// ---------------------------------------------------------------- table

GridTable::GridTable(QSharedPointer<HeaderData> data, QWidget *parent)
    : QTableView(parent)
    , m_data(data)
    , m_header(new BandedHeader(data, this))
    , m_fixed(new QTableView(this))
    , m_fixedHeader(new BandedHeader(data, m_fixed))
{
    setHorizontalHeader(m_header);
    // A header click sorts (or follows a link); it does not select the column.
    disconnect(m_header, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(m_header, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    m_fixed->setObjectName(QStringLiteral("FixedColumns"));
    m_fixed->setHorizontalHeader(m_fixedHeader);
    m_fixed->setFocusPolicy(Qt::NoFocus);
    m_fixed->verticalHeader()->hide();
    m_fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixed->setFrameShape(QFrame::NoFrame);
    m_fixed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fixed->hide();
    viewport()->stackUnder(m_fixed);

    connect(m_header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_fixedColumns.contains(logical)) {
            m_fixed->setColumnWidth(logical, size);
            updateFixedView();
        }
    });
    connect(m_fixed->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_fixed->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(m_fixedHeader, &BandedHeader::linkActivated, m_header, &BandedHeader::linkActivated);
    connect(m_fixedHeader, &QHeaderView::sectionClicked, m_header, &QHeaderView::sectionClicked);
}

void GridTable::setGridModel(QAbstractItemModel *model)
{
    setModel(model);
    m_fixed->setModel(model);
    m_fixed->setSelectionModel(selectionModel());
    updateFixedView();
}

void GridTable::setDelegateForColumn(int column, QAbstractItemDelegate *delegate)
{
    setItemDelegateForColumn(column, delegate);
    m_fixed->setItemDelegateForColumn(column, delegate);
}

void GridTable::setFixedColumns(const QSet<int> &columns)
{
    m_fixedColumns = columns;
    QList<int> sorted = columns.values();
    std::sort(sorted.begin(), sorted.end());
    int target = 0;
    for (int column : qAsConst(sorted)) {
        if (column < m_header->count())
            m_header->moveSection(m_header->visualIndex(column), target++);
    }
    updateFixedView();
}

void GridTable::refreshHeader()
{
    for (BandedHeader *header : {m_header, m_fixedHeader}) {
        header->updateGeometry();
        header->viewport()->update();
    }
    updateGeometries();
}

int GridTable::fixedWidth() const
{
    int width = 0;
    for (int column : m_fixedColumns) {
        if (column < m_header->count() && !isColumnHidden(column))
            width += columnWidth(column);
    }
    return width;
}

void GridTable::updateFixedView()
{
    QAbstractItemModel *m = model();
    if (m_fixedColumns.isEmpty() || !m || m->columnCount() == 0) {
        m_fixed->hide();
        return;
    }
    const int columns = m->columnCount();
    for (int column = 0; column < columns; ++column) {
        const bool fixed = m_fixedColumns.contains(column);
        m_fixed->setColumnHidden(column, !fixed);
        if (fixed)
            m_fixed->setColumnWidth(column, columnWidth(column));
    }
    m_fixedHeader->setFixedHeight(m_header->height());
    m_fixed->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_fixed->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), fixedWidth(),
                         viewport()->height() + m_header->height());
    m_fixed->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_fixed->show();
}

void GridTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateFixedView();
}

void GridTable::updateGeometries()
{
    QTableView::updateGeometries();
    updateFixedView();
}

QModelIndex GridTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    // A cell moved under the fixed columns is scrolled out from under them.
    if (action == MoveLeft && current.isValid() && !m_fixedColumns.contains(current.column())) {
        const int x = visualRect(current).topLeft().x();
        if (x < fixedWidth())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - fixedWidth());
    }
    return current;
}

void GridTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!m_fixedColumns.contains(index.column()))
        QTableView::scrollTo(index, hint);
}

} // namespace Internal
} // namespace GXView
