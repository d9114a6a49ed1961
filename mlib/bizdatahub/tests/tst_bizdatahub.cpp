// The business data manager and its services: the business clock with its
// ticks driven by the test, the resource monitor over fixture /proc files
// (and once over this machine's), and the manager's start, usage tracking
// and close.

#include <bizdatahub/bizdatahub.h>
#include <bizdatahub/businessdatemanger.h>
#include <bizdatahub/logtrackclass.h>
#include <bizdatahub/presenterclass.h>
#include <bizdatahub/systemresourcemonitor.h>

#include <basetradedatahub/basebusinessdatainterface.h>
#include <simnetplugin/simbackend.h>
#include <usagetrackkit/usagetrackkit.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcfg/configmanager.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxutils/vxthread.h>
#include <vxwidget/vxpresenterclass.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using F = Quorix_Fields;
using Row = QMap<QString, QVariant>;
using BizData::BusinessDateManger;

namespace {

// Events the clock sent, as (type, first body row).
struct ClockEvents
{
    explicit ClockEvents(BusinessDateManger *clock)
    {
        QObject::connect(
            clock, &BusinessDateManger::signalSendEventMsg, clock,
            [this](CEventMessageCommon *event) {
                CUnPackMessageCommon unpack;
                unpack.SetUnPackMsg(event->GetMsg(), false);
                list.append(qMakePair(event->GetType().toInt(), unpack.GetAllValue().value(0)));
                delete event;
            },
            Qt::DirectConnection);
    }
    int count(int type) const
    {
        int n = 0;
        for (const auto &e : list)
            n += e.first == type ? 1 : 0;
        return n;
    }
    QList<QPair<int, Row>> list;
};

qlonglong msecs(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss")).toMSecsSinceEpoch();
}

// Posts bus events from the test.
class Poster : public VxPresenterClass
{
public:
    Poster()
        : VxPresenterClass(QStringLiteral("Test.BizData.Poster"))
    {
    }
    void post(int type, const QVariant &body)
    {
        auto *event = new CEventMessageCommon;
        event->SetType(type);
        event->SetSrcid(pluginPid());
        event->SetMsg(body);
        PutEvent(pluginPid(), event);
    }
    void postDate(int type, const QVariant &value)
    {
        CPackMessageCommon pack;
        if (value.isValid())
            pack.AddVaule(F::System::businessDate, value);
        post(type, pack.GetPackedMsg(false));
    }
};

// The main frame's bottom bar: keeps the notice texts it receives.
class BottomBar : public VxPresenterClass
{
public:
    BottomBar()
        : VxPresenterClass(PluginID::BOTTOM_WIDGET)
    {
    }
    void ProcEventMsg(QString, QVariant type, QVariant body) override
    {
        if (type.toInt() != EventMsgID::CLIENT_BOTTOMMESSGE)
            return;
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        texts.append(unpack.GetAllValue().value(0).value(QStringLiteral("msgContents")).toString());
    }
    QStringList contents()
    {
        QMutexLocker locker(&lock);
        return texts;
    }
    QMutex lock;
    QStringList texts;
};

QList<QJsonObject> trackedLines()
{
    QFile file(usagetrackkit::eventFilePath());
    QList<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    return lines;
}

} // namespace

class TestBizDataHub : public QObject
{
    Q_OBJECT

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    std::unique_ptr<VxSim::SimBackEnd> m_sim;

    // Fixture /proc and /sys files: eth0 and ppp0 count, the loopback, the
    // wireless and the tunnel do not.
    QString writeProc(const QString &name, qulonglong totalKb, qulonglong availKb, int busyPercent)
    {
        const QString root = m_workspace->filePath(name);
        m_workspace->writeFile(name + "/proc/meminfo", QStringLiteral("MemTotal:       %1 kB\nMemFree:  1 kB\n"
                                                                      "MemAvailable:   %2 kB\nBuffers: 0 kB\n")
                                                           .arg(totalKb)
                                                           .arg(availKb)
                                                           .toUtf8());
        m_workspace->writeFile(name + "/proc/stat", "cpu  1000 0 500 10000 0 0 0 0 0 0\ncpu0 1 1 1 1\n");
        // After the wait: 1000 ticks more, busyPercent of them busy.
        m_workspace->writeFile(name + "/stat.after", QStringLiteral("cpu  %1 0 500 %2 0 0 0 0 0 0\n")
                                                         .arg(1000 + busyPercent * 10)
                                                         .arg(10000 + (100 - busyPercent) * 10)
                                                         .toUtf8());
        const QByteArray dev =
            "Inter-|   Receive                                                |  Transmit\n"
            " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls "
            "carrier compressed\n"
            "    lo: 900000 10 0 0 0 0 0 0 900000 10 0 0 0 0 0 0\n"
            "  eth0: 5000000000 10 0 0 0 0 0 0 7000000000 10 0 0 0 0 0 0\n"
            " wlan0: 800 10 0 0 0 0 0 0 800 10 0 0 0 0 0 0\n"
            "  ppp0: 100 10 0 0 0 0 0 0 200 10 0 0 0 0 0 0\n"
            "  tun0: 300 10 0 0 0 0 0 0 300 10 0 0 0 0 0 0\n";
        m_workspace->writeFile(name + "/proc/net/dev", dev);
        QByteArray after = dev;
        after.replace("5000000000", "5000001000").replace("7000000000", "7000002000").replace(" 100 ", " 150 ");
        m_workspace->writeFile(name + "/dev.after", after);
        for (const auto &iface :
             {qMakePair(QString("lo"), 772), qMakePair(QString("eth0"), 1), qMakePair(QString("wlan0"), 1),
              qMakePair(QString("ppp0"), 512), qMakePair(QString("tun0"), 65534)})
            m_workspace->writeFile(name + "/sys/class/net/" + iface.first + "/type",
                                   QByteArray::number(iface.second) + "\n");
        m_workspace->writeFile(name + "/sys/class/net/wlan0/wireless/.keep", "");
        return root;
    }

    // The two waits of a sample bring the second readings.
    SystemResourceSource fixtureSource(const QString &root)
    {
        SystemResourceSource source;
        source.root = root;
        auto waits = std::make_shared<int>(0);
        source.wait = [root, waits](int) {
            const QString from = ++*waits == 1 ? QStringLiteral("/dev.after") : QStringLiteral("/stat.after");
            const QString to = *waits == 1 ? QStringLiteral("/proc/net/dev") : QStringLiteral("/proc/stat");
            QFile::remove(root + to);
            QFile::copy(root + from, root + to);
        };
        return source;
    }

private slots:
    void initTestCase()
    {
        m_workspace.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_workspace->isValid());
        QVERIFY(m_workspace->copyResources());
        ConfigManager::instance()->init(QStringLiteral("tester"));
        ConfigManager::instance()->initSettingDatabase();
        VxSim::SimScenario scenario;
        scenario.staticConfig[Constants::LOGTRACKEVENT_ENABLE].insert(QLatin1String(Constants::IS_OPEN),
                                                                      QStringLiteral("0"));
        m_sim.reset(new VxSim::SimBackEnd(scenario));
        m_sim->start();
    }
    void cleanupTestCase()
    {
        m_sim.reset();
        m_workspace.reset();
    }

    // The clock, ticked by the test.
    void clockCrossesMidnight()
    {
        BusinessDateManger clock;
        ClockEvents events(&clock);
        clock.slotBusinessDateInited(msecs("2026-03-02 23:59:59"));
        clock.tick();
        QCOMPARE(clock.currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), QStringLiteral("2026-03-03 00:00:00"));
        QCOMPARE(events.count(EventMsgID::BUSINESSNATUREDATECHANGED), 1);
        QCOMPARE(CBusinessDataBase::GetInstance()->getCurrentBusinessDateTime(), clock.currentDateTime());
        clock.tick();
        QCOMPARE(events.list.size(), 1);
    }
    void clockNewDateTimeMovesWithoutEvent()
    {
        BusinessDateManger clock;
        ClockEvents events(&clock);
        clock.slotBusinessDateInited(msecs("2026-03-02 15:00:00"));
        const int timer = clock.timer();
        QVERIFY(timer != 0);
        clock.tick();
        clock.slotBusinessDateInited(msecs("2026-03-03 09:00:00"));
        QCOMPARE(clock.timer(), timer); // two inits, one timer
        clock.tick();
        QCOMPARE(clock.currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), QStringLiteral("2026-03-03 09:00:01"));
        QCOMPARE(events.count(EventMsgID::BUSINESSNATUREDATECHANGED), 0);
    }
    // Stop events once per exchange, strictly after the stop time.
    void clockStopEvents()
    {
        const QVariantList times{
            QVariantMap{{"1301", "1"}, {"10145", "1"}, {"11424", "092500"}},
            QVariantMap{{"1301", "2"}, {"10145", "2"}, {"11424", "080000"}},
            QVariantMap{{"1301", "2"}, {"10145", "1"}, {"11424", "092501"}},
        };
        CBusinessDataBase::GetInstance()->SetCacheData(Constants::SYSMARKET_TRADETIME, times);
        BusinessDateManger clock;
        ClockEvents events(&clock);
        clock.slotBusinessDateInited(msecs("2026-03-03 09:24:59"));
        clock.tick(); // 09:25:00
        QCOMPARE(events.list.size(), 0);
        clock.tick(); // 09:25:01: Shanghai's stop has passed
        QCOMPARE(events.list.size(), 1);
        QCOMPARE(events.list.at(0).first, int(EventMsgID::SYSMARKETTRADETIMESTOPNOTIFY));
        QCOMPARE(events.list.at(0).second.value("1301").toString(), QStringLiteral("1"));
        QCOMPARE(events.list.at(0).second.value("10145").toString(), QStringLiteral("1"));
        clock.tick(); // 09:25:02: Shenzhen's
        QCOMPARE(events.list.size(), 2);
        QCOMPARE(events.list.at(1).second.value("1301").toString(), QStringLiteral("2"));
        // A new date-time neither resets the flags nor repeats the events.
        clock.slotBusinessDateInited(msecs("2026-03-04 09:24:59"));
        for (int i = 0; i < 5; ++i)
            clock.tick();
        QCOMPARE(events.count(EventMsgID::SYSMARKETTRADETIMESTOPNOTIFY), 2);
        CBusinessDataBase::GetInstance()->SetCacheData(Constants::SYSMARKET_TRADETIME, QVariantList());
    }

    // Thresholds of the resource monitor, with their defaults.
    void monitorNotices_data()
    {
        QTest::addColumn<qulonglong>("totalKb");
        QTest::addColumn<qulonglong>("availKb");
        QTest::addColumn<int>("busy");
        QTest::addColumn<QString>("text"); // empty: no notice
        const qulonglong big = 100000000;
        QTest::newRow("memory 91 %") << big << 9000000ULL << 5 << "系统资源告警！物理内存使用率超过90。";
        QTest::newRow("memory 90 %") << big << 10000000ULL << 5 << QString();
        QTest::newRow("exactly 300 MiB free")
            << 3072000ULL << 307200ULL << 5 << "系统资源告警！可用的物理内存低于300MB。";
        QTest::newRow("301 MiB free") << 3082240ULL << 308224ULL << 5 << QString();
        QTest::newRow("processor 95 %") << big << 50000000ULL << 95 << "系统资源告警！CPU的使用率超过90。";
        QTest::newRow("processor 90 %") << big << 50000000ULL << 90 << QString();
        QTest::newRow("all three, in order")
            << 3000000ULL << 100000ULL << 95
            << "系统资源告警！物理内存使用率超过90。CPU的使用率超过90。可用的物理内存低于300MB。";
    }
    void monitorNotices()
    {
        QFETCH(qulonglong, totalKb);
        QFETCH(qulonglong, availKb);
        QFETCH(int, busy);
        QFETCH(QString, text);
        SystemResourceMonitor monitor;
        monitor.setSource(fixtureSource(writeProc(QTest::currentDataTag(), totalKb, availKb, busy)));
        QSignalSpy notices(&monitor, &SystemResourceMonitor::PopSingleMessage);
        monitor.StartMonitorSystemResource();
        QCOMPARE(notices.size(), text.isEmpty() ? 0 : 1);
        if (text.isEmpty())
            return;
        const QVariantMap notice = notices.first().first().toMap();
        QCOMPARE(notice.value("msgContents").toString(), text);
        QCOMPARE(notice.value("msgType").toInt(), 1);
        QCOMPARE(notice.value("msgLevel").toInt(), 2);
        QCOMPARE(notice.value("msgPop").toBool(), true);
        QVERIFY(qAbs(notice.value("msgTime").toDateTime().secsTo(QDateTime::currentDateTime())) < 60);
    }

    // Traffic over Ethernet and PPP only, in 64 bits.
    void monitorTraffic()
    {
        SystemResourceSource source;
        source.root = writeProc(QStringLiteral("traffic"), 1000000, 500000, 5);
        quint64 received = 0;
        quint64 sent = 0;
        QVERIFY(source.readNetworkTotals(received, sent));
        QCOMPARE(received, Q_UINT64_C(5000000100));
        QCOMPARE(sent, Q_UINT64_C(7000000200));
        source.root = m_workspace->filePath(QStringLiteral("nothing"));
        QVERIFY(!source.readNetworkTotals(received, sent));
        quint32 load = 0;
        quint64 avail = 0;
        QVERIFY(!source.readMemory(load, avail));
    }

    // A fresh user: the three thresholds are written with their defaults.
    void monitorWritesDefaults()
    {
        ConfigManager::instance()->init(QStringLiteral("fresh"));
        ConfigManager::instance()->initSettingDatabase();
        HCore *core = HCore::instance();
        QVERIFY(!core->settings(Constants::MEMORYUSED_WARNTHRESHOLD).isValid());
        {
            SystemResourceMonitor monitor;
        }
        QCOMPARE(core->settings(Constants::MEMORYUSED_WARNTHRESHOLD).toInt(), 90);
        QCOMPARE(core->settings(Constants::MEMORYUSEABLE_WARNTHRESHOLD).toInt(), 300);
        QCOMPARE(core->settings(Constants::CPUUSED_WARNTHRESHOLD).toInt(), 90);
        core->saveSetting(Constants::CPUUSED_WARNTHRESHOLD, 50);
        {
            SystemResourceMonitor monitor;
        }
        QCOMPARE(core->settings(Constants::CPUUSED_WARNTHRESHOLD).toInt(), 50);
    }

    // This machine, with shorter waits.
    void monitorLiveSample()
    {
        SystemResourceSource source;
        quint32 load = 0;
        quint64 avail = 0;
        QVERIFY(source.readMemory(load, avail));
        QVERIFY(load <= 100);
        QVERIFY(avail > 0);
        quint64 idle = 0, kernel = 0, user = 0;
        QVERIFY(source.readProcessorTimes(idle, kernel, user));
        QVERIFY(kernel >= idle);
        QVERIFY(user > 0);
        quint64 received = 0, sent = 0;
        QVERIFY(source.readNetworkTotals(received, sent));

        QStringList lines;
        static QStringList *sink = nullptr;
        sink = &lines;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.startsWith(QStringLiteral("物理内存使用率:")))
                sink->append(text);
            previous(type, context, text);
        });
        SystemResourceMonitor monitor;
        source.wait = [](int) { QThread::msleep(200); };
        monitor.setSource(source);
        monitor.StartMonitorSystemResource();
        qInstallMessageHandler(previous);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("CPU的使用率： ")), qPrintable(lines.first()));
    }

    // The manager with tracking off: one clock, one presenter, the cache's
    // date-time first, the date events passed on, usage events dropped;
    // destruction closes presenter, clock and monitor in that order.
    void managerWithTrackingOff()
    {
        const QDateTime cached = QDateTime::fromString("2026-05-06 10:00:00", "yyyy-MM-dd hh:mm:ss");
        CBusinessDataBase::GetInstance()->setCurrentBusinessDateTime(cached);
        auto *hub = new BizDataHub;
        hub->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("VXApp.BizDataHub"));
        hub->initialize();
        BusinessDateManger *clock = hub->businessDateManager();
        BizData::PresenterClass *presenter = hub->presenter();
        SystemResourceMonitor *monitor = hub->resourceMonitor();
        hub->initialize();
        QCOMPARE(hub->businessDateManager(), clock);
        QCOMPARE(hub->presenter(), presenter);
        QCOMPARE(hub->resourceMonitor(), monitor);
        QCOMPARE(presenter->pluginPid(), QStringLiteral("VXApp.BizDataHub"));
        QVERIFY(clock->thread() != thread());
        QVERIFY(BaseTradeData::presenter());
        QTRY_VERIFY_WITH_TIMEOUT(clock->timer() != 0, 5000);
        // Read on the clock's thread.
        auto clockTime = [clock] {
            QDateTime t;
            QMetaObject::invokeMethod(
                clock, [&] { t = clock->currentDateTime(); }, Qt::BlockingQueuedConnection);
            return t;
        };
        const qint64 drift = cached.secsTo(clockTime());
        QVERIFY2(drift >= 0 && drift <= 3, qPrintable(QString::number(drift)));

        Poster poster;
        poster.postDate(EventMsgID::BUSINESSDATETIMEUPDATE, QStringLiteral("1767225600000"));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(clockTime().toMSecsSinceEpoch() - 1767225600000LL) <= 3000, 5000);
        poster.postDate(EventMsgID::BUSINESSDATETIMEINITED, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(clockTime().toMSecsSinceEpoch() <= 3000, 5000);

        // Tracking is off: the event reaches no library call.
        poster.post(EventMsgID::LOGTRACKEVENT, QVariantMap{{"page", "orders"}});
        QTest::qWait(300);
        QVERIFY(!LogTrackClass::instance()->trackThread());
        QVERIFY(usagetrackkit::eventFilePath().isEmpty());

        // The monitor's notice goes to the bottom bar.
        BottomBar bar;
        emit monitor->PopSingleMessage(QVariantMap{{"msgContents", "warned"}, {"msgType", 1}});
        QTRY_COMPARE_WITH_TIMEOUT(bar.contents(), QStringList{"warned"}, 5000);

        QStringList order;
        connect(
            presenter, &VxPresenterClass::signalDestroying, this, [&] { order << "presenter"; }, Qt::DirectConnection);
        connect(
            clock, &QObject::destroyed, this, [&] { order << "clock"; }, Qt::DirectConnection);
        connect(
            monitor, &QObject::destroyed, this, [&] { order << "monitor"; }, Qt::DirectConnection);
        delete hub;
        QCOMPARE(order, (QStringList{"presenter", "clock", "monitor"}));
    }

    // doBeforeClose hands over to the base trading data manager.
    void doBeforeCloseClosesBaseData()
    {
        BizDataHub hub;
        QVERIFY(BaseTradeData::presenter());
        hub.doBeforeClose();
        QVERIFY(!BaseTradeData::presenter());
    }

    // Tracking on: one line per event, values as text, masked, flushed
    // at once; a second start makes no second thread.
    void managerWithTrackingOn()
    {
        CDataBase::GetInstance()->SetStaticCfgValue(Constants::LOGTRACKEVENT_ENABLE, QLatin1String(Constants::IS_OPEN),
                                                    QStringLiteral("1"), false);
        BizDataHub hub;
        hub.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("VXApp.BizDataHub"));
        hub.initialize();
        VxThread *thread = LogTrackClass::instance()->trackThread();
        QVERIFY(thread);
        hub.initialize();
        LogTrackClass::instance()->start();
        QCOMPARE(LogTrackClass::instance()->trackThread(), thread);
        QTRY_VERIFY_WITH_TIMEOUT(!usagetrackkit::eventFilePath().isEmpty(), 5000);
        QVERIFY(usagetrackkit::eventFilePath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));

        Poster poster;
        poster.post(EventMsgID::LOGTRACKEVENT, QVariantMap{{"page", "orders"}, {"count", 3}, {"ok", true}});
        QTRY_COMPARE_WITH_TIMEOUT(trackedLines().size(), 1, 5000);
        poster.post(EventMsgID::LOGTRACKEVENT, QVariantMap{{"password", "hunter2"}, {"count", 4.5}});
        QTRY_COMPARE_WITH_TIMEOUT(trackedLines().size(), 2, 5000);
        const QList<QJsonObject> lines = trackedLines();
        const QJsonObject first = lines.at(0).value("properties").toObject();
        QCOMPARE(first.value("page").toString(), QStringLiteral("orders"));
        QCOMPARE(first.value("count").toString(), QStringLiteral("3"));
        QCOMPARE(first.value("ok").toString(), QStringLiteral("true"));
        QVERIFY(QDateTime::fromString(lines.at(0).value("time").toString(), Qt::ISODateWithMs).isValid());
        const QJsonObject second = lines.at(1).value("properties").toObject();
        QCOMPARE(second.value("count").toString(), QStringLiteral("4.5"));
        QVERIFY(second.value("password").toString() != QLatin1String("hunter2"));
        QFile file(usagetrackkit::eventFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("hunter2"));
        CDataBase::GetInstance()->SetStaticCfgValue(Constants::LOGTRACKEVENT_ENABLE, QLatin1String(Constants::IS_OPEN),
                                                    QStringLiteral("0"), false);
    }
};

VX_TEST_MAIN(TestBizDataHub)
#include "tst_bizdatahub.moc"
