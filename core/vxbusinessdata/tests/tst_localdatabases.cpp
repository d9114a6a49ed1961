#include <vxbusinessdata/dbmemory.h>
#include <vxbusinessdata/dbstaticinfomanager.h>
#include <vxbusinessdata/dbworkinfomanager.h>

#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>

#include <vxtesting/testmain.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

HSqlQuery statement(const QString &text, const QVariantList &values = {})
{
    HSqlQuery query;
    query.prepare(text);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query;
}

bool isPlainSqlite(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Writes an encrypted database under a password the program does not use.
void createForeignKeyedFile(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("SQLITECIPHER"),
                                                    QStringLiteral("foreign"));
        db.setDatabaseName(path);
        db.driver()->open(path, QString(), QStringLiteral("another key"), QString(), -1,
                          QStringLiteral("QSQLITE_REMOVE_KEY"));
        db.driver()->open(path, QString(), QStringLiteral("another key"), QString(), -1,
                          QStringLiteral("QSQLITE_CREATE_KEY"));
        db.setPassword(QStringLiteral("another key"));
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("create table t(a)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
}

int countRows(CDBWorkInfoManager &db, const QString &table)
{
    const QList<QVariant> rows =
        db.executeQuery(statement(QStringLiteral("select count(*) as n from ") + table));
    return rows.isEmpty() ? -1 : rows.first().toMap().value(QStringLiteral("n")).toInt();
}

} // namespace

class TestLocalDatabases : public QObject
{
    Q_OBJECT
private slots:
    void workDatabaseIsEncryptedAndReopens();
    void workDatabaseRefusesUnsafeUserIds_data();
    void workDatabaseRefusesUnsafeUserIds();
    void workDatabaseWrongKeyFails();
    void updatesRunOnceOrPerListEntry_data();
    void updatesRunOnceOrPerListEntry();
    void textBatchRecoversFromFailedCommit();
    void memoryDatabase();
    void staticDatabaseMarkerCheck_data();
    void staticDatabaseMarkerCheck();
    void staticBatchCountsErrors();
    void staticNotOpenCountsAndRefuses();
};

void TestLocalDatabases::workDatabaseIsEncryptedAndReopens()
{
    VxTesting::TestWorkspace workspace;
    const QString path = QStringLiteral("work/u1001/") + Constants::CWORKDB_NAME;
    {
        CDBWorkInfoManager db;
        QCOMPARE(db.openDB(QStringLiteral("u1001")), 0);
        QTest::ignoreMessage(QtDebugMsg, " database  already open ");
        QCOMPARE(db.openDB(QStringLiteral("u1001")), -1);
        QCOMPARE(db.executeUpdate(statement(QStringLiteral(
                     "CREATE TABLE IF NOT EXISTS sys_version_table(versiontype PRIMARY KEY ON "
                     "CONFLICT REPLACE, version)"))),
                 0);
        QCOMPARE(db.executeUpdate(statement(
                     QStringLiteral("insert into sys_version_table values(?, ?)"),
                     {QStringLiteral("menu_type"), QStringLiteral("7")})),
                 0);
    }
    QVERIFY(QFile::exists(path));
    QVERIFY(!isPlainSqlite(path));

    CDBWorkInfoManager again;
    QCOMPARE(again.openDB(QStringLiteral("u1001")), 0);
    const QList<QVariant> rows = again.executeQuery(
        statement(QStringLiteral("select versiontype, version from sys_version_table where "
                                 "versiontype = ?"),
                  {QStringLiteral("menu_type")}));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().userType(), int(QMetaType::QVariantMap));
    QCOMPARE(rows.first().toMap().value(QStringLiteral("version")).toString(), QStringLiteral("7"));
}

void TestLocalDatabases::workDatabaseRefusesUnsafeUserIds_data()
{
    QTest::addColumn<QString>("userId");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("climbs out") << QStringLiteral("../outside");
    QTest::newRow("subfolder") << QStringLiteral("a/b");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
}

void TestLocalDatabases::workDatabaseRefusesUnsafeUserIds()
{
    QFETCH(QString, userId);
    VxTesting::TestWorkspace workspace;
    CDBWorkInfoManager db;
    QCOMPARE(db.openDB(userId), -2);
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("create table t(a)"))), -1);
    QVERIFY(!QDir(QStringLiteral("outside")).exists());
    QVERIFY(!QFile::exists(QStringLiteral("work/") + Constants::CWORKDB_NAME));
    // A refused id does not block a later open with a good one.
    QCOMPARE(db.openDB(QStringLiteral("good")), 0);
}

void TestLocalDatabases::workDatabaseWrongKeyFails()
{
    VxTesting::TestWorkspace workspace;
    QDir().mkpath(QStringLiteral("work/u2"));
    createForeignKeyedFile(QStringLiteral("work/u2/") + Constants::CWORKDB_NAME);

    CDBWorkInfoManager db;
    QCOMPARE(db.openDB(QStringLiteral("u2")), -2);
    QVERIFY(db.executeQuery(statement(QStringLiteral("select 1"))).isEmpty());
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("create table x(a)"))), -1);
    QCOMPARE(db.executeUpdate(QStringList{QStringLiteral("create table x(a)")}), -1);
}

void TestLocalDatabases::updatesRunOnceOrPerListEntry_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("rows");
    QTest::newRow("plain values") << QVariantList{QStringLiteral("a"), 1} << 1;
    QTest::newRow("list values")
        << QVariantList{QVariantList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                        QVariantList{1, 2, 3}}
        << 3;
    QTest::newRow("text list values")
        << QVariantList{QStringList{QStringLiteral("a"), QStringLiteral("b")}, QVariantList{1, 2}}
        << 2;
}

void TestLocalDatabases::updatesRunOnceOrPerListEntry()
{
    QFETCH(QVariantList, values);
    QFETCH(int, rows);
    VxTesting::TestWorkspace workspace;
    CDBWorkInfoManager db;
    QCOMPARE(db.openDB(QStringLiteral("u3")), 0);
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("create table t(name, n)"))), 0);
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("insert into t values(?, ?)"), values)), 0);
    QCOMPARE(countRows(db, QStringLiteral("t")), rows);
}

void TestLocalDatabases::textBatchRecoversFromFailedCommit()
{
    VxTesting::TestWorkspace workspace;
    CDBWorkInfoManager db;
    QCOMPARE(db.openDB(QStringLiteral("u4")), 0);
    QCOMPARE(db.executeUpdate(QStringList()), 0);
    // Outside a transaction: the pragma does nothing inside one.
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("PRAGMA foreign_keys = ON"))), 0);
    QCOMPARE(db.executeUpdate(QStringList{
                 QStringLiteral("create table parent(id primary key)"),
                 QStringLiteral("create table child(pid references parent(id) deferrable "
                                "initially deferred)")}),
             0);

    // A deferred key check fails only at commit, which leaves the transaction
    // open unless it is ended.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^11111111111111111")));
    QCOMPARE(db.executeUpdate(QStringList{QStringLiteral("insert into child values(42)")}), -2);
    QCOMPARE(db.executeUpdate(QStringList{QStringLiteral("insert into parent values(1)"),
                                          QStringLiteral("insert into child values(1)")}),
             0);
    QCOMPARE(countRows(db, QStringLiteral("child")), 1);
}

void TestLocalDatabases::memoryDatabase()
{
    VxTesting::TestWorkspace workspace;
    CDBMemory db;
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("create table t(a)"))), -1);
    QCOMPARE(db.openDB(), 0);
    QCOMPARE(db.openDB(), -1);
    QCOMPARE(db.executeUpdate(QStringList{QStringLiteral("create table t(a, b)"),
                                          QStringLiteral("insert into t values('x', 2)")}),
             0);
    const QList<QVariantMap> rows =
        db.executeQuery(statement(QStringLiteral("select a, b, a from t where b = ?"), {2}));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("a")).toString(), QStringLiteral("x"));
    QCOMPARE(rows.first().size(), 2);
    QVERIFY(QDir(QStringLiteral(".")).entryList(QDir::Files).isEmpty());
}

void TestLocalDatabases::staticDatabaseMarkerCheck_data()
{
    QTest::addColumn<QByteArray>("errorList"); // null: no list file
    QTest::addColumn<QByteArray>("marker");    // null: no marker file
    QTest::addColumn<bool>("deleted");

    const QByteArray list("database disk image is malformed\nfile is not a database\n");
    QTest::newRow("no marker") << list << QByteArray() << false;
    QTest::newRow("marker without a match")
        << list << QByteArray("UNIQUE constraint failed\nno such column: x\n") << false;
    QTest::newRow("match inside a longer line")
        << list << QByteArray("UNIQUE constraint failed\nfile is not a database Unable to fetch row\n")
        << true;
    QTest::newRow("case differs") << list << QByteArray("FILE IS NOT A DATABASE\n") << false;
    QTest::newRow("empty line matches everything")
        << QByteArray("file is not a database\n\nlast\n") << QByteArray("anything\n") << true;
    QTest::newRow("no list file") << QByteArray() << QByteArray("file is not a database\n")
                                  << false;
}

void TestLocalDatabases::staticDatabaseMarkerCheck()
{
    QFETCH(QByteArray, errorList);
    QFETCH(QByteArray, marker);
    QFETCH(bool, deleted);
    VxTesting::TestWorkspace workspace;
    if (!errorList.isNull())
        workspace.writeFile(QStringLiteral("res/sqliteErrors.ini"), errorList);
    const QString dbPath = QStringLiteral("work/") + Constants::CSTATICINFODB_NAME;
    {
        CDBStaticInfoManager db;
        QCOMPARE(db.openDB(), 0);
        QCOMPARE(db.executeUpdate(statement(QStringLiteral("create table kept(a)"))), 0);
    }
    QVERIFY(!isPlainSqlite(dbPath));
    workspace.writeFile(QStringLiteral("work/neighbour.txt"), "stays");
    if (!marker.isNull())
        workspace.writeFile(QStringLiteral("work/sqlError"), marker);

    CDBStaticInfoManager db;
    if (deleted)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^CDBStaticInfoManagerPrivate::openDB")));
    QCOMPARE(db.openDB(), 0);
    QVERIFY(!QFile::exists(QStringLiteral("work/sqlError")));
    QVERIFY(QFile::exists(QStringLiteral("work/neighbour.txt")));
    const QList<QVariantMap> tables = db.executeQuery(
        QStringLiteral("select name from sqlite_master where name = 'kept'"));
    QCOMPARE(tables.isEmpty(), deleted);
}

void TestLocalDatabases::staticBatchCountsErrors()
{
    VxTesting::TestWorkspace workspace;
    workspace.writeFile(QStringLiteral("res/sqliteErrors.ini"), "no such table\n");
    {
        CDBStaticInfoManager db;
        QCOMPARE(db.openDB(), 0);
        QCOMPARE(db.executeUpdate(statement(QStringLiteral("create table t(a)"))), 0);

        QMap<QString, int> errors;
        QCOMPARE(db.executeUpdate(QList<HSqlQuery>(), errors), 0);
        QVERIFY(errors.isEmpty());

        const QList<HSqlQuery> batch{
            statement(QStringLiteral("insert into t values(?)"), {QStringLiteral("x'); drop table t; --")}),
            statement(QStringLiteral("insert into missing values(?)"), {1}),
            statement(QStringLiteral("insert into missing values(?)"), {2}),
            statement(QStringLiteral("insert into t values(?)"), {QStringLiteral("y")})};
        QCOMPARE(db.executeUpdate(batch, errors), 0);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first(), 2);
        QVERIFY(errors.firstKey().contains(QStringLiteral("no such table")));

        const QList<QVariantMap> rows = db.executeQuery(QStringLiteral("select a from t order by a"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().value(QStringLiteral("a")).toString(), QStringLiteral("x'); drop table t; --"));

        db.recordSqlErrors(errors.keys());
        db.recordSqlErrors(QStringList());
    }
    QFile marker(QStringLiteral("work/sqlError"));
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QVERIFY(marker.readAll().endsWith("\n"));
    marker.close();

    // The recorded text matches the installation's list: the next start
    // begins with a new, empty database.
    CDBStaticInfoManager next;
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^CDBStaticInfoManagerPrivate::openDB")));
    QCOMPARE(next.openDB(), 0);
    QVERIFY(next.executeQuery(QStringLiteral("select name from sqlite_master")).isEmpty());
}

void TestLocalDatabases::staticNotOpenCountsAndRefuses()
{
    VxTesting::TestWorkspace workspace;
    QDir().mkpath(QStringLiteral("work"));
    createForeignKeyedFile(QStringLiteral("work/") + Constants::CSTATICINFODB_NAME);

    CDBStaticInfoManager db;
    QCOMPARE(db.openDB(), -1);
    QMap<QString, int> errors;
    const QList<HSqlQuery> batch{statement(QStringLiteral("select 1"))};
    QCOMPARE(db.executeUpdate(batch, errors), -1);
    QCOMPARE(db.executeUpdate(batch, errors), -1);
    QCOMPARE(errors.value(QStringLiteral("staticinfo.db is not opened")), 2);
    QCOMPARE(db.executeUpdate(statement(QStringLiteral("select 1"))), -1);
    QVERIFY(db.executeQuery(QStringLiteral("select 1")).isEmpty());
    // The file is kept: a wrong key is not damage.
    QVERIFY(QFile::exists(QStringLiteral("work/") + Constants::CSTATICINFODB_NAME));
}

VX_TEST_GUILESS_MAIN(TestLocalDatabases)
#include "tst_localdatabases.moc"
