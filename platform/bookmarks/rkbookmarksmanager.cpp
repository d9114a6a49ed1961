#include "rkbookmarksmanager.h"

#include <rkcore/rkcfg.h>

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// The two fixed folders, always the root's first two children.
constexpr qint64 kToolbarFolderId = 1;
constexpr qint64 kMenuFolderId = 2;
// Deeper trees than this in a stored file are cut off.
constexpr int kMaxDepth = 32;

QString typeName(RkBookmarkNode::Type type)
{
    return type == RkBookmarkNode::Folder ? QStringLiteral("folder") : QStringLiteral("bookmark");
}

QJsonObject toJson(const RkBookmarkNode *node)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), node->id());
    o.insert(QStringLiteral("type"), typeName(node->type()));
    o.insert(QStringLiteral("title"), node->title);
    if (node->type() == RkBookmarkNode::Bookmark) {
        o.insert(QStringLiteral("url"), node->url);
    } else {
        QJsonArray children;
        for (const RkBookmarkNode *child : node->children())
            children.append(toJson(child));
        o.insert(QStringLiteral("children"), children);
    }
    return o;
}

RkBookmarkNode *findNode(RkBookmarkNode *node, qint64 id)
{
    if (!node)
        return nullptr;
    if (node->id() == id)
        return node;
    for (RkBookmarkNode *child : node->children())
        if (RkBookmarkNode *found = findNode(child, id))
            return found;
    return nullptr;
}

RkBookmarkNode *findUrl(RkBookmarkNode *node, const QString &url)
{
    if (node->type() == RkBookmarkNode::Bookmark && node->url == url)
        return node;
    for (RkBookmarkNode *child : node->children())
        if (RkBookmarkNode *found = findUrl(child, url))
            return found;
    return nullptr;
}

bool isFixedFolder(const RkBookmarkNode *node)
{
    return node->type() == RkBookmarkNode::Root
        || (node->type() == RkBookmarkNode::Folder
            && (node->id() == kToolbarFolderId || node->id() == kMenuFolderId)
            && node->parent() && node->parent()->type() == RkBookmarkNode::Root);
}

} // namespace

RkBookmarksManager::RkBookmarksManager(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<RkBookmarkNode *>("RkBookmarkNode*");
    qRegisterMetaType<tagBookMarksItem>("tagBookMarksItem");
}

RkBookmarksManager::~RkBookmarksManager()
{
    delete m_toolbar;
    delete m_menu;
    delete m_window;
}

RkBookmarksManager *RkBookmarksManager::globalBookmarksManager()
{
    static RkBookmarksManager *manager = new RkBookmarksManager;
    return manager;
}

QString RkBookmarksManager::storageFile() const
{
    return RkCfg::instance()->path(QStringLiteral("bookmarks.json"));
}

void RkBookmarksManager::ensureLoaded()
{
    if (!m_root || m_loadedFrom != storageFile())
        load();
}

void RkBookmarksManager::load()
{
    m_loadedFrom = storageFile();
    m_root.reset(new RkBookmarkNode(RkBookmarkNode::Root));
    m_lastId = kMenuFolderId;
    auto *bar = new RkBookmarkNode(RkBookmarkNode::Folder, m_root.get());
    bar->setId(kToolbarFolderId);
    bar->title = QStringLiteral("书签栏");
    auto *menu = new RkBookmarkNode(RkBookmarkNode::Folder, m_root.get());
    menu->setId(kMenuFolderId);
    menu->title = QStringLiteral("收藏夹");

    QFile file(m_loadedFrom);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "bookmarks: cannot read" << m_loadedFrom << file.errorString();
        return;
    }
    const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
    // Ids are given anew, so a damaged file cannot make two nodes share one.
    std::function<void(RkBookmarkNode *, const QJsonArray &, int)> read =
        [&](RkBookmarkNode *into, const QJsonArray &items, int depth) {
            for (const QJsonValue &v : items) {
                const QJsonObject o = v.toObject();
                const bool folder = o.value(QStringLiteral("type")).toString() == QLatin1String("folder");
                if (folder && depth >= kMaxDepth)
                    continue;
                auto *node = new RkBookmarkNode(folder ? RkBookmarkNode::Folder
                                                       : RkBookmarkNode::Bookmark, into);
                node->setId(nextId());
                node->title = o.value(QStringLiteral("title")).toString();
                node->url = o.value(QStringLiteral("url")).toString();
                if (folder)
                    read(node, o.value(QStringLiteral("children")).toArray(), depth + 1);
            }
        };
    read(bar, doc.value(QStringLiteral("toolbar")).toArray(), 1);
    read(menu, doc.value(QStringLiteral("menu")).toArray(), 1);
}

void RkBookmarksManager::save()
{
    QJsonObject doc;
    doc.insert(QStringLiteral("version"), 1);
    doc.insert(QStringLiteral("toolbar"),
               toJson(toolbarFolder()).value(QStringLiteral("children")));
    doc.insert(QStringLiteral("menu"), toJson(menuFolder()).value(QStringLiteral("children")));
    const QString path = storageFile();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(doc).toJson()) < 0 || !file.commit())
        qWarning() << "bookmarks: cannot write" << path << file.errorString();
    rebuildViews();
}

qint64 RkBookmarksManager::nextId()
{
    return ++m_lastId;
}

RkBookmarkNode *RkBookmarksManager::root()
{
    ensureLoaded();
    return m_root.get();
}

RkBookmarkNode *RkBookmarksManager::toolbarFolder()
{
    return root()->children().at(0);
}

RkBookmarkNode *RkBookmarksManager::menuFolder()
{
    return root()->children().at(1);
}

tagBookMarksItem RkBookmarksManager::hasThisUrl(const QString &url)
{
    tagBookMarksItem item;
    if (url.isEmpty())
        return item;
    if (RkBookmarkNode *node = findUrl(root(), url)) {
        item.id = node->id();
        item.title = node->title;
        item.url = node->url;
        item.parentId = node->parent() ? node->parent()->id() : 0;
    }
    return item;
}

RkBookmarkNode *RkBookmarksManager::findById(qint64 id)
{
    return id > 0 ? findNode(root(), id) : nullptr;
}

void RkBookmarksManager::addBookmark(RkBookmarkNode *parent, RkBookmarkNode *node, int row)
{
    if (!node)
        return;
    ensureLoaded();
    if (!parent || parent->type() == RkBookmarkNode::Bookmark
        || parent->type() == RkBookmarkNode::Root)
        parent = menuFolder();
    node->setId(nextId());
    parent->add(node, row);
    save();
    emit entryAdded(node);
}

void RkBookmarksManager::removeBookmark(RkBookmarkNode *node)
{
    if (!node || isFixedFolder(node) || !node->parent())
        return;
    RkBookmarkNode *parent = node->parent();
    const int row = parent->children().indexOf(node);
    parent->remove(node);
    save();
    emit entryRemoved(parent, row, node);
    delete node;
}

void RkBookmarksManager::setTitle(RkBookmarkNode *node, const QString &title)
{
    if (!node || node->title == title)
        return;
    node->title = title;
    save();
    emit entryChanged(node);
}

void RkBookmarksManager::setUrl(RkBookmarkNode *node, const QString &url)
{
    if (!node || node->type() != RkBookmarkNode::Bookmark || node->url == url)
        return;
    node->url = url;
    save();
    emit entryChanged(node);
}

void RkBookmarksManager::getBooksDatas(bool sync)
{
    Q_UNUSED(sync)
    load();
    rebuildViews();
}

void RkBookmarksManager::showUi()
{
    ensureLoaded();
    if (!m_window) {
        auto *dlg = new QDialog;
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->setObjectName(QStringLiteral("bookmarksDlg"));
        dlg->setWindowTitle(QStringLiteral("收藏夹"));
        auto *tree = new QTreeWidget(dlg);
        tree->setObjectName(QStringLiteral("bookmarkTree"));
        tree->setColumnCount(2);
        tree->header()->hide();
        auto *remove = new QPushButton(QStringLiteral("删除(&D)"), dlg);
        auto *layout = new QVBoxLayout(dlg);
        layout->addWidget(tree);
        layout->addWidget(remove, 0, Qt::AlignRight);
        dlg->resize(520, 400);
        auto fill = [this, tree] {
            tree->clear();
            std::function<void(QTreeWidgetItem *, RkBookmarkNode *)> add =
                [&](QTreeWidgetItem *into, RkBookmarkNode *node) {
                    for (RkBookmarkNode *child : node->children()) {
                        auto *item = into ? new QTreeWidgetItem(into) : new QTreeWidgetItem(tree);
                        item->setText(0, child->title);
                        item->setText(1, child->url);
                        item->setData(0, Qt::UserRole, child->id());
                        add(item, child);
                    }
                };
            add(nullptr, root());
            tree->expandAll();
        };
        fill();
        connect(this, &RkBookmarksManager::entryAdded, tree, fill);
        connect(this, &RkBookmarksManager::entryChanged, tree, fill);
        connect(this, &RkBookmarksManager::entryRemoved, tree, [fill] { fill(); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
            RkBookmarkNode *node = findById(item->data(0, Qt::UserRole).toLongLong());
            if (node && node->type() == RkBookmarkNode::Bookmark)
                emit signalOpenUrl(QUrl(node->url));
        });
        connect(remove, &QPushButton::clicked, this, [this, tree] {
            if (QTreeWidgetItem *item = tree->currentItem())
                removeBookmark(findById(item->data(0, Qt::UserRole).toLongLong()));
        });
        m_window = dlg;
    }
    m_window->show();
    m_window->raise();
}

bool RkBookmarksManager::showAddDialog(const QString &url, const QString &title,
                                       const tagBookMarksItem &item, bool edit)
{
    ensureLoaded();
    RkBookmarkNode *existing = edit ? findById(item.id) : nullptr;
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("addBookmarkDlg"));
    dlg.setWindowTitle(QStringLiteral("收藏夹"));
    auto *titleEdit = new QLineEdit(existing ? existing->title : title, &dlg);
    titleEdit->setObjectName(QStringLiteral("leTitle"));
    auto *folder = new QComboBox(&dlg);
    folder->setObjectName(QStringLiteral("cbFolder"));
    folder->addItem(menuFolder()->title, menuFolder()->id());
    folder->addItem(toolbarFolder()->title, toolbarFolder()->id());
    if (existing && existing->parent() == toolbarFolder())
        folder->setCurrentIndex(1);
    folder->setEnabled(!existing);
    auto *form = new QFormLayout;
    form->addRow(new QLabel(url, &dlg));
    form->addRow(titleEdit);
    form->addRow(folder);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    bool removeIt = false;
    if (existing) {
        QPushButton *remove = buttons->addButton(QStringLiteral("删除(&D)"),
                                                 QDialogButtonBox::DestructiveRole);
        connect(remove, &QPushButton::clicked, &dlg, [&] { removeIt = true; dlg.accept(); });
    }
    connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dlg);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    if (existing) {
        if (removeIt)
            removeBookmark(existing);
        else
            setTitle(existing, titleEdit->text());
        return true;
    }
    auto *node = new RkBookmarkNode(RkBookmarkNode::Bookmark);
    node->title = titleEdit->text();
    node->url = url;
    addBookmark(findById(folder->currentData().toLongLong()), node);
    return true;
}

QToolBar *RkBookmarksManager::toolbar()
{
    if (!m_toolbar) {
        m_toolbar = new QToolBar;
        rebuildViews();
    }
    return m_toolbar;
}

QMenu *RkBookmarksManager::menu()
{
    if (!m_menu) {
        m_menu = new QMenu;
        rebuildViews();
    }
    return m_menu;
}

void RkBookmarksManager::rebuildViews()
{
    auto fill = [this](QWidget *into, RkBookmarkNode *folder) {
        for (RkBookmarkNode *node : folder->children()) {
            if (node->type() != RkBookmarkNode::Bookmark)
                continue;
            auto *action = new QAction(node->title.isEmpty() ? node->url : node->title, into);
            action->setToolTip(node->url);
            const QUrl url(node->url);
            connect(action, &QAction::triggered, this, [this, url] { emit signalOpenUrl(url); });
            into->addAction(action);
        }
    };
    if (m_toolbar) {
        qDeleteAll(m_toolbar->actions());
        m_toolbar->clear();
        fill(m_toolbar, toolbarFolder());
    }
    if (m_menu) {
        m_menu->clear();
        fill(m_menu, menuFolder());
        QMenu *bar = m_menu->addMenu(toolbarFolder()->title);
        fill(bar, toolbarFolder());
    }
}
