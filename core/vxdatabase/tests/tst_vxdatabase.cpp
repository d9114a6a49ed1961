#include <vxdatabase/database.h>
#include <vxdatabase/dboper.h>
#include <vxdatabase/hsqlquery.h>
#include <vxdatabase/staticconfigservice_p.h>
#include <vxdatabase/vxstaticconfig.h>

#include <vxtesting/testmain.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QString installationPassword = QStringLiteral("qzmp!PLMK%&");

QMutex g_logMutex;
QStringList g_log;

void captureHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&g_logMutex);
    g_log << text;
}

QStringList takeLog()
{
    QMutexLocker locker(&g_logMutex);
    QStringList lines;
    lines.swap(g_log);
    return lines;
}

// One open of the application database: a fresh store and its own connection,
// as a new process would have them.
struct Session
{
    explicit Session(const QString &password = installationPassword)
        : oper(new CDBOper(QStringLiteral("tst_%1").arg(++counter), QStringLiteral("res/vxapp.db"),
                           QString(), password))
        , service(new vxdatabase::StaticConfigService(&store, oper.get()))
    {
    }

    int start() { return service->Start(); }

    int rowCount(const QString &rowKey) const
    {
        HSqlQuery query;
        query.prepare(QStringLiteral("select count(*) from tab_sysdictionary where key = ?"));
        query.addBindValue(rowKey);
        const QList<QVariantList> rows = oper->executeQuery(query);
        return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
    }

    static int counter;
    CVxStaticConfig store;
    std::unique_ptr<CDBOper> oper;
    std::unique_ptr<vxdatabase::StaticConfigService> service;
};

int Session::counter = 0;

// Runs statements handed to it on its own thread, as a database manager of
// another library would.
class StatementRunner : public QObject
{
    Q_OBJECT
public:
    explicit StatementRunner(CDBOper *oper)
        : m_oper(oper)
    {
    }

public slots:
    void run(const HSqlQuery &statement) { emit done(m_oper->executeUpdate(statement)); }
    void runList(const QList<HSqlQuery> &statements) { emit done(m_oper->executeUpdate(statements)); }

signals:
    void done(int result);

private:
    CDBOper *m_oper;
};

} // namespace

class TstVxDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesPersistAcrossReopen_data();
    void valuesPersistAcrossReopen();
    void startLoadsOnlySectionKeyRows_data();
    void startLoadsOnlySectionKeyRows();
    void fileValueReplacesDictionaryValue();
    void equalValueWritesOnlyWhenFileLacksIt();
    void newFileEncryptedAndWrongPasswordRefused();
    void valueListsWrittenInOneBatch();
    void mismatchedListsChangeNothing_data();
    void mismatchedListsChangeNothing();
    void removeValues();
    void pluginHeadDataInfo_data();
    void pluginHeadDataInfo();
    void statementsHandedBetweenThreads();
    void concurrentWritersAndReaders();
    void singletonUsesInstallationFile();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    QtMessageHandler m_previousHandler = nullptr;
};

void TstVxDatabase::init()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    QVERIFY(QDir().mkpath(QStringLiteral("res")));
    takeLog();
    m_previousHandler = qInstallMessageHandler(captureHandler);
}

void TstVxDatabase::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
    m_workspace.reset();
}

void TstVxDatabase::valuesPersistAcrossReopen_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("reloaded");

    QTest::newRow("plain") << "system" << "LastLoginName" << "alice" << true;
    QTest::newRow("quotes in value") << "report" << "title" << "say \"hi\" and 'bye'" << true;
    QTest::newRow("sql in section and key")
        << "x'); drop table tab_sysdictionary;--" << "k\" or 1=1 --" << "v'" << true;
    QTest::newRow("non-ascii value") << "dict" << "name" << QString::fromUtf8("caf\xc3\xa9 \xe4\xb8\xad") << true;
    QTest::newRow("empty section") << "" << "k" << "v" << true;
    QTest::newRow("slash in key") << "a" << "b/c" << "v" << false;
    QTest::newRow("slash in section") << "a/b" << "c" << "v" << false;
}

void TstVxDatabase::valuesPersistAcrossReopen()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, reloaded);

    {
        Session first;
        QCOMPARE(first.start(), 0);
        QCOMPARE(first.service->SetStaticCfgValue(section, key, value, true), 0);
        QCOMPARE(first.service->GetStaticCfgValue(section, key), value);
        QCOMPARE(first.rowCount(section + "/" + key), 1);
    }
    Session second;
    QCOMPARE(second.start(), 0);
    QCOMPARE(second.service->GetStaticCfgValue(section, key), reloaded ? value : QString());
    QCOMPARE(second.service->GetAllStaticCfgValue().contains(section), reloaded);
    // The table survived whatever the section and key said.
    QCOMPARE(second.rowCount(section + "/" + key), 1);
}

void TstVxDatabase::startLoadsOnlySectionKeyRows_data()
{
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("section/key") << "s/k" << "s" << "k" << true;
    QTest::newRow("empty key") << "s/" << "s" << "" << true;
    QTest::newRow("no slash") << "noslash" << "noslash" << "" << false;
    QTest::newRow("two slashes") << "a/b/c" << "a" << "b/c" << false;
    QTest::newRow("only slashes") << "//" << "" << "/" << false;
}

void TstVxDatabase::startLoadsOnlySectionKeyRows()
{
    QFETCH(QString, rowKey);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, loaded);

    {
        Session writer;
        QCOMPARE(writer.start(), 0);
        HSqlQuery insert;
        insert.prepare(QStringLiteral("insert into tab_sysdictionary (key, value) values (?, ?)"));
        insert.addBindValue(rowKey);
        insert.addBindValue(QStringLiteral("stored"));
        QCOMPARE(writer.oper->executeUpdate(insert), 0);
    }
    Session reader;
    QCOMPARE(reader.start(), 0);
    const CVxStaticConfig::Store all = reader.service->GetAllStaticCfgValue();
    QCOMPARE(all.isEmpty(), !loaded);
    if (loaded)
        QCOMPARE(reader.service->GetStaticCfgValue(section, key), QStringLiteral("stored"));
}

void TstVxDatabase::fileValueReplacesDictionaryValue()
{
    {
        Session writer;
        QCOMPARE(writer.start(), 0);
        writer.service->SetStaticCfgValue("dict", "shared", "fromFile", true);
    }
    Session session;
    // The dictionary files fill the store before the file is opened.
    session.service->SetStaticCfgValue("dict", "shared", "fromDictionary", false);
    session.service->SetStaticCfgValue("dict", "own", "fromDictionary", false);
    QCOMPARE(session.start(), 0);
    QCOMPARE(session.service->GetStaticCfgValue("dict", "shared"), QStringLiteral("fromFile"));
    QCOMPARE(session.service->GetStaticCfgValue("dict", "own"), QStringLiteral("fromDictionary"));
    const QMap<QString, QString> expected{{"shared", "fromFile"}, {"own", "fromDictionary"}};
    QCOMPARE(session.service->GetStaticValuesBySection("dict"), expected);
}

void TstVxDatabase::equalValueWritesOnlyWhenFileLacksIt()
{
    Session session;
    QCOMPARE(session.start(), 0);
    const QString removeRow = QStringLiteral("delete from tab_sysdictionary");

    // Written once; an equal value with alsoToFile returns at once.
    session.service->SetStaticCfgValue("s", "written", "v", true);
    QCOMPARE(session.rowCount("s/written"), 1);
    QCOMPARE(session.oper->executeUpdate(removeRow), 0);
    QCOMPARE(session.service->SetStaticCfgValue("s", "written", "v", true), 0);
    QCOMPARE(session.rowCount("s/written"), 0);

    // A value that lived in memory only is written when asked.
    session.service->SetStaticCfgValue("s", "memory", "v", false);
    QCOMPARE(session.rowCount("s/memory"), 0);
    QCOMPARE(session.service->SetStaticCfgValue("s", "memory", "v", true), 0);
    QCOMPARE(session.rowCount("s/memory"), 1);

    // A changed value is written again.
    session.service->SetStaticCfgValue("s", "written", "w", true);
    QCOMPARE(session.rowCount("s/written"), 1);
}

void TstVxDatabase::newFileEncryptedAndWrongPasswordRefused()
{
    const QString wrongPassword = QStringLiteral("Wrong!Pass%&");
    {
        Session creator;
        QCOMPARE(creator.start(), 0);
        creator.service->SetStaticCfgValue("s", "k", "secretvalue", true);
    }
    QFile file(QStringLiteral("res/vxapp.db"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.size() > 0);
    QVERIFY(!content.startsWith("SQLite format 3"));
    QVERIFY(!content.contains("secretvalue"));
    QVERIFY(!content.contains("tab_sysdictionary"));
    file.close();
    takeLog();

    {
        Session intruder(wrongPassword);
        QCOMPARE(intruder.start(), -1);
        QCOMPARE(intruder.service->GetStaticCfgValue("s", "k"), QString());
        // Writes stay in memory and say why.
        QCOMPARE(intruder.service->SetStaticCfgValue("s", "other", "v", true), 0);
        QCOMPARE(intruder.service->GetStaticCfgValue("s", "other"), QStringLiteral("v"));
    }
    const QString log = takeLog().join('\n');
    QVERIFY2(log.contains("error open vxapp.db  database,exit!!!        "), qPrintable(log));
    QVERIFY(log.contains("CDBOper::GetInstance()->openDB()  error "));
    QVERIFY(log.contains("\"res/vxapp.db\"  is not opend"));
    QVERIFY(!log.contains(wrongPassword));
    QVERIFY(!log.contains(installationPassword));

    Session owner;
    QCOMPARE(owner.start(), 0);
    QCOMPARE(owner.service->GetStaticCfgValue("s", "k"), QStringLiteral("secretvalue"));
    QCOMPARE(owner.service->GetStaticCfgValue("s", "other"), QString());
}

void TstVxDatabase::valueListsWrittenInOneBatch()
{
    const QStringList sections{"a", "a", "b"};
    const QStringList keys{"1", "2", "1"};
    const QStringList values{"x", "y", "z"};
    {
        Session session;
        QCOMPARE(session.start(), 0);
        session.service->SetStaticCfgValue("a", "1", "x", true);
        QCOMPARE(session.oper->executeUpdate(QStringLiteral("delete from tab_sysdictionary")), 0);
        // Every row is written, an unchanged one too.
        QCOMPARE(session.service->SetStaticCfgValueList(sections, keys, values, true), 0);
        QCOMPARE(session.rowCount("a/1"), 1);
        // The connection is free for the next batch.
        QCOMPARE(session.oper->executeUpdate(QList<HSqlQuery>()), 0);
    }
    Session reopened;
    QCOMPARE(reopened.start(), 0);
    for (int i = 0; i < sections.size(); ++i)
        QCOMPARE(reopened.service->GetStaticCfgValue(sections[i], keys[i]), values[i]);
}

void TstVxDatabase::mismatchedListsChangeNothing_data()
{
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("values short") << QStringList{"a", "b", "c"} << QStringList{"1", "2", "3"} << QStringList{"x", "y"};
    QTest::newRow("keys short") << QStringList{"a", "b"} << QStringList{"1"} << QStringList{"x", "y"};
    QTest::newRow("sections short") << QStringList{} << QStringList{"1"} << QStringList{"x"};
}

void TstVxDatabase::mismatchedListsChangeNothing()
{
    QFETCH(QStringList, sections);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);

    Session session;
    QCOMPARE(session.start(), 0);
    QCOMPARE(session.service->SetStaticCfgValueList(sections, keys, values, true), -1);
    QVERIFY(session.service->GetAllStaticCfgValue().isEmpty());
    QCOMPARE(session.oper->executeQuery(QStringLiteral("select * from tab_sysdictionary")).size(), 0);
}

void TstVxDatabase::removeValues()
{
    {
        Session session;
        QCOMPARE(session.start(), 0);
        session.service->SetStaticCfgValueList({"s", "s"}, {"gone", "kept"}, {"1", "2"}, true);
        takeLog();

        QCOMPARE(session.service->RemoveStaticCfgValue("missing", "k"), 0);
        QVERIFY(takeLog().join('\n').contains("key is not exist,maybe config error"));
        QCOMPARE(session.service->RemoveStaticCfgValue("s", "unknown"), 0);
        QCOMPARE(session.service->RemoveStaticCfgValue("s", "gone"), 0);
        QCOMPARE(session.rowCount("s/gone"), 0);
        QCOMPARE(session.rowCount("s/kept"), 1);

        QCOMPARE(session.service->RemoveStaticCfgValue("s", "kept"), 0);
        // The emptied section stays.
        QVERIFY(session.service->GetAllStaticCfgValue().contains("s"));
        QVERIFY(session.service->GetStaticValuesBySection("s").isEmpty());
        // Removed values can be written again.
        session.service->SetStaticCfgValue("s", "gone", "1", true);
        QCOMPARE(session.rowCount("s/gone"), 1);
    }
    Session reopened;
    QCOMPARE(reopened.start(), 0);
    QCOMPARE(reopened.service->GetStaticValuesBySection("s"), (QMap<QString, QString>{{"gone", "1"}}));
}

void TstVxDatabase::pluginHeadDataInfo_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("missing") << QString() << QStringList{QString()};
    QTest::newRow("plain") << "Code|Name|Price" << QStringList{"Code", "Name", "Price"};
    QTest::newRow("whitespace and empty parts")
        << "  Code |\tName||\n Price  " << QStringList{"Code ", " Name", "", " Price"};
    QTest::newRow("trailing bar") << "Code|" << QStringList{"Code", ""};
}

void TstVxDatabase::pluginHeadDataInfo()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, titles);

    CVxStaticConfig store;
    vxdatabase::StaticConfigService service(&store, nullptr);
    if (!stored.isNull())
        service.SetStaticCfgValue("PluginHeadDataInfo", "orders", stored, false);
    QCOMPARE(service.getPluginHeadDataInfo("orders"), titles);
    // Reading never adds a section.
    QCOMPARE(service.GetStaticCfgValue("nosection", "k"), QString());
    QVERIFY(!service.GetAllStaticCfgValue().contains("nosection"));
}

void TstVxDatabase::statementsHandedBetweenThreads()
{
    Session session;
    QCOMPARE(session.start(), 0);

    // Copies are independent of the original.
    HSqlQuery original;
    original.prepare(QStringLiteral("insert into tab_sysdictionary (key, value) values (?, ?)"));
    original.addBindValue(QStringLiteral("t/copy"));
    HSqlQuery copy(original);
    original.addBindValue(QStringLiteral("first"));
    copy.addBindValue(QStringLiteral("second"));
    HSqlQuery assigned;
    assigned = copy;
    copy.prepare(QStringLiteral("changed"));
    QCOMPARE(assigned.lastQuery(), original.lastQuery());
    QCOMPARE(assigned.boundValues(), (QVariantList{"t/copy", "second"}));
    QCOMPARE(original.boundValues(), (QVariantList{"t/copy", "first"}));

    // Built here, queued to a runner on another thread that owns no connection.
    QThread thread;
    StatementRunner runner(session.oper.get());
    runner.moveToThread(&thread);
    QList<int> results;
    connect(&runner, &StatementRunner::done, this, [&results](int result) { results << result; },
            Qt::QueuedConnection);
    thread.start();

    QList<HSqlQuery> batch;
    for (int i = 0; i < 3; ++i) {
        HSqlQuery insert;
        insert.prepare(QStringLiteral("insert into tab_sysdictionary (key, value) values (?, ?)"));
        insert.addBindValue(QStringLiteral("t/%1").arg(i));
        insert.addBindValue(QStringLiteral("value '%1'\"").arg(i));
        batch << insert;
    }
    QVERIFY(QMetaObject::invokeMethod(&runner, "run", Qt::QueuedConnection, Q_ARG(HSqlQuery, assigned)));
    QVERIFY(QMetaObject::invokeMethod(&runner, "runList", Qt::QueuedConnection,
                                      Q_ARG(QList<HSqlQuery>, batch)));
    QTRY_COMPARE(results.size(), 2);
    thread.quit();
    QVERIFY(thread.wait(5000));
    QCOMPARE(results, (QList<int>{0, 0}));

    HSqlQuery select;
    select.prepare(QStringLiteral("select key, value from tab_sysdictionary where key like ? order by key"));
    select.addBindValue(QStringLiteral("t/%"));
    const QList<QVariantList> rows = session.oper->executeQuery(select);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], (QVariantList{"t/0", "value '0'\""}));
    QCOMPARE(rows[3], (QVariantList{"t/copy", "second"}));

    // A failing statement is reported, not taken for success.
    HSqlQuery broken;
    broken.prepare(QStringLiteral("insert into no_such_table values (?)"));
    broken.addBindValue(1);
    QCOMPARE(session.oper->executeUpdate(broken), -2);
}

void TstVxDatabase::concurrentWritersAndReaders()
{
    const int writers = 4;
    const int perWriter = 50;
    {
        Session session;
        QCOMPARE(session.start(), 0);
        QList<QThread *> threads;
        for (int w = 0; w < writers; ++w) {
            threads << QThread::create([&session, w] {
                for (int i = 0; i < perWriter; ++i) {
                    const QString key = QString::number(i);
                    session.service->SetStaticCfgValue(QStringLiteral("w%1").arg(w), key, key, i % 2 == 0);
                    session.service->GetStaticCfgValue(QStringLiteral("w%1").arg((w + 1) % writers), key);
                    session.service->GetAllStaticCfgValue();
                }
            });
        }
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        for (int w = 0; w < writers; ++w)
            QCOMPARE(session.service->GetStaticValuesBySection(QStringLiteral("w%1").arg(w)).size(), perWriter);
    }
    Session reopened;
    QCOMPARE(reopened.start(), 0);
    for (int w = 0; w < writers; ++w)
        QCOMPARE(reopened.service->GetStaticValuesBySection(QStringLiteral("w%1").arg(w)).size(), perWriter / 2);
}

void TstVxDatabase::singletonUsesInstallationFile()
{
    CDataBase *db = CDataBase::GetInstance();
    QCOMPARE(CDataBase::GetInstance(), db);
    db->SetStaticCfgValue("dict", "k", "fromDictionary", false);
    QCOMPARE(db->Start(), 0);
    QVERIFY(QFile::exists(QStringLiteral("res/vxapp.db")));
    QVERIFY(QSqlDatabase::contains(QStringLiteral("CDB_NAME")));
    QCOMPARE(db->GetStaticCfgValue("dict", "k"), QStringLiteral("fromDictionary"));
    QCOMPARE(db->SetStaticCfgValue("system", "LastLoginName", "alice", true), 0);

    // A second connection with the installation's user and password reads it.
    CDBOper check(QStringLiteral("check"));
    QCOMPARE(check.openDB(), 0);
    const QList<QVariantList> rows =
        check.executeQuery(QStringLiteral("select key, value from tab_sysdictionary"));
    QCOMPARE(rows, (QList<QVariantList>{{"system/LastLoginName", "alice"}}));
}

VX_TEST_GUILESS_MAIN(TstVxDatabase)
#include "tst_vxdatabase.moc"
