#include <vxlog/log.h>
#include <vxlog/logredact.h>
#include <vxlog/logthread.h>

#include <vxappfolder/appfolder.h>
#include <vxtesting/testmain.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/resource.h>

namespace {

const qint64 MiB = 1048576;

// What the library hands to its predecessor when the console copy is on.
QMutex g_captureMutex;
QStringList g_captured;

void captureHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&g_captureMutex);
    g_captured << text;
}

QStringList captured()
{
    QMutexLocker locker(&g_captureMutex);
    return g_captured;
}

void clearCaptured()
{
    QMutexLocker locker(&g_captureMutex);
    g_captured.clear();
}

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList grep(const QStringList &lines, const QString &needle)
{
    QStringList out;
    for (const QString &l : lines) {
        if (l.contains(needle))
            out << l;
    }
    return out;
}

QString day(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A writer of its own in a temporary folder, with a settable clock.
struct WriterFixture
{
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/log");
    std::atomic<qint64> clockMs{QDateTime(QDate(2025, 4, 14), QTime(10, 0)).toMSecsSinceEpoch()};
    VxLog::LogThread writer;

    WriterFixture()
    {
        writer.setResourceReport(false);
        writer.setFolder(folder);
        writer.setClock([this] { return QDateTime::fromMSecsSinceEpoch(clockMs.load()); });
    }
    QDate today() const { return QDateTime::fromMSecsSinceEpoch(clockMs.load()).date(); }
    QString dayPath(int daysAgo) const { return folder + QLatin1Char('/') + day(today().addDays(-daysAgo)); }
    QString file(int daysAgo, const QString &name) const { return dayPath(daysAgo) + QLatin1Char('/') + name; }
};

// Test-side name of a file: "D" is the day, "P" this process, "Q" another one.
QString expandName(QString name, const QDate &d)
{
    const qint64 pid = QCoreApplication::applicationPid();
    name.replace(QLatin1String("D"), day(d));
    name.replace(QLatin1String("P"), QString::number(pid));
    name.replace(QLatin1String("Q"), QString::number(pid + 1));
    return name;
}

} // namespace

class TestVxLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // redaction
    void secretKeys_data();
    void secretKeys();
    void redactText_data();
    void redactText();
    void redactRecordNested();

    // the writer on its own
    void fileNaming_data();
    void fileNaming();
    void sizeRotation_data();
    void sizeRotation();
    void lineShaping_data();
    void lineShaping();
    void dayChangeStartsNewFolder();
    void fullQueueDropsAndReports();
    void unopenableFileKeepsLines();
    void pruneOldFolders_data();
    void pruneOldFolders();
    void backLogCleanup_data();
    void backLogCleanup();

    // the process's handler
    void startState();
    void levels_data();
    void levels();
    void lineFormat_data();
    void lineFormat();
    void recordsAreRedacted();
    void logExitDrains_data();
    void logExitDrains();
    void logExitStopsIntakeAndConsole();
    void secondInitDoesNotLoop();
    void fatalIsWrittenBeforeAbort_data();
    void fatalIsWrittenBeforeAbort();

private:
    // Lets the writer finish what is queued, then starts it again; returns
    // the lines of the current file.
    QStringList drainGlobal();

    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TestVxLog::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VxOrg"));
    m_ws.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_ws->isValid());
    // No LogLevel key: the level becomes 0 whatever the program asks for.
    m_ws->writeFile(QStringLiteral("app/res/config.ini"), "[LOGCONFIG]\nlog_maxlength=0\n");
    qInstallMessageHandler(captureHandler);
    Log *log = logInit(1, QString(), QString());
    QVERIFY(log);
    // The folder message goes to the handler that was in place before.
    const QString dayFolder = QDir::currentPath() + QStringLiteral("/log/") + day(QDate::currentDate());
    QCOMPARE(captured().filter(QStringLiteral("日志保存目录: ") + dayFolder).size(), 1);
    QCOMPARE(logInit(3, QStringLiteral("/elsewhere"), QString()), log);
    setLogConsleOutput(1);
}

void TestVxLog::cleanupTestCase()
{
    logExit(1);
    m_ws.reset();
}

QStringList TestVxLog::drainGlobal()
{
    logExit(1);
    const QStringList lines = readLines(VxLog::logWriter()->currentFilePath());
    logExit(0);
    return lines;
}

void TestVxLog::secretKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("secret");
    const char *secret[] = {"554", "925", "10091", "10002", "10039", "11392", "64600", "64170",
                            " 554 ", "password", "newPassword", "PASSWD", "usrPwd", "_token",
                            "kmz-token", "AccessKeySecret"};
    for (const char *k : secret)
        QTest::addRow("secret %s", k) << QString::fromLatin1(k) << true;
    const char *plain[] = {"", "55", "5540", "1554", "35", "10029", "11440", "11363", "userName",
                           "passStatus", "tok", "secre"};
    for (const char *k : plain)
        QTest::addRow("plain '%s'", k) << QString::fromLatin1(k) << false;
}

void TestVxLog::secretKeys()
{
    QFETCH(QString, key);
    QTEST(VxLog::isSecretKey(key), "secret");
}

void TestVxLog::redactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *text, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(expected);
    };
    row("no secret", "order 600000 price=12.5 qty:100", "order 600000 price=12.5 qty:100");
    row("number only", "line 554 of 10002", "line 554 of 10002");
    row("key=value", "login 554=abc&55=600000", "login 554=******&55=600000");
    row("key=value spaces", "password = hunter2 next", "password = ****** next");
    row("url query", "GET /a?x=1&_token=T0K3N&key=2", "GET /a?x=1&_token=******&key=2");
    row("key:value", "token:abc;user:u1", "token:******;user:u1");
    row("json string", "{\"554\":\"p\\\"w,d\",\"553\":\"u\"}", "{\"554\":\"******\",\"553\":\"u\"}");
    row("json number", "{\"10039\": 123456, \"35\":\"110000\"}", "{\"10039\": ******, \"35\":\"110000\"}");
    row("json escaped", "body \"{\\\"10002\\\":\\\"tk\\\",\\\"55\\\":\\\"1\\\"}\"",
        "body \"{\\\"10002\\\":\\\"******\\\",\\\"55\\\":\\\"1\\\"}\"");
    row("empty json value", "{\"pwd\":\"\"}", "{\"pwd\":\"******\"}");
    row("qt debug map", "login detal  QMap((\"10002\", QVariant(QString, \"tk\"))(\"10016\", QVariant(QString, \"u1\")))",
        "login detal  QMap((\"10002\", QVariant(QString, \"******\"))(\"10016\", QVariant(QString, \"u1\")))");
    row("qt debug int", "QMap((\"11392\", QVariant(int, 8765)))", "QMap((\"11392\", QVariant(int, ******)))");
    row("single quotes", "{'newPassword': 'x y'}", "{'newPassword': '******'}");
    row("chinese around", "登录 password=秘密 完成", "登录 password=****** 完成");
    row("two secrets", "554=a 925=b", "554=****** 925=******");
    row("structured value kept", "{\"token\":{\"55\":\"1\"}}", "{\"token\":{\"55\":\"1\"}}");
    row("value at end", "secret=", "secret=");
}

void TestVxLog::redactText()
{
    QFETCH(QString, text);
    QTEST(VxLog::redactText(text), "expected");
}

void TestVxLog::redactRecordNested()
{
    QVariantMap row0{{"554", "encoded"}, {"55", "600000"}, {"note", "x token=abc"}};
    QVariantMap inner{{"otpToken", 123}, {"11440", "user"}};
    QVariantHash hash{{"pwd", "p"}, {"58", "ok"}};
    const QVariantMap record{{"body", QVariantList{row0, QVariant(7)}},
                             {"inner", inner},
                             {"hash", hash},
                             {"10002", QVariantMap{{"a", 1}}},
                             {"35", 110000}};
    const QVariantMap out = VxLog::redactRecord(record);
    const QVariantMap outRow0 = out.value("body").toList().value(0).toMap();
    QCOMPARE(outRow0.value("554").toString(), QStringLiteral("******"));
    QCOMPARE(outRow0.value("55").toString(), QStringLiteral("600000"));
    QCOMPARE(outRow0.value("note").toString(), QStringLiteral("x token=******"));
    QCOMPARE(out.value("body").toList().value(1), QVariant(7));
    QCOMPARE(out.value("inner").toMap().value("otpToken").toString(), QStringLiteral("******"));
    QCOMPARE(out.value("inner").toMap().value("11440").toString(), QStringLiteral("user"));
    QCOMPARE(out.value("hash").toHash().value("pwd").toString(), QStringLiteral("******"));
    QCOMPARE(out.value("hash").toHash().value("58").toString(), QStringLiteral("ok"));
    QCOMPARE(out.value("10002").toString(), QStringLiteral("******"));
    QCOMPARE(out.value("35"), QVariant(110000));
    QCOMPARE(record.value("inner").toMap().value("otpToken"), QVariant(123)); // input untouched
}

// ---------------------------------------------------------------------------
// The writer on its own

static void writeText(const QString &path, const QByteArray &text = "old\n")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestVxLog::fileNaming_data()
{
    QTest::addColumn<QString>("org");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first file") << "VxOrg" << false << QStringList() << "VxOrg_D-001.txt";
    QTest::newRow("no organisation") << "" << false << QStringList() << "_D-001.txt";
    QTest::newRow("continues the highest") << "VxOrg" << false
                                           << QStringList{"VxOrg_D-001.txt", "VxOrg_D-004.txt"} << "VxOrg_D-004.txt";
    QTest::newRow("four digits") << "VxOrg" << false << QStringList{"VxOrg_D-1000.txt"} << "VxOrg_D-1000.txt";
    QTest::newRow("foreign names do not count")
        << "VxOrg" << false
        << QStringList{"VxOrg_D-P-009.txt", "VxOrg_D-abc.txt", "Other_D-007.txt", "VxOrg_D-008.log"}
        << "VxOrg_D-001.txt";
    QTest::newRow("split by process") << "VxOrg" << true << QStringList() << "VxOrg_D-P-001.txt";
    QTest::newRow("split: other processes do not count")
        << "VxOrg" << true << QStringList{"VxOrg_D-Q-009.txt", "VxOrg_D-P-002.txt", "VxOrg_D-005.txt"}
        << "VxOrg_D-P-002.txt";
}

void TestVxLog::fileNaming()
{
    QFETCH(QString, org);
    QFETCH(bool, split);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    WriterFixture fx;
    QCoreApplication::setOrganizationName(org);
    VxLog::LogThread::Settings s;
    s.splitByProcess = split;
    fx.writer.setSettings(s);
    for (const QString &name : existing)
        writeText(fx.file(0, expandName(name, fx.today())));

    fx.writer.startWriter();
    // The name is the one the application had at the start, whenever the
    // writer gets round to opening its file.
    QCoreApplication::setOrganizationName(QStringLiteral("Renamed"));
    fx.writer.append(QStringLiteral("naming line"));
    QVERIFY(fx.writer.stopWriter());
    QCoreApplication::setOrganizationName(QStringLiteral("VxOrg"));

    const QString path = fx.file(0, expandName(expected, fx.today()));
    QCOMPARE(fx.writer.currentFilePath(), path);
    QCOMPARE(readLines(path).value(readLines(path).size() - 1), QStringLiteral("naming line"));
}

void TestVxLog::sizeRotation_data()
{
    QTest::addColumn<int>("limitMiB");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exactly the limit stays") << 1 << "VxOrg_D-001.txt" << MiB << "VxOrg_D-001.txt";
    QTest::newRow("one byte more rotates") << 1 << "VxOrg_D-001.txt" << MiB + 1 << "VxOrg_D-002.txt";
    QTest::newRow("rotation after 004 writes 005") << 1 << "VxOrg_D-004.txt" << 3 * MiB << "VxOrg_D-005.txt";
    QTest::newRow("no limit") << 0 << "VxOrg_D-001.txt" << 3 * MiB << "VxOrg_D-001.txt";
    QTest::newRow("4096 MiB, exactly") << 4096 << "VxOrg_D-001.txt" << 4096 * MiB << "VxOrg_D-001.txt";
    QTest::newRow("4096 MiB, one byte more") << 4096 << "VxOrg_D-001.txt" << 4096 * MiB + 1
                                             << "VxOrg_D-002.txt";
}

void TestVxLog::sizeRotation()
{
    QFETCH(int, limitMiB);
    QFETCH(QString, existing);
    QFETCH(qint64, size);
    QFETCH(QString, expected);

    WriterFixture fx;
    VxLog::LogThread::Settings s;
    s.maxSizeMiB = limitMiB;
    fx.writer.setSettings(s);
    const QString old = fx.file(0, expandName(existing, fx.today()));
    QDir().mkpath(fx.dayPath(0));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size)); // sparse
    }

    fx.writer.startWriter();
    fx.writer.append(QStringLiteral("rotation line"));
    QVERIFY(fx.writer.stopWriter());

    const QString path = fx.file(0, expandName(expected, fx.today()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.seek(path == old ? size : 0));
    QCOMPARE(f.readAll(), QByteArray("rotation line\n"));
}

void TestVxLog::lineShaping_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("escaped quotes") << 0 << "say \\\"hi\\\" now " << "say \"hi\" now ";
    QTest::newRow("lone backslash stays") << 0 << "C:\\dir\\ x" << "C:\\dir\\ x";
    QTest::newRow("cut includes the stamp") << 10 << "[25-04-14 09:30:01.123][DEBUG][1][][][0]x "
                                            << "[25-04-14 ";
    QTest::newRow("cut, then quotes") << 5 << "ab\\\"cdef" << "ab\"c";
    QTest::newRow("cut splits the pair") << 3 << "ab\\\"cd" << "ab\\";
    QTest::newRow("shorter than the limit") << 50 << "short" << "short";
    QTest::newRow("non-ASCII in UTF-8") << 2 << QString::fromUtf8("\xc3\xa9\xc3\xbc\xc3\xa0")
                                        << QString::fromUtf8("\xc3\xa9\xc3\xbc");
}

void TestVxLog::lineShaping()
{
    QFETCH(int, maxLength);
    QFETCH(QString, line);
    QFETCH(QString, expected);

    WriterFixture fx;
    VxLog::LogThread::Settings s;
    s.maxLength = maxLength;
    fx.writer.setSettings(s);
    fx.writer.startWriter();
    fx.writer.append(line);
    QVERIFY(fx.writer.stopWriter());

    QFile f(fx.writer.currentFilePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected.toUtf8() + '\n'); // UTF-8, no byte-order mark
}

void TestVxLog::dayChangeStartsNewFolder()
{
    WriterFixture fx;
    fx.clockMs = QDateTime(QDate(2025, 4, 14), QTime(23, 59, 59)).toMSecsSinceEpoch();
    writeText(fx.file(0, QStringLiteral("VxOrg_2025-04-14-003.txt")));
    fx.writer.startWriter();
    fx.writer.append(QStringLiteral("before midnight"));
    const QString first = fx.file(0, QStringLiteral("VxOrg_2025-04-14-003.txt"));
    QTRY_VERIFY(readLines(first).contains(QStringLiteral("before midnight")));

    fx.clockMs = QDateTime(QDate(2025, 4, 15), QTime(0, 0, 1)).toMSecsSinceEpoch();
    fx.writer.append(QStringLiteral("after midnight"));
    QVERIFY(fx.writer.stopWriter());

    const QString second = fx.folder + QStringLiteral("/2025-04-15/VxOrg_2025-04-15-001.txt");
    QCOMPARE(readLines(second), QStringList{QStringLiteral("after midnight")});
    QVERIFY(!readLines(first).contains(QStringLiteral("after midnight")));
}

void TestVxLog::fullQueueDropsAndReports()
{
    WriterFixture fx;
    fx.writer.setQueueCapacity(3);
    QList<bool> accepted;
    for (int i = 0; i < 5; ++i)
        accepted << fx.writer.append(QStringLiteral("queued %1").arg(i));
    QCOMPARE(accepted, (QList<bool>{true, true, true, false, false}));
    QCOMPARE(fx.writer.droppedLines(), qint64(2));

    // A fatal line is taken although the queue is full; with no writer
    // running it is on disk at once.
    fx.writer.appendFatal(QStringLiteral("fatal line"));
    const QString path = fx.file(0, QStringLiteral("VxOrg_") + day(fx.today()) + QStringLiteral("-001.txt"));
    QCOMPARE(readLines(path), QStringList{QStringLiteral("fatal line")});

    fx.writer.startWriter();
    QVERIFY(fx.writer.stopWriter());
    const QStringList lines = readLines(path);
    QCOMPARE(lines.mid(0, 4), (QStringList{"fatal line", "queued 0", "queued 1", "queued 2"}));
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.at(4).contains(QStringLiteral("][WAR][")) && lines.at(4).contains("log queue full, 2 lines dropped"),
             qPrintable(lines.at(4)));
    QVERIFY(fx.writer.append(QStringLiteral("room again")));
}

void TestVxLog::unopenableFileKeepsLines()
{
    WriterFixture fx;
    writeText(fx.dayPath(0)); // a plain file where today's folder belongs
    fx.writer.startWriter();
    fx.writer.append(QStringLiteral("first"));
    fx.writer.append(QStringLiteral("second"));
    QTest::qWait(50);
    QVERIFY(QFileInfo(fx.dayPath(0)).isFile());

    QVERIFY(QFile::remove(fx.dayPath(0)));
    fx.writer.append(QStringLiteral("third"));
    const QString path = fx.file(0, QStringLiteral("VxOrg_") + day(fx.today()) + QStringLiteral("-001.txt"));
    QTRY_COMPARE(readLines(path), (QStringList{"first", "second", "third"}));
    QVERIFY(fx.writer.stopWriter());
}

void TestVxLog::pruneOldFolders_data()
{
    // Entries of the log folder: "dir:", "file:", "link:" (a link to a folder
    // outside) and "linkinside:" (a folder holding such a link); "@n" is the
    // day n days ago. The writer itself creates today's folder "@0".
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<bool>("folderIsLink");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("remaining");
    QStringList tenDays;
    for (int n = 0; n < 10; ++n)
        tenDays << QStringLiteral("dir:@%1").arg(n);
    QTest::newRow("keep 3 of 10 days") << 3 << false << tenDays << QStringList{"@0", "@1", "@2", "@3"};
    QTest::newRow("keep 0 keeps all") << 0 << false << QStringList{"dir:@1", "dir:@40"}
                                      << QStringList{"@0", "@1", "@40"};
    QTest::newRow("names that are no day stay")
        << 2 << false
        << QStringList{"dir:archive", "dir:2025-13-40", "dir:2025-4-1", "dir:x2020-01-01", "file:2020-01-01",
                       "dir:@5"}
        << QStringList{"2020-01-01", "2025-13-40", "2025-4-1", "@0", "archive", "x2020-01-01"};
    QTest::newRow("link named as an old day stays") << 2 << false << QStringList{"link:2020-01-01", "dir:@5"}
                                                    << QStringList{"2020-01-01", "@0"};
    QTest::newRow("links inside a removed folder are not followed")
        << 2 << false << QStringList{"linkinside:@5"} << QStringList{"@0"};
    QTest::newRow("log folder reached through a link") << 2 << true << QStringList{"dir:@5", "dir:@1"}
                                                       << QStringList{"@0", "@1"};
}

void TestVxLog::pruneOldFolders()
{
    QFETCH(int, keepDays);
    QFETCH(bool, folderIsLink);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, remaining);

    WriterFixture fx;
    const QString outside = fx.dir.path() + QStringLiteral("/outside");
    writeText(outside + QStringLiteral("/keep.txt"));
    if (folderIsLink) {
        QDir().mkpath(fx.dir.path() + QStringLiteral("/real"));
        QVERIFY(QFile::link(fx.dir.path() + QStringLiteral("/real"), fx.folder));
    }
    auto expand = [&fx](QString name) {
        if (name.startsWith(QLatin1Char('@')))
            name = day(fx.today().addDays(-name.mid(1).toInt()));
        return name;
    };
    QDir().mkpath(fx.folder);
    for (const QString &entry : entries) {
        const QString kind = entry.section(QLatin1Char(':'), 0, 0);
        const QString path = fx.folder + QLatin1Char('/') + expand(entry.section(QLatin1Char(':'), 1));
        if (kind == QLatin1String("dir"))
            writeText(path + QStringLiteral("/VxOrg_x-001.txt"));
        else if (kind == QLatin1String("file"))
            writeText(path);
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(outside, path));
        else if (kind == QLatin1String("linkinside")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(QFile::link(outside, path + QStringLiteral("/ext")));
        }
    }

    VxLog::LogThread::Settings s;
    s.keepDays = keepDays;
    fx.writer.setSettings(s);
    fx.writer.startWriter();
    QVERIFY(fx.writer.stopWriter());

    QStringList expected;
    for (const QString &name : remaining)
        expected << expand(name);
    expected.sort();
    QCOMPARE(QDir(fx.folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             expected);
    QCOMPARE(readLines(outside + QStringLiteral("/keep.txt")), QStringList{"old"});
}

void TestVxLog::backLogCleanup_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<bool>("deletes");
    QTest::newRow("inside the window") << QTime(16, 30) << 3 << "16:00-17:00" << true << true;
    QTest::newRow("before the window") << QTime(15, 59, 59) << 3 << "16:00-17:00" << false << false;
    QTest::newRow("at its first second") << QTime(16, 0, 0) << 3 << "16:00-17:00" << false << false;
    QTest::newRow("at its end") << QTime(17, 0, 0) << 3 << "16:00-17:00" << false << false;
    QTest::newRow("configured window") << QTime(9, 30) << 3 << "09:00-10:00" << true << true;
    QTest::newRow("invalid half") << QTime(16, 30) << 3 << "16:00-25:00" << false << false;
    QTest::newRow("keep 0 deletes nothing") << QTime(16, 30) << 0 << "16:00-17:00" << true << false;
}

void TestVxLog::backLogCleanup()
{
    QFETCH(QTime, now);
    QFETCH(int, keepDays);
    QFETCH(QString, window);
    QFETCH(bool, runs);
    QFETCH(bool, deletes);

    WriterFixture fx;
    fx.clockMs = QDateTime(QDate(2025, 4, 14), now).toMSecsSinceEpoch();
    const QString outside = fx.dir.path() + QStringLiteral("/outside/target.txt");
    writeText(outside);
    for (int n = 1; n <= 3; ++n) {
        writeText(fx.file(n, QStringLiteral("a.txt")));
        writeText(fx.file(n, QStringLiteral("b.log")));
        writeText(fx.file(n, QStringLiteral("sub/c.txt")));
        QVERIFY(QFile::link(outside, fx.file(n, QStringLiteral("l.txt"))));
    }
    writeText(fx.file(0, QStringLiteral("today.txt")));

    VxLog::LogThread::Settings s;
    s.keepDays = keepDays;
    s.windowStart = QTime::fromString(window.section(QLatin1Char('-'), 0, 0), QStringLiteral("hh:mm"));
    s.windowEnd = QTime::fromString(window.section(QLatin1Char('-'), 1, 1), QStringLiteral("hh:mm"));
    fx.writer.setSettings(s);
    fx.writer.setTickInterval(10);
    clearCaptured();
    fx.writer.startWriter();
    if (runs) {
        QTRY_VERIFY(captured().contains(QStringLiteral("zipBackLogFiles end")));
    } else {
        QTest::qWait(200); // twenty ticks
        QVERIFY(!captured().contains(QStringLiteral("zipBackLogFiles begin")));
    }
    QVERIFY(fx.writer.stopWriter());

    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(QFile::exists(fx.file(n, QStringLiteral("a.txt"))), !deletes);
        QVERIFY(QFile::exists(fx.file(n, QStringLiteral("b.log"))));
        QVERIFY(QFile::exists(fx.file(n, QStringLiteral("sub/c.txt"))));
        QVERIFY(QFileInfo(fx.file(n, QStringLiteral("l.txt"))).isSymLink());
    }
    QVERIFY(QFile::exists(fx.file(0, QStringLiteral("today.txt"))));
    QVERIFY(QFile::exists(outside));
}

// ---------------------------------------------------------------------------
// The process's handler

void TestVxLog::startState()
{
    // LogLevel is missing from the configuration: 0 although 1 was asked for.
    QCOMPARE(currentLogLevel(), 0);
    QCOMPARE(VxLog::logTimeFormat(), QStringLiteral("[yy-MM-dd hh:mm:ss.zzz]"));
    const QString today = day(QDate::currentDate());
    QCOMPARE(VxLog::logWriter()->currentFilePath(),
             QDir::currentPath() + QStringLiteral("/log/") + today + QStringLiteral("/VxOrg_") + today
                 + QStringLiteral("-001.txt"));
    const QStringList lines = drainGlobal();
    QCOMPARE(grep(lines, QStringLiteral("][DEBUG][")).filter(QStringLiteral("日志初始化成功！ ")).size(), 1);
    QVERIFY(!grep(grep(lines, QStringLiteral("][INF][")), QStringLiteral("]print_usage__ 物理内存使用率: ")).isEmpty());
    const QRegularExpression disk(QStringLiteral("\\]print_usage__ 程序运行目录：%1，剩余磁盘空间：%2MB $")
                                      .arg(QStringLiteral("/\\S*"), QStringLiteral("\\d+\\.\\d\\d")));
    QVERIFY(!lines.filter(disk).isEmpty());
}

void TestVxLog::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("written");
    // Which of debug, info, warning, critical each level writes.
    const struct { int level; const char *writes; } table[] = {
        {0, "DIWC"}, {1, "IWC"}, {2, "WC"}, {3, "C"}, {4, ""}, {7, "DIWC"}, {-1, "DIWC"}};
    const struct { char key; QtMsgType type; const char *name; } types[] = {
        {'D', QtDebugMsg, "debug"}, {'I', QtInfoMsg, "info"}, {'W', QtWarningMsg, "warning"},
        {'C', QtCriticalMsg, "critical"}};
    for (const auto &row : table) {
        for (const auto &t : types) {
            QTest::addRow("level %d, %s", row.level, t.name)
                << row.level << int(t.type) << (std::strchr(row.writes, t.key) != nullptr);
        }
    }
}

void TestVxLog::levels()
{
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(bool, written);

    setLogLevel(level);
    QCOMPARE(currentLogLevel(), level);
    const QString marker = QStringLiteral("level-row %1 %2").arg(level).arg(type);
    QMessageLogger logger;
    switch (QtMsgType(type)) {
    case QtDebugMsg: logger.debug("%s", qPrintable(marker)); break;
    case QtInfoMsg: logger.info("%s", qPrintable(marker)); break;
    case QtWarningMsg: logger.warning("%s", qPrintable(marker)); break;
    default: logger.critical("%s", qPrintable(marker)); break;
    }
    setLogLevel(0);
    QCOMPARE(grep(drainGlobal(), marker).size(), written ? 1 : 0);
}

void TestVxLog::lineFormat_data()
{
    QTest::addColumn<QString>("thread"); // "main", a QThread's name, or "" for a plain std::thread
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("expected"); // the line after the thread id
    QTest::newRow("debug, no context") << "main" << int(QtDebugMsg) << QByteArray() << 0 << "hello"
                                       << "DEBUG" << "[][][0]hello ";
    QTest::newRow("info from a named thread") << "worker-1" << int(QtInfoMsg) << QByteArray("src/a.cpp") << 12
                                              << "x" << "INF" << "[worker-1][src/a.cpp][12]x ";
    QTest::newRow("warning from a plain thread") << "" << int(QtWarningMsg) << QByteArray("x.cpp") << 3 << "w"
                                                 << "WAR" << "[][x.cpp][3]w ";
    QTest::newRow("critical, backslash path") << "main" << int(QtCriticalMsg) << QByteArray("C:\\src\\b.cpp") << 7
                                              << "c" << "ERR" << "[][C:/src/b.cpp][7]c ";
    QTest::newRow("placeholders stay") << "main" << int(QtDebugMsg) << QByteArray("p.cpp") << 1 << "50%1 %2 done"
                                       << "DEBUG" << "[][p.cpp][1]50%1 %2 done ";
    QTest::newRow("trailing blank kept") << "main" << int(QtDebugMsg) << QByteArray("p.cpp") << 2 << "end  "
                                         << "DEBUG" << "[][p.cpp][2]end   ";
}

void TestVxLog::lineFormat()
{
    QFETCH(QString, thread);
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, level);
    QFETCH(QString, expected);

    const QString marker = QStringLiteral("fmt-%1").arg(QTest::currentDataTag());
    quintptr tid = 0;
    auto emitIt = [&] {
        tid = reinterpret_cast<quintptr>(QThread::currentThreadId());
        QMessageLogger logger(file.isNull() ? nullptr : file.constData(), line, nullptr);
        const QByteArray msg = (marker + QLatin1Char('|') + text).toUtf8();
        switch (QtMsgType(type)) {
        case QtDebugMsg: logger.debug("%s", msg.constData()); break;
        case QtInfoMsg: logger.info("%s", msg.constData()); break;
        case QtWarningMsg: logger.warning("%s", msg.constData()); break;
        default: logger.critical("%s", msg.constData()); break;
        }
    };
    const QDateTime before = QDateTime::currentDateTime();
    if (thread == QLatin1String("main")) {
        emitIt();
    } else if (thread.isEmpty()) {
        std::thread t(emitIt);
        t.join();
    } else {
        std::unique_ptr<QThread> t(QThread::create(emitIt));
        t->setObjectName(thread);
        t->start();
        QVERIFY(t->wait(5000));
    }
    const QDateTime after = QDateTime::currentDateTime();

    const QStringList lines = grep(drainGlobal(), marker);
    QCOMPARE(lines.size(), 1);
    const QRegularExpression re(QStringLiteral("^\\[(\\d\\d-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d)\\]\\[")
                                + level + QStringLiteral("\\]\\[(\\d+)\\](.*)$"));
    const QRegularExpressionMatch m = re.match(lines.first());
    QVERIFY2(m.hasMatch(), qPrintable(lines.first()));
    QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yy-MM-dd hh:mm:ss.zzz"));
    stamp = stamp.addYears(before.date().year() / 100 * 100 - 1900); // "yy" reads as 19yy
    QVERIFY2(stamp >= before.addMSecs(-1) && stamp <= after.addMSecs(1), qPrintable(m.captured(1)));
    QCOMPARE(m.captured(2), QString::number(tid));
    QString rest = expected;
    rest.replace(QRegularExpression(QStringLiteral("\\](?=[^\\]]*$)")), QStringLiteral("]") + marker + QLatin1Char('|'));
    QCOMPARE(m.captured(3), rest);
}

void TestVxLog::recordsAreRedacted()
{
    clearCaptured();
    const QVariantMap record{{"10002", "tok-123"}, {"554", "enc-pw"}, {"10016", "u1"}};
    qInfo() << "login detal " << record;
    qDebug().noquote() << "request body {\"otpToken\":\"998877\",\"55\":\"600000\"}";
    const QStringList lines = drainGlobal();
    const QStringList login = grep(lines, QStringLiteral("login detal"));
    QCOMPARE(login.size(), 1);
    QVERIFY(login.first().contains(QStringLiteral("u1")));
    QCOMPARE(login.first().count(QStringLiteral("******")), 2);
    const QStringList body = grep(lines, QStringLiteral("request body"));
    QCOMPARE(body.size(), 1);
    QVERIFY(body.first().contains(QStringLiteral("\"otpToken\":\"******\",\"55\":\"600000\"")));
    const QString everything = lines.join(QLatin1Char('\n')) + captured().join(QLatin1Char('\n'));
    for (const char *secret : {"tok-123", "enc-pw", "998877"})
        QVERIFY2(!everything.contains(QLatin1String(secret)), secret);
    QCOMPARE(captured().filter(QStringLiteral("******")).size(), 2); // the console copy is masked too
}

void TestVxLog::logExitDrains_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("perThread");
    QTest::newRow("one line") << 1 << 1;
    QTest::newRow("20000 lines, one thread") << 1 << 20000;
    QTest::newRow("8 threads x 5000") << 8 << 5000;
}

void TestVxLog::logExitDrains()
{
    QFETCH(int, threads);
    QFETCH(int, perThread);

    const QString prefix = QStringLiteral("drain-%1-").arg(QTest::currentDataTag());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t, perThread, prefix] {
            for (int i = 0; i < perThread; ++i)
                qDebug("%s%d-%d", qPrintable(prefix), t, i);
        });
    }
    for (auto &w : workers)
        w.join();

    logExit(1); // returns once everything queued is on disk
    QVERIFY(!VxLog::logWriter()->isRunning());
    const QStringList lines = grep(readLines(VxLog::logWriter()->currentFilePath()), prefix);
    logExit(0);

    QCOMPARE(lines.size(), threads * perThread);
    QVector<int> next(threads, 0);
    for (const QString &l : lines) {
        const QStringList ids = l.mid(l.indexOf(prefix) + prefix.size()).trimmed().split(QLatin1Char('-'));
        const int t = ids.value(0).toInt();
        QCOMPARE(ids.value(1).toInt(), next[t]++); // each thread's lines in order, none twice
    }
    QCOMPARE(VxLog::logWriter()->droppedLines(), qint64(0));
}

void TestVxLog::logExitStopsIntakeAndConsole()
{
    clearCaptured();
    logExit(1);
    qWarning("after-exit-marker");
    QVERIFY(grep(readLines(VxLog::logWriter()->currentFilePath()), QStringLiteral("after-exit-marker")).isEmpty());
    QVERIFY(captured().filter(QStringLiteral("after-exit-marker")).isEmpty());

    logExit(0);
    qWarning("after-restart-marker");
    QCOMPARE(grep(drainGlobal(), QStringLiteral("after-restart-marker")).size(), 1);
    QCOMPARE(captured().filter(QStringLiteral("after-restart-marker")).size(), 1);
}

void TestVxLog::secondInitDoesNotLoop()
{
    Log other;
    _STLog settings;
    settings.folder = QDir::currentPath() + QStringLiteral("/log");
    settings.level = 0;
    other.init(settings);
    QCOMPARE(VxLog::logTimeFormat(), QStringLiteral("[yy-MM-dd hh:mm:ss.zzz]"));
    settings.timeFormat = QStringLiteral("hh:mm");
    other.init(settings);
    QCOMPARE(VxLog::logTimeFormat(), QStringLiteral("hh:mm"));

    clearCaptured();
    qWarning("once-marker");
    QCOMPARE(grep(drainGlobal(), QStringLiteral("once-marker")).size(), 1);
    QCOMPARE(captured().filter(QStringLiteral("once-marker")).size(), 1);
}

void TestVxLog::fatalIsWrittenBeforeAbort_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("threadName");
    QTest::newRow("main thread") << "main" << "";
    QTest::newRow("worker thread") << "thread" << "fatal worker";
    QTest::newRow("after a burst") << "burst" << "";
    QTest::newRow("queue full") << "fullqueue" << "";
}

void TestVxLog::fatalIsWrittenBeforeAbort()
{
    QFETCH(QString, scenario);
    QFETCH(QString, threadName);

    QTemporaryDir dir;
    QProcess child;
    child.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VX_APP_DIR"), dir.path() + QStringLiteral("/app"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fatal-child"), scenario});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QString today = day(QDate::currentDate());
    const QStringList lines = readLines(dir.path() + QStringLiteral("/log/") + today + QStringLiteral("/VxOrg_")
                                        + today + QStringLiteral("-001.txt"));
    const QStringList fatal = grep(lines, QStringLiteral("fatal-marker-") + scenario);
    QCOMPARE(fatal.size(), 1);
    QVERIFY2(fatal.first().contains(QStringLiteral("][FAT][")), qPrintable(fatal.first()));
    QVERIFY2(fatal.first().contains(QLatin1Char('[') + threadName + QStringLiteral("][fatal.cpp][42]")),
             qPrintable(fatal.first()));
    if (scenario == QLatin1String("burst")) {
        const QStringList burst = grep(lines, QStringLiteral("burst-line"));
        QCOMPARE(burst.size(), 10000);
        QVERIFY(lines.indexOf(burst.last()) < lines.indexOf(fatal.first()));
    }
}

static int runFatalChild(int argc, char **argv)
{
    const struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VxOrg"));
    logInit(1, QString(), QString());
    const QString scenario = QString::fromLatin1(argv[2]);
    const QByteArray marker = "fatal-marker-" + scenario.toLatin1();
    auto die = [marker] { QMessageLogger("fatal.cpp", 42, nullptr).fatal("%s", marker.constData()); };
    if (scenario == QLatin1String("thread")) {
        std::unique_ptr<QThread> t(QThread::create(die));
        t->setObjectName(QStringLiteral("fatal worker"));
        t->start();
        t->wait();
        return 1; // not reached
    }
    if (scenario == QLatin1String("burst")) {
        for (int i = 0; i < 10000; ++i)
            qDebug("burst-line %d", i);
    }
    if (scenario == QLatin1String("fullqueue")) {
        VxLog::logWriter()->setQueueCapacity(10);
        for (int i = 0; i < 5000; ++i)
            qDebug("flood-line %d", i);
    }
    die();
    return 1;
}

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--fatal-child") == 0)
        return runFatalChild(argc, argv);
    VxTesting::isolateUserFolders();
    QCoreApplication app(argc, argv);
    TestVxLog tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_vxlog.moc"
