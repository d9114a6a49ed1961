// The "SQLITECIPHER" driver (its own SQLite, files encrypted in SQLCipher 4
// format) against Qt's own QSQLITE plug-in on plain SQLite, in one run:
// 100,000 inserts of 3 and of 20 columns in one transaction, then a keyed read
// of each row, and the time an encrypted open spends deriving its key.
//
//   build/bench/bench_qsqlcipher [--runs N]
//
// Qt's plug-in brings the system SQLite, whose names are those of every
// SQLite: it runs in a child process (bench_qsqlcipher_qtsqlite, this file
// built without the driver), so two SQLites never share a process. The child
// prints its figures, one "case milliseconds" line each.

#ifndef BENCH_QT_SQLITE
#  include <qsqlcipher/qsqlcipherdriver.h>
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace {

const int rowCount = 100000;
const QString password = QStringLiteral("QrBasicStore!PLMK%&");

[[noreturn]] void fail(const QString &what, const QSqlError &error)
{
    std::fprintf(stderr, "bench_qsqlcipher: %s: %s\n", qPrintable(what), qPrintable(error.text()));
    std::exit(1);
}

// One connection to a new or existing file; closed and removed at the end.
class Connection
{
public:
    Connection(const QString &driver, const QString &path, const QString &key)
        : m_name(QStringLiteral("bench%1").arg(++s_serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_name);
        db.setDatabaseName(path);
        db.setPassword(key);
        m_opened = db.open();
        m_error = db.lastError();
    }
    ~Connection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_opened; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    QSqlError openError() const { return m_error; }
    void run(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            fail(sql, q.lastError());
    }

private:
    static int s_serial;
    QString m_name;
    bool m_opened = false;
    QSqlError m_error;
};

int Connection::s_serial = 0;

// id and then 19 columns of the kinds a record of quotes or orders holds:
// codes and names, prices and amounts, counts and flags.
QString tableSql(const QString &table, int columns)
{
    QStringList defs{QStringLiteral("id INTEGER PRIMARY KEY")};
    for (int c = 1; c < columns; ++c) {
        const char *type = c % 3 == 1 ? "TEXT" : c % 3 == 2 ? "REAL" : "INTEGER";
        defs << QStringLiteral("c%1 %2").arg(c).arg(QLatin1String(type));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, defs.join(QLatin1String(", ")));
}

QVariant valueOf(int row, int column)
{
    switch (column % 3) {
    case 1:
        return QStringLiteral("SH%1-%2").arg(600000 + row).arg(column);
    case 2:
        return 10.0 + row / 100.0 + column;
    default:
        return qlonglong(row) * 100 + column;
    }
}

// One transaction, one prepared statement, one exec per row.
double insertRows(const Connection &conn, const QString &table, int columns)
{
    conn.run(tableSql(table, columns));
    QSqlDatabase db = conn.db();
    QStringList marks;
    for (int c = 0; c < columns; ++c)
        marks << QStringLiteral("?");
    QElapsedTimer timer;
    timer.start();
    if (!db.transaction())
        fail(QStringLiteral("begin"), db.lastError());
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(',')))))
        fail(QStringLiteral("prepare insert"), q.lastError());
    for (int row = 0; row < rowCount; ++row) {
        q.bindValue(0, row);
        for (int c = 1; c < columns; ++c)
            q.bindValue(c, valueOf(row, c));
        if (!q.exec())
            fail(QStringLiteral("insert"), q.lastError());
    }
    if (!db.commit())
        fail(QStringLiteral("commit"), db.lastError());
    return timer.nsecsElapsed() / 1e6;
}

// Every row read by its key, every column of it: each read on its own (a
// transaction of its own), or all of them in one transaction.
double readRows(const Connection &conn, const QString &table, int columns, bool oneTransaction = false)
{
    QSqlDatabase db = conn.db();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table)))
        fail(QStringLiteral("prepare select"), q.lastError());
    qint64 check = 0;
    QElapsedTimer timer;
    timer.start();
    if (oneTransaction && !db.transaction())
        fail(QStringLiteral("begin"), db.lastError());
    for (int row = 0; row < rowCount; ++row) {
        q.bindValue(0, row);
        if (!q.exec() || !q.next())
            fail(QStringLiteral("select"), q.lastError());
        for (int c = 0; c < columns; ++c)
            check += q.value(c).toString().size();
    }
    q.finish();
    if (oneTransaction && !db.commit())
        fail(QStringLiteral("commit"), db.lastError());
    const double ms = timer.nsecsElapsed() / 1e6;
    if (check == 0)
        std::exit(1);
    return ms;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

const QStringList cases = {QStringLiteral("insert3"), QStringLiteral("insert20"),
                           QStringLiteral("read3"), QStringLiteral("read20"),
                           QStringLiteral("read3tx"), QStringLiteral("read20tx")};

// Median milliseconds of each case over runs, each run on a new file.
QMap<QString, double> measure(const QString &driver, const QString &key, int runs)
{
    QMap<QString, QVector<double>> samples;
    QTemporaryDir dir;
    for (int run = 0; run < runs; ++run) {
        const QString path = dir.filePath(QStringLiteral("run%1.db").arg(run));
        Connection conn(driver, path, key);
        if (!conn.isOpen())
            fail(QStringLiteral("open"), conn.openError());
        samples[QStringLiteral("insert3")] << insertRows(conn, QStringLiteral("t3"), 3);
        samples[QStringLiteral("insert20")] << insertRows(conn, QStringLiteral("t20"), 20);
        samples[QStringLiteral("read3")] << readRows(conn, QStringLiteral("t3"), 3);
        samples[QStringLiteral("read20")] << readRows(conn, QStringLiteral("t20"), 20);
        samples[QStringLiteral("read3tx")] << readRows(conn, QStringLiteral("t3"), 3, true);
        samples[QStringLiteral("read20tx")] << readRows(conn, QStringLiteral("t20"), 20, true);
    }
    QMap<QString, double> result;
    for (auto it = samples.cbegin(); it != samples.cend(); ++it)
        result.insert(it.key(), median(it.value()));
    return result;
}

QString sqliteVersion(const QString &driver)
{
    Connection conn(driver, QStringLiteral(":memory:"), QString());
    QSqlQuery q(conn.db());
    return q.exec(QStringLiteral("SELECT sqlite_version()")) && q.next() ? q.value(0).toString() : QString();
}

int runsFrom(const QStringList &args)
{
    const int at = args.indexOf(QStringLiteral("--runs"));
    const int runs = at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 3;
    return qMax(runs, 1);
}

#ifdef BENCH_QT_SQLITE

int runChild(const QStringList &args)
{
    const QMap<QString, double> figures = measure(QStringLiteral("QSQLITE"), QString(), runsFrom(args));
    QTextStream out(stdout);
    out << "version " << sqliteVersion(QStringLiteral("QSQLITE")) << '\n';
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        out << it.key() << ' ' << it.value() << '\n';
    return 0;
}

#else

// Median milliseconds of opening an existing file (the open reads the
// schema, so an encrypted one derives its key).
double openTime(const QString &path, const QString &key, bool expectOpen)
{
    QVector<double> samples;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        Connection conn(QSqlCipherDriver::driverName(), path, key);
        samples << timer.nsecsElapsed() / 1e6;
        if (conn.isOpen() != expectOpen)
            fail(QStringLiteral("open %1").arg(path), conn.openError());
    }
    return median(samples);
}

QMap<QString, double> childFigures(int runs, QString *version)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_qsqlcipher_qtsqlite"),
                {QStringLiteral("--runs"), QString::number(runs)});
    QMap<QString, double> figures;
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "bench_qsqlcipher: the QSQLITE child failed: %s\n", qPrintable(child.errorString()));
        return figures;
    }
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() != 2)
            continue;
        if (parts.at(0) == QLatin1String("version"))
            *version = parts.at(1);
        else
            figures.insert(parts.at(0), parts.at(1).toDouble());
    }
    return figures;
}

int runParent(const QStringList &args)
{
    const int runs = runsFrom(args);
    const QString cipher = QSqlCipherDriver::driverName();
    const QMap<QString, double> encrypted = measure(cipher, password, runs);
    const QMap<QString, double> unkeyed = measure(cipher, QString(), runs);
    QString plainVersion;
    const QMap<QString, double> plain = childFigures(runs, &plainVersion);

    // Open times on files of 100,000 rows.
    QTemporaryDir dir;
    const QString keyedPath = dir.filePath(QStringLiteral("keyed.db"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.db"));
    {
        Connection keyed(cipher, keyedPath, password);
        insertRows(keyed, QStringLiteral("t3"), 3);
        Connection unkeyedFile(cipher, plainPath, QString());
        insertRows(unkeyedFile, QStringLiteral("t3"), 3);
    }
    const double openKeyed = openTime(keyedPath, password, true);
    const double openPlain = openTime(plainPath, QString(), true);
    const double openWrongKey = openTime(keyedPath, QStringLiteral("not the key"), false);

    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "SQLITECIPHER: SQLite " << sqliteVersion(cipher) << ", SQLCipher 4 encryption, in process\n"
        << "QSQLITE:      SQLite " << (plainVersion.isEmpty() ? QStringLiteral("?") : plainVersion)
        << " (Qt's plug-in), plain, in a child process\n"
        << "100,000 rows each, median of " << runs << " run(s), milliseconds\n\n";
    const QMap<QString, QString> titles = {{QStringLiteral("insert3"), QStringLiteral("insert, 3 columns")},
                                           {QStringLiteral("insert20"), QStringLiteral("insert, 20 columns")},
                                           {QStringLiteral("read3"), QStringLiteral("read by key, 3 columns")},
                                           {QStringLiteral("read20"), QStringLiteral("read by key, 20 columns")},
                                           {QStringLiteral("read3tx"), QStringLiteral("same, one transaction, 3")},
                                           {QStringLiteral("read20tx"), QStringLiteral("same, one transaction, 20")}};
    out << qSetFieldWidth(26) << Qt::left << "case" << qSetFieldWidth(12) << Qt::right << "encrypted"
        << "unkeyed" << "QSQLITE" << "ratio" << qSetFieldWidth(0) << "   goal\n";
    bool goalsMet = !plain.isEmpty();
    for (const QString &c : cases) {
        const double ratio = plain.value(c) > 0 ? encrypted.value(c) / plain.value(c) : 0.0;
        // The reads in one transaction only show what the reads on their
        // own pay per transaction; they have no goal.
        const bool hasGoal = !c.endsWith(QLatin1String("tx"));
        QString goal = hasGoal ? QStringLiteral("<= 1.3x") : QString();
        bool met = !hasGoal || (ratio > 0 && ratio <= 1.3);
        if (c == QLatin1String("insert20")) {
            goal += QStringLiteral(", <= 500 ms");
            met = met && encrypted.value(c) <= 500.0;
        }
        goalsMet = goalsMet && met;
        out << qSetFieldWidth(26) << Qt::left << titles.value(c) << qSetFieldWidth(12) << Qt::right
            << encrypted.value(c) << unkeyed.value(c) << plain.value(c);
        out.setRealNumberPrecision(2);
        out << ratio;
        out.setRealNumberPrecision(1);
        out << qSetFieldWidth(0);
        if (hasGoal)
            out << "   " << goal << (met ? " met" : " MISSED");
        out << '\n';
    }
    out << "\nopen, SQLCipher 4 file with its key  " << openKeyed << " ms\n"
        << "open, same file without encryption   " << openPlain << " ms\n"
        << "key derivation of an open (difference) " << openKeyed - openPlain << " ms\n"
        << "open with a wrong key (4 and 3 tried) " << openWrongKey << " ms\n\n"
        << (goalsMet ? "all goals met" : "a goal was missed") << '\n';
    return 0;
}

#endif

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
#ifdef BENCH_QT_SQLITE
    return runChild(app.arguments());
#else
    return runParent(app.arguments());
#endif
}
