#pragma once

#include "history_global.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QAbstractItemModel;
class QMenu;
class QStringListModel;

// One visited address: the last visit and the title shown for it.
struct RkHistoryItem
{
    QString url;
    QString title;
    QDateTime lastVisited;
};

// The data terminal's browsing history: visited addresses, most recent
// first, one entry per address, at most maxEntries() of them, kept per user
// in "history.json" of the current settings space (RkCfg::path). Every
// change is written at once, whole. GUI thread only.
class HISTORY_EXPORT RkHistoryManager : public QObject
{
    Q_OBJECT

public:
    explicit RkHistoryManager(QObject *parent = nullptr);
    ~RkHistoryManager() override;

    // The process-wide history, made on first use.
    static RkHistoryManager *globalHistoryManager();
    static int maxEntries() { return 1000; }

    // Records a visit of an address (moves it to the front, keeps its title).
    void addHistoryEntry(const QString &url);
    // Sets the title shown for a visited address; an address not yet in the
    // history is added.
    void updateHistoryItem(const QUrl &url, const QString &title);
    void removeHistoryEntry(const QString &url);
    void clear();
    QList<RkHistoryItem> history();
    QString storageFile() const;

    // The visited addresses, most recent first, for address completion.
    QAbstractItemModel *completionModel();

    // The history window (non-modal) and a menu of the latest visits.
    void showUi();
    QMenu *menu();

signals:
    void historyChanged();
    void signalOpenUrl(const QUrl &url);

private:
    void ensureLoaded();
    void load();
    void save();
    void changed();
    int indexOf(const QString &url) const;

    QList<RkHistoryItem> m_items;
    QString m_loadedFrom;
    bool m_loaded = false;
    QStringListModel *m_completion = nullptr;
    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_window;
};
