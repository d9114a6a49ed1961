#include "rkbasewinidow.h"

#include "rkframelesshelper.h"
#include "rktitlebar.h"

#include "../kernel/rkcore.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

namespace {

const int kShadowMargin = 8;

QString windowKey(const QString &name, const char *entry)
{
    return QStringLiteral("window.ini:") + name + QLatin1Char('/') + QLatin1String(entry);
}

} // namespace

RkBaseWinidow::RkBaseWinidow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags | Qt::FramelessWindowHint),
      m_helper(new RkFramelessHelper(this))
{
    m_helper->activateOn(this);
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/rkbasewindow.css"));
}

RkBaseWinidow::~RkBaseWinidow() = default;

void RkBaseWinidow::init()
{
    createHeader();
    createCenterWidget();
    createBottomFrame();
    createMenu();
    createActions();
    createLayout();
    createConnect();
}

QWidget *RkBaseWinidow::header() const { return m_header; }
RkTitleBar *RkBaseWinidow::titleBar() const { return qobject_cast<RkTitleBar *>(m_header); }
QWidget *RkBaseWinidow::centerWidget() const { return m_center; }
QWidget *RkBaseWinidow::bottomFrame() const { return m_bottom; }
RkFramelessHelper *RkBaseWinidow::framelessHelper() const { return m_helper; }
void RkBaseWinidow::setHeader(QWidget *header) { m_header = header; }
void RkBaseWinidow::setCenterWidget(QWidget *center) { m_center = center; }
void RkBaseWinidow::setBottomFrame(QWidget *bottom) { m_bottom = bottom; }
QWidget *RkBaseWinidow::widget() { return this; }

void RkBaseWinidow::createHeader()
{
    auto *bar = new RkTitleBar(this);
    bar->setTitle(windowTitle());
    connect(this, &QWidget::windowTitleChanged, bar, &RkTitleBar::setTitle);
    m_header = bar;
    m_helper->setWidgetMovable(true, RkTitleBar::DefaultHeight);
}

void RkBaseWinidow::createCenterWidget()
{
    m_center = new QWidget(this);
    m_center->setObjectName(QStringLiteral("centerWidget"));
}

void RkBaseWinidow::createBottomFrame() {}
void RkBaseWinidow::createMenu() {}
void RkBaseWinidow::createActions() {}

void RkBaseWinidow::createLayout()
{
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("baseWindowContainer"));
    m_container->setAttribute(Qt::WA_StyledBackground, true);
    auto *layout = new QVBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *part : {m_header, m_center, m_bottom}) {
        if (part)
            layout->addWidget(part, part == m_center ? 1 : 0);
    }
    setCentralWidget(m_container);
    applyShadow();
}

void RkBaseWinidow::createConnect()
{
    RkTitleBar *bar = titleBar();
    if (!bar)
        return;
    RkTitleBarButtonBox *box = bar->buttonBox();
    connect(box, &RkTitleBarButtonBox::signalMinClicked, this, &QWidget::showMinimized);
    auto toggle = [this] { isMaximized() ? showNormal() : showMaximized(); };
    connect(box, &RkTitleBarButtonBox::signalMaxClicked, this, toggle);
    connect(bar, &RkTitleBar::signalDoubleClicked, this, toggle);
    connect(box, &RkTitleBarButtonBox::signalCloseClicked, this, &QWidget::close);
}

bool RkBaseWinidow::save(const QString &name)
{
    if (name.isEmpty())
        return false;
    RkCore *core = RkCore::instance();
    core->setValue(windowKey(name, "geometry"), saveGeometry());
    core->setValue(windowKey(name, "state"), saveState());
    core->setValue(windowKey(name, "maximized"), isMaximized());
    return true;
}

bool RkBaseWinidow::restore(const QString &name)
{
    if (name.isEmpty())
        return false;
    RkCore *core = RkCore::instance();
    const QByteArray geometry = core->value(windowKey(name, "geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        return false;
    restoreState(core->value(windowKey(name, "state")).toByteArray());
    if (core->value(windowKey(name, "maximized")).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

void RkBaseWinidow::setUseShadow(bool use)
{
    m_useShadow = use;
    setAttribute(Qt::WA_TranslucentBackground, use);
    applyShadow();
}

bool RkBaseWinidow::useShadow() const { return m_useShadow; }

void RkBaseWinidow::applyShadow()
{
    const bool shadow = m_useShadow && !isMaximized() && !isFullScreen();
    const int margin = shadow ? kShadowMargin : 0;
    setContentsMargins(margin, margin, margin, margin);
    if (!m_container)
        return;
    if (shadow) {
        auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(m_container->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsDropShadowEffect(m_container);
            effect->setOffset(0, 0);
            effect->setColor(QColor(0, 0, 0, 110));
            m_container->setGraphicsEffect(effect);
        }
        effect->setBlurRadius(2 * kShadowMargin);
    } else {
        m_container->setGraphicsEffect(nullptr);
    }
}

void RkBaseWinidow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (RkTitleBar *bar = titleBar())
        bar->buttonBox()->setMaximizedState(isMaximized());
    applyShadow();
    if (isMaximized())
        emit signalMaximized();
    else if (!isMinimized())
        emit signalNormalSized();
}
