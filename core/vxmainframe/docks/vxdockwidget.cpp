#include "vxdockwidget.h"

#include "../layout/clientmenulayout.h"
#include "../layout/layoutmath.h"
#include "../layout/mainframeservices.h"
#include "../menupage/vxpluginmgr.h"
#include "../menupage/vxsplitter.h"
#include "../screens/vxmultiscreenmanager.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <QCloseEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QList<QPointer<VXDockWidget>> &globalList()
{
    static QList<QPointer<VXDockWidget>> list;
    return list;
}

bool isScrollBar(QObject *o)
{
    return qobject_cast<QScrollBar *>(o) != nullptr;
}

void installFilterTree(QObject *root, QObject *filter, bool install)
{
    const auto children = root->findChildren<QObject *>();
    for (QObject *o : children) {
        if (install)
            o->installEventFilter(filter);
        else
            o->removeEventFilter(filter);
    }
    if (install)
        root->installEventFilter(filter);
    else
        root->removeEventFilter(filter);
}
} // namespace

// ---------------------------------------------------------------- frame

DockSubWidget::DockSubWidget(QWidget *parent)
    : VxShadowFrame(parent)
{
}

DockSubWidget::~DockSubWidget()
{
    qDebug() << "DockSubWidget::~DockSubWidget()";
}

void DockSubWidget::setMoveBorderColor(const QColor &color)
{
    if (color == m_moveBorderColor)
        return;
    m_moveBorderColor = color;
    update();
}

void DockSubWidget::slotDockMoveChangeDirection(VXDockDirection direction)
{
    m_moveDirection = direction;
    update();
}

void DockSubWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBasis(&painter);
    if (getSelected() || isFocused()) {
        const int w = width(), h = height();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        auto line = [&path](QPoint a, QPoint b) { path.moveTo(a); path.lineTo(b); };
        switch (m_moveDirection) {
        case DirBottom: line({0, h}, {w, h}); break;
        case DirRight: line({w, 0}, {w, h}); break;
        case DirLeft: line({0, 0}, {0, h}); break;
        case DirLeftBottom: line({0, 0}, {0, h}); line({0, h}, {w, h}); break;
        case DirRightBottom: line({w, 0}, {w, h}); line({0, h}, {w, h}); break;
        default: break;
        }
        QColor c = m_moveBorderColor;
        c.setAlpha(255);
        painter.setPen(QPen(c));
        painter.drawPath(path);
    }
    painter.end();
    QWidget::paintEvent(event);
}

// ---------------------------------------------------------------- dock

VXDockWidget::VXDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags, bool global)
    : QDockWidget(title, parent, flags)
    , global(global)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    init();
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
    HCore::instance()->addStyle2View(this, QStringLiteral("plugindock.css"));
    MainFrameServices::current()->registerShortCutKey(this);
    if (global)
        globalList().append(this);
}

VXDockWidget::~VXDockWidget()
{
    qDebug() << "VXDockWidget::~VXDockWidget()";
    // However it closes, a global dock leaves the global list.
    globalList().removeAll(QPointer<VXDockWidget>(this));
    globalList().removeAll(QPointer<VXDockWidget>());
}

QList<VXDockWidget *> VXDockWidget::globalDocks()
{
    QList<VXDockWidget *> out;
    for (const auto &d : qAsConst(globalList()))
        if (d)
            out << d;
    return out;
}

void VXDockWidget::init()
{
    auto *emptyTitle = new QWidget(this);
    emptyTitle->setFixedHeight(0);
    setTitleBarWidget(emptyTitle);
    m_subWidget = new DockSubWidget(this);
    m_subWidget->setMargin(5);
    m_subWidget->setRadius(5);
    m_subWidget->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(m_subWidget);
    m_titleBar = new DockTitleBarWidget(m_subWidget);
    m_titleBar->setFixedHeight(30);
    layout->addWidget(m_titleBar);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    setWidget(m_subWidget);
    m_subWidget->installEventFilter(this);
    m_stack = new QStackedWidget(m_subWidget);
    layout->addWidget(m_stack);
    for (QObject *o : m_subWidget->findChildren<QObject *>())
        o->installEventFilter(this);

    connect(m_titleBar, &DockTitleBarWidget::signalDockWidgetClose, this, &VXDockWidget::onTitleCloseRequested);
    connect(m_titleBar, &DockTitleBarWidget::signalDockWidgetMaximize, this, &VXDockWidget::signalDockWidgetMaximize);
    connect(m_titleBar, &DockTitleBarWidget::signalShowPluginWidget, this, &VXDockWidget::slotShowPluginWidget);
    connect(m_titleBar, &DockTitleBarWidget::signalDockWidgetMoving, this, &VXDockWidget::signalDockWidgetMoving);
    connect(m_titleBar, &DockTitleBarWidget::signalDockWidgetMoved, this, &VXDockWidget::slotDockWidgetMoved);
    connect(m_titleBar, &DockTitleBarWidget::signalClosePluginWidget, this, &VXDockWidget::signalClosePluginWidget);
    connect(m_titleBar, &DockTitleBarWidget::signalPluginDragOut, this, &VXDockWidget::signalPluginDragOut);
    connect(m_titleBar, &DockTitleBarWidget::signalPluginCopy, this, &VXDockWidget::signalPluginCopy);
    connect(m_titleBar, &DockTitleBarWidget::signalUnlock, this, &VXDockWidget::signalUnlock);
    connect(this, &VXDockWidget::sigDockSizeChanged, m_titleBar, &DockTitleBarWidget::slotDockSizeChanged);
    connect(m_titleBar, &DockTitleBarWidget::sigSetDockWidth, this, &VXDockWidget::requestWidth);
    connect(m_titleBar, &DockTitleBarWidget::sigSetDockHeight, this, &VXDockWidget::requestHeight);
    connect(this, &VXDockWidget::signalDockMoveChangeDirection, m_subWidget, &DockSubWidget::slotDockMoveChangeDirection);
}

void VXDockWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VXDockWidget::setMarginProperty(int margin)
{
    m_subWidget->setMargin(margin);
    if (QLayout *l = m_subWidget->layout())
        l->setContentsMargins(margin, margin + 1, margin, margin);
}

void VXDockWidget::setRadiusProperty(int radius)
{
    m_subWidget->setRadius(radius);
}

void VXDockWidget::setTitleHeightProperty(int height)
{
    m_titleBar->setFixedHeight(height);
}

void VXDockWidget::addPluginWidget(QWidget *w)
{
    auto *page = qobject_cast<VxPluginBaseWidget *>(w);
    if (!page)
        return;
    const QString id = page->pluginInstanceID();
    if (m_plugins.contains(id) && m_plugins.value(id))
        return;
    page->setParent(m_stack);
    m_plugins.insert(id, page);
    m_stack->addWidget(page);

    VxPluginBaseWidgetPrivate *d = page->getPrivate();
    disconnect(d, &VxPluginBaseWidgetPrivate::signalPluginPropetyChanged, this, &VXDockWidget::slotPluginPropetyChanged);
    connect(d, &VxPluginBaseWidgetPrivate::signalPluginPropetyChanged, this, &VXDockWidget::slotPluginPropetyChanged);
    disconnect(m_titleBar, &DockTitleBarWidget::signalPluginCurrentAccountChanged, this, &VXDockWidget::slotPluginCurrentAccountChanged);
    connect(m_titleBar, &DockTitleBarWidget::signalPluginCurrentAccountChanged, this, &VXDockWidget::slotPluginCurrentAccountChanged);
    disconnect(d, &VxPluginBaseWidgetPrivate::signalAddPluginCustomWidget, m_titleBar, &DockTitleBarWidget::slotAddPluginCustomWidget);
    connect(d, &VxPluginBaseWidgetPrivate::signalAddPluginCustomWidget, m_titleBar, &DockTitleBarWidget::slotAddPluginCustomWidget);
    disconnect(d, &VxPluginBaseWidgetPrivate::signalDeletePluginCustomWidget, m_titleBar, &DockTitleBarWidget::slotDeletePluginCustomWidget);
    connect(d, &VxPluginBaseWidgetPrivate::signalDeletePluginCustomWidget, m_titleBar, &DockTitleBarWidget::slotDeletePluginCustomWidget);
    disconnect(d, &VxPluginBaseWidgetPrivate::signalSetCurrentAccount, m_titleBar, &DockTitleBarWidget::slotSetCurrentAccount);
    connect(d, &VxPluginBaseWidgetPrivate::signalSetCurrentAccount, m_titleBar, &DockTitleBarWidget::slotSetCurrentAccount);
    disconnect(page, &VxPluginBaseWidget::signalPluginWidgetMinimumSizeChanged, this, &VXDockWidget::slotPluginWidgetMinimumSizeChanged);
    connect(page, &VxPluginBaseWidget::signalPluginWidgetMinimumSizeChanged, this, &VXDockWidget::slotPluginWidgetMinimumSizeChanged);

    m_titleBar->addPluginTab(id, page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLETEXT).toString(),
                             page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLEICON).toString());
    applyPageTitleSettings(page);
    resetDockMaxMinSize(false, false);
}

void VXDockWidget::applyPageTitleSettings(VxPluginBaseWidget *page)
{
    const QString id = page->pluginInstanceID();
    m_titleBar->setVisible(page->getPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_TABBARVISIABLE).toBool());
    m_titleBar->setAccountWidgetFlag(id, page->getPluginWidgetPropety(PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET).toInt());
    m_titleBar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_COPY, id,
                                       page->getPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_COPYBUTTONVISIABLE).toBool());
    m_titleBar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_SETTING, id,
                                       page->getPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_SETTINGBUTTONVISIABLE).toBool());
    m_titleBar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_REFRESH, id,
                                       page->getPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_FRESHABLE).toBool());
    m_titleBar->setSystemButtonVisible(Constants::PLUGIN_SYSTEMBUTTON_CLOSE, id,
                                       page->getPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_CLOSEBUTTONVISIABLE).toBool());
    m_titleBar->updatePluginTab(id, page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLETEXT).toString(),
                                page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLEICON).toString());
    m_titleBar->setPluginTabColorFlag(id, page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLECOLOR).toString());
    m_titleBar->setPluginTabTextColorFlag(id, page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLETEXTCOLOR).toString());
}

void VXDockWidget::removePluginWidget(const QString &instanceId)
{
    m_titleBar->removePluginTab(instanceId);
    QPointer<VxPluginBaseWidget> page = m_plugins.value(instanceId);
    m_plugins.remove(instanceId);
    if (!page)
        return;
    m_stack->removeWidget(page);
    resetDockMaxMinSize(false, false);
    installFilterTree(page, this, false);
}

QWidget *VXDockWidget::pluginWidget(const QString &instanceId) const
{
    return m_plugins.value(instanceId).data();
}

QList<VxPluginBaseWidget *> VXDockWidget::pluginWidgets() const
{
    QList<VxPluginBaseWidget *> out;
    for (int i = 0; i < m_stack->count(); ++i)
        out << qobject_cast<VxPluginBaseWidget *>(m_stack->widget(i));
    return out;
}

VxPluginBaseWidget *VXDockWidget::currentPluginWidget() const
{
    return qobject_cast<VxPluginBaseWidget *>(m_stack->currentWidget());
}

QString VXDockWidget::containerId() const
{
    return property(PluginPropety::CONTAINERID.toUtf8().constData()).toString();
}

void VXDockWidget::installPluginEventFilter(QWidget *page)
{
    if (qobject_cast<VxPluginBaseWidget *>(page))
        installFilterTree(page, this, true);
}

void VXDockWidget::setCollectLayout(ClientMenuClass *menu, ClientMenuLayoutClass *layout)
{
    m_collectMenu = menu;
    m_collectLayout = layout;
    if (menu)
        m_titleBar->setCollectChecked(menu->isCollect);
}

void VXDockWidget::setDockUnlocked(bool unlocked)
{
    m_unlocked = unlocked;
    m_titleBar->setLayoutUnlocked(unlocked);
    setCursor(Qt::ArrowCursor);
    m_subWidget->setCursor(Qt::ArrowCursor);
    if (FrameHelpers::isSysAdminLogin())
        resetDockMaxMinSize(false, false);
}

void VXDockWidget::setCollected(bool collected)
{
    if (!m_collectMenu)
        return;
    if (collected != m_collectMenu->isCollect) {
        m_collectMenu->isCollect = collected;
        MainFrameServices::current()->refreshCollectLayoutList();
    }
    if (collected && m_collectLayout)
        for (ClientPluginContainerLayoutClass *c : qAsConst(m_collectLayout->pluginContainerMap))
            if (c)
                c->geometry = geometry();
}

void VXDockWidget::setPluginSelected(bool selected)
{
    if (selected == m_pluginSelected)
        return;
    m_pluginSelected = selected;
    style()->unpolish(this);
    style()->polish(this);
    if (VxPluginBaseWidget *page = currentPluginWidget())
        page->pluginSelectStateChanged(selected);
}

void VXDockWidget::setSelected(bool selected)
{
    m_subWidget->setSelected(selected);
    m_titleBar->setTitleSelected(selected);
    setPluginSelected(selected);
}

void VXDockWidget::setDockAllowed(bool allowed)
{
    dockAllowed = allowed;
    if (!allowed && inSplitter) {
        popWidgetFromSplitter();
        const QRect g = geometry();
        move(g.left() + 5, g.top() - 10);
        resetDockMaxMinSize(false, false);
    }
}

void VXDockWidget::resetDockMaxMinSize(bool widthOnly, bool heightOnly)
{
    int maxW = -1, minW = -1, maxH = -1, minH = -1;
    for (const auto &page : qAsConst(m_plugins)) {
        if (!page)
            continue;
        const int tw = page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXWIDTH).toInt();
        if (tw == 0)
            maxW = 0;
        else if (maxW != 0 && tw > maxW)
            maxW = tw;
        minW = qMax(minW, page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINWIDTH).toInt());
        const int th = page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MAXHIGHT).toInt();
        if (th == 0)
            maxH = 0;
        else if (maxH != 0 && th > maxH)
            maxH = th;
        minH = qMax(minH, page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_MINHIGHT).toInt());
    }
    if (VxPluginBaseWidget *shown = currentPluginWidget())
        qDebug() << "VXDockWidget::resetDockMaxMinSize" << shown->pluginInstanceID() << maxW << minW << maxH << minH;
    if (!heightOnly) {
        if (maxW > 0) {
            setMaximumWidth(maxW);
            emit sigLimitSizeChanged();
        } else {
            setMaximumWidth(100000);
        }
        if (minW > 0) {
            setMinimumWidth(minW);
            emit sigLimitSizeChanged();
        } else {
            setMinimumWidth(0);
        }
    }
    if (!widthOnly) {
        if (maxH > 0) {
            setMaximumHeight(maxH);
            emit sigLimitSizeChanged();
        } else {
            setMaximumHeight(100000);
        }
        if (minH > 0) {
            setMinimumHeight(minH);
            emit sigLimitSizeChanged();
        } else {
            setMinimumHeight(0);
        }
    }
}

bool VXDockWidget::popWidgetFromSplitter()
{
    VxSplitter *splitter = VxSplitter::splitterOf(this);
    qDebug() << "VXDockWidget::popWidgetFromSplitter" << "begin pop widgets" << this << splitter;
    if (!splitter)
        return false;
    splitter->removeWidget(this);
    qDebug() << "VXDockWidget::popWidgetFromSplitter" << "pop dock widget" << this << splitter << parentWidget();
    return true;
}

void VXDockWidget::notifyRestSplitterAreaSize()
{
    VxSplitter *splitter = VxSplitter::splitterOf(this);
    qDebug() << "VXDockWidget::notifyRestSplitterAreaSize" << splitter << inSplitter;
    if (inSplitter && splitter)
        splitter->resetSplitterAreaSize(this, true);
}

QRect VXDockWidget::getDockTitleGeometry() const
{
    QRect r = geometry();
    if (parentWidget() && inSplitter)
        r = QRect(parentWidget()->mapToGlobal(r.topLeft()), parentWidget()->mapToGlobal(r.bottomRight()));
    r.setHeight(m_titleBar->height());
    qDebug() << "VXDockWidget::getDockTitleGeometry" << this << r << geometry();
    return r;
}

void VXDockWidget::closeAllGlobalDocks()
{
    const QList<QPointer<VXDockWidget>> docks = globalList();
    for (const QPointer<VXDockWidget> &dock : docks) {
        if (!dock)
            continue;
        qDebug() << "closeAllGlobalDocks" << dock.data() << dock->currentPluginWidget();
        dock->hide();
        for (VxPluginBaseWidget *page : dock->pluginWidgets()) {
            if (!page)
                continue;
            qDebug() << "plugin doBeforeClose:" << page->pluginInstanceID();
            page->doBeforeClose();
            qDebug() << "plugin doBeforeClose over:" << page->pluginInstanceID();
        }
        if (dock)
            dock->close();
        qDebug() << "closeAllGlobalDocks over" << dock.data();
    }
    for (const QPointer<VXDockWidget> &dock : docks)
        delete dock.data();
    globalList().clear();
}

void VXDockWidget::onTitleCloseRequested()
{
    if (!global) {
        emit signalDockWidgetClose();
        return;
    }
    if (!m_collectMenu)
        return;
    if (!m_collectMenu->isCollect) {
        VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("是否保存收藏到全局窗口列表中"), 1 | 2, this, 2);
        if (box.exec() == 1)
            setCollected(true);
    }
    qDebug() << "VXDockWidget::onTitleCloseRequested" << "close global dock:" << this << globalList().size();
    globalList().removeAll(QPointer<VXDockWidget>(this));
    qDebug() << "VXDockWidget::onTitleCloseRequested" << "close global dock over:" << this << globalList().size();
    close();
}

void VXDockWidget::resetSizeControls() { m_titleBar->resetSizeControls(); }
void VXDockWidget::setCurrentPluginInstance(const QString &id) { m_titleBar->selectPluginTab(id); }
void VXDockWidget::setMaximizeButtonVisible(bool visible) { m_titleBar->setMaximizeButtonVisible(visible); }
void VXDockWidget::setAccountData(const QVariantMap &account, bool all) { m_titleBar->applyAccountToPlugins(account, all); }
bool VXDockWidget::takePluginTabState(const QString &id, DockTabState &state) { return m_titleBar->takePluginTabState(id, state); }
void VXDockWidget::restorePluginTabState(const QString &id, const DockTabState &state) { m_titleBar->restorePluginTabState(id, state); }

void VXDockWidget::slotPluginPropetyChanged(QString propName)
{
    auto *d = qobject_cast<VxPluginBaseWidgetPrivate *>(sender());
    if (d)
        for (const auto &page : qAsConst(m_plugins))
            if (page && page->getPrivate() == d)
                applyPageTitleSettings(page);
    if (propName.isEmpty())
        resetDockMaxMinSize(false, false);
    else if (propName == PluginPropety::PLUGINWIDGET_MAXWIDTH || propName == PluginPropety::PLUGINWIDGET_MINWIDTH)
        resetDockMaxMinSize(true, false);
    else if (propName == PluginPropety::PLUGINWIDGET_MAXHIGHT || propName == PluginPropety::PLUGINWIDGET_MINHIGHT)
        resetDockMaxMinSize(false, true);
}

void VXDockWidget::showPage(const QString &id, bool switchTab)
{
    VxPluginBaseWidget *page = m_plugins.value(id);
    if (!page)
        return;
    if (m_pluginSelected)
        if (VxPluginBaseWidget *shown = currentPluginWidget())
            shown->pluginSelectStateChanged(false);
    m_stack->setCurrentWidget(page);
    if (switchTab)
        m_titleBar->slotSwithPluginInstance(id);
    if (m_pluginSelected)
        page->pluginSelectStateChanged(true);
}

void VXDockWidget::slotShowPluginWidget(QString id) { showPage(id, false); }
void VXDockWidget::slotSwithPluginInstance(QString id) { showPage(id, true); }

void VXDockWidget::slotPluginCurrentAccountChanged(QString id, QVariantMap account)
{
    if (VxPluginBaseWidget *page = m_plugins.value(id))
        page->getPrivate()->slotPluginCurrentAccountChanged(account);
}

void VXDockWidget::slotDockWidgetMoved()
{
    emit signalDockWidgetMoved(objectName());
}

void VXDockWidget::slotPluginWidgetMinimumSizeChanged()
{
    if (auto *page = qobject_cast<VxPluginBaseWidget *>(sender()))
        resize(page->minimumSize());
}

void VXDockWidget::requestWidth(int w)
{
    QSize s = size();
    s.setWidth(w);
    if (w < minimumWidth())
        setMinimumWidth(0);
    else if (w > maximumWidth())
        setMaximumWidth(100000);
    resize(s);
}

void VXDockWidget::requestHeight(int h)
{
    QSize s = size();
    s.setHeight(h);
    if (h < minimumHeight())
        setMinimumHeight(0);
    else if (h > maximumHeight())
        setMaximumHeight(100000);
    resize(s);
}

bool VXDockWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        m_pressed = true;
        emit signalPluginSelected(this, me->modifiers() & Qt::ControlModifier);
        m_subWidget->setSelected(true);
        setPluginSelected(true);
        m_titleBar->setTitleSelected(true);
        if (m_unlocked && m_onEdge) {
            if (me->button() == Qt::LeftButton) {
                m_resizing = true;
                m_pressGeometry = geometry();
                m_pressOffset = me->globalPos() - frameGeometry().topLeft();
            }
            if (!isScrollBar(watched))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (!m_unlocked) {
            m_resizing = m_pressed = false;
            break;
        }
        if (m_resizing && m_onEdge)
            emit signalDockWidgetResize(objectName());
        m_resizing = m_pressed = false;
        setCursor(Qt::ArrowCursor);
        m_subWidget->setCursor(Qt::ArrowCursor);
        emit signalDockMoveChangeDirection(DirNone);
        break;
    case QEvent::HoverLeave:
        m_pressed = false;
        break;
    case QEvent::HoverMove: {
        if (!isFloating() || inSplitter || m_resizing || m_pressed)
            break;
        auto *he = static_cast<QHoverEvent *>(event);
        QPoint p = he->pos();
        if (auto *w = qobject_cast<QWidget *>(watched); w && w != this)
            p = w->mapToGlobal(p) - mapToGlobal(QPoint(0, 0));
        const int band = LayoutMath::dockResizeBand(p.x(), p.y(), width(), height(), m_edgeWidth, m_edgeHeight);
        if (band != LayoutMath::BandNone) {
            static const QMap<int, Qt::CursorShape> cursors = {
                {LayoutMath::BandLeft, Qt::SplitHCursor}, {LayoutMath::BandBottomLeft, Qt::SizeBDiagCursor},
                {LayoutMath::BandBottomRight, Qt::SizeFDiagCursor}, {LayoutMath::BandBottom, Qt::SplitVCursor},
                {LayoutMath::BandRight, Qt::SplitHCursor}};
            setCursor(cursors.value(band));
            m_onEdge = true;
            m_resizeEdge = band;
            m_subWidget->setCursor(cursor());
        } else if (m_onEdge) {
            setCursor(Qt::ArrowCursor);
            m_onEdge = false;
            m_subWidget->setCursor(cursor());
            if (!isScrollBar(watched))
                return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if ((me->buttons() & Qt::LeftButton) && m_pressed && m_onEdge && !m_unlocked) {
            VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("请先解锁布局，是否解锁？"), 1 | 2, this, 2);
            if (box.exec() == 1) {
                emit signalUnlock();
                break;
            }
        }
        if (!m_unlocked) {
            if (watched == this || watched == m_subWidget)
                return true;
            break;
        }
        if ((me->buttons() & Qt::LeftButton) && m_resizing && m_onEdge) {
            const int dx = me->globalX() - frameGeometry().left() - m_pressOffset.x();
            const int dy = me->globalY() - frameGeometry().top() - m_pressOffset.y();
            const QRect g = m_pressGeometry;
            switch (m_resizeEdge) {
            case EdgeLeft:
                move(g.x() + dx, g.y());
                setGeometry(g.x() + dx, g.y(), g.width() - dx, g.height());
                m_pressOffset = me->globalPos() - frameGeometry().topLeft();
                m_pressGeometry = geometry();
                emit signalDockMoveChangeDirection(DirLeft);
                break;
            case EdgeBottomLeft:
                setGeometry(g.x() + dx, g.y(), g.width() - dx, g.height() + dy);
                m_pressOffset = me->globalPos() - frameGeometry().topLeft();
                m_pressGeometry = geometry();
                emit signalDockMoveChangeDirection(DirLeftBottom);
                break;
            case EdgeBottom:
                setGeometry(g.x(), g.y(), g.width(), g.height() + dy);
                emit signalDockMoveChangeDirection(DirBottom);
                break;
            case EdgeBottomRight:
                setGeometry(g.x(), g.y(), g.width() + dx, g.height() + dy);
                emit signalDockMoveChangeDirection(DirRightBottom);
                break;
            case EdgeRight:
                setGeometry(g.x(), g.y(), g.width() + dx, g.height());
                emit signalDockMoveChangeDirection(DirRight);
                break;
            default:
                break;
            }
            if (!isScrollBar(watched))
                return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        if (!m_unlocked)
            break;
        auto *ke = static_cast<QKeyEvent *>(event);
        const QRect g = geometry();
        if (ke->modifiers() == Qt::ControlModifier) {
            switch (ke->key()) {
            case Qt::Key_Left: move(g.x() - 1, g.y()); return true;
            case Qt::Key_Up: move(g.x(), g.y() - 1); return true;
            case Qt::Key_Right: move(g.x() + 1, g.y()); return true;
            case Qt::Key_Down: move(g.x(), g.y() + 1); return true;
            default: break;
            }
        } else if (ke->modifiers() == Qt::AltModifier) {
            switch (ke->key()) {
            case Qt::Key_Left: setGeometry(g.x() - 1, g.y(), g.width() + 1, g.height()); return true;
            case Qt::Key_Up: setGeometry(g.x(), g.y() - 1, g.width(), g.height() + 1); return true;
            case Qt::Key_Right: setGeometry(g.x(), g.y(), g.width() + 1, g.height()); return true;
            case Qt::Key_Down: setGeometry(g.x(), g.y(), g.width(), g.height() + 1); return true;
            default: break;
            }
        }
        break;
    }
    default:
        break;
    }
    return QDockWidget::eventFilter(watched, event);
}

void VXDockWidget::moveEvent(QMoveEvent *event)
{
    QDockWidget::moveEvent(event);
    CVxMultiScreenManager *screens = CVxMultiScreenManager::getInstance();
    const int s = screens->screenIndexAt(event->pos());
    if (s < 0)
        return;
    bool changed = false;
    if (s != m_screenIndex) {
        if (m_screenIndex > 0)
            screens->releaseScreen(m_screenIndex);
        m_screenIndex = s;
        changed = true;
    }
    if (s > 0) {
        QWidget *d = screens->desktopDialog(s);
        if (!d) {
            qWarning() << "VXDockWidget::moveEvent" << "multi Screen error,maybe must restart program......";
        } else {
            if (changed)
                screens->occupyScreen(s);
            d->setEnabled(false);
            if (d->isHidden()
                && HCore::instance()->settings(Constants::SYSTEMCONFIG_FILL_EXTERNSCREEN, QString(), QString(),
                                               QSettings::UserScope).toBool())
                d->show();
        }
    }
    raise();
}

void VXDockWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit sigDockSizeChanged(size());
}

void VXDockWidget::closeEvent(QCloseEvent *event)
{
    emit sigCloseDock();
    QDockWidget::closeEvent(event);
}

void VXDockWidget::actionEvent(QActionEvent *event)
{
    QWidget::actionEvent(event);
}

void VXDockWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
