#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxparsetablecolscfg.h>
#include <vxwidget/vxtablefilterparse.h>

#include <QFile>
#include <QtTest>

namespace {

QString writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return QFileInfo(file).absoluteFilePath();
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

VX_TEST_GUILESS_MAIN(TstVxTableSettings)
#include "tst_vxtablesettings.moc"
