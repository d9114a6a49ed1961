#include <vxwidget/vxtreeitem.h>
#include <vxwidget/vxtreemodel.h>

#include <vxtesting/testmain.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTreeView>

using Record = QMap<int, QVariantMap>;
using RecordList = QList<Record>;

namespace {

// Fields of the test records: 3 is the key, 5 a number, 7 the link to the
// parent's key; -1 is the check-box cell.
const int KeyField = 3;
const int ValueField = 5;
const int LinkField = 7;

Record rec(const QString &key, const QString &link = QString(), const QVariant &value = QVariant(),
           const QVariant &check = QVariant())
{
    Record r;
    r[KeyField][QStringLiteral("256")] = key;
    r[KeyField][QStringLiteral("0")] = key;
    if (!link.isEmpty())
        r[LinkField][QStringLiteral("256")] = link;
    if (value.isValid())
        r[ValueField][QStringLiteral("0")] = value;
    if (check.isValid())
        r[-1][QStringLiteral("256")] = check;
    return r;
}

QMap<int, QVariantMap> header()
{
    QMap<int, QVariantMap> h;
    h[0] = {{"Head_DisplayRole", QStringLiteral("代码")}, {"Head_ColumnIndex", KeyField}};
    h[1] = {{"Head_DisplayRole", QStringLiteral("数量")}, {"Head_ColumnIndex", ValueField}};
    h[2] = {{"Head_DisplayRole", QStringLiteral("上级")}, {"Head_ColumnIndex", LinkField}};
    return h;
}

void setUp(VxTreeModel &model, bool checkBoxes = false)
{
    model.setCheckBoxShow(checkBoxes);
    model.setKeyColumn({KeyField});
    model.setParentAndSubRowLinkColumnIndex(LinkField);
    model.setHeaderData(header());
}

// "P1[C1,C2],P2": top-level keys with their sub-row keys, in display order.
QString shape(VxTreeModel &model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex top = model.index(r, 0);
        QString text = model.getIndexData(top, KeyField, 0).toString();
        QStringList subs;
        for (int s = 0; s < model.rowCount(top); ++s)
            subs << model.getIndexData(model.index(s, 0, top), KeyField, 0).toString();
        if (!subs.isEmpty())
            text += '[' + subs.join(',') + ']';
        rows << text;
    }
    return rows.join(',');
}

int checkOf(VxTreeModel &model, const QString &key)
{
    return model.getIndexData(model.getModelIndexByKey(key, 0), -1, 256).toInt();
}

QString childKeys(VxTreeItem &item)
{
    QStringList keys;
    for (int i = 0; i < item.childCount(); ++i)
        keys << item.child(i)->data(KeyField, 0).toString();
    return keys.join(',');
}

} // namespace

class TstVxTreeModel : public QObject
{
    Q_OBJECT

private slots:
    // Tree items
    void itemChildren();
    void itemInsertPosition_data();
    void itemInsertPosition();
    void itemMergeKeepsOtherRoles();
    void itemData_data();
    void itemData();
    void itemSetData();
    void itemSortIsStable();
    void itemCheckStates();

    // Tree model
    void buildTree_data();
    void buildTree();
    void mergeSendsNoInsertion();
    void columnsAndHeader();
    void updatesAndRemovals();
    void deleteListKeepsExpandedParents();
    void columnSections();
    void lookups();

    // Check states and sorting
    void checkPropagation();
    void headerState_data();
    void headerState();
    void headerClick();
    void removingLastSubRowUnchecksParent();
    void sortByHeader();

    void modelTester();
};

// ---------------------------------------------------------------------------

void TstVxTreeModel::itemChildren()
{
    VxTreeModel model;
    model.setKeyColumn({KeyField});
    VxTreeItem root(header(), &model, 0, nullptr);

    Record a = rec("A");
    a[ValueField]["256"] = 7;
    VxTreeItem *first = root.appendChild(a);
    VxTreeItem *again = root.appendChild(rec("A", QString(), QStringLiteral("x")));
    QCOMPARE(again, first);
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(first->data(ValueField, 0).toString(), QStringLiteral("x"));
    QCOMPARE(first->data(ValueField, 256).toInt(), 7);
    QCOMPARE(first->itemLayer(), 1);
    QCOMPARE(first->parentItem(), &root);

    VxTreeItem *b = root.appendChild(rec("B"));
    VxTreeItem *sub = b->appendChild(rec("B1"));
    b->appendChild(rec("B2"));
    QCOMPARE(sub->itemLayer(), 2);
    QCOMPARE(root.row(), 0);
    QCOMPARE(b->row(), 1);
    QCOMPARE(root.child(1), b);
    QCOMPARE(root.child(QStringLiteral("B")), b);
    QVERIFY(!root.child(2));
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(QStringLiteral("Z")));
    QCOMPARE(root.childRow(rec("B")), 1);
    QCOMPARE(root.childRow(QStringLiteral("Z")), -1);
    QCOMPARE(root.childRow(sub), -1);
    QCOMPARE(b->childRow(sub), 0);

    const RecordList all = b->getAllItemData();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).value(KeyField).value("0").toString(), QStringLiteral("B"));
    QCOMPARE(all.at(2).value(KeyField).value("0").toString(), QStringLiteral("B2"));
    QCOMPARE(root.getRowDataByKey(QStringLiteral("B2")).value(KeyField).value("0").toString(),
             QStringLiteral("B2"));
    QVERIFY(root.getRowDataByKey(QStringLiteral("Z")).isEmpty());

    // Unknown key: nothing changes and a debug line tells which keys exist.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^updateChild failed \"Z\""));
    b->updateChild(rec("Z", QString(), 1));
    QCOMPARE(b->childCount(), 2);

    b->updateChild(rec("B2", QString(), 9));
    QCOMPARE(b->child(1)->data(ValueField, 0).toInt(), 9);

    b->removeChild(rec("B1"));
    QCOMPARE(childKeys(*b), QStringLiteral("B2"));
    QVERIFY(!b->child(QStringLiteral("B1")));
    b->removeChild(rec("B1"));
    QCOMPARE(b->childCount(), 1);
}

void TstVxTreeModel::itemInsertPosition_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("order");
    QTest::newRow("negative goes first") << -3 << "N,A,B";
    QTest::newRow("zero") << 0 << "N,A,B";
    QTest::newRow("between") << 1 << "A,N,B";
    QTest::newRow("count appends") << 2 << "A,B,N";
    QTest::newRow("beyond appends") << 5 << "A,B,N";
}

void TstVxTreeModel::itemInsertPosition()
{
    QFETCH(int, row);
    QFETCH(QString, order);
    VxTreeModel model;
    model.setKeyColumn({KeyField});
    VxTreeItem root(header(), &model, 0, nullptr);
    root.appendChild(rec("A"));
    root.appendChild(rec("B"));
    VxTreeItem *n = root.insertChild(row, rec("N"));
    QCOMPARE(childKeys(root), order);
    QCOMPARE(root.child(QStringLiteral("N")), n);
    // A second insertion of the same key merges in place.
    QCOMPARE(root.insertChild(0, rec("N", QString(), 3)), n);
    QCOMPARE(childKeys(root), order);
}

void TstVxTreeModel::itemMergeKeepsOtherRoles()
{
    VxTreeItem node({{2, {{"0", "y"}, {"256", 7}}}, {4, {{"0", "kept"}}}}, nullptr, 1, nullptr);
    node.updateItemData({{2, {{"0", "x"}}}, {6, {{"8", "red"}}}});
    QCOMPARE(node.getItemData().value(2).value("0").toString(), QStringLiteral("x"));
    QCOMPARE(node.getItemData().value(2).value("256").toInt(), 7);
    QCOMPARE(node.getItemData().value(4).value("0").toString(), QStringLiteral("kept"));
    QCOMPARE(node.getItemData().value(6).value("8").toString(), QStringLiteral("red"));
    QCOMPARE(node.columnCount(), 3);
}

void TstVxTreeModel::itemData_data()
{
    QTest::addColumn<bool>("headerNode");
    QTest::addColumn<QVariantMap>("cell");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QVariantMap full{{"0", "shown"},  {"3", "tip"},      {"256", 11},
                           {"257", "more"}, {"8", "#ff0000"},  {"263", 4},
                           {"Head_GroupId", "g"}, {"Head_GroupName", "gn"}};
    QTest::newRow("row display") << false << full << 4 << 0 << QVariant("shown");
    QTest::newRow("row tooltip") << false << full << 4 << 3 << QVariant("tip");
    QTest::newRow("row tooltip from display")
        << false << QVariantMap{{"0", "shown"}, {"257", "more"}} << 4 << 3 << QVariant("shown");
    QTest::newRow("row tooltip from 257")
        << false << QVariantMap{{"257", "more"}} << 4 << 3 << QVariant("more");
    QTest::newRow("row tooltip none") << false << QVariantMap{{"256", 1}} << 4 << 3 << QVariant();
    QTest::newRow("row alignment fixed")
        << false << QVariantMap{{"7", 1}} << 4 << 7 << QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    QTest::newRow("row user") << false << full << 4 << 256 << QVariant(11);
    QTest::newRow("row 257") << false << full << 4 << 257 << QVariant("more");
    QTest::newRow("row group id") << false << full << 4 << 260 << QVariant("g");
    QTest::newRow("row group name") << false << full << 4 << 261 << QVariant("gn");
    QTest::newRow("row background") << false << full << 4 << 8 << QVariant("#ff0000");
    QTest::newRow("row sort value") << false << full << 4 << 263 << QVariant(4);
    QTest::newRow("row missing role") << false << full << 4 << 259 << QVariant();
    QTest::newRow("row missing field") << false << full << 9 << 0 << QVariant();

    const QVariantMap head{{"Head_DisplayRole", "cap"}, {"Head_UserRole", "u"},
                           {"Head_ColumnIndex", 5},     {"Head_GroupId", "g"},
                           {"Head_GroupName", "gn"},    {"7", 4},
                           {"0", "zero"}};
    QTest::newRow("head display") << true << head << 1 << 0 << QVariant("cap");
    QTest::newRow("head user") << true << head << 1 << 256 << QVariant("u");
    QTest::newRow("head column index") << true << head << 1 << 258 << QVariant(5);
    QTest::newRow("head group id") << true << head << 1 << 260 << QVariant("g");
    QTest::newRow("head group name") << true << head << 1 << 261 << QVariant("gn");
    QTest::newRow("head other role") << true << head << 1 << 7 << QVariant(4);
    QTest::newRow("head tooltip") << true << head << 1 << 3 << QVariant("zero");
    QTest::newRow("head tooltip none") << true << QVariantMap{{"Head_DisplayRole", "c"}} << 1 << 3
                                       << QVariant();
    const QString longText(150, QLatin1Char('a'));
    QTest::newRow("head long tooltip broken into lines")
        << true << QVariantMap{{"3", longText}} << 1 << 3
        << QVariant(longText.left(101) + '\n' + longText.mid(101));
}

void TstVxTreeModel::itemData()
{
    QFETCH(bool, headerNode);
    QFETCH(QVariantMap, cell);
    QFETCH(int, field);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    VxTreeItem root({{1, cell}}, nullptr, 0, nullptr);
    const QVariant answer = headerNode
        ? root.data(field, role)
        : root.appendChild({{4, cell}})->data(field, role);
    QCOMPARE(answer, expected);
}

void TstVxTreeModel::itemSetData()
{
    VxTreeItem root({}, nullptr, 0, nullptr);
    VxTreeItem *row = root.appendChild({});
    for (VxTreeItem *node : {&root, row}) {
        QVERIFY(node->setData(2, "a", 0));
        QVERIFY(node->setData(2, "b", 256));
        QVERIFY(node->setData(2, "c", 257));
        QVERIFY(node->setData(2, "d", 8));
    }
    QCOMPARE(root.getItemData().value(2),
             (QVariantMap{{"Head_DisplayRole", "a"}, {"Head_UserRole", "b"}, {"257", "c"}, {"8", "d"}}));
    QCOMPARE(row->getItemData().value(2),
             (QVariantMap{{"0", "a"}, {"256", "b"}, {"257", "c"}, {"8", "d"}}));
}

void TstVxTreeModel::itemSortIsStable()
{
    VxTreeModel model;
    model.setKeyColumn({KeyField});
    VxTreeItem root({}, &model, 0, nullptr);
    root.appendChild(rec("A", QString(), 2));
    root.appendChild(rec("B", QString(), 1));
    VxTreeItem *c = root.appendChild(rec("C", QString(), 2));
    root.appendChild(rec("D", QString(), 1));
    c->appendChild(rec("C1", QString(), 5));
    c->appendChild(rec("C2", QString(), 3));

    root.sortItemByOrder(ValueField, Qt::AscendingOrder);
    QCOMPARE(childKeys(root), QStringLiteral("B,D,A,C"));
    QCOMPARE(childKeys(*c), QStringLiteral("C2,C1"));
    root.sortItemByOrder(ValueField, Qt::DescendingOrder);
    QCOMPARE(childKeys(root), QStringLiteral("A,C,B,D"));
    QCOMPARE(childKeys(*c), QStringLiteral("C1,C2"));

    // A merge that rewrote the key texts does not lose the node in a sort.
    root.child(0)->updateItemData({{KeyField, {{"256", "A*"}}}, {ValueField, {{"0", 0}}}});
    root.sortItemByOrder(ValueField, Qt::AscendingOrder);
    QCOMPARE(root.childCount(), 4);
    QCOMPARE(root.child(0)->data(KeyField, 256).toString(), QStringLiteral("A*"));
    QCOMPARE(root.child(QStringLiteral("A")), root.child(0));
}

void TstVxTreeModel::itemCheckStates()
{
    VxTreeItem root({}, nullptr, 0, nullptr);
    root.appendChild({});
    root.updateCheckBoxData(-1, 2);
    root.updateCheckBoxData(1, 2);
    QVERIFY(!root.child(0)->getItemData().contains(-1));
    root.updateCheckBoxData(0, 2);
    QCOMPARE(root.child(0)->data(-1, 256).toInt(), 2);
    root.onTotalCheckStateChanged(0);
    QCOMPARE(root.child(0)->data(-1, 256).toInt(), 0);
}

// ---------------------------------------------------------------------------

enum Op { AddEach, AddList, Replace, InsertEach, InsertList };
Q_DECLARE_METATYPE(Op)

void TstVxTreeModel::buildTree_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("position");
    QTest::addColumn<RecordList>("records");
    QTest::addColumn<QString>("expected");

    const Record a = rec("P1"), b = rec("C1", "P1"), c = rec("C2", "P1"), d = rec("P2"),
                 e = rec("C3", "P2"), orphan = rec("X1", "NONE");
    QTest::newRow("parent then child") << AddEach << 0 << RecordList{a, b} << "P1[C1]";
    QTest::newRow("child before parent dropped") << AddEach << 0 << RecordList{b, a} << "P1";
    QTest::newRow("orphan dropped") << AddEach << 0 << RecordList{a, orphan} << "P1";
    QTest::newRow("same key merges") << AddEach << 0 << RecordList{a, b, a, b} << "P1[C1]";
    QTest::newRow("list two parents")
        << AddList << 0 << RecordList{a, b, d, e, c} << "P1[C1,C2],P2[C3]";
    QTest::newRow("list child before its parent dropped")
        << AddList << 0 << RecordList{b, a, c} << "P1[C2]";
    QTest::newRow("replace takes children in any order")
        << Replace << 0 << RecordList{b, a} << "P1[C1]";
    QTest::newRow("replace with empty list") << Replace << 0 << RecordList{} << "";
    QTest::newRow("insert each at 0") << InsertEach << 0 << RecordList{a, d, b, c} << "P2,P1[C2,C1]";
    QTest::newRow("insert list at 0 reverses")
        << InsertList << 0 << RecordList{rec("X"), rec("Y")} << "Y,X";
    QTest::newRow("insert list beyond end keeps order")
        << InsertList << 9 << RecordList{rec("X"), rec("Y")} << "X,Y";
    QTest::newRow("insert list negative prepends")
        << InsertList << -4 << RecordList{a, b, c} << "P1[C2,C1]";
}

void TstVxTreeModel::buildTree()
{
    QFETCH(Op, op);
    QFETCH(int, position);
    QFETCH(RecordList, records);
    QFETCH(QString, expected);
    VxTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    setUp(model);
    switch (op) {
    case AddEach:
        for (const Record &r : records)
            model.addRecordData(r);
        break;
    case AddList:
        model.addRecordDataList(records);
        break;
    case Replace:
        model.addRecordData(rec("OLD"));
        model.updateRecordDataList(records);
        break;
    case InsertEach:
        for (const Record &r : records)
            model.insertRecordData(position, r);
        break;
    case InsertList:
        model.insertRecordDataList(position, records);
        break;
    }
    QCOMPARE(shape(model), expected);
    QVERIFY(!QTest::currentTestFailed());
}

void TstVxTreeModel::mergeSendsNoInsertion()
{
    VxTreeModel model;
    setUp(model);
    Record first = rec("P1", QString(), 1);
    first[ValueField]["8"] = "blue";
    model.addRecordData(first);
    model.addRecordData(rec("C1", "P1", 1));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.addRecordData(rec("P1", QString(), 2));
    model.addRecordData(rec("C1", "P1", 3));
    model.addRecordDataList({rec("P1", QString(), 4), rec("C1", "P1", 5)});
    QCOMPARE(inserted.count(), 0);
    QVERIFY(changed.count() >= 2);
    QCOMPARE(shape(model), QStringLiteral("P1[C1]"));
    const QModelIndex p1 = model.getModelIndexByKey("P1", 0);
    QCOMPARE(model.getIndexData(p1, ValueField, 0).toInt(), 4);
    QCOMPARE(model.getIndexData(p1, ValueField, 8).toString(), QStringLiteral("blue"));
    QCOMPARE(model.getIndexData(model.index(0, 0, p1), ValueField, 0).toInt(), 5);

    // Without key columns every record has the empty key: one merged row.
    VxTreeModel keyless;
    keyless.setHeaderData(header());
    keyless.addRecordData({{1, {{"0", "a"}}}});
    keyless.addRecordData({{2, {{"0", "b"}}}});
    keyless.addRecordData({{3, {{"0", "c"}}}});
    QCOMPARE(keyless.rowCount(), 1);
    QCOMPARE(keyless.getRowData(keyless.index(0, 0)).keys(), (QList<int>{1, 2, 3}));
}

void TstVxTreeModel::columnsAndHeader()
{
    VxTreeModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.headerData(0, Qt::Horizontal, 0).isValid());
    QVERIFY(!model.index(0, 0).isValid());

    setUp(model, true);
    Record r = rec("P1", QString(), 8, 2);
    r[-1]["0"] = "tick";
    model.addRecordData(r);
    QCOMPARE(model.columnCount(), 4);
    QVERIFY(model.headerData(0, Qt::Horizontal, 0).toString().isEmpty());
    QCOMPARE(model.headerData(1, Qt::Horizontal, 0).toString(), QStringLiteral("代码"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, 258).toInt(), ValueField);
    QCOMPARE(model.headerData(0, Qt::Horizontal, 258).toInt(), -1);
    QVERIFY(!model.headerData(1, Qt::Horizontal, 257).isValid());
    QVERIFY(!model.headerData(1, Qt::Vertical, 0).isValid());
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("tick"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("P1"));
    QCOMPARE(model.index(0, 2).data().toInt(), 8);
    QVERIFY(!model.index(0, 9).data().isValid());

    // Alignments by data column, defaults otherwise.
    model.setColumnTextAlignment(1, Qt::AlignLeft);
    model.setHeadTextAlignment(0, Qt::AlignLeft);
    QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 132);

    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
    model.setItemSelectable(true);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

    // setData writes under the view column itself.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 2), "x", 263));
    QCOMPARE(model.getIndexData(model.index(0, 0), 2, 263).toString(), QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.setData(QModelIndex(), "x", 0));

    // Switching the column off discards rows and the -1 entry.
    model.setCheckBoxShow(false);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal, 0).toString(), QStringLiteral("代码"));
}

void TstVxTreeModel::updatesAndRemovals()
{
    VxTreeModel model;
    setUp(model);
    model.addRecordDataList({rec("P1"), rec("C1", "P1", 1), rec("C2", "P1", 2), rec("P2", QString(), 3)});

    model.updataRecordData(rec("C2", "P1", 20));
    model.updataRecordData(rec("P2", QString(), 30));
    QCOMPARE(model.getRowDataByKey("C2").value(ValueField).value("0").toInt(), 20);
    QCOMPARE(model.getRowDataByKey("P2").value(ValueField).value("0").toInt(), 30);
    QTest::ignoreMessage(QtWarningMsg, "updataRecordData fail NEW");
    model.updataRecordData(rec("NEW", QString(), 1));
    // A sub-row is only reached through its own parent.
    model.updataRecordData(rec("C2", "P2", 99));
    QCOMPARE(model.getRowDataByKey("C2").value(ValueField).value("0").toInt(), 20);
    QCOMPARE(shape(model), QStringLiteral("P1[C1,C2],P2"));

    model.updataRecordDatas({rec("C1", "P1", 10), rec("P1", QString(), 5)});
    QCOMPARE(model.getRowDataByKey("C1").value(ValueField).value("0").toInt(), 10);
    QCOMPARE(model.getRowDataByKey("P1").value(ValueField).value("0").toInt(), 5);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removeRecordData(rec("P2"));
    QCOMPARE(removed.count(), 1);
    model.removeRecordData(rec("C1", "P1"));
    model.removeRecordData(rec("C9", "P1"));
    model.removeRecordData(rec("ZZ"));
    QCOMPARE(shape(model), QStringLiteral("P1[C2]"));
}

void TstVxTreeModel::deleteListKeepsExpandedParents()
{
    QTreeView view;
    auto *model = new VxTreeModel(&view);
    setUp(*model);
    view.setModel(model);
    model->addRecordDataList({rec("P1"), rec("C1", "P1"), rec("C2", "P1"), rec("P2"),
                              rec("C3", "P2"), rec("C4", "P2"), rec("P3")});
    view.expand(model->getModelIndexByKey("P1", 0));
    view.expand(model->getModelIndexByKey("P2", 0));
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    model->deleteRecordDataList({rec("C1", "P1"), rec("P3"), rec("C9", "P2")});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(shape(*model), QStringLiteral("P1[C2],P2[C3,C4]"));
    QVERIFY(view.isExpanded(model->getModelIndexByKey("P1", 0)));
    QVERIFY(!view.isExpanded(model->getModelIndexByKey("P2", 0)));

    model->deleteRecordDataList({rec("nothing")});
    QCOMPARE(reset.count(), 1);

    // Removing one sub-row keeps every expanded parent expanded.
    view.expand(model->getModelIndexByKey("P2", 0));
    model->removeRecordData(rec("C3", "P2"));
    QVERIFY(view.isExpanded(model->getModelIndexByKey("P1", 0)));
    QVERIFY(view.isExpanded(model->getModelIndexByKey("P2", 0)));
    QCOMPARE(shape(*model), QStringLiteral("P1[C2],P2[C4]"));
}

void TstVxTreeModel::columnSections()
{
    QTreeView view;
    auto *model = new VxTreeModel(&view);
    setUp(*model, true);
    view.setModel(model);
    view.header()->setStretchLastSection(false);

    model->setColumnSections(2, 120);
    QCOMPARE(view.header()->sectionSize(3), 120);
    QCOMPARE(view.header()->sectionSize(0), 70);

    QTest::ignoreMessage(QtWarningMsg, "width < 0");
    model->setColumnSections(1, -5);
    QTest::ignoreMessage(QtWarningMsg, "iColumn > columnCount 5 4");
    model->setColumnSections(5, 50);

    // Stored widths are applied once after each change; the check column on
    // every call.
    view.header()->resizeSection(3, 40);
    view.header()->resizeSection(0, 10);
    model->resetColumnSections();
    QCOMPARE(view.header()->sectionSize(3), 40);
    QCOMPARE(view.header()->sectionSize(0), 70);

    VxTreeModel orphan;
    QTest::ignoreMessage(QtWarningMsg, "Q_NULLPTR == parent");
    orphan.resetColumnSections();
}

void TstVxTreeModel::lookups()
{
    VxTreeModel model;
    setUp(model);
    model.setKeyColumn({KeyField, ValueField});
    Record r;
    r[KeyField] = {{"256", "A1"}};
    r[ValueField] = {{"256", ""}, {"0", "x"}};
    QCOMPARE(model.getKey(r), QStringLiteral("A1x"));
    QCOMPARE(model.getKey({}), QString());

    model.setKeyColumn({KeyField});
    model.addRecordDataList({rec("P1"), rec("C1", "P1"), rec("P2"), rec("C2", "P2"), rec("C3", "P2")});
    const QModelIndex c2 = model.getModelIndexByKey("C2", 1);
    QCOMPARE(c2.row(), 0);
    QCOMPARE(c2.column(), 1);
    QCOMPARE(c2.parent(), model.getModelIndexByKey("P2", 0));
    QVERIFY(!model.getModelIndexByKey("nope", 0).isValid());
    QCOMPARE(model.getRowData(c2), rec("C2", "P2"));
    QVERIFY(model.getRowData(QModelIndex()).isEmpty());
    QCOMPARE(model.getSubRowData(model.getModelIndexByKey("P2", 0)).size(), 3);
    QVERIFY(model.getSubRowData(QModelIndex()).isEmpty());
    const RecordList all = model.getViewData();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.at(1), rec("C1", "P1"));
    QCOMPARE(model.getViewCurrentDisplayData(), all);
    QVERIFY(!model.getIndexData(QModelIndex(), KeyField, 0).isValid());
}

// ---------------------------------------------------------------------------

void TstVxTreeModel::checkPropagation()
{
    VxTreeModel model;
    setUp(model, true);
    model.addRecordDataList({rec("P1"), rec("C1", "P1"), rec("C2", "P1"), rec("C3", "P1")});
    QSignalSpy total(&model, &VxTreeModel::signalTotalCheckStateChanged);
    QSignalSpy rowSpy(&model, &VxTreeModel::signalRowCheckStatusChanged);

    const QModelIndex p1 = model.getModelIndexByKey("P1", 0);
    model.updateCheckBoxData(p1, true);
    for (const char *key : {"P1", "C1", "C2", "C3"})
        QCOMPARE(checkOf(model, key), 2);
    QCOMPARE(total.last().at(0).toInt(), 2);
    QCOMPARE(rowSpy.count(), 1);
    QCOMPARE(rowSpy.last().at(1).toBool(), true);

    model.updateCheckBoxData(model.getModelIndexByKey("C2", 0), false);
    QCOMPARE(checkOf(model, "P1"), 1);
    QCOMPARE(total.last().at(0).toInt(), 1);

    model.updateCheckBoxData(model.getModelIndexByKey("C1", 0), false);
    model.updateCheckBoxData(model.getModelIndexByKey("C3", 0), false);
    QCOMPARE(checkOf(model, "P1"), 0);
    QCOMPARE(total.last().at(0).toInt(), 0);

    // An invalid index still recomputes the header.
    const int before = total.count();
    model.updateCheckBoxData(QModelIndex(), true);
    QCOMPARE(total.count(), before + 1);
    QCOMPARE(rowSpy.count(), 4);

    // Check values arriving with records go through the same path.
    model.addRecordData(rec("C4", "P1", QVariant(), 2));
    QCOMPARE(checkOf(model, "C4"), 2);
    QCOMPARE(checkOf(model, "P1"), 1);
    model.updataRecordData(rec("C4", "P1", QVariant(), 0));
    QCOMPARE(checkOf(model, "P1"), 0);
}

void TstVxTreeModel::headerState_data()
{
    QTest::addColumn<RecordList>("records");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty tree") << RecordList{} << 0;
    QTest::newRow("one of two checked")
        << RecordList{rec("A", {}, {}, 2), rec("B", {}, {}, 0)} << 1;
    QTest::newRow("none checked") << RecordList{rec("A", {}, {}, 0), rec("B")} << 0;
    QTest::newRow("all checked") << RecordList{rec("A", {}, {}, 2), rec("A1", "A", {}, 2)} << 2;
    QTest::newRow("partial parent counts as unchecked")
        << RecordList{rec("A", {}, {}, 1), rec("A1", "A", {}, 2), rec("A2", "A", {}, 0)} << 1;
    QTest::newRow("partial parent over checked rows")
        << RecordList{rec("A", {}, {}, 1), rec("A1", "A", {}, 2)} << 1;
}

void TstVxTreeModel::headerState()
{
    QFETCH(RecordList, records);
    QFETCH(int, expected);
    VxTreeModel model;
    setUp(model, true);
    QSignalSpy total(&model, &VxTreeModel::signalTotalCheckStateChanged);
    model.updateRecordDataList(records);
    QCOMPARE(total.count(), 1);
    QCOMPARE(total.last().at(0).toInt(), expected);
}

void TstVxTreeModel::headerClick()
{
    VxTreeModel model;
    setUp(model);
    model.addRecordDataList({rec("P1"), rec("C1", "P1")});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.slotTotalCheckStateChanged(2);
    QCOMPARE(checkOf(model, "P1"), 0);
    QCOMPARE(changed.count(), 0);

    model.setCheckBoxShow(true);
    model.addRecordDataList({rec("P1", {}, {}, 2), rec("C1", "P1"), rec("P2")});
    QSignalSpy rowSpy(&model, &VxTreeModel::signalRowCheckStatusChanged);
    QSignalSpy total(&model, &VxTreeModel::signalTotalCheckStateChanged);
    model.slotTotalCheckStateChanged(2);
    for (const char *key : {"P1", "C1", "P2"})
        QCOMPARE(checkOf(model, key), 2);
    QCOMPARE(changed.count(), 2);  // P1 already held the state
    QCOMPARE(rowSpy.count(), 0);
    QCOMPARE(total.count(), 0);
    model.slotTotalCheckStateChanged(1);
    QCOMPARE(checkOf(model, "C1"), 1);
}

void TstVxTreeModel::removingLastSubRowUnchecksParent()
{
    VxTreeModel model;
    setUp(model, true);
    model.addRecordDataList({rec("P1"), rec("C1", "P1"), rec("C2", "P1"), rec("P2")});
    model.updateCheckBoxData(model.getModelIndexByKey("P1", 0), true);
    QSignalSpy total(&model, &VxTreeModel::signalTotalCheckStateChanged);

    model.removeRecordData(rec("C1", "P1"));
    QCOMPARE(checkOf(model, "P1"), 2);
    model.removeRecordData(rec("C2", "P1"));
    QCOMPARE(checkOf(model, "P1"), 0);
    QCOMPARE(total.last().at(0).toInt(), 0);

    // Removing a sub-row that is not there leaves the states alone.
    model.updateCheckBoxData(model.getModelIndexByKey("P1", 0), true);
    model.removeRecordData(rec("C9", "P1"));
    QCOMPARE(checkOf(model, "P1"), 2);

    // A top-level removal re-applies the first row's own state.
    model.removeRecordData(rec("P2"));
    QCOMPARE(total.last().at(0).toInt(), 2);
}

void TstVxTreeModel::sortByHeader()
{
    QTreeView view;
    auto *model = new VxTreeModel(&view);
    setUp(*model, true);
    view.setModel(model);
    model->addRecordDataList({rec("A", {}, 2), rec("B", {}, 1), rec("C", {}, 2), rec("D", {}, 3),
                              rec("C1", "C", 9), rec("C2", "C", 4), rec("B1", "B", 1)});
    view.expand(model->getModelIndexByKey("C", 0));
    model->updateCheckBoxData(model->getModelIndexByKey("D", 0), true);

    // Section 2 is data column 1, the number field.
    model->slotSortIndicatorChanged(2, Qt::AscendingOrder);
    QCOMPARE(shape(*model), QStringLiteral("B[B1],A,C[C2,C1],D"));
    QVERIFY(view.isExpanded(model->getModelIndexByKey("C", 0)));
    QVERIFY(!view.isExpanded(model->getModelIndexByKey("B", 0)));
    model->slotSortIndicatorChanged(2, Qt::DescendingOrder);
    QCOMPARE(shape(*model), QStringLiteral("D,A,C[C1,C2],B[B1]"));
    QVERIFY(view.isExpanded(model->getModelIndexByKey("C", 0)));

    // Section 0 sorts by check state.
    model->slotSortIndicatorChanged(0, Qt::DescendingOrder);
    QCOMPARE(shape(*model).left(1), QStringLiteral("D"));

    // Out of range sections do nothing.
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    model->slotSortIndicatorChanged(9, Qt::AscendingOrder);
    model->slotSortIndicatorChanged(-1, Qt::AscendingOrder);
    QCOMPARE(reset.count(), 0);
}

void TstVxTreeModel::modelTester()
{
    QTreeView view;
    auto *model = new VxTreeModel(&view);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    setUp(*model, true);
    view.setModel(model);
    model->addRecordData(rec("P1", {}, 3));
    model->addRecordData(rec("C1", "P1", 1));
    model->addRecordData(rec("C1", "P1", 2));
    model->addRecordDataList({rec("P2", {}, 1), rec("C2", "P2"), rec("C3", "P1"), rec("P1", {}, 5)});
    model->insertRecordData(1, rec("P3"));
    model->insertRecordData(-2, rec("C0", "P1"));
    model->insertRecordDataList(40, {rec("P4"), rec("C5", "P4"), rec("C6", "P2")});
    view.expandAll();
    model->updateCheckBoxData(model->getModelIndexByKey("C2", 0), true);
    model->slotTotalCheckStateChanged(2);
    model->slotSortIndicatorChanged(2, Qt::DescendingOrder);
    model->removeRecordData(rec("C2", "P2"));
    model->removeRecordData(rec("P3"));
    model->deleteRecordDataList({rec("P4"), rec("C0", "P1")});
    model->setData(model->index(0, 1), "x", 0);
    model->updateRecordDataList({rec("C1", "P1"), rec("P1")});
    model->setCheckBoxShow(false);
    QVERIFY(!QTest::currentTestFailed());
}

VX_TEST_MAIN(TstVxTreeModel)
#include "tst_vxtreemodel.moc"
