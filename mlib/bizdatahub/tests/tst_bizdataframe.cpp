// The offscreen start of the trading frame on the simulated back end: once
// the base data are loaded, the main frame creates the business data manager
// among its common plug-ins. Its presenter answers on the bus under
// "VXApp.BizDataHub", the business clock runs on from the cached business
// date-time and posts the bidding-session stop events from the trading times
// the simulator answered, tracking stays off as shipped, and the unload hands
// over to the base trading data manager.

#include <bizdatahub/logtrackclass.h>

#include <basetradedatahub/basebusinessdatainterface.h>
#include <simnetplugin/simbackend.h>
#include <appcore/logincodec.h>
#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcfg/hconfig.h>
#include <vxcore/hcore.h>
#include <vxcore/hcoreservices.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/sessionkeys.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxpresenterclass.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTimer>
#include <QtTest>

using F = Quorix_Fields;

namespace {

struct DemoServices : public vxcore::HCoreServices
{
    QString pluginFolder() override { return QStringLiteral(VX_TEST_APP_DIR "/plugins"); }
    QString demoPluginFolder() override { return QStringLiteral(VX_TEST_APP_DIR "/demo"); }
    QString skinFolder() override { return AppFolder::resPath(QStringLiteral("skins")); }
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

// Keeps the stop events and posts business date-times.
class Watcher : public VxPresenterClass
{
public:
    Watcher()
        : VxPresenterClass(QStringLiteral("Test.BizDataFrame.Watcher"))
    {
        SubEvent(pluginPid(), EventMsgID::SYSMARKETTRADETIMESTOPNOTIFY, 1);
    }
    void ProcEventMsg(QString source, QVariant id, QVariant body) override
    {
        if (id.toInt() != EventMsgID::SYSMARKETTRADETIMESTOPNOTIFY)
            return;
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        stops.append(source + QLatin1Char(':') +
                     unpack.GetAllValue().value(0).value(F::UserAccount::securityExchange).toString());
    }
    QStringList stopsSeen()
    {
        QMutexLocker locker(&lock);
        QStringList out = stops;
        out.sort();
        return out;
    }
    void postDate(qint64 ms)
    {
        CPackMessageCommon pack;
        pack.AddVaule(F::System::businessDate, QString::number(ms));
        auto *event = new CEventMessageCommon;
        event->SetType(EventMsgID::BUSINESSDATETIMEUPDATE);
        event->SetSrcid(pluginPid());
        event->SetMsg(pack.GetPackedMsg(false));
        PutEvent(pluginPid(), event);
    }
    QMutex lock;
    QStringList stops;
};

void sendFromLoginScreen(const QVariantMap &row)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(row);
    VxMainFrameInterface::GetInstance()->slotSendRequest(pack.GetPackedMsg(false));
}

// The bidding-session stop times of the two exchanges in the simulator's
// trading-time answer.
bool addStopTimes(const QString &scenarioFile)
{
    QFile file(scenarioFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject answers = root.value("answers").toObject();
    QJsonObject times = answers.value("122264").toObject();
    QJsonArray rows = times.value("rows").toArray();
    for (const char *exchange : {"1", "2"})
        rows.append(QJsonObject{{"1301", exchange}, {"10145", "1"}, {"11424", "092500"}});
    times.insert("rows", rows);
    answers.insert("122264", times);
    root.insert("answers", answers);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QJsonDocument(root).toJson()) > 0;
}

} // namespace

class TestBizDataFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameStartsBizDataHub()
    {
        VxTesting::TestWorkspace workspace;
        QVERIFY(workspace.copyResources());
        QDir::setCurrent(AppFolder::path());
        DemoServices services;
        vxcore::HCoreServices::setCurrent(&services);
        const QString scenario = AppFolder::filePath(QStringLiteral("res/demo/scenario.json"));
        QVERIFY(addStopTimes(scenario));
        HConfig::instance().scenarioFile = scenario;

        VxMainFrameInterface *iface = VxMainFrameInterface::GetInstance();
        bool frameLoaded = false;
        QString loginStatus;
        connect(iface, &VxMainFrameInterface::mainFrameLoadFinished, this, [&] { frameLoaded = true; });
        connect(iface, &VxMainFrameInterface::signalReceiveResponse, this,
                [&](const QVariant &type, const QVariant &body) {
                    CUnPackMessageCommon unpack;
                    unpack.SetUnPackMsg(body, false);
                    const QVariantMap head = unpack.GetAllValue().value(0);
                    if (type.toString() == Quorix_MsgType::userResponse) {
                        loginStatus = head.value(F::System::requestExeStatus).toString();
                        if (loginStatus == QLatin1String("0"))
                            sendFromLoginScreen({{F::UserAccount::userID, QStringLiteral("demo")},
                                                 {F::UserAccount::menuType, QStringLiteral("1")},
                                                 {F::System::msgType, Quorix_MsgType::menuConfigurationRequest}});
                    } else if (type.toString() == Quorix_MsgType::menuConfigurationResponse) {
                        QTimer::singleShot(0, iface, &VxMainFrameInterface::slotLoginToMainFrame);
                    }
                });
        iface->Init(qobject_cast<QApplication *>(QCoreApplication::instance()));
        QTRY_COMPARE_WITH_TIMEOUT(HCore::instance()->getCommonInfo(Portiva::ConnectStatus).toString(),
                                  NET_STATE::CONNECTED, 20000);
        Watcher watcher;

        iface->slotLoginSuccessed(QStringLiteral("demo"), QString());
        sendFromLoginScreen({{F::UserAccount::userID, QStringLiteral("demo")},
                             {F::UserAccount::usrPassword, AppCore::encodePassword(QStringLiteral("Demo@2026"))},
                             {QStringLiteral("10036"), QStringLiteral("6")},
                             {QStringLiteral("11362"), QStringLiteral("CheckCode")},
                             {QStringLiteral("11363"), VxSim::SimBackEnd::expectedCheckCode()},
                             {F::UserAccount::userRequestType, QStringLiteral("1")},
                             {F::System::msgType, Quorix_MsgType::userRequest}});
        QTRY_COMPARE_WITH_TIMEOUT(loginStatus, QStringLiteral("0"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(frameLoaded, 40000);

        // The base trading data manager was started with the common plug-ins.
        QTRY_VERIFY_WITH_TIMEOUT(BaseTradeData::presenter(), 10000);

        // The clock runs on from the cached business date-time.
        CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
        const QDateTime start = cache->getCurrentBusinessDateTime();
        QVERIFY(start.isValid());
        QTest::qWait(2500);
        const qint64 ran = start.secsTo(cache->getCurrentBusinessDateTime());
        QVERIFY2(ran >= 1 && ran <= 4, qPrintable(QString::number(ran)));

        // Its presenter takes the date events: at 09:25:00 the next tick
        // passes both bidding stops (or they have passed already today).
        watcher.postDate(QDateTime(start.date(), QTime(9, 25)).toMSecsSinceEpoch());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.stopsSeen(), (QStringList{"VXApp.BizDataHub:1", "VXApp.BizDataHub:2"}), 5000);

        // Tracking stays off as shipped.
        QVERIFY(!LogTrackClass::instance()->trackThread());

        iface->unloadCommonPluginList();
        QVERIFY(!BaseTradeData::presenter());
        vxcore::HCoreServices::setCurrent(nullptr);
    }
};

VX_TEST_MAIN(TestBizDataFrame)
#include "tst_bizdataframe.moc"
