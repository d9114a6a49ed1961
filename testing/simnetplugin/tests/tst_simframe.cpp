// The demo start, offscreen, on empty local databases: the frame loads the
// simulated back end from demo/ and the base-data loader from plugins/; the
// test plays the login screen. After the login answer the hand-over runs the
// loader to its finished status, 0x1000C is posted and the main frame opens
// with the scenario's menus.

#include "../simbackend.h"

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
#include <vxmainframe/clientmenulayout.h>
#include <vxmainframe/hmainframe.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxpresenterclass.h>

#include <QApplication>
#include <QAtomicInt>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using F = Quorix_Fields;

namespace {

struct DemoServices : public vxcore::HCoreServices
{
    QString pluginFolder() override { return QStringLiteral(VX_TEST_APP_DIR "/plugins"); }
    QString demoPluginFolder() override { return QStringLiteral(VX_TEST_APP_DIR "/demo"); }
    QString skinFolder() override { return AppFolder::resPath(QStringLiteral("skins")); }
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

class FinishWatcher : public VxPresenterClass
{
public:
    FinishWatcher()
        : VxPresenterClass(QStringLiteral("Test.FinishWatcher"))
    {
        SubEvent(pluginPid(), EventMsgID::BASEDATA_LOADFINISHED, 1);
    }
    void ProcEventMsg(QString, QVariant id, QVariant) override
    {
        if (id.toInt() == EventMsgID::BASEDATA_LOADFINISHED)
            finished.ref();
    }
    QAtomicInt finished;
};

// Set for the second start: the application folder of the first.
const char kSecondStartVariable[] = "VX_SIMFRAME_SECOND_START";

ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void sendFromLoginScreen(const QVariantMap &row)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(row);
    VxMainFrameInterface::GetInstance()->slotSendRequest(pack.GetPackedMsg(false));
}

} // namespace

class TestSimFrame : public QObject
{
    Q_OBJECT

private slots:
    void loginOpensTheFrameWithTheScenarioMenus()
    {
        // A second start runs in the application folder the first one left.
        const QString again = qEnvironmentVariable(kSecondStartVariable);
        std::unique_ptr<VxTesting::TestWorkspace> workspace;
        if (again.isEmpty()) {
            workspace.reset(new VxTesting::TestWorkspace);
            QVERIFY(workspace->copyResources());
        } else {
            AppFolder::setPath(again);
        }
        QDir::setCurrent(AppFolder::path());
        DemoServices services;
        vxcore::HCoreServices::setCurrent(&services);
        HConfig::instance().scenarioFile = AppFolder::filePath(QStringLiteral("res/demo/scenario.json"));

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
        // The simulated back end comes up from demo/ and reports the connection.
        QTRY_COMPARE_WITH_TIMEOUT(HCore::instance()->getCommonInfo(Portiva::ConnectStatus).toString(),
                                  NET_STATE::CONNECTED, 20000);
        FinishWatcher watcher;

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
        QVERIFY(watcher.finished.loadAcquire() >= 1);
        QVariant status;
        CBusinessDataBase::GetInstance()->GetCacheData(Constants::BASE_DATA_LOAD_STATUS, status);
        QCOMPARE(status.toMap().value(F::System::requestExeStatus).toString(), QStringLiteral("loaded"));

        auto *frame = qobject_cast<HMainFrame *>(iface->getMainFrame());
        QVERIFY(frame);
        for (const QString &id : {QStringLiteral("10000"), QStringLiteral("10001"), QStringLiteral("10011")})
            QVERIFY2(sysMenuMap.contains(id), qPrintable(id));
        QCOMPARE(sysMenuMap.value(QStringLiteral("10000"))->menuCaption, QStringLiteral("Trading"));
        frame->show();
        QCoreApplication::processEvents();
        QVERIFY(frame->grab().save(QStringLiteral(VX_TEST_BIN_DIR "/simframe.png")));
        // The close step of the plug-ins, as at the end of a session.
        iface->unloadCommonPluginList();

        // The scenario's system configuration carries the order database's
        // layout version, as a real back end does; the order database was
        // opened under it.
        const QString version = HCore::instance()->settings(Constants::ZEVAL_FASTDB_VERSION).toString();
        QCOMPARE(version, QStringLiteral("1"));
        const QJsonObject opened =
            QJsonDocument::fromJson(HCore::instance()->settings(QStringLiteral("fastdb_file_version")).toString().toUtf8())
                .object();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.begin().value().toString(), version);
        const QString orderDb = AppFolder::filePath(QStringLiteral("work/demo/") + opened.begin().key() + QStringLiteral(".fdb"));
        QVERIFY(QFileInfo::exists(orderDb));
        vxcore::HCoreServices::setCurrent(nullptr);
        if (!again.isEmpty())
            return;

        // The next start of the demo keeps the order database: the same file
        // (a second name keeps its inode taken, so a new file cannot reuse it).
        const QString marker = workspace->filePath(QStringLiteral("orderdb.link"));
        QCOMPARE(::link(QFile::encodeName(orderDb).constData(), QFile::encodeName(marker).constData()), 0);
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kSecondStartVariable), AppFolder::path());
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("loginOpensTheFrameWithTheScenarioMenus")});
        QVERIFY(second.waitForFinished(60000));
        const QString log = QString::fromUtf8(second.readAll());
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, qPrintable(log));
        QVERIFY2(!log.contains(QLatin1String("delete db file")) && !log.contains(QLatin1String("delete damaged db file")),
                 qPrintable(log));
        QCOMPARE(inodeOf(orderDb), inodeOf(marker));
    }
};

VX_TEST_MAIN(TestSimFrame)
#include "tst_simframe.moc"
