#include <vxbusinessdata/dbsecurityinfo.h>
#include <vxbusinessdata/dbstaticinfomanager.h>
#include <vxbusinessdata/securityproductinfomanager.h>

#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>

#include <vxtesting/testmain.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;

namespace {

QVariantMap instrument(const QString &exchangeSymbol, const QVariant &exchange,
                       const QString &timeVersion, const QVariantMap &extra = {})
{
    QVariantMap row{{Sec::ExchangeSymbol, exchangeSymbol},
                    {Sec::symbol, exchangeSymbol + QStringLiteral(".SH")},
                    {Sec::TimeVersion, timeVersion}};
    if (exchange.isValid())
        row.insert(UA::securityExchange, exchange);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// One run of the program: the database, the security dazaza and the loader.
struct Run
{
    Run()
        : db(new CDBStaticInfoManager)
    {
        opened = db->openDB();
        loader.reset(new CDBSecurityInfo(nullptr, db.get(), &dazaza));
    }
    ~Run()
    {
        loader.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db.reset();
    }

    // Runs on the worker after everything queued before it.
    void onWorker(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(loader.get(), work, Qt::BlockingQueuedConnection);
    }

    QList<QVariantMap> stored()
    {
        QList<QVariantMap> rows;
        onWorker([&] { rows = loader->getAllSecurityProductInfo(); });
        return rows;
    }

    QList<QVariantMap> query(const QString &text)
    {
        QList<QVariantMap> rows;
        onWorker([&] { rows = db->executeQuery(text); });
        return rows;
    }

    std::unique_ptr<CDBStaticInfoManager> db;
    CSecurityProductInfoManager dazaza;
    std::unique_ptr<CDBSecurityInfo> loader;
    int opened = -1;
};

QVariantMap byKey(const QList<QVariantMap> &rows, const QString &exchangeSymbol)
{
    for (const QVariantMap &row : rows) {
        if (row.value(Sec::ExchangeSymbol).toString() == exchangeSymbol)
            return row;
    }
    return {};
}

} // namespace

class TestDBSecurityInfo : public QObject
{
    Q_OBJECT
private slots:
    void savesOnWorkerAndLoadsAfterRestart();
    void endedWorkerStoresQueuedSavesFirst();
    void flagsStoredAsIntegers_data();
    void flagsStoredAsIntegers();
    void layoutCheck_data();
    void layoutCheck();
    void errorCountsHandedOutOnce();
    void emptyListAndDeletion();
};

void TestDBSecurityInfo::savesOnWorkerAndLoadsAfterRestart()
{
    VxTesting::TestWorkspace workspace;
    {
        Run run;
        QCOMPARE(run.opened, 0);
        // Handed over right away, possibly before the start-up work is done.
        run.loader->AddSecurityProductInfoToDB(
            {instrument(QStringLiteral("600000"), QStringLiteral("1"), QStringLiteral("5"),
                        {{Sec::chineseName, QStringLiteral("first")}})});
        QTRY_VERIFY(run.dazaza.isLoaclLoaded());
        QCOMPARE(run.loader->GetLoadLocalStaticDbRecordCount(), 0);

        run.loader->AddSecurityProductInfoToDB({
            instrument(QStringLiteral("000001"), QStringLiteral("2"), QStringLiteral("6"),
                       {{Sec::chineseName, QStringLiteral("earlier")}}),
            instrument(QStringLiteral("000001"), QStringLiteral("2"), QStringLiteral("7"),
                       {{Sec::chineseName, QStringLiteral("later")}}),
            instrument(QStringLiteral("000002"), QStringLiteral("2"), QString()),
            instrument(QStringLiteral("900001"), QVariant(), QStringLiteral("8")),
            instrument(QString(), QStringLiteral("1"), QStringLiteral("9")),
            QVariantMap{{Sec::TimeVersion, QStringLiteral("9")}},
        });
        QString workerName;
        run.onWorker([&] { workerName = QThread::currentThread()->objectName(); });
        QCOMPARE(workerName, QStringLiteral("DBSecurityInfoThread"));
        QCOMPARE(run.query(QStringLiteral("select symbolandexchange from tab_securityproductinfo "
                                          "order by symbolandexchange")),
                 (QList<QVariantMap>{{{QStringLiteral("symbolandexchange"), QStringLiteral("000001_2")}},
                                     {{QStringLiteral("symbolandexchange"), QStringLiteral("600000_1")}},
                                     {{QStringLiteral("symbolandexchange"), QStringLiteral("900001_")}}}));
    }

    Run restarted;
    QTRY_VERIFY(restarted.dazaza.isLoaclLoaded());
    QCOMPARE(restarted.loader->GetLoadLocalStaticDbRecordCount(), 3);
    const QList<QVariantMap> rows = restarted.stored();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first().size(), 31);
    QCOMPARE(byKey(rows, QStringLiteral("000001")).value(Sec::chineseName).toString(),
             QStringLiteral("later"));
    QCOMPARE(byKey(rows, QStringLiteral("900001")).value(UA::securityExchange).toString(), QString());
    QCOMPARE(restarted.dazaza.GetSecurityChineseName(QStringLiteral("600000.SH"), QStringLiteral("1")),
             QStringLiteral("first"));
    QCOMPARE(restarted.dazaza.getMaxTimeVersion(), QStringLiteral("8"));
}

// Ended as the application closes, right after a save was asked for: the
// save is stored, then the worker stops.
void TestDBSecurityInfo::endedWorkerStoresQueuedSavesFirst()
{
    VxTesting::TestWorkspace workspace;
    {
        Run run;
        QCOMPARE(run.opened, 0);
        run.loader->AddSecurityProductInfoToDB(
            {instrument(QStringLiteral("600000"), QStringLiteral("1"), QStringLiteral("5"))});
        QVERIFY(run.loader->endWorker(10000));
        QVERIFY(run.dazaza.isLoaclLoaded());
    }
    Run restarted;
    QTRY_VERIFY(restarted.dazaza.isLoaclLoaded());
    QCOMPARE(restarted.loader->GetLoadLocalStaticDbRecordCount(), 1);
}

void TestDBSecurityInfo::flagsStoredAsIntegers_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: key absent
    QTest::addColumn<int>("stored");
    QTest::newRow("absent") << QVariant() << 0;
    QTest::newRow("empty text") << QVariant(QString()) << 0;
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 0;
    QTest::newRow("false in capitals") << QVariant(QStringLiteral("FALSE")) << 0;
    QTest::newRow("one") << QVariant(QStringLiteral("1")) << 1;
    QTest::newRow("other text") << QVariant(QStringLiteral("Y")) << 1;
    QTest::newRow("true") << QVariant(true) << 1;
}

void TestDBSecurityInfo::flagsStoredAsIntegers()
{
    QFETCH(QVariant, value);
    QFETCH(int, stored);
    VxTesting::TestWorkspace workspace;
    Run run;
    QVariantMap extra;
    if (value.isValid()) {
        extra.insert(Quorix_Fields::System::deleteFlag, value);
        extra.insert(Sec::priceLimitType, value);
    }
    run.loader->AddSecurityProductInfoToDB(
        {instrument(QStringLiteral("600000"), QStringLiteral("1"), QStringLiteral("1"), extra)});

    const QList<QVariantMap> raw = run.query(
        QStringLiteral("select deleteFlag, priceLimitType from tab_securityproductinfo"));
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw.first().value(QStringLiteral("deleteFlag")).toInt(), stored);
    QCOMPARE(raw.first().value(QStringLiteral("priceLimitType")).toInt(), stored);

    const QVariantMap row = run.stored().value(0);
    QCOMPARE(row.value(Quorix_Fields::System::deleteFlag).userType(), int(QMetaType::Bool));
    QCOMPARE(row.value(Quorix_Fields::System::deleteFlag).toBool(), stored == 1);
    QCOMPARE(row.value(Sec::priceLimitType).toInt(), stored);
}

void TestDBSecurityInfo::layoutCheck_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("oldTableAfter");

    QTest::newRow("new file") << QStringList() << 0 << false;
    QTest::newRow("older layout")
        << QStringList{QStringLiteral("create table tab_securityproductinfo(symbolandexchange "
                                      "primary key, ExchangeSymbol, SecurityExchange, spellCode, "
                                      "deleteFlag, IssuePrice, TimeVersion)"),
                       QStringLiteral("insert into tab_securityproductinfo values('1_1', '1', "
                                      "'1', 'x', 0, '1', '1')"),
                       QStringLiteral("create table tab_securityinfo(a)")}
        << 0 << false;
    QTest::newRow("current layout kept")
        << QStringList{QStringLiteral("create table tab_securityproductinfo(symbolandexchange "
                                      "primary key, ExchangeSymbol, SecurityExchange, spellCode, "
                                      "deleteFlag, IssuePrice, highLimitPrice, TimeVersion)"),
                       QStringLiteral("insert into tab_securityproductinfo values('1_1', '1', "
                                      "'1', 'x', 0, '1', '2', '1')"),
                       QStringLiteral("create table tab_securityinfo(a)")}
        << 1 << true;
}

void TestDBSecurityInfo::layoutCheck()
{
    QFETCH(QStringList, before);
    QFETCH(int, rowsAfter);
    QFETCH(bool, oldTableAfter);
    VxTesting::TestWorkspace workspace;
    {
        CDBStaticInfoManager db;
        QCOMPARE(db.openDB(), 0);
        for (const QString &text : before) {
            HSqlQuery statement;
            statement.prepare(text);
            QCOMPARE(db.executeUpdate(statement), 0);
        }
    }
    Run run;
    QTRY_VERIFY(run.dazaza.isLoaclLoaded());
    QCOMPARE(run.loader->GetLoadLocalStaticDbRecordCount(), rowsAfter);
    QCOMPARE(run.stored().size(), rowsAfter);
    QCOMPARE(run.query(QStringLiteral("select name from sqlite_master where name = "
                                      "'tab_securityinfo'")).size(),
             oldTableAfter ? 1 : 0);
}

void TestDBSecurityInfo::errorCountsHandedOutOnce()
{
    VxTesting::TestWorkspace workspace;
    // A file under another key: the database cannot be opened.
    QDir().mkpath(QStringLiteral("work"));
    {
        const QString path = QStringLiteral("work/") + Constants::CSTATICINFODB_NAME;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("SQLITECIPHER"), QStringLiteral("k"));
        db.driver()->open(path, QString(), QStringLiteral("k2"), QString(), -1,
                          QStringLiteral("QSQLITE_REMOVE_KEY"));
        db.driver()->open(path, QString(), QStringLiteral("k2"), QString(), -1,
                          QStringLiteral("QSQLITE_CREATE_KEY"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("k"));

    const QString marker = QStringLiteral("work/sqlError");
    {
        Run run;
        QCOMPARE(run.opened, -1);
        QTRY_VERIFY(run.dazaza.isLoaclLoaded());
        const QList<QVariantMap> rows{
            instrument(QStringLiteral("600000"), QStringLiteral("1"), QStringLiteral("1"))};
        run.loader->AddSecurityProductInfoToDB(rows);
        run.loader->AddSecurityProductInfoToDB(rows);
        run.onWorker([] {});

        const QMap<QString, int> first = run.loader->GetStaticInfoDbErrorInfo();
        QCOMPARE(first, (QMap<QString, int>{{QStringLiteral("staticinfo.db is not opened"), 2}}));
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("staticinfo.db is not opened\n"));
        file.close();

        QVERIFY(run.loader->GetStaticInfoDbErrorInfo().isEmpty());
    }
    // Neither the second hand-out nor the destruction wrote again.
    QCOMPARE(QFileInfo(marker).size(), qint64(28));
}

void TestDBSecurityInfo::emptyListAndDeletion()
{
    VxTesting::TestWorkspace workspace;
    Run run;
    QSignalSpy saves(run.loader.get(), &CDBSecurityInfo::signalAddSecurityProductInfoToDB);
    QTest::ignoreMessage(QtDebugMsg, "AddSecurityProductInfoToDB data is empty");
    run.loader->AddSecurityProductInfoToDB({});
    QCOMPARE(saves.count(), 0);

    run.loader->AddSecurityProductInfoToDB(
        {instrument(QStringLiteral("600000"), QStringLiteral("1"), QStringLiteral("1")),
         instrument(QStringLiteral("600001"), QStringLiteral("1"), QStringLiteral("1"))});
    QCOMPARE(saves.count(), 1);

    emit run.loader->signalDeleteSecurityProductInfoToDB(
        QVariantMap{{Sec::symbol, QStringLiteral("600000.SH")}});
    emit run.loader->signalDeleteSecurityProductInfoToDB(
        instrument(QStringLiteral("600000"), QStringLiteral("1"), QString()));
    const QList<QVariantMap> rows = run.stored();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(Sec::ExchangeSymbol).toString(), QStringLiteral("600001"));
}

VX_TEST_GUILESS_MAIN(TestDBSecurityInfo)
#include "tst_dbsecurityinfo.moc"
