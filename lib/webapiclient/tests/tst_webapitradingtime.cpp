// The trading calendar, trading-time tables and chart time axes, with the
// tables served by the loopback HTTP server and today injected.

#include <webapiclient/rkrequesttransactiontime.h>

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace VxTesting;

namespace {

const QDate kFriday(2024, 1, 5);
const QDate kMonday(2024, 1, 8);
const QDate kTuesday(2024, 1, 9);
const QDate kSunday(2024, 1, 14);

qint64 ms(const QDate &date)
{
    return QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
}

QByteArray answer(const QJsonArray &rows)
{
    return QJsonDocument(QJsonObject{{"state", 1}, {"msg", "ok"}, {"data", rows}}).toJson(QJsonDocument::Compact);
}

QJsonObject market(int code, int zone, const QString &config)
{
    return {{"EXCH_CD", code}, {"TRD_PLAT_CD", 1}, {"EXCH_ZONE", zone}, {"TRD_TIME_CFG", config}};
}

QJsonObject day(const QDate &natural, const QDate &prev, const QDate &next, bool night = false)
{
    return {{"EXCH_ESHT", "SSE"}, {"EXCH_MIC", "XSHG"}, {"IS_TRD", "1"}, {"NORM_DT", double(ms(natural))},
            {"NXT_DT", double(ms(next))}, {"PRE_DT", double(ms(prev))}, {"TRD_DT", double(ms(natural))},
            {"NIGHT_FLAG", night}};
}

} // namespace

class TestWebApiTradingTime : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;
    RkRequestTransactionTime *m_service = nullptr;

    int count(const QByteArray &path) const
    {
        int n = 0;
        for (const HttpRequest &r : m_server.requests())
            n += r.path == path;
        return n;
    }
    void json(const QByteArray &path, const QByteArray &body, int status = 200)
    {
        m_server.route("POST", path, HttpResponse::text(body, status, "application/json"));
    }
    bool load()
    {
        QSignalSpy finished(m_service, &RkRequestTransactionTime::sigRequestFinished);
        m_service->request();
        return finished.wait(5000) && m_service->requestFinished();
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n[DefaultTransactionTime]\npath=/t/default\nparam=\"{\\\"obj\\\":1}\"\n"
                              "[TradingDayCache]\npath=/t/days\nparam=\"{\\\"obj\\\":2}\"\n"
                              "[BondTransactionTime]\npath=/t/bond\nparam=\"{\\\"code\\\":\\\"%1\\\"}\"\n");
        RkServiceConfig::instance()->setTransferTimeout(400);
        m_service = RkRequestTransactionTime::instance();

        json("/t/default",
             answer({market(101, 8, "{1:[0,T0915-T0925][1,T0930-T1130][1,T1300-T1500]}"),
                     market(102, 8, "{1:[1,T2100-N0230][1,T0900-T1015]}"),
                     market(103, 8, "{1:[1,T0930-T1130][1,T1130-T1300]}"),
                     market(104, 8, "{1:[1,T0930-T1130][1,T1131-T1300]}"),
                     market(105, 8, "{1:[1,T0930-T1130][1,T1132-T1300]}"),
                     market(106, 8, "{1:[1,T0930-T1130]}{5:[0,T0915-T0925][1,T1300-T1500][0,T1500-T1505]}"),
                     market(107, 8, "{1:[0,T0915-T0925]}")}));
        json("/t/days", answer({day(kMonday, kFriday, kTuesday), day(kTuesday, kMonday, QDate(2024, 1, 10), true)}));
        json("/t/bond", answer({QJsonObject{{"SECU_ID", "B1"}, {"TRD_PLAT_CD", 1}, {"EXCH_ZONE", 8},
                                            {"TRD_TIME_CFG", "{1:[1,T2100-N0230][1,T0900-T1015]}"}},
                                QJsonObject{{"SECU_ID", "B2"}, {"EXCH_ZONE", 8},
                                            {"TRD_TIME_CFG", "{1:[1,T0930-T1130]}"}}}));
        QVERIFY(load());
        QVERIFY(QTest::qWaitFor([&] { return m_service->getTradingDay(NaturalDay, kMonday).isValid(); }, 5000));
        m_service->setToday(kMonday);
    }

    void cleanupTestCase() { m_ws.reset(); }

    void parseConfig_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("nextDay");
        QTest::addColumn<bool>("preDay");
        QTest::newRow("zone 8") << "{1:[1,T0930-T1130]}" << 8 << "09:30" << "11:30" << false << false;
        QTest::newRow("zone -5") << "{1:[1,T0930-T1600]}" << -5 << "22:30" << "05:00" << true << false;
        QTest::newRow("zone 99") << "{1:[1,T0930-T1130]}" << 99 << "21:30" << "23:30" << false << false;
        QTest::newRow("colon kept") << "{1:[1,T09:30-T11:30]}" << 8 << "09:30" << "11:30" << false << false;
        QTest::newRow("three digits") << "{1:[1,T930-T1130]}" << 8 << "" << "11:30" << false << false;
        QTest::newRow("no letter") << "{1:[1,0930-T1130]}" << 8 << "" << "11:30" << false << false;
        QTest::newRow("next day") << "{1:[1,T2100-N0230]}" << 8 << "21:00" << "02:30" << true << false;
        QTest::newRow("night") << "{1:[1,P2100-P2300]}" << 8 << "21:00" << "23:00" << false << true;
    }

    void parseConfig()
    {
        QFETCH(QString, config);
        QFETCH(int, zone);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(bool, nextDay);
        QFETCH(bool, preDay);
        WeekTradingTimes times;
        RkRequestTransactionTime::parseTradingTimeConfig(times, config, zone == 99 ? 12 : 8 - zone);
        QCOMPARE(times.value(1).size(), 1);
        const _TransactionTimeData p = times.value(1).first();
        QCOMPARE(p.beginTime, begin);
        QCOMPARE(p.endTime, end);
        QCOMPARE(p.isNextDay, nextDay);
        QCOMPARE(p.isPreDay, preDay);
    }

    void parseGroups()
    {
        WeekTradingTimes times;
        RkRequestTransactionTime::parseTradingTimeConfig(
            times, QStringLiteral("{1:[0,T0915-T0925][x][1,T0930-T1130]}{2:[1,T1300-T1500]}{1:[1,T1300-T1500]}"), 0);
        QCOMPARE(times.keys(), (QList<int>{1, 2}));
        QCOMPARE(times.value(1).size(), 3);
        QCOMPARE(times.value(1).first().timeType, 0);
        QCOMPARE(times.value(1).last().beginTime, QStringLiteral("13:00"));
    }

    void tradingDays()
    {
        QCOMPARE(m_service->getTradingDay(PreviousTradingDay, kMonday), kFriday);
        QCOMPARE(m_service->getTradingDay(NextTradingDay, kMonday), kTuesday);
        QCOMPARE(m_service->getTradingDay(NaturalDay, kMonday), kMonday);
        QVERIFY(!m_service->getTradingDay(NaturalDay, kSunday).isValid());
        QVERIFY(m_service->getTradingDayIsWithNight(kTuesday));
        QVERIFY(!m_service->getTradingDayIsWithNight(kSunday));
    }

    void secsBetween_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("secs");
        QTest::addColumn<bool>("crossed");
        QTest::newRow("after a weekday") << kTuesday << QTime(23, 0) << QTime(9, 0) << 36000 << true;
        QTest::newRow("monday after friday") << kMonday << QTime(23, 0) << QTime(9, 0) << 208800 << true;
        QTest::newRow("forward") << kMonday << QTime(9, 0) << QTime(23, 0) << 50400 << false;
        QTest::newRow("outside calendar") << kSunday << QTime(23, 0) << QTime(9, 0) << -50400 << true;
    }

    void secsBetween()
    {
        QFETCH(QDate, today);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(int, secs);
        QFETCH(bool, crossed);
        m_service->setToday(today);
        bool flag = false;
        QCOMPARE(m_service->getSecsBetween(from, to, &flag), secs);
        QCOMPARE(flag, crossed);
        m_service->setToday(kMonday);
    }

    void tradingTimes()
    {
        QList<_TransactionTimeData> times;
        QVERIFY(m_service->getTradingTimes(times, QString(), 101));
        QCOMPARE(times.size(), 2);
        QCOMPARE(times.first().beginTime, QStringLiteral("09:30"));
        QVERIFY(!m_service->getTradingTimes(times, QString(), 999));

        // Sunday takes Friday's list, every call auction removed.
        m_service->setToday(kSunday);
        QVERIFY(m_service->getTradingTimes(times, QString(), 106));
        QCOMPARE(times.size(), 1);
        QCOMPARE(times.first().beginTime, QStringLiteral("13:00"));
        _TransactionTimeData auction;
        QVERIFY(!m_service->getCpTimeInterval(auction, QString(), 106));
        m_service->setToday(QDate(2024, 1, 12));
        QVERIFY(m_service->getCpTimeInterval(auction, QString(), 106));
        QCOMPARE(auction.beginTime, QStringLiteral("09:15"));
        m_service->setToday(kMonday);
        QVERIFY(!m_service->getCpTimeInterval(auction, QString(), 106));
    }

    void sequence()
    {
        QStringList list{"a", "xN", "b", "xN"};
        RkRequestTransactionTime::adjustTradingTimeSequence(list);
        QCOMPARE(list, (QStringList{"xN", "a", "b"}));
        QStringList plain{"a", "n"};
        RkRequestTransactionTime::adjustTradingTimeSequence(plain);
        QCOMPARE(plain, (QStringList{"a", "n"}));
    }

    void axes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("exchange");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("positions");
        QTest::addColumn<QList<int>>("breakKeys");
        QTest::addColumn<QList<int>>("breakValues");
        QTest::newRow("day") << QString() << 101 << 240 << QStringList{"09:30", "11:30/13:00", "15:00"}
                             << QList<double>{0, 0.5, 1} << QList<int>{120, 240} << QList<int>{0, 5340};
        QTest::newRow("night") << QString() << 102 << 405 << QStringList{"21:00", "+1 02:30/09:00", "+1 10:15"}
                               << QList<double>{0, 330.0 / 405, 1} << QList<int>{330, 405} << QList<int>{0, 23340};
        QTest::newRow("bond night") << QStringLiteral("B1") << 101 << 405
                                    << QStringList{"21:00", "+1 02:30/\n+1 09:00", "+1 10:15"}
                                    << QList<double>{0, 330.0 / 405, 1} << QList<int>{330, 405}
                                    << QList<int>{0, 23340};
        QTest::newRow("adjacent") << QString() << 103 << 210 << QStringList{"09:30", "11:30", "13:00"}
                                  << QList<double>{0, 120.0 / 210, 1} << QList<int>{120, 210} << QList<int>{0, 0};
        QTest::newRow("gap 60 s") << QString() << 104 << 209 << QStringList{"09:30", "11:30/11:31", "13:00"}
                                  << QList<double>{0, 120.0 / 209, 1} << QList<int>{120, 209} << QList<int>{0, 0};
        QTest::newRow("gap 120 s") << QString() << 105 << 208 << QStringList{"09:30", "11:30/11:32", "13:00"}
                                   << QList<double>{0, 120.0 / 208, 1} << QList<int>{120, 208} << QList<int>{0, 60};
        // Only a call auction: nothing on the axis, the built-in axis serves.
        QTest::newRow("auction only") << QString() << 107 << 240
                                      << QStringList{"09:30", "10:30", "11:30/13:00", "14:00", "15:00"}
                                      << QList<double>{0.0, 0.25, 0.5, 0.75, 1.0} << QList<int>{120, 240}
                                      << QList<int>{0, 5400};
    }

    void axes()
    {
        QFETCH(QString, code);
        QFETCH(int, exchange);
        QFETCH(int, total);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, positions);
        QFETCH(QList<int>, breakKeys);
        QFETCH(QList<int>, breakValues);
        const _TimeAxisData axis = m_service->getTransactionTime(code, exchange, false);
        QCOMPARE(axis.totalMinutes, total);
        QCOMPARE(axis.labels, labels);
        QCOMPARE(axis.positions.size(), positions.size());
        for (int i = 0; i < positions.size(); ++i)
            QVERIFY(qFuzzyCompare(1 + axis.positions.at(i), 1 + positions.at(i)));
        QCOMPARE(axis.breaks.keys(), breakKeys);
        QCOMPARE(axis.breaks.values(), breakValues);
    }

    void axisAuction()
    {
        _TimeAxisData axis = m_service->getTransactionTime(QString(), 101, false);
        QCOMPARE(axis.auctionBegin, QStringLiteral("09:15"));
        QCOMPARE(axis.openTime, QStringLiteral("09:30"));
        QCOMPARE(axis.auctionMinutes, 15);
        QCOMPARE(axis.zoneShift, 0);
        axis = m_service->getTransactionTime(QString(), 101, true);
        QCOMPARE(axis.auctionBegin, QString());
        QCOMPARE(axis.auctionMinutes, 0);
        QCOMPARE(axis.openTime, QStringLiteral("09:15"));
        QCOMPARE(axis.labels.first(), QStringLiteral("09:15"));
    }

    void bondsOnDemand()
    {
        m_server.clearRequests();
        QVERIFY(m_service->checkBanTime(QStringLiteral("B1")));
        QCOMPARE(count("/t/bond"), 0);
        QVERIFY(!m_service->checkBanTime(QStringLiteral("ZZ")));
        QCOMPARE(count("/t/bond"), 1);
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().last().body).object().value("code").toString(),
                 QStringLiteral("ZZ"));
        QVERIFY(!m_service->checkBanTime(QStringLiteral("ZZ")));
        QCOMPARE(count("/t/bond"), 1);

        // A silent service ends in the time-out.
        m_server.route("POST", "/t/bond", HttpResponse::never());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!m_service->checkBanTime(QStringLiteral("SLOW")));
        QVERIFY(clock.elapsed() < 4000);
        json("/t/bond", answer({QJsonObject{{"SECU_ID", "W1"}, {"EXCH_ZONE", 8}, {"TRD_TIME_CFG", "{1:[0,T0900-T0905]}"}}}));

        // Off the main thread: answered from the tables, fetched on the main thread.
        bool first = true;
        _TransactionTimeData auction;
        bool cp = true;
        QThread *worker = QThread::create([&] {
            first = m_service->checkBanTime(QStringLiteral("W1"));
            cp = m_service->getCpTimeInterval(auction, QStringLiteral("W1"), 999);
        });
        worker->start();
        QVERIFY(QTest::qWaitFor([&] { return worker->isFinished(); }, 5000));
        delete worker;
        QVERIFY(!first);
        QVERIFY(!cp);
        QVERIFY(QTest::qWaitFor([&] { return count("/t/bond") == 3; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return m_service->checkBanTime(QStringLiteral("W1")); }, 5000));
        QVERIFY(m_service->getCpTimeInterval(auction, QStringLiteral("W1"), 999));
        QCOMPARE(auction.beginTime, QStringLiteral("09:00"));
    }

    void refills()
    {
        // A failed market request keeps the old times and still finishes.
        json("/t/default", "{}", 404);
        json("/t/days", "{broken");
        QVERIFY(load());
        QList<_TransactionTimeData> times;
        QVERIFY(m_service->getTradingTimes(times, QString(), 101));
        // An unreadable calendar empties it.
        QVERIFY(QTest::qWaitFor([&] { return !m_service->getTradingDay(NaturalDay, kMonday).isValid(); }, 5000));
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setProductId(QStringLiteral("P1"));
    TestWebApiTradingTime tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_webapitradingtime.moc"
