#include "vxheaderview.h"

#include "vxheaderview_p.h"
#include "vxitemmodeldeletage.h"
#include "vxmodelindex.h"
#include "vxtablemodel.h"
#include "vxtablemodel_p.h"
#include "vxtableview.h"
#include "vxtableview_p.h"
#include "vxviewfilterwidget.h"

#include <vxwidget/vxdialog.h>

#include <vxcore/hcore.h>

#include <QGuiApplication>
#include <QScreen>

#include <climits>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QHoverEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QUrl>

namespace {

const int CheckImageSize = 16;
const int GroupIdRole = Qt::UserRole + 4;
const int FieldIdRole = Qt::UserRole + 2;

void drawSkinImage(QPainter *painter, const QRect &rect, const QVariant &path)
{
    const QUrl url = path.toUrl();
    if (url.isEmpty())
        return;
    const QPixmap pixmap(vxSkinImageFile(url));
    if (!pixmap.isNull())
        painter->drawPixmap(rect, pixmap);
}

} // namespace

VxHeaderView::VxHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , d(new VxHeaderViewPrivate)
    , m_shared(d)
{
    setStretchLastSection(true);
    setMouseTracking(true);
    setSectionsClickable(true);
    installEventFilter(this);
    setAttribute(Qt::WA_Hover, true);
    setTextElideMode(Qt::ElideRight);
}

VxHeaderView::VxHeaderView(const VxHeaderView *other)
    : QHeaderView(other->orientation(), other->parentWidget())
    , d(other->d)
    , m_shared(other->m_shared)
{
    setStretchLastSection(other->stretchLastSection());
    setSectionsMovable(other->sectionsMovable());
    setMouseTracking(true);
    setSectionsClickable(true);
    installEventFilter(this);
    setAttribute(Qt::WA_Hover, true);
}

VxHeaderView::~VxHeaderView()
{
    qDebug() << "VxHeaderView::~VxHeaderView";
}

VxHeaderViewPrivate *VxHeaderView::headerPrivate() const
{
    return d;
}

void VxHeaderView::setCheckBoxShow(bool show)
{
    d->checkBoxShown = show;
}

void VxHeaderView::setChecked(bool checked)
{
    d->checked = checked;
    d->tristate = false;
    viewport()->update();
    emit stateChanged(checked ? Qt::Checked : Qt::Unchecked);
}

void VxHeaderView::onStateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        d->tristate = true;
        d->partiallyChecked = true;
    } else {
        d->partiallyChecked = false;
    }
    d->checked = state != Qt::Unchecked;
    viewport()->update();
}

void VxHeaderView::setSortbale(bool sortable)
{
    d->sortable = sortable;
    if (!sortable && isSortIndicatorShown())
        setSortIndicatorShown(false);
}

bool VxHeaderView::isSortbale() const
{
    return d->sortable;
}

void VxHeaderView::setGridColor(const QColor &color)
{
    d->gridColor = color;
    d->gridColorSet = true;
    update();
}

void VxHeaderView::setHeadDefaultXMargin(int margin)
{
    d->headXMargin = margin;
}

void VxHeaderView::setViewFilterable(bool filterable)
{
    d->viewFilterable = filterable;
}

void VxHeaderView::setViewFilterable(int column, bool filterable)
{
    d->columnFilterable[column] = filterable;
    if (!filterable)
        d->filterButtonRects.remove(column);
}

void VxHeaderView::setViewFilterbuttonAlwayVisiable(bool visible)
{
    d->filterButtonAlwaysVisible = visible;
}

QObject *VxHeaderView::owner() const
{
    QObject *inner = parent();
    return inner ? inner->parent() : nullptr;
}

int VxHeaderView::dataColumn(int logicalIndex) const
{
    if (logicalIndex < 0)
        return -1;
    return VxModelIndex::getRealColumn(logicalIndex, owner());
}

bool VxHeaderView::isColumnFilterable(int column) const
{
    const auto entry = d->columnFilterable.constFind(column);
    if (entry != d->columnFilterable.constEnd())
        return entry.value();
    return d->viewFilterable;
}

QString VxHeaderView::groupIdAt(int visualIndex) const
{
    if (visualIndex < 0 || visualIndex >= count() || !model())
        return QString();
    return model()->headerData(logicalIndex(visualIndex), orientation(), GroupIdRole).toString();
}

QPair<int, int> VxHeaderView::groupRun(int visual, const QString &groupId) const
{
    int first = visual;
    while (first > 0 && groupIdAt(first - 1) == groupId)
        --first;
    int last = visual;
    while (last + 1 < count() && groupIdAt(last + 1) == groupId)
        ++last;
    return qMakePair(first, last - first + 1);
}

void VxHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    paintHeaderSection(painter, rect, logicalIndex, false);
}

void VxHeaderView::paintDrageSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    paintHeaderSection(painter, rect, logicalIndex, true);
}

void VxHeaderView::paintHeaderSection(QPainter *painter, const QRect &rect, int section, bool drag) const
{
    const int logicalIndex = section;
    if (!rect.isValid() || !model())
        return;
    QAbstractItemModel *m = model();
    const Qt::Orientation orient = orientation();
    const int visual = visualIndex(logicalIndex);
    const QString groupId = m->headerData(logicalIndex, orient, GroupIdRole).toString();
    const QString groupName = m->headerData(logicalIndex, orient, Qt::UserRole + 5).toString();
    const bool grouped = !groupId.isEmpty();
    const int margin = d->headXMargin;
    const int halfHeight = rect.height() / 2;

    // 1. The style option, as the standard header builds it.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    QStyle::State state = QStyle::State_None;
    if (isEnabled())
        state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        state |= QStyle::State_Active;
    const bool clickable = sectionsClickable();
    if (clickable) {
        if (logicalIndex == m_pressedSection && m_standardPress)
            state |= QStyle::State_Sunken;
        if (highlightSections() && selectionModel()) {
            if (orient == Qt::Horizontal
                    ? selectionModel()->columnIntersectsSelection(logicalIndex, rootIndex())
                    : selectionModel()->rowIntersectsSelection(logicalIndex, rootIndex()))
                state |= QStyle::State_On;
        }
    }
    const QVariant alignment = m->headerData(logicalIndex, orient, Qt::TextAlignmentRole);
    opt.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    opt.iconAlignment = Qt::AlignVCenter;
    const QVariant decoration = m->headerData(logicalIndex, orient, Qt::DecorationRole);
    opt.icon = qvariant_cast<QIcon>(decoration);
    if (opt.icon.isNull())
        opt.icon = QIcon(qvariant_cast<QPixmap>(decoration));
    const QVariant foreground = m->headerData(logicalIndex, orient, Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
    const QPointF oldBrushOrigin = painter->brushOrigin();
    const QVariant background = m->headerData(logicalIndex, orient, Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        opt.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(background));
        opt.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
        painter->setBrushOrigin(opt.rect.topLeft());
    }
    int captionMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const bool sortedHere = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    if (sortedHere && style()->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, this) & (Qt::AlignLeft | Qt::AlignRight))
        captionMargin += style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    opt.section = logicalIndex;
    opt.state |= state;
    if (count() == 1)
        opt.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0)
        opt.position = QStyleOptionHeader::Beginning;
    else if (visual == count() - 1)
        opt.position = QStyleOptionHeader::End;
    else
        opt.position = QStyleOptionHeader::Middle;
    opt.orientation = orient;
    opt.text.clear();

    // 2. and 3. The group band over the top half.
    painter->save();
    opt.rect = rect;
    if (!drag && grouped) {
        const QPair<int, int> run = groupRun(visual, groupId);
        int width = 0;
        for (int v = run.first; v < run.first + run.second; ++v)
            width += sectionSize(QHeaderView::logicalIndex(v));
        const int left = sectionViewportPosition(QHeaderView::logicalIndex(run.first));
        opt.rect = QRect(left, rect.top(), width, halfHeight);
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        opt.rect = QRect(rect.left(), rect.top() + halfHeight, rect.width(), halfHeight);
    }

    // 4. and 5. Hover, sort arrow and the section's frame.
    if (clickable && (opt.state & QStyle::State_Enabled) && underMouse()
        && logicalIndexAt(mapFromGlobal(QCursor::pos())) == logicalIndex)
        opt.state |= QStyle::State_MouseOver;
    if (sortedHere)
        opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                       : QStyleOptionHeader::SortUp;
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->setBrushOrigin(oldBrushOrigin);
    painter->restore();
    painter->save();

    // 6. The group name centred over the band.
    if (!drag && grouped) {
        const QPair<int, int> run = groupRun(visual, groupId);
        int width = 0;
        for (int v = run.first; v < run.first + run.second; ++v)
            width += sectionSize(QHeaderView::logicalIndex(v));
        const int left = sectionViewportPosition(QHeaderView::logicalIndex(run.first));
        const QRect band(left + margin, rect.top(), width - 2 * margin, halfHeight);
        style()->drawItemText(painter, band, Qt::AlignHCenter | Qt::AlignVCenter, opt.palette, true, groupName,
                              QPalette::NoRole);
    }

    // 7. to 9. The caption.
    QRect caption = (!drag && grouped)
        ? QRect(rect.left() + margin, rect.top() + halfHeight, rect.width() - 2 * margin, halfHeight)
        : QRect(rect.left() + margin, rect.top(), rect.width() - 2 * margin, rect.height());
    const int column = dataColumn(logicalIndex);
    const bool filterable = isColumnFilterable(column);
    if (filterable)
        caption.setWidth(caption.width() + margin - d->filterButtonSize);
    opt.text = m->headerData(logicalIndex, orient, Qt::DisplayRole).toString();
    if (textElideMode() != Qt::ElideNone)
        opt.text = opt.fontMetrics.elidedText(opt.text, textElideMode(), caption.width() - captionMargin);
    opt.rect = caption;
    style()->drawControl(QStyle::CE_HeaderLabel, &opt, painter, this);
    painter->restore();

    // 10. Separator lines.
    if (d->gridColorSet) {
        painter->save();
        painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter->setPen(QPen(QBrush(d->gridColor), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const int middle = rect.top() + halfHeight;
        if (grouped)
            painter->drawLine(QPoint(rect.left(), middle), QPoint(rect.right(), middle));
        bool insideGroup = false;
        if (visual < count() - 1 && !drag && grouped) {
            const int next = QHeaderView::logicalIndex(visual + 1);
            insideGroup = !isSectionHidden(next) && groupIdAt(visual + 1) == groupId;
        }
        if (insideGroup)
            painter->drawLine(QPoint(rect.right(), middle), QPoint(rect.right(), middle + halfHeight - 3));
        else
            painter->drawLine(QPoint(rect.right(), rect.top() + 3), QPoint(rect.right(), rect.bottom() - 3));
        painter->restore();
    }

    QObject *view = owner();
    const bool tableOwner = view && view->inherits("VxTableView");
    const bool treeOwner = !tableOwner && view && view->inherits("VxTreeView");

    // 11. The filter button.
    if (filterable && column >= 0 && tableOwner) {
        const int size = d->filterButtonSize;
        const QRect button = (!drag && grouped) ? QRect(rect.right() - size, rect.top() + halfHeight, size, halfHeight)
                                                : QRect(rect.right() - size, rect.top(), size, rect.height());
        d->filterButtonRects[column] = button;
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        const int fieldId = m->headerData(logicalIndex, orient, FieldIdRole).toInt();
        QVariant image;
        if (button.contains(pointer)) {
            image = view->property("filterHoverPath");
        } else {
            const auto *tableModel = qobject_cast<VxTableModel *>(m);
            const bool filtered = tableModel && tableModel->getViewCurrentFilterList().contains(fieldId);
            if (!filtered) {
                if (d->filterButtonAlwaysVisible)
                    image = view->property("filterPath");
            } else {
                image = view->property("filteredPath");
            }
        }
        // Centred in the button, so that on a grouped column the image stays
        // in the section's own lower band, where no group band covers it.
        const int side = qMin(size, button.height());
        const QRect target(button.left() + size - side, button.top() + (button.height() - side) / 2, side, side);
        drawSkinImage(painter, target, image);
    } else if (filterable && column >= 0 && treeOwner) {
        QRect target(rect.right() - d->filterButtonSize, rect.top() + (rect.height() - CheckImageSize) / 2,
                     d->filterButtonSize, CheckImageSize);
        drawSkinImage(painter, target, view->property("tristatePath"));
    }

    // 12. The header check box.
    if (logicalIndex == 0 && d->checkBoxShown && (tableOwner || treeOwner)) {
        const char *name = (d->tristate && d->partiallyChecked) ? "tristatePath"
                                                                : (d->checked ? "checkPath" : "uncheckPath");
        int x = rect.left() + (rect.width() - CheckImageSize) / 2;
        if (treeOwner)
            x += 15;
        drawSkinImage(painter, QRect(x, rect.top() + (rect.height() - CheckImageSize) / 2, CheckImageSize,
                                     CheckImageSize),
                      view->property(name));
    }
}

bool VxHeaderView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::HoverMove) {
        const QPoint pos = static_cast<QHoverEvent *>(event)->pos();
        const int logical = logicalIndexAt(pos);
        const int column = dataColumn(logical);
        if (column >= 0) {
            const auto button = d->filterButtonRects.constFind(column);
            if (button != d->filterButtonRects.constEnd() && button.value().contains(pos)) {
                if (d->hoveredSection != logical) {
                    d->hoveredSection = logical;
                    updateSection(logical);
                }
            } else if (d->hoveredSection != -1) {
                updateSection(d->hoveredSection);
                d->hoveredSection = -1;
            }
        }
    }
    return QHeaderView::eventFilter(watched, event);
}

void VxHeaderView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const int logical = logicalIndexAt(pos);
    const int column = dataColumn(logical);
    m_standardPress = false;

    const auto button = d->filterButtonRects.constFind(column);
    if (button != d->filterButtonRects.constEnd() && button.value().contains(pos)) {
        // The filter popup belongs to table owners; no sort, move or resize.
        if (column >= 0)
            showFilterPopup(column);
        return;
    }
    if (d->checkBoxShown && event->button() == Qt::LeftButton && logical == 0) {
        d->checkBoxPressed = true;
        return;
    }
    if (column >= 0) {
        m_pressedSection = logical;
        m_pressPos = orientation() == Qt::Horizontal ? pos.x() : pos.y();
        m_standardPress = true;
        QHeaderView::mousePressEvent(event);
    }
}

void VxHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *indicator = sectionIndicator();
    const bool wasHidden = !indicator || indicator->isHidden();
    QHeaderView::mouseMoveEvent(event);
    // Once a move passes the threshold, the floating image shows the section
    // painted as a whole (a grouped section without its band).
    indicator = sectionIndicator();
    auto *label = qobject_cast<QLabel *>(indicator);
    if (wasHidden && label && label->isVisible() && m_pressedSection >= 0) {
        const QSize size = orientation() == Qt::Horizontal ? QSize(sectionSize(m_pressedSection), height())
                                                           : QSize(width(), sectionSize(m_pressedSection));
        QPixmap pixmap(size);
        pixmap.fill(QColor(0, 0, 0, 45));
        QPainter painter(&pixmap);
        painter.setOpacity(0.75);
        paintDrageSection(&painter, QRect(QPoint(0, 0), size), m_pressedSection);
        painter.end();
        label->setPixmap(pixmap);
    }
}

QWidget *VxHeaderView::sectionIndicator() const
{
    // The standard header shows the floating image of a moved section as a
    // label over its viewport.
    const auto labels = viewport()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? nullptr : labels.first();
}

void VxHeaderView::cancelMove()
{
    if (QWidget *indicator = sectionIndicator())
        indicator->hide();
    // A release outside every section ends the gesture without moving or
    // clicking anything.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QHeaderView::mouseReleaseEvent(&release);
    m_standardPress = false;
    m_pressedSection = -1;
}

int VxHeaderView::moveTargetVisual(int pos) const
{
    const int visual = visualIndexAt(pos);
    const int moving = visualIndex(m_pressedSection);
    if (visual < 0 || moving < 0)
        return -1;
    const int threshold = sectionViewportPosition(logicalIndex(visual)) + sectionSize(logicalIndex(visual)) / 2;
    if (visual < moving)
        return pos < threshold ? visual : visual + 1;
    if (visual > moving)
        return pos > threshold ? visual : visual - 1;
    return moving;
}

bool VxHeaderView::isMoveAllowed(int from, int to) const
{
    const QString fromGroup = groupIdAt(from);
    const QString toGroup = groupIdAt(to);
    if (!fromGroup.isEmpty()) {
        if (toGroup != fromGroup)
            return false;
    } else if (!toGroup.isEmpty()) {
        const int beyond = to < from ? to - 1 : to + 1;
        if (groupIdAt(beyond) == toGroup)
            return false;
    }
    return true;
}

void VxHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const int logical = logicalIndexAt(pos);
    const int column = dataColumn(logical);
    QWidget *indicator = sectionIndicator();
    const bool moving = m_standardPress && sectionsMovable() && m_pressedSection >= 0;

    if (column < 0) {
        if (m_standardPress)
            cancelMove();
    } else if (moving) {
        if (!indicator || indicator->isHidden()) {
            QHeaderView::mouseReleaseEvent(event);
        } else {
            const int from = visualIndex(m_pressedSection);
            const int to = moveTargetVisual(orientation() == Qt::Horizontal ? pos.x() : pos.y());
            if (to >= 0 && isMoveAllowed(from, to))
                QHeaderView::mouseReleaseEvent(event);
            else
                cancelMove();
        }
    } else {
        QHeaderView::mouseReleaseEvent(event);
    }
    m_standardPress = false;
    m_pressedSection = -1;

    const auto button = d->filterButtonRects.constFind(column);
    if (button != d->filterButtonRects.constEnd() && button.value().contains(pos))
        return;

    if (d->checkBoxShown) {
        if (d->checkBoxPressed) {
            if (d->tristate && d->partiallyChecked) {
                d->checked = true;
                d->partiallyChecked = false;
            } else {
                d->checked = !d->checked;
            }
            viewport()->update();
            emit stateChanged(d->checked ? Qt::Checked : Qt::Unchecked);
        }
        d->checkBoxPressed = false;
    }

    // A release on a data section, a refused move included, shows the sort
    // indicator of a sortable header.
    if (column >= 0 && d->sortable && !isSortIndicatorShown())
        setSortIndicatorShown(true);
}

void VxHeaderView::showFilterPopup(int column)
{
    auto *table = qobject_cast<VxTableView *>(owner());
    if (!table || !table->getPrivate())
        return;
    VxTableModel *tableModel = table->getVxTableModel();
    if (!tableModel)
        return;
    VxTableModelPrivate *modelPrivate = tableModel->getModelPrivate();
    const int field = table->getPrivate()->columnFieldIdAt(column);
    // Only a field the model has held a value for has a type to filter by.
    if (field < 0 || modelPrivate->columnType(field) == QMetaType::UnknownType)
        return;

    if (!m_filterPopup || !m_filterWidget) {
        delete m_filterPopup;
        m_filterPopup = new VxDialog(QString(), false, this, 0, false, false, 0);
        m_filterWidget = new VxViewFilterWidget(table);
        m_filterPopup->addWidget(m_filterWidget);
        connect(m_filterWidget.data(), &VxViewFilterWidget::signalFilterStatusChanged, this,
                &VxHeaderView::slotFilterStatusChanged);
        connect(table, &VxTableView::clicked, m_filterPopup.data(), &QDialog::close);
    }

    // The table view keeps a column's configured filter rows under its
    // position in the head list.
    m_filterWidget->setFilterData(field, modelPrivate->columnType(field),
                                  modelPrivate->distinctColumnCells(field), modelPrivate->filterLists.value(field),
                                  modelPrivate->columnFilterDataRows(column));
    m_filterPopup->setFixedSize(m_filterWidget->size());
    m_filterPopup->show();

    const QPoint headerCorner = mapToGlobal(QPoint(0, 0));
    QScreen *screen = QGuiApplication::screenAt(headerCorner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int xLimit = screen ? screen->availableGeometry().x() + screen->availableGeometry().width() : INT_MAX;
    QPoint place = mapToGlobal(d->filterButtonRects.value(column).bottomLeft());
    if (place.x() + m_filterPopup->width() > xLimit)
        place.rx() -= m_filterPopup->width();
    m_filterPopup->move(place);
    HCore::instance()->raiseWindow(m_filterPopup);
}

void VxHeaderView::slotFilterStatusChanged()
{
    auto *table = qobject_cast<VxTableView *>(owner());
    if (!table || !m_filterWidget)
        return;
    VxTableModel *tableModel = table->getVxTableModel();
    if (!tableModel)
        return;
    VxTableModelPrivate *modelPrivate = tableModel->getModelPrivate();
    const int field = m_filterWidget->filterField();
    if (modelPrivate->matchFunctions.contains(field))
        modelPrivate->setColumnFilterValues(field, m_filterWidget->checkedValueCells());
    else
        modelPrivate->setColumnFilterGroups(field, m_filterWidget->filterConditionGroups());
    emit signalFilterListChanged(tableModel->getViewCurrentFilterList());
}
