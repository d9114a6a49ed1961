#pragma once

#include <rkcore/irknavigation.h>

#include <QPointer>
#include <QToolBar>
#include <QUrl>

class QAction;
class QCompleter;
class QStringListModel;
class QWidget;
class RkBookmarkNode;
class RkLineEdit;
class RkSearchLineEdit;

// The navigation tool bar of the data-terminal window: back, forward and
// reload/stop, the address field with its favourite star, and the global
// search box. Navigation goes to the main window's IRkNavigation; a typed
// address goes to its "openStringUrl". Addresses of the filter lists
// (rkzevaltables.h) are never shown.
class RkNavgationBar : public QToolBar
{
    Q_OBJECT

public:
    enum ActionType {
        AT_ACCOUNT = 0,
        AT_BackAction = 1,
        AT_ForwardAction = 2,
        AT_StopAction = 3,
        AT_HomeAction = 4,
        AT_LE_LeadingAction = 5,
        AT_LE_TrailAction = 6,
        AT_SearchAction = 7
    };
    Q_ENUM(ActionType)

    explicit RkNavgationBar(const QString &title, QWidget *parent = nullptr);
    ~RkNavgationBar() override;

    // The main window's current page changed (null: none).
    void setCurrentNavPage(IRkNavigation *page);

    QAction *backAction() const { return m_back; }
    QAction *forwardAction() const { return m_forward; }
    QAction *reloadAction() const { return m_reload; }
    QAction *favoriteAction() const { return m_favorite; }
    RkLineEdit *addressEdit() const { return m_address; }
    RkSearchLineEdit *searchEdit() const { return m_search; }
    // The container of the address field and the search box; the bar does
    // not place it, the main window may.
    QWidget *addressContainer() const { return m_container; }
    // Whether an address is one the bar never shows.
    static bool isFiltered(const QUrl &url);

signals:
    void signalActionTriggered(RkNavgationBar::ActionType type);
    void signalUrlEditeFinished(const QUrl &url);

public slots:
    void slotLoadProgress(int progress);
    void slotNavIconEnabled(IRkNavigation::NavAction navAction, bool enable);
    void slotUpdateNavIcon(IRkNavigation *currentNavPage);
    void slotUpdateUrl(const QUrl &url);
    void slotentryAdded(RkBookmarkNode *item);
    void slotentryRemoved(RkBookmarkNode *parent, int row, RkBookmarkNode *item);
    void slotentryChanged(RkBookmarkNode *item);
    void slotAddByOthers(RkBookmarkNode *item);
    void slotUpdateSearchCompleter(const QString &cmp);

private:
    void init();
    void refreshIcons();
    void createConnects();
    void handleAction(ActionType type);
    void setStar(bool bookmarked);
    void followBookmark(RkBookmarkNode *item);

    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_reload = nullptr;
    QAction *m_favorite = nullptr;
    QAction *m_searchAction = nullptr;
    RkLineEdit *m_address = nullptr;
    RkSearchLineEdit *m_search = nullptr;
    QStringListModel *m_searchModel = nullptr;
    QCompleter *m_searchCompleter = nullptr;
    QWidget *m_container = nullptr; // owned here: it has no parent
};
