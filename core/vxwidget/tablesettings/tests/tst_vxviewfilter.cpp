// The column filter pop-up's list rules: the entries a column offers, how the
// saved filter pre-checks them, select-all and search, and what a choice
// becomes (value cells for match functions, condition groups otherwise).

#include <vxtesting/testmain.h>
#include <vxwidget/vxviewfilterwidget_p.h>

#include <QtTest>

using namespace VxViewFilterDetail;
using Rows = QList<Record>;
using Groups = QList<QList<QVariantMap>>;

Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Groups)

namespace {
const QString Dash = QStringLiteral(" \u2014 ");

Record row(const QString &display, const QVariant &value = QVariant(), bool checked = false)
{
    Record r;
    r[0][QStringLiteral("0")] = display;
    if (value.isValid())
        r[0][QStringLiteral("256")] = value;
    if (checked)
        setChecked(r, true);
    return r;
}

QVariantMap cell(const QString &display, const QVariant &value = QVariant())
{
    return row(display, value).value(0);
}

QVariantMap condition(const QString &comment, const QVariant &value)
{
    return {{QStringLiteral("13400"), comment}, {QStringLiteral("10073"), value}};
}

QStringList texts(const Rows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.value(0).value(QStringLiteral("0")).toString();
    return out;
}

QList<bool> states(const Rows &rows)
{
    QList<bool> out;
    for (const auto &r : rows)
        out << isChecked(r);
    return out;
}
} // namespace

class TestVxViewFilter : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void conditionGroups_data();
    void conditionGroups();
    void checkedCellsCarryTheirText();
    void checkChanges();
    void searchShowsMatchingEntriesUnderAPlainSelectAll();
};

void TestVxViewFilter::entries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QVariantMap>>("distinct");
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<Rows>("dataRows");
    QTest::addColumn<QStringList>("expectedTexts");
    QTest::addColumn<QList<bool>>("expectedChecks");

    const QList<QVariantMap> fruit{cell("apple", "A"), cell("pear", "P"), cell("plum", "L")};
    QTest::newRow("no filter, all unchecked")
        << int(QMetaType::QString) << fruit << Groups() << Rows() << QStringList{"apple", "pear", "plum"}
        << QList<bool>{false, false, false};
    QTest::newRow("values pre-check by their 256 value")
        << int(QMetaType::QString) << fruit
        << Groups{{condition("apple", "A")}, {condition("whatever", "L")}} << Rows()
        << QStringList{"apple", "pear", "plum"} << QList<bool>{true, false, true};
    // A stored match-function choice has no "10073": cells with a value stay unchecked.
    QTest::newRow("value cells ignore the display text")
        << int(QMetaType::QString) << fruit << Groups{{condition("pear", QVariant())}} << Rows()
        << QStringList{"apple", "pear", "plum"} << QList<bool>{false, false, false};
    QTest::newRow("configured rows keep their order, first of a text wins, match by display")
        << int(QMetaType::Int) << QList<QVariantMap>()
        << Groups{{condition("b", QVariant())}}
        << Rows{row("c"), row("b"), row("c"), row("a", QVariant(), true)}
        << QStringList{"c", "b", "a"} << QList<bool>{false, true, false};
    QTest::newRow("no cells, no rows")
        << int(QMetaType::QString) << QList<QVariantMap>() << Groups() << Rows() << QStringList()
        << QList<bool>();
    QTest::newRow("bool columns offer nothing")
        << int(QMetaType::Bool) << QList<QVariantMap>{cell("true", true)} << Groups() << Rows()
        << QStringList() << QList<bool>();
}

void TestVxViewFilter::entries()
{
    QFETCH(int, type);
    QFETCH(QList<QVariantMap>, distinct);
    QFETCH(Groups, groups);
    QFETCH(Rows, dataRows);
    QFETCH(QStringList, expectedTexts);
    QFETCH(QList<bool>, expectedChecks);

    const Rows entries = buildEntries(type, distinct, groups, dataRows);
    QCOMPARE(texts(entries), expectedTexts);
    QCOMPARE(states(entries), expectedChecks);
    QCOMPARE(isChecked(selectAllRow(allChecked(entries))), !expectedChecks.contains(false));
}

void TestVxViewFilter::conditionGroups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Rows>("entries");
    QTest::addColumn<Groups>("expected");

    const QString range = QStringLiteral("10") + Dash + QStringLiteral("20");
    QVariantMap lower{{"13200", "1"}, {"13201", "0"}, {"10073", "10"}, {"13400", range}};
    QVariantMap upper{{"13200", "5"}, {"10073", "20"}, {"13400", range}};
    const Rows numeric{row(range, QVariant(), true), row("30" + Dash + "40"), row("bad", QVariant(), true)};
    for (int type : {int(QMetaType::Int), int(QMetaType::Double), int(QMetaType::QDateTime)})
        QTest::newRow(QMetaType::typeName(type)) << type << numeric << Groups{{lower, upper}};

    const Rows strings{row("Shanghai", "SH", true), row("plain", QVariant(), true), row("off", "X")};
    QTest::newRow("string: value text, else display text")
        << int(QMetaType::QString) << strings
        << Groups{{{{"13200", "2"}, {"13201", "1"}, {"10073", "SH"}, {"13400", "Shanghai"}}},
                  {{{"13200", "2"}, {"13201", "1"}, {"10073", "plain"}, {"13400", "plain"}}}};
    QTest::newRow("nothing checked removes the filter")
        << int(QMetaType::QString) << Rows{row("a", "A"), row("b")} << Groups();
    QTest::newRow("bool never filters") << int(QMetaType::Bool) << Rows{row("true", true, true)} << Groups();
}

void TestVxViewFilter::conditionGroups()
{
    QFETCH(int, type);
    QFETCH(Rows, entries);
    QFETCH(Groups, expected);
    QCOMPARE(filterConditionGroups(type, entries), expected);
}

void TestVxViewFilter::checkedCellsCarryTheirText()
{
    const Rows entries{row("Shanghai", "SH", true), row("off", "X"), row("plain", QVariant(), true)};
    const QList<QVariantMap> cells = checkedValueCells(entries);
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells.at(0), (QVariantMap{{"0", "Shanghai"}, {"256", "SH"}, {"13400", "Shanghai"}}));
    QCOMPARE(cells.at(1), (QVariantMap{{"0", "plain"}, {"13400", "plain"}}));

    // Re-opening with that choice pre-checks only the cell without a value.
    const Rows reopened = buildEntries(int(QMetaType::QString), {}, {cells}, entries);
    QCOMPARE(states(reopened), (QList<bool>{false, false, true}));
}

void TestVxViewFilter::checkChanges()
{
    Rows entries{row("a"), row("b"), row("ab")};

    // One entry: matched by its text, whatever its row number.
    QVERIFY(!applyCheck(entries, 1, row("b"), true));
    QCOMPARE(states(entries), (QList<bool>{false, true, false}));
    QVERIFY(!allChecked(entries));

    // Select-all while a search shows only part of the list checks the hidden ones too.
    const Rows shown = searchRows(entries, "b");
    QCOMPARE(texts(shown), (QStringList{QStringLiteral("全选"), "b", "ab"}));
    QVERIFY(applyCheck(entries, 0, shown.at(0), true));
    QCOMPARE(states(entries), (QList<bool>{true, true, true}));
    QVERIFY(allChecked(entries));

    // A row that matches no entry changes none.
    QVERIFY(!applyCheck(entries, 2, row("zz"), false));
    QCOMPARE(states(entries), (QList<bool>{true, true, true}));

    QVERIFY(applyCheck(entries, 0, selectAllRow(true), false));
    QCOMPARE(states(entries), (QList<bool>{false, false, false}));
    QCOMPARE(filterConditionGroups(int(QMetaType::QString), entries), Groups());

    // Row 0 is the select-all row only by its caption.
    QVERIFY(!applyCheck(entries, 0, row("a"), true));
    QCOMPARE(states(entries), (QList<bool>{true, false, false}));
}

void TestVxViewFilter::searchShowsMatchingEntriesUnderAPlainSelectAll()
{
    Rows entries{row("Alpha", QVariant(), true), row("alpine", QVariant(), true), row("beta", QVariant(), true)};
    const Rows found = searchRows(entries, "Al");
    QCOMPARE(texts(found), (QStringList{QStringLiteral("全选"), "Alpha"}));
    QVERIFY(!found.at(0).contains(-1));
    QCOMPARE(states(found.mid(1)), QList<bool>{true});

    const Rows all = searchRows(entries, QString());
    QCOMPARE(texts(all), (QStringList{QStringLiteral("全选"), "Alpha", "alpine", "beta"}));
    QVERIFY(!isChecked(all.at(0)));
}

VX_TEST_GUILESS_MAIN(TestVxViewFilter)
#include "tst_vxviewfilter.moc"
