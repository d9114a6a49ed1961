#include "rkwebpane.h"

#include "rkwebpage.h"
#include "rkwebpanesettings.h"
#include "rkwebpopupwindow.h"
#include "rkweblog.h"
#include "rkwebobj.h"

#include <rkcore/invokerbase.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkfactory.h>
#include <rkcore/rkpic.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

const bool registered = [] {
    RkFactory<QWidget>::constructors().insert(
        "RkWebPane", [](QWidget *parent) -> QWidget * { return new RkWebPane(parent); });
    return true;
}();

// The engine-wide settings every web page shares.
void applyGlobalSettings()
{
    QWebEngineSettings *settings = QWebEngineSettings::globalSettings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // The engine's PDF viewer is a plug-in: plug-ins are on for it alone
    // (no other plug-in is enabled in this engine).
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    QWebEngineSettings::defaultSettings()->setFontFamily(QWebEngineSettings::StandardFont,
                                                         QStringLiteral("微软雅黑"));
}

QString htmlFolder()
{
    return RkCfg::instance()->cleanPath(QStringLiteral("ap:html"));
}

} // namespace

RkWebPane::RkWebPane(QWidget *parent)
    : QWebEngineView(parent)
{
    setUp();
    applyGlobalSettings();
    auto *settings = new QAction(QStringLiteral("设置"), this);
    addAction(settings);
    connect(settings, &QAction::triggered, this, &RkWebPane::openSettings);
}

RkWebPane::RkWebPane(const RkWebPane &)
    : QWebEngineView(nullptr)
    , IRkAbstractPage()
    , IRkNavigation()
    , IRkZoom()
    , IRkAudioMuted()
    , IRkWebSettings()
    , IRkMemory()
{
    setUp();
}

RkWebPane::~RkWebPane() = default;

void RkWebPane::setUp()
{
    // The program decides where the profile keeps its cache.
    auto *page = new RkWebPage(QWebEngineProfile::defaultProfile(), this);
    setPage(page);
    connect(this, &QWebEngineView::loadProgress, this, [this](int p) { m_loadProgress = p; });
    connect(this, &QWebEngineView::loadStarted, this, [this] { m_loadProgress = 0; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok)
            m_loadProgress = 0;
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    QTimer::singleShot(0, this, [this] { reload(); });
            });
    for (QWebEnginePage::WebAction action : {QWebEnginePage::Forward, QWebEnginePage::Back,
                                             QWebEnginePage::Reload, QWebEnginePage::Stop})
        createWebActionTrigger(action);
    connect(this, &QWebEngineView::iconChanged, this, [this](const QIcon &icon) {
        RkPic::addFavicon(QUrl(pageUrl()),
                          icon.isNull() ? style()->standardIcon(QStyle::SP_FileIcon) : icon);
    });
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, [this] { reload(); });
    connect(this, &QWebEngineView::titleChanged, this, &RkWebPane::signalWindowTitleChanged);
}

void RkWebPane::createWebActionTrigger(QWebEnginePage::WebAction action)
{
    QAction *a = pageAction(action);
    if (!a)
        return;
    // The navigation numbers are the interface's own, found by the
    // action's name (the engine numbers them differently).
    const char *name = action == QWebEnginePage::Forward ? "Forward"
                       : action == QWebEnginePage::Back  ? "Back"
                       : action == QWebEnginePage::Reload ? "Reload"
                                                          : "Stop";
    bool ok = false;
    const NavAction nav = navActionForName(name, &ok);
    if (!ok)
        return;
    connect(a, &QAction::changed, this, [this, a, nav] {
        emit webActionEnabledChanged(nav, a->isEnabled());
    });
}

QWidget *RkWebPane::widget()
{
    return this;
}

void RkWebPane::init(const QUrl &url, const QVariant &)
{
    if (url.isValid())
        setPageUrl(url.toString());
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer(this);
        connect(m_refreshTimer, &QTimer::timeout, this, [this] { reload(); });
    }
    if (m_autoRefresh && m_refreshSeconds > 0)
        m_refreshTimer->start(m_refreshSeconds * 1000);
}

void RkWebPane::refresh(const QUrl &url, const QVariant &data)
{
    if (!url.isEmpty())
        return;
    RkWebObj::instance()->setPage(data);
    reload();
}

QString RkWebPane::signalTitleChanged()
{
    return QStringLiteral("2signalWindowTitleChanged(QString)");
}

QString RkWebPane::signalUrlChanged()
{
    return QStringLiteral("2urlChanged(QUrl)");
}

QString RkWebPane::signalIconChanged()
{
    return QStringLiteral("2iconChanged(QIcon)");
}

QString RkWebPane::signalLoadProgressChanged()
{
    return QStringLiteral("2loadProgress(int)");
}

QString RkWebPane::signalNavIconEnabledChanged()
{
    return QStringLiteral("2webActionEnabledChanged(IRkNavigation::NavAction, bool)");
}

QString RkWebPane::pageUrl()
{
    const QVariant nd = property("nd_url");
    if (nd.isValid())
        return nd.toString();
    return currentAddress().toDisplayString();
}

QUrl RkWebPane::currentAddress() const
{
    // The engine reports an address only once it commits the load; until
    // then the page is at the address it was asked to load, so that a
    // second request for it finds this page.
    const QUrl current = url();
    return current.isEmpty() ? m_requestedUrl : current;
}

void RkWebPane::loadAddress(const QUrl &url)
{
    m_requestedUrl = url;
    load(url);
}

QIcon RkWebPane::icon()
{
    return QWebEngineView::icon();
}

QString RkWebPane::title()
{
    return page()->title();
}

void RkWebPane::parseUrlTitle(const QUrl &url)
{
    const QString title = QUrlQuery(url).queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded);
    if (title.isEmpty())
        return;
    disconnect(this, &QWebEngineView::titleChanged, this, &RkWebPane::signalWindowTitleChanged);
    emit signalWindowTitleChanged(title);
}

QString RkWebPane::ndFilePath(const QUrl &url, QString *name)
{
    QString path = url.host(QUrl::FullyDecoded) + QLatin1Char('/') + url.path(QUrl::FullyDecoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        path = QStringLiteral("index");
    if (name)
        *name = path;
    const QString folder = QDir(htmlFolder()).canonicalPath();
    if (folder.isEmpty())
        return QString();
    // Pages stay inside the HTML folder, whatever the address holds.
    const QString file = QFileInfo(folder + QLatin1Char('/') + path + QStringLiteral(".html"))
                             .canonicalFilePath();
    if (file.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
        return QString();
    return file;
}

void RkWebPane::setPageUrl(const QString &text)
{
    qCDebug(webLog) << "setPageUrl===>:" << text;
    const QUrl url = QUrl::fromUserInput(text);
    parseUrlTitle(url);
    if (url.scheme().toLower() == QLatin1String("nd")) {
        setProperty("nd_url", text);
        QString name;
        const QString file = ndFilePath(url, &name);
        if (file.isEmpty()) {
            qWarning() << "openNd failed,not found:" << name;
            return;
        }
        load(QUrl::fromLocalFile(file));
        return;
    }
    setProperty("nd_url", QVariant());
    QWidget *window = RkCore::instance()->mainWindow();
    if (window) {
        InvokerBase invoker;
        invoker.addArg("QString", text).addArg("QString", searchPrefix());
        invoker.setReturnType("QUrl");
        if (invoker.invoke(window, "getCanVisiteUrl")) {
            loadAddress(invoker.result().toUrl());
            return;
        }
    }
    loadAddress(QUrl(text, QUrl::TolerantMode));
}

QString RkWebPane::searchPrefix()
{
    const QString host =
        RkCore::instance()->value(QStringLiteral("servercfg.ini:Search/host"), QStringLiteral("search.localhost")).toString();
    return QStringLiteral("https://") + host + QStringLiteral("/s?wd=");
}

QString RkWebPane::homeUrl()
{
    const QString index = htmlFolder() + QStringLiteral("/index.html");
    const QString fallback = QFileInfo::exists(index) ? QFileInfo(index).absoluteFilePath()
                                                      : QStringLiteral("nd:home");
    return RkCore::instance()->value(QStringLiteral("servercfg.ini:Home/url"), fallback).toString();
}

void RkWebPane::goHome()
{
    loadAddress(QUrl::fromUserInput(homeUrl()));
}

bool RkWebPane::hasBack()
{
    return isWebActionEnabled(QWebEnginePage::Back);
}

void RkWebPane::goBack()
{
    pageAction(QWebEnginePage::Back)->trigger();
}

bool RkWebPane::hasForward()
{
    return isWebActionEnabled(QWebEnginePage::Forward);
}

void RkWebPane::goForward()
{
    pageAction(QWebEnginePage::Forward)->trigger();
}

void RkWebPane::stop()
{
    pageAction(QWebEnginePage::Stop)->trigger();
}

QStringList RkWebPane::getBackList()
{
    return {};
}

QStringList RkWebPane::getForwardList()
{
    return {};
}

void RkWebPane::setZoomFactor(double factor)
{
    QWebEngineView::setZoomFactor(factor);
}

double RkWebPane::zoomFactor()
{
    return QWebEngineView::zoomFactor();
}

void RkWebPane::setAudioMuted(bool muted)
{
    page()->setAudioMuted(muted);
}

bool RkWebPane::audioMuted()
{
    return page()->isAudioMuted();
}

void RkWebPane::setFontFamily(int, const QString &family)
{
    page()->settings()->setFontFamily(QWebEngineSettings::SansSerifFont, family);
}

void RkWebPane::save(QVariantMap &state)
{
    const QUrl address = currentAddress();
    qCDebug(webLog) << "RkWebPane::save,url:" << address << "openInNewPage:" << m_openInNewTab
                    << "hideScrollBar" << m_hideScrollBars;
    state.insert(QStringLiteral("url"), address);
    state.insert(QStringLiteral("title"), m_title);
    state.insert(QStringLiteral("isShowTitle"), m_showTitle);
    state.insert(QStringLiteral("openInNewPage"), m_openInNewTab);
    state.insert(QStringLiteral("hideScrollBar"), m_hideScrollBars);
    state.insert(QStringLiteral("autoRefresh"), m_autoRefresh);
    state.insert(QStringLiteral("seconds"), m_refreshSeconds);
}

void RkWebPane::restore(const QVariantMap &state)
{
    const QString address = state.value(QStringLiteral("url")).toString();
    m_openInNewTab = state.value(QStringLiteral("openInNewPage")).toBool();
    m_showTitle = state.value(QStringLiteral("isShowTitle")).toBool();
    m_title = state.value(QStringLiteral("title")).toString();
    m_hideScrollBars = state.value(QStringLiteral("hideScrollBar")).toBool();
    m_autoRefresh = state.value(QStringLiteral("autoRefresh")).toBool();
    m_refreshSeconds = state.value(QStringLiteral("seconds")).toInt();
    page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, !m_hideScrollBars);
    init(QUrl(address, QUrl::TolerantMode), QVariant());
    qCDebug(webLog) << "RkWebPane::restore,url:" << url() << "openInNewPage:" << m_openInNewTab
                    << "hideScrollBar" << m_hideScrollBars;
}

int RkWebPane::loadProgress() const
{
    return m_loadProgress;
}

bool RkWebPane::isWebActionEnabled(QWebEnginePage::WebAction action) const
{
    QAction *a = pageAction(action);
    return a && a->isEnabled();
}

bool RkWebPane::openInNewTab() const
{
    return m_openInNewTab;
}

void RkWebPane::setOpenInNewTab(bool on)
{
    if (on != m_openInNewTab)
        m_openInNewTab = on;
}

void RkWebPane::setHideScrollBars(bool hide)
{
    if (hide == m_hideScrollBars)
        return;
    m_hideScrollBars = hide;
    page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, !hide);
}

void RkWebPane::setAutoRefresh(bool on, int seconds)
{
    m_refreshSeconds = seconds;
    if (on != m_autoRefresh)
        m_autoRefresh = on;
}

QVariantMap RkWebPane::get(const QString &key)
{
    const QVariantMap value = m_args.value(key).toMap();
    qCDebug(webLog) << "get==>:" << key << "  value:" << value;
    return value;
}

QVariantMap RkWebPane::initArgs()
{
    return get(QStringLiteral("initArgs"));
}

QVariantMap RkWebPane::urlInfo()
{
    return get(QStringLiteral("url"));
}

QVariantMap RkWebPane::refreshArgs()
{
    return get(QStringLiteral("refreshArgs"));
}

QVariantMap RkWebPane::exportData()
{
    return m_args;
}

void RkWebPane::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
}

QWebEngineView *RkWebPane::createWindow(QWebEnginePage::WebWindowType type)
{
    switch (type) {
    case QWebEnginePage::WebBrowserTab:
    case QWebEnginePage::WebBrowserBackgroundTab: {
        auto *view = new RkWebPane;
        QWidget *top = window();
        if (top && top->metaObject()->indexOfMethod("addPage(IRkAbstractPage*,bool)") >= 0) {
            QMetaObject::invokeMethod(top, "addPage", Qt::AutoConnection,
                                      Q_ARG(IRkAbstractPage *, static_cast<IRkAbstractPage *>(view)),
                                      Q_ARG(bool, true));
        } else {
            view->show();
        }
        return view;
    }
    case QWebEnginePage::WebDialog: {
        auto *popup = new RkWebPopupWindow(page()->profile());
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->show();
        popup->resize(900, 700);
        return popup->view();
    }
    default:
        return nullptr;
    }
}

void RkWebPane::openSettings()
{
    RkWebPaneSettings::runFor(this);
}
