#include <vxtesting/testmain.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

namespace {

QString helperPath()
{
    return VxTesting::testBinDir() + QStringLiteral("/vxutils_crashhelper");
}

struct Run
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    qint64 pid = 0;
    QString errors;
};

Run runHelper(const QString &workingFolder, const QStringList &arguments)
{
    Run run;
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(helperPath(), arguments);
    if (!process.waitForStarted(10000))
        return run;
    run.pid = process.processId();
    process.waitForFinished(30000);
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList dumpFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dmp")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

const QRegularExpression DumpName(QStringLiteral("^kestrun_dump-(\\d{14})-(\\d+)(-\\d+)?\\.dmp$"));

} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reports_data();
    void reports();
    void keepsTheSixNewestDumps();
    void dumpsOfOneSecondDoNotCollide();
    void reportsWhenTheFolderIsGone();
    void reportsIntoAChosenFolder();
};

void TestCrashHandler::initTestCase()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("The address sanitizer takes over fatal signals and failed allocations.");
#endif
    QVERIFY2(QFile::exists(helperPath()), qPrintable(helperPath()));
}

void TestCrashHandler::reports_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("crashes");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("dump");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("frame");

    QTest::newRow("access violation") << "segv" << true << "catch seh exception" << true
                                      << "0000000B" << "crashHelperSegv";
    QTest::newRow("abort") << "abort" << true << "catch signal abort exception" << true
                           << "00000006" << "crashHelperAbort";
    QTest::newRow("division by zero") << "fpe" << true << "catch signal fpe exception" << true
                                      << "00000008" << "crashHelperDivide";
    QTest::newRow("uncaught exception") << "terminate" << true << "catch terminate exception" << true
                                        << "00000000" << "crashHelperThrow";
    QTest::newRow("allocation failure") << "new" << false << "catch new exception" << false
                                        << "00000000" << "main";
}

void TestCrashHandler::reports()
{
    QFETCH(QString, mode);
    QFETCH(bool, crashes);
    QFETCH(QString, event);
    QFETCH(bool, dump);
    QFETCH(QString, errorCode);
    QFETCH(QString, frame);

    VxTesting::TestWorkspace workspace;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const Run run = runHelper(workspace.path(), {mode});
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    QVERIFY(run.pid > 0);
    if (crashes) {
        QCOMPARE(run.status, QProcess::CrashExit);
    } else {
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0); // the allocation failed as it does without a handler
    }

    const QString eventLine = QStringLiteral("EXCEPTION ") + event;
    QVERIFY2(run.errors.contains(eventLine), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QStringLiteral("ErrorCode: ") + errorCode), qPrintable(run.errors));

    const QStringList dumps = dumpFiles(workspace.path());
    if (!dump) {
        QVERIFY2(dumps.isEmpty(), qPrintable(dumps.join(' ')));
        QVERIFY(run.errors.contains(QStringLiteral("CallStack: \n    at ")));
        return;
    }
    // One report, also when the runtime aborts after an uncaught exception.
    QCOMPARE(dumps.size(), 1);
    const QRegularExpressionMatch name = DumpName.match(dumps.first());
    QVERIFY2(name.hasMatch(), qPrintable(dumps.first()));
    QCOMPARE(name.captured(2).toLongLong(), run.pid);
    const QDateTime stamp = QDateTime::fromString(name.captured(1), QStringLiteral("yyyyMMddhhmmss"));
    QVERIFY2(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after, qPrintable(name.captured(1)));

    QFile file(workspace.filePath(dumps.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromUtf8(file.readAll());
    QVERIFY2(report.startsWith(eventLine + QStringLiteral("\n\nErrorCode: ") + errorCode + QStringLiteral("\nAddress: ")),
             qPrintable(report));
    QVERIFY(report.contains(QRegularExpression(QStringLiteral("\nFlags: [0-9A-F]{8}\nCallStack: \n    at "))));
    QVERIFY2(report.contains(QRegularExpression(QStringLiteral("\n    at [^\n]*vxutils_crashhelper\\(") + frame)),
             qPrintable(report));
}

void TestCrashHandler::keepsTheSixNewestDumps()
{
    VxTesting::TestWorkspace workspace;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList old;
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("older-%1.dmp").arg(i);
        workspace.writeFile(name, "x");
        QFile file(workspace.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addSecs(-3600 * i), QFileDevice::FileModificationTime));
        old << name;
    }
    // Not reports: another suffix, or the suffix in capitals.
    for (const char *other : {"notes.txt", "upper.DMP", "archive.dmp.bak"}) {
        workspace.writeFile(QString::fromLatin1(other), "y");
        QFile file(workspace.filePath(QString::fromLatin1(other)));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addDays(-30), QFileDevice::FileModificationTime));
    }

    const Run run = runHelper(workspace.path(), {QStringLiteral("segv")});
    QCOMPARE(run.status, QProcess::CrashExit);

    const QStringList dumps = dumpFiles(workspace.path());
    QCOMPARE(dumps.size(), 6);
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(dumps.contains(old.at(i - 1)), qPrintable(dumps.join(' ')));
    QCOMPARE(dumps.filter(DumpName).size(), 1);
    for (const char *other : {"notes.txt", "upper.DMP", "archive.dmp.bak"})
        QVERIFY(QFile::exists(workspace.filePath(QString::fromLatin1(other))));
}

void TestCrashHandler::dumpsOfOneSecondDoNotCollide()
{
    VxTesting::TestWorkspace workspace;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(runHelper(workspace.path(), {QStringLiteral("abort")}).status, QProcess::CrashExit);
    QCOMPARE(dumpFiles(workspace.path()).filter(DumpName).size(), 3);
}

void TestCrashHandler::reportsWhenTheFolderIsGone()
{
    VxTesting::TestWorkspace workspace;
    const QString gone = workspace.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(gone));
    const Run run = runHelper(gone, {QStringLiteral("segv"), QStringLiteral("remove-folder")});
    QCOMPARE(run.status, QProcess::CrashExit);
    QVERIFY2(run.errors.contains(QStringLiteral("EXCEPTION 创建dump文件失败，原因：%1").arg(ENOENT)),
             qPrintable(run.errors));
    // No report file, no description.
    QVERIFY(!run.errors.contains(QStringLiteral("CallStack")));
    QVERIFY(dumpFiles(workspace.path()).isEmpty());
}

void TestCrashHandler::reportsIntoAChosenFolder()
{
    VxTesting::TestWorkspace workspace;
    const QString chosen = workspace.filePath(QStringLiteral("crashes"));
    QVERIFY(QDir().mkpath(chosen));
    const Run run = runHelper(workspace.path(), {QStringLiteral("segv"), QStringLiteral("folder=") + chosen});
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(dumpFiles(chosen).size(), 1);
    QVERIFY(dumpFiles(workspace.path()).isEmpty());
}

VX_TEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
