#include <bookmarks/rkbookmarksmanager.h>
#include <rkcore/rkcfg.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <memory>

class TestBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addFindRemove();
    void storedPerUser();
    void damagedFile();
    void addDialog();
    void toolbarAndMenu();

private:
    RkBookmarkNode *add(RkBookmarksManager &store, const QString &url, RkBookmarkNode *parent = nullptr)
    {
        auto *node = new RkBookmarkNode;
        node->title = url.section(QLatin1Char('/'), -1);
        node->url = url;
        store.addBookmark(parent, node);
        return node;
    }

    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TestBookmarks::init()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    RkCfg::instance()->toUserSpace(QStringLiteral("alice"));
}

void TestBookmarks::cleanup()
{
    RkCfg::resetInstance();
    m_ws.reset();
}

void TestBookmarks::addFindRemove()
{
    RkBookmarksManager store;
    QCOMPARE(store.root()->children().size(), 2);
    QCOMPARE(store.hasThisUrl(QStringLiteral("http://a.example/1")).id, 0);
    QCOMPARE(store.hasThisUrl(QString()).id, 0);

    QSignalSpy added(&store, &RkBookmarksManager::entryAdded);
    QSignalSpy removed(&store, &RkBookmarksManager::entryRemoved);
    QSignalSpy changed(&store, &RkBookmarksManager::entryChanged);
    RkBookmarkNode *one = add(store, QStringLiteral("http://a.example/1"));
    RkBookmarkNode *two = add(store, QStringLiteral("http://a.example/2"), store.toolbarFolder());
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(0).at(0).value<RkBookmarkNode *>(), one);
    QCOMPARE(one->parent(), store.menuFolder());
    QVERIFY(one->id() > 0 && two->id() > 0 && one->id() != two->id());

    const tagBookMarksItem found = store.hasThisUrl(QStringLiteral("http://a.example/2"));
    QCOMPARE(found.id, two->id());
    QCOMPARE(found.url, QStringLiteral("http://a.example/2"));
    QCOMPARE(found.parentId, store.toolbarFolder()->id());
    QCOMPARE(store.findById(two->id()), two);

    store.setTitle(two, QStringLiteral("Two"));
    store.setTitle(two, QStringLiteral("Two"));
    QCOMPARE(changed.size(), 1);

    // The node is still readable while the removal is announced.
    QString urlAtRemoval;
    connect(&store, &RkBookmarksManager::entryRemoved, this,
            [&urlAtRemoval](RkBookmarkNode *, int, RkBookmarkNode *item) { urlAtRemoval = item->url; });
    store.removeBookmark(one);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).value<RkBookmarkNode *>(), store.menuFolder());
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(urlAtRemoval, QStringLiteral("http://a.example/1"));
    QCOMPARE(store.hasThisUrl(QStringLiteral("http://a.example/1")).id, 0);

    // The fixed folders stay.
    store.removeBookmark(store.toolbarFolder());
    store.removeBookmark(store.root());
    QCOMPARE(store.root()->children().size(), 2);
    QCOMPARE(removed.size(), 1);
}

void TestBookmarks::storedPerUser()
{
    {
        RkBookmarksManager store;
        add(store, QStringLiteral("http://alice.example/"));
        QVERIFY(store.storageFile().contains(QLatin1String("alice")));
        QVERIFY(QFile::exists(store.storageFile()));
    }
    RkBookmarksManager store;
    QVERIFY(store.hasThisUrl(QStringLiteral("http://alice.example/")).id > 0);

    // Another user sees a store of their own.
    RkCfg::instance()->toUserSpace(QStringLiteral("bob"));
    QCOMPARE(store.hasThisUrl(QStringLiteral("http://alice.example/")).id, 0);
    add(store, QStringLiteral("http://bob.example/"));
    RkCfg::instance()->toUserSpace(QStringLiteral("alice"));
    QVERIFY(store.hasThisUrl(QStringLiteral("http://alice.example/")).id > 0);
    QCOMPARE(store.hasThisUrl(QStringLiteral("http://bob.example/")).id, 0);
}

void TestBookmarks::damagedFile()
{
    RkBookmarksManager store;
    const QString file = store.storageFile();
    // Deep nesting is cut off; a broken file gives an empty store.
    QByteArray deep = "{\"menu\":[";
    for (int i = 0; i < 200; ++i)
        deep += "{\"type\":\"folder\",\"children\":[";
    deep += "{\"url\":\"http://deep.example/\"}";
    for (int i = 0; i < 200; ++i)
        deep += "]}";
    deep += "], \"toolbar\": [{\"url\":\"http://top.example/\"}]}";
    m_ws->writeFile(QDir(m_ws->path()).relativeFilePath(file), deep);
    store.getBooksDatas(false);
    QVERIFY(store.hasThisUrl(QStringLiteral("http://top.example/")).id > 0);
    QCOMPARE(store.hasThisUrl(QStringLiteral("http://deep.example/")).id, 0);

    m_ws->writeFile(QDir(m_ws->path()).relativeFilePath(file), "not json");
    store.getBooksDatas(true);
    QCOMPARE(store.root()->children().size(), 2);
    QVERIFY(store.toolbarFolder()->children().isEmpty());
}

void TestBookmarks::addDialog()
{
    RkBookmarksManager store;
    VxTesting::ModalResponder responder;
    responder.answerNext([](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("leTitle"))->setText(QStringLiteral("Quotes"));
        w->findChild<QComboBox *>(QStringLiteral("cbFolder"))->setCurrentIndex(1);
        static_cast<QDialog *>(w)->accept();
    });
    QVERIFY(store.showAddDialog(QStringLiteral("http://q.example/"), QStringLiteral("Q"),
                                tagBookMarksItem(), false));
    tagBookMarksItem item = store.hasThisUrl(QStringLiteral("http://q.example/"));
    QVERIFY(item.id > 0);
    QCOMPARE(item.title, QStringLiteral("Quotes"));
    QCOMPARE(item.parentId, store.toolbarFolder()->id());

    responder.rejectNext();
    QVERIFY(!store.showAddDialog(QStringLiteral("http://r.example/"), QStringLiteral("R"),
                                 tagBookMarksItem(), false));
    QCOMPARE(store.hasThisUrl(QStringLiteral("http://r.example/")).id, 0);

    // Editing renames; its delete button removes.
    responder.answerNext([](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("leTitle"))->setText(QStringLiteral("Renamed"));
        static_cast<QDialog *>(w)->accept();
    });
    QVERIFY(store.showAddDialog(item.url, QString(), item, true));
    QCOMPARE(store.hasThisUrl(item.url).title, QStringLiteral("Renamed"));
    responder.clickButtonText(QStringLiteral("删除(&D)"));
    QVERIFY(store.showAddDialog(item.url, QString(), item, true));
    QCOMPARE(store.hasThisUrl(item.url).id, 0);
}

void TestBookmarks::toolbarAndMenu()
{
    RkBookmarksManager store;
    QToolBar *bar = store.toolbar();
    QMenu *menu = store.menu();
    QVERIFY(bar->actions().isEmpty());
    add(store, QStringLiteral("http://bar.example/x"), store.toolbarFolder());
    add(store, QStringLiteral("http://menu.example/y"));
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions().first()->text(), QStringLiteral("x"));

    QSignalSpy open(&store, &RkBookmarksManager::signalOpenUrl);
    bar->actions().first()->trigger();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first().at(0).toUrl(), QUrl(QStringLiteral("http://bar.example/x")));
    menu->actions().first()->trigger();
    QCOMPARE(open.at(1).at(0).toUrl(), QUrl(QStringLiteral("http://menu.example/y")));
}

VX_TEST_MAIN(TestBookmarks)

#include "tst_bookmarks.moc"
