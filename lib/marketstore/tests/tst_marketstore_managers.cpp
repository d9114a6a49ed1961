// The data managers and the dispatch of the data center, fed with decoded
// answers and watched through a recording quote link.

#include <marketstore/rkfinancemanager.h>

#include <finance/rkanalyzepackage.h>

#include <vxtesting/testmain.h>

#include <QSignalSpy>
#include <QtTest>

using namespace RkMarketStore;

namespace {

struct Sent
{
    int funCode = 0;
    int requestId = 0;
    int subscribe = 0;
    std::list<int> fields;
    std::list<std::int16_t> ids;
    std::string code;
    int market = 0;
    qint64 block = 0;
    int start = 0;
    int count = 0;
    int sortField = 0;
    int sortMode = 0;
};

class RecordingLink : public IRkQuoteLink
{
public:
    qint16 next = 100;
    QList<Sent> sent;

    qint16 nextRequestId() override { return next++; }
    void send(IRequestPackage &, void *record) override
    {
        const auto *head = static_cast<const TAG_RQS_HEAD *>(record);
        Sent s;
        s.funCode = head->funCode;
        s.requestId = head->requestId;
        s.subscribe = head->subscribe;
        switch (head->funCode) {
        case 17: s.ids = static_cast<const TAG_RQS_CANCSUBS *>(record)->requestIds; break;
        case 2: s.fields = static_cast<const TAG_RQS_MONITOR *>(record)->fields; break;
        case 33: {
            const auto *r = static_cast<const TAG_RQS_GGRT *>(record);
            s.fields = r->fields;
            s.code = r->code;
            s.market = r->market;
            break;
        }
        case 32: {
            const auto *r = static_cast<const TAG_RQS_ZXGRT *>(record);
            s.fields = r->fields;
            if (!r->securities.empty())
                s.code = r->securities.front().code;
            break;
        }
        case 43: case 45: {
            const auto *r = static_cast<const TAG_RQS_INDEXLIST *>(record);
            s.fields.assign(r->fields.begin(), r->fields.end());
            break;
        }
        case 36: case 37: s.fields = static_cast<const TAG_RQS_MIN *>(record)->fields; break;
        case 42: {
            const auto *r = static_cast<const TAG_RQS_BORADINDEX *>(record);
            s.block = r->value1;
            s.start = r->value2;
            s.count = r->value3;
            s.sortField = r->value4;
            s.sortMode = r->value8;
            s.fields.assign(r->values.begin(), r->values.end());
            break;
        }
        case 40: {
            const auto *r = static_cast<const TAG_RQS_BOARDRANK *>(record);
            s.block = r->value64;
            s.start = r->value32;
            s.count = r->value16a;
            s.sortField = r->value16b;
            s.sortMode = r->value8;
            s.fields.assign(r->fields.begin(), r->fields.end());
            break;
        }
        default: break;
        }
        sent.append(s);
    }
    QList<Sent> ofCode(int code) const
    {
        QList<Sent> out;
        for (const Sent &s : sent)
            if (s.funCode == code)
                out.append(s);
        return out;
    }
};

CFinanceInfo info(const char *code, int market)
{
    CFinanceInfo i;
    i.m_sFinanceCode = code;
    i.m_iMarket = market;
    i.m_sFinanceName = "Name";
    return i;
}

TAG_KLINE_ITEM bar(qint64 dateTime, const char *close)
{
    TAG_KLINE_ITEM b;
    b.m_lDateTime = dateTime;
    b.m_sPrice2 = "1";
    b.m_sPrice3 = "2";
    b.m_sPrice4 = "0.5";
    b.m_sPrice5 = close;
    b.m_lVolume = 10;
    return b;
}

TAG_MIN_ITEM point(const char *yyyyMMddhhmm, const char *price, const char *volume, const char *avg)
{
    TAG_MIN_ITEM p;
    p.m_sPrice = price;
    p.m_sVolume = volume;
    p.m_sAmount = "100";
    p.m_sAvgPrice = avg;
    p.m_sTime = std::string(yyyyMMddhhmm) + ".0000";
    return p;
}

CFinanceRecord quoteItem(const char *code, int market, std::map<int, std::string> fields)
{
    CFinanceRecord r;
    r.m_sFinanceCode = code;
    r.m_sFinanceName = "Name";
    r.m_iMarket = market;
    r.m_mapFieldValue = std::move(fields);
    return r;
}

} // namespace

class TestMarketStoreManagers : public QObject
{
    Q_OBJECT

private:
    RkFinanceManager *fm = nullptr;
    RecordingLink link;

private slots:
    void initTestCase()
    {
        fm = RkFinanceManager::instance();
        fm->setQuoteLink(&link);
    }

    void cleanupTestCase() { fm->setQuoteLink(nullptr); }

    void init() { link.sent.clear(); }

    void klineMerge()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalKLineDetailsChanged);
        TAG_ANS_KLINE answer;
        answer.m_oFinanceInfo = info("600100", 1);
        answer.m_iKLineType = KLINE_DAY;
        answer.m_lstKLine = {bar(20240101000000, "1"), bar(20240102000000, "2"), bar(20240103000000, "3")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_KLINE);
        QList<__RkKLine> list = fm->subKLinDetails("600100-1");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.first().m_iDate, 20240103);
        QCOMPARE(list.first().m_dHigh, 2.0);
        QCOMPARE(list.first().m_dOpen, 1.0);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toString(), QString("600100-1"));

        // The same bar again overwrites; a single day bar replaces the newest.
        answer.m_lstKLine = {bar(20240102000000, "9"), bar(20240101000000, "8")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_KLINE);
        list = fm->subKLinDetails("600100-1");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).m_dClose, 9.0);
        answer.m_lstKLine = {bar(20240105000000, "7")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_KLINE);
        list = fm->subKLinDetails("600100-1");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.first().m_iDate, 20240105);
    }

    void klineSingleMinuteBar_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("next");
        QTest::addColumn<bool>("inserted");
        QTest::addColumn<int>("newestTime");
        QTest::newRow("5min refresh keeps time") << 35 << qint64(20240102095500) << qint64(20240102095700) << false << 95500;
        QTest::newRow("5min new bar (hhmm step 45)") << 35 << qint64(20240102095500) << qint64(20240102100000) << true << 100000;
        QTest::newRow("60min refresh") << 38 << qint64(20240102103000) << qint64(20240102105900) << false << 103000;
        QTest::newRow("60min new bar") << 38 << qint64(20240102103000) << qint64(20240102110000) << true << 110000;
        QTest::newRow("earlier bar goes to the front") << 35 << qint64(20240102100000) << qint64(20240102095500) << true << 95500;
    }

    void klineSingleMinuteBar()
    {
        QFETCH(int, type);
        QFETCH(qint64, last);
        QFETCH(qint64, next);
        QFETCH(bool, inserted);
        QFETCH(int, newestTime);
        const QString key = QStringLiteral("M%1-1").arg(QTest::currentDataTag()[0] == 'e' ? 9 : type);
        fm->clearCacheByKey(key, QUOTE_KLINE);
        TAG_ANS_KLINE answer;
        answer.m_oFinanceInfo = info(key.left(key.indexOf('-')).toLatin1().constData(), 1);
        answer.m_iKLineType = type;
        answer.m_lstKLine = {bar(last - 100000000, "1"), bar(last, "2")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_KLINE);
        answer.m_lstKLine = {bar(next, "3")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_KLINE);
        const QList<__RkKLine> list = fm->subKLinDetails(key);
        QCOMPARE(list.size(), inserted ? 3 : 2);
        QCOMPARE(list.first().m_iTime, newestTime);
        QCOMPARE(list.first().m_dClose, 3.0);
    }

    void adjustedKLines()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalKLineDetailsChanged);
        TAG_ANS_EXDIVIKLINE answer;
        answer.m_oFinanceInfo = info("601100", 1);
        answer.m_iKLineType = KLINE_MIN5;
        answer.m_iExdiviType = 1;
        for (qint64 t : {20240102094500LL, 20240102095000LL, 20240102095500LL}) {
            TAG_EXDIVIKLINE_ITEM item;
            item.m_lDateTime = t;
            item.m_sPrice5 = "1";
            answer.m_lstKLine.push_back(item);
        }
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_EXDIVIKLINE);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_EXDIVIKLINE);
        // Adjusted answers are not de-duplicated.
        QCOMPARE(fm->subDiviKLinDetails("601100-1").size(), 6);
        QCOMPARE(fm->subDiviKLinDetails("601100-1").first().m_iTime, 95500);
        // A single bar within the period replaces the newest and keeps its time.
        TAG_EXDIVIKLINE_ITEM refresh = answer.m_lstKLine.back();
        refresh.m_lDateTime = 20240102095700LL;
        answer.m_lstKLine = {refresh};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_EXDIVIKLINE);
        QCOMPARE(fm->subDiviKLinDetails("601100-1").size(), 6);
        QCOMPARE(fm->subDiviKLinDetails("601100-1").first().m_iTime, 95700);
        // Backward-adjusted answers go to their own cache.
        answer.m_iExdiviType = 2;
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_EXDIVIKLINE);
        QCOMPARE(fm->subBackDiviKLinDetails("601100-1").size(), 0);
        QCOMPARE(spy.last().at(2).toInt(), 2);

        // A new adjusted request clears only the cache of its kind.
        RkExdiviKline req;
        req.m_sCode = "601100";
        req.m_iMarket = 1;
        req.m_iDivType = 2;
        fm->requestExdiviKline(req);
        QCOMPARE(fm->subDiviKLinDetails("601100-1").size(), 6);
        req.m_iDivType = 1;
        fm->requestExdiviKline(req);
        QVERIFY(fm->subDiviKLinDetails("601100-1").isEmpty());
        QCOMPARE(link.ofCode(59).size(), 2);
    }

    void klineRequestCancelsTheOutstandingOne()
    {
        RkReqKLine req;
        req.m_sCode = "600200.SH";
        req.m_iMarket = 1;
        const int first = fm->requestKLineDetails(req);
        QVERIFY(first >= 0);
        QCOMPARE(link.ofCode(34).size(), 1);
        QVERIFY(link.ofCode(17).isEmpty());
        const int second = fm->requestKLineDetails(req);
        QVERIFY(second != first);
        const QList<Sent> cancels = link.ofCode(17);
        QVERIFY(!cancels.isEmpty());
        QCOMPARE(int(cancels.first().ids.front()), first);
        req.m_sCode.clear();
        QCOMPARE(fm->requestKLineDetails(req), -1);
    }

    void todayMinutes()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalMinDetailsChanged);
        TAG_ANS_MIN answer;
        answer.m_oFinanceInfo = info("600300", 1);
        answer.m_sPreClose = "10.5";
        answer.m_lstMin = {point("202401020931", "10", "0", "9"), point("202401020932", "11", "5", "10.5")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_MIN);
        QList<__RkTrendLine> list = fm->subMinDetails("600300-1");
        QCOMPARE(list.size(), 2);
        // Volume 0 on an empty cache takes its own price as average.
        QCOMPARE(list.at(0).m_dAvgPrice, 10.0);
        QCOMPARE(list.at(0).m_llDateTime, qint64(202401020931));
        QCOMPARE(list.at(0).m_iTime, 93100000);
        QCOMPARE(list.at(1).m_llVolume, qint64(5));
        QCOMPARE(list.at(1).m_llAmount, qint64(100));
        answer.m_lstMin = {point("202401020932", "12", "7", "11"), point("202401020933", "13", "0", "1"),
                           point("bad", "1", "1", "1")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_MIN);
        list = fm->subMinDetails("600300-1");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).m_llVolume, qint64(7));
        QCOMPARE(list.at(2).m_dAvgPrice, 11.0);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(1).value<DayMinType>(), DAYMIN_TODAY);
        const tagCodeInfo codeInfo = fm->getCodeInfo("600300-1");
        QCOMPARE(codeInfo.m_dPreClose, 10.5);
        QCOMPARE(codeInfo.m_sCode, QString("600300"));
        QCOMPARE(fm->getCodeInfo("").m_dPreClose, 0.0);

        // A cached line is served at once without a request.
        spy.clear();
        RkReqMin req;
        req.m_sCode = "600300";
        req.m_iMarket = 1;
        QCOMPARE(fm->requestMinDetails(req), -1);
        QCOMPARE(spy.size(), 1);
        QVERIFY(link.sent.isEmpty());
        req.m_iDayMinType = DAYMIN_UNSERVED;
        QCOMPARE(fm->requestMinDetails(req), -1);
        req.m_iDayMinType = DAYMIN_TODAY;
        req.m_sCode = "600301";
        QVERIFY(fm->requestMinDetails(req) >= 0);
        QCOMPARE(link.ofCode(36).size(), 1);
        QCOMPARE(link.ofCode(36).first().fields.size(), size_t(9));
    }

    void historyMinutesAreNotDoubled()
    {
        TAG_ANS_HISMIN answer;
        answer.m_oFinanceInfo = info("600400", 1);
        answer.m_lstMin = {point("202401020931", "1", "1", "1"), point("202401020932", "1", "1", "1"),
                           point("202401020933", "1", "1", "1")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_HISMIN);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_HISMIN);
        QCOMPARE(fm->subHisMinDetails("600400-1").size(), 3);
        answer.m_lstMin = {point("202401020932", "5", "1", "1")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_HISMIN);
        const auto list = fm->subHisMinDetails("600400-1");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).m_dPrice, 5.0);
    }

    void snapshot()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalRealTimeDetailsChanged);
        TAG_ANS_GGRT answer;
        answer.m_oFinanceRecord = quoteItem("600500", 1, {{4, "10"}, {44, "0"}, {45, "0"}, {41, "1.5"},
                                                          {9, "1.9e3"}, {8, "10.2"}, {350, "3"}, {356, "12.5"}});
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_GGRT);
        __RkReport report;
        QVERIFY(fm->subRealTimeDetails("600500-1", report));
        QCOMPARE(report.m_dRiseLimitPrice, 11.0);
        QCOMPARE(report.m_dDeclineLimitPrice, 9.0);
        QCOMPARE(report.m_dAmplitude, 150.0);
        QCOMPARE(report.m_ullVolume, quint64(1900));
        QCOMPARE(report.m_fEPS, 0.0f);
        QCOMPARE(report.m_iBlockId, 0);
        QCOMPARE(report.m_sCode, QString("600500"));
        // Only "Now": the rest stays, the previous close comes from the code
        // information (none here).
        answer.m_oFinanceRecord = quoteItem("600500", 1, {{8, "10.3"}});
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_GGRT);
        QVERIFY(fm->subRealTimeDetails("600500-1", report));
        QCOMPARE(report.m_dNow, 10.3);
        QCOMPARE(report.m_ullVolume, quint64(1900));
        QCOMPARE(report.m_dPreClose, 0.0);
        QCOMPARE(spy.size(), 2);

        // A cached snapshot answers at once.
        spy.clear();
        RkReqMin req;
        req.m_sCode = "600500";
        req.m_iMarket = 1;
        QCOMPARE(fm->requestRealTimeCodeInfo(req), -1);
        QCOMPARE(spy.size(), 1);
        QVERIFY(link.sent.isEmpty());
        req.m_sCode = "600501";
        QVERIFY(fm->requestRealTimeCodeInfo(req) >= 0);
        const QList<Sent> sent = link.ofCode(33);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.size(), size_t(53));
        QCOMPARE(sent.first().subscribe, 1);
    }

    void stockTicks()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalDetailsChanged);
        TAG_ANS_DETAIL answer;
        answer.m_oFinanceInfo = info("600600", 1);
        answer.m_iRequestID = 9999;
        std::list<TAG_DETAIL_ITEM> deals;
        const int markers[] = {'B', 'S', '?', ' '};
        for (int i = 0; i < 4; ++i) {
            TAG_DETAIL_ITEM d;
            d.m_sPrice = "10.5";
            d.m_lValue2 = 100 + i;
            d.m_iValue3 = 93000 + i;
            d.m_iValue4 = 3;
            d.m_iDirection = markers[i];
            deals.push_back(d);
        }
        answer.m_lstDetail = deals;
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_DETAIL);
        QCOMPARE(spy.size(), 0); // no previous close yet
        answer.m_sPreClose = "10";
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_DETAIL);
        QCOMPARE(spy.size(), 1);
        const QList<__RkSubDeal> list = fm->subDeal("600600-1");
        // The second answer's deals differ in their change (previous close now 10).
        QCOMPARE(list.size(), 8);
        QCOMPARE(list.at(4).m_dChange, 0.5);
        QCOMPARE(list.at(0).m_iDirection, 1);
        QCOMPARE(list.at(1).m_iDirection, 2);
        QCOMPARE(list.at(2).m_iDirection, 3);
        QCOMPARE(list.at(3).m_iDirection, 4);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_DETAIL);
        QCOMPARE(fm->subDeal("600600-1").size(), 8);

        // A request for a key with an outstanding subscription empties its
        // deals; the recorded key files the answers.
        RkReqDetails req;
        req.m_sCode = "600600";
        req.m_iMarket = 1;
        fm->m_oDayDetailsManager.requestDetails(req);
        QCOMPARE(fm->subDeal("600600-1").size(), 8);
        const int id = fm->m_oDayDetailsManager.requestDetails(req);
        QVERIFY(fm->subDeal("600600-1").isEmpty());
        answer.m_iRequestID = qint16(id);
        answer.m_oFinanceInfo = info("OTHER", 1);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_DETAIL);
        QCOMPARE(fm->subDeal("600600-1").size(), 4);
        QCOMPARE(fm->m_oDayDetailsManager.takeKeyRequestID("600600-1", 5), id);
        QCOMPARE(fm->m_oDayDetailsManager.takeKeyRequestID("600600-1", 0), -1);
    }

    void futuresTicksOfOneSecond()
    {
        TAG_ANS_DETAILEXT answer;
        answer.m_oFinanceInfo = info("IF01", 11);
        answer.m_iRequestID = 9998;
        answer.m_sPreClose = "3000";
        TAG_DETAILEXT_ITEM a;
        a.m_sPrice = "3001";
        a.m_iTime = 93000;
        a.m_iDirection = 'B';
        a.m_iValue6 = 5;
        a.m_iValue7 = 2;
        a.m_iValue8 = 7;
        a.m_lValue9 = 1000;
        TAG_DETAILEXT_ITEM b = a;
        b.m_sPrice = "3002";
        answer.m_lstDetail = {a, b};
        QSignalSpy spy(fm, &RkFinanceManager::signalDetailsExtChanged);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_DETAILEXT);
        const QList<__RkSubDealExt> list = fm->subDealExt("IF01-11");
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().m_dChange, 1.0);
        QCOMPARE(list.first().m_iDealType, 7);
        QCOMPARE(list.first().m_iOpenVolume - list.first().m_iCloseVolume, 3);
        QCOMPARE(spy.size(), 1);
    }

    void watchListTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("flat range") << "34" << "0" << "10.5" << "0" << 2 << "+0.00%";
        QTest::newRow("flat difference") << "35" << "0" << "10.5" << "0" << 2 << "+0.00";
        QTest::newRow("no price range") << "34" << "0.0123" << "0" << "0.1" << 3 << "1.23%";
        QTest::newRow("falling range") << "34" << "-0.0123" << "10" << "-0.5" << 1 << "-1.23%";
        QTest::newRow("falling difference") << "35" << "-0.5" << "10" << "-0.5" << 1 << "-0.50";
        QTest::newRow("small volume") << "9" << "9999" << "10" << "0.1" << 0 << "9999";
        QTest::newRow("volume wan") << "9" << "12345" << "10" << "0.1" << 0 << QString::fromUtf8("1.23万");
        QTest::newRow("amount yi") << "11" << "250000000" << "10" << "0.1" << 0 << QString::fromUtf8("2.50亿");
        QTest::newRow("block name") << "357" << "abc" << "10" << "0.1" << 0 << "abc";
        QTest::newRow("not a number") << "40" << "x" << "10" << "0.1" << 0 << "0.00";
    }

    void watchListTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, now);
        QFETCH(QString, difference);
        QFETCH(int, state);
        QFETCH(QString, text);
        QSignalSpy spy(fm, &RkFinanceManager::sigZxgrtChanged);
        TAG_ANS_ZXGRT answer;
        answer.m_iRequestID = 77;
        std::map<int, std::string> fields = {{8, now.toStdString()}, {35, difference.toStdString()}};
        fields[field.toInt()] = value.toStdString();
        answer.m_lstRow = {quoteItem("700001", 2, fields)};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_ZXGRT);
        QList<TAB_RKZXGRT> records;
        fm->getZxgrtList({"700001-2"}, records);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().m_iRiseState, state);
        QCOMPARE(records.first().m_mapFieldValue.value(field.toInt()), text);
        QCOMPARE(records.first().m_iLastRequestID, 77);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(1).value<QList<QString>>(), QList<QString>({"700001-2"}));
    }

    void watchListPartialUpdate()
    {
        TAG_ANS_ZXGRT answer;
        answer.m_lstRow = {quoteItem("700002", 1, {{8, "10"}, {35, "0.1"}, {40, "5"}, {63, "1"}})};
        fm->setSecuIdLookup([](const QString &code, int) { return code == "700002" ? QString("S2") : QString(); });
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_ZXGRT);
        answer.m_lstRow = {quoteItem("700002", 1, {{9, "1"}, {10, "2"}}), quoteItem("700002", 1, {{10, "3"}})};
        QSignalSpy spy(fm, &RkFinanceManager::signalZxgrtChanged);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_ZXGRT);
        fm->setSecuIdLookup({});
        QMap<QString, TAB_RKZXGRT> map;
        fm->subZxgrtList({"700002-1", "700002-9"}, map);
        QCOMPARE(map.size(), 1);
        const TAB_RKZXGRT r = map.value("700002");
        QCOMPARE(r.m_sSecuId, QString("S2"));
        QCOMPARE(r.m_iRiseState, 0);
        QCOMPARE(r.m_mapFieldValue.value(40), QString("5.00"));
        QCOMPARE(r.m_mapFieldValue.value(10), QString("3.00"));
        QCOMPARE(spy.first().first().value<QList<QString>>(), QList<QString>({"700002-1", "700002-1"}));

        // The returning form keeps an entry for every code, null when absent.
        const auto byCode = fm->subZxgrtList({"700002-1", "700003-1"});
        QCOMPARE(byCode.size(), 2);
        QVERIFY(byCode.value("700003").isNull());
        QCOMPARE(byCode.value("700002")->m_sSecuId, QString("S2"));
        const auto sameCode = fm->subZxgrtList({"700002-9", "700002-1"});
        QCOMPARE(sameCode.size(), 1);
        QVERIFY(!sameCode.value("700002").isNull());

        // The snapshot built from a watch-list record.
        __RkReport report;
        report.m_sSpare = "kept";
        fm->subRealTimeDetailsByKey("700002-1", report);
        QCOMPARE(report.m_dPE, 5.0);
        QCOMPARE(report.m_ullCurVolume, quint64(3));
        QCOMPARE(report.m_sSpare, QString("kept"));
        __RkReport untouched;
        untouched.m_dNow = 4;
        fm->subRealTimeDetailsByKey("nothing-1", untouched);
        QCOMPARE(untouched.m_dNow, 4.0);
    }

    void blockAndBoardRecords()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalBlockCodeChanged);
        TAG_ANS_BOARDINDEX index;
        index.m_iRequestID = 5;
        index.m_lstRow = {quoteItem("800001", 1, {{63, "1"}, {8, "5"}, {35, "0.1"}, {34, "0.02"}, {41, "0.05"}, {9, "500"}}),
                          quoteItem("800002", 1, {{8, "5"}})};
        fm->slotDealFinanceDataApi(&index, FUN_RQS_BOARDINDEX);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(1).toStringList(), QStringList({"800001.SH"}));
        QList<TAB_RKZXGRT> records;
        fm->getBlockCodeList({"800001.SH", "800002.SH"}, records);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().m_mapFieldValue.value(34), QString("+2.00%"));
        QCOMPARE(records.first().m_mapFieldValue.value(41), QString("0.05"));
        QCOMPARE(records.first().m_mapFieldValue.value(9), QString("500.00"));
        QCOMPARE(records.first().m_sSecuId, QString("800001.SH"));

        TAG_ANS_BOARDRANK rank;
        rank.m_iRequestID = 6;
        rank.m_lstRow = {quoteItem("800001", 1, {{63, "1"}, {8, "10"}, {35, "0.2"}, {36, "0.001"}, {9, "800"}})};
        fm->slotDealFinanceDataApi(&rank, FUN_RQS_BOARDRANK);
        records.clear();
        fm->getBlockCodeList({"800001.SH"}, records);
        QCOMPARE(records.first().m_mapFieldValue.value(36), QString("+0.10%"));
        QCOMPARE(records.first().m_mapFieldValue.value(9), QString("800"));
        QCOMPARE(records.first().m_mapFieldValue.value(34), QString("+2.00%"));
    }

    void indexLists()
    {
        QCOMPARE(link.ofCode(43).size(), 0);
        const int hs = fm->requestHSIndexList();
        fm->requestHKIndexList();
        QCOMPARE(link.ofCode(43).first().requestId, hs);
        QCOMPARE(link.ofCode(43).first().fields, std::list<int>({0, 63}));
        QCOMPARE(link.ofCode(45).size(), 1);

        TAG_ANS_INDEXLIST answer;
        CFinanceRecord up = quoteItem("000300", 1, {{63, "1"}, {8, "12.5"}, {35, "0.15"}, {34, "0.0121"}, {9, "500"}});
        up.m_oFinanceMarket.m_iFinanceMarket = 1;
        CFinanceRecord flat = quoteItem("000016", 1, {{63, "1"}, {8, "12.5"}, {35, "0"}, {34, "0"}});
        flat.m_oFinanceMarket.m_iFinanceMarket = 1;
        CFinanceRecord noId = quoteItem("000017", 1, {{8, "1"}});
        answer.m_lstRow = {up, flat, noId};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_HSINDEXLIST);
        QList<TAB_RKZXGRT> records;
        fm->getIndexList(false, {"000300.SH", "000016.SH", "000017.SH"}, records);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].m_iRiseState, 0);
        QCOMPARE(records[0].m_mapFieldValue.value(35), QString("+0.15"));
        QCOMPARE(records[0].m_mapFieldValue.value(34), QString("+1.21%"));
        QCOMPARE(records[0].m_mapFieldValue.value(9), QString("500.00"));
        QCOMPARE(records[1].m_iRiseState, 2);
        QCOMPARE(records[1].m_mapFieldValue.value(35), QString("+0.00"));
        records.clear();
        fm->getIndexList(true, {"000300.SH"}, records);
        QVERIFY(records.isEmpty());
    }

    void blockRequests()
    {
        fm->m_oBlockIndexManager.requestBlockIndex(12);
        QCOMPARE(fm->m_oBlockIndexManager.lastBlockId(), 12);
        TAG_RQS_BORADINDEX record;
        fm->requestBlockIndex(record);
        record.values = {8};
        fm->requestBlockIndex(record);
        const QList<Sent> index = link.ofCode(42);
        QCOMPARE(index.size(), 3);
        QCOMPARE(index[0].block, qint64(12));
        QCOMPARE(index[0].count, 32767);
        QCOMPARE(index[0].sortField, 8);
        QCOMPARE(index[0].sortMode, 1);
        QCOMPARE(index[0].fields, std::list<int>({0, 63}));
        QCOMPARE(index[1].fields.size(), size_t(33));
        QCOMPARE(index[2].fields, std::list<int>({8}));

        fm->requestBoardBank(3);
        TAG_RQS_BOARDRANK rank;
        const int id = fm->requestBoardBank(rank);
        const QList<Sent> ranks = link.ofCode(40);
        QCOMPARE(ranks.size(), 2);
        QCOMPARE(ranks[0].requestId, 0);
        QCOMPARE(ranks[0].block, qint64(3));
        QCOMPARE(ranks[0].sortField, 1);
        QCOMPARE(ranks[0].fields, std::list<int>({0, 63}));
        QCOMPARE(ranks[1].requestId, id);
        QVERIFY(ranks[1].fields.empty());
    }

    void blockTree()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalBlockTreeReady);
        TAG_ANS_BOARDTREE answer;
        answer.m_iRequestID = 4;
        for (int id : {30, 10, 20}) {
            TAG_BOARD_TREE_NODE node;
            node.m_iID = id;
            node.m_iParentID = 1;
            node.m_sName = "b" + std::to_string(id);
            answer.m_mapNode.insert({1, node});
        }
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_BOARDTREE);
        const TAG_BLOCK_TREE before = fm->getBlockTree();
        QCOMPARE(before.m_mapBlock.keys(), QList<qint64>({10, 20, 30}));
        QCOMPARE(before.m_mapBlock.value(20).m_sName, QString("b20"));
        QCOMPARE(before.m_mapBlock.value(20).m_llBlockId, qint64(20));
        QCOMPARE(before.m_mapBlock.value(20).m_llFirstId, qint64(1));
        QCOMPARE(before.m_iReserved, 0);
        answer.m_mapNode.erase(answer.m_mapNode.begin());
        answer.m_mapNode.erase(answer.m_mapNode.begin());
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_BOARDTREE);
        QCOMPARE(fm->getBlockTree().m_mapBlock.size(), 1);
        QCOMPARE(before.m_mapBlock.size(), 3);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.first().first().toInt(), 4);
    }

    void fiveDayFinance()
    {
        qRegisterMetaType<tagStock>();
        QSignalSpy spy(fm, &RkFinanceManager::signalFiveFinanceReady);
        tagCodeInfo codeInfo;
        codeInfo.m_sCode = "600700";
        codeInfo.m_iMarket = 1;
        const int first = fm->requestFiveDayFinance(codeInfo);
        const int second = fm->requestFiveDayFinance(codeInfo);
        QCOMPARE(link.ofCode(33).first().fields, std::list<int>({0, 63, 5091}));
        TAG_ANS_GGRT answer;
        answer.m_iRequestID = qint16(first);
        answer.m_oFinanceRecord = quoteItem("600700", 1, {{63, "1234567"}});
        for (int day = 1; day <= 5; ++day)
            answer.m_oFinanceRecord.m_lstFiveDay.push_back(
                {QDateTime(QDate(2024, 3, day), QTime(12, 0)).toMSecsSinceEpoch(), day * 1.5});
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_GGRT);
        QCOMPARE(spy.size(), 0);
        answer.m_iRequestID = qint16(second);
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_GGRT);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toInt(), second);
        const tagStock stock = spy.first().at(1).value<tagStock>();
        QCOMPARE(stock.m_llSecuId, qint64(1234567));
        QCOMPARE(stock.m_lstFinance.size(), 5);
        QCOMPARE(stock.m_lstFinance.first().m_sDate, QString("2024-03-01"));
        QCOMPARE(stock.m_lstFinance.last().m_dValue, 7.5);
        // Code 33 also fed the snapshot.
        __RkReport report;
        QVERIFY(fm->subRealTimeDetails("600700-1", report));
    }

    void cancelling_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("single zero") << QList<int>{0} << QList<int>{};
        QTest::newRow("empty") << QList<int>{} << QList<int>{};
        QTest::newRow("zero and five") << QList<int>{0, 5} << QList<int>{0, 5};
        QTest::newRow("cut to 16 bits") << QList<int>{70000} << QList<int>{4464};
    }

    void cancelling()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, sent);
        fm->cancelSubDetails(ids);
        const QList<Sent> cancels = link.ofCode(17);
        if (sent.isEmpty()) {
            QVERIFY(cancels.isEmpty());
            return;
        }
        QCOMPARE(cancels.size(), 1);
        QList<int> got;
        for (auto id : cancels.first().ids)
            got.append(quint16(id));
        QCOMPARE(got, sent);
    }

    void cancelByKeysSendsSixIds()
    {
        fm->cancelSubByKeys({"none-1"});
        const QList<Sent> cancels = link.ofCode(17);
        QCOMPARE(cancels.size(), 1);
        QCOMPARE(cancels.first().ids, std::list<std::int16_t>(6, -1));
    }

    void monitor()
    {
        fm->requestMonitor();
        const QList<Sent> sent = link.ofCode(2);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().fields.size(), size_t(29));
        QCOMPARE(sent.first().fields.front(), 1);
        QCOMPARE(sent.first().subscribe, 1);
        fm->requestDictData({TAG_DICTVERSION{1, 20240101}, TAG_DICTVERSION{2, 7}});
        QCOMPARE(link.ofCode(6).size(), 1);
        QCOMPARE(link.ofCode(6).first().requestId, 0);
    }

    void connectionState()
    {
        QSignalSpy spy(fm, &RkFinanceManager::signalMarketConnect);
        RkReqMin req;
        req.m_sCode = "600800";
        req.m_iMarket = 1;
        req.m_iDayMinType = DAYMIN_HISTORY;
        QVERIFY(fm->requestMinDetails(req) >= 0);
        fm->slotDealConnectStateChanged(EConnectState(2));
        QVERIFY(fm->isNetConnected());
        QCOMPARE(int(fm->getMarketStatus()), 2);
        QCOMPARE(fm->m_oTrendTimeManager.takeKeyRequestID("600800-1", 2), -1);
        fm->slotDealConnectStateChanged(EConnectState(0));
        QVERIFY(!fm->isNetConnected());
        QCOMPARE(spy.size(), 2);
        QCOMPARE(*static_cast<const int *>(spy.at(0).first().constData()), 2);
        QCOMPARE(*static_cast<const int *>(spy.at(1).first().constData()), 0);
    }

    void dispatchIgnoresAndClears()
    {
        int dummy = 0;
        fm->slotDealFinanceDataApi(&dummy, EFunCode(5));
        fm->slotDealFinanceDataApi(nullptr, FUN_RQS_ZXGRT);
        TAG_ANS_MIN answer;
        answer.m_oFinanceInfo = info("600900", 1);
        answer.m_lstMin = {point("202401020931", "1", "1", "1")};
        fm->slotDealFinanceDataApi(&answer, FUN_RQS_MIN);
        fm->clearCacheByKey("600900-1", QuoteInditor(8));
        fm->clearCacheByKey("600900-1", QuoteInditor(-1));
        QCOMPARE(fm->subMinDetails("600900-1").size(), 1);
        fm->clearCacheByKey("600900-1");
        QVERIFY(fm->subMinDetails("600900-1").isEmpty());
    }

    void leastRecentlyUsedKLines()
    {
        TAG_ANS_KLINE answer;
        answer.m_iKLineType = KLINE_DAY;
        answer.m_lstKLine = {bar(20240101000000, "1"), bar(20240102000000, "2")};
        for (int i = 0; i < 5001; ++i) {
            answer.m_oFinanceInfo = info(QByteArray::number(i).constData(), 99);
            fm->slotDealFinanceDataApi(&answer, FUN_RQS_KLINE);
            if (i == 0)
                QCOMPARE(fm->subKLinDetails("0-99").size(), 2);
        }
        QVERIFY(fm->subKLinDetails("0-99").isEmpty());
        QCOMPARE(fm->subKLinDetails("5000-99").size(), 2);
    }
};

VX_TEST_MAIN(TestMarketStoreManagers)
#include "tst_marketstore_managers.moc"
