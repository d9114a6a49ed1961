#include <fastdb/dbcursor.h>

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

struct Parent
{
    std::int32_t id;
    const char *name;
    const char *group;

    static const dbTableDescriptor &dbDescriptor()
    {
        static const dbTableDescriptor table{
            QStringLiteral("Parent"),
            {DB_FIELD(Parent, id, dbAutoIncrement | dbIndexed), DB_FIELD(Parent, name, dbHashed),
             DB_FIELD(Parent, group, dbNoIndex)},
            {}};
        return table;
    }
};

struct Child
{
    std::int64_t time;
    const char *code;
    std::int8_t flag;
    double amount;
    dbReference<Parent> parent;

    static const dbTableDescriptor &dbDescriptor()
    {
        static const dbTableDescriptor table{
            QStringLiteral("Child"),
            {DB_FIELD(Child, time, dbIndexed), DB_FIELD(Child, code, dbHashed), DB_FIELD(Child, flag, dbNoIndex),
             DB_FIELD(Child, amount, dbNoIndex), DB_FIELD(Child, parent, dbHashed)},
            {{QStringLiteral("parent"), QStringLiteral("time desc")}}};
        return table;
    }
};

// "In": the first argument is one of the comma-separated parts of the second.
QVariant inText(const QVariantList &args)
{
    return args.value(1).toString().split(QLatin1Char(',')).contains(args.value(0).toString());
}

class TestAccess : public dbAccess
{
public:
    QReadWriteLock *lock() override { return &m_lock; }
    dbDatabase *database() override { return m_closed ? nullptr : &db; }
    bool attach() override { return !m_closed && db.attach(); }
    void precommit() override { db.precommit(); }
    void setClosed(bool closed) { m_closed = closed; }

    dbDatabase db;

private:
    QReadWriteLock m_lock{QReadWriteLock::Recursive};
    std::atomic<bool> m_closed{false};
};

int g_errors = 0;
void countErrors(int, const char *, int, void *)
{
    ++g_errors;
}

} // namespace

class TestFastdbLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void insertAssignsCountersAndIds();
    void conditions_data();
    void conditions();
    void referenceJoinAndOrder();
    void pagesMatchTheWholeSelection_data();
    void pagesMatchTheWholeSelection();
    void rowsReadAtOnce();
    void updateAndRemove();
    void unknownFieldIsAQueryError();
    void closedDatabaseSelectsNothing();
    void readersSeeRowsAfterPrecommit();
    void partialReadWritesWhatWasSet();

private:
    QList<QByteArray> codes(dbQuery &query);
    // Every field of the rows from the current one on.
    static QStringList rows(dbCursor<Child> &cursor);

    QTemporaryDir m_dir;
    TestAccess m_access;
    dbReference<Parent> m_a;
    dbReference<Parent> m_b;
};

void TestFastdbLayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    dbDatabase::declareTable(Parent::dbDescriptor());
    dbDatabase::declareTable(Child::dbDescriptor());
    dbDatabase::registerFunction(QStringLiteral("InText"), 2, inText);
    m_access.db.setErrorHandler(countErrors);
    QVERIFY(m_access.db.open(QStringLiteral("t"), m_dir.filePath(QStringLiteral("t.fdb"))));
    dbAccess::setDefaultAccess(&m_access);
}

void TestFastdbLayer::cleanupTestCase()
{
    dbAccess::setDefaultAccess(nullptr);
    m_access.db.close();
}

void TestFastdbLayer::insertAssignsCountersAndIds()
{
    Parent a{0, "A", "g1"};
    Parent b{0, "B", "g2,x"};
    m_a = insert(a);
    m_b = insert(b);
    QVERIFY(!m_a.isNull());
    QVERIFY(m_a != m_b);
    QCOMPARE(a.id, 1);
    QCOMPARE(b.id, 2);
    const struct
    {
        qint64 time;
        const char *code;
        int flag;
        double amount;
        dbReference<Parent> parent;
    } rows[] = {{300, "c3", 1, 1.5, m_a}, {100, "c1", 0, 2.5, m_b}, {200, "c2", 1, 0, m_a}, {400, "c,4", 0, 9, {}}};
    for (const auto &r : rows) {
        Child c{r.time, r.code, static_cast<std::int8_t>(r.flag), r.amount, r.parent};
        QVERIFY(!insert(c).isNull());
    }
    m_access.db.precommit();

    dbCursor<Parent> cursor;
    QVERIFY(cursor.at(m_b));
    QCOMPARE(QByteArray(cursor->name), QByteArray("B"));
    QCOMPARE(cursor->id, 2);
}

void TestFastdbLayer::conditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::newRow("text equality") << 0 << QByteArrayList{"c2"};
    QTest::newRow("int8 literal") << 1 << QByteArrayList{"c2", "c3"};
    QTest::newRow("int64 in array") << 2 << QByteArrayList{"c1", "c3"};
    QTest::newRow("empty array") << 3 << QByteArrayList{};
    QTest::newRow("infix function, comma in value") << 4 << QByteArrayList{"c3"};
    QTest::newRow("greater-than bound int64, and") << 5 << QByteArrayList{"c3"};
    QTest::newRow("double") << 6 << QByteArrayList{"c1"};
    QTest::newRow("text literal with quote") << 7 << QByteArrayList{};
    QTest::newRow("text in array, comma in item") << 8 << QByteArrayList{"c1", "c,4"};
}

void TestFastdbLayer::conditions()
{
    QFETCH(int, kind);
    QFETCH(QByteArrayList, expected);
    dbQuery q;
    switch (kind) {
    case 0:
        q.append("code=").add(QByteArray("c2"));
        break;
    case 1:
        q.append("flag=1");
        break;
    case 2:
        q.append("time in").add(QVector<std::int64_t>{100, 300, 999});
        break;
    case 3:
        q.append("time in").add(QVector<std::int32_t>{});
        break;
    case 4:
        // The text splits at every ",": "c,4" is no part of it.
        q.append("code InText").add(QByteArray("c3,c,4"));
        break;
    case 5:
        q.append("time>").add(static_cast<std::int64_t>(200)).append("and flag=").add(static_cast<std::int32_t>(1));
        break;
    case 6:
        q.append("amount=").add(2.5);
        break;
    case 7:
        q.append("code='it''s'");
        break;
    case 8:
        q.append("code in").add(QStringList{"c1", "c,4", "zz"});
        break;
    }
    q.append("order by time");
    QCOMPARE(codes(q), expected);
}

QList<QByteArray> TestFastdbLayer::codes(dbQuery &query)
{
    QList<QByteArray> out;
    dbCursor<Child> cursor(dbCursorViewOnly, true);
    const int n = cursor.select(query);
    for (int i = 0; i < n; ++i) {
        out.append(QByteArray(cursor->code));
        cursor.next();
    }
    return out;
}

void TestFastdbLayer::referenceJoinAndOrder()
{
    dbQuery q;
    q.append("parent.name=").add(QByteArray("A")).append("order by time desc");
    QCOMPARE(codes(q), (QByteArrayList{"c3", "c2"}));
    // A null reference matches no field of the referenced table.
    dbQuery g;
    g.append("parent.group InText").add(QByteArray("g1,g2,x"));
    g.append("order by time desc");
    QCOMPARE(codes(g), (QByteArrayList{"c3", "c2"}));

    dbCursor<Child> cursor;
    dbQuery all;
    all.append("order by time desc");
    QCOMPARE(cursor.select(all), 4);
    QVERIFY(cursor.skip(2));
    QCOMPARE(QByteArray(cursor->code), QByteArray("c2"));
    QCOMPARE(cursor->parent, m_a);
    QVERIFY(!cursor.skip(5));
    QVERIFY(!cursor.hasCurrent());

    // The children of a parent come out of the index over both fields,
    // in order, without a sort.
    QVERIFY(m_access.attach());
    QSqlQuery plan(m_access.db.connection());
    QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM Child WHERE parent = ? ORDER BY time DESC")));
    plan.bindValue(0, 1);
    QVERIFY(plan.exec());
    QStringList steps;
    while (plan.next())
        steps.append(plan.value(plan.record().count() - 1).toString());
    QVERIFY2(steps.join(' ').contains(QLatin1String("COVERING INDEX Child_parent_time")), qPrintable(steps.join(';')));
    QVERIFY2(!steps.join(' ').contains(QLatin1String("TEMP B-TREE")), qPrintable(steps.join(';')));
}

QStringList TestFastdbLayer::rows(dbCursor<Child> &cursor)
{
    QStringList out;
    if (!cursor.hasCurrent())
        return out;
    do {
        out.append(QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(QString::fromUtf8(cursor->code))
                       .arg(cursor->time)
                       .arg(cursor->flag)
                       .arg(cursor->amount)
                       .arg(cursor->parent.getOid()));
    } while (cursor.next());
    return out;
}

void TestFastdbLayer::pagesMatchTheWholeSelection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("skip");
    QTest::addColumn<qint64>("limit");
    const char *names[] = {"all", "joined", "text in"};
    for (int kind = 0; kind < 3; ++kind) {
        QTest::addRow("%s, first two", names[kind]) << kind << qint64(0) << qint64(2);
        QTest::addRow("%s, from the second on", names[kind]) << kind << qint64(1) << qint64(10);
        QTest::addRow("%s, past the end", names[kind]) << kind << qint64(4) << qint64(2);
        QTest::addRow("%s, count only", names[kind]) << kind << qint64(0) << qint64(0);
    }
}

void TestFastdbLayer::pagesMatchTheWholeSelection()
{
    QFETCH(int, kind);
    QFETCH(qint64, skip);
    QFETCH(qint64, limit);
    dbQuery q;
    if (kind == 1)
        q.append("parent.name in").add(QStringList{"A", "B"}).append("order by time desc");
    else if (kind == 2)
        q.append("code in").add(QStringList{"c1", "c2", "c,4"}).append("order by time desc");
    else
        q.append("order by time desc");
    dbCursor<Child> whole(dbCursorViewOnly, true);
    const int total = whole.select(q);
    const QStringList all = rows(whole);
    QCOMPARE(all.size(), total);
    QVERIFY(total >= 2);

    dbCursor<Child> page(dbCursorViewOnly, true);
    QCOMPARE(page.selectPage(q, skip, limit), total);
    QCOMPARE(page.getNumberOfRecords(), static_cast<int>(qBound<qint64>(0, total - skip, limit)));
    QCOMPARE(rows(page), all.mid(static_cast<int>(skip), static_cast<int>(limit)));
    // Back over rows read at once.
    if (page.getNumberOfRecords() > 1) {
        QVERIFY(page.prev());
        QVERIFY(page.first());
        QCOMPARE(rows(page).value(0), all.value(static_cast<int>(skip)));
    }
}

void TestFastdbLayer::rowsReadAtOnce()
{
    QHash<QByteArray, std::int64_t> ids;
    {
        dbCursor<Child> all(dbCursorViewOnly, true);
        QCOMPARE(all.select(), 4);
        do {
            ids.insert(QByteArray(all->code), all.currentOid());
        } while (all.next());
    }
    // In the order asked, repeats kept, a missing id left out.
    dbCursor<Child> cursor;
    QCOMPARE(cursor.selectOids({ids["c3"], ids["c2"], ids["c3"], 987654}), 3);
    QCOMPARE(rows(cursor).join(' '), QStringLiteral("c3|300|1|1.5|%1 c2|200|1|0|%1 c3|300|1|1.5|%1").arg(m_a.getOid()));
    QVERIFY(cursor.at(dbReference<Child>(ids["c2"])));
    QCOMPARE(QByteArray(cursor->code), QByteArray("c2"));
    QVERIFY(!cursor.at(dbReference<Child>(987654)));

    // A row written back is read again, not taken as it was read.
    for (double amount : {3.5, 0.0}) {
        dbCursor<Child> update(dbCursorForUpdate, true);
        dbQuery q;
        q.append("code in").add(QStringList{"c2", "c3"}).append("order by time");
        QCOMPARE(update.selectPage(q, 0, 2), 2);
        update->amount = amount;
        QVERIFY(update.update());
        QVERIFY(update.next());
        QVERIFY(update.first());
        QCOMPARE(update->amount, amount);
    }
}

void TestFastdbLayer::updateAndRemove()
{
    {
        dbCursor<Child> cursor(dbCursorForUpdate, true);
        dbQuery q;
        q.append("code=").add(QByteArray("c1"));
        QCOMPARE(cursor.select(q), 1);
        cursor->code = "c1b";
        cursor->amount = 7.25;
        QVERIFY(cursor.update());
    }
    dbQuery q;
    q.append("amount=").add(7.25);
    QCOMPARE(codes(q), QByteArrayList{"c1b"});
    {
        dbCursor<Child> cursor(dbCursorForUpdate, true);
        dbQuery old;
        old.append("time<").add(static_cast<std::int64_t>(250));
        QCOMPARE(cursor.select(old), 2);
        QCOMPARE(cursor.removeAllSelected(), 2);
    }
    dbQuery all;
    all.append("order by time");
    QCOMPARE(codes(all), (QByteArrayList{"c3", "c,4"}));
}

void TestFastdbLayer::unknownFieldIsAQueryError()
{
    const int before = g_errors;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fastdb error: 1"));
    dbQuery q;
    q.append("nope=1");
    QCOMPARE(codes(q), QByteArrayList{});
    QCOMPARE(g_errors, before + 1);

    // Reading a cursor that stands on no row is reported too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fastdb error: 3"));
    dbCursor<Child> cursor;
    cursor.get();
    QCOMPARE(g_errors, before + 2);
}

void TestFastdbLayer::closedDatabaseSelectsNothing()
{
    m_access.setClosed(true);
    {
        dbCursor<Child> cursor;
        QVERIFY(!cursor.isOpen());
        QCOMPARE(cursor.select(), 0);
        Child c{1, "x", 0, 0, {}};
        QVERIFY(insert(c).isNull());
    }
    m_access.setClosed(false);
    dbCursor<Child> cursor;
    QCOMPARE(cursor.select(), 2);
}

void TestFastdbLayer::readersSeeRowsAfterPrecommit()
{
    // The writer keeps its transaction open; a reader on another thread is
    // not held up and sees the row once the writer precommits.
    Child c{500, "w", 0, 0, m_a};
    QVERIFY(!insert(c).isNull());
    auto countOn = [this] {
        int n = -1;
        QThread *t = QThread::create([this, &n] {
            {
                dbCursor<Child> cursor(dbCursorViewOnly, true);
                dbQuery q;
                q.append("code=").add(QByteArray("w"));
                n = cursor.select(q);
            }
            m_access.db.detach();
        });
        t->start();
        t->wait(10000);
        delete t;
        return n;
    };
    QCOMPARE(countOn(), 0);
    m_access.db.precommit();
    QCOMPARE(countOn(), 1);
}

void TestFastdbLayer::partialReadWritesWhatWasSet()
{
    Parent p{0, "P", "g"};
    const dbReference<Parent> ref = insert(p);
    QVERIFY(!ref.isNull());
    const dbFieldSet nameOnly(Parent::dbDescriptor(), {QStringLiteral("name")});
    auto stored = [&] {
        dbCursor<Parent> cursor;
        return cursor.at(ref) ? QStringLiteral("%1|%2|%3").arg(cursor->id).arg(cursor->name, cursor->group)
                              : QString();
    };
    const QString id = QString::number(p.id);
    {
        // Numbers and the set's texts are read; a text left unread and set
        // to what it reads as (empty) is still written.
        dbCursor<Parent> cursor(dbCursorForUpdate, true);
        QVERIFY(cursor.atOid(ref.getOid(), nameOnly));
        QCOMPARE(cursor->id, p.id);
        QCOMPARE(QByteArray(cursor->name), QByteArray("P"));
        QCOMPARE(QByteArray(cursor->group), QByteArray());
        cursor->group = "";
        QVERIFY(cursor.update());
    }
    QCOMPARE(stored(), id + QStringLiteral("|P|"));
    {
        dbCursor<Parent> cursor(dbCursorForUpdate, true);
        QVERIFY(cursor.atOid(ref.getOid(), nameOnly));
        cursor->group = "h";
        QVERIFY(cursor.update());
    }
    {
        // Unread texts left alone keep their stored values.
        dbCursor<Parent> cursor(dbCursorForUpdate, true);
        QVERIFY(cursor.atOid(ref.getOid(), nameOnly));
        cursor->name = "Q";
        QVERIFY(cursor.update());
    }
    QCOMPARE(stored(), id + QStringLiteral("|Q|h"));
    dbCursor<Parent> cursor;
    QVERIFY(!cursor.atOid(987654, nameOnly));
}

QTEST_GUILESS_MAIN(TestFastdbLayer)
#include "tst_fastdb.moc"
