#include <basetradedatahub/fastdbutils.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxcore/hcore.h>
#include <vxcore/hcoreservices.h>
#include <vxdefine/constants.h>
#include <vxtesting/testmain.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstring>

namespace {

const QString kBase = QStringLiteral("zeval_order");

QString peerPath()
{
    return VxTesting::testBinDir() + QStringLiteral("/tst_fastdb_peer");
}

// The logged-in user's settings, in memory.
class MapSettings : public vxcore::HCoreServices
{
public:
    QVariant settings(const QString &key, const QString &, QSettings::Scope, const QString &) override
    {
        return values.value(key);
    }
    void saveSetting(const QString &key, const QVariant &value, const QString &, QSettings::Scope,
                     const QString &) override
    {
        values.insert(key, value);
    }
    QMap<QString, QVariant> values;
};

int g_errors = 0;
void countErrors(int, const char *, int, void *)
{
    ++g_errors;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFastDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pathSum_data();
    void pathSum();
    void stringPool();
    void namesInOneFolder();
    void twoProcessesGetDifferentNames();
    void layoutVersions_data();
    void layoutVersions();

    void fieldConfiguration();
    void dataVersions();
    void strInList_data();
    void strInList();
    void threadsAttachAndDetach();
    void exitClosesOnce();

private:
    QString name() const { return kBase + QLatin1Char('_') + QString::number(VxFastDBMgr::pathSum(m_dir.path())); }
    QTemporaryDir m_dir;
    QTemporaryDir m_ini;
    MapSettings m_settings;
};

void TestFastDb::initTestCase()
{
    QVERIFY(m_dir.isValid());
    vxcore::HCoreServices::setCurrent(&m_settings);
    dbDatabase::declareTable({QStringLiteral("TestModel"),
                              {{QStringLiteral("a"), tpString, dbHashed, -1, QString()},
                               {QStringLiteral("b"), tpStdString, dbNoIndex, -1, QString()},
                               {QStringLiteral("c"), tpInt8, dbIndexed, -1, QString()}},
                              {}});
    const QString ini = m_ini.filePath(QStringLiteral("FastDBTables.ini"));
    writeFile(ini, "[TestModel]\na=k1\nb=k2\nc=k2\nzz=k9\n[Other]\nx=k5\n");
    FastdbUtils::setConfigFile(ini);
    HCore::instance()->saveSetting(Constants::ZEVAL_FASTDB_VERSION, QStringLiteral("3"));
    VxFastDBMgr::instance()->init(kBase, countErrors, m_dir.path() + QStringLiteral("/user1"));
    QCOMPARE(g_errors, 0);
    QVERIFY(VxFastDBMgr::instance()->database());
}

void TestFastDb::cleanupTestCase()
{
    VxFastDBMgr::instance()->exit();
    vxcore::HCoreServices::setCurrent(nullptr);
}

void TestFastDb::pathSum_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("sum");
    QTest::newRow("ascii") << "/ab" << 3 + 47 + 97 + 98;
    // "é" is C3 A9: both bytes count negative.
    QTest::newRow("high bytes") << QString::fromUtf8("/\xc3\xa9") << 3 + 47 - 61 - 87;
    QTest::newRow("wraps") << QString(700, QLatin1Char('z')) << (700 + 700 * 122) % 65536;
}

void TestFastDb::pathSum()
{
    QFETCH(QString, dir);
    QFETCH(int, sum);
    QCOMPARE(VxFastDBMgr::pathSum(dir), sum);
}

void TestFastDb::stringPool()
{
    FastdbStringPool pool;
    char *a = pool.allocate(10);
    QVERIFY(pool.isPooled(a));
    QCOMPARE(pool.used(), 10);
    char *big = pool.allocate(FastdbStringPool::kBlockSize - 10);
    QVERIFY(big && !pool.isPooled(big));
    QCOMPARE(pool.used(), 10);
    char *rest = pool.allocate(FastdbStringPool::kBlockSize - 11);
    QVERIFY(pool.isPooled(rest));
    QCOMPARE(pool.used(), FastdbStringPool::kBlockSize - 1);
    pool.reset();
    QCOMPARE(pool.used(), 0);

    // Giving back to a mark keeps what was handed out before it, clears the
    // rest and frees the blocks of its own handed out after it.
    char *kept = pool.allocate(4);
    std::memcpy(kept, "abc", 4);
    const FastdbStringPool::Mark mark = pool.mark();
    std::memset(pool.allocate(6), 'x', 6);
    QVERIFY(!pool.isPooled(pool.allocate(FastdbStringPool::kBlockSize)));
    pool.releaseTo(mark);
    QCOMPARE(pool.used(), 4);
    QCOMPARE(QByteArray(kept), QByteArray("abc"));
    char *again = pool.allocate(6);
    QCOMPARE(again, kept + 4);
    QCOMPARE(QByteArray(again, 6), QByteArray(6, '\0'));
    // A mark past a reset gives back nothing more.
    pool.reset();
    pool.releaseTo(mark);
    QCOMPARE(pool.used(), 0);

    VxFastDBMgr::instance()->attach();
    char *text = FastdbUtils::toDbString(QString::fromUtf8("ab\xc3\xa9"));
    QCOMPARE(QByteArray(text), QByteArray("ab\xc3\xa9"));
    QCOMPARE(VxFastDBMgr::threadPool().used(), 5);
    // ASCII alone, and the empty text.
    QCOMPARE(QByteArray(FastdbUtils::toDbString(QStringLiteral("O-17 x"))), QByteArray("O-17 x"));
    QCOMPARE(QByteArray(FastdbUtils::toDbString(QString())), QByteArray());
    QCOMPARE(VxFastDBMgr::threadPool().used(), 13);
    VxFastDBMgr::instance()->commit();
    QCOMPARE(VxFastDBMgr::threadPool().used(), 0);
}

void TestFastDb::namesInOneFolder()
{
    QTemporaryDir dir;
    VxFastDBMgr mgr;
    const QString base = kBase + QLatin1Char('_') + QString::number(VxFastDBMgr::pathSum(dir.path()));
    QCOMPARE(mgr.getCurProcDbName(kBase, dir.path(), false), base);
    QCOMPARE(mgr.getCurProcDbName(kBase, dir.path(), true), base + QStringLiteral("_tmp"));
    // A leftover file nobody holds is reused.
    writeFile(dir.filePath(base + QStringLiteral(".fdb")), "x");
    QCOMPARE(mgr.getCurProcDbName(kBase, dir.path(), false), base);
    // A file in use moves the name on, one step per file in use.
    QLockFile held(dir.filePath(base + QStringLiteral(".fdb.lock")));
    QVERIFY(held.tryLock(0));
    QCOMPARE(mgr.getCurProcDbName(kBase, dir.path(), false), base + QStringLiteral("_0"));
    writeFile(dir.filePath(base + QStringLiteral("_0.fdb")), "x");
    QLockFile held0(dir.filePath(base + QStringLiteral("_0.fdb.lock")));
    QVERIFY(held0.tryLock(0));
    QCOMPARE(mgr.getCurProcDbName(kBase, dir.path(), false), base + QStringLiteral("_1"));
}

void TestFastDb::twoProcessesGetDifferentNames()
{
    QTemporaryDir dir;
    const QString base = kBase + QLatin1Char('_') + QString::number(VxFastDBMgr::pathSum(dir.path()));
    auto start = [&](QProcess &p) {
        p.start(peerPath(), {dir.path()});
        QVERIFY(p.waitForStarted(5000));
        QVERIFY(p.waitForReadyRead(10000));
    };
    QProcess first, second;
    start(first);
    start(second);
    const QString firstName = QString::fromUtf8(first.readLine()).trimmed();
    const QString secondName = QString::fromUtf8(second.readLine()).trimmed();
    QCOMPARE(firstName, base);
    QCOMPARE(secondName, base + QStringLiteral("_0"));
    for (QProcess *p : {&first, &second}) {
        p->write("\n");
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitCode(), 0);
    }
    // Both files are left behind unheld: the next terminal takes the first.
    QVERIFY(QFile::exists(dir.filePath(base + QStringLiteral(".fdb"))));
    QProcess third;
    start(third);
    QCOMPARE(QString::fromUtf8(third.readLine()).trimmed(), base);
    third.write("\n");
    QVERIFY(third.waitForFinished(10000));
}

void TestFastDb::layoutVersions_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("stored");   // "%1" stands for the database name
    QTest::addColumn<QString>("demanded");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("after");    // empty: the setting stays as it was

    QTest::newRow("same version") << true << R"({"%1":"3","other":"1"})" << "3" << false << QString();
    QTest::newRow("new version") << true << R"({"%1":"2","other":"1"})" << "3" << true
                                 << R"({"%1":"3","other":"1"})";
    QTest::newRow("name unknown") << true << R"({"other":"1"})" << "3" << true << R"({"%1":"3","other":"1"})";
    QTest::newRow("broken json") << true << "{oops" << "3" << true << R"({"%1":"3"})";
    QTest::newRow("nothing stored") << true << QString() << "3" << true << R"({"%1":"3"})";
    QTest::newRow("no demanded version") << true << R"({"%1":"3"})" << QString() << true << QString();
    QTest::newRow("new file") << false << R"({"other":"1"})" << "3" << false << R"({"%1":"3","other":"1"})";
}

void TestFastDb::layoutVersions()
{
    QFETCH(bool, exists);
    QFETCH(QString, stored);
    QFETCH(QString, demanded);
    QFETCH(bool, deleted);
    QFETCH(QString, after);

    QTemporaryDir dir;
    const QString dbName = kBase + QLatin1Char('_') + QString::number(VxFastDBMgr::pathSum(dir.path()));
    const QString file = dir.filePath(dbName + QStringLiteral(".fdb"));
    if (exists)
        writeFile(file, "leftover");
    HCore *core = HCore::instance();
    const QString storedText = stored.contains(QLatin1String("%1")) ? stored.arg(dbName) : stored;
    core->saveSetting(QStringLiteral("fastdb_file_version"), storedText);
    core->saveSetting(Constants::ZEVAL_FASTDB_VERSION, demanded);

    VxFastDBMgr mgr;
    int errors = g_errors;
    mgr.init(kBase, countErrors, dir.path());
    QCOMPARE(mgr.currentDbName(), dbName);
    if (exists) {
        // A file that stayed is still the leftover, which does not open.
        QCOMPARE(readFile(file) == "leftover", !deleted);
        QCOMPARE(g_errors > errors, !deleted);
    }
    const QString now = core->settings(QStringLiteral("fastdb_file_version")).toString();
    if (after.isEmpty()) {
        QCOMPARE(now, storedText);
    } else {
        QCOMPARE(QJsonDocument::fromJson(now.toUtf8()).object(),
                 QJsonDocument::fromJson(after.arg(dbName).toUtf8()).object());
    }
    mgr.exit();
    core->saveSetting(Constants::ZEVAL_FASTDB_VERSION, QStringLiteral("3"));
}

void TestFastDb::fieldConfiguration()
{
    DBFieldInfo info;
    QVERIFY(FastdbUtils::getFieldInfoFromQuorixField("TestModel", "k1", info));
    QCOMPARE(info.fieldName, QStringLiteral("a"));
    QCOMPARE(info.type, int(tpString));
    QCOMPARE(info.indexType, int(dbHashed));
    // Two fields with one key: the later field wins.
    QVERIFY(FastdbUtils::getFieldInfoFromQuorixField("TestModel", "k2", info));
    QCOMPARE(info.fieldName, QStringLiteral("c"));
    QCOMPARE(info.type, int(tpInt8));
    // A configured key without a declared field: no field information, but
    // the way back still answers.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^can not find table field info: TestModel k9 \\("));
    QVERIFY(!FastdbUtils::getFieldInfoFromQuorixField("TestModel", "k9", info));
    QCOMPARE(FastdbUtils::getDbFieldName("TestModel", "zz"), QStringLiteral("k9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^can not find table: Other k5 \\("));
    QVERIFY(!FastdbUtils::getFieldInfoFromQuorixField("Other", "k5", info));
    QCOMPARE(FastdbUtils::getDbFieldName("Nope", "a"), QString());
}

void TestFastDb::dataVersions()
{
    QTest::ignoreMessage(QtDebugMsg, "can not find data version: \"EntrustModel\"");
    QCOMPARE(FastdbUtils::getDataVersion("EntrustModel"), QString());
    QCOMPARE(FastdbUtils::getDataVersion(QString()), QString());
    QVERIFY(!FastdbUtils::setDataVersion(QString(), "x"));
    QVERIFY(FastdbUtils::setDataVersion("EntrustModel", "20260302"));
    QCOMPARE(FastdbUtils::getDataVersion("EntrustModel"), QStringLiteral("20260302"));
    QVERIFY(FastdbUtils::setDataVersion("EntrustModel", "20260303"));
    QVERIFY(FastdbUtils::setDataVersion("ExecutionModel", "20260301"));
    QCOMPARE(FastdbUtils::getDataVersion("EntrustModel"), QStringLiteral("20260303"));
    QCOMPARE(FastdbUtils::getDataVersion("ExecutionModel"), QStringLiteral("20260301"));
    dbCursor<DataVersionModel> cursor;
    dbQuery query;
    query.append("dataType=").add(QByteArray("EntrustModel"));
    QCOMPARE(cursor.select(query), 1);
}

void TestFastDb::strInList_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("in");
    QTest::newRow("first") << "A" << true;
    QTest::newRow("last") << "B" << true;
    QTest::newRow("empty part") << "" << true;
    QTest::newRow("other case") << "a" << false;
    QTest::newRow("not trimmed") << " B" << false;
    // A stored text with a comma is never one part, even where the list
    // holds the same characters.
    QTest::newRow("comma in the text") << "A," << false;
    QTest::newRow("the whole list") << "A,,B" << false;
}

void TestFastDb::strInList()
{
    QFETCH(QString, value);
    QFETCH(bool, in);
    // The registered function as an infix operator over a table field.
    QVERIFY(FastdbUtils::setDataVersion(QStringLiteral("SIL"), value.isNull() ? QString("") : value));
    dbCursor<DataVersionModel> cursor(dbCursorViewOnly, true);
    dbQuery query;
    query.append("dataType=").add(QByteArray("SIL")).append("and version StrInList").add(QByteArray("A,,B"));
    QCOMPARE(cursor.select(query), in ? 1 : 0);
}

void TestFastDb::threadsAttachAndDetach()
{
    constexpr int kThreads = 4;
    constexpr int kWrites = 20;
    QList<QThread *> threads;
    for (int n = 0; n < kThreads; ++n) {
        threads.append(QThread::create([n] {
            for (int i = 0; i < kWrites; ++i) {
                FastdbUtils::setDataVersion(QStringLiteral("T%1").arg(n), QString::number(i));
                FastdbUtils::getDataVersion(QStringLiteral("T%1").arg((n + 1) % kThreads));
            }
            // The thread's end detaches it.
        }));
        threads.last()->start();
    }
    for (QThread *t : threads) {
        QVERIFY(t->wait(30000));
        delete t;
    }
    for (int n = 0; n < kThreads; ++n)
        QCOMPARE(FastdbUtils::getDataVersion(QStringLiteral("T%1").arg(n)), QString::number(kWrites - 1));
    // Only this thread's connection is left. A thread detaches in its
    // thread-local clean-up, which runs after wait() has returned.
    const auto fastdbConnections = [] {
        int count = 0;
        for (const QString &c : QSqlDatabase::connectionNames())
            count += c.startsWith(QLatin1String("fastdb_"));
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(fastdbConnections(), 1, 5000);
}

void TestFastDb::exitClosesOnce()
{
    QTemporaryDir dir;
    VxFastDBMgr mgr;
    mgr.init(kBase, countErrors, dir.path());
    QVERIFY(mgr.database());
    // This thread is attached to the process's manager too; a second
    // manager still gives it a connection of its own.
    VxFastDBMgr::instance()->attach();
    QVERIFY(mgr.attach());
    QVERIFY(mgr.database()->isAttached());
    mgr.exit();
    mgr.exit();
    QVERIFY(!mgr.database());
    QVERIFY(!mgr.attach());
    mgr.commit();
    mgr.detach();
}

VX_TEST_MAIN(TestFastDb)

#include "tst_fastdb.moc"
