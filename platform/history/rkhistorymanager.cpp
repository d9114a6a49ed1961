#include "rkhistorymanager.h"

#include <rkcore/rkcfg.h>

#include <QAction>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSaveFile>
#include <QStringListModel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Entries the history menu shows.
constexpr int kMenuEntries = 15;

} // namespace

RkHistoryManager::RkHistoryManager(QObject *parent)
    : QObject(parent)
    , m_completion(new QStringListModel(this))
{
}

RkHistoryManager::~RkHistoryManager()
{
    delete m_menu;
    delete m_window;
}

RkHistoryManager *RkHistoryManager::globalHistoryManager()
{
    static RkHistoryManager *manager = new RkHistoryManager;
    return manager;
}

QString RkHistoryManager::storageFile() const
{
    return RkCfg::instance()->path(QStringLiteral("history.json"));
}

void RkHistoryManager::ensureLoaded()
{
    if (!m_loaded || m_loadedFrom != storageFile())
        load();
}

void RkHistoryManager::load()
{
    m_loaded = true;
    m_loadedFrom = storageFile();
    m_items.clear();
    QFile file(m_loadedFrom);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QJsonArray items = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue &v : items) {
            if (m_items.size() >= maxEntries())
                break;
            const QJsonObject o = v.toObject();
            RkHistoryItem item;
            item.url = o.value(QStringLiteral("url")).toString();
            item.title = o.value(QStringLiteral("title")).toString();
            item.lastVisited = QDateTime::fromString(o.value(QStringLiteral("lastVisited")).toString(),
                                                     Qt::ISODateWithMs);
            if (!item.url.isEmpty() && indexOf(item.url) < 0)
                m_items.append(item);
        }
    } else if (file.exists()) {
        qWarning() << "history: cannot read" << m_loadedFrom << file.errorString();
    }
    QStringList urls;
    for (const RkHistoryItem &item : qAsConst(m_items))
        urls << item.url;
    m_completion->setStringList(urls);
}

void RkHistoryManager::save()
{
    const QString path = storageFile();
    if (path.isEmpty())
        return;
    QJsonArray items;
    for (const RkHistoryItem &item : qAsConst(m_items)) {
        QJsonObject o;
        o.insert(QStringLiteral("url"), item.url);
        o.insert(QStringLiteral("title"), item.title);
        o.insert(QStringLiteral("lastVisited"), item.lastVisited.toString(Qt::ISODateWithMs));
        items.append(o);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(items).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        qWarning() << "history: cannot write" << path << file.errorString();
}

void RkHistoryManager::changed()
{
    QStringList urls;
    for (const RkHistoryItem &item : qAsConst(m_items))
        urls << item.url;
    m_completion->setStringList(urls);
    save();
    emit historyChanged();
}

int RkHistoryManager::indexOf(const QString &url) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).url == url)
            return i;
    return -1;
}

void RkHistoryManager::addHistoryEntry(const QString &url)
{
    if (url.isEmpty())
        return;
    ensureLoaded();
    RkHistoryItem item;
    const int at = indexOf(url);
    if (at >= 0)
        item = m_items.takeAt(at);
    item.url = url;
    item.lastVisited = QDateTime::currentDateTime();
    m_items.prepend(item);
    while (m_items.size() > maxEntries())
        m_items.removeLast();
    changed();
}

void RkHistoryManager::updateHistoryItem(const QUrl &url, const QString &title)
{
    const QString text = url.toString();
    if (text.isEmpty())
        return;
    ensureLoaded();
    const int at = indexOf(text);
    if (at < 0) {
        addHistoryEntry(text);
        m_items.first().title = title;
        changed();
        return;
    }
    if (m_items.at(at).title == title)
        return;
    m_items[at].title = title;
    changed();
}

void RkHistoryManager::removeHistoryEntry(const QString &url)
{
    ensureLoaded();
    const int at = indexOf(url);
    if (at < 0)
        return;
    m_items.removeAt(at);
    changed();
}

void RkHistoryManager::clear()
{
    ensureLoaded();
    m_items.clear();
    changed();
}

QList<RkHistoryItem> RkHistoryManager::history()
{
    ensureLoaded();
    return m_items;
}

QAbstractItemModel *RkHistoryManager::completionModel()
{
    ensureLoaded();
    return m_completion;
}

void RkHistoryManager::showUi()
{
    ensureLoaded();
    if (!m_window) {
        auto *dlg = new QDialog;
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->setObjectName(QStringLiteral("historyDlg"));
        dlg->setWindowTitle(QStringLiteral("历史记录"));
        auto *tree = new QTreeWidget(dlg);
        tree->setObjectName(QStringLiteral("historyTree"));
        tree->setRootIsDecorated(false);
        tree->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("URL"), QStringLiteral("Time")});
        auto *layout = new QVBoxLayout(dlg);
        layout->addWidget(tree);
        dlg->resize(640, 420);
        auto fill = [this, tree] {
            tree->clear();
            for (const RkHistoryItem &item : qAsConst(m_items)) {
                auto *row = new QTreeWidgetItem(tree);
                row->setText(0, item.title);
                row->setText(1, item.url);
                row->setText(2, item.lastVisited.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            }
        };
        fill();
        connect(this, &RkHistoryManager::historyChanged, tree, fill);
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem *item) { emit signalOpenUrl(QUrl(item->text(1))); });
        m_window = dlg;
    }
    m_window->show();
    m_window->raise();
}

QMenu *RkHistoryManager::menu()
{
    if (!m_menu) {
        m_menu = new QMenu;
        // Filled each time it opens, from the latest visits.
        connect(m_menu, &QMenu::aboutToShow, this, [this] {
            ensureLoaded();
            m_menu->clear();
            for (int i = 0; i < m_items.size() && i < kMenuEntries; ++i) {
                const RkHistoryItem &item = m_items.at(i);
                QAction *action = m_menu->addAction(item.title.isEmpty() ? item.url : item.title);
                action->setToolTip(item.url);
                const QUrl url(item.url);
                connect(action, &QAction::triggered, this, [this, url] { emit signalOpenUrl(url); });
            }
        });
    }
    return m_menu;
}
