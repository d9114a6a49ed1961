#pragma once

#include "rkbookmarknode.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QMenu;
class QToolBar;

// The data terminal's bookmark store: a tree of folders and bookmarks with
// two fixed folders, the bookmark bar and the bookmark menu, kept per user
// in "bookmarks.json" of the current settings space (RkCfg::path). Every
// change is written at once, whole. GUI thread only.
//
// The store follows the settings space: when the space changes (a user logs
// in), the next call reads that user's file.
class BOOKMARKS_EXPORT RkBookmarksManager : public QObject
{
    Q_OBJECT

public:
    explicit RkBookmarksManager(QObject *parent = nullptr);
    ~RkBookmarksManager() override;

    // The process-wide store, made on first use.
    static RkBookmarksManager *globalBookmarksManager();

    RkBookmarkNode *root();
    RkBookmarkNode *toolbarFolder();
    RkBookmarkNode *menuFolder();

    // The bookmark of an address (compared as text); id 0 when there is none.
    tagBookMarksItem hasThisUrl(const QString &url);
    RkBookmarkNode *findById(qint64 id);

    // Adds a node under a folder (null: the bookmark menu folder); emits
    // entryAdded. Takes ownership.
    void addBookmark(RkBookmarkNode *parent, RkBookmarkNode *node, int row = -1);
    // Removes and deletes a node (not a fixed folder); emits entryRemoved
    // while the node is still alive.
    void removeBookmark(RkBookmarkNode *node);
    void setTitle(RkBookmarkNode *node, const QString &title);
    void setUrl(RkBookmarkNode *node, const QString &url);

    // Reads the stored tree again; sync is accepted for the callers' sake
    // (there is no remote copy).
    void getBooksDatas(bool sync);
    // Where the tree is stored: <settings space>/bookmarks.json.
    QString storageFile() const;

    // The bookmark manager window (non-modal).
    void showUi();
    // The add or edit dialog for an address, run modally; with edit the item
    // is changed (or removed) instead of a new one being added. Returns
    // whether the store changed.
    bool showAddDialog(const QString &url, const QString &title, const tagBookMarksItem &item,
                       bool edit);
    // A tool bar and a menu showing the two fixed folders; they follow the
    // store. Owned by the store until a caller re-parents them.
    QToolBar *toolbar();
    QMenu *menu();

signals:
    void entryAdded(RkBookmarkNode *item);
    void entryRemoved(RkBookmarkNode *parent, int row, RkBookmarkNode *item);
    void entryChanged(RkBookmarkNode *item);
    // A bookmark added by another part of the program than the store's windows.
    void signalAddByOthers(RkBookmarkNode *item);
    void signalOpenUrl(const QUrl &url);

private:
    void ensureLoaded();
    void load();
    void save();
    void rebuildViews();
    qint64 nextId();

    std::unique_ptr<RkBookmarkNode> m_root;
    QString m_loadedFrom;
    qint64 m_lastId = 0;
    QPointer<QToolBar> m_toolbar;
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_window;
};
