#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxparsetablecolscfg.h>
#include <vxwidget/vxtablefilterparse.h>
#include <vxwidget/vxtablepropertyset.h>
#include <vxwidget/vxtablepropertyset_p.h>
#include <vxdatabase/database.h>

#include <QFile>
#include <QtTest>

#include <limits>

namespace {

QString writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return QFileInfo(file).absoluteFilePath();
}

using Row = QMap<int, QVariantMap>;

// Records what a grid setting asks of a table view.
struct FakeView
{
    QList<QVariantMap> heads;
    QList<int> keys;
    QMap<int, bool> filterable;
    QMap<int, int> widths;
    QMap<int, int> alignments;
    QMap<int, QList<QVariantMap>> filters;

    void setHeadList(QList<QVariantMap> &list) { heads = list; }
    void setKeyColumn(const QList<int> &list) { keys = list; }
    void setColumnFilterable(const int &column, bool on) { filterable[column] = on; }
    void setColumnWidth(int column, int width) { widths[column] = width; }
    void setColumnTextAlignment(int column, int alignment) { alignments[column] = alignment; }
    void setColumnFilterDataList(const int &column, const QList<QVariantMap> &list)
    {
        filters[column] = list;
    }
};

VxFieldSetting column(int index, const QString &field, const QString &type = QString(),
                      bool key = false, bool filterable = false,
                      const QString &display = QString())
{
    return VxFieldSetting(index, QStringLiteral("col%1").arg(index), field, 60 + index, type,
                          display, {}, {}, index == 1 ? 130 : 0, key, filterable, -1, {}, {});
}

// Cells holding `values` as their typed value.
QList<QVariantMap> typedCells(const QVariantList &values)
{
    QList<QVariantMap> cells;
    for (const QVariant &value : values)
        cells << QVariantMap{{"256", value}};
    return cells;
}

QStringList labels(const QList<QVariantMap> &entries)
{
    QStringList result;
    for (const QVariantMap &entry : entries)
        result << entry.value("0").toString().replace(QChar(0x2014), QLatin1Char('|'));
    return result;
}

QList<int> indexes(const VxGridSetting &grid)
{
    QList<int> result;
    for (const VxFieldSetting &field : grid.getFieldSetList())
        result << field.Index;
    return result;
}

} // namespace

class TstVxTableSettings : public QObject
{
    Q_OBJECT

private slots:
    void gridSettingSharesAndSorts();
    void columnFileFailures_data();
    void columnFileFailures();
    void columnFileOrder();
    void columnFileAttributes_data();
    void columnFileAttributes();
    void columnFileAllAttributes();
    void filterRanges_data();
    void filterRanges();
    void filterTexts();
    void cellConversion_data();
    void cellConversion();
    void rowsAndKeys();
    void viewConfiguration();
    void viewFilterLists();

private:
    VxTesting::TestWorkspace m_workspace;
};

void TstVxTableSettings::gridSettingSharesAndSorts()
{
    VxGridSetting grid;
    grid.sortVxFieldSetting();
    QVERIFY(grid.getFieldSetList().isEmpty());

    for (int index : {5, -1, 2, 5})
        grid.addFieldSetting(VxFieldSetting(index, QString::number(index), {}, -1, {}, {}, {}, {},
                                            0, false, false, -1, {}, {}));
    VxGridSetting copy(grid);
    grid.sortVxFieldSetting();
    QCOMPARE(indexes(grid), (QList<int>{-1, 2, 5, 5}));
    // The copy detached: still in the order added.
    QCOMPARE(indexes(copy), (QList<int>{5, -1, 2, 5}));

    copy = copy; // self-assignment keeps the list
    QCOMPARE(copy.getFieldSetList().size(), 4);
    copy = grid;
    QCOMPARE(indexes(copy), (QList<int>{-1, 2, 5, 5}));
}

void TstVxTableSettings::columnFileFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("create");

    QTest::newRow("missing") << QByteArray() << "Error: Open column configuration file" << false;
    QTest::newRow("empty") << QByteArray() << "Error: Parse column configuration file" << true;
    QTest::newRow("truncated") << QByteArray("<GridSetting>\n<FieldSetting Index=\"1\"")
                               << "Error: Parse column configuration file" << true;
    QTest::newRow("other root") << QByteArray("<Grid><FieldSetting Index=\"1\"/></Grid>")
                                << "Not a GridSetting file" << true;
    QTest::newRow("no columns") << QByteArray("<GridSetting><Other Index=\"1\"/></GridSetting>")
                                << QString() << true;
}

void TstVxTableSettings::columnFileFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(bool, create);

    const QString path = create ? writeFile(QStringLiteral("cols.xml"), content)
                                : QStringLiteral("no-such-cols.xml");
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(warning)));
    QVERIFY(VxParseTableColsCfg::parseGridConfigure(path).getFieldSetList().isEmpty());
    if (create)
        QFile::remove(path);
}

void TstVxTableSettings::columnFileOrder()
{
    const QString path = writeFile(QStringLiteral("order.xml"), R"(<?xml version="1.0"?>
<GridSetting>
  <!-- a comment -->
  <FieldSetting Index="5" TitleName="five"><FieldSetting Index="7"/></FieldSetting>
  text
  <FieldSetting Index="2" TitleName="two"/>
  <Other><FieldSetting Index="8"/></Other>
  <FieldSetting Index="9" TitleName="nine"/>
  <FieldSetting TitleName="none"/>
  <FieldSetting Index="2" TitleName="two again"/>
</GridSetting>)");
    const VxGridSetting grid = VxParseTableColsCfg::parseGridConfigure(path);
    QCOMPARE(indexes(grid), (QList<int>{-1, 2, 2, 5, 9}));
    QCOMPARE(grid.getFieldSetList().first().TitleName, QStringLiteral("none"));
}

void TstVxTableSettings::columnFileAttributes_data()
{
    // One attribute on a column; what each integer-like member reads as.
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("filterable");
    QTest::addColumn<int>("decimal");

    QTest::newRow("defaults") << "" << -1 << 0 << false << false << -1;
    QTest::newRow("index text") << R"(Index="abc")" << 0 << 0 << false << false << -1;
    QTest::newRow("index blanks") << R"(Index=" 12 ")" << 12 << 0 << false << false << -1;
    QTest::newRow("index lower-case name") << R"(index="3")" << -1 << 0 << false << false << -1;
    QTest::newRow("center") << R"(ColumnAlignment="Center")" << -1 << 132 << false << false << -1;
    QTest::newRow("left") << R"(ColumnAlignment="Left")" << -1 << 129 << false << false << -1;
    QTest::newRow("right") << R"(ColumnAlignment="Right")" << -1 << 130 << false << false << -1;
    QTest::newRow("center lower") << R"(ColumnAlignment="center")" << -1 << 0 << false << false
                                  << -1;
    QTest::newRow("key 2") << R"(KeyColumn="2" Filterable="1")" << -1 << 0 << true << true << -1;
    QTest::newRow("key true") << R"(KeyColumn="true" Filterable="true")" << -1 << 0 << false
                              << false << -1;
    QTest::newRow("key 0") << R"(KeyColumn="0" Filterable="0")" << -1 << 0 << false << false
                           << -1;
    QTest::newRow("decimal empty") << R"(Decimal="")" << -1 << 0 << false << false << -1;
    QTest::newRow("decimal 0") << R"(Decimal="0")" << -1 << 0 << false << false << 0;
}

void TstVxTableSettings::columnFileAttributes()
{
    QFETCH(QString, attributes);
    QFETCH(int, index);
    QFETCH(int, alignment);
    QFETCH(bool, key);
    QFETCH(bool, filterable);
    QFETCH(int, decimal);

    const QString path = writeFile(
        QStringLiteral("attr.xml"),
        QStringLiteral("<GridSetting><FieldSetting %1/></GridSetting>").arg(attributes).toUtf8());
    const QList<VxFieldSetting> fields =
        VxParseTableColsCfg::parseGridConfigure(path).getFieldSetList();
    QCOMPARE(fields.size(), 1);
    const VxFieldSetting &field = fields.first();
    QCOMPARE(field.Index, index);
    QCOMPARE(field.ColumnAlignment, alignment);
    QCOMPARE(field.KeyColumn, key);
    QCOMPARE(field.Filterable, filterable);
    QCOMPARE(field.Decimal, decimal);
    QCOMPARE(field.ColumnWidth, -1);
}

void TstVxTableSettings::columnFileAllAttributes()
{
    const QString path = writeFile(QStringLiteral("all.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<GridSetting>
  <FieldSetting Index="1" TitleName="证券代码" FieldNumber="10054" ColumnWidth="80" Type="double"
    DisplayRole_Property="CommaSeparation|Percent" UserRole_Property="u"
    ExportViewRole_Property="UserRole" ColumnAlignment="Right" KeyColumn="1" Filterable="1"
    Decimal="3" Date_Style="yyyy/MM/dd" Role="ITEM_USERROLE"/>
</GridSetting>)");
    const QList<VxFieldSetting> fields =
        VxParseTableColsCfg::parseGridConfigure(path).getFieldSetList();
    QCOMPARE(fields.size(), 1);
    const VxFieldSetting f = fields.first();
    QCOMPARE(f.Index, 1);
    QCOMPARE(f.TitleName, QString::fromUtf8("证券代码"));
    QCOMPARE(f.FieldNumber, QStringLiteral("10054"));
    QCOMPARE(f.ColumnWidth, 80);
    QCOMPARE(f.Type, QStringLiteral("double"));
    QCOMPARE(f.DisplayRole_Property, QStringLiteral("CommaSeparation|Percent"));
    QCOMPARE(f.UserRole_Property, QStringLiteral("u"));
    QCOMPARE(f.ExportViewRole_Property, QStringLiteral("UserRole"));
    QCOMPARE(f.ColumnAlignment, 130);
    QVERIFY(f.KeyColumn);
    QVERIFY(f.Filterable);
    QCOMPARE(f.Decimal, 3);
    QCOMPARE(f.Date_Style, QStringLiteral("yyyy/MM/dd"));
    QCOMPARE(f.Role, QStringLiteral("ITEM_USERROLE"));
}

void TstVxTableSettings::filterRanges_data()
{
    // Labels are shown with the em dash written as "|".
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("expected");

    const QDate day(2024, 3, 4);
    const QDateTime moment(day, QTime(10, 0));
    QVariantList thousand;
    for (int v : {0, 200, 400, 600, 800, 1000})
        thousand << v;

    QTest::newRow("int two cells")
        << int(QMetaType::Int) << QVariantList{0, 1000}
        << QStringList{"0 | 500", "500 | 1000", "1000 | 1500"};
    QTest::newRow("int six cells") << int(QMetaType::LongLong) << thousand
                                   << QStringList{"0 | 100", "100 | 200", "200 | 300",
                                                  "300 | 400", "400 | 500", "500 | 600",
                                                  "600 | 1000"};
    QTest::newRow("int all equal") << int(QMetaType::Int) << QVariantList{5, 5, 5}
                                   << QStringList{"5.00 | 5.00"};
    QTest::newRow("int no value") << int(QMetaType::Int) << QVariantList{} << QStringList{};
    // Near the ends of the 64-bit range the widths and bounds are held
    // inside it instead of running over.
    QTest::newRow("int64 extremes")
        << int(QMetaType::LongLong)
        << QVariantList{std::numeric_limits<qlonglong>::min(), std::numeric_limits<qlonglong>::max()}
        << QStringList{"-9223372036854775808 | -223372036854775808",
                       "-223372036854775808 | 8776627963145224192",
                       "8776627963145224192 | 9223372036854775807"};
    QTest::newRow("int 1.2e18 and 8.4e18")
        << int(QMetaType::LongLong)
        << QVariantList{qlonglong(1200000000000000000), qlonglong(8400000000000000000)}
        << QStringList{"1000000000000000000 | 4000000000000000000",
                       "4000000000000000000 | 7000000000000000000",
                       "7000000000000000000 | 9223372036854775807"};
    // Values all beyond 2^48 get bounds of their own.
    QTest::newRow("one id of 6e18")
        << int(QMetaType::LongLong) << QVariantList{qlonglong(6000000000000000000)}
        << QStringList{"6000000000000000000.00 | 6000000000000000000.00"};
    QTest::newRow("ids about 6e18")
        << int(QMetaType::LongLong)
        << QVariantList{qlonglong(6000000000000000000), qlonglong(6200000000000000000)}
        << QStringList{"6000000000000000000 | 6100000000000000000",
                       "6100000000000000000 | 6200000000000000000",
                       "6200000000000000000 | 6300000000000000000"};
    QTest::newRow("double two cells")
        << int(QMetaType::Double) << QVariantList{0.0, 10.0}
        << QStringList{"0.00 | 5.00", "5.00 | 10.00", "10.00 | 15.00"};
    QTest::newRow("double one value") << int(QMetaType::Double) << QVariantList{2.5, 2.5}
                                      << QStringList{"2.00 | 3.00"}; // widened to whole units
    QTest::newRow("bool unhandled") << int(QMetaType::Bool) << QVariantList{true, false}
                                    << QStringList{};
    QTest::newRow("three days")
        << int(QMetaType::QDate) << QVariantList{day, day.addDays(2), day.addDays(1)}
        << QStringList{"2024-03-04 | 2024-03-05", "2024-03-05 | 2024-03-06"};
    QTest::newRow("one day") << int(QMetaType::QDate) << QVariantList{day, day}
                             << QStringList{"2024-03-04 | 2024-03-04"};
    QTest::newRow("dates of another type ignored")
        << int(QMetaType::QDate) << QVariantList{QStringLiteral("20240304")} << QStringList{};
    QTest::newRow("30 minutes")
        << int(QMetaType::QDateTime) << QVariantList{moment, moment.addSecs(1800)}
        << QStringList{"2024-03-04 10:00 | 2024-03-04 10:05", "2024-03-04 10:05 | 2024-03-04 10:10",
                       "2024-03-04 10:10 | 2024-03-04 10:15", "2024-03-04 10:15 | 2024-03-04 10:20",
                       "2024-03-04 10:20 | 2024-03-04 10:25", "2024-03-04 10:25 | 2024-03-04 10:30"};
    QTest::newRow("10 seconds") << int(QMetaType::QDateTime)
                                << QVariantList{moment, moment.addSecs(10)}
                                << QStringList{"2024-03-04 10:00 | 2024-03-04 10:00"};
    QTest::newRow("three hours of times")
        << int(QMetaType::QTime) << QVariantList{QTime(9, 30), QTime(12, 10)}
        << QStringList{"09:00 | 10:00", "10:00 | 11:00", "11:00 | 12:59"};
    QTest::newRow("100 days by half months")
        << int(QMetaType::QDate) << QVariantList{QDate(2024, 1, 20), QDate(2024, 4, 29)}
        << QStringList{"2024-01-15 | 2024-02-01", "2024-02-01 | 2024-02-15",
                       "2024-02-15 | 2024-03-01", "2024-03-01 | 2024-03-15",
                       "2024-03-15 | 2024-04-01", "2024-04-01 | 2024-04-15",
                       "2024-04-15 | 2024-05-01"};
    QTest::newRow("60 days by thirds of months")
        << int(QMetaType::QDate) << QVariantList{QDate(2023, 11, 25), QDate(2024, 1, 24)}
        << QStringList{"2023-11-20 | 2023-12-01", "2023-12-01 | 2023-12-10",
                       "2023-12-10 | 2023-12-20", "2023-12-20 | 2024-01-01",
                       "2024-01-01 | 2024-01-10", "2024-01-10 | 2024-01-20",
                       "2024-01-20 | 2024-02-01"};
    QTest::newRow("one year by months")
        << int(QMetaType::QDate) << QVariantList{QDate(2023, 1, 10), QDate(2024, 1, 5)}
        << QStringList{"2023-01-01 | 2023-03-01", "2023-03-01 | 2023-05-01",
                       "2023-05-01 | 2023-07-01", "2023-07-01 | 2023-09-01",
                       "2023-09-01 | 2023-11-01", "2023-11-01 | 2024-01-05"};
    QTest::newRow("six years by years")
        << int(QMetaType::QDate) << QVariantList{QDate(2018, 6, 1), QDate(2024, 2, 1)}
        << QStringList{"2018-01-01 | 2020-01-01", "2020-01-01 | 2021-01-01",
                       "2021-01-01 | 2022-01-01", "2022-01-01 | 2023-01-01",
                       "2023-01-01 | 2024-01-01", "2024-01-01 | 2025-01-01"};
}

void TstVxTableSettings::filterRanges()
{
    QFETCH(int, type);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, expected);

    const QList<QVariantMap> entries =
        VxTableFilterParse::getFilterRecordList(type, typedCells(values));
    QCOMPARE(labels(entries), expected);
    for (const QVariantMap &entry : entries)
        QCOMPARE(entry.keys(), QStringList{"0"});
}

void TstVxTableSettings::filterTexts()
{
    const QList<QVariantMap> cells{
        {{"257", "A"}, {"0", "B"}, {"256", "b"}},
        {{"0", "B"}, {"256", "b"}},
        {{"0", "B"}, {"256", "b"}},
        {{"256", 7}},
        {},
    };
    const QList<QVariantMap> entries =
        VxTableFilterParse::getFilterRecordList(QMetaType::QString, cells);
    const QList<QVariantMap> expected{
        {{"0", "A"}, {"256", "b"}},
        {{"0", "B"}, {"256", "b"}},
        {{"0", "7"}, {"256", 7}},
        {{"0", ""}},
    };
    QCOMPARE(entries, expected);
}

void TstVxTableSettings::cellConversion_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("exportAs");
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<QString>("dateStyle");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("expected");

    const QString none;
    const QDateTime moment(QDate(2024, 3, 4), QTime(9, 30, 15, 5));
    const QString ms = QString::number(moment.toMSecsSinceEpoch());

    QTest::newRow("double 2 decimals")
        << "double" << none << none << none << 2 << none << QVariant(3.14159)
        << QVariantMap{{"0", "3.14"}, {"256", 3.14159}, {"259", "3.14"}};
    QTest::newRow("double no decimals set")
        << "double" << none << none << none << -1 << none << QVariant("3.14159")
        << QVariantMap{{"0", "3.14159"}, {"256", 3.14159}, {"259", "3.14159"}};
    QTest::newRow("int from text")
        << "int" << none << "UserRole" << none << -1 << none << QVariant("abc")
        << QVariantMap{{"0", "abc"}, {"256", 0}, {"259", 0}};
    QTest::newRow("long long")
        << "long long" << none << "UserRole" << none << -1 << none << QVariant("123456789012")
        << QVariantMap{{"0", "123456789012"}, {"256", 123456789012LL}, {"259", 123456789012LL}};
    QTest::newRow("unknown type as text")
        << "money" << none << "UserRole" << none << -1 << none << QVariant(12)
        << QVariantMap{{"0", "12"}, {"256", "12"}, {"259", "12"}};
    QTest::newRow("date default pattern")
        << "Date" << "Date" << none << none << -1 << none << QVariant("20240304")
        << QVariantMap{{"0", "2024-03-04"}, {"256", QDate(2024, 3, 4)}, {"259", "2024-03-04"}};
    QTest::newRow("date own pattern")
        << "Date" << "Date" << "UserRole" << none << -1 << "yyyy/MM/dd" << QVariant(20240304)
        << QVariantMap{{"0", "2024/03/04"}, {"256", QDate(2024, 3, 4)}, {"259", QDate(2024, 3, 4)}};
    QTest::newRow("date invalid")
        << "Date" << "Date" << none << none << -1 << none << QVariant("2024-03-04")
        << QVariantMap{{"0", ""}, {"256", QDate()}, {"259", ""}};
    QTest::newRow("date time")
        << "DateTime" << "DateTime" << none << none << -1 << none << QVariant(ms)
        << QVariantMap{{"0", "2024-03-04 09:30:15:005"}, {"256", moment}, {"259", "2024-03-04 09:30:15:005"}};
    QTest::newRow("date time own pattern")
        << "DateTime" << "DateTime" << none << none << -1 << "hh:mm" << QVariant(ms)
        << QVariantMap{{"0", "09:30"}, {"256", moment}, {"259", "09:30"}};
    QTest::newRow("percent")
        << "double" << "Percent" << none << none << -1 << none << QVariant(0.1234)
        << QVariantMap{{"0", "12.34%"}, {"256", 0.1234}, {"259", "12.34%"}};
    QTest::newRow("percent 1 decimal")
        << "QString" << "Percent" << none << none << 1 << none << QVariant("0.1234")
        << QVariantMap{{"0", "12.3%"}, {"256", "0.1234"}, {"259", "12.3%"}};
    QTest::newRow("double rounded before percent")
        << "double" << "Percent" << none << none << 1 << none << QVariant(0.1234)
        << QVariantMap{{"0", "10.0%"}, {"256", 0.1234}, {"259", "10.0%"}};
    QTest::newRow("grouped then percent")
        << "int" << "CommaSeparation|Percent" << none << none << -1 << none << QVariant(1234)
        << QVariantMap{{"0", "0.00%"}, {"256", 1234}, {"259", "0.00%"}};
    QTest::newRow("comma grouping")
        << "int" << "CommaSeparation" << none << none << -1 << none << QVariant(1234567)
        << QVariantMap{{"0", "1, 234, 567"}, {"256", 1234567}, {"259", "1, 234, 567"}};
    QTest::newRow("space grouping, unknown parts")
        << "QString" << "|spaceseparation|SpaceSeparation|Nothing" << none << none << -1 << none
        << QVariant("1234")
        << QVariantMap{{"0", "1  234"}, {"256", "1234"}, {"259", "1  234"}};
    QTest::newRow("empty")
        << "QString" << "Empty" << none << none << -1 << none << QVariant("x")
        << QVariantMap{{"0", ""}, {"256", "x"}, {"259", ""}};
    QTest::newRow("dictionary")
        << "QString" << "Dictionary" << none << none << -1 << none << QVariant("1")
        << QVariantMap{{"0", QString::fromUtf8("买入")}, {"256", "1"}, {"259", QString::fromUtf8("买入")}};
    QTest::newRow("role user")
        << "int" << "Empty" << none << "ITEM_USERROLE" << -1 << none << QVariant("42")
        << QVariantMap{{"256", 42}, {"259", ""}};
    QTest::newRow("role custom")
        << "int" << none << "DisplayRole" << "ITEM_CUSTOMROLE" << -1 << none << QVariant(42)
        << QVariantMap{{"257", "42"}, {"256", 42}, {"259", "42"}};
    QTest::newRow("role export")
        << "int" << "Empty" << "UserRole" << "ITEM_EXPORTVIEWROLE" << -1 << none << QVariant(7)
        << QVariantMap{{"256", 7}, {"259", 7}};
    QTest::newRow("role lower case")
        << "int" << none << "displayrole" << "item_userrole" << -1 << none << QVariant(7)
        << QVariantMap{{"0", "7"}, {"256", 7}, {"259", "7"}};
    QTest::newRow("invalid value") << "int" << none << none << none << -1 << none << QVariant()
                                   << QVariantMap{};
}

void TstVxTableSettings::cellConversion()
{
    QFETCH(QString, type);
    QFETCH(QString, display);
    QFETCH(QString, exportAs);
    QFETCH(QString, role);
    QFETCH(int, decimal);
    QFETCH(QString, dateStyle);
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, expected);

    CDataBase::GetInstance()->SetStaticCfgValue("10020", "1", QString::fromUtf8("买入"), false);
    VxGridSetting grid;
    grid.addFieldSetting(VxFieldSetting(3, "t", "10020", 80, type, display, {}, exportAs, 0,
                                        false, false, decimal, dateStyle, role));
    Row row;
    QVariantMap record;
    if (value.isValid())
        record.insert("10020", value);
    VxTablePropertySet::setTableSingleRecordData(grid, record, row);
    QCOMPARE(row.keys(), QList<int>{3});
    QCOMPARE(row.value(3), expected);
}

void TstVxTableSettings::rowsAndKeys()
{
    VxGridSetting grid;
    grid.addFieldSetting(column(0, "a", "QString", true));
    grid.addFieldSetting(column(1, "b", "int"));
    grid.addFieldSetting(column(2, "", "QString", true)); // never filled from records
    grid.addFieldSetting(column(3, "c", "int", true));

    QList<Row> rows{Row{{9, QVariantMap{{"0", "kept"}}}}};
    VxTablePropertySet::setTableRecordData(
        grid, {QVariantMap{{"a", "X"}, {"b", 1}, {"c", 5}}, QVariantMap{{"b", 2}}}, rows);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).keys(), QList<int>{9});
    QCOMPARE(rows.at(1).keys(), (QList<int>{0, 1, 3}));
    QCOMPARE(rows.at(2).value(0), QVariantMap()); // a record without the field
    QVERIFY(rows.at(2).contains(0));

    QCOMPARE(VxTablePropertySet::getRecordKeyString(grid, rows.at(1)), QStringLiteral("X5"));
    QCOMPARE(VxTablePropertySet::getRecordKeyString(grid, rows.at(2)), QString());
    QCOMPARE(VxTablePropertySet::getRecordKeyString(VxGridSetting(), rows.at(1)), QString());
}

void TstVxTableSettings::viewConfiguration()
{
    VxGridSetting grid;
    grid.addFieldSetting(column(0, "a", "QString", true, true));
    grid.addFieldSetting(column(1, "b", "int", false, false));
    grid.addFieldSetting(column(2, "c", "int", true, false));

    FakeView view;
    VxTablePropertySetDetail::configureView(grid, &view);
    QCOMPARE(view.heads.size(), 3);
    QCOMPARE(view.heads.at(1), (QVariantMap{{"Head_DisplayRole", "col1"}, {"Head_UserRole", "1"},
                                            {"Head_ColumnIndex", 1}}));
    QCOMPARE(view.keys, (QList<int>{0, 2}));
    QCOMPARE(view.filterable, (QMap<int, bool>{{0, true}, {1, false}, {2, false}}));
    QCOMPARE(view.widths, (QMap<int, int>{{0, 60}, {1, 61}, {2, 62}}));
    QCOMPARE(view.alignments, (QMap<int, int>{{1, 130}})); // 0 keeps the view's default
    VxTablePropertySetDetail::configureView(grid, static_cast<FakeView *>(nullptr));
}

void TstVxTableSettings::viewFilterLists()
{
    CDataBase::GetInstance()->SetStaticCfgValue("side", "2", QString::fromUtf8("卖出"), false);
    CDataBase::GetInstance()->SetStaticCfgValue("side", "1", QString::fromUtf8("买入"), false);
    VxGridSetting grid;
    grid.addFieldSetting(column(0, "side", "QString", true, true, "Dictionary"));
    grid.addFieldSetting(column(1, "name", "QString", false, true));
    grid.addFieldSetting(column(2, "qty", "int", false, false));

    const QList<Row> rows{
        Row{{1, QVariantMap{{"0", "x"}, {"256", "x"}}}},
        Row{{1, QVariantMap{{"0", "x"}, {"256", "x"}}}},
        Row{{2, QVariantMap{{"256", 5}}}},
    };
    FakeView view;
    VxTablePropertySetDetail::fillFilterLists(grid, rows, &view);
    QCOMPARE(view.filters.keys(), (QList<int>{0, 1}));
    QCOMPARE(view.filters.value(0),
             (QList<QVariantMap>{{{"256", "1"}, {"0", QString::fromUtf8("买入")}},
                                 {{"256", "2"}, {"0", QString::fromUtf8("卖出")}}}));
    QCOMPARE(view.filters.value(1),
             (QList<QVariantMap>{{{"0", "x"}, {"256", "x"}}, {{"0", ""}}}));
}

VX_TEST_GUILESS_MAIN(TstVxTableSettings)
#include "tst_vxtablesettings.moc"
