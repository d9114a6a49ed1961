#include "vxfloatcontainer.h"

#include "../menupage/vxpluginmgr.h"
#include "../screens/vxmultiscreenmanager.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {
void setTracking(QWidget *w, bool on)
{
    w->setMouseTracking(on);
    for (QWidget *child : w->findChildren<QWidget *>())
        child->setMouseTracking(on);
}
} // namespace

VxFloatContainer::VxFloatContainer(QString title)
    : QFrame(nullptr)
    , d(new VxFloatContainerPrivate(this))
{
    d->title = title;
    setWindowTitle(title);
    setObjectName(QStringLiteral("VxFloatContainer"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    d->frame_title = new QFrame(this);
    d->frame_title->setObjectName(QStringLiteral("frame_title"));
    d->frame_title->setFixedHeight(30);
    auto *titleLayout = new QHBoxLayout(d->frame_title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    d->label_title = new QLabel(title, d->frame_title);
    d->label_title->setObjectName(QStringLiteral("label_title"));
    titleLayout->addWidget(d->label_title);
    titleLayout->addItem(new QSpacerItem(737, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto button = [this, titleLayout](const char *name, const QString &tip) {
        auto *b = new QPushButton(d->frame_title);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        titleLayout->addWidget(b);
        return b;
    };
    d->pushButton_back = button("pushButton_back", QStringLiteral("停靠主界面"));
    d->pushButton_min = button("pushButton_min", QStringLiteral("最小化"));
    d->pushButton_size = button("pushButton_size", QStringLiteral("最大化"));
    d->pushButton_size->setCheckable(true);
    d->pushButton_close = button("pushButton_close", QStringLiteral("关闭"));
    d->frame_work = new QFrame(this);
    d->frame_work->setObjectName(QStringLiteral("frame_work"));
    d->workLayout = new QVBoxLayout(d->frame_work);
    d->workLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    d->workLayout->setSpacing(0);
    d->workLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->frame_title);
    layout->addWidget(d->frame_work);
    connect(d->pushButton_close, &QPushButton::clicked, this, &VxFloatContainer::on_pushButton_close_clicked);
    connect(d->pushButton_size, &QPushButton::clicked, this, &VxFloatContainer::on_pushButton_size_clicked);
    connect(d->pushButton_min, &QPushButton::clicked, this, &VxFloatContainer::on_pushButton_min_clicked);
    connect(d->pushButton_back, &QPushButton::clicked, this, &VxFloatContainer::on_pushButton_back_clicked);

    installEventFilter(this);
    d->frame_title->installEventFilter(this);
    d->frame_work->installEventFilter(this);
    setMouseTracking(true);
    d->frame_title->setMouseTracking(true);
    d->frame_work->setMouseTracking(true);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    HCore::instance()->addStyle2View(this, QStringLiteral("vxfloatcontainer.css"));
}

VxFloatContainer::~VxFloatContainer()
{
    qDebug() << "~VxFloatContainer";
    delete d;
}

void VxFloatContainer::setMenuId(const QString &menuId) { d->menuId = menuId; }
QString VxFloatContainer::menuId() const { return d->menuId; }
QString VxFloatContainer::title() const { return d->title; }
QWidget *VxFloatContainer::contentWidget() const { return d->content; }
bool VxFloatContainer::isMaximizedInside() const { return d->maximized; }
QRect VxFloatContainer::normalGeometry() const { return d->normalGeometry; }

void VxFloatContainer::setTitleHeight(int height)
{
    if (auto *frame = findChild<QFrame *>(QStringLiteral("frame_title")))
        frame->setFixedHeight(height);
}

void VxFloatContainer::loadSkin(const QVariant &skinData)
{
    if (!skinData.isValid())
        return;
    setStyleSheet(skinData.toString());
    d->skinData = skinData;
    if (d->content)
        d->content->setStyleSheet(skinData.toString());
}

void VxFloatContainer::setContentWidget(QWidget *w)
{
    if (!w)
        return;
    d->content = w;
    setTracking(w, true);
    w->setParent(this);
    w->installEventFilter(this);
    if (d->skinData.isValid())
        w->setStyleSheet(d->skinData.toString());
    d->workLayout->addWidget(w);
    w->show();
}

QWidget *VxFloatContainer::takeContentWidget()
{
    QWidget *w = d->content;
    if (!w)
        return nullptr;
    setTracking(w, false);
    w->setParent(nullptr);
    w->removeEventFilter(this);
    d->workLayout->removeWidget(w);
    d->content = nullptr;
    return w;
}

void VxFloatContainer::resizeAndCenter(const QSize &size)
{
    resize(size);
    const QPoint probe = mapToGlobal(QPoint(0, 0)) + QPoint(width() / 2, 0);
    const QList<QRect> screens = CVxMultiScreenManager::screenGeometries();
    const QList<QRect> available = CVxMultiScreenManager::availableGeometries();
    for (int i = 0; i < screens.size(); ++i) {
        if (!screens.at(i).contains(probe))
            continue;
        const QRect a = available.value(i, screens.at(i));
        move(a.left() + (a.width() - frameGeometry().width()) / 2, a.top() + (a.height() - frameGeometry().height()) / 2);
        break;
    }
    d->normalGeometry = geometry();
}

QRect VxFloatContainer::titleRect(int inset) const
{
    const QPoint tl = mapToGlobal(d->frame_title->frameGeometry().topLeft());
    return QRect(tl.x() + inset, tl.y() + inset, d->frame_title->width() - 50, d->frame_title->height() - inset);
}

void VxFloatContainer::on_pushButton_back_clicked()
{
    emit signalFloatContainerMoveback(d->menuId);
}

void VxFloatContainer::on_pushButton_min_clicked()
{
    showMinimized();
}

void VxFloatContainer::on_pushButton_size_clicked()
{
    if (d->pushButton_size->isChecked()) {
        d->pushButton_size->setToolTip(QStringLiteral("还原"));
        d->maximized = true;
        const QList<QRect> screens = CVxMultiScreenManager::screenGeometries();
        const QList<QRect> available = CVxMultiScreenManager::availableGeometries();
        for (int i = 0; i < screens.size(); ++i) {
            if (screens.at(i).contains(QCursor::pos())) {
                setGeometry(available.value(i, screens.at(i)));
                break;
            }
        }
    } else {
        d->maximized = false;
        setGeometry(d->normalGeometry);
        d->pushButton_size->setToolTip(QStringLiteral("最大化"));
    }
}

void VxFloatContainer::on_pushButton_close_clicked()
{
    auto *page = qobject_cast<VXPluginMgr *>(d->content.data());
    if (!page || page->checkCloseable())
        close();
}

bool VxFloatContainer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (geometry().contains(me->globalPos()))
            emit signalFloatContainerShow(d->menuId);
        const QPoint tl = mapToGlobal(d->frame_title->frameGeometry().topLeft());
        const QRect rect = d->maximized ? QRect(tl.x(), tl.y(), d->frame_title->width() - 50, d->frame_title->height())
                                        : QRect(tl.x(), tl.y() + 5, d->frame_title->width() - 50, d->frame_title->height() - 5);
        if (rect.contains(me->globalPos())) {
            d->pushButton_size->setChecked(!d->pushButton_size->isChecked());
            on_pushButton_size_clicked();
        }
        break;
    }
    case QEvent::Show:
        if (windowState() == Qt::WindowMinimized)
            return true;
        break;
    case QEvent::Resize:
        if (watched == d->frame_work && d->content)
            d->content->resize(d->frame_work->size());
        else if (watched == d->content)
            emit signalFloatContainerSizeChanged();
        break;
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        const QPoint tl = mapToGlobal(d->frame_title->frameGeometry().topLeft());
        const QRect drag(tl.x() + 5, tl.y() + 5, d->frame_title->width() - 50, d->frame_title->height() - 5);
        if (drag.contains(me->globalPos())) {
            d->dragging = true;
            d->dragOffset = me->globalPos() - frameGeometry().topLeft();
        } else {
            d->dragging = false;
            d->resizing = true;
            d->lastPos = me->globalPos();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        d->dragging = false;
        d->resizing = false;
        break;
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint pos = me->globalPos();
        if (d->dragging) {
            if (d->maximized) {
                d->pushButton_size->setChecked(false);
                d->maximized = false;
                QRect g = frameGeometry();
                const int dx = (g.width() - d->normalGeometry.width()) / 2;
                g.setLeft(g.left() + dx);
                g.setRight(g.right() - dx);
                g.setBottom(g.bottom() - g.height() + d->normalGeometry.height());
                d->dragOffset.rx() -= dx;
                setGeometry(g);
            }
            move(pos - d->dragOffset);
            d->normalGeometry = geometry();
        } else if (d->maximized) {
        } else if (d->resizing) {
            QRect g = frameGeometry();
            const QPoint delta = pos - d->lastPos;
            if (d->edges & 2) g.setLeft(g.left() + delta.x());
            if (d->edges & 4) g.setRight(g.right() + delta.x());
            if (d->edges & 1) g.setTop(g.top() + delta.y());
            if (d->edges & 8) g.setBottom(g.bottom() + delta.y());
            if (g.width() >= minimumWidth() && g.height() >= minimumHeight()) {
                setGeometry(g);
                d->lastPos = pos;
                d->normalGeometry = geometry();
            }
        } else {
            const QRect g = frameGeometry();
            d->edges = 0;
            if (qAbs(pos.y() - g.top()) <= 5) d->edges |= 1;
            if (qAbs(pos.x() - g.left()) <= 5) d->edges |= 2;
            if (qAbs(pos.x() - g.right()) <= 5) d->edges |= 4;
            if (qAbs(pos.y() - g.bottom()) <= 5) d->edges |= 8;
            switch (d->edges) {
            case 1: case 8: setCursor(Qt::SizeVerCursor); break;
            case 2: case 4: setCursor(Qt::SizeHorCursor); break;
            case 3: case 12: setCursor(Qt::SizeFDiagCursor); break;
            case 5: case 10: setCursor(Qt::SizeBDiagCursor); break;
            default: setCursor(Qt::ArrowCursor); break;
            }
        }
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void VxFloatContainer::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    emit signalFloatContainerMoved(event->oldPos(), event->pos());
}

void VxFloatContainer::closeEvent(QCloseEvent *event)
{
    emit signalFloatContainerClosing(d->menuId);
    QFrame::closeEvent(event);
}

void VxFloatContainer::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    emit signalFloatContainerShow(d->menuId);
}

void VxFloatContainer::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    emit signalFloatContainerHide(d->menuId);
}

void VxFloatContainer::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if (old == Qt::WindowMinimized && d->content)
        d->content->show();
    else if (old == Qt::WindowMaximized && d->content)
        d->content->hide();
}

VxDragFrame::VxDragFrame(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_work = new QFrame(this);
    frame_work->setObjectName(QStringLiteral("frame_work"));
    layout->addWidget(frame_work);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("vxwidget/vxdragframe.css"));
}

VxDragFrame::~VxDragFrame()
{
    qDebug() << "VxDragFrame::~VxDragFrame";
}

void VxDragFrame::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}
