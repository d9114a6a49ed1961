#include "vxdialog.h"

#include "vxboxframe_p.h"
#include "vxdialog_p.h"
#include "vxmessagebox.h"

#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxshadowframe.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>

#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kMinWidth = 200;
constexpr int kMinHeight = 70;
constexpr int kEdge = 10;          // border band that resizes, and the drag area's inset
constexpr int kNoDragRight = 50;   // the title bar's right end does not drag
constexpr int kScreenGap = 20;     // the dialog stays this much smaller than the screen

QScreen *screenUnderMouse()
{
    const QPoint pos = QCursor::pos();
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->availableGeometry().contains(pos))
            return screen;
    }
    return nullptr;
}

// The reference's frame geometry in global coordinates.
QRect globalFrame(const QWidget *reference)
{
    QRect area = reference->frameGeometry();
    if (reference->parentWidget())
        area.moveTopLeft(reference->parentWidget()->mapToGlobal(area.topLeft()));
    return area;
}

void setTracking(QWidget *widget, bool on)
{
    widget->setAttribute(Qt::WA_MouseTracking, on);
}

} // namespace

VxDialogPrivate::VxDialogPrivate(VxDialog *dialog, const QString &title, bool closeOnCloseButton,
                                 int buttonsShown, bool titleShown, bool shadow, int placement)
    : dialog(dialog)
    , title(title)
    , buttonsShown(buttonsShown)
    , closeOnCloseButton(closeOnCloseButton)
    , titleShown(titleShown)
    , shadow(shadow)
    , placement(placement)
{
}

void VxDialogPrivate::setResizeFlag(bool on)
{
    resizable = on;
    setTracking(dialog, on);
    if (titleFrame)
        setTracking(titleFrame, on);
    for (QWidget *frame : {static_cast<QWidget *>(workFrame),
                           static_cast<QWidget *>(shadowMainFrame)}) {
        if (!frame)
            continue;
        setTracking(frame, on);
        if (on)
            frame->installEventFilter(dialog);
        else
            frame->removeEventFilter(dialog);
    }
    if (content) {
        setTracking(content, on);
        const auto children = content->findChildren<QWidget *>();
        for (QWidget *child : children)
            setTracking(child, on);
    }
}

VxDialog::VxDialog(const QString &title, bool closeOnCloseButton, QWidget *parent, int buttons,
                   bool titleShown, bool shadow, int placement)
    : QDialog(parent)
    , d(new VxDialogPrivate(this, title, closeOnCloseButton, buttons, titleShown, shadow,
                            placement))
{
    setObjectName(QStringLiteral("VxDialog"));
    buildForm();
    if (!d->titleShown)
        d->titleFrame->hide();
    d->freshButton->hide();
    if (!(buttons & 1))
        d->okButton->hide();
    if (!(buttons & 2))
        d->cancelButton->hide();

    connect(d->okButton, &QPushButton::clicked, this, &VxDialog::on_pushButton_ok_clicked);
    connect(d->cancelButton, &QPushButton::clicked, this, &VxDialog::on_pushButton_cancel_clicked);
    connect(d->freshButton, &QPushButton::clicked, this, &VxDialog::on_pushButton_fresh_clicked);
    connect(d->closeButton, &QPushButton::clicked, this, &VxDialog::on_pushButton_close_clicked);
    d->titleFrame->installEventFilter(this);
    d->setResizeFlag(d->resizable);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(420, 162);
    setMinimumWidth(kMinWidth);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/VxDialog.css"));

    QWidget *reference = nullptr;
    if (placement == 1)
        reference = parentWidget();
    else if (placement == 2 && parentWidget())
        reference = parentWidget()->window();
    if (reference)
        move(globalFrame(reference).center() - rect().center());

    qDebug() << "VxDialog::VxDialog" << d->title << " dialog inited";
}

VxDialog::~VxDialog()
{
    qDebug() << "VxDialog::~VxDialog";
    delete d;
}

void VxDialog::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    QFrame *mainFrame = nullptr;
    if (d->shadow) {
        d->shadowMainFrame = new VxShadowFrame(this);
        mainFrame = d->shadowMainFrame;
    } else {
        d->plainMainFrame = new QFrame(this);
        mainFrame = d->plainMainFrame;
    }
    mainFrame->setObjectName(QStringLiteral("frame_main"));
    outer->addWidget(mainFrame);

    d->mainLayout = new QVBoxLayout(mainFrame);
    d->mainLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    d->mainLayout->setSpacing(0);
    const int m = shadowExtra() / 2;
    d->mainLayout->setContentsMargins(m, m, m, m);

    d->titleFrame = new QFrame(mainFrame);
    d->titleFrame->setObjectName(QStringLiteral("frame_title"));
    d->titleFrame->setMinimumSize(QSize(0, vxwidget::kBoxTitleHeight));
    d->titleFrame->setMaximumSize(QSize(16777215, vxwidget::kBoxTitleHeight));
    d->mainLayout->addWidget(d->titleFrame);

    d->titleLayout = new QHBoxLayout(d->titleFrame);
    d->titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    d->titleLayout->setSpacing(6);
    d->titleLayout->setContentsMargins(10, 0, 10, 0);
    d->titleLabel = new QLabel(d->titleFrame);
    d->titleLabel->setObjectName(QStringLiteral("label_title"));
    d->titleLabel->setText(d->title);
    d->titleLayout->addWidget(d->titleLabel);
    d->titleLayout->addItem(new QSpacerItem(737, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->freshButton = new QPushButton(d->titleFrame);
    d->freshButton->setObjectName(QStringLiteral("pushButton_fresh"));
    d->titleLayout->addWidget(d->freshButton);
    d->closeButton = new QPushButton(d->titleFrame);
    d->closeButton->setObjectName(QStringLiteral("pushButton_close"));
    d->closeButton->setFocusPolicy(Qt::NoFocus);
    d->titleLayout->addWidget(d->closeButton);

    d->workFrame = new QFrame(mainFrame);
    d->workFrame->setObjectName(QStringLiteral("frame_work"));
    d->mainLayout->addWidget(d->workFrame);
    d->workLayout = new QVBoxLayout(d->workFrame);
    d->workLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    d->workLayout->setSpacing(0);
    d->workLayout->setContentsMargins(0, 0, 0, 0);

    auto *bottom = new QWidget(mainFrame);
    bottom->setObjectName(QStringLiteral("bottom"));
    auto *buttonLayout = new QHBoxLayout(bottom);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->setSpacing(6);
    buttonLayout->setContentsMargins(9, 0, 9, 9);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->okButton = new QPushButton(QStringLiteral("确认"), bottom);
    d->okButton->setObjectName(QStringLiteral("pushButton_ok"));
    buttonLayout->addWidget(d->okButton);
    d->cancelButton = new QPushButton(QStringLiteral("取消"), bottom);
    d->cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    buttonLayout->addWidget(d->cancelButton);
    if (d->buttonsShown != 0)
        d->mainLayout->addWidget(bottom);
    else
        bottom->hide();
}

int VxDialog::shadowExtra() const
{
    return d->shadowMainFrame ? 2 * d->shadowMainFrame->margin() : 0;
}

void VxDialog::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxDialog::addWidget(QWidget *content)
{
    if (!content)
        return;
    d->content = content;
    d->setResizeFlag(d->resizable);

    const int extra = shadowExtra();
    d->workLayout->insertWidget(0, content);
    resize(content->width() + extra, content->height() + extra);
    const auto descendants = content->findChildren<QObject *>();
    for (QObject *object : descendants)
        object->installEventFilter(this);

    if (auto *page = qobject_cast<VxPluginBaseWidget *>(content)) {
        const QVariant width = page->property(PluginPropety::PLUGINWIDGET_NORMALWIDTH.toUtf8());
        if (width.isValid()) {
            const QVariant height =
                page->property(PluginPropety::PLUGINWIDGET_NORMALHEIGHT.toUtf8());
            resize(width.toInt() + extra, height.toInt() + extra);
        }
        connect(page, &VxPluginBaseWidget::signalClosePluginWidget, this,
                &VxDialog::slotClosePluginWidget, Qt::UniqueConnection);
        connect(page, &VxPluginBaseWidget::signalPluginDialogExecReturn, this,
                &VxDialog::slotPluginDialogExecReturn, Qt::UniqueConnection);
        connect(page, &VxPluginBaseWidget::signalPluginWidgetSizeChanged, this,
                &VxDialog::slotPluginWidgetSizeChanged, Qt::UniqueConnection);
        connect(page, &VxPluginBaseWidget::signalAddPluginDialogTitleWidget, this,
                &VxDialog::slotAddPluginDialogTitleWidget, Qt::UniqueConnection);
    }

    if (width() < kMinWidth)
        setFixedWidth(kMinWidth);
    if (height() < kMinHeight)
        setFixedHeight(kMinHeight);
    fitToScreen(false);
    place(true);
}

void VxDialog::setTitle(const QString &title)
{
    d->title = title;
    d->titleLabel->setText(title);
}

void VxDialog::setTitleHeight(int height)
{
    d->titleFrame->setFixedHeight(height);
}

void VxDialog::setMarginPropety(int margin)
{
    if (!d->shadowMainFrame)
        return;
    d->shadowMainFrame->setMargin(margin);
    d->mainLayout->setContentsMargins(margin + 1, margin + 1, margin + 1, margin + 1);
}

void VxDialog::setRadiusPropety(int radius)
{
    if (d->shadowMainFrame)
        d->shadowMainFrame->setRadius(radius);
}

void VxDialog::setResizeFlag(bool resizable)
{
    d->setResizeFlag(resizable);
}

void VxDialog::setDefaultFocusButton(int button)
{
    d->defaultFocusButton = button;
}

void VxDialog::setCloseConfirmTip(const QString &tip)
{
    m_closeConfirmTip = tip;
}

void VxDialog::doAccepted()
{
    QLayoutItem *item = d->workLayout->itemAt(0);
    if (auto *page = qobject_cast<VxPluginBaseWidget *>(item ? item->widget() : nullptr)) {
        QString reason;
        if (page->isCloseable(reason) > 0)
            return;
    }
    done(1);
}

void VxDialog::doRejected()
{
    done(0);
}

void VxDialog::slotClosePluginWidget()
{
    qDebug() << "VxDialog::slotClosePluginWidget" << d->title
             << " closed because of plugin close";
    close();
}

void VxDialog::slotPluginDialogExecReturn(int code)
{
    if (code == 0 || code == 1)
        done(code);
}

void VxDialog::slotPluginWidgetSizeChanged()
{
    QWidget *content = d->content;
    if (!content)
        return;
    const int extra = shadowExtra();
    // A hidden title bar takes no room.
    const int titleHeight = d->titleFrame->isHidden() ? 0 : d->titleFrame->maximumHeight();
    QSize size(content->width() + extra, content->height() + titleHeight + extra);
    if (auto *page = qobject_cast<VxPluginBaseWidget *>(content)) {
        const QVariant width = page->property(PluginPropety::PLUGINWIDGET_NORMALWIDTH.toUtf8());
        if (width.isValid()) {
            const QVariant height =
                page->property(PluginPropety::PLUGINWIDGET_NORMALHEIGHT.toUtf8());
            size = QSize(width.toInt() + extra, titleHeight + height.toInt() + extra);
        }
    }
    setFixedSize(qMax(size.width(), kMinWidth), qMax(size.height(), kMinHeight));
    fitToScreen(true);
    place(true);
}

void VxDialog::slotAddPluginDialogTitleWidget(QWidget *widget)
{
    if (!widget)
        return;
    const QString styleSheet = widget->styleSheet();
    widget->setParent(d->titleFrame);
    widget->setStyleSheet(styleSheet);
    d->titleLayout->insertWidget(d->titleLayout->count() - 2, widget);
    slotPluginWidgetSizeChanged();
}

void VxDialog::fitToScreen(bool shrinkContent)
{
    QScreen *screen = screenUnderMouse();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const int maxWidth = available.width() - kScreenGap;
    const int maxHeight = available.height() - kScreenGap;
    if (width() > maxWidth) {
        if (shrinkContent && d->content)
            d->content->setFixedWidth(d->content->width() - (width() - maxWidth));
        setFixedWidth(maxWidth);
        move(available.left() + kScreenGap / 2, y());
    }
    if (height() > maxHeight) {
        if (shrinkContent && d->content)
            d->content->setFixedHeight(d->content->height() - (height() - maxHeight));
        setFixedHeight(maxHeight);
        move(x(), available.top() + kScreenGap / 2);
    }
    setMaximumSize(maxWidth, maxHeight);
}

void VxDialog::place(bool screenFallback)
{
    if (d->placement <= 0)
        return;
    QWidget *reference = nullptr;
    if (d->placement == 1)
        reference = parentWidget();
    else if (d->placement == 2 && parentWidget())
        reference = parentWidget()->window();

    QScreen *screen = screenFallback ? screenUnderMouse() : nullptr;
    if (screen) {
        const QRect area = reference && reference->width() >= 20
                               ? globalFrame(reference)
                               : screen->availableGeometry();
        move(area.center() - rect().center());
    } else if (reference) {
        move(globalFrame(reference).center() - rect().center());
    }
}

void VxDialog::on_pushButton_ok_clicked()
{
    qDebug() << "VxDialog::on_pushButton_ok_clicked" << d->title;
    doAccepted();
}

void VxDialog::on_pushButton_cancel_clicked()
{
    qDebug() << "VxDialog::on_pushButton_cancel_clicked" << d->title;
    doRejected();
}

void VxDialog::on_pushButton_fresh_clicked()
{
    if (auto *page = qobject_cast<VxPluginBaseWidget *>(d->content.data()))
        page->refresh();
}

void VxDialog::on_pushButton_close_clicked()
{
    if (!m_closeConfirmTip.isEmpty()) {
        VxMessageBox box(QStringLiteral("是否关闭"), m_closeConfirmTip, 3, this, 2);
        if (box.exec() != 1)
            return;
    }
    qDebug() << "VxDialog::on_pushButton_close_clicked" << d->title
             << " closed because of close btn";
    if (d->closeOnCloseButton)
        close();
    else
        hide();
}

bool VxDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        QRect dragArea(d->titleFrame->mapToGlobal(QPoint(0, 0)),
                       QSize(d->titleFrame->width() - kNoDragRight, d->titleFrame->height()));
        if (d->resizable) {
            dragArea.translate(kEdge, kEdge);
            dragArea.setHeight(dragArea.height() - kEdge);
        }
        if (d->titleFrame->isVisible() && dragArea.contains(mouse->globalPos())) {
            d->moving = true;
            d->dragOffset = mouse->globalPos() - pos();
        } else if (d->resizable) {
            d->resizing = true;
            d->lastMousePos = mouse->globalPos();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPos();
        if (d->moving) {
            move(global - d->dragOffset);
        } else if (d->resizing) {
            const QPoint delta = global - d->lastMousePos;
            QRect g = geometry();
            if (d->edgeMask & 1)
                g.setTop(g.top() + delta.y());
            if (d->edgeMask & 2)
                g.setLeft(g.left() + delta.x());
            if (d->edgeMask & 4)
                g.setRight(g.right() + delta.x());
            if (d->edgeMask & 8)
                g.setBottom(g.bottom() + delta.y());
            if (g.width() >= minimumWidth() && g.height() >= minimumHeight()) {
                setGeometry(g);
                d->lastMousePos = global;
            }
        } else if (d->resizable) {
            const QRect frame = frameGeometry();
            int mask = 0;
            if (qAbs(global.y() - frame.top()) <= kEdge)
                mask |= 1;
            if (qAbs(global.x() - frame.left()) <= kEdge)
                mask |= 2;
            if (qAbs(frame.right() - global.x()) <= kEdge)
                mask |= 4;
            if (qAbs(frame.bottom() - global.y()) <= kEdge)
                mask |= 8;
            d->edgeMask = mask;
            Qt::CursorShape shape = Qt::ArrowCursor;
            if (mask == 1 || mask == 8)
                shape = Qt::SizeVerCursor;
            else if (mask == 2 || mask == 4)
                shape = Qt::SizeHorCursor;
            else if (mask == 3 || mask == 12)
                shape = Qt::SizeFDiagCursor;
            else if (mask == 5 || mask == 10)
                shape = Qt::SizeBDiagCursor;
            setCursor(shape);
        }
        d->lastGeometry = geometry();
        break;
    }
    case QEvent::MouseButtonRelease:
        d->moving = false;
        d->resizing = false;
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        break;
    case QEvent::Show:
        if (d->defaultFocusButton == 1)
            d->okButton->setFocus();
        else if (d->defaultFocusButton == 2)
            d->cancelButton->setFocus();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
