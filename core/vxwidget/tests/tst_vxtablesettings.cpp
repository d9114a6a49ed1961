#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxparsetablecolscfg.h>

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

VX_TEST_GUILESS_MAIN(TstVxTableSettings)
#include "tst_vxtablesettings.moc"
