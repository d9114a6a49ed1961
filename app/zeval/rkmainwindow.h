#pragma once

#include <rkcore/irkabstractpage.h>
#include <rkcore/irknavigation.h>
#include <rkcore/irkzoom.h>
#include <rkcore/rkbasewinidow.h>
#include <webapiclient/rkloginapi.h>
#include <webapiclient/rkrequestmenudata.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QNetworkCookie>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWebEngineDownloadItem;
class RkBottomBarWidget;
class RkCustomMenu;
class RkFunctionMenu;
class RkNavgationBar;
class RkTabBar;
class RkTabStackedWidget;
class RkTitleBar;
class VxDialog;

// The browser-like main window of the data terminal: a frameless window
// with the server's menus in its title bar, a navigation bar, a bookmark
// bar, tabs of pages over a stack and a bottom frame that hosts the trading
// main frame's bottom bar. Every page is opened through open(); other
// libraries reach the window's slots by name (RkCore::mainWindow).
class RkMainWindow : public RkBaseWinidow, public IRkNavigation, public IRkZoom, public IRkAudioMuted
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin IRkNavigation IRkZoom IRkAudioMuted)

public:
    explicit RkMainWindow(QWidget *parent = nullptr);
    ~RkMainWindow() override;

    QWidget *widget() override { return this; }

    // The window closes for a restart of the trading frame: no question.
    void setClosingForRestart(bool on) { m_closingForRestart = on; }
    bool isClosingForRestart() const { return m_closingForRestart; }

    // The built-in web search address of the one-argument search().
    static QString defaultSearchEngine();

    RkTabStackedWidget *tabStack() const { return m_tabStack; }
    RkNavgationBar *navigationBar() const { return m_navBar; }
    RkTabBar *tabBar() const { return m_tabBar; }
    RkBottomBarWidget *bottomBarWidget() const { return m_bottomBar; }
    QMenuBar *titleMenuBar() const { return m_titleMenuBar; }
    QToolButton *functionMenuButton() const { return m_featureMenuBtn; }
    RkCustomMenu *skinMenu() const { return m_skinMenu; }
    RkCustomMenu *moreMenu() const { return m_moreMenu; }
    QMap<QString, QString> hotKeys() const { return m_hotkeys; }

    // IRkSkin
    void loadSkin(const QVariant &style) override;

    // IRkNavigation
    bool hasBack() override;
    void goBack() override;
    bool hasForward() override;
    void goForward() override;
    void goHome() override;
    void stop() override;
    QStringList getForwardList() override;
    QStringList getBackList() override;
    void refresh(const QUrl &url, const QVariant &data) override;
    QString signalNavIconEnabledChanged() override;

    // IRkZoom, IRkAudioMuted
    void setZoomFactor(double factor) override;
    double zoomFactor() override { return m_zoomFactor; }
    void setAudioMuted(bool muted) override;
    bool audioMuted() override { return m_muted; }

    Q_INVOKABLE void setQuoteGridData(const QList<QVariant> &lstData, const QString &sTitle);
    Q_INVOKABLE QList<QVariant> getQuoteGridData() const { return m_quoteGridData; }
    Q_INVOKABLE QString getQuoteGridTitle() const { return m_quoteGridTitle; }

signals:
    void signalNavIconEnabledChanged(IRkNavigation::NavAction action, bool enabled);
    void signalCurrentPageChanged();
    void signalAboutToClose();
    void signalShowPlugins();
    void signalShowCloudWidget();
    void signalShowCfgWidget();

public slots:
    void slotOpenMenuByMenuId(const QString &menuId);
    void open(const QUrl &url);
    void openStringUrl(const QString &stringurl);
    void openInCurrentPage(const QUrl &url);
    void addPage(IRkAbstractPage *w, bool makeCurrent = true);
    void setHomePage(const QString &url = QString());
    void search(const QString &key, const QString &defulatSearchEngine = defaultSearchEngine());
    void slotQuickMacroSelected(const QString &strUrl, int nType);
    QWidget *currentWidget();
    IRkAbstractPage *currentPage();
    void showHistory();
    void showBookmark();
    void showMore();
    void showAddFav();
    void showMainWindow(const UserInfo &userName, const QList<QNetworkCookie> &cookieList);
    void showDownload();
    void showFeatureMenu();
    void showNoRightTips();
    void showBindAccount();
    void showCancelAccount();
    void showAbout();
    void showChangePwd();
    void reBoot();
    bool quitApp(bool isReboot = false);
    void nextPage();
    void gotoPage(int index);
    void addGlobalMsg(const QString &msg);
    void execDlgWithContent(QWidget *content, const QUrl &url);
    bool handleHotkey(const QString &keys);

private slots:
    void slotOpenUrlInCurrentPage(const QUrl &url);
    void slotUrlChanged(const QUrl &url);
    IRkAbstractPage *createPage(const QUrl &url);
    bool checkBookMarksExsit(const QUrl &url);
    QUrl getCanVisiteUrl(const QString &stringurl, const QString &defulatSearchEngine);
    void refreshIcon();
    void createTitleBar();
    void createTabBar();
    void createBookmarkBar();
    void createNavgationBar();
    void createMoreMenu();
    void createLogo();
    void createMenuBar();
    void createFunctionMenu();
    void slotMenuBarActionTriggered(QAction *action);
    void slotActionTriggered();
    void createMenu(QMenu *pMenu, const _FunctionMenuNode &menuNode);
    void createSubMenu(QMenu *pMenu, const _FunctionMenuNode &menuNode);
    void actionPath(QAction *action, QString &path);
    void actionPath(QMenu *menu, QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    void createHeader() override;
    void createCenterWidget() override;
    void createBottomFrame() override;
    void createMenu() override;
    void createConnect() override;

private:
    void readHotKeys();
    void onMenuDataArrived(bool ok);
    void onDownloadRequested(QWebEngineDownloadItem *download);
    bool askUser(const QString &title, const QString &text);
    void closeSurplusIndividualDetails();
    void showAccountDialog(const QString &command, const QString &title, const QString &pluginId,
                           QPointer<VxDialog> &dialog, bool cancellation);

    RkCustomMenu *m_moreMenu = nullptr;
    RkCustomMenu *m_skinMenu = nullptr;
    RkTabStackedWidget *m_tabStack = nullptr;
    RkNavgationBar *m_navBar = nullptr;
    RkTabBar *m_tabBar = nullptr;
    RkTitleBar *m_titleBar = nullptr;
    QToolBar *m_bookmarkBar = nullptr;
    RkBottomBarWidget *m_bottomBar = nullptr;
    double m_zoomFactor = 1.0;
    bool m_muted = false;
    bool m_restarting = false;
    bool m_closingForRestart = false;
    QToolButton *m_featureMenuBtn = nullptr;
    QToolButton *m_historyBtn = nullptr;
    QToolButton *m_moreBtn = nullptr;
    RkFunctionMenu *m_functionMenu = nullptr;
    bool m_firstFunctionMenuShowing = true;
    QList<QVariant> m_quoteGridData;
    QString m_quoteGridTitle;
    QMenuBar *m_titleMenuBar = nullptr;
    QMap<QString, QString> m_hotkeys;
    QMenu *m_historyMenu = nullptr;
    QMenu *m_bookmarkMenu = nullptr;
    QPointer<VxDialog> m_bindAccountDlg;
    QPointer<VxDialog> m_cancelAccountDlg;
};
