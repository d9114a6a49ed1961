#pragma once

#include "webpane_global.h"

#include <rkcore/irkabstractpage.h>
#include <rkcore/irkmemory.h>
#include <rkcore/irknavigation.h>
#include <rkcore/irkzoom.h>

#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineView>

class QTimer;

// The data terminal's web page: a web view that the main window hosts in a
// tab like any native page. It shows web addresses, local pages of the
// application's HTML folder ("nd:" addresses) and PDF documents.
class WEBPANE_EXPORT RkWebPane : public QWebEngineView,
                                 public IRkAbstractPage,
                                 public IRkNavigation,
                                 public IRkZoom,
                                 public IRkAudioMuted,
                                 public IRkWebSettings,
                                 public IRkMemory
{
    Q_OBJECT
    Q_INTERFACES(IRkAbstractPage IRkNavigation IRkZoom IRkAudioMuted IRkWebSettings IRkMemory)
    Q_PROPERTY(QVariantMap initArgs READ initArgs)
    Q_PROPERTY(QVariantMap urlInfo READ urlInfo)
    Q_PROPERTY(QVariantMap refreshArgs READ refreshArgs)
    Q_PROPERTY(QVariantMap exportData READ exportData)
    Q_PROPERTY(bool openInNewTab READ openInNewTab WRITE setOpenInNewTab)
public:
    explicit RkWebPane(QWidget *parent = nullptr);
    // A new view with no parent; nothing is copied.
    RkWebPane(const RkWebPane &other);
    ~RkWebPane() override;

    // IRkAbstractPage
    QWidget *widget() override;
    void init(const QUrl &url, const QVariant &data) override;
    void refresh(const QUrl &url, const QVariant &data) override;
    QString signalTitleChanged() override;
    QString signalUrlChanged() override;
    QString signalIconChanged() override;
    QString signalLoadProgressChanged() override;
    QString pageUrl() override;
    QIcon icon() override;
    QString title() override;
    void setPageUrl(const QString &url) override;

    // IRkNavigation
    bool hasBack() override;
    void goBack() override;
    bool hasForward() override;
    void goForward() override;
    void goHome() override;
    void stop() override;
    QStringList getBackList() override;
    QStringList getForwardList() override;
    QString signalNavIconEnabledChanged() override;

    // IRkZoom, IRkAudioMuted, IRkWebSettings
    void setZoomFactor(double factor) override;
    double zoomFactor() override;
    void setAudioMuted(bool muted) override;
    bool audioMuted() override;
    void setFontFamily(int which, const QString &family) override;

    // IRkMemory
    void save(QVariantMap &state) override;
    void restore(const QVariantMap &state) override;

    int loadProgress() const;
    bool isWebActionEnabled(QWebEnginePage::WebAction action) const;
    bool openInNewTab() const;
    void setOpenInNewTab(bool on);
    bool hideScrollBars() const { return m_hideScrollBars; }
    // Hides or shows the page's scroll bars now.
    void setHideScrollBars(bool hide);
    // Only the flag, which takes effect at the next restore().
    void setHideScrollBarsFlag(bool hide) { m_hideScrollBars = hide; }
    bool autoRefresh() const { return m_autoRefresh; }
    int refreshSeconds() const { return m_refreshSeconds; }
    void setAutoRefresh(bool on, int seconds);
    QString pageTitle() const { return m_title; }
    void setPageTitle(const QString &title) { m_title = title; }
    bool showTitle() const { return m_showTitle; }
    void setShowTitle(bool show) { m_showTitle = show; }
    QTimer *refreshTimer() const { return m_refreshTimer; }

    // "servercfg.ini:Home/url", by default the HTML folder's index.html
    // when it exists, else "nd:home".
    static QString homeUrl();
    // The prefix of a web search (the setting "servercfg.ini:Search/host").
    static QString searchPrefix();
    // The file an "nd:" address names inside the HTML folder; empty when
    // it does not exist or would lie outside the folder.
    static QString ndFilePath(const QUrl &url, QString *name = nullptr);

    Q_INVOKABLE QVariantMap get(const QString &key);
    QVariantMap initArgs();
    QVariantMap urlInfo();
    QVariantMap refreshArgs();
    QVariantMap exportData();

    void parseUrlTitle(const QUrl &url);
    void createWebActionTrigger(QWebEnginePage::WebAction action);

signals:
    void webActionEnabledChanged(IRkNavigation::NavAction navAction, bool enabled);
    void signalWindowTitleChanged(const QString &title);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType type) override;

private:
    void setUp();
    void openSettings();
    // Loads an address and keeps it as the page's address until the engine
    // reports one of its own.
    void loadAddress(const QUrl &url);
    QUrl currentAddress() const;

    int m_loadProgress = 0;
    QVariantMap m_args;
    bool m_hideScrollBars = false;
    bool m_openInNewTab = false;
    QTimer *m_refreshTimer = nullptr;
    bool m_autoRefresh = false;
    int m_refreshSeconds = 0;
    QString m_title;
    bool m_showTitle = false;
    QUrl m_requestedUrl;
};
