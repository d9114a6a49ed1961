// The local security dictionary (SQLite and JSON stores), the market
// suffix table and the option code translator.
#include <finance/rkdictstore.h>
#include <finance/rkmarketsuffix.h>
#include <finance/rkoptioncodetranlater.h>

#include <vxtesting/testmain.h>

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
