// The security dictionary lookups, and the dictionary and option codes as
// the data center's conversions, requests and answers use them.

#include <marketstore/rkdictmanger.h>
#include <marketstore/rkfinancemanager.h>

#include <finance/rkanalyzepackage.h>

#include <vxtesting/testmain.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace RkMarketStore;

namespace {

TAG_DICT_VER_DATA entry(const QString &id, const QString &code, int market = 1, int exchange = 101,
                        int status = 1, const QString &gen = QString())
{
    TAG_DICT_VER_DATA e;
    e.secuId = id;
    e.financeCode = code;
    e.financeName = code + QStringLiteral(" name");
    e.market = market;
    e.exchangeCode = exchange;
    e.statusCode = status;
    e.typeCode = 10;
    e.financeType = FINANCE_STOCK;
    e.genCode = gen;
    return e;
}

class RecordingLink : public IRkQuoteLink
{
public:
    QList<std::string> codes;
    qint16 next = 1;
    qint16 nextRequestId() override { return next++; }
    void send(IRequestPackage &, void *record) override
    {
        const auto *head = static_cast<const TAG_RQS_HEAD *>(record);
        if (head->funCode == 36)
            codes << static_cast<const TAG_RQS_MIN *>(record)->code;
    }
};

} // namespace

class TestMarketStoreDict : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    RkDictManger *dict = nullptr;
    RkFinanceManager *fm = nullptr;
    RecordingLink link;

private slots:
    void initTestCase()
    {
        // Lookups before the store is loaded answer as an empty dictionary.
        dict = RkDictManger::instance();
        QVERIFY(dict->getCodeInfoByKey("600000-1").isNull());
        QVERIFY(dict->getAllDictData().isEmpty());

        TAG_DICT_VER_DATA option = entry("SOPT", "IO2401", 18, 101, 1, "10005678");
        option.typeCode = 20;
        option.financeType = FINANCE_FUTURES;
        Database *db = Database::initance();
        db->setType(Database::DBType::Sqlite);
        QVERIFY(db->loadData(dir.filePath("datadict")));
        QVERIFY(db->updataData({entry("S900901", "900901"), entry("S600004", "600004"),
                                entry("S600000", "600000"), entry("SDOT", "600005.X"),
                                entry("SOFF", "600006", 1, 101, 0), entry("S105", "000001", 2, 105),
                                option}));
        dict->setDatabase(db);
        fm = RkFinanceManager::instance();
        fm->setQuoteLink(&link);
    }

    void cleanupTestCase() { fm->setQuoteLink(nullptr); }

    void lookupByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secuId");
        QTest::newRow("stock key") << "600000-1" << "S600000";
        QTest::newRow("bare code is market 1") << "600000" << "S600000";
        QTest::newRow("other market") << "600000-2" << "";
        QTest::newRow("trailing blank") << "600000 " << "";
        QTest::newRow("letter case") << "io2401-18" << "";
        QTest::newRow("option") << "IO2401-18" << "SOPT";
        QTest::newRow("empty") << "" << "";
    }

    void lookupByKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, secuId);
        const RkDictManger::Entry e = dict->getCodeInfoByKey(key);
        QCOMPARE(e ? e->secuId : QString(), secuId);
        const BaseDictData base = dict->getBaseCodeInfoByKey(key);
        QCOMPARE(base.securityId, secuId);
        QCOMPARE(base.exchange, secuId.isEmpty() ? 0 : 101);
    }

    void otherLookups()
    {
        QCOMPARE(dict->getCodeInfoBySecuId("S105")->financeCode, QString("000001"));
        QVERIFY(dict->getCodeInfoBySecuId("").isNull());
        QVERIFY(dict->getCodeInfoBySecuId("s105").isNull());
        QStringList codes;
        for (const auto &e : dict->getAllStockByTypeCode(101, FINANCE_STOCK))
            codes << e.financeCode;
        QCOMPARE(codes, QStringList({"600000", "600004", "900901"}));
        QVERIFY(dict->getAllStockByTypeCode(105, FINANCE_FUND).isEmpty());
        QCOMPARE(dict->getUpdateDatas().size(), dict->getAllDictData().size());
        QCOMPARE(dict->getSecuId("000001", 2), QString("S105"));
    }

    void conversionsReadTheDictionary()
    {
        QCOMPARE(fm->getStockKey("600000.SH"), QString("600000-1"));
        QCOMPARE(fm->getStockKey("600001.SH"), QString("600001-0"));
        QCOMPARE(fm->getStockId("000001.SZ"), QString("S105"));
        QCOMPARE(fm->getStockId("600001", MARKET_SH), QString("600001.SH"));
        QCOMPARE(int(fm->getMarket("000001", "SZ")), 2);
    }

    void optionsTravelUnderTheirQuoteCode()
    {
        RkReqMin req;
        req.m_sCode = "IO2401";
        req.m_iMarket = 18;
        QVERIFY(fm->requestMinDetails(req) >= 0);
        QCOMPARE(link.codes, QList<std::string>({"10005678"}));

        TAG_ANS_MIN answer;
        answer.m_oFinanceInfo.m_sFinanceCode = "10005678";
        answer.m_oFinanceInfo.m_iMarket = 18;
        TAG_MIN_ITEM p;
        p.m_sPrice = "12";
        p.m_sVolume = "3";
        p.m_sAvgPrice = "123456";
        p.m_sTime = "202401020931.0000";
        answer.m_lstMin = {p};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_MIN);
        const QList<__RkTrendLine> line = fm->subMinDetails("IO2401-18");
        QCOMPARE(line.size(), 1);
        QCOMPARE(line.first().m_dAvgPrice, 12.3456);
    }

    void newCodeLists()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalDictDataReady);
        TAG_ANS_NEWCODELIST answer;
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_NEWCODELISTNEW);
        QCOMPARE(spy.size(), 1);
        QVERIFY(fm->getDictData().isEmpty());
        for (int i = 0; i < 3; ++i) {
            TAG_NEWCODE_ITEM item;
            item.m_iOperation = 2;
            item.m_iMarket = 2;
            item.m_iExchangeCode = 105;
            item.m_lSecuID = 1000 + i;
            item.m_sFinanceCode = std::to_string(300000 + i);
            answer.m_lstCode.push_back(item);
        }
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_NEWCODELISTNEW);
        QCOMPARE(spy.size(), 2);
        const QVector<TAG_DICT_VER_DATA> data = fm->getDictData();
        QCOMPARE(data.size(), 3);
        QCOMPARE(data.at(2).secuId, QString("1002"));
        QCOMPARE(data.at(2).financeCode, QString("300002"));
        QCOMPARE(data.at(0).operation, 2);
        QCOMPARE(data.at(0).statusCode, 1);
        QCOMPARE(data.at(0).tradingRange, 5);
        QVERIFY(data.at(0).genCode.isEmpty());
    }
};

VX_TEST_MAIN(TestMarketStoreDict)
#include "tst_marketstore_dict.moc"
