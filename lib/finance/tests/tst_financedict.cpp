// The local security dictionary (SQLite and JSON stores), the market
// suffix table and the option code translator.
#include <finance/rkdictdownload.h>
#include <finance/rkdictstore.h>
#include <finance/rkmarketsuffix.h>
#include <finance/rkoptioncodetranlater.h>

#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace RkMarketStore;

namespace {

TAG_DICT_VER_DATA entry(const QString &id, const QString &code, int op = 1, int status = 1, int typeCode = 10,
                        const QString &gen = QString(), int market = 1)
{
    TAG_DICT_VER_DATA e;
    e.operation = op;
    e.secuId = id;
    e.financeCode = code;
    e.financeName = code + QStringLiteral(" name");
    e.statusCode = status;
    e.typeCode = typeCode;
    e.genCode = gen;
    e.market = market;
    return e;
}

} // namespace

class TestFinanceDict : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void sqliteBatches()
    {
        DatabaseSQLite store;
        QVERIFY(store.loadData(dir.filePath(QStringLiteral("datadict"))));
        QCOMPARE(store.lastUpdateDate(), QString());
        QVERIFY(!store.updataData({}));
        QVERIFY(store.updataData({entry("1", "600000"), entry("1", "600001"), entry("1", "600002"),
                                  entry("0", "zero"), entry("2", "000001", 1, 0), entry("3", "OPT1", 1, 1, 20)}));
        QCOMPARE(store.allData().size(), 3);
        QCOMPARE(store.data().size(), 2);                      // status 0 is not listed
        QCOMPARE(store.getSecuID("600000", 1), QString("1")); // first occurrence wins
        QVERIFY(store.hasData("2"));
        QCOMPARE(store.getSecuID("000001", 1), QString());
        QVERIFY(!store.hasData("0"));
        QCOMPARE(store.data().at(1).financeType, 12); // type code 20
        // Updates and removes in one batch.
        TAG_DICT_VER_DATA changed = entry("1", "600009", 2);
        QVERIFY(store.updataData({changed, entry("3", "", 3)}));
        QCOMPARE(store.getSecuID("600009", 1), QString("1"));
        QVERIFY(!store.hasData("3"));
        // Stamped date and a fresh store reading it back.
        QVERIFY(store.updateLatestDate());
        QCOMPARE(store.lastUpdateDate().size(), 14);
        DatabaseSQLite again;
        QVERIFY(again.loadData(dir.filePath(QStringLiteral("datadict"))));
        QCOMPARE(again.lastUpdateDate(), store.lastUpdateDate());
        QCOMPARE(again.allData().size(), 2);
    }

    void sqliteTableWithoutGenCode()
    {
        // A file whose allstock table was made without gen_dm takes inserts.
        const QString path = dir.filePath(QStringLiteral("old"));
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            d.setDatabaseName(path + QStringLiteral(".db"));
            QVERIFY(d.open());
            QSqlQuery q(d);
            QVERIFY(q.exec(QStringLiteral("create table allstock(secu_id text primary key, market_id int, "
                                          "exch_code int, type_code int, code text, name string, spell string, "
                                          "trading_range int, status_code int)")));
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
        DatabaseSQLite store;
        QVERIFY(store.loadData(path));
        QVERIFY(store.updataData({entry("7", "IO2401", 1, 1, 20, "10005678", 18)}));
        QCOMPARE(store.data().value(0).genCode, QString("10005678"));
    }

    void exportCounts()
    {
        DatabaseSQLite store;
        QVERIFY(store.loadData(dir.filePath(QStringLiteral("counts"))));
        store.setToday([] { return QStringLiteral("20240102"); });
        QCOMPARE(store.getExportedIdxCount("u1"), -1);
        store.updateExportedIdxCount("u1", 3);
        store.updateExportedIdxCount("u1", 3);
        store.updateExportedIdxCount("u1", 0);
        QCOMPARE(store.getExportedIdxCount("u1"), 6);
    }

    void jsonStore()
    {
        const QString path = dir.filePath(QStringLiteral("dict"));
        QFile f(path + QStringLiteral(".json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"LastUpdateDate":"2024010203","data":[{"ID":"00123","Market":2,"FinanceType":2,
                  "FinanceCode":"000001","FinanceName":"A","FinanceSpell":"A"},{"ID":"x","Market":1}]})");
        f.close();
        DatabaseJson store;
        QVERIFY(store.loadData(path));
        QCOMPARE(store.data().size(), 2);
        QCOMPARE(store.data().at(0).secuId, QString("123"));
        QCOMPARE(store.data().at(1).secuId, QString("0"));
        QCOMPARE(store.getSecuID("000001", 2), QString("123"));
        // Changes are saved back to the file it was loaded from.
        QVERIFY(store.updataData({entry("9", "600000"), entry("123", "", 3)}));
        DatabaseJson again;
        QVERIFY(again.loadData(path));
        QCOMPARE(again.data().size(), 2);
        QVERIFY(again.hasData("9"));
        QVERIFY(!again.hasData("123"));
        QVERIFY(!QFile::exists(QStringLiteral("db.json")));
        QVERIFY(!DatabaseJson().loadData(dir.filePath(QStringLiteral("missing"))));
    }

    void pagedDownload()
    {
        VxTesting::HttpTestServer server;
        QVERIFY(server.start());
        auto page = [](int n, int total, const QByteArray &items) {
            return VxTesting::HttpResponse::text(
                R"({"state":1,"data":[)" + items + R"(],"extend":{"page":)" + QByteArray::number(n)
                    + R"(,"size":2,"total":)" + QByteArray::number(total) + "}}",
                200, "application/json");
        };
        const QByteArray a = R"({"SECURITY_ID":"101","MARKETID":1,"SECURITY_TYP_CODE_I":20,"TRADE_NO":"600000",
                                "LIST_STATUS_CODE":1,"TRADING_RANGE":5})";
        const QByteArray b = R"({"SECURITY_ID":"102","MARKETID":2,"SECURITY_TYP_CODE_I":10,"TRADE_NO":"000001",
                                "LIST_STATUS_CODE":1,"IS_DELETE":1})";
        const QByteArray gone = R"({"SECURITY_ID":"101","IS_DELETE":"1"})";
        server.route("POST", "/bas/ds/data", page(1, 5, a + "," + b));
        connect(&server, &VxTesting::HttpTestServer::requestReceived, this,
                [&](const VxTesting::HttpRequest &r) {
                    if (r.body.contains("\"page\":2"))
                        server.route("POST", "/bas/ds/data", page(2, 5, b));
                    else if (r.body.contains("\"page\":3"))
                        server.route("POST", "/bas/ds/data", page(3, 5, gone));
                });
        const QString appDir = dir.filePath(QStringLiteral("app"));
        QDir().mkpath(appDir + QStringLiteral("/config"));
        QSettings ini(appDir + QStringLiteral("/config/servercfg.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("KeyboardSprite/host"), server.url(QStringLiteral("/")).toString(QUrl::StripTrailingSlash));
        ini.sync();
        RkOptionCodeTranlater::resetForTest();
        RkDictDownloader d;
        d.setAppDir(appDir);
        QSignalSpy done(&d, &RkDictDownloader::downloadFinished);
        d.initDictData(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        const QList<VxTesting::HttpRequest> requests = server.requests();
        QCOMPARE(requests.size(), 3);
        QVERIFY(requests.at(0).body.contains("u_time > [1970-01-01 00:00:00]"));
        QVERIFY(requests.at(2).body.contains("u_time > [1970-01-01 00:00:00]"));
        QCOMPARE(requests.at(0).header("kmz-language"), QByteArray("zh_cn"));
        // 102 arrived twice (add, then update; IS_DELETE as a number is no
        // removal); 101 was removed by the last page.
        QCOMPARE(d.getSecuId("000001", 2), QString("102"));
        QCOMPARE(d.getSecuId("600000", 1), QString());
        QCOMPARE(Database::initance()->lastUpdateDate().size(), 14);
    }

    void suffixes_data()
    {
        QTest::addColumn<int>("market");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("SH") << 1 << "SH";
        QTest::newRow("WA 32") << 32 << "WA";
        QTest::newRow("WE 74") << 74 << "WE";
        QTest::newRow("none") << 18 << "";
    }
    void suffixes()
    {
        QFETCH(int, market);
        QFETCH(QString, suffix);
        QCOMPARE(suffixOfMarket(market), suffix);
        if (!suffix.isEmpty())
            QVERIFY(marketsOfSuffix(suffix).contains(market));
        QCOMPARE(marketsOfSuffix("WA"), (QList<int>{31, 32, 33}));
        QCOMPARE(marketsOfSuffix("sh"), QList<int>{1});
        QCOMPARE(marketsOfSuffix(QString()), QList<int>{1});
    }

    void optionCodes()
    {
        RkOptionCodeTranlater::resetForTest();
        Database *db = Database::initance();
        db->setType(Database::DBType::Sqlite);
        QVERIFY(db->loadData(dir.filePath(QStringLiteral("options"))));
        {
            RkOptionCodeTranlater empty; // nothing to load yet
            QCOMPARE(empty.optionCodeToQuoteCode("IO2401"), QString());
        }
        QVERIFY(db->updataData({entry("11", "IO2401", 1, 1, 20, "10005678", 18), entry("12", "600000")}));
        RkOptionCodeTranlater t;
        TAG_FINANCE_MARKET rec;
        rec.m_sFinanceCode = "IO2401";
        rec.m_iFinanceMarket = 18;
        t.getQuoteCodeFromeCode(rec);
        QCOMPARE(rec.m_sFinanceCode, std::string("10005678"));
        QCOMPARE(t.getCodeFromQuoteCode("10005678", 18), QString("IO2401"));
        QCOMPARE(t.getCodeFromQuoteCode("10005678", 1), QString("10005678"));
        QCOMPARE(t.quoteCodeToOptionCode("nothing"), QString());
        rec.m_sFinanceCode = "UNKNOWN";
        QTest::ignoreMessage(QtCriticalMsg, "formartCFinanceMarket error,souce code: \"UNKNOWN\"");
        t.getQuoteCodeFromeCode(rec);
        QCOMPARE(rec.m_sFinanceCode, std::string("UNKNOWN"));
    }
};

VX_TEST_GUILESS_MAIN(TestFinanceDict)
#include "tst_financedict.moc"
