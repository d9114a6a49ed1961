#include "framebars.h"

#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>

SuspendedWindowWidget::SuspendedWindowWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_MouseTracking);
    setObjectName(QStringLiteral("suspendedWindow"));
    setFixedHeight(40);
    setAttribute(Qt::WA_StyledBackground);
    registerStyle();
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setFixedSize(120, 25);
    m_account = new QLabel(this);
    m_account->setObjectName(QStringLiteral("accountLabel"));
    auto button = [this](const char *name, const QString &tip) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        return b;
    };
    m_showPlugin = button("showPlugin", QStringLiteral("选择组件"));
    m_chartBtn = button("chartBtn", QStringLiteral("图表"));
    m_tradeBtn = button("commonTradeBtn", QStringLiteral("交易"));
    m_sizeBtn = button("sizeBtn", QStringLiteral("恢复窗口"));
    auto *layout = new QHBoxLayout(this);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Expanding));
    layout->addWidget(m_logo);
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_account);
    layout->addWidget(m_showPlugin);
    layout->addWidget(m_chartBtn);
    layout->addWidget(m_tradeBtn);
    layout->addWidget(m_sizeBtn);
    connect(m_sizeBtn, &QPushButton::clicked, this, &SuspendedWindowWidget::signalSuspendedWindowsExpand);
    connect(m_showPlugin, &QPushButton::clicked, this, &SuspendedWindowWidget::signalSuspendedSelectPlugin);
}

SuspendedWindowWidget::~SuspendedWindowWidget() = default;

void SuspendedWindowWidget::registerStyle()
{
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("suspendedwindow/suspendedWindow.css"));
}

void SuspendedWindowWidget::setAccount(const QString &account)
{
    m_account->clear();
    m_account->setText(QStringLiteral("用户:") + account);
}

QString SuspendedWindowWidget::accountText() const
{
    return m_account->text();
}

QPoint SuspendedWindowWidget::componentButtonPosition() const
{
    return m_showPlugin ? m_showPlugin->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

void SuspendedWindowWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void SuspendedWindowWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
    QWidget::mousePressEvent(event);
}

void SuspendedWindowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void SuspendedWindowWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    emit signalDoubleClicked();
}

void SuspendedWindowWidget::enterEvent(QEvent *)
{
    setCursor(Qt::PointingHandCursor);
}

void SuspendedWindowWidget::leaveEvent(QEvent *)
{
    setCursor(Qt::ArrowCursor);
}

BottomBar::BottomBar(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BottomBarClass"));
    resize(1071, 32);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(QStringLiteral("Frame"));
    setObjectName(QStringLiteral("bottomBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (Id::fromSetting(QVariant(PluginID::BOTTOM_WIDGET)).isValid()) {
        auto *page = qobject_cast<VxPluginBaseWidget *>(HCore::instance()->createCustomObject(PluginID::BOTTOM_WIDGET));
        if (page) {
            page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, PluginID::BOTTOM_WIDGET);
            page->setAttribute(Qt::WA_DeleteOnClose);
            layout->addWidget(page);
            page->initialize();
            m_page = page;
        }
    }
    HCore::instance()->addStyle2View(this, QStringLiteral("bottom.css"));
}

void BottomBar::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}
