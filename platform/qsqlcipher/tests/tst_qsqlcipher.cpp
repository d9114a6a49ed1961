#include <qsqlcipher/qsqlcipherdriver.h>
#include <qsqlcipher/qsqlcipherstatement.h>

#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

// The system SQLite, linked into this test on purpose: the driver must keep
// working (and keep encrypting) with a second SQLite in the process.
#include <sqlite3.h>

#include <dlfcn.h>

#include <limits>

using VxTesting::TestWorkspace;

namespace {

const QByteArray plainHeader("SQLite format 3\0", 16);
const QString rightPassword = QStringLiteral("qzmp!PLMK%&");
const QString wrongPassword = QStringLiteral("QrTaskInfo!PLMK%&");
const QString cliKey = QStringLiteral("cli-known-key");

QByteArray fileHead(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
}

// Removes the named connection when the test leaves its scope.
class Connection
{
public:
    explicit Connection(const QString &name, const QString &driver = QSqlCipherDriver::driverName())
        : m_name(name)
    {
        QSqlDatabase::addDatabase(driver, name);
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

// What the application's database classes do for a file that does not exist.
bool createEncrypted(QSqlDatabase db, const QString &path, const QString &password)
{
    db.setDatabaseName(path);
    const QString user = QStringLiteral("QplmOper");
    db.driver()->open(path, user, password, QString(), -1, QStringLiteral("QSQLITE_REMOVE_KEY"));
    db.driver()->open(path, user, password, QString(), -1, QStringLiteral("QSQLITE_CREATE_KEY"));
    db.setUserName(user);
    db.setPassword(password);
    return db.open();
}

bool exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

QVariant scalar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

// Opens a file with the system SQLite and reads its schema; SQLite's code.
int systemSqliteProbe(const QString &path)
{
    sqlite3 *handle = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return rc;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Debian's sqlcipher command-line tool (SQLCipher 3.4.1), whose settings
// default to SQLCipher 3's.
QString sqlCipherTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
}

// Checks page 1 of a file against SQLCipher 4's format, computed here on its
// own: 4096-byte pages starting with a 16-byte salt, keys derived with
// PBKDF2-HMAC-SHA512 in 256,000 rounds, and each page ending in its IV and an
// HMAC-SHA512 over its cipher text, IV and page number.
bool hasSqlCipher4Layout(const QString &path, const QString &password)
{
    const QByteArray file = fileBytes(path);
    const int pageSize = 4096;
    const int hmacSize = 64;
    const int saltSize = 16;
    if (file.size() < pageSize || file.size() % pageSize != 0)
        return false;
    const QByteArray salt = file.left(saltSize);
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, password.toUtf8(),
                                                              salt, 256000, 32);
    QByteArray hmacSalt = salt;
    for (char &c : hmacSalt)
        c = char(c ^ 0x3a);
    const QByteArray hmacKey = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha512, key, hmacSalt, 2, 32);
    const int hmacAt = pageSize - hmacSize;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha512, hmacKey);
    mac.addData(file.mid(saltSize, hmacAt - saltSize));   // cipher text and IV
    const char pageNumber[4] = {1, 0, 0, 0};               // little-endian
    mac.addData(pageNumber, sizeof pageNumber);
    return mac.result() == file.mid(hmacAt, hmacSize);
}

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Runs SQL in the tool on a file under a key, with the tool's default
// (SQLCipher 3) settings.
ToolRun runTool(const QString &path, const QString &key, const QString &sql)
{
    ToolRun run;
    QProcess tool;
    tool.start(sqlCipherTool(), {path, QStringLiteral("PRAGMA key = '%1'; ").arg(key) + sql});
    run.finished = tool.waitForFinished(30000);
    run.exitCode = tool.exitCode();
    run.output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    return run;
}

QStringList messages;
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages.append(text);
}

} // namespace

class TestQSqlCipher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opening_data();
    void opening();
    void creationSequenceEncryptsAtOnce();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void binding();
    void batchInsert();
    void batchErrors_data();
    void batchErrors();
    void transactions();
    void statements();
    void errorsCarrySqliteText();
    void recordsAndSchema();
    void scrolling();
    void encryptedAndPlainTogether();
    void qtSqlitePluginNeverLoaded();
    void interchangeWithSqlCipherTool_data();
    void interchangeWithSqlCipherTool();
    void newFilesInSqlCipher4Format_data();
    void newFilesInSqlCipher4Format();
    void atRest_data();
    void atRest();
    void engineFeatures_data();
    void engineFeatures();
};

// Setups: "missing" no file; "encrypted" made by the creation sequence under
// rightPassword; "plain" made without a key; "cli" made by the sqlcipher
// command-line tool under cliKey. The encrypted, plain and cli files hold a
// table t with one row (1, 'one').
void TestQSqlCipher::opening_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("plainAfterWrite");

    QTest::newRow("encrypted, right password") << "encrypted" << rightPassword << "" << true << false;
    QTest::newRow("encrypted, wrong password") << "encrypted" << wrongPassword << "" << false << false;
    QTest::newRow("encrypted, no password") << "encrypted" << "" << "" << false << false;
    QTest::newRow("encrypted, remove key") << "encrypted" << rightPassword << "QSQLITE_REMOVE_KEY" << false << false;
    QTest::newRow("encrypted, create key again") << "encrypted" << rightPassword << "QSQLITE_CREATE_KEY" << true << false;
    QTest::newRow("plain, no password") << "plain" << "" << "" << true << true;
    QTest::newRow("plain, a password") << "plain" << rightPassword << "" << false << true;
    QTest::newRow("plain with data, create key") << "plain" << rightPassword << "QSQLITE_CREATE_KEY" << false << true;
    QTest::newRow("missing, no password") << "missing" << "" << "" << true << true;
    QTest::newRow("missing, a password") << "missing" << rightPassword << "" << true << false;
    QTest::newRow("missing, create key without password") << "missing" << "" << "QSQLITE_CREATE_KEY" << false << true;
    QTest::newRow("memory") << "memory" << "" << "" << true << true;
    QTest::newRow("cli file, its key") << "cli" << cliKey << "" << true << false;
    QTest::newRow("cli file, wrong key") << "cli" << rightPassword << "" << false << false;
}

void TestQSqlCipher::opening()
{
    QFETCH(QString, setup);
    QFETCH(QString, password);
    QFETCH(QString, options);
    QFETCH(bool, opens);
    QFETCH(bool, plainAfterWrite);

    TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString path = setup == QLatin1String("memory") ? QStringLiteral(":memory:")
                                                          : ws.filePath(QStringLiteral("test.db"));
    const bool hasRow = setup == QLatin1String("encrypted") || setup == QLatin1String("plain")
                        || setup == QLatin1String("cli");

    if (setup == QLatin1String("encrypted") || setup == QLatin1String("plain")) {
        Connection maker(QStringLiteral("maker"));
        QSqlDatabase db = maker.db();
        if (setup == QLatin1String("encrypted")) {
            QVERIFY(createEncrypted(db, path, rightPassword));
        } else {
            db.setDatabaseName(path);
            QVERIFY(db.open());
        }
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)")));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (1, 'one')")));
    } else if (setup == QLatin1String("cli")) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (tool.isEmpty())
            QSKIP("the sqlcipher command-line tool is not installed");
        QProcess cli;
        cli.start(tool, {path, QStringLiteral("PRAGMA key = '%1';"
                                              " CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
                                              " INSERT INTO t VALUES (1, 'one');").arg(cliKey)});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(fileHead(path) != plainHeader);
    }
    const QByteArray before = setup == QLatin1String("memory") ? QByteArray() : fileHead(path);

    Connection conn(QStringLiteral("probe"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(path);
    db.setPassword(password);
    db.setConnectOptions(options);

    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const bool opened = db.open();
    qInstallMessageHandler(previous);

    QCOMPARE(opened, opens);
    if (!opens) {
        // Fails at open, says why, and gives no key away.
        QVERIFY(!db.isOpen());
        QVERIFY(db.isOpenError());
        const QSqlError error = db.lastError();
        QCOMPARE(error.type(), QSqlError::ConnectionError);
        QVERIFY(!error.databaseText().isEmpty());
        for (const QString &secret : {rightPassword, wrongPassword, cliKey}) {
            QVERIFY(!error.text().contains(secret));
            for (const QString &message : qAsConst(messages))
                QVERIFY(!message.contains(secret));
        }
        if (setup == QLatin1String("encrypted") || setup == QLatin1String("cli"))
            QVERIFY(error.databaseText().contains(QLatin1String("file is encrypted or is not a database")));
        // A failed open leaves the file as it was.
        if (setup != QLatin1String("missing"))
            QCOMPARE(fileHead(path), before);
        return;
    }

    if (hasRow) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT id, name FROM t")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), 1LL);
        QCOMPARE(q.value(1).toString(), QStringLiteral("one"));
    }
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE w (x)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO w VALUES ('written')")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT x FROM w")).toString(), QStringLiteral("written"));
    if (setup != QLatin1String("memory")) {
        db.close();
        QCOMPARE(fileHead(path) == plainHeader, plainAfterWrite);
        QCOMPARE(systemSqliteProbe(path) == SQLITE_OK, plainAfterWrite);
    }
}

void TestQSqlCipher::creationSequenceEncryptsAtOnce()
{
    TestWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("work/staticinfo.db"));
    QVERIFY(QDir().mkpath(ws.filePath(QStringLiteral("work"))));

    {
        Connection conn(QStringLiteral("VxStaticDataOper"));
        QSqlDatabase db = conn.db();
        QVERIFY2(createEncrypted(db, path, rightPassword), qPrintable(db.lastError().text()));
        // Encrypted before anything is stored in it.
        const QByteArray head = fileHead(path);
        QCOMPARE(head.size(), 16);
        QVERIFY(head != plainHeader);
        QCOMPARE(systemSqliteProbe(path), SQLITE_NOTADB);

        // The connection is opened again and again on the same driver.
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (v)")));
        QVERIFY(db.open());
        QVERIFY(db.driver()->open(path, QString(), rightPassword, QString(), -1, QString()));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (42)")));
        QVERIFY(db.open());
        QCOMPARE(scalar(db, QStringLiteral("SELECT v FROM t")).toInt(), 42);
    }

    // An existing file: the password alone.
    Connection again(QStringLiteral("again"));
    QSqlDatabase db = again.db();
    db.setDatabaseName(path);
    db.setPassword(rightPassword);
    QVERIFY(db.open());
    QCOMPARE(scalar(db, QStringLiteral("SELECT v FROM t")).toInt(), 42);
}

void TestQSqlCipher::valuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    const qlonglong big = std::numeric_limits<qlonglong>::max();
    const qlonglong small = std::numeric_limits<qlonglong>::min();
    QTest::newRow("null") << QVariant() << QVariant(QVariant::String);
    QTest::newRow("null string") << QVariant(QString()) << QVariant(QVariant::String);
    QTest::newRow("int") << QVariant(-7) << QVariant(qlonglong(-7));
    QTest::newRow("int64 max") << QVariant(big) << QVariant(big);
    QTest::newRow("int64 min") << QVariant(small) << QVariant(small);
    QTest::newRow("bool") << QVariant(true) << QVariant(qlonglong(1));
    QTest::newRow("double") << QVariant(3.141592653589793) << QVariant(3.141592653589793);
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << QVariant(QStringLiteral("abc"));
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << QVariant(QStringLiteral(""));
    QTest::newRow("unicode text") << QVariant(QStringLiteral(u"检查到本地产品库 ✓"))
                                  << QVariant(QStringLiteral(u"检查到本地产品库 ✓"));
    const QByteArray blob("\x00\x01\xff\x00zz", 6);
    QTest::newRow("blob with zero bytes") << QVariant(blob) << QVariant(blob);
    QTest::newRow("empty blob") << QVariant(QByteArray("")) << QVariant(QByteArray(""));
}

void TestQSqlCipher::valuesRoundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    TestWorkspace ws;
    Connection conn(QStringLiteral("values"));
    QSqlDatabase db = conn.db();
    QVERIFY(createEncrypted(db, ws.filePath(QStringLiteral("v.db")), rightPassword));
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE v (x)")));

    QSqlQuery insert(db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO v VALUES (?)")));
    insert.addBindValue(value);
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));

    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT x, typeof(x) FROM v")));
    QVERIFY(q.next());
    const QVariant read = q.value(0);
    QCOMPARE(q.isNull(0), expected.isNull());
    QCOMPARE(read.isNull(), expected.isNull());
    QCOMPARE(read.userType(), expected.userType());
    if (!expected.isNull())
        QCOMPARE(read, expected);
    // Blobs stay blobs and NULL stays NULL in the file itself.
    if (value.userType() == QMetaType::QByteArray)
        QCOMPARE(q.value(1).toString(), QStringLiteral("blob"));
    if (value.isNull())
        QCOMPARE(q.value(1).toString(), QStringLiteral("null"));
}

void TestQSqlCipher::binding()
{
    TestWorkspace ws;
    Connection conn(QStringLiteral("binding"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (k PRIMARY KEY ON CONFLICT REPLACE, v)")));

    QSqlQuery q(db);
    // Positional.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)")));
    q.addBindValue(QStringLiteral("a/b"));
    q.addBindValue(1);
    QVERIFY(q.exec());
    QCOMPARE(q.numRowsAffected(), 1);
    const QVariant firstId = q.lastInsertId();
    QVERIFY(firstId.isValid());
    // The same prepared statement runs again with new values.
    q.bindValue(0, QStringLiteral("c/d"));
    q.bindValue(1, 2);
    QVERIFY(q.exec());
    QVERIFY(q.lastInsertId() != firstId);

    // Named, bound out of order, one name used twice, and a colon inside a
    // literal that is not a placeholder.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO t VALUES (:key || ':x', :val + :val)")));
    q.bindValue(QStringLiteral(":val"), 5);
    q.bindValue(QStringLiteral(":key"), QStringLiteral("e"));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QCOMPARE(scalar(db, QStringLiteral("SELECT v FROM t WHERE k = 'e:x'")).toInt(), 10);

    // A value that looks like SQL is only ever a value.
    QVERIFY(q.prepare(QStringLiteral("SELECT count(*) FROM t WHERE k = ?")));
    q.addBindValue(QStringLiteral("x' OR '1'='1"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), 0);

    // An update reports its own count, a statement that changes nothing zero.
    QVERIFY(q.exec(QStringLiteral("UPDATE t SET v = v + 1")));
    QCOMPARE(q.numRowsAffected(), 3);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE u (x)")));
    QCOMPARE(q.numRowsAffected(), 0);
    QVERIFY(!q.lastInsertId().isValid());

    // Too few values.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)")));
    q.addBindValue(1);
    QVERIFY(!q.exec());
    QCOMPARE(q.lastError().type(), QSqlError::StatementError);
}

void TestQSqlCipher::batchInsert()
{
    TestWorkspace ws;
    Connection conn(QStringLiteral("batch"));
    QSqlDatabase db = conn.db();
    QVERIFY(createEncrypted(db, ws.filePath(QStringLiteral("b.db")), rightPassword));
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE b (id INTEGER, name TEXT)")));

    const int rows = 10000;
    QVariantList ids;
    QStringList names;
    for (int i = 0; i < rows; ++i) {
        ids << i;
        names << QStringLiteral("n%1").arg(i);
    }
    QVERIFY(db.transaction());
    QSqlQuery q(db);
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO b VALUES (:id, :name)")));
    q.bindValue(QStringLiteral(":id"), ids);
    q.bindValue(QStringLiteral(":name"), names);
    QVERIFY2(q.execBatch(), qPrintable(q.lastError().text()));
    QCOMPARE(q.numRowsAffected(), rows);
    QVERIFY(db.commit());

    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM b")).toInt(), rows);
    QCOMPARE(scalar(db, QStringLiteral("SELECT sum(id) FROM b")).toLongLong(), qlonglong(rows) * (rows - 1) / 2);
    QCOMPARE(scalar(db, QStringLiteral("SELECT name FROM b WHERE id = 9999")).toString(), QStringLiteral("n9999"));
}

void TestQSqlCipher::batchErrors_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<int>("rowsStored");
    QTest::addColumn<QString>("databaseText");

    QTest::newRow("lists differ in length") << QVariant(QVariantList{1, 2, 3}) << QVariant(QVariantList{1, 2})
                                            << 0 << "differ in length";
    QTest::newRow("a value that is not a list") << QVariant(QVariantList{1, 2}) << QVariant(7)
                                                << 0 << "not a list";
    // The third row breaks the key: the rows before it are in, the rest not.
    QTest::newRow("constraint fails mid-way") << QVariant(QVariantList{1, 2, 1, 4})
                                              << QVariant(QVariantList{1, 1, 1, 1})
                                              << 2 << "UNIQUE constraint failed";
}

void TestQSqlCipher::batchErrors()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(int, rowsStored);
    QFETCH(QString, databaseText);

    Connection conn(QStringLiteral("batchErrors"), QStringLiteral("QSQLITE"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE b (k INTEGER UNIQUE, v)")));

    QSqlQuery q(db);
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO b VALUES (?, ?)")));
    q.addBindValue(first);
    q.addBindValue(second);
    QVERIFY(!q.execBatch());
    QVERIFY2(q.lastError().databaseText().contains(databaseText), qPrintable(q.lastError().text()));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM b")).toInt(), rowsStored);
}

void TestQSqlCipher::transactions()
{
    TestWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("tx.db"));
    Connection conn(QStringLiteral("tx"));
    QSqlDatabase db = conn.db();
    QVERIFY(createEncrypted(db, path, rightPassword));
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (v)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (1)")));

    // Rolled back through the driver: nothing of it remains, also on disk.
    QVERIFY(db.transaction());
    QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (2)")));
    QVERIFY(exec(db, QStringLiteral("DELETE FROM t WHERE v = 1")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t WHERE v = 2")).toInt(), 1);
    QVERIFY(db.rollback());
    QCOMPARE(scalar(db, QStringLiteral("SELECT group_concat(v) FROM t")).toString(), QStringLiteral("1"));

    // "begin" ... "commit" as plain statements, with a reading query still
    // open on the connection.
    QSqlQuery reading(db);
    QVERIFY(reading.exec(QStringLiteral("SELECT v FROM t")) && reading.next());
    QVERIFY(exec(db, QStringLiteral("begin")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (3)")));
    QVERIFY(exec(db, QStringLiteral("commit")));

    // Nothing to commit or roll back.
    QVERIFY(!db.commit());
    QCOMPARE(db.lastError().type(), QSqlError::TransactionError);
    QVERIFY(!db.lastError().databaseText().isEmpty());

    reading.finish();
    db.close();
    db.setPassword(rightPassword);
    QVERIFY(db.open());
    QCOMPARE(scalar(db, QStringLiteral("SELECT group_concat(v) FROM t")).toString(), QStringLiteral("1,3"));
}

void TestQSqlCipher::statements()
{
    TestWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("st.db"));
    Connection conn(QStringLiteral("statements"));
    QSqlDatabase db = conn.db();
    QVERIFY(createEncrypted(db, path, rightPassword));
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (k TEXT UNIQUE, i INTEGER, r REAL, n)")));

    QSqlCipherStatement insert;
    QVERIFY2(insert.prepare(db, "INSERT INTO t VALUES (?, ?, ?, ?)"), qPrintable(insert.lastError().text()));
    QCOMPARE(insert.parameterCount(), 4);
    // Texts are copied at binding; a text with a zero inside keeps its size.
    QByteArray key("a'b\xc3\xa4");
    QVERIFY(insert.bindText(0, key.constData()));
    key.fill('x');
    QVERIFY(insert.bindInt64(1, std::numeric_limits<qint64>::min()));
    QVERIFY(insert.bindDouble(2, 0.1));
    QVERIFY(insert.bindNull(3));
    QVERIFY(insert.exec());
    QCOMPARE(insert.changes(), 1);
    const qint64 first = insert.lastInsertRowId();
    // Binding again starts the statement over; what is not bound again stays.
    QVERIFY(insert.bindText(0, QStringLiteral("z\0z")));
    QVERIFY(insert.bindInt64(1, 7));
    QVERIFY(insert.exec());
    QCOMPARE(insert.lastInsertRowId(), first + 1);
    // A failed step reports SQLite's text; the statement runs again after it.
    QVERIFY(insert.bindText(0, "a'b\xc3\xa4"));
    QVERIFY(!insert.exec());
    QVERIFY2(insert.lastError().databaseText().contains(QLatin1String("UNIQUE")), qPrintable(insert.lastError().text()));
    QVERIFY(insert.bindText(0, nullptr));
    QVERIFY(insert.exec());

    QSqlCipherStatement select;
    QVERIFY(select.prepare(db, "SELECT k, i, r, n FROM t WHERE i <= ? ORDER BY rowid"));
    QVERIFY(select.bindInt64(0, 7));
    QCOMPARE(select.step(), QSqlCipherStatement::Row);
    QCOMPARE(select.columnCount(), 4);
    QCOMPARE(select.columnType(0), QSqlCipherStatement::Text);
    QCOMPARE(select.columnString(0), QString::fromUtf8("a'b\xc3\xa4"));
    QCOMPARE(select.columnType(1), QSqlCipherStatement::Integer);
    QCOMPARE(select.columnInt64(1), std::numeric_limits<qint64>::min());
    QCOMPARE(select.columnType(2), QSqlCipherStatement::Float);
    QCOMPARE(select.columnDouble(2), 0.1);
    QCOMPARE(select.columnType(3), QSqlCipherStatement::Null);
    QCOMPARE(QByteArray(select.columnText(3)), QByteArray());
    QCOMPARE(select.step(), QSqlCipherStatement::Row);
    QCOMPARE(select.columnBytes(0), 3);
    QCOMPARE(select.columnString(0), QStringLiteral("z\0z"));
    QCOMPARE(select.step(), QSqlCipherStatement::Row);
    QCOMPARE(select.columnType(0), QSqlCipherStatement::Text);
    QCOMPARE(select.columnBytes(0), 0);
    QCOMPARE(select.step(), QSqlCipherStatement::Done);
    // Stepping past the end starts over with the values bound.
    QCOMPARE(select.step(), QSqlCipherStatement::Row);
    select.reset();

    // Faulty SQL, a second statement, a connection of no database.
    QSqlCipherStatement bad;
    QVERIFY(!bad.prepare(db, "SELECT x FROM nowhere"));
    QVERIFY2(bad.lastError().databaseText().contains(QLatin1String("nowhere")), qPrintable(bad.lastError().text()));
    QVERIFY(!bad.isValid());
    QCOMPARE(bad.step(), QSqlCipherStatement::Error);
    QVERIFY(!bad.bindInt64(0, 1));
    QVERIFY(!bad.prepare(db, "SELECT 1; SELECT 2"));
    QVERIFY(bad.prepare(db, "SELECT 1;  "));
    QVERIFY(!bad.prepare(QSqlDatabase(), "SELECT 1"));
    QCOMPARE(bad.lastError().type(), QSqlError::ConnectionError);

    // Closing the connection finalizes the statements still held: the file
    // closes at once, and the statements are invalid but harmless.
    QCOMPARE(select.step(), QSqlCipherStatement::Row);
    db.close();
    QVERIFY(!select.isValid());
    QCOMPARE(select.step(), QSqlCipherStatement::Error);
    QVERIFY(!insert.bindInt64(1, 1));
    db.setPassword(rightPassword);
    QVERIFY(db.open());
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), 3);
    QVERIFY(select.prepare(db, "SELECT count(*) FROM t"));
    QCOMPARE(select.step(), QSqlCipherStatement::Row);
    QCOMPARE(select.columnInt64(0), 3);
}

void TestQSqlCipher::errorsCarrySqliteText()
{
    Connection conn(QStringLiteral("errors"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (v)")));

    QSqlQuery q(db);
    QVERIFY(!q.exec(QStringLiteral("SELEC 1")));
    QCOMPARE(q.lastError().type(), QSqlError::StatementError);
    QVERIFY(q.lastError().databaseText().contains(QLatin1String("syntax error")));
    QVERIFY(!q.lastError().nativeErrorCode().isEmpty());

    QVERIFY(!q.exec(QStringLiteral("SELECT * FROM missing")));
    QVERIFY(q.lastError().databaseText().contains(QLatin1String("no such table: missing")));

    // A second statement is refused, and nothing of it runs.
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO t VALUES (1); DROP TABLE t")));
    QVERIFY(db.tables().contains(QStringLiteral("t")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);

    // Trailing semicolons, blanks and comments are fine.
    QVERIFY(exec(db, QStringLiteral("PRAGMA synchronous = OFF; ")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (1);; -- done")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
}

void TestQSqlCipher::recordsAndSchema()
{
    Connection conn(QStringLiteral("schema"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE tab_securityproductinfo"
                                    " (id INTEGER PRIMARY KEY, code TEXT NOT NULL, price REAL, raw BLOB, note)")));
    QVERIFY(exec(db, QStringLiteral("CREATE VIEW codes AS SELECT code FROM tab_securityproductinfo")));

    // PRAGMA answers are records with column names, as a loader reads them.
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral(" PRAGMA table_info([tab_securityproductinfo])")));
    QStringList names;
    while (q.next())
        names << q.record().value(QStringLiteral("name")).toString();
    QCOMPARE(names, QStringList({"id", "code", "price", "raw", "note"}));

    QVERIFY(q.exec(QStringLiteral("SELECT id AS key, code, price, raw, 1 + 1 FROM tab_securityproductinfo")));
    QSqlRecord rec = q.record();
    QCOMPARE(rec.count(), 5);
    QCOMPARE(rec.fieldName(0), QStringLiteral("key"));
    QCOMPARE(rec.field(0).type(), QVariant::LongLong);
    QCOMPARE(rec.field(1).type(), QVariant::String);
    QCOMPARE(rec.field(2).type(), QVariant::Double);
    QCOMPARE(rec.field(3).type(), QVariant::ByteArray);

    rec = db.record(QStringLiteral("tab_securityproductinfo"));
    QCOMPARE(rec.count(), 5);
    QVERIFY(rec.field(QStringLiteral("code")).requiredStatus() == QSqlField::Required);
    QVERIFY(rec.field(QStringLiteral("id")).isAutoValue());
    QCOMPARE(db.primaryIndex(QStringLiteral("tab_securityproductinfo")).fieldName(0), QStringLiteral("id"));
    QCOMPARE(db.tables(QSql::Tables), QStringList{QStringLiteral("tab_securityproductinfo")});
    QCOMPARE(db.tables(QSql::Views), QStringList{QStringLiteral("codes")});
    // A crafted name stays a name.
    QVERIFY(db.record(QStringLiteral("x\") ; DROP TABLE tab_securityproductinfo; --")).isEmpty());
    QVERIFY(db.tables().contains(QStringLiteral("tab_securityproductinfo")));
}

void TestQSqlCipher::scrolling()
{
    Connection conn(QStringLiteral("scroll"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE s (v INTEGER)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO s VALUES (0), (1), (2), (3), (4)")));
    const QString select = QStringLiteral("SELECT v FROM s ORDER BY v");

    QSqlQuery q(db);
    QVERIFY(q.exec(select));
    QVERIFY(q.last());
    QCOMPARE(q.at(), 4);
    QCOMPARE(q.value(0).toInt(), 4);
    QVERIFY(q.previous());
    QCOMPARE(q.value(0).toInt(), 3);
    QVERIFY(q.seek(1));
    QCOMPARE(q.value(0).toInt(), 1);
    QVERIFY(q.first());
    QCOMPARE(q.value(0).toInt(), 0);
    QVERIFY(!q.seek(5));
    QVERIFY(q.seek(4));
    QCOMPARE(q.value(0).toInt(), 4);

    QSqlQuery f(db);
    f.setForwardOnly(true);
    QVERIFY(f.exec(select));
    int expected = 0;
    while (f.next())
        QCOMPARE(f.value(0).toInt(), expected++);
    QCOMPARE(expected, 5);
    QVERIFY(f.exec(select));
    QVERIFY(f.seek(2));
    QCOMPARE(f.value(0).toInt(), 2);
    QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::seek: cannot seek backwards in a forward only query");
    QVERIFY(!f.seek(1));
    QVERIFY(f.last());
    QCOMPARE(f.value(0).toInt(), 4);

    // An empty result.
    QVERIFY(f.exec(QStringLiteral("SELECT v FROM s WHERE v > 10")));
    QVERIFY(f.isSelect());
    QVERIFY(!f.next());
    QVERIFY(!f.last());
}

void TestQSqlCipher::encryptedAndPlainTogether()
{
    TestWorkspace ws;
    const QString encryptedPath = ws.filePath(QStringLiteral("enc.db"));
    const QString plainPath = ws.filePath(QStringLiteral("usercfg.db"));

    Connection enc(QStringLiteral("enc"));
    Connection plain(QStringLiteral("settings"), QStringLiteral("QSQLITE"));
    Connection memory(QStringLiteral(":memory:"), QStringLiteral("QSQLITE"));
    QSqlDatabase e = enc.db();
    QSqlDatabase p = plain.db();
    QSqlDatabase m = memory.db();
    QVERIFY(createEncrypted(e, encryptedPath, rightPassword));
    p.setDatabaseName(plainPath);
    QVERIFY(p.open());
    m.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(m.open());

    for (QSqlDatabase db : {e, p, m})
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (v)")));
    for (int i = 0; i < 3; ++i) {
        for (QSqlDatabase db : {e, p, m})
            QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (%1)").arg(i)));
    }
    for (QSqlDatabase db : {e, p, m})
        QCOMPARE(scalar(db, QStringLiteral("SELECT sum(v) FROM t")).toInt(), 3);

    // The plain file is an ordinary SQLite file that the system SQLite reads
    // while the driver holds both; the encrypted one it cannot read.
    QCOMPARE(fileHead(plainPath), plainHeader);
    QCOMPARE(systemSqliteProbe(plainPath), SQLITE_OK);
    QVERIFY(fileHead(encryptedPath) != plainHeader);
    QCOMPARE(systemSqliteProbe(encryptedPath), SQLITE_NOTADB);

    // Two SQLite libraries live side by side, each calling only itself.
    QCOMPARE(scalar(e, QStringLiteral("PRAGMA cipher")).toString(), QStringLiteral("sqlcipher"));
    QVERIFY(scalar(p, QStringLiteral("SELECT sqlite_version()")).toString()
            != QString::fromLatin1(sqlite3_libversion()));
}

void TestQSqlCipher::qtSqlitePluginNeverLoaded()
{
    Connection conn(QStringLiteral("qsqlite"), QStringLiteral("QSQLITE"));
    QSqlDatabase db = conn.db();
    QVERIFY(qobject_cast<QSqlCipherDriver *>(db.driver()));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (v)")));
    QVERIFY(qobject_cast<QSqlCipherDriver *>(QSqlDatabase::addDatabase(QStringLiteral("SQLITECIPHER"), QStringLiteral("other")).driver()));
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains("libqsqlite"));
    QVERIFY(!mapped.contains("libsqlcipher"));
    // The driver's own SQLite lends no name to the rest of the process.
    QVERIFY(!dlsym(RTLD_DEFAULT, "sqlite3_key"));
    QVERIFY(!dlsym(RTLD_DEFAULT, "sqlite3mc_config"));
}

// A file in SQLCipher 3's format, as the sqlcipher tool and this driver
// until now wrote them: the driver reads what the tool wrote, writes to it
// and may change its key, and the tool reads all of it under the key, with
// SQLCipher 3's settings still.
void TestQSqlCipher::interchangeWithSqlCipherTool_data()
{
    QTest::addColumn<QString>("newKey");
    QTest::newRow("same key") << QString();
    QTest::newRow("key changed by the driver") << QStringLiteral("changed-key");
}

void TestQSqlCipher::interchangeWithSqlCipherTool()
{
    QFETCH(QString, newKey);
    if (sqlCipherTool().isEmpty())
        QSKIP("the sqlcipher command-line tool is not installed");

    TestWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("interchange.db"));
    const ToolRun made = runTool(path, cliKey,
                                 QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
                                                " INSERT INTO t VALUES (1, 'one');"));
    QVERIFY(made.finished);
    QCOMPARE(made.exitCode, 0);
    const QString key = newKey.isEmpty() ? cliKey : newKey;
    {
        Connection conn(QStringLiteral("interchange"));
        QSqlDatabase db = conn.db();
        db.setDatabaseName(path);
        db.setPassword(cliKey);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QCOMPARE(scalar(db, QStringLiteral("SELECT name FROM t WHERE id = 1")).toString(), QStringLiteral("one"));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES (2, 'two')")));
        if (!newKey.isEmpty())
            QVERIFY(exec(db, QStringLiteral("PRAGMA rekey = '%1'").arg(newKey)));
    }

    const ToolRun read = runTool(path, key, QStringLiteral("SELECT group_concat(name, ',') FROM t;"));
    QVERIFY(read.finished);
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.output, QStringLiteral("one,two"));
    QVERIFY(!hasSqlCipher4Layout(path, key));
    QCOMPARE(runTool(path, key, QStringLiteral("INSERT INTO t VALUES (3, 'three');")).exitCode, 0);

    Connection again(QStringLiteral("again"));
    QSqlDatabase db = again.db();
    db.setDatabaseName(path);
    db.setPassword(key);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QCOMPARE(scalar(db, QStringLiteral("SELECT group_concat(name, ',') FROM t")).toString(),
             QStringLiteral("one,two,three"));
}

// A new file is written in SQLCipher 4's format, also after a change of key,
// and reopens; the SQLCipher 3 tool does not read it with 3's settings.
void TestQSqlCipher::newFilesInSqlCipher4Format_data()
{
    QTest::addColumn<QString>("newKey");
    QTest::newRow("new file") << QString();
    QTest::newRow("key changed") << QStringLiteral("changed-key");
}

void TestQSqlCipher::newFilesInSqlCipher4Format()
{
    QFETCH(QString, newKey);

    TestWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("new.db"));
    const QString key = newKey.isEmpty() ? rightPassword : newKey;
    {
        Connection conn(QStringLiteral("new"));
        QSqlDatabase db = conn.db();
        QVERIFY(createEncrypted(db, path, rightPassword));
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE t (v TEXT)")));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO t VALUES ('kept')")));
        if (!newKey.isEmpty())
            QVERIFY(exec(db, QStringLiteral("PRAGMA rekey = '%1'").arg(newKey)));
    }
    QVERIFY(hasSqlCipher4Layout(path, key));

    if (!sqlCipherTool().isEmpty()) {
        const ToolRun refused = runTool(path, key, QStringLiteral("SELECT v FROM t;"));
        QVERIFY(refused.finished);
        QVERIFY(refused.exitCode != 0);
        QVERIFY(!refused.output.contains(QLatin1String("kept")));
    }

    Connection again(QStringLiteral("again"));
    QSqlDatabase db = again.db();
    db.setDatabaseName(path);
    db.setPassword(key);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QCOMPARE(scalar(db, QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("kept"));
    QCOMPARE(scalar(db, QStringLiteral("PRAGMA page_size")).toInt(), 4096);
}

void TestQSqlCipher::atRest_data()
{
    QTest::addColumn<QString>("maker");
    QTest::newRow("SQLCipher 4 file") << "driver";
    QTest::newRow("SQLCipher 3 file") << "tool";
}

// What the file holds on disk: no plain header and none of the stored texts;
// a wrong key is refused with a clear error and leaves the file as it was.
void TestQSqlCipher::atRest()
{
    QFETCH(QString, maker);
    if (maker == QLatin1String("tool") && sqlCipherTool().isEmpty())
        QSKIP("the sqlcipher command-line tool is not installed");

    TestWorkspace ws;
    const QString path = ws.filePath(QStringLiteral("accounts.db"));
    const QStringList secrets = {QStringLiteral("ACCOUNT-31337-TRADER"),
                                 QStringLiteral("BUY 600519 x 100 @ 1710.50"),
                                 QStringLiteral(u"资金账号八八六六")};
    {
        Connection conn(QStringLiteral("secrets"));
        QSqlDatabase db = conn.db();
        if (maker == QLatin1String("tool")) {
            QCOMPARE(runTool(path, rightPassword, QStringLiteral("CREATE TABLE s (v TEXT);")).exitCode, 0);
            db.setDatabaseName(path);
            db.setPassword(rightPassword);
            QVERIFY(db.open());
        } else {
            QVERIFY(createEncrypted(db, path, rightPassword));
            QVERIFY(exec(db, QStringLiteral("CREATE TABLE s (v TEXT)")));
        }
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO s VALUES (?)")));
        for (const QString &secret : secrets) {
            insert.addBindValue(secret);
            QVERIFY(insert.exec());
        }
    }

    const QByteArray stored = fileBytes(path);
    QVERIFY(stored.size() >= 1024);
    QVERIFY(!stored.contains("SQLite format 3"));
    for (const QString &secret : secrets)
        QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(secret));

    {
        Connection conn(QStringLiteral("wrong"));
        QSqlDatabase db = conn.db();
        db.setDatabaseName(path);
        db.setPassword(wrongPassword);
        QVERIFY(!db.open());
        QCOMPARE(db.lastError().databaseText(), QStringLiteral("file is encrypted or is not a database"));
    }
    QCOMPARE(fileBytes(path), stored);
    QCOMPARE(QDir(ws.path()).entryList(QDir::Files), QStringList{QStringLiteral("accounts.db")});

    Connection conn(QStringLiteral("right"));
    QSqlDatabase db = conn.db();
    db.setDatabaseName(path);
    db.setPassword(rightPassword);
    QVERIFY(db.open());
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM s")).toInt(), secrets.size());
}

// What the system's SQL may use of the engine, on an encrypted file.
void TestQSqlCipher::engineFeatures_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");

    QTest::newRow("JSON functions")
        << QStringList() << "SELECT json_extract('{\"order\": {\"qty\": [100, 200]}}', '$.order.qty[1]')" << "200";
    QTest::newRow("FTS5")
        << QStringList{"CREATE VIRTUAL TABLE notes USING fts5(body)",
                       "INSERT INTO notes VALUES ('margin call on account'), ('order filled')"}
        << "SELECT body FROM notes WHERE notes MATCH 'fill*'" << "order filled";
    QTest::newRow("serialized threading")
        << QStringList() << "SELECT sqlite_compileoption_used('THREADSAFE=1')" << "1";
    QTest::newRow("temporary data in memory")
        << QStringList() << "SELECT sqlite_compileoption_used('TEMP_STORE=2')" << "1";
    QTest::newRow("a current SQLite")
        << QStringList() << "SELECT sqlite_version() >= '3.53'" << "1";
}

void TestQSqlCipher::engineFeatures()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, query);
    QFETCH(QString, expected);

    TestWorkspace ws;
    Connection conn(QStringLiteral("features"));
    QSqlDatabase db = conn.db();
    QVERIFY(createEncrypted(db, ws.filePath(QStringLiteral("f.db")), rightPassword));
    for (const QString &sql : qAsConst(setup))
        QVERIFY(exec(db, sql));
    QCOMPARE(scalar(db, query).toString(), expected);
}

VX_TEST_GUILESS_MAIN(TestQSqlCipher)
#include "tst_qsqlcipher.moc"
