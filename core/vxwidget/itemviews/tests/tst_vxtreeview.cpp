#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxtreemodel.h>
#include <vxwidget/vxtreeview.h>
#include <vxwidget/vxtreeview_p.h>

#include <vxcfg/configmanager.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using Record = QMap<int, QVariantMap>;
using RecordList = QList<Record>;

namespace {

// Fields: 3 is the key, 5 a number, 7 the link to the parent's key.
const int KeyField = 3;
const int ValueField = 5;
const int LinkField = 7;

Record rec(const QString &key, const QString &link = QString(), int value = 0)
{
    Record r;
    r[KeyField][QStringLiteral("256")] = key;
    r[KeyField][QStringLiteral("0")] = key;
    if (!link.isEmpty()) {
        r[LinkField][QStringLiteral("256")] = link;
        r[LinkField][QStringLiteral("0")] = link;
    }
    r[ValueField][QStringLiteral("0")] = value;
    r[ValueField][QStringLiteral("256")] = value;
    return r;
}

QList<QVariantMap> heads()
{
    return {{{"Head_DisplayRole", QStringLiteral("代码")}, {"Head_ColumnIndex", KeyField}},
            {{"Head_DisplayRole", QStringLiteral("数量")}, {"Head_ColumnIndex", ValueField}},
            {{"Head_DisplayRole", QStringLiteral("上级")}, {"Head_ColumnIndex", LinkField}}};
}

void setUp(VxTreeView &view, bool checkBoxes = false)
{
    view.setCheckBoxShow(checkBoxes);
    view.setKeyColumn({KeyField});
    view.setParentAndSubRowLinkColumnIndex(LinkField);
    QList<QVariantMap> h = heads();
    view.setHeadList(h);
}

// "P1[C1,C2],P2": top-level keys with their sub-row keys, as the inner view
// shows them.
QString shape(VxTreeView &view)
{
    QAbstractItemModel *m = view.getTreeView()->model();
    const int keyColumn = view.index(0, 0).column();
    QStringList rows;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex top = m->index(r, keyColumn);
        QString text = top.data().toString();
        QStringList subs;
        const QModelIndex node = top.sibling(r, 0);
        for (int s = 0; s < m->rowCount(node); ++s)
            subs << m->index(s, keyColumn, node).data().toString();
        if (!subs.isEmpty())
            text += '[' + subs.join(',') + ']';
        rows << text;
    }
    return rows.join(',');
}

RecordList family()
{
    return {rec("P1", {}, 3), rec("C1", "P1", 2), rec("P2", {}, 1), rec("C2", "P1", 1), rec("D1", "P2", 5)};
}

QRect cellRect(VxTreeView &view, const QModelIndex &index)
{
    return view.getTreeView()->visualRect(index);
}

class Page : public VxPluginBaseWidget
{
    Q_OBJECT
public:
    void initialize() override {}
};

} // namespace

class tst_VxTreeView : public QObject
{
    Q_OBJECT

private slots:
    void buildsTreeFromRecords_data();
    void buildsTreeFromRecords();
    void leadingColumnAddressing();
    void expandAllAndSingleRows();
    void expansionSurvivesReset();
    void doubleClickTogglesOnce();
    void clickOnCheckColumnTogglesRow();
    void headerCheckBoxChecksAllRows();
    void sorting();
    void columnSettings();
    void noOpOperations();
    void columnOrderSavedPerCaption();
};

void tst_VxTreeView::buildsTreeFromRecords_data()
{
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<RecordList>("records");
    QTest::addColumn<RecordList>("removed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("flat") << false << RecordList{rec("A"), rec("B")} << RecordList{} << "A,B";
    QTest::newRow("sub-rows under their parents") << false << family() << RecordList{} << "P1[C1,C2],P2[D1]";
    QTest::newRow("with check column") << true << family() << RecordList{} << "P1[C1,C2],P2[D1]";
    QTest::newRow("known key merges") << false << RecordList{rec("A", {}, 1), rec("A", {}, 2)} << RecordList{} << "A";
    QTest::newRow("sub-row removed") << false << family() << RecordList{rec("C1", "P1")} << "P1[C2],P2[D1]";
    QTest::newRow("parent removed") << false << family() << RecordList{rec("P2")} << "P1[C1,C2]";
}

void tst_VxTreeView::buildsTreeFromRecords()
{
    QFETCH(bool, checkBoxes);
    QFETCH(RecordList, records);
    QFETCH(RecordList, removed);
    QFETCH(QString, expected);

    VxTreeView view;
    setUp(view, checkBoxes);
    view.addRecordDataList(records);
    if (removed.size() == 1)
        view.deleteRecordData(removed.first());
    QCOMPARE(shape(view), expected);
    QString topLevel = expected;
    topLevel.remove(QRegularExpression("\\[[^\\]]*\\]"));
    QCOMPARE(view.getRowCount(), topLevel.split(',').size());
}

void tst_VxTreeView::leadingColumnAddressing()
{
    VxTreeView view;
    setUp(view, true);
    view.addRecordDataList(family());

    // Column 0 of the head list is model column 1 behind the check column.
    const QModelIndex first = view.index(0, 0);
    QCOMPARE(first.column(), 1);
    QCOMPARE(first.data().toString(), QStringLiteral("P1"));
    QVERIFY(!view.index(0, -1).isValid());

    const QModelIndex byKey = view.getModelIndexByKey("C2", 1);
    QCOMPARE(byKey.column(), 2);
    QCOMPARE(byKey.data().toInt(), 1);
    QCOMPARE(view.getRowData(byKey).value(KeyField).value("0").toString(), QStringLiteral("C2"));
    // The parent's record comes first, then its sub-rows.
    const RecordList subRows = view.getSubRowData(view.index(0, 0));
    QCOMPARE(subRows.size(), 3);
    QCOMPARE(subRows.at(2).value(KeyField).value("0").toString(), QStringLiteral("C2"));

    auto *label = new QLabel("x");
    view.setItemWidget(1, 1, label);
    QCOMPARE(view.indexWidget(1, 1), static_cast<QWidget *>(label));
    // No such row: the view owns the widget all the same and deletes it.
    QPointer<QLabel> lost = new QLabel("lost");
    view.setItemWidget(9, 1, lost);
    QVERIFY(!view.indexWidget(9, 1));
    QVERIFY(lost.isNull());
}

void tst_VxTreeView::expandAllAndSingleRows()
{
    VxTreeView view;
    setUp(view);
    view.addRecordDataList(family());
    QTreeView *inner = view.getTreeView();
    QAbstractItemModel *m = inner->model();

    view.expandAll(true, QModelIndex());
    QVERIFY(inner->isExpanded(m->index(0, 0)));
    QVERIFY(inner->isExpanded(m->index(1, 0)));
    view.expandAll(false, QModelIndex());
    QVERIFY(!inner->isExpanded(m->index(0, 0)));
    QVERIFY(!inner->isExpanded(m->index(1, 0)));

    // Any column of the row addresses the row's node.
    const QModelIndex third = m->index(1, 2);
    view.setIndexExpand(third, true);
    QVERIFY(inner->isExpanded(m->index(1, 0)));
    QVERIFY(view.isIndexExpand(third));
    QVERIFY(!view.isIndexExpand(m->index(0, 2)));
}

void tst_VxTreeView::expansionSurvivesReset()
{
    QWidget host;
    auto *view = new VxTreeView(&host);
    setUp(*view);
    view->addRecordDataList(family());
    host.resize(400, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    view->setIndexExpand(view->getModelIndexByKey("P2", 0), true);

    // Removing a sub-row resets the model; the expanded parents stay open.
    view->deleteRecordData(rec("C1", "P1"));
    QCOMPARE(shape(*view), QStringLiteral("P1[C2],P2[D1]"));
    QVERIFY(!view->isIndexExpand(view->getModelIndexByKey("P1", 0)));
    QVERIFY(view->isIndexExpand(view->getModelIndexByKey("P2", 0)));

    view->clear();
    QCOMPARE(view->getRowCount(), 0);
}

void tst_VxTreeView::doubleClickTogglesOnce()
{
    VxTreeView view;
    setUp(view);
    view.addRecordDataList(family());
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy doubles(&view, &VxTreeView::doubleClicked);

    const QModelIndex p1 = view.getModelIndexByKey("P1", 1);
    QWidget *viewport = view.getTreeView()->viewport();
    auto doubleClick = [&] {
        const QPoint at = cellRect(view, p1).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    };
    doubleClick();
    QCOMPARE(doubles.count(), 1);
    QVERIFY(view.isIndexExpand(p1));
    doubleClick();
    QCOMPARE(doubles.count(), 2);
    QVERIFY(!view.isIndexExpand(p1));
}

void tst_VxTreeView::clickOnCheckColumnTogglesRow()
{
    VxTreeView view;
    setUp(view, true);
    view.addRecordDataList(family());
    view.expandAll(true);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy rows(&view, &VxTreeView::signalRowCheckStatusChanged);
    QAbstractItemModel *m = view.getTreeView()->model();
    QWidget *viewport = view.getTreeView()->viewport();

    const QModelIndex c1 = m->index(0, 0, m->index(0, 0));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(view, c1).center());
    QVERIFY(c1.data(256).toBool());
    QVERIFY(!rows.isEmpty());

    // A click on a data column changes no check state.
    const QModelIndex p2 = m->index(1, 1);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(view, p2).center());
    QVERIFY(!m->index(1, 0).data(256).toBool());

    // Checking a parent checks its sub-rows; a second click clears them.
    const QModelIndex p2check = m->index(1, 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(view, p2check).center());
    QVERIFY(m->index(1, 0).data(256).toBool());
    QVERIFY(m->index(0, 0, m->index(1, 0)).data(256).toBool());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(view, p2check).center());
    QVERIFY(!m->index(1, 0).data(256).toBool());
    QVERIFY(!m->index(0, 0, m->index(1, 0)).data(256).toBool());
}

void tst_VxTreeView::headerCheckBoxChecksAllRows()
{
    VxTreeView view;
    setUp(view, true);
    view.addRecordDataList(family());
    QSignalSpy head(&view, &VxTreeView::signalHeadCheckStateChanged);
    QAbstractItemModel *m = view.getTreeView()->model();

    view.setAllCheckBoxChecked(true);
    QVERIFY(!head.isEmpty());
    for (int r = 0; r < m->rowCount(); ++r)
        QVERIFY2(m->index(r, 0).data(256).toBool(), qPrintable(QString::number(r)));
    QVERIFY(m->index(0, 0, m->index(1, 0)).data(256).toBool());
    view.setAllCheckBoxChecked(false);
    QVERIFY(!m->index(0, 0).data(256).toBool());
}

void tst_VxTreeView::sorting()
{
    VxTreeView view;
    setUp(view, true);
    view.addRecordDataList({rec("A", {}, 2), rec("B", {}, 9), rec("C", {}, 5), rec("A2", "A", 1), rec("A1", "A", 7)});
    QSignalSpy sorts(&view, &VxTreeView::signalSortIndicatorChanged);

    QVERIFY(!view.isViewSortable());
    QVERIFY(!view.getVxTreeHorizontalHeader()->isSortbale());
    view.setViewSortable(false);
    view.setSortIndicator(1, Qt::DescendingOrder);
    QCOMPARE(shape(view), QStringLiteral("A[A2,A1],B,C"));   // not sortable: rows stay
    QVERIFY(sorts.isEmpty());

    view.setViewSortable(true);
    QVERIFY(view.isViewSortable());
    view.setSortIndicator(1, Qt::AscendingOrder);
    QCOMPARE(view.sortIndicatorSection(), 1);
    QCOMPARE(view.getVxTreeHorizontalHeader()->sortIndicatorSection(), 2);
    QCOMPARE(shape(view), QStringLiteral("A[A2,A1],C,B"));
    view.setSortIndicator(1, Qt::DescendingOrder);
    QCOMPARE(shape(view), QStringLiteral("B,C,A[A1,A2]"));
    QVERIFY(!sorts.isEmpty());
    QCOMPARE(sorts.last().at(0).toInt(), 2);

    view.setViewSortable(false);
    QVERIFY(!view.isViewSortable());
    sorts.clear();
    view.setSortIndicator(1, Qt::AscendingOrder);
    QVERIFY(sorts.isEmpty());
}

void tst_VxTreeView::columnSettings()
{
    VxTreeView view;
    setUp(view, true);
    view.addRecordDataList(family());
    QTreeView *inner = view.getTreeView();

    QList<QVariantMap> given = {{{"Head_DisplayRole", "a"}}, {{"Head_DisplayRole", "b"}, {"Head_ColumnIndex", 9}}};
    view.setHeadList(given);
    QCOMPARE(given.at(0).value("Head_ShowRole").toBool(), true);
    QCOMPARE(given.at(0).value("Head_ColumnIndex").toInt(), 0);
    QCOMPARE(given.at(1).value("Head_ColumnIndex").toInt(), 9);
    setUp(view, true);

    view.setColumnShow(1, false);
    QVERIFY(inner->isColumnHidden(2));
    QVERIFY(!inner->isColumnHidden(1));
    QCOMPARE(view.getHeadList().at(1).value("Head_ShowRole").toBool(), false);
    view.setColumnShow(3, false);   // beyond the head list: ignored
    view.setColumnShow(-1, false);
    QVERIFY(!inner->isColumnHidden(3));
    view.setColumnShow(1, true);
    QVERIFY(!inner->isColumnHidden(2));

    view.setColumnWidth(0, 80);
    QCOMPARE(inner->header()->sectionSize(1), 80);
    QVERIFY(inner->header()->sectionSize(0) != 80);
    view.setColumnDefaultWidth(123);
    QCOMPARE(inner->header()->defaultSectionSize(), 123);

    view.setHorizontalHeaderHide(true);
    QVERIFY(inner->isHeaderHidden());

    view.setProperty("itemHeight", 31);
    QCOMPARE(view.itemHeight(), 31);
    view.setProperty("gridlinecolor", QColor(Qt::red));
    QCOMPARE(view.gridLineColor(), QColor(Qt::red));
    view.setProperty("checkPath", QUrl("qrc:/c.png"));
    QCOMPARE(view.checkPath(), QUrl("qrc:/c.png"));
}

void tst_VxTreeView::noOpOperations()
{
    VxTreeView view;
    setUp(view);
    view.addRecordDataList(family());
    view.expandAll(true);
    view.deleteRow(0);
    view.setIndexExpandByRowData(rec("P1"), false);
    view.setViewDelayDisplayTime(500);
    QCOMPARE(shape(view), QStringLiteral("P1[C1,C2],P2[D1]"));
    QVERIFY(view.isIndexExpand(view.getModelIndexByKey("P1", 0)));
}

void tst_VxTreeView::columnOrderSavedPerCaption()
{
    VxTesting::TestWorkspace workspace;
    QVERIFY(workspace.isValid());
    ConfigManager::instance()->init(QStringLiteral("tester"));
    ConfigManager::instance()->initSettingDatabase();
    Page page;
    page.setProperty(PluginPropety::PLUGININSTANCE_ID.toLatin1().constData(), "page-1");
    auto *view = new VxTreeView(&page);
    view->setTreeViewCaption("orders");
    setUp(*view, true);
    view->setHeadSectionMovable(true);

    VxHeaderView *header = view->getVxTreeHorizontalHeader();
    QVERIFY(view->getPrivate()->pluginWidget == &page);
    QCOMPARE(view->getPrivate()->headIndexOrder, (QList<int>{0, 1, 2}));
    header->moveSection(3, 1);   // the link column to the front
    QCOMPARE(view->getPrivate()->headIndexOrder, (QList<int>{2, 0, 1}));
    const QString saved = HCore::instance()->settings("page-1orders", Constants::VIEWFIELDORDERLIST).toString();
    QCOMPARE(saved, QStringLiteral("7,3,5"));
    QCOMPARE(view->getPrivate()->getHeadLogicIndexList(), (QList<int>{7, 3, 5}));

    // A second view with the same caption in the page comes up in that order.
    auto *other = new VxTreeView(&page);
    other->setTreeViewCaption("orders");
    setUp(*other, true);
    QCOMPARE(other->getVxTreeHorizontalHeader()->logicalIndex(1), 3);
    QCOMPARE(other->getVxTreeHorizontalHeader()->logicalIndex(2), 1);

    // A saved order for another column set falls back to the natural order.
    HCore::instance()->saveSetting("page-1orders", "7,3", Constants::VIEWFIELDORDERLIST);
    auto *third = new VxTreeView(&page);
    third->setTreeViewCaption("orders");
    setUp(*third, true);
    QCOMPARE(third->getPrivate()->getHeadLogicIndexList(), (QList<int>{3, 5, 7}));
}

VX_TEST_MAIN(tst_VxTreeView)
#include "tst_vxtreeview.moc"
