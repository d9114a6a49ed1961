#include "gxgridview.h"
#include "gxgrid_p.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace GXView {

using Internal::Band;

GXGridView::GXGridView(QWidget *parent, bool bandGrid)
    : QWidget(parent)
    , m_bandGrid(bandGrid)
    , m_header(QSharedPointer<Internal::HeaderData>::create())
{
    qRegisterMetaType<QList<int>>("QList<int>");
    m_header->banded = bandGrid;

    // The grid: find panel, filter panel and the table.
    m_gridBox = new QWidget(this);
    m_gridBox->setObjectName(QStringLiteral("Grid"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_gridBox);
    auto *box = new QVBoxLayout(m_gridBox);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    m_findPanel = new QWidget(m_gridBox);
    m_findPanel->setObjectName(QStringLiteral("FindPanel"));
    auto *findLayout = new QHBoxLayout(m_findPanel);
    findLayout->setContentsMargins(2, 2, 2, 2);
    findLayout->addWidget(new QLabel(tr("Find:"), m_findPanel));
    m_findEdit = new QLineEdit(m_findPanel);
    m_findEdit->setClearButtonEnabled(true);
    findLayout->addWidget(m_findEdit);
    m_findPanel->hide();
    box->addWidget(m_findPanel);

    m_filterPanel = new QWidget(m_gridBox);
    m_filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    auto *filterLayout = new QHBoxLayout(m_filterPanel);
    filterLayout->setContentsMargins(2, 2, 2, 2);
    filterLayout->addWidget(new QLabel(tr("Filter:"), m_filterPanel));
    m_filterColumn = new QComboBox(m_filterPanel);
    filterLayout->addWidget(m_filterColumn);
    m_filterEdit = new QLineEdit(m_filterPanel);
    m_filterEdit->setClearButtonEnabled(true);
    filterLayout->addWidget(m_filterEdit, 1);
    m_filterPanel->hide();
    box->addWidget(m_filterPanel);

    m_grid = new Internal::GridTable(m_header, m_gridBox);
    m_grid->setObjectName(QStringLiteral("GridTable"));
    box->addWidget(m_grid, 1);
    m_proxy = new Internal::GridProxy(this);
    m_proxy->setDynamicSortFilter(false);
    m_grid->setGridModel(m_proxy);

    // Read-only, sorting on, cell selection, grid lines, no dragging.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setDragEnabled(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setShowGrid(true);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &QWidget::customContextMenuRequested);

    connect(m_grid->bandedHeader(), &Internal::BandedHeader::linkActivated, this, &GXGridView::columnLinkActivated);
    connect(m_grid->bandedHeader(), &QHeaderView::sectionClicked, this, &GXGridView::sortBy);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_model || m_model->rowCount() == 0)
            return;
        const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
        if (!selected.isEmpty())
            emit selectChanged(m_proxy->mapToSource(selected.first()));
    });
    connect(m_findEdit, &QLineEdit::textChanged, m_proxy, &Internal::GridProxy::setFindText);
    const auto applyCondition = [this] { m_proxy->setCondition(m_filterColumn->currentIndex(), m_filterEdit->text()); };
    connect(m_filterEdit, &QLineEdit::textChanged, this, applyCondition);
    connect(m_filterColumn, QOverload<int>::of(&QComboBox::currentIndexChanged), this, applyCondition);
}

GXGridView::~GXGridView()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
}

QTableView *GXGridView::tableView() const
{
    return m_grid;
}

QTableView *GXGridView::fixedColumnsView() const
{
    return m_grid->fixedView();
}

bool GXGridView::hasColumn(int column) const
{
    return m_model && column >= 0 && column < m_model->columnCount();
}

void GXGridView::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    {
        const QSignalBlocker blockGrid(m_grid);
        const QSignalBlocker blockSelection(m_grid->selectionModel());
        m_model = model;
        m_sortColumn = -1;
        m_proxy->sort(-1);
        m_proxy->setSourceModel(model);
        m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    m_columnFormats.clear();
    if (!model)
        return;
    m_modelConnections << connect(model, &QAbstractItemModel::columnsRemoved, this,
                                  [this](const QModelIndex &, int first, int) { setCellFocus(0, qMax(first - 1, 0)); });
    m_modelConnections << connect(model, &QAbstractItemModel::columnsInserted, this,
                                  [this](const QModelIndex &, int first, int last) {
                                      qDebug() << "mView->getColumnCount():" << m_proxy->columnCount();
                                      installDelegates(first, last);
                                      updateFixedColumns();
                                  });
    m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, [this] {
        qDebug() << "mView->modelReset():" << m_proxy->columnCount();
        installDelegates(0, m_proxy->columnCount() - 1);
        updateFixedColumns();
    });
    qDebug() << "mView->getColumnCount():" << m_proxy->columnCount();
    installDelegates(0, m_proxy->columnCount() - 1);
    updateFixedColumns();
}

void GXGridView::installDelegates(int first, int last)
{
    const int columns = m_proxy->columnCount();
    for (int column = first; column <= last; ++column) {
        if (column < 0 || column >= columns)
            continue;
        qDebug() << "GridTableColumn:" << columns;
        auto *delegate = new GXGeneralDelegate(m_grid, m_columnFormats[column]);
        GXGeneralDelegate *old = m_delegates.value(column);
        m_grid->setDelegateForColumn(column, delegate);
        m_delegates.insert(column, delegate);
        delete old;
    }
}

void GXGridView::setBandData(const QList<GXBandInfo> &bands)
{
    if (!m_bandGrid) {
        qDebug() << "GXGridView bandGrid is false!";
        return;
    }
    setColumnAutoWidth(true);
    m_header->bands.clear();
    const auto toBand = [](const GXBandInfo &info) {
        Band band;
        band.name = info.name;
        band.caption = info.caption;
        if (!info.htmlCaption.isNull())
            band.htmlCaption = info.htmlCaption;
        if (!info.backgroundColor.isNull())
            band.background = QColor(QRgb(info.backgroundColor.toUInt(nullptr, 16) & 0xffffff));
        band.width = info.width;
        return band;
    };
    const int columns = m_model ? m_model->columnCount() : 0;
    int cursor = 0;
    for (int i = 0; i < bands.size(); ++i) {
        const GXBandInfo &info = bands.at(i);
        Band band = toBand(info);
        if (info.subBands.isEmpty()) {
            const int n = info.columnCount == 0 ? 1 : info.columnCount;
            band.firstColumn = cursor;
            band.columnCount = qBound(0, columns - cursor, n);
            band.width = i == 0 ? 60 : qMax(120, 120 * band.columnCount);
            cursor += n;
        } else {
            band.firstColumn = cursor;
            for (const GXBandInfo &sub : info.subBands)
                band.subBands.append(toBand(sub));
        }
        m_header->bands.append(band);
    }
    updateFixedColumns();
    m_grid->refreshHeader();
}

int GXGridView::bandWidth(int band) const
{
    return band >= 0 && band < m_header->bands.size() ? m_header->bands.at(band).width : 0;
}

QList<int> GXGridView::bandColumns(int band) const
{
    QList<int> columns;
    if (band >= 0 && band < m_header->bands.size()) {
        const Band &b = m_header->bands.at(band);
        for (int column = b.firstColumn; column < b.firstColumn + b.columnCount; ++column)
            columns << column;
    }
    return columns;
}

void GXGridView::setColumnAutoWidth(bool on)
{
    m_grid->horizontalHeader()->setSectionResizeMode(on ? QHeaderView::Stretch : QHeaderView::Interactive);
}

void GXGridView::setColumnSortEnabled(int column, bool enabled)
{
    if (!hasColumn(column))
        return;
    if (enabled)
        m_sortDisabled.remove(column);
    else
        m_sortDisabled.insert(column);
}

void GXGridView::setColumnValueFormat(int column, const QString &format)
{
    m_columnFormats.insert(column, format);
}

void GXGridView::setColumnWidth(int column, int width)
{
    qDebug() << "setColumnWidth:" << width;
    if (!hasColumn(column))
        return;
    m_grid->setColumnWidth(column, width);
    for (Band &band : m_header->bands) {
        if (column >= band.firstColumn && column < band.firstColumn + band.columnCount && band.width < width)
            band.width = width;
    }
}

void GXGridView::setFixColumn(int number)
{
    if (m_bandGrid) {
        if (number >= 0 && number < m_header->bands.size())
            m_header->bands[number].fixed = true;
    } else if (hasColumn(number)) {
        m_fixedColumns.insert(number);
    }
    updateFixedColumns();
}

GXGridView::FixedKind GXGridView::columnFixedKind(int column) const
{
    return m_grid->fixedColumns().contains(column) ? FixedLeft : FixedNone;
}

void GXGridView::updateFixedColumns()
{
    QSet<int> fixed = m_fixedColumns;
    for (const Band &band : qAsConst(m_header->bands)) {
        if (!band.fixed)
            continue;
        for (int column = band.firstColumn; column < band.firstColumn + band.columnCount; ++column)
            fixed.insert(column);
    }
    m_grid->setFixedColumns(fixed);
}

void GXGridView::setFrozeRow(int, bool, int)
{
}

void GXGridView::setHeaderHeight(int height)
{
    m_header->columnHeight = height;
    m_grid->refreshHeader();
}

int GXGridView::headerHeight() const
{
    if (m_header->columnHeight > 0)
        return m_header->columnHeight;
    return m_grid->horizontalHeader()->QHeaderView::sizeHint().height();
}

void GXGridView::showFilterPanel()
{
    // A new, empty condition, made active.
    m_filterColumn->blockSignals(true);
    m_filterColumn->clear();
    const int columns = m_model ? m_model->columnCount() : 0;
    for (int column = 0; column < columns; ++column)
        m_filterColumn->addItem(m_model->headerData(column, Qt::Horizontal).toString());
    m_filterColumn->blockSignals(false);
    m_filterEdit->blockSignals(true);
    m_filterEdit->clear();
    m_filterEdit->blockSignals(false);
    m_proxy->setCondition(-1, QString());
    m_proxy->setFilterActive(true);
    m_filterPanel->show();
}

void GXGridView::showFindPanel(bool)
{
    m_findPanel->show();
    m_grid->setFocus();
}

void GXGridView::hideFindPanel(bool)
{
    m_findPanel->hide();
    m_findEdit->clear();
}

void GXGridView::setCellFocus(int row, int column)
{
    const QModelIndex index = m_proxy->index(row, column);
    if (index.isValid())
        m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void GXGridView::selectCell(int row, int column)
{
    if (!m_model || row < 0 || row >= m_model->rowCount() || column < 0 || column >= m_model->columnCount())
        return;
    setCellFocus(row, column);
}

QModelIndex GXGridView::selectedCellIndex() const
{
    if (!m_model || m_model->rowCount() == 0 || !m_grid->selectionModel()->hasSelection())
        return QModelIndex();
    return m_proxy->mapToSource(m_grid->currentIndex());
}

int GXGridView::focusedColumnIndex() const
{
    return m_grid->currentIndex().column();
}

void GXGridView::updateColumnCaption(const QMap<int, QString> &captions)
{
    if (!m_model)
        return;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString caption = captions.value(column);
        if (!caption.isEmpty())
            m_header->htmlCaptions.insert(column, caption);
    }
    m_grid->refreshHeader();
}

void GXGridView::updateColumnCaption(int column, const QString &text)
{
    if (!hasColumn(column))
        return;
    m_header->htmlCaptions.insert(column, text);
    m_grid->refreshHeader();
}

void GXGridView::sortBy(int column)
{
    if (!hasColumn(column) || m_sortDisabled.contains(column))
        return;
    m_sortOrder = m_sortColumn == column && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                               : Qt::AscendingOrder;
    m_sortColumn = column;
    m_proxy->sort(column, m_sortOrder);
    m_grid->horizontalHeader()->setSortIndicator(column, m_sortOrder);
    m_grid->fixedView()->horizontalHeader()->setSortIndicator(column, m_sortOrder);
    emitSorting();
}

void GXGridView::emitSorting()
{
    qDebug() << "==GridTableView::sortingChanged";
    QList<int> rows;
    if (m_model) {
        const int count = m_proxy->rowCount();
        rows.reserve(count);
        for (int row = 0; row < count; ++row)
            rows.append(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
    }
    emit sortingChanged(rows);
}

} // namespace GXView
