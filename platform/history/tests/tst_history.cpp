#include <history/rkhistorymanager.h>
#include <rkcore/rkcfg.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void visitsAndTitles();
    void storedPerUser();
    void boundedAndMenu();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TestHistory::init()
{
    m_ws.reset(new VxTesting::TestWorkspace);
    RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
    RkCfg::instance()->toUserSpace(QStringLiteral("alice"));
}

void TestHistory::cleanup()
{
    RkCfg::resetInstance();
    m_ws.reset();
}

void TestHistory::visitsAndTitles()
{
    RkHistoryManager history;
    QAbstractItemModel *completion = history.completionModel();
    history.addHistoryEntry(QStringLiteral("http://a.example/"));
    history.addHistoryEntry(QStringLiteral("http://b.example/"));
    history.addHistoryEntry(QString());
    history.updateHistoryItem(QUrl(QStringLiteral("http://a.example/")), QStringLiteral("A"));
    // A visit again moves the address to the front and keeps its title.
    history.addHistoryEntry(QStringLiteral("http://a.example/"));
    QList<RkHistoryItem> items = history.history();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).url, QStringLiteral("http://a.example/"));
    QCOMPARE(items.at(0).title, QStringLiteral("A"));
    QVERIFY(items.at(0).lastVisited.isValid());
    QCOMPARE(completion->rowCount(), 2);
    QCOMPARE(completion->index(0, 0).data().toString(), QStringLiteral("http://a.example/"));

    // A title for an address not visited yet records it.
    history.updateHistoryItem(QUrl(QStringLiteral("http://c.example/")), QStringLiteral("C"));
    QCOMPARE(history.history().first().title, QStringLiteral("C"));
    QCOMPARE(completion->rowCount(), 3);

    history.removeHistoryEntry(QStringLiteral("http://b.example/"));
    QCOMPARE(completion->rowCount(), 2);
    history.clear();
    QCOMPARE(completion->rowCount(), 0);
}

void TestHistory::storedPerUser()
{
    {
        RkHistoryManager history;
        history.updateHistoryItem(QUrl(QStringLiteral("http://alice.example/")), QStringLiteral("Alice"));
        QVERIFY(history.storageFile().contains(QLatin1String("alice")));
    }
    RkHistoryManager history;
    QCOMPARE(history.history().size(), 1);
    QCOMPARE(history.history().first().title, QStringLiteral("Alice"));

    RkCfg::instance()->toUserSpace(QStringLiteral("bob"));
    QVERIFY(history.history().isEmpty());
    QCOMPARE(history.completionModel()->rowCount(), 0);
    RkCfg::instance()->toUserSpace(QStringLiteral("alice"));
    QCOMPARE(history.completionModel()->rowCount(), 1);

    // A damaged file gives an empty history.
    m_ws->writeFile(QDir(m_ws->path()).relativeFilePath(history.storageFile()), "{broken");
    RkHistoryManager damaged;
    QVERIFY(damaged.history().isEmpty());
}

void TestHistory::boundedAndMenu()
{
    RkHistoryManager history;
    for (int i = 0; i < RkHistoryManager::maxEntries() + 5; ++i)
        history.addHistoryEntry(QStringLiteral("http://h.example/%1").arg(i));
    QCOMPARE(history.history().size(), RkHistoryManager::maxEntries());
    QCOMPARE(history.history().last().url, QStringLiteral("http://h.example/5"));

    QMenu *menu = history.menu();
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QCOMPARE(menu->actions().size(), 15);
    QSignalSpy open(&history, &RkHistoryManager::signalOpenUrl);
    menu->actions().first()->trigger();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first().at(0).toUrl(),
             QUrl(QStringLiteral("http://h.example/%1").arg(RkHistoryManager::maxEntries() + 4)));
}

VX_TEST_MAIN(TestHistory)

#include "tst_history.moc"
