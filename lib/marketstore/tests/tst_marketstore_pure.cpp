// Records, vocabularies, conversions, precisions and history paths of the
// market data center: everything that needs no quote server.

#include <marketstore/rkfinancemanager.h>

#include <vxtesting/testmain.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace RkMarketStore;

class TestMarketStorePure : public QObject
{
    Q_OBJECT

private:
    RkFinanceManager *fm = nullptr;
    QStringList tried;
    QString precisionFile;

private slots:
    void initTestCase()
    {
        // The precision file is read once, when the data center is created.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/config");
        precisionFile = QCoreApplication::applicationDirPath() + "/config/marketprecision.json";
        QFile f(precisionFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"data":[{"market":1,"precision":3},{"market":1,"precision":4},
                  {"market":8},{"market":9,"precision":2.5},[],{}], "other": 1})");
        f.close();
        fm = RkFinanceManager::instance();
        QFile::remove(precisionFile);
        fm->setSecuIdLookup([this](const QString &code, int market) {
            tried << QStringLiteral("%1:%2").arg(code).arg(market);
            if (code == "600000" && market == 1)
                return QStringLiteral("SID600000");
            if (code == "GC" && market == 32)
                return QStringLiteral("SIDGC");
            return QString();
        });
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key") << "getKey" << "600000|1" << "600000-1";
        QTest::newRow("secuId") << "getSecuID" << "600000-1" << "600000.SH";
        QTest::newRow("secuId no dash") << "getSecuID" << "600000" << ".SH";
        QTest::newRow("show code last part") << "getShowCodeByQuoteCode" << "a-b-2" << "a.SZ";
        QTest::newRow("show code no dash") << "getShowCodeByQuoteCode" << "600000" << "";
        QTest::newRow("stock key known") << "getStockKey" << "600000.SH" << "600000-1";
        QTest::newRow("stock key unknown") << "getStockKey" << "600001.SH" << "600001-0";
        QTest::newRow("stock key no dot") << "getStockKey" << "600000" << "";
        QTest::newRow("stock key three parts") << "getStockKey" << "a.b.c" << "";
        QTest::newRow("stock key WA") << "getStockKey" << "GC.WA" << "GC-32";
        QTest::newRow("stock id known") << "getStockId" << "600000.SH" << "SID600000";
        QTest::newRow("stock id unknown suffix") << "getStockId" << "600000.XX" << "SID600000";
        QTest::newRow("stock id unknown") << "getStockId" << "1.XX" << "1.XX";
        QTest::newRow("stock id code market") << "getStockId2" << "600001|2" << "600001.SZ";
        QTest::newRow("stock id code unknown market") << "getStockId2" << "600001|3" << "600001.";
        QTest::newRow("stock id code known") << "getStockId2" << "600000|1" << "SID600000";
        QTest::newRow("market of x") << "getMarketType" << "600000-x" << "0";
        QTest::newRow("market no dash") << "getMarketType" << "600000" << "1";
        QTest::newRow("market trailing dash") << "getMarketType" << "600000-" << "0";
        QTest::newRow("code last dash") << "getCode" << "a-b-2" << "a-b";
        QTest::newRow("code no dash") << "getCode" << "600000" << "";
        QTest::newRow("dir unknown market") << "getDirNameByCode" << "600000-99" << "";
        QTest::newRow("dir no dash") << "getDirNameByCode" << "600000" << "SH";
        QTest::newRow("dir WE") << "getDirNameByCode" << "x-74" << "WE";
        QTest::newRow("postfix 3") << "getPostfix" << "3" << "";
        QTest::newRow("postfix 81") << "getPostfix" << "81" << "WF";
        QTest::newRow("market of suffix") << "getMarket" << "GC|WA" << "32";
        QTest::newRow("market of unknown") << "getMarket" << "ZZZ|WA" << "1";
    }

    void conversions()
    {
        QFETCH(QString, op);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QStringList a = input.split('|');
        QString got;
        if (op == "getKey") got = fm->getKey(a[0], a[1].toInt());
        else if (op == "getSecuID") got = fm->getSecuID(input);
        else if (op == "getShowCodeByQuoteCode") got = fm->getShowCodeByQuoteCode(input);
        else if (op == "getStockKey") got = fm->getStockKey(input);
        else if (op == "getStockId") got = fm->getStockId(input);
        else if (op == "getStockId2") got = fm->getStockId(a[0], EMarket(a[1].toInt()));
        else if (op == "getMarketType") got = QString::number(fm->getMarketType(input));
        else if (op == "getCode") got = fm->getCode(input);
        else if (op == "getDirNameByCode") got = fm->getDirNameByCode(input);
        else if (op == "getPostfix") got = fm->getPostfix(EMarket(input.toInt()));
        else if (op == "getMarket") got = QString::number(fm->getMarket(a[0], a[1]));
        QCOMPARE(got, expected);
    }

    void suffixCandidatesAreTriedInOrder()
    {
        tried.clear();
        QCOMPARE(fm->getStockKey("X.WA"), QString("X-0"));
        QCOMPARE(tried, QStringList({"X:31", "X:32", "X:33"}));
        tried.clear();
        QCOMPARE(fm->getStockId("X.QQ"), QString("X.QQ"));
        QCOMPARE(tried, QStringList({"X:1"}));
    }

    void marketPrecisions()
    {
        QCOMPARE(fm->getMarketPrecision(1), 4);
        QCOMPARE(fm->getMarketPrecision(8), 0);
        QCOMPARE(fm->getMarketPrecision(9), 0);
        QCOMPARE(fm->getMarketPrecision(2), 2);
        QCOMPARE(fm->getMarketPrecision("600000-1"), 4);
        QCOMPARE(fm->getMarketPrecision("600000"), 2);
    }

    void calcData_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wan") << 12345.678 << 2 << QString::fromUtf8("1.23万");
        QTest::newRow("minus wan") << -12345.678 << 2 << QString::fromUtf8("-1.23万");
        QTest::newRow("yi") << 123456789.0 << 2 << QString::fromUtf8("1.23亿");
        QTest::newRow("rounds up without unit") << 9999.999 << 2 << "10000.00";
        QTest::newRow("minus ten thousand") << -10000.0 << 2 << QString::fromUtf8("-1.00万");
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        QTest::newRow("minus yi") << -100000000.0 << 1 << QString::fromUtf8("-1.0亿");
        QTest::newRow("nan") << qQNaN() << 2 << "";
    }

    void calcData()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        QCOMPARE(fm->calcData(value, precision), expected);
    }

    void historyPaths_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tail");
        QTest::newRow("day") << "600000-1" << 2 << "SH/k/day/600000.day";
        QTest::newRow("5min") << "600000-1" << 6 << "SH/k/min/600000/5min";
        QTest::newRow("deal") << "000001-2" << 12 << "SZ/deal/000001.dea";
        QTest::newRow("multi") << "00700-6" << 1 << "HK/daily/multi/00700.day";
        QTest::newRow("no template") << "600000-1" << 10 << "";
        QTest::newRow("no dash") << "600000" << 2 << "";
        QTest::newRow("unknown market") << "600000-99" << 2 << "/k/day/600000.day";
        QTest::newRow("traversal") << "..-1" << 2 << "";
        QTest::newRow("slash") << "a/b-1" << 2 << "";
    }

    void historyPaths()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(QString, tail);
        const QString path = fm->getLocalFilePath(key, KLineInterval(kind));
        if (tail.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(path, RkFinanceManager::historyRoot() + tail);
        QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
    }

    void vocabularies()
    {
        QCOMPARE(fm->getDealType(EDealType(7)), QString::fromUtf8("多开"));
        for (int v : {0, 9, -1})
            QVERIFY(fm->getDealType(EDealType(v)).isEmpty());
        for (int v : {2, 1, 10, -5, 0, 12})
            QCOMPARE(int(fm->getKType(v)), 33);
        QCOMPARE(int(fm->getKType(3)), 39);
        QCOMPARE(int(fm->getKType(9)), 38);
        QCOMPARE(int(fm->getKType(5)), 34);

        const auto en = fm->getFinanceEnName();
        QCOMPARE(en.size(), 11);
        QVERIFY(en.value(FINANCE_STOCK).isEmpty());
        QCOMPARE(en.value(FINANCE_OPTIONS), QString("Options"));
        QCOMPARE(en.value(EFinanceType(6)), QString("Interest Rate"));
        const auto codes = fm->getFinanceType();
        QCOMPARE(codes.size(), 12);
        QCOMPARE(codes.value(FINANCE_UNDEFINED, -1), 0);
        QCOMPARE(codes.value(FINANCE_REPO_RATE), 1501);
        QVERIFY(!codes.contains(FINANCE_OPTIONS));
        const auto names = fm->getFinanceTypeName();
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.value(FINANCE_COMMODITY_SPOT), QString::fromUtf8("商品现货"));

        auto fields = fm->getIndexFeildData();
        QCOMPARE(fields.size(), 164);
        QCOMPARE(int(fields.firstKey()), -1);
        QCOMPARE(fields.first(), QString("Init"));
        QCOMPARE(int(fields.lastKey()), 5091);
        QCOMPARE(fields.last(), QString("mny_net"));
        for (int absent : {47, 48, 54, 58, 64, 305})
            QVERIFY(!fields.contains(EFinanceFieldIndex(absent)));
        QCOMPARE(fields.value(EFinanceFieldIndex(31)), QString("BuyVolume5"));
        QCOMPARE(fields.value(EFinanceFieldIndex(419)), QString("BuyVolume10"));
        QCOMPARE(fields.value(EFinanceFieldIndex(876)), QString("MainTradeVolNetIn"));
        QCOMPARE(fields.value(EFinanceFieldIndex(801)), QString("ddy"));
        fields.remove(FIELD_INIT);
        fields.insert(EFinanceFieldIndex(47), "x");
        QCOMPARE(fm->getIndexFeildData().size(), 164);
        QVERIFY(fm->getIndexFeildData().contains(FIELD_INIT));

        const auto exch = fm->getExchangeData();
        QCOMPARE(exch.size(), 14);
        QCOMPARE(exch.value(101), QString::fromUtf8("上海证券交易所"));
        QCOMPARE(exch.value(801), QString::fromUtf8("外汇交易市场"));
        const auto shortNames = fm->getMarketShortName();
        QCOMPARE(shortNames.size(), 29);
        for (int m : {31, 32, 33})
            QCOMPARE(shortNames.value(EMarket(m)), QString("WA"));
        for (int m : {3, 4, 5, 7, 9})
            QVERIFY(!shortNames.contains(EMarket(m)));
        QCOMPARE(shortNames.value(MARKET_SH), QString("SH A"));
        QCOMPARE(shortNames.value(MARKET_SB), QString("TB"));
    }

    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("wan") << QString::fromUtf8("1.5万") << 15000.0;
        QTest::newRow("yi") << QString::fromUtf8("2.5亿") << 250000000.0;
        QTest::newRow("minus wan") << QString::fromUtf8("-1.5万") << -15000.0;
        QTest::newRow("truncates") << QString::fromUtf8("1.23456万") << 12345.0;
        QTest::newRow("percent") << "3.2%" << 3.2;
        QTest::newRow("permille") << QString::fromUtf8("5‰") << 5.0;
        QTest::newRow("whole wan") << QString::fromUtf8("3万") << 0.0;
        QTest::newRow("no digits") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("plain") << "12.75" << 12.75;
    }

    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(RkMarketStore::textToNumber(text), expected);
    }

    void recordsDefaults()
    {
        const tagCodeInfo info;
        QVERIFY(info.m_sCode.isNull());
        QVERIFY(info.m_sName.isNull());
        QCOMPARE(info.m_dPreClose, 0.0);
        QCOMPARE(info.m_iMarket, 0);
        QVERIFY(info.m_sExtra.isEmpty());
        const TAB_RKZXGRT z;
        QCOMPARE(z.m_iMarket, 1);
        QCOMPARE(z.m_iRiseState, 2);
        const __RkReport r;
        QCOMPARE(r.m_ullBuyVolume[4], quint64(0));
        QCOMPARE(r.m_dSellPrice[0], 0.0);
    }

    void trendLineEquality()
    {
        __RkTrendLine a;
        a.m_llDateTime = 202401020931;
        a.m_iTime = 93100000;
        __RkTrendLine b = a;
        b.m_dPrice = 9;
        b.m_llVolume = 100;
        QVERIFY(a == b);
        b.m_iTime = 93100001;
        QVERIFY(!(a == b));
    }

    void streams()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            __RkKLine k{20240102, 93000, 11.5, 10.25, 9.75, 11.0, 1234, 567890};
            out << k;
            QCOMPARE(bytes.size(), 56);
            __RkTrendLine t;
            t.m_llDateTime = 202401020931;
            t.m_iTime = 93100500;
            t.m_llAmount = 7;
            t.m_llVolume = 8;
            t.m_dPrice = 1.5;
            t.m_dAvgPrice = 1.25;
            t.m_iFlags = 99;
            out << t;
            QCOMPARE(bytes.size(), 56 + 44);
            __RkSubDealExt d;
            d.m_iStamp = d.m_iTime = 93001;
            d.m_dPrice = 3.5;
            d.m_iDirection = 2;
            d.m_llTradeCount = 4;
            d.m_iDealType = 7;
            d.m_iCloseVolume = 3;
            d.m_llOpenInterest = 1000;
            out << d;
            __RkReq req;
            req.m_sCode = "600000";
            req.m_iMarket = 1;
            req.m_llTime = 5;
            out << req;
            TAB_RKZXGRT z;
            z.m_sName = "N";
            z.m_sCode = "C";
            z.m_iMarket = 6;
            z.m_iRiseState = 0;
            z.m_mapFieldValue.insert(8, "1.0");
            out << z;
        }
        QDataStream in(bytes);
        __RkKLine k;
        in >> k;
        QCOMPARE(k.m_iDate, 20240102);
        QCOMPARE(k.m_dHigh, 11.5);
        QCOMPARE(k.m_dOpen, 10.25);
        QCOMPARE(k.m_llAmount, qint64(567890));
        __RkTrendLine t;
        t.m_iFlags = 5;
        in >> t;
        QCOMPARE(t.m_llDateTime, qint64(202401020931));
        QCOMPARE(t.m_iTime, 93100500);
        QCOMPARE(t.m_dAvgPrice, 1.25);
        QCOMPARE(t.m_iFlags, 5);
        __RkSubDealExt d;
        in >> d;
        QCOMPARE(d.m_iDirection, 2);
        QCOMPARE(d.m_iDealType, 7);
        QCOMPARE(d.m_iCloseVolume, 3);
        QCOMPARE(d.m_llOpenInterest, qint64(1000));
        // __RkReq: the text, then the 64-bit time, then the 32-bit market.
        const qint64 reqStart = in.device()->pos();
        QString code;
        qint64 time = 0;
        qint32 market = 0;
        in >> code >> time >> market;
        QCOMPARE(code, QString("600000"));
        QCOMPARE(time, qint64(5));
        QCOMPARE(market, 1);
        Q_UNUSED(reqStart)
        TAB_RKZXGRT z;
        in >> z;
        QCOMPARE(z.m_sName, QString("N"));
        QCOMPARE(z.m_sCode, QString("C"));
        QCOMPARE(z.m_iMarket, 6);
        QCOMPARE(z.m_iRiseState, 2);
        QVERIFY(z.m_mapFieldValue.isEmpty());
        QVERIFY(in.atEnd());
    }

    void reportFields()
    {
        __RkReport r;
        QVERIFY(assignReportField(r, FIELD_VOLUME, 1.9e3, "1.9e3"));
        QCOMPARE(r.m_ullVolume, quint64(1900));
        assignReportField(r, FIELD_CURVOLUME, 12.7, "12.7");
        QCOMPARE(r.m_ullCurVolume, quint64(12));
        assignReportField(r, FIELD_BLOCKID, 12.5, "12.5");
        QCOMPARE(r.m_iBlockId, 0);
        assignReportField(r, 30, 400, "400");
        QCOMPARE(r.m_ullSellVolume[4], quint64(400));
        assignReportField(r, 17, 9.5, "9.5");
        QCOMPARE(r.m_dBuyPrice[1], 9.5);
        QVERIFY(!assignReportField(r, FIELD_DIFFERRANGE5MIN, 1, "1"));
        QVERIFY(!assignReportField(r, FIELD_CODEINFO, 1, "1"));
    }
};

VX_TEST_MAIN(TestMarketStorePure)
#include "tst_marketstore_pure.moc"
