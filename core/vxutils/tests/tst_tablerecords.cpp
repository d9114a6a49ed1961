#include <vxtesting/testmain.h>
#include <vxutils/vxcommonutils.h>

#include <QDate>

using Cell = QMap<QString, QVariant>;
using Row = QMap<int, Cell>;
using Condition = QMap<QString, QVariant>;
using Group = QList<Condition>;
using ColumnFilter = QList<Group>;
using TableFilter = QMap<int, ColumnFilter>;
using Record = QMap<QString, QVariant>;
using RecordKeys = QList<QPair<QString, Qt::SortOrder>>;
using ColumnKeys = QList<QPair<int, Qt::SortOrder>>;

Q_DECLARE_METATYPE(ColumnFilter)
Q_DECLARE_METATYPE(TableFilter)
Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(QList<Row>)
Q_DECLARE_METATYPE(QList<Record>)
Q_DECLARE_METATYPE(RecordKeys)
Q_DECLARE_METATYPE(ColumnKeys)

namespace {

// A filter condition as the header filters store it: "10073" the filter
// value, "13200" the comparison code, "13201" the logic code joining the next
// condition.
Condition cond(const char *compare, const QVariant &filter, const char *logic = nullptr)
{
    Condition c{{QStringLiteral("10073"), filter},
                {QStringLiteral("13200"), QString::fromLatin1(compare)}};
    if (logic)
        c.insert(QStringLiteral("13201"), QString::fromLatin1(logic));
    return c;
}

Cell cell(const QVariant &display, const char *role = "0")
{
    return Cell{{QString::fromLatin1(role), display}};
}

Record record(const QString &id, const QVariantMap &fields)
{
    Record r = fields;
    r.insert(QStringLiteral("id"), id);
    return r;
}

QStringList ids(const QList<Record> &records)
{
    QStringList result;
    for (const Record &r : records)
        result.append(r.value(QStringLiteral("id")).toString());
    return result;
}

} // namespace

class tst_TableRecords : public QObject
{
    Q_OBJECT

private slots:
    void valueFilter_data();
    void valueFilter();
    void rowFilter_data();
    void rowFilter();
    void recordSort_data();
    void recordSort();
    void tableSort();
    void totals_data();
    void totals();
    void keyConversions();
};

void tst_TableRecords::valueFilter_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<ColumnFilter>("groups");
    QTest::addColumn<bool>("passes");

    QTest::newRow("equal 5 and less 3")
        << QVariant(5) << ColumnFilter{{cond("2", 5, "0"), cond("4", 3)}} << false;
    QTest::newRow("equal 5 or less 3")
        << QVariant(5) << ColumnFilter{{cond("2", 5, "1"), cond("4", 3)}} << true;
    QTest::newRow("equal 5 and not less 3")
        << QVariant(5) << ColumnFilter{{cond("2", 5, "2"), cond("4", 3)}} << true;
    QTest::newRow("unknown logic code ignores the next condition")
        << QVariant(5) << ColumnFilter{{cond("2", 5, "9"), cond("4", 3)}} << true;
    QTest::newRow("no precedence: (5 or 4) and 4")
        << QVariant(5) << ColumnFilter{{cond("2", 5, "1"), cond("2", 4, "0"), cond("2", 4)}}
        << false;
    QTest::newRow("invalid value fails not-equal") << QVariant()
                                                   << ColumnFilter{{cond("3", 1)}} << false;
    QTest::newRow("number 9 below text 10") << QVariant(9) << ColumnFilter{{cond("4", "10")}}
                                            << true;
    QTest::newRow("text 9 not below text 10") << QVariant("9")
                                              << ColumnFilter{{cond("4", "10")}} << false;
    QTest::newRow("12 equals text 12") << QVariant(12) << ColumnFilter{{cond("2", "12")}}
                                       << true;
    QTest::newRow("greater, not at the bound") << QVariant(5.0)
                                               << ColumnFilter{{cond("0", 5)}} << false;
    QTest::newRow("greater or equal at the bound") << QVariant(5.0)
                                                   << ColumnFilter{{cond("1", 5)}} << true;
    QTest::newRow("less or equal at the bound") << QVariant(qlonglong(5))
                                                << ColumnFilter{{cond("5", 5u)}} << true;
    QTest::newRow("dates chronologically")
        << QVariant(QDate(2024, 1, 10)) << ColumnFilter{{cond("0", QDate(2023, 12, 31))}}
        << true;
    QTest::newRow("include code matches nothing") << QVariant("abc")
                                                  << ColumnFilter{{cond("6", "abc")}} << false;
    QTest::newRow("missing filter value") << QVariant(1) << ColumnFilter{{cond("2", QVariant())}}
                                          << false;
    QTest::newRow("no groups") << QVariant(1) << ColumnFilter() << false;
    QTest::newRow("empty group skipped, second group holds")
        << QVariant(7) << ColumnFilter{Group(), {cond("2", 1)}, {cond("0", 6)}} << true;
}

void tst_TableRecords::valueFilter()
{
    QFETCH(QVariant, value);
    QFETCH(ColumnFilter, groups);
    QFETCH(bool, passes);
    QCOMPARE(VxCommonUtils::isMatchFilterList(3, value, groups), passes);
}

void tst_TableRecords::rowFilter_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<TableFilter>("filters");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<bool>("otherPasses"); // of the row {1: -1, 2: "x", 5: 0}

    const Row row{{1, cell(10)}, {2, cell("buy")}};
    QTest::newRow("no filters") << row << TableFilter() << true << true;
    QTest::newRow("both columns pass")
        << row << TableFilter{{1, {{cond("1", 10)}}}, {2, {{cond("2", "buy")}}}} << true << false;
    QTest::newRow("one column fails")
        << row << TableFilter{{1, {{cond("1", 10)}}}, {2, {{cond("2", "sell")}}}} << false
        << false;
    QTest::newRow("filtered column missing") << row << TableFilter{{5, {{cond("3", 1)}}}}
                                             << false << true;
    QTest::newRow("column with no groups ignored") << row << TableFilter{{5, ColumnFilter()}}
                                                   << true << true;
    QTest::newRow("user role before display role")
        << Row{{1, Cell{{"0", "seven"}, {"256", 7}}}} << TableFilter{{1, {{cond("2", 7)}}}}
        << true << false;
    QTest::newRow("user role + 1 before display role")
        << Row{{1, Cell{{"0", 9}, {"257", 3}}}} << TableFilter{{1, {{cond("2", 3)}}}} << true
        << false;
    QTest::newRow("cell without a known role fails")
        << Row{{1, cell(3, "263")}} << TableFilter{{1, {{cond("2", 3)}}}} << false << false;
}

void tst_TableRecords::rowFilter()
{
    QFETCH(Row, row);
    QFETCH(TableFilter, filters);
    QFETCH(bool, passes);
    QFETCH(bool, otherPasses);

    const QMap<int, int> columnMap{{1, 100}};
    QCOMPARE(VxCommonUtils::isRecordMatchFilterList(row, filters, columnMap), passes);

    const Row other{{1, cell(-1)}, {2, cell("x")}, {5, cell(0)}};
    QList<Row> expected;
    if (passes)
        expected << row;
    if (otherPasses)
        expected << other;
    if (passes)
        expected << row;
    QCOMPARE(VxCommonUtils::getMatchRecordListByFilterList({row, other, row}, filters, columnMap),
             expected);
}

void tst_TableRecords::recordSort_data()
{
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<RecordKeys>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("order");

    const QList<Record> abA{record("A1", {{"k", 1}}), record("B", {{"k", 2}}),
                            record("A2", {{"k", 1}})};
    QTest::newRow("ascending, stable") << abA << RecordKeys{{"k", Qt::AscendingOrder}} << 0
                                       << QStringList{"A1", "A2", "B"};
    QTest::newRow("descending, stable") << abA << RecordKeys{{"k", Qt::DescendingOrder}} << 0
                                        << QStringList{"B", "A1", "A2"};
    QTest::newRow("empty list") << QList<Record>() << RecordKeys{{"k", Qt::AscendingOrder}} << -1
                                << QStringList();
    QTest::newRow("no keys") << abA << RecordKeys() << -2 << QStringList{"A1", "B", "A2"};

    const QList<Record> people{
        record("r1", {{"grp", "b"}, {"qty", 10}}), record("r2", {{"grp", "A"}, {"qty", 9}}),
        record("r3", {{"grp", "a"}, {"qty", 100}}), record("r4", {{"grp", "b"}, {"qty", 10.5}}),
        record("r5", {{"qty", 1}}),
    };
    QTest::newRow("numbers numerically") << people << RecordKeys{{"qty", Qt::AscendingOrder}}
                                         << 0 << QStringList{"r5", "r2", "r1", "r4", "r3"};
    QTest::newRow("letter case shares a group, missing field first")
        << people << RecordKeys{{"grp", Qt::AscendingOrder}} << 0
        << QStringList{"r5", "r2", "r3", "r1", "r4"};
    QTest::newRow("second key inside the first")
        << people << RecordKeys{{"grp", Qt::DescendingOrder}, {"qty", Qt::DescendingOrder}} << 0
        << QStringList{"r4", "r1", "r3", "r2", "r5"};
}

void tst_TableRecords::recordSort()
{
    QFETCH(QList<Record>, records);
    QFETCH(RecordKeys, keys);
    QFETCH(int, result);
    QFETCH(QStringList, order);

    QCOMPARE(VxCommonUtils::sortDataListByKeys(records, keys), result);
    QCOMPARE(ids(records), order);
}

void tst_TableRecords::tableSort()
{
    // Column 1 holds the sort value under "263" for some rows and only a
    // display text for others; column 2 breaks ties; row "c" lacks column 1.
    auto row = [](const QString &id, const Cell &c1, int c2) {
        Row r{{0, cell(id)}, {2, cell(c2)}};
        if (!c1.isEmpty())
            r.insert(1, c1);
        return r;
    };
    QList<Row> rows{row("a", Cell{{"0", "zzz"}, {"263", 5}}, 1), row("b", cell(7), 1),
                    row("c", Cell(), 3), row("d", Cell{{"257", 5}, {"256", 5}}, 2),
                    row("e", cell(3, "257"), 9)};
    auto order = [](const QList<Row> &rows) {
        QString ids;
        for (const Row &r : rows)
            ids += r.value(0).value(QStringLiteral("0")).toString();
        return ids;
    };

    QList<Row> sorted = rows;
    QCOMPARE(VxCommonUtils::sortTableViewRecordListByKeys(
                 sorted, {{1, Qt::AscendingOrder}, {2, Qt::DescendingOrder}}),
             0);
    QCOMPARE(order(sorted), QStringLiteral("cedab"));

    sorted = rows;
    QCOMPARE(VxCommonUtils::sortTableViewRecordListByKeys(sorted, {{1, Qt::DescendingOrder}}), 0);
    QCOMPARE(order(sorted), QStringLiteral("badec"));

    QList<Row> none;
    QCOMPARE(VxCommonUtils::sortTableViewRecordListByKeys(none, {{1, Qt::AscendingOrder}}), -1);
    QCOMPARE(VxCommonUtils::sortTableViewRecordListByKeys(sorted, {}), -2);
    QCOMPARE(order(sorted), QStringLiteral("badec"));
}

void tst_TableRecords::totals_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QVariant>("total"); // of column 1; invalid: no cell

    QTest::newRow("integers") << QList<Row>{{{1, cell(1)}}, {{1, cell(2)}}} << QVariant(3);
    QTest::newRow("integer then double") << QList<Row>{{{1, cell(1)}}, {{1, cell(2.5)}}}
                                         << QVariant(3.5);
    QTest::newRow("64-bit and unsigned")
        << QList<Row>{{{1, cell(qlonglong(1) << 40)}}, {{1, cell(2u)}}}
        << QVariant(uint(2)); // the 64-bit total converted to uint is 0, plus 2
    QTest::newRow("float") << QList<Row>{{{1, cell(1.5f)}}, {{1, cell(0.25f)}}}
                           << QVariant::fromValue(1.75f);
    QTest::newRow("texts, booleans and dates skipped")
        << QList<Row>{{{1, cell("12")}}, {{1, cell(true)}}, {{1, cell(QDate(2024, 1, 1))}}}
        << QVariant();
    QTest::newRow("text between numbers") << QList<Row>{{{1, cell(4)}}, {{1, cell("x")}},
                                                        {{1, cell(5)}}}
                                          << QVariant(9);
    QTest::newRow("user role before display")
        << QList<Row>{{{1, Cell{{"0", 100}, {"256", 1}}}}, {{1, Cell{{"0", 2}, {"257", 50}}}}}
        << QVariant(3);
    QTest::newRow("user role text hides a display number")
        << QList<Row>{{{1, Cell{{"0", 100}, {"256", "n/a"}}}}} << QVariant();
}

void tst_TableRecords::totals()
{
    QFETCH(QList<Row>, rows);
    QFETCH(QVariant, total);

    const Row sum = VxCommonUtils::getTableViewSumRecord(rows);
    QCOMPARE(sum.contains(1), total.isValid());
    if (!total.isValid())
        return;
    const Cell totalCell = sum.value(1);
    QCOMPARE(totalCell.keys(), QStringList{QStringLiteral("0")});
    QCOMPARE(totalCell.value(QStringLiteral("0")).userType(), total.userType());
    QCOMPARE(totalCell.value(QStringLiteral("0")), total);
}

void tst_TableRecords::keyConversions()
{
    const QMap<int, QVariant> byNumber{{7, "a"}, {-3, 2}, {0, QVariant()}};
    const QMap<QString, QVariant> byText = VxCommonUtils::transformQMapToQVariantMap(byNumber);
    QCOMPARE(byText.keys(), (QStringList{"-3", "0", "7"}));
    QCOMPARE(VxCommonUtils::transformQVariantMapToQMap(byText), byNumber);

    const QMap<QString, QVariant> odd{{"0", "zero"}, {"abc", "text"}, {"12x", 1}, {"05", 5}};
    const QMap<int, QVariant> converted = VxCommonUtils::transformQVariantMapToQMap(odd);
    QCOMPARE(converted, (QMap<int, QVariant>{{0, "text"}, {5, 5}}));

    const QList<QMap<QString, QVariant>> list =
        VxCommonUtils::transformQMapToQVariantMap(QList<QMap<int, QVariant>>{byNumber, {}});
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first(), byText);
    QCOMPARE(VxCommonUtils::transformQVariantMapToQMap(list),
             (QList<QMap<int, QVariant>>{byNumber, {}}));
}

VX_TEST_GUILESS_MAIN(tst_TableRecords)
#include "tst_tablerecords.moc"
