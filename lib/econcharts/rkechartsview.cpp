#include "rkechartsview.h"

#include "rkcmproxy.h"
#include "rkechartsobj.h"

#include <QChildEvent>
#include <QDebug>
#include <QFile>
#include <QGraphicsColorizeEffect>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTimer>
#include <QWebChannel>

RkEChartsPage::RkEChartsPage(QObject *parent)
    : QWebEnginePage(parent)
{
}

void RkEChartsPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                             const QString &message, int lineNumber,
                                             const QString &sourceID)
{
    qDebug().noquote() << QStringLiteral(" [MSG]:") + message + QStringLiteral(" [LN]:")
                              + QString::number(lineNumber) + QStringLiteral("[SI]") + sourceID;
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

RkEChartsView::RkEChartsView(QWidget *parent)
    : QWebEngineView(parent)
{
    m_chartObj = new RkEChartsObj(this);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_page = new RkEChartsPage(this);
    setPage(m_page);
    m_proxy = new RkCMProxy(QPointer<QWebEnginePage>(m_page), this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("ChartProxy"), m_proxy);
    m_channel->registerObject(QStringLiteral("ChartObj"), m_chartObj);
    m_page->setWebChannel(m_channel);
    load(QUrl(QStringLiteral("qrc:/web/html/index.html")));
    connect(m_proxy, &RkCMProxy::sigLoaded, this, &RkEChartsView::signalConnected);

    m_effect = new QGraphicsColorizeEffect(this);
    m_effect->setColor(Qt::black);
    m_effect->setStrength(1.0);
    m_effect->setEnabled(false);
    setGraphicsEffect(m_effect);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(MonochromeDelayMs);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        m_effect->setEnabled(m_monochrome);
        update();
    });
}

#define RK_FORWARD(Setter, Type)                                                                   \
    void RkEChartsView::Setter(Type value)                                                         \
    {                                                                                              \
        m_chartObj->Setter(value);                                                                 \
        refreshMonochrome();                                                                       \
    }

RK_FORWARD(setDatas, const QJsonArray &)
RK_FORWARD(setSeriesType, const QString &)
RK_FORWARD(setShowArea, bool)
RK_FORWARD(setBarStack, bool)
RK_FORWARD(setHBar, bool)
RK_FORWARD(setShowSingle, bool)
RK_FORWARD(setShowMinMax, bool)
RK_FORWARD(setShowLabel, bool)
RK_FORWARD(setShowLogAxis, bool)
RK_FORWARD(setShowLegned, bool)
RK_FORWARD(setShowHSplitLine, bool)
RK_FORWARD(setShowGlobalTitle, bool)
RK_FORWARD(setGlobalTitle, const QJsonObject &)
#undef RK_FORWARD

void RkEChartsView::setAxisSettings(const QJsonArray &settings)
{
    m_chartObj->setAxisSettings(settings);
}

QJsonObject RkEChartsView::globalTitle() const
{
    return m_chartObj->globalTitle();
}

void RkEChartsView::changeTheme(const QString &name)
{
    const QString setTheme = QStringLiteral("setTheme");
    if (name == QLatin1String("dark") || name == QLatin1String("black")
        || name == QLatin1String("mid")) {
        m_proxy->invoke(setTheme, {name});
        return;
    }
    if (name == QLatin1String("default")) {
        m_proxy->invoke(setTheme, {QStringLiteral("macarons")});
        return;
    }
    QFile file(QStringLiteral(":/web/theme/") + name + QStringLiteral(".project.json"));
    QByteArray text;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        text = file.readAll();
    else
        qWarning() << "readFile failed:" << file.errorString() << file.fileName();
    const QJsonObject project = QJsonDocument::fromJson(text).object();
    if (!project.isEmpty())
        m_proxy->invoke(setTheme, {project});
}

void RkEChartsView::setMonochrome(bool on)
{
    if (on == m_monochrome)
        return;
    m_monochrome = on;
    m_effect->setEnabled(on);
    update();
}

void RkEChartsView::refreshMonochrome()
{
    if (!m_monochrome)
        return;
    if (!m_refreshTimer->isActive()) {
        m_effect->setEnabled(false);
        update();
    }
    m_refreshTimer->start();
}

void RkEChartsView::showBorder()
{
    setContentsMargins(2, 2, 2, 2);
}

void RkEChartsView::hideBorder()
{
    setContentsMargins(0, 0, 0, 0);
}

bool RkEChartsView::event(QEvent *ev)
{
    if (ev->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(ev)->child();
        if (child && child->inherits("QtWebEngineCore::RenderWidgetHostViewQtDelegateWidget")) {
            m_renderChild = child;
            child->installEventFilter(this);
        }
    }
    return QWebEngineView::event(ev);
}

bool RkEChartsView::eventFilter(QObject *watched, QEvent *ev)
{
    if (watched && watched == m_renderChild) {
        emit signalWebEvent(ev);
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
            emit signalMousePressed(static_cast<QMouseEvent *>(ev));
            break;
        case QEvent::MouseButtonRelease:
            emit signalMouseRelease(static_cast<QMouseEvent *>(ev));
            break;
        case QEvent::MouseButtonDblClick:
            emit signalMouseDbClicked(static_cast<QMouseEvent *>(ev));
            break;
        case QEvent::Enter:
            emit signalMouseEnter();
            break;
        case QEvent::Leave:
            emit signalMouseLeave();
            break;
        default:
            break;
        }
    }
    return QWebEngineView::eventFilter(watched, ev);
}

void RkEChartsView::resizeEvent(QResizeEvent *ev)
{
    refreshMonochrome();
    QWebEngineView::resizeEvent(ev);
}
