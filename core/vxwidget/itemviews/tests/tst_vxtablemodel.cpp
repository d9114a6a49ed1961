#include <vxtesting/testmain.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtablemodel_p.h>
#include <vxutils/vxcommonutils.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

using Record = QMap<int, QVariantMap>;
using Filters = QMap<int, QList<QList<QVariantMap>>>;

Q_DECLARE_METATYPE(Record)

namespace {

// A row keyed by field 0 (text under "256" and "0") with a number in field 1.
Record row(const QString &key, const QVariant &value = 0)
{
    Record r;
    r[0] = QVariantMap{{"256", key}, {"0", key}};
    r[1] = QVariantMap{{"256", value}, {"0", value}};
    return r;
}

QVariantMap head(const QString &caption, int field)
{
    return QVariantMap{{"Head_DisplayRole", caption}, {"Head_ColumnIndex", field}};
}

// An "equal" condition on a filter value.
QVariantMap equalTo(const QVariant &value)
{
    return QVariantMap{{"13200", "2"}, {"10073", value}};
}

// The keys of the shown rows, top to bottom.
QStringList shownKeys(const VxTableModel &model)
{
    QStringList keys;
    for (int r = 0; r < model.rowCount(); ++r)
        keys << model.getRowData(r).value(0).value("256").toString();
    return keys;
}

QStringList allKeys(const VxTableModel &model)
{
    QStringList keys;
    for (const Record &r : model.getModelData())
        keys << r.value(0).value("256").toString();
    return keys;
}

bool rejectAll(const QVariant &, const QList<QVariantMap> &)
{
    return false;
}

bool isEven(const QVariant &value, const QList<QVariantMap> &)
{
    return value.toInt() % 2 == 0;
}

// A table as the view sets it up: the model's parent is the inner view.
struct Table
{
    QTableView view;
    VxTableModel *model;
    explicit Table(bool keyed = true)
        : model(new VxTableModel(&view))
    {
        if (keyed)
            model->setKeyColumn({0});
        model->setHeaderData({head("code", 0), head("qty", 1)});
        view.setModel(model);
    }
    void addAll(const QStringList &keys)
    {
        int i = 0;
        for (const QString &key : keys)
            model->addRecordData(row(key, i++));
    }
    void setFilterable()
    {
        model->getModelPrivate()->viewFilterable = true;
        model->getModelPrivate()->rebuildKeyIndex();
        model->update();
    }
};

class ModelWithHook : public VxTableModel
{
public:
    using VxTableModel::VxTableModel;
    void SortIndicatorChanged(int logicalIndex, Qt::SortOrder order) override
    {
        sorts << qMakePair(logicalIndex, order);
    }
    QList<QPair<int, Qt::SortOrder>> sorts;
};

} // namespace

class TestVxTableModel : public QObject
{
    Q_OBJECT
private slots:
    void rowKey_data();
    void rowKey();
    void addMergesRowsWithTheSameKey();
    void updateWritesChangedCells_data();
    void updateWritesChangedCells();
    void addListMergesRepeatedKeys();
    void recordsWithoutKeyAreRefused();
    void rowLimit_data();
    void rowLimit();
    void insertListKeepsOrderAndDuplicates();
    void replaceKeepsFirstOfEachKey();
    void deleteOperations();
    void delayedDisplayResetsOnce();
    void cellRoles_data();
    void cellRoles();
    void leadingColumns_data();
    void leadingColumns();
    void headerRoles();
    void setDataRefusesTakenKey();
    void setDataWritesTheShownField_data();
    void setDataWritesTheShownField();
    void groupDigits_data();
    void groupDigits();
    void sumRecord();
    void updateDataNamesViewColumns();
    void headerCheckBox();
    void headerCheckBoxFromPartial();
    void rowCheckBoxes();
    void sortIsStableAndKeepsCurrent_data();
    void sortIsStableAndKeepsCurrent();
    void filtersAndUpdatesMoveRows();
    void matchFunctions();
    void columnSections();
    void privateStoreQueries();
    void keyIndexFollowsEveryChange_data();
    void keyIndexFollowsEveryChange();
    void modelTester();
};

void TestVxTableModel::rowKey_data()
{
    QTest::addColumn<QList<int>>("keyColumns");
    QTest::addColumn<Record>("record");
    QTest::addColumn<QString>("key");

    Record mixed;
    mixed[3] = QVariantMap{{"256", "A1"}};
    mixed[5] = QVariantMap{{"256", ""}, {"0", "x"}, {"257", "y"}};
    QTest::newRow("empty user value passes to display") << QList<int>{3, 5} << mixed << "A1x";
    QTest::newRow("key column order") << QList<int>{5, 3} << mixed << "xA1";
    Record custom;
    custom[1] = QVariantMap{{"257", 12}};
    QTest::newRow("custom value last") << QList<int>{1} << custom << "12";
    QTest::newRow("missing field adds nothing") << QList<int>{3, 9} << mixed << "A1";
    Record blank;
    blank[3] = QVariantMap{{"256", ""}, {"0", ""}};
    QTest::newRow("no text") << QList<int>{3} << blank << "";
    QTest::newRow("no key columns") << QList<int>{} << mixed << "";
}

void TestVxTableModel::rowKey()
{
    QFETCH(QList<int>, keyColumns);
    QFETCH(Record, record);
    QFETCH(QString, key);
    VxTableModel model;
    model.setKeyColumn(keyColumns);
    QCOMPARE(model.getModelPrivate()->rowKey(record), key);
}

void TestVxTableModel::addMergesRowsWithTheSameKey()
{
    Table t;
    t.model->setHeaderData({head("code", 0), head("qty", 1), head("note", 2)});
    t.model->addRecordData(row("A", 1));
    QSignalSpy changed(t.model, &QAbstractItemModel::dataChanged);
    Record update = row("A", 2);
    update[2] = QVariantMap{{"0", "new"}};
    t.model->addRecordData(update);
    QCOMPARE(t.model->rowCount(), 1);
    QCOMPARE(t.model->getRowDataByKey("A").value(1).value("0").toInt(), 2);
    QCOMPARE(t.model->getRowDataByKey("A").value(2).value("0").toString(), QString("new"));
    // Field 0 is unchanged: only fields 1 and 2 are repainted.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 1);
    QCOMPARE(changed.at(1).at(0).toModelIndex().column(), 2);

    // Roles the update does not carry stay as they were.
    Record partial;
    partial[0] = QVariantMap{{"256", "A"}};
    partial[1] = QVariantMap{{"0", 9}};
    t.model->addRecordData(partial);
    QCOMPARE(t.model->getRowDataByKey("A").value(1),
             (QVariantMap{{"0", 9}, {"256", 2}}));
}

void TestVxTableModel::updateWritesChangedCells_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("given");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<bool>("announced");

    const QVariantMap price{{"0", "10.50"}, {"256", 10.5}};
    QTest::newRow("same values") << price << price << price << false;
    QTest::newRow("a number QVariant takes as equal")
        << price << QVariantMap{{"0", "10.50"}, {"256", 10.5 * (1 + 1e-14)}} << price << false;
    QTest::newRow("the same number as another type")
        << QVariantMap{{"0", "2"}, {"256", 2}} << QVariantMap{{"0", "2"}, {"256", 2.0}}
        << QVariantMap{{"0", "2"}, {"256", 2}} << false;
    const QVariantMap newPrice{{"0", "10.60"}, {"256", 10.6}};
    QTest::newRow("changed values") << price << newPrice << newPrice << true;
    QTest::newRow("a text turned number")
        << QVariantMap{{"0", "x"}, {"256", "7"}} << QVariantMap{{"0", "x"}, {"256", 8}}
        << QVariantMap{{"0", "x"}, {"256", 8}} << true;
    QTest::newRow("fewer roles, same values") << price << QVariantMap{{"256", 10.5}} << price << false;
    QTest::newRow("fewer roles, one changed")
        << price << QVariantMap{{"256", 11.0}} << QVariantMap{{"0", "10.50"}, {"256", 11.0}} << true;
    const QVariantMap tipped{{"0", "10.50"}, {"3", "tip"}, {"256", 10.5}};
    QTest::newRow("a role more") << price << tipped << tipped << true;
    QTest::newRow("as many roles, not the same ones")
        << price << QVariantMap{{"0", "10.50"}, {"3", "tip"}} << tipped << true;
}

// An update writes a cell only where a value differs (as QVariant compares
// them), keeps the roles it does not carry, and announces the changed cells;
// alike whether the row is still shared with the caller's record or not.
void TestVxTableModel::updateWritesChangedCells()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, given);
    QFETCH(QVariantMap, expected);
    QFETCH(bool, announced);

    for (const bool shared : {true, false}) {
        Table t;
        Record record = row("A");
        record[1] = stored;
        t.model->addRecordData(record);
        if (!shared)
            record.clear();
        t.model->addRecordData(row("B"));
        QSignalSpy changed(t.model, &QAbstractItemModel::dataChanged);
        Record update = row("A");
        update[1] = given;
        t.model->updataRecordData(update);
        const QVariantMap cell = t.model->getRowDataByKey("A").value(1);
        QCOMPARE(cell, expected);
        QCOMPARE(cell.value("256").userType(), expected.value("256").userType());
        QCOMPARE(changed.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(changed.at(0).at(0).toModelIndex(), t.model->index(0, 1));
        if (shared)
            QCOMPARE(record.value(1), stored);
    }
}

void TestVxTableModel::addListMergesRepeatedKeys()
{
    Table t;
    QSignalSpy inserted(t.model, &QAbstractItemModel::rowsInserted);
    t.model->addRecordDataList({row("A", 1), row("A", 5), row("B", 2)});
    QCOMPARE(allKeys(*t.model), (QStringList{"A", "B"}));
    QCOMPARE(t.model->getRowDataByKey("A").value(1).value("256").toInt(), 5);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
}

void TestVxTableModel::recordsWithoutKeyAreRefused()
{
    Table t;
    Record keyless;
    keyless[1] = QVariantMap{{"0", 1}};
    keyless[0] = QVariantMap{{"256", ""}};
    t.model->addRecordData(keyless);
    QCOMPARE(t.model->insertRecordData(0, keyless), 0);
    t.model->addRecordDataList({keyless, row("A")});
    QCOMPARE(t.model->insertRecordDataList(0, {keyless}), 0);
    QCOMPARE(allKeys(*t.model), QStringList{"A"});

    // Without key columns records have no identity.
    Table plain(false);
    plain.addAll({"A", "A"});
    QCOMPARE(plain.model->rowCount(), 2);
    QCOMPARE(plain.model->getRowByKey("A"), -1);
    QVERIFY(plain.model->getRowDataByKey("A").isEmpty());
}

void TestVxTableModel::rowLimit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("add drops the first") << "add D" << QStringList{"B", "C", "D"};
    QTest::newRow("insert drops the last") << "insert D" << QStringList{"D", "A", "B"};
    // An update at the limit costs no row.
    QTest::newRow("update at the limit") << "add A" << QStringList{"A", "B", "C"};
    QTest::newRow("list drops from the front") << "add D E" << QStringList{"C", "D", "E"};
    QTest::newRow("list longer than the limit") << "add D E F G" << QStringList{"D", "E", "F"};
    QTest::newRow("insert list drops from the end")
        << "insert D E" << QStringList{"D", "E", "A"};
    QTest::newRow("insert list with an update") << "insert A D" << QStringList{"D", "A", "B"};
    // Each record of a list decides "update or new row" when its turn comes:
    // a row pushed out by an earlier record of the list comes back as new.
    QTest::newRow("list update of a pushed-out row") << "add D A" << QStringList{"C", "D", "A"};
    QTest::newRow("list update of a kept row") << "add A D" << QStringList{"B", "C", "D"};
    QTest::newRow("insert list update of a pushed-out row")
        << "insert D C" << QStringList{"D", "C", "A"};
    QTest::newRow("list repeating a new key") << "add D D E" << QStringList{"C", "D", "E"};
}

void TestVxTableModel::rowLimit()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, rows);
    Table t;
    QAbstractItemModelTester tester(t.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.model->setMaxRowCount(3);
    t.addAll({"A", "B", "C"});
    QList<Record> records;
    const QStringList words = operation.split(' ');
    for (int i = 1; i < words.size(); ++i)
        records << row(words.at(i), 100 + i);
    if (words.first() == "add")
        records.size() == 1 ? t.model->addRecordData(records.first())
                            : t.model->addRecordDataList(records);
    else
        records.size() == 1 ? void(t.model->insertRecordData(0, records.first()))
                            : void(t.model->insertRecordDataList(0, records));
    QCOMPARE(allKeys(*t.model), rows);
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(t.model->getRowByKey(rows.at(r)), r);
    // Every row carries the value of the last record given for its key.
    QMap<QString, int> last;
    for (int i = 1; i < words.size(); ++i)
        last[words.at(i)] = 100 + i;
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        if (rows.contains(it.key()))
            QCOMPARE(t.model->getRowDataByKey(it.key()).value(1).value("0").toInt(), it.value());
}

void TestVxTableModel::insertListKeepsOrderAndDuplicates()
{
    Table t;
    t.addAll({"A", "B"});
    QCOMPARE(t.model->insertRecordDataList(1, {row("X", 1), row("Y", 2), row("A", 7)}), 2);
    QCOMPARE(allKeys(*t.model), (QStringList{"A", "X", "Y", "B"}));
    QCOMPARE(t.model->getRowDataByKey("A").value(1).value("0").toInt(), 7);

    // A key repeated in the list is applied in list order: the first new
    // record is inserted, the later ones update it, as for an append.
    Table dup;
    dup.addAll({"A"});
    QCOMPARE(dup.model->insertRecordDataList(0, {row("K", 1), row("A", 5), row("K", 2), row("A", 6)}), 1);
    QCOMPARE(allKeys(*dup.model), (QStringList{"K", "A"}));
    QCOMPARE(dup.model->getRowDataByKey("K").value(1).value("0").toInt(), 2);
    QCOMPARE(dup.model->getRowDataByKey("A").value(1).value("0").toInt(), 6);
}

void TestVxTableModel::replaceKeepsFirstOfEachKey()
{
    Table t;
    t.addAll({"Z"});
    QSignalSpy reset(t.model, &QAbstractItemModel::modelReset);
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("VxTableModel::updateRecordDataList .* input record "
                                            "length +3 +real record length +2"));
    t.model->updateRecordDataList({row("A", 1), row("B", 2), row("A", 3)});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(allKeys(*t.model), (QStringList{"A", "B"}));
    QCOMPARE(t.model->getRowDataByKey("A").value(1).value("0").toInt(), 1);
    QCOMPARE(t.model->getRowByKey("Z"), -1);
}

void TestVxTableModel::deleteOperations()
{
    Table t;
    QAbstractItemModelTester tester(t.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.addAll({"A", "B", "C", "D", "E", "F"});
    QCOMPARE(t.model->deleteRecordData(row("B")), 1);
    QCOMPARE(t.model->deleteRecordData(row("B")), 0);
    // Several rows at once: each is found by its own key although the rows
    // before it move.
    QCOMPARE(t.model->deleteRecordDataList({row("C"), row("E"), row("Q"), row("D")}), 3);
    QCOMPARE(allKeys(*t.model), (QStringList{"A", "F"}));
    QCOMPARE(t.model->getRowByKey("F"), 1);

    t.model->deleteRow(-1);
    t.model->deleteRow(t.model->rowCount());
    QCOMPARE(t.model->rowCount(), 2);
    t.model->deleteRow(0);
    QCOMPARE(allKeys(*t.model), QStringList{"F"});
    QCOMPARE(t.model->getRowByKey("F"), 0);
}

void TestVxTableModel::delayedDisplayResetsOnce()
{
    Table t;
    t.model->setViewDelayDisplayTime(50);
    t.addAll({"A", "B"});
    QTRY_COMPARE(t.view.model()->rowCount(), 2);
    QTest::qWait(100);
    t.view.setCurrentIndex(t.model->index(1, 0));

    QSignalSpy inserted(t.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(t.model, &QAbstractItemModel::modelReset);
    for (int i = 0; i < 10; ++i)
        t.model->addRecordData(row(QString("N%1").arg(i)));
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(reset.size(), 0);
    QTRY_COMPARE(reset.size(), 1);
    QTest::qWait(100);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(t.model->rowCount(), 12);
    QCOMPARE(t.view.currentIndex().row(), 1);
}

void TestVxTableModel::cellRoles_data()
{
    QTest::addColumn<QVariantMap>("cell");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QString longText(250, QChar('x'));
    QTest::newRow("display") << QVariantMap{{"0", "a"}, {"256", 1}} << 0 << QVariant("a");
    QTest::newRow("display missing") << QVariantMap{{"256", 1}} << 0 << QVariant();
    QTest::newRow("user") << QVariantMap{{"0", "a"}, {"256", 1}} << 256 << QVariant(1);
    QTest::newRow("user from custom") << QVariantMap{{"0", "a"}, {"257", 2}} << 256 << QVariant(2);
    QTest::newRow("user from display") << QVariantMap{{"0", "a"}} << 256 << QVariant("a");
    QTest::newRow("tooltip") << QVariantMap{{"0", "a"}, {"3", "tip"}} << 3 << QVariant("tip");
    QTest::newRow("tooltip from custom") << QVariantMap{{"257", "c"}} << 3 << QVariant("c");
    QTest::newRow("long tooltip broken into lines")
        << QVariantMap{{"0", longText}} << 3
        << QVariant(VxCommonUtils::getMyTipString(longText));
    QTest::newRow("other role as stored") << QVariantMap{{"8", "red"}} << 8 << QVariant("red");
    QTest::newRow("other role missing") << QVariantMap{{"0", "a"}} << 259 << QVariant();
    QTest::newRow("alignment default") << QVariantMap{} << 7 << QVariant(130);
}

void TestVxTableModel::cellRoles()
{
    QFETCH(QVariantMap, cell);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    Table t(false);
    Record r;
    r[1] = cell;
    t.model->addRecordData(r);
    QCOMPARE(t.model->index(0, 1).data(role), expected);
    QCOMPARE(t.model->getIndexData(0, 1, role), expected);
    QCOMPARE(t.model->getIndexData(1, 1, role), QVariant());
}

void TestVxTableModel::leadingColumns_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("sum");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QVariantList>("firstColumns");

    // Five rows, begin number 10; the check-box cell shows "c<row>".
    QTest::newRow("check box and descending") << true << 3 << false << QList<int>{-2, -1, 0, 1}
                                              << QVariantList{15, 14, 13, 12, 11};
    QTest::newRow("check box and ascending") << true << 2 << false << QList<int>{-2, -1, 0, 1}
                                             << QVariantList{11, 12, 13, 14, 15};
    QTest::newRow("summary model") << true << 3 << true << QList<int>{-2, -1, 0, 1}
                                   << QVariantList{"汇总", "汇总", "汇总", "汇总", "汇总"};
    QTest::newRow("serial only") << false << 2 << false << QList<int>{-1, 0, 1}
                                 << QVariantList{11, 12, 13, 14, 15};
    QTest::newRow("check box only") << true << 1 << false << QList<int>{-2, 0, 1}
                                    << QVariantList{"c0", "c1", "c2", "c3", "c4"};
    QTest::newRow("none") << false << 1 << false << QList<int>{0, 1}
                          << QVariantList{"A", "B", "C", "D", "E"};
}

void TestVxTableModel::leadingColumns()
{
    QFETCH(bool, checkBox);
    QFETCH(int, order);
    QFETCH(bool, sum);
    QFETCH(QList<int>, fields);
    QFETCH(QVariantList, firstColumns);

    QTableView view;
    VxTableModel model(&view);
    model.setKeyColumn({0});
    model.setCheckBoxShow(checkBox);
    model.setSerialNumberColumnPropety(VxViewModel::SerialNumColumnOrder(order));
    model.setHeaderData({head("code", 0), head("qty", 1)});
    model.setBeginSerialNumber(10);
    model.setSumFlag(sum);
    const QStringList keys{"A", "B", "C", "D", "E"};
    for (int i = 0; i < keys.size(); ++i) {
        Record r = row(keys.at(i), i);
        r[-1] = QVariantMap{{"0", QString("c%1").arg(i)}, {"256", false}};
        model.addRecordData(r);
    }

    QCOMPARE(model.columnCount(), fields.size());
    for (int c = 0; c < fields.size(); ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::UserRole + 2).toInt(), fields.at(c));
    if (order > 1)
        QCOMPARE(model.headerData(checkBox ? 1 : 0, Qt::Horizontal).toString(),
                 QString("序号"));
    const int lastColumn = fields.size() - 1;
    const int leading = lastColumn - 1;
    for (int r = 0; r < keys.size(); ++r) {
        QCOMPARE(model.index(r, leading > 0 ? leading - 1 : 0).data(), firstColumns.at(r));
        QCOMPARE(model.index(r, leading).data().toString(), keys.at(r));
        QCOMPARE(model.getData(r, leading + 1, 0).toInt(), r);
    }
    QCOMPARE(model.getIndex(2, 0), model.index(2, leading));

    // Leading columns keep their own alignment.
    model.setColumnDefaultTextAlignment(132);
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), leading ? 130 : 132);
    QCOMPARE(model.index(0, lastColumn).data(Qt::TextAlignmentRole).toInt(), 132);
}

void TestVxTableModel::headerRoles()
{
    QTableView view;
    VxTableModel model(&view);
    model.setCheckBoxShow(true);
    model.setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    QVariantMap code = head("code", 0);
    code.insert("Head_UserRole", "u");
    code.insert("Head_GroupId", "g1");
    code.insert("Head_GroupName", "group");
    model.setHeaderData({code, QVariantMap{}});
    model.setHeadTextAlignment(0, 129);
    model.setHeadDefaultTextAlignment(130);

    QCOMPARE(model.headerData(2, Qt::Horizontal, 0).toString(), QString("code"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, 256).toString(), QString("u"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, 258).toInt(), 0);
    QCOMPARE(model.headerData(2, Qt::Horizontal, 260).toString(), QString("g1"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, 261).toString(), QString("group"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, 7).toInt(), 129);
    QCOMPARE(model.headerData(3, Qt::Horizontal, 7).toInt(), 130);
    QVERIFY(!model.headerData(3, Qt::Horizontal, 0).isValid());
    QVERIFY(!model.headerData(4, Qt::Horizontal, 0).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical, 0).isValid());
    QVERIFY(!model.headerData(2, Qt::Horizontal, 1).isValid());

    // A column map without a field id shows field 0.
    Record r;
    r[0] = QVariantMap{{"0", "zero"}};
    model.addRecordData(r);
    QCOMPARE(model.index(0, 3).data().toString(), QString("zero"));

    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemIsEnabled);
    model.setItemSelectable(true);
    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

    // The leading column maps come and go with their settings.
    model.setSerialNumberColumnPropety(VxViewModel::SerialNumNone);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("code"));
    model.setCheckBoxShow(false);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("code"));
    model.setSerialNumberColumnPropety(VxViewModel::SerialNumDescending);
    QCOMPARE(model.headerData(0, Qt::Horizontal, 258).toInt(), -1);
}

void TestVxTableModel::setDataRefusesTakenKey()
{
    Table t;
    t.addAll({"A", "B"});
    QSignalSpy changed(t.model, &QAbstractItemModel::dataChanged);
    QTest::ignoreMessage(QtWarningMsg, "key is exist \"B\"");
    QVERIFY(!t.model->setData(t.model->index(0, 0), "B", Qt::UserRole));
    QCOMPARE(allKeys(*t.model), (QStringList{"A", "B"}));
    QCOMPARE(changed.size(), 0);

    QVERIFY(t.model->setData(t.model->index(0, 0), "C", Qt::UserRole));
    QCOMPARE(t.model->getRowByKey("C"), 0);
    QCOMPARE(t.model->getRowByKey("A"), -1);
    QCOMPARE(changed.size(), 1);
    // Other roles store nothing but still announce.
    QVERIFY(t.model->setData(t.model->index(1, 1), "x", Qt::EditRole + 100));
    QVERIFY(!t.model->getRowData(1).value(1).contains("102"));
    QVERIFY(!t.model->setData(t.model->index(5, 0), "D", Qt::UserRole));
}

void TestVxTableModel::setDataWritesTheShownField_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("field"); // -1: the column shows no field
    QTest::newRow("plain, first column") << false << false << 0 << 5;
    QTest::newRow("plain, second column") << false << false << 1 << 0;
    QTest::newRow("check box column") << true << false << 0 << -1;
    QTest::newRow("after the check box") << true << false << 1 << 5;
    QTest::newRow("serial-number column") << false << true << 0 << -1;
    QTest::newRow("after the serial number") << false << true << 1 << 5;
    QTest::newRow("after both") << true << true << 2 << 5;
    QTest::newRow("last after both") << true << true << 3 << 0;
}

// Field ids differ from the column positions: the qty column shows field 5.
void TestVxTableModel::setDataWritesTheShownField()
{
    QFETCH(bool, checkBox);
    QFETCH(bool, serial);
    QFETCH(int, column);
    QFETCH(int, field);
    QTableView view;
    auto *model = new VxTableModel(&view);
    model->setKeyColumn({0});
    model->setCheckBoxShow(checkBox);
    if (serial)
        model->setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    model->setHeaderData({head("qty", 5), head("code", 0)});
    view.setModel(model);
    Record record;
    record[0] = QVariantMap{{"256", "A"}, {"0", "A"}};
    record[5] = QVariantMap{{"0", 1}};
    model->addRecordData(record);

    const Record before = model->getRowData(0);
    QCOMPARE(model->setData(model->index(0, column), "new", Qt::DisplayRole), field >= 0);
    Record expected = before;
    if (field >= 0)
        expected[field].insert("0", "new");
    QCOMPARE(model->getRowData(0), expected);
}

void TestVxTableModel::groupDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("int") << "123456789" << 4 << "  " << "1  2345  6789";
    QTest::newRow("exact group") << "1234" << 4 << "  " << "1234";
    QTest::newRow("negative") << "-1234567" << 4 << "  " << "-123  4567";
    QTest::newRow("decimals") << "12345678.50" << 4 << "  " << "1234  5678. 50";
    QTest::newRow("small decimal") << "0.50" << 4 << "  " << "0. 50";
    QTest::newRow("groups of three") << "1234567" << 3 << ", " << "1, 234, 567";
    QTest::newRow("two points keep the whole part") << "12345.6.7" << 3 << ", " << "12, 345";
}

void TestVxTableModel::groupDigits()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(::groupDigits(text, size, separator), expected);
}

void TestVxTableModel::sumRecord()
{
    Table t;
    Record a;
    a[0] = QVariantMap{{"256", "A"}};
    a[1] = QVariantMap{{"256", 123456780}};
    a[2] = QVariantMap{{"256", 0.25}};
    a[3] = QVariantMap{{"256", "text"}};
    Record b = a;
    b[0] = QVariantMap{{"256", "B"}};
    b[1] = QVariantMap{{"256", 9}};
    t.model->addRecordDataList({a, b});
    const Record sum = t.model->getSumRecord();
    QCOMPARE(sum.value(1).value("0").toString(), QString("1  2345  6789"));
    QCOMPARE(sum.value(2).value("0").toString(), QString("0. 50"));

    // Only the shown rows count.
    t.setFilterable();
    t.model->resetViewCurrentFilterList(Filters{{0, {{equalTo("B")}}}});
    QCOMPARE(t.model->getSumRecord().value(1).value("0").toString(), QString("9"));
}

void TestVxTableModel::updateDataNamesViewColumns()
{
    QTableView view;
    VxTableModel model(&view);
    model.setKeyColumn({0});
    model.setCheckBoxShow(true);
    model.setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    model.setHeaderData({head("code", 0), head("qty", 1)});
    for (int i = 0; i < 5; ++i)
        model.addRecordData(row(QString::number(i)));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.updateData(3, {-1, 1});
    model.updateData(-1, {0});
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(3, 0));
    QCOMPARE(changed.at(1).at(0).toModelIndex(), model.index(3, 3));
}

// Five rows; the last is disabled and unchecked.
static void fillCheckRows(VxTableModel &model)
{
    model.setKeyColumn({0});
    model.setCheckBoxShow(true);
    model.setHeaderData({head("code", 0)});
    for (int i = 0; i < 5; ++i)
        model.addRecordData(row(QString::number(i)));
    QVERIFY(model.setCheckBoxEnabledByKey("4", false));
}

void TestVxTableModel::headerCheckBox()
{
    QTableView view;
    VxTableModel model(&view);
    fillCheckRows(model);
    QSignalSpy state(&model, &VxTableModel::stateChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.onStateChanged(Qt::Checked);
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(model.getRowData(r).value(-1).value("256"), QVariant(int(Qt::Checked)));
        QCOMPARE(model.index(r, 0).data(256).toBool(), true);
    }
    QVERIFY(!model.getRowData(4).value(-1).value("256").toBool());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(4, 0));
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.at(0).at(0).toInt(), int(Qt::PartiallyChecked));

    // From the partial state, unchecking clears the checked enabled rows.
    state.clear();
    model.onStateChanged(Qt::Unchecked);
    QVERIFY(model.getModelPrivate()->rowsByCheckStatus(true).isEmpty());
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.at(0).at(0).toInt(), int(Qt::Unchecked));
}

void TestVxTableModel::headerCheckBoxFromPartial()
{
    QTableView view;
    VxTableModel model(&view);
    fillCheckRows(model);
    for (int r = 0; r < 4; ++r)
        model.updateCheckBoxData(model.index(r, 0), true);
    QCOMPARE(model.getModelPrivate()->headCheckState, int(Qt::PartiallyChecked));

    // Every enabled row already matches the target: they are all inverted.
    QSignalSpy state(&model, &VxTableModel::stateChanged);
    model.onStateChanged(Qt::Checked);
    QCOMPARE(model.getModelPrivate()->rowsByCheckStatus(true), QList<int>());
    QCOMPARE(state.last().at(0).toInt(), int(Qt::Unchecked));

    // Otherwise the differing enabled rows take the new state.
    model.updateCheckBoxData(model.index(0, 0), true);
    model.onStateChanged(Qt::Checked);
    QCOMPARE(model.getModelPrivate()->rowsByCheckStatus(true), (QList<int>{0, 1, 2, 3}));
}

void TestVxTableModel::rowCheckBoxes()
{
    QTableView view;
    VxTableModel model(&view);
    fillCheckRows(model);
    QVERIFY(model.setCheckBoxEnabledByRow(4, true));
    QVERIFY(!model.setCheckBoxEnabledByRow(5, true));
    QVERIFY(!model.setCheckBoxEnabledByRow(-1, true));
    QCOMPARE(model.index(4, 0).data(262), QVariant());

    QList<QString> order;
    connect(&model, &VxTableModel::signalRowCheckStateChanged, this,
            [&](int r, int s) { order << QString("row %1 %2").arg(r).arg(s); });
    connect(&model, &VxTableModel::stateChanged, this,
            [&](int s) { order << QString("state %1").arg(s); });
    for (int r = 0; r < 4; ++r)
        model.updateCheckBoxData(model.index(r, 0), true);
    order.clear();
    model.updateCheckBoxData(model.index(4, 0), true);
    QCOMPARE(order, (QStringList{"row 4 1", "state 2"}));

    // An integer 2 reads as checked.
    Record checkedByHeader = row("9");
    checkedByHeader[-1] = QVariantMap{{"256", 2}};
    model.addRecordData(checkedByHeader);
    QCOMPARE(model.getModelPrivate()->rowsByCheckStatus(true).size(), 6);

    // A row hidden by the filters is disabled but reported as not done.
    model.getModelPrivate()->viewFilterable = true;
    model.resetViewCurrentFilterList(Filters{{0, {{equalTo("1")}}}});
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.setCheckBoxEnabledByKey("3", false));
    QCOMPARE(model.getRowDataByKey("3").value(-1).value("262"), QVariant(false));
    QVERIFY(model.setCheckBoxEnabledByKey("1", false));
    QCOMPARE(model.index(0, 0).data(262), QVariant(false));

    // Without key columns there is no key to look up.
    VxTableModel plain;
    plain.setCheckBoxShow(true);
    QTest::ignoreMessage(QtInfoMsg, "VxTableModel::setCheckBoxEnabledByKey");
    QVERIFY(!plain.setCheckBoxEnabledByKey("1", false));
}

void TestVxTableModel::sortIsStableAndKeepsCurrent_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("sorted");
    QTest::addColumn<bool>("filtered");

    // Values: A 2, B 1, C 2, D 1, E 3.
    QTest::newRow("ascending") << int(Qt::AscendingOrder) << QStringList{"B", "D", "A", "C", "E"}
                               << false;
    QTest::newRow("descending") << int(Qt::DescendingOrder)
                                << QStringList{"E", "A", "C", "B", "D"} << false;
    QTest::newRow("filtered") << int(Qt::DescendingOrder) << QStringList{"A", "C", "B", "D"}
                              << true;
}

void TestVxTableModel::sortIsStableAndKeepsCurrent()
{
    QFETCH(int, order);
    QFETCH(QStringList, sorted);
    QFETCH(bool, filtered);
    QTableView view;
    auto *model = new ModelWithHook(&view);
    model->setKeyColumn({0});
    model->setCheckBoxShow(true);
    model->setHeaderData({head("code", 0), head("qty", 1)});
    view.setModel(model);
    const QList<int> values{2, 1, 2, 1, 3};
    const QStringList keys{"A", "B", "C", "D", "E"};
    for (int i = 0; i < keys.size(); ++i) {
        Record r = row(keys.at(i), values.at(i));
        // The sort value beats the user value.
        r[1]["263"] = values.at(i) * 10;
        r[1]["256"] = -values.at(i);
        model->addRecordData(r);
    }
    if (filtered) {
        model->getModelPrivate()->viewFilterable = true;
        model->resetViewCurrentFilterList(
            Filters{{0, {{equalTo("A")}, {equalTo("B")}, {equalTo("C")}, {equalTo("D")}}}});
        QCOMPARE(model->rowCount(), 4);
    }
    view.setCurrentIndex(model->index(model->getRowByKey("D"), 1));

    model->slotSortIndicatorChanged(2, Qt::SortOrder(order));
    QCOMPARE(shownKeys(*model), sorted);
    QCOMPARE(view.currentIndex().row(), sorted.indexOf("D"));
    QCOMPARE(model->getModelPrivate()->sortField, 1);
    QCOMPARE(model->sorts.size(), 1);
    QCOMPARE(model->sorts.first().first, 2);

    model->slotSortIndicatorChanged(3, Qt::AscendingOrder);
    model->slotSortIndicatorChanged(-1, Qt::AscendingOrder);
    QCOMPARE(model->sorts.size(), 1);
}

void TestVxTableModel::filtersAndUpdatesMoveRows()
{
    Table t;
    QAbstractItemModelTester tester(t.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.addAll({"A", "B", "C", "D"}); // qty 0, 1, 2, 3
    t.setFilterable();
    QSignalSpy inserted(t.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(t.model, &QAbstractItemModel::rowsRemoved);
    t.model->resetViewCurrentFilterList(Filters{{1, {{equalTo(1)}, {equalTo(3)}}}});
    QCOMPARE(shownKeys(*t.model), (QStringList{"B", "D"}));
    QCOMPARE(t.model->getRowByKey("C"), -1);
    QCOMPARE(t.model->getRowDataByKey("C").value(1).value("0").toInt(), 2);

    // C starts to match: it goes between B and D.
    t.model->updataRecordData(row("C", 3));
    QCOMPARE(shownKeys(*t.model), (QStringList{"B", "C", "D"}));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.last().at(1).toInt(), 1);
    // B stops matching.
    t.model->updataRecordData(row("B", 7));
    QCOMPARE(shownKeys(*t.model), (QStringList{"C", "D"}));
    QCOMPARE(removed.last().at(1).toInt(), 0);

    // New rows: only matching ones are shown; inserts land in row order.
    t.model->addRecordData(row("E", 5));
    QCOMPARE(t.model->rowCount(), 2);
    t.model->insertRecordData(0, row("F", 1));
    QCOMPARE(shownKeys(*t.model), (QStringList{"F", "C", "D"}));
    t.model->addRecordDataList({row("G", 1), row("H", 0)});
    QCOMPARE(shownKeys(*t.model), (QStringList{"F", "C", "D", "G"}));
    t.model->updataRecordDatas({row("A", 1), row("G", 0)});
    QCOMPARE(shownKeys(*t.model), (QStringList{"F", "A", "C", "D"}));
    QCOMPARE(t.model->getViewCurrentDisplayData().size(), 4);

    t.model->deleteRow(1);
    QCOMPARE(shownKeys(*t.model), (QStringList{"F", "C", "D"}));
    QCOMPARE(t.model->deleteRecordDataList({row("D"), row("H"), row("F")}), 3);
    QCOMPARE(shownKeys(*t.model), QStringList{"C"});
    QCOMPARE(allKeys(*t.model), (QStringList{"B", "C", "E", "G"}));

    t.model->resetViewCurrentFilterList({});
    QCOMPARE(t.model->rowCount(), 4);
}

void TestVxTableModel::matchFunctions()
{
    Table t;
    t.model->setHeaderData({head("code", 0), head("qty", 1), head("flag", 7)});
    for (int i = 0; i < 4; ++i) {
        Record r = row(QString::number(i), i);
        if (i < 3)
            r[7] = QVariantMap{{"257", i}};
        t.model->addRecordData(r);
    }
    t.setFilterable();
    t.model->setColumnMatchFilterFunction(7, rejectAll);
    QCOMPARE(t.model->rowCount(), 4); // no filter entry for field 7 yet

    // The function sees the first group only; the generic filter skips the field.
    t.model->getModelPrivate()->setColumnFilterValues(7, {equalTo("ignored")});
    QCOMPARE(t.model->rowCount(), 0);
    t.model->setColumnMatchFilterFunction(7, isEven);
    QCOMPARE(shownKeys(*t.model), (QStringList{"0", "2"})); // row 3 lacks field 7
    QVERIFY(t.model->getModelPrivate()->isRowMatchFilter(t.model->getRowDataByKey("2")));
    QVERIFY(!t.model->getModelPrivate()->isRowMatchFilter(t.model->getRowDataByKey("3")));

    t.model->removeColumnMatchFilterFunction(7);
    QVERIFY(!t.model->getViewCurrentFilterList().contains(7));
    QCOMPARE(t.model->rowCount(), 4);

    t.model->getModelPrivate()->setColumnFilterGroups(1, {{equalTo(2)}});
    QCOMPARE(shownKeys(*t.model), QStringList{"2"});
    t.model->getModelPrivate()->setColumnFilterGroups(1, {});
    QCOMPARE(t.model->rowCount(), 4);
}

void TestVxTableModel::columnSections()
{
    QTableView view;
    auto *model = new VxTableModel(&view);
    model->setCheckBoxShow(true);
    model->setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    model->setHeaderData({head("code", 0), head("qty", 1), head("x", 2)});
    view.setModel(model);
    view.horizontalHeader()->setMinimumSectionSize(10);

    QTest::ignoreMessage(QtWarningMsg, "width < 0");
    model->setColumnSections(2, -1);
    QTest::ignoreMessage(QtWarningMsg, "iColumn > columnCount 6 5");
    model->setColumnSections(model->columnCount() + 1, 80);

    QSignalSpy resized(view.horizontalHeader(), &QHeaderView::sectionResized);
    model->setColumnSections(0, 77);
    QCOMPARE(view.horizontalHeader()->sectionSize(0), 30);
    QCOMPARE(view.horizontalHeader()->sectionSize(1), 60);
    QCOMPARE(view.horizontalHeader()->sectionSize(2), 77);

    // Stored widths go on once; later calls only size the leading columns.
    view.horizontalHeader()->resizeSection(2, 50);
    resized.clear();
    model->resetColumnSections();
    QCOMPARE(view.horizontalHeader()->sectionSize(2), 50);
    QCOMPARE(resized.size(), 2);

    VxTableModel orphan;
    QTest::ignoreMessage(QtWarningMsg, "Q_NULLPTR == parent");
    orphan.resetColumnSections();
}

void TestVxTableModel::privateStoreQueries()
{
    Table t;
    t.addAll({"A", "B"});
    Record noQty;
    noQty[0] = QVariantMap{{"256", "C"}};
    t.model->addRecordData(noQty);
    t.model->addRecordData(row("D", 0));
    VxTableModelPrivate *d = t.model->getModelPrivate();
    QCOMPARE(d->distinctColumnCells(1),
             (QList<QVariantMap>{QVariantMap{{"256", 0}, {"0", 0}},
                                 QVariantMap{{"256", 1}, {"0", 1}}, QVariantMap{}}));
    // The first valid value fixes a field's type.
    QCOMPARE(d->columnType(1), int(QMetaType::Int));
    t.model->addRecordData(row("E", "text"));
    QCOMPARE(d->columnType(1), int(QMetaType::Int));

    t.model->setCheckBoxShow(true);
    d->setCheckStatusByRow(1, true);
    d->setCheckStatusByRow(-1, true);
    d->setCheckStatusByRow(t.model->rowCount(), true);
    d->setCheckStatusByKey("D", true);
    QCOMPARE(d->rowsByCheckStatus(true), (QList<int>{1, 3}));

    // A hidden row keeps a new state without a refresh or a recount.
    t.setFilterable();
    t.model->resetViewCurrentFilterList(Filters{{0, {{equalTo("B")}}}});
    QSignalSpy state(t.model, &VxTableModel::stateChanged);
    d->setCheckStatusByKey("A", true);
    QCOMPARE(state.size(), 0);
    QVERIFY(t.model->getRowDataByKey("A").value(-1).value("256").toBool());
    QCOMPARE(d->rowsByCheckStatus(true), QList<int>{0});

    d->filterDataRows.insert(2, {row("x")});
    QCOMPARE(d->columnFilterDataRows(2).size(), 1);
    QVERIFY(d->columnFilterDataRows(3).isEmpty());
}

void TestVxTableModel::modelTester()
{
    Table t;
    QAbstractItemModelTester tester(t.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.model->setCheckBoxShow(true);
    t.model->setHeaderData({head("code", 0), head("qty", 1)});
    t.addAll({"A", "B", "C", "D", "E"});
    t.model->insertRecordDataList(2, {row("X", 4), row("Y", 5)});
    t.model->updataRecordData(row("A", 9));
    t.model->onStateChanged(Qt::Checked);
    t.setFilterable();
    t.model->resetViewCurrentFilterList(Filters{{1, {{equalTo(4)}, {equalTo(2)}}}});
    t.model->addRecordDataList({row("F", 4), row("G", 1)});
    t.model->updataRecordData(row("G", 2));
    t.model->slotSortIndicatorChanged(2, Qt::DescendingOrder);
    t.model->deleteRecordDataList({row("X"), row("B")});
    t.model->deleteRow(0);
    t.model->updateRecordDataList({row("P", 4), row("Q", 4)});
    QCOMPARE(shownKeys(*t.model), (QStringList{"P", "Q"}));
}

namespace {

// Every kind of change that moves rows, applied to the rows A..H (qty 0..7).
enum class Change {
    InsertFront, InsertMiddle, InsertEnd, InsertListMiddle, AppendList, DeleteOne, DeleteList,
    DeleteRow, Sort, FilterOn, FilterOff, AddAtLimit, InsertAtLimit, InsertListAtLimit,
    UpdateIntoFilter, UpdateOutOfFilter, UpdateMany, ReplaceAll
};

} // namespace

Q_DECLARE_METATYPE(Change)

void TestVxTableModel::keyIndexFollowsEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QStringList>("expectedShown");

    // Filtered cases show the rows of even qty.
    const struct
    {
        const char *name;
        Change change;
        QStringList plain;
        QStringList filtered;
    } cases[] = {
        {"insert at the front", Change::InsertFront, {"X", "A", "B", "C", "D", "E", "F", "G", "H"},
         {"X", "A", "C", "E", "G"}},
        {"insert in the middle", Change::InsertMiddle, {"A", "B", "C", "X", "D", "E", "F", "G", "H"},
         {"A", "C", "X", "E", "G"}},
        {"insert at the end", Change::InsertEnd, {"A", "B", "C", "D", "E", "F", "G", "H", "X"},
         {"A", "C", "E", "G", "X"}},
        {"insert a list in the middle", Change::InsertListMiddle,
         {"A", "B", "X", "Y", "C", "D", "E", "F", "G", "H"}, {"A", "X", "C", "E", "G"}},
        {"append a list with an update", Change::AppendList, {"A", "B", "C", "D", "E", "F", "G", "H", "X", "Y"},
         {"A", "B", "C", "E", "G", "X"}},
        {"delete one", Change::DeleteOne, {"A", "B", "D", "E", "F", "G", "H"}, {"A", "E", "G"}},
        {"delete a list", Change::DeleteList, {"B", "D", "E", "G"}, {"E", "G"}},
        {"delete a shown row", Change::DeleteRow, {"A", "B", "D", "E", "F", "G", "H"}, {"A", "C", "G"}},
        {"sort descending", Change::Sort, {"H", "G", "F", "E", "D", "C", "B", "A"}, {"G", "E", "C", "A"}},
        {"filter on", Change::FilterOn, {"B", "D", "F", "H"}, {"B", "D", "F", "H"}},
        {"filter off", Change::FilterOff, {"A", "B", "C", "D", "E", "F", "G", "H"},
         {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {"add at the row limit", Change::AddAtLimit, {"B", "C", "D", "E", "F", "G", "H", "X"},
         {"C", "E", "G", "X"}},
        {"insert at the row limit", Change::InsertAtLimit, {"A", "X", "B", "C", "D", "E", "F", "G"},
         {"A", "X", "C", "E", "G"}},
        {"insert a list at the row limit", Change::InsertListAtLimit, {"X", "Y", "A", "B", "C", "D", "E", "F"},
         {"X", "A", "C", "E"}},
        {"update into the filter", Change::UpdateIntoFilter, {"A", "B", "C", "D", "E", "F", "G", "H"},
         {"A", "C", "E", "F", "G"}},
        {"update out of the filter", Change::UpdateOutOfFilter, {"A", "B", "C", "D", "E", "F", "G", "H"},
         {"A", "C", "G"}},
        {"update many at once", Change::UpdateMany, {"A", "B", "C", "D", "E", "F", "G", "H"},
         {"B", "C", "E", "G"}},
        {"replace all", Change::ReplaceAll, {"H", "G", "A"}, {"H", "A"}},
    };
    for (const auto &c : cases) {
        QTest::addRow("%s", c.name) << c.change << false << c.plain;
        QTest::addRow("%s, filtered", c.name) << c.change << true << c.filtered;
    }
}

// After each change the index names every row at its position, the shown
// keys are the passing rows in row order, and the key look-ups agree with
// the shown rows.
void TestVxTableModel::keyIndexFollowsEveryChange()
{
    QFETCH(Change, change);
    QFETCH(bool, filtered);
    QFETCH(QStringList, expectedShown);

    Table t;
    QAbstractItemModelTester tester(t.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    t.addAll({"A", "B", "C", "D", "E", "F", "G", "H"});
    VxTableModelPrivate *d = t.model->getModelPrivate();
    const Filters even{{1, {{equalTo(0)}, {equalTo(2)}, {equalTo(4)}, {equalTo(6)}, {equalTo(8)}}}};
    if (filtered) {
        t.setFilterable();
        t.model->resetViewCurrentFilterList(even);
    }

    switch (change) {
    case Change::InsertFront:
        t.model->insertRecordData(0, row("X", 8));
        break;
    case Change::InsertMiddle:
        t.model->insertRecordData(3, row("X", 4));
        break;
    case Change::InsertEnd:
        t.model->insertRecordData(99, row("X", 2));
        break;
    case Change::InsertListMiddle:
        QCOMPARE(t.model->insertRecordDataList(2, {row("X", 2), row("Y", 3)}), 2);
        break;
    case Change::AppendList:
        t.model->addRecordDataList({row("X", 0), row("B", 6), row("Y", 1)});
        break;
    case Change::DeleteOne:
        QCOMPARE(t.model->deleteRecordData(row("C")), 1);
        break;
    case Change::DeleteList:
        QCOMPARE(t.model->deleteRecordDataList({row("H"), row("A"), row("zz"), row("C"), row("F")}), 4);
        break;
    case Change::DeleteRow:
        // Shown row 2 is C unfiltered and E filtered.
        t.model->deleteRow(2);
        break;
    case Change::Sort:
        t.model->slotSortIndicatorChanged(1, Qt::DescendingOrder);
        break;
    case Change::FilterOn:
        t.setFilterable();
        t.model->resetViewCurrentFilterList(Filters{{1, {{equalTo(1)}, {equalTo(3)}, {equalTo(5)}, {equalTo(7)}}}});
        break;
    case Change::FilterOff:
        t.setFilterable();
        t.model->resetViewCurrentFilterList(Filters());
        break;
    case Change::AddAtLimit:
        t.model->setMaxRowCount(8);
        t.model->addRecordData(row("X", 2));
        break;
    case Change::InsertAtLimit:
        t.model->setMaxRowCount(8);
        QCOMPARE(t.model->insertRecordData(1, row("X", 0)), 1);
        break;
    case Change::InsertListAtLimit:
        t.model->setMaxRowCount(8);
        QCOMPARE(t.model->insertRecordDataList(0, {row("X", 0), row("Y", 1)}), 2);
        break;
    case Change::UpdateIntoFilter:
        t.model->updataRecordData(row("F", 6));
        break;
    case Change::UpdateOutOfFilter:
        t.model->updataRecordData(row("E", 1));
        t.model->updataRecordData(row("E", 4));
        t.model->updataRecordData(row("E", 5));
        break;
    case Change::UpdateMany:
        t.model->updataRecordDatas({row("A", 1), row("B", 2), row("zz", 0)});
        break;
    case Change::ReplaceAll:
        t.model->updateRecordDataList({row("H", 0), row("G", 1), row("H", 3), row("A", 2)});
        break;
    }

    const QList<Record> &rows = t.model->getModelData();
    QCOMPARE(d->keyIndex.size(), rows.size());
    QStringList passing;
    for (int i = 0; i < rows.size(); ++i) {
        const QString key = d->rowKey(rows.at(i));
        QCOMPARE(d->keyIndex.value(key, -1), i);
        QCOMPARE(t.model->getRowDataByKey(key), rows.at(i));
        if (!d->viewFilterable || d->isRowMatchFilter(rows.at(i)))
            passing << key;
    }
    if (d->viewFilterable)
        QCOMPARE(d->displayKeys, passing);
    QCOMPARE(shownKeys(*t.model), filtered || change == Change::FilterOn ? expectedShown : passing);
    if (!filtered && change != Change::FilterOn)
        QCOMPARE(allKeys(*t.model), expectedShown);
    for (int r = 0; r < t.model->rowCount(); ++r)
        QCOMPARE(t.model->getRowByKey(shownKeys(*t.model).at(r)), r);
    for (const Record &record : rows) {
        const QString key = d->rowKey(record);
        if (!passing.contains(key))
            QCOMPARE(t.model->getRowByKey(key), -1);
    }
}

VX_TEST_MAIN(TestVxTableModel)
#include "tst_vxtablemodel.moc"
