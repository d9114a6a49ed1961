// The operations alarm reporter: the flow window, repeats, the daily files
// and their folder, and calls from several threads.

#include <basetradedatahub/warningreportmanager.h>
#include <basetradedatahub/warningreportmanager_p.h>

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxpresenterclass.h>

#include <QFile>
#include <QtTest>

#include <mutex>
#include <thread>
#include <vector>

using Alarm = Quorix_Fields::OmbrelAlarm;
using Row = QVariantMap;

namespace {

Row alarm(const QString &info, const QString &level = "LEVEL_4")
{
    return {{Alarm::OmbrelAlarmInfo, info},
            {Alarm::OmbrelAlarmDescription, "desc " + info},
            {Alarm::OmbrelAlarmLevel, level},
            {Alarm::OmbrelAlarmType, "System"},
            {"extra", "kept"}};
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestAlarms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void twelveInTwoSeconds();
    void repeatsAndTheWindow_data();
    void repeatsAndTheWindow();
    void notConnected();
    void twoFilesAcrossMidnight();
    void loginNameIsOneSegment_data();
    void loginNameIsOneSegment();
    void callsFromSeveralThreads();
    void singletonFilesInTheWorkFolder();

private:
    std::unique_ptr<WarningReportManagerPrivate> make();
    QString todayFile() const { return m_reporter->reportFile(m_now.date()); }

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    VxPresenterClass *m_presenter = nullptr;
    std::unique_ptr<WarningReportManagerPrivate> m_reporter;
    QDateTime m_now;
    std::mutex m_sentLock;
    QList<QList<Row>> m_sent;
};

void TestAlarms::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    CBusinessDataBase::GetInstance()->AddLoginAccount({{Quorix_Fields::UserAccount::userID, "u01"}});
    HCore::instance()->setCurrentInternetIP("10.0.0.1");
    HCore::instance()->setCurrentConnectIP("127.0.0.1");
    m_presenter = new VxPresenterClass(QStringLiteral("alarms#1"));
}

void TestAlarms::cleanupTestCase()
{
    QVERIFY(VxTesting::deleteLaterAndWait(m_presenter));
    m_workspace.reset();
}

std::unique_ptr<WarningReportManagerPrivate> TestAlarms::make()
{
    return std::make_unique<WarningReportManagerPrivate>(
        [this] { return m_now; },
        [this](VxPresenterClass *presenter, CMessageCommon *msg) {
            CUnPackMessageCommon unpack;
            unpack.SetUnPackMsg(msg->GetMsg(), false);
            QList<Row> rows = unpack.GetAllValue();
            rows[0].insert("type", msg->GetType());
            rows[0].insert("source", msg->GetSrcid());
            rows[0].insert("presenter", presenter->pluginPid());
            delete msg;
            std::lock_guard<std::mutex> locker(m_sentLock);
            m_sent.append(rows);
            return 0;
        });
}

void TestAlarms::init()
{
    m_now = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
    m_sent.clear();
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::CONNECTED);
    m_reporter = make();
    m_reporter->setPresenter(m_presenter);
}

void TestAlarms::cleanup()
{
    m_reporter.reset();
    QDir(AppFolder::path() + "/work").removeRecursively();
}

void TestAlarms::twelveInTwoSeconds()
{
    for (int i = 0; i < 12; ++i) {
        m_reporter->ReportWarning(alarm(QStringLiteral("alarm %1").arg(i)));
        m_now = m_now.addMSecs(150);
    }
    QCOMPARE(m_sent.size(), 10);
    const Row first = m_sent.first().first();
    QCOMPARE(m_sent.first().size(), 1);
    QCOMPARE(first.value("type").toString(), QString("200"));
    QCOMPARE(first.value("source").toString(), QString("alarms#1"));
    QCOMPARE(first.value(Quorix_Fields::System::msgType).toString(), QString("200"));
    QCOMPARE(first.value(Alarm::OmbrelAlarmInfo).toString(),
             QString("[KestrunClient][u01-10.0.0.1-127.0.0.1]alarm 0"));
    QCOMPARE(first.value("extra").toString(), QString("kept"));
    QCOMPARE(first.value(Alarm::OmbrelAlarmLevel).toString(), QString("LEVEL_4"));
    QCOMPARE(linesOf(todayFile()),
             (QStringList{"System   |   LEVEL_4   |   [KestrunClient][u01-10.0.0.1-127.0.0.1]alarm 10   |   desc alarm 10",
                          "System   |   LEVEL_4   |   [KestrunClient][u01-10.0.0.1-127.0.0.1]alarm 11   |   desc alarm 11"}));
}

void TestAlarms::repeatsAndTheWindow_data()
{
    QTest::addColumn<int>("laterMs");
    QTest::addColumn<int>("sent");
    QTest::newRow("repeat at once") << 0 << 1;
    QTest::newRow("repeat at 9999 ms") << 9999 << 1;
    QTest::newRow("repeat at 10000 ms") << 10000 << 2;
}

void TestAlarms::repeatsAndTheWindow()
{
    QFETCH(int, laterMs);
    QFETCH(int, sent);
    // The first window starts with the reporter.
    m_reporter->ReportWarning(alarm("same"));
    m_now = m_now.addMSecs(laterMs);
    m_reporter->ReportWarning(alarm("same"));
    QCOMPARE(m_sent.size(), sent);
    QVERIFY(linesOf(todayFile()).isEmpty());
}

void TestAlarms::notConnected()
{
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::NOCONNECT);
    m_reporter->ReportWarning(alarm("quiet", "LEVEL_2"));
    QVERIFY(!QFile::exists(todayFile()));
    m_reporter->ReportWarning(alarm("loud", "LEVEL_4"));
    m_reporter->ReportWarning(alarm("loud", "LEVEL_4"));
    m_reporter->ReportWarning(alarm("third", "LEVEL_3"));
    QCOMPARE(linesOf(todayFile()).size(), 2);
    QVERIFY(m_sent.isEmpty());

    // No presenter: filed as well.
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::CONNECTED);
    auto bare = make();
    bare->ReportWarning(alarm("nobody to send"));
    QVERIFY(m_sent.isEmpty());
    QCOMPARE(linesOf(todayFile()).size(), 3);

    // Filed alarms count towards the window: seven more distinct ones are
    // filed normally, the eighth crosses the limit.
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::NOCONNECT);
    for (int i = 0; i < 7; ++i)
        m_reporter->ReportWarning(alarm(QStringLiteral("more %1").arg(i), "LEVEL_2"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Triggered Flow Control !! \\[time elapsed\\(0 msecs\\),  "
                                                          "currentCount\\(11\\),  FlowLimit\\(10\\)\\]"));
    m_reporter->ReportWarning(alarm("over the limit", "LEVEL_2"));
}

void TestAlarms::twoFilesAcrossMidnight()
{
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::NOCONNECT);
    m_now = QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 500));
    m_reporter->ReportWarning(alarm("before"));
    m_now = m_now.addMSecs(1000);
    m_reporter->ReportWarning(alarm("after"));
    const QString dir = m_reporter->reportDir();
    QCOMPARE(linesOf(dir + "2026-12-18.txt").size(), 1);
    QCOMPARE(linesOf(dir + "2026-12-19.txt").size(), 1);
    QVERIFY(linesOf(dir + "2026-12-19.txt").first().contains("after"));
}

void TestAlarms::loginNameIsOneSegment_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << "u01" << true;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("climbing") << "../../etc" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAlarms::loginNameIsOneSegment()
{
    QFETCH(QString, login);
    QFETCH(bool, usable);
    const QString dir = WarningReportManagerPrivate::reportDirFor(login);
    QCOMPARE(!dir.isEmpty(), usable);
    if (usable)
        QCOMPARE(dir, AppFolder::path() + "/work/u01/OmbrelReportWarning/");

    // A reporter made for such a login files nothing anywhere.
    if (!usable) {
        CBusinessDataBase::GetInstance()->AddLoginAccount({{Quorix_Fields::UserAccount::userID, login}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot name a folder"));
        auto reporter = make();
        CBusinessDataBase::GetInstance()->AddLoginAccount({{Quorix_Fields::UserAccount::userID, "u01"}});
        HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::NOCONNECT);
        reporter->ReportWarning(alarm("lost"));
        QVERIFY(reporter->reportFile(m_now.date()).isEmpty());
        // Only the folder of the test's own reporter exists, and it is empty.
        QCOMPARE(QDir(AppFolder::path() + "/work").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"u01"});
        QVERIFY(QDir(m_reporter->reportDir()).isEmpty());
    }
}

void TestAlarms::callsFromSeveralThreads()
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 50; ++i)
                m_reporter->ReportWarning(alarm(QStringLiteral("thread %1 alarm %2").arg(t).arg(i)));
        });
    }
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(m_sent.size(), 10);
    QCOMPARE(linesOf(todayFile()).size(), 400 - 10);
}

void TestAlarms::singletonFilesInTheWorkFolder()
{
    HCore::instance()->setCommonInfo(Teliq::ConnectStatus, NET_STATE::NOCONNECT);
    WarningReportManager *reporter = WarningReportManager::instance();
    QCOMPARE(WarningReportManager::instance(), reporter);
    reporter->ReportWarning(alarm("from the facade"));
    const QString file = AppFolder::path() + "/work/u01/OmbrelReportWarning/"
                         + QDate::currentDate().toString("yyyy-MM-dd") + ".txt";
    QCOMPARE(linesOf(file).size(), 1);
    // Not beside the process's current folder.
    QVERIFY(!QDir(QDir::currentPath() + "/work").exists() || QDir::currentPath() == AppFolder::path());
}

VX_TEST_MAIN(TestAlarms)

#include "tst_alarms.moc"
