#include <vxtesting/testmain.h>
#include <vxcfg/configmanager.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/freezetableview.h>
#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxmodelindex.h>
#include <vxwidget/vxparsetablecolscfg.h>
#include <vxwidget/vxtablepropertyset.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtablemodel_p.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtableview_p.h>

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTableView>

using Record = QMap<int, QVariantMap>;
using Heads = QList<QVariantMap>;

namespace {

// A row keyed by field 10 with numbers in fields 20 and 30.
Record row(const QString &key, int a = 0, int b = 0)
{
    Record r;
    r[10] = QVariantMap{{"256", key}, {"0", key}};
    r[20] = QVariantMap{{"256", a}, {"0", a}};
    r[30] = QVariantMap{{"256", b}, {"0", b}};
    return r;
}

Heads threeColumns(const QString &group2 = QString(), const QString &group3 = QString())
{
    Heads heads{QVariantMap{{"Head_DisplayRole", "Key"}, {"Head_ColumnIndex", 10}},
                QVariantMap{{"Head_DisplayRole", "A"}, {"Head_ColumnIndex", 20}},
                QVariantMap{{"Head_DisplayRole", "B"}, {"Head_ColumnIndex", 30}}};
    if (!group2.isEmpty())
        heads[1].insert("Head_GroupId", group2);
    if (!group3.isEmpty())
        heads[2].insert("Head_GroupId", group3);
    return heads;
}

// Head-list field ids in the order the header shows them.
QList<int> shownOrder(VxTableView &view)
{
    QHeaderView *header = view.getTableView()->horizontalHeader();
    const int lead = view.getPrivate()->leadingColumns();
    QList<int> ids;
    for (int v = lead; v < header->count(); ++v)
        ids << view.getPrivate()->columnFieldIdAt(header->logicalIndex(v) - lead);
    return ids;
}

class RecordingView : public VxTableView
{
public:
    using VxTableView::VxTableView;
    QList<QPair<int, bool>> shown;

protected:
    void columnShown(int column, bool isShown) override { shown.append({column, isShown}); }
};

class Page : public VxPluginBaseWidget
{
public:
    void initialize() override {}
};

const QString kInstance = QStringLiteral("M#Demo#_1");

} // namespace

class TestVxTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void headListFillsDefaults_data();
    void headListFillsDefaults();
    void leadingColumnsShiftColumnOperations_data();
    void leadingColumnsShiftColumnOperations();
    void columnShowOutOfRangeIsIgnored_data();
    void columnShowOutOfRangeIsIgnored();
    void widthsAndAlignmentsReachBothModels_data();
    void widthsAndAlignmentsReachBothModels();
    void columnFileWidthsFollowFieldIds_data();
    void columnFileWidthsFollowFieldIds();
    void recordsThroughTheView();
    void checkColumnClickTogglesEnabledRowsOnly();
    void headerCheckBoxChecksAllRows();
    void headerClickSortsRows();
    void headerAndHelpersSeeTheRealView_data();
    void headerAndHelpersSeeTheRealView();
    void innerViewSignalsAreForwarded();
    void setCurrentIndexWithScrollAlwaysEmits();
    void filterOperationsNeedKeyColumnsAndKnownFields();
    void propertiesBySetProperty_data();
    void propertiesBySetProperty();
    void itemHeightKeepsResizedRows();
    void frozenColumns();
    void summaryLine();
    void summaryLineFollowsTheTable();
    void savedOrderIsApplied_data();
    void savedOrderIsApplied();
    void draggedColumnIsSaved();
    void viewWithoutCaptionNeverSaves();
    void hiddenColumnsAndCompleteHeadList();
    void groupedHeadDoublesHeaderHeight();
    void pageForgetsDestroyedView();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
};

void TestVxTableView::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    ConfigManager::instance()->init(QStringLiteral("alice"));
    ConfigManager::instance()->initSettingDatabase();
}

void TestVxTableView::init()
{
    HCore::instance()->saveSetting(kInstance + "orders", QString(), Constants::VIEWFIELDORDERLIST);
}

void TestVxTableView::headListFillsDefaults_data()
{
    QTest::addColumn<QVariant>("show");
    QTest::addColumn<QVariant>("index");
    QTest::addColumn<bool>("expectShow");
    QTest::addColumn<int>("expectIndex");
    QTest::newRow("both missing") << QVariant() << QVariant() << true << 1;
    QTest::newRow("both present") << QVariant(false) << QVariant(7) << false << 7;
    QTest::newRow("index only") << QVariant() << QVariant(3) << true << 3;
}

void TestVxTableView::headListFillsDefaults()
{
    QFETCH(QVariant, show);
    QFETCH(QVariant, index);
    QFETCH(bool, expectShow);
    QFETCH(int, expectIndex);
    VxTableView view;
    QVariantMap second{{"Head_DisplayRole", "B"}};
    if (show.isValid())
        second.insert("Head_ShowRole", show);
    if (index.isValid())
        second.insert("Head_ColumnIndex", index);
    Heads heads{QVariantMap{{"Head_DisplayRole", "A"}}, second};
    view.setHeadList(heads);
    QCOMPARE(heads.at(0).value("Head_ShowRole"), QVariant(true));
    QCOMPARE(heads.at(0).value("Head_ColumnIndex"), QVariant(0));
    QCOMPARE(heads.at(1).value("Head_ShowRole").toBool(), expectShow);
    QCOMPARE(heads.at(1).value("Head_ColumnIndex").toInt(), expectIndex);
    QCOMPARE(view.getHeadList(), heads);
    QCOMPARE(view.getVxTableModel()->columnCount(), 2);
}

void TestVxTableView::leadingColumnsShiftColumnOperations_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("lead");
    QTest::newRow("none") << false << 1 << 0;
    QTest::newRow("check box") << true << 1 << 1;
    QTest::newRow("serial number") << false << 2 << 1;
    QTest::newRow("both") << true << 2 << 2;
}

void TestVxTableView::leadingColumnsShiftColumnOperations()
{
    QFETCH(bool, checkBox);
    QFETCH(int, serial);
    QFETCH(int, lead);
    RecordingView view;
    view.setCheckBoxShow(checkBox);
    view.setSerialNumberColumnPropety(static_cast<VxViewModel::SerialNumColumnOrder>(serial));
    Heads heads = threeColumns();
    view.setHeadList(heads);
    QCOMPARE(view.getVxTableModel()->columnCount(), 3 + lead);

    view.setColumnShow(0, false);
    QVERIFY(view.getTableView()->isColumnHidden(lead));
    QCOMPARE(view.shown, (QList<QPair<int, bool>>{{lead, false}}));
    QCOMPARE(view.getHeadList().at(0).value("Head_ShowRole"), QVariant(false));
    view.setColumnShow(0, true);
    QVERIFY(!view.getTableView()->isColumnHidden(lead));

    QSignalSpy sorted(&view, &VxTableView::signalSortIndicatorChanged);
    view.setSortIndicator(1, Qt::DescendingOrder);
    QCOMPARE(view.getVxTableHorizontalHeader()->sortIndicatorSection(), 1 + lead);
    QCOMPARE(view.sortIndicatorSection(), 1);
    QCOMPARE(view.sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(sorted.count(), 1);
    QCOMPARE(sorted.at(0).at(0).toInt(), 1 + lead);
}

void TestVxTableView::columnShowOutOfRangeIsIgnored_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("negative") << -1;
    QTest::newRow("head-list size") << 3;
}

void TestVxTableView::columnShowOutOfRangeIsIgnored()
{
    QFETCH(int, column);
    RecordingView view;
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setColumnShow(column, false);
    QVERIFY(view.shown.isEmpty());
    for (int c = 0; c < 3; ++c)
        QVERIFY(!view.getTableView()->isColumnHidden(c));
}

void TestVxTableView::widthsAndAlignmentsReachBothModels_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("lead");
    QTest::newRow("plain") << false << 0;
    QTest::newRow("check box") << true << 1;
}

void TestVxTableView::widthsAndAlignmentsReachBothModels()
{
    QFETCH(bool, checkBox);
    QFETCH(int, lead);
    VxTableView view;
    view.setCheckBoxShow(checkBox);
    view.setColumnDefaultWidth(70);
    view.setColumnMinimumWidth(15);
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordData(row("a", 1, 2));
    view.setSummaryLineEnable(true);
    QHeaderView *header = view.getVxTableHorizontalHeader();
    QCOMPARE(header->sectionSize(lead), 70);
    QCOMPARE(header->minimumSectionSize(), 15);

    view.setColumnWidth(1, 90);
    view.setColumnWidth(-1, 10);
    QCOMPARE(header->sectionSize(lead + 1), 90);
    QCOMPARE(view.getSummaryHeadView()->sectionSize(lead + 1), 90);

    view.setColumnTextAlignment(20, Qt::AlignLeft | Qt::AlignVCenter);
    const QModelIndex cell = view.index(0, 1);
    QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    auto *summary = view.findChild<QTableView *>(QStringLiteral("TableSummaryView"));
    QCOMPARE(summary->model()->index(0, lead + 1).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    view.setColumnDefaultTextAlignment(Qt::AlignCenter);
    QCOMPARE(view.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    view.setHeadTextAlignment(0, Qt::AlignRight);
    QCOMPARE(view.getVxTableModel()->headerData(lead, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight));
}

void TestVxTableView::columnFileWidthsFollowFieldIds_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("lead");
    QTest::newRow("plain") << false << 0;
    QTest::newRow("check box") << true << 1;
}

// A column file whose field ids are not the column positions: each width and
// each cell lands on the column made from its field.
void TestVxTableView::columnFileWidthsFollowFieldIds()
{
    QFETCH(bool, checkBox);
    QFETCH(int, lead);
    const QString path = m_workspace->writeFile(QStringLiteral("sparse.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<GridSetting>
  <FieldSetting Index="9" TitleName="C" FieldNumber="c" ColumnWidth="130" Type="QString"/>
  <FieldSetting Index="3" TitleName="A" FieldNumber="a" ColumnWidth="110" Type="QString" KeyColumn="1"/>
  <FieldSetting Index="7" TitleName="B" FieldNumber="b" ColumnWidth="120" Type="QString"/>
  <FieldSetting Index="12" TitleName="D" FieldNumber="d" ColumnWidth="50" Type="QString"/>
</GridSetting>)");
    const VxGridSetting grid = VxParseTableColsCfg::parseGridConfigure(path);

    VxTableView view;
    view.setCheckBoxShow(checkBox);
    VxTablePropertySet::setTableViewProperty(grid, &view);
    Record record;
    VxTablePropertySet::setTableSingleRecordData(grid, QVariantMap{{"a", "x"}, {"b", "y"}, {"c", "z"}},
                                                 record);
    view.addRecordData(record);

    QHeaderView *header = view.getVxTableHorizontalHeader();
    // The last column stretches to the view's edge, so its width is not looked at.
    const QStringList captions{"A", "B", "C"};
    const QList<int> widths{110, 120, 130};
    const QStringList cells{"x", "y", "z"};
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(view.getVxTableModel()->headerData(lead + p, Qt::Horizontal).toString(), captions.at(p));
        QCOMPARE(header->sectionSize(lead + p), widths.at(p));
        QCOMPARE(view.getVxTableModel()->index(0, lead + p).data().toString(), cells.at(p));
    }
}

void TestVxTableView::recordsThroughTheView()
{
    VxTableView view;
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordDataList({row("a", 1), row("b", 2)});
    view.addRecordData(row("c", 3));
    QCOMPARE(view.getRowCount(), 3);
    QCOMPARE(view.insertRecordData(0, row("z", 9)), view.getVxTableModel()->getRowByKey("z") == 0 ? 1 : 1);
    QCOMPARE(view.getRowByKey("z"), 0);
    QCOMPARE(view.getRowData(1).value(10).value("0").toString(), QStringLiteral("a"));
    QVERIFY(view.getRowData(-1).isEmpty());

    Record change;
    change[10] = row("b").value(10);
    change[20] = QVariantMap{{"256", 20}, {"0", 20}};
    view.updataRecordData(change);
    QCOMPARE(view.getRowDataByKey("b").value(20).value("0").toInt(), 20);
    QCOMPARE(view.getRowDataByKey("b").value(30).value("0").toInt(), 0);

    QCOMPARE(view.deleteRecordData(row("a")), 1);
    view.deleteRow(-1);
    QCOMPARE(view.getRowCount(), 3);
    view.deleteRow(0);
    QCOMPARE(view.getRowByKey("z"), -1);
    QCOMPARE(view.getViewData().size(), 2);

    view.updateRecordDataList({row("x")});
    QCOMPARE(view.getViewCurrentDisplayData().size(), 1);

    // A cell widget belongs to the view; one for a row that does not exist
    // is deleted at once.
    auto *label = new QLabel("x");
    view.setItemWidget(0, 1, label);
    QCOMPARE(view.getTableView()->indexWidget(view.index(0, 1)), static_cast<QWidget *>(label));
    QPointer<QLabel> lost = new QLabel("lost");
    view.setItemWidget(9, 1, lost);
    QVERIFY(lost.isNull());

    view.clear();
    QCOMPARE(view.getRowCount(), 0);
}

void TestVxTableView::checkColumnClickTogglesEnabledRowsOnly()
{
    VxTableView view;
    view.resize(400, 300);
    view.setCheckBoxShow(true);
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordDataList({row("a"), row("b")});
    QVERIFY(view.setCheckBoxEnabledByRow(1, false));
    QSignalSpy rowSpy(&view, &VxTableView::signalRowCheckStateChanged);

    VxTableViewPrivate *d = view.getPrivate();
    d->slotClickedIndexModel(view.getVxTableModel()->index(0, 0));
    d->slotClickedIndexModel(view.getVxTableModel()->index(1, 0));
    d->slotClickedIndexModel(view.getVxTableModel()->index(1, 1));
    QCOMPARE(view.getRowsByCheckStatus(true), QList<int>{0});
    QCOMPARE(rowSpy.count(), 1);

    d->slotClickedIndexModel(view.getVxTableModel()->index(0, 0));
    QVERIFY(view.getRowsByCheckStatus(true).isEmpty());

    view.setCheckStatusByKey("b", true);
    QCOMPARE(view.getRowsByCheckStatus(true), QList<int>{1});
}

void TestVxTableView::headerCheckBoxChecksAllRows()
{
    VxTableView view;
    view.setCheckBoxShow(true);
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordDataList({row("a"), row("b"), row("c")});
    QSignalSpy headSpy(&view, &VxTableView::signalHeadCheckStateChanged);
    view.setAllCheckBoxChecked(true);
    QCOMPARE(view.getRowsByCheckStatus(true), (QList<int>{0, 1, 2}));
    QVERIFY(headSpy.count() >= 1);
    view.setCheckStatusByRow(1, false);
    QCOMPARE(view.getRowsByCheckStatus(false), QList<int>{1});
    view.setAllCheckBoxChecked(false);
    QVERIFY(view.getRowsByCheckStatus(true).isEmpty());
}

void TestVxTableView::headerClickSortsRows()
{
    VxTableView view;
    view.resize(400, 300);
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordDataList({row("a", 2), row("b", 3), row("c", 1)});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy sorted(&view, &VxTableView::signalSortIndicatorChanged);
    QHeaderView *header = view.getVxTableHorizontalHeader();
    const QPoint centre(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(sorted.count() >= 1);
    QCOMPARE(sorted.last().at(0).toInt(), 1);
    QStringList keys;
    for (const Record &r : view.getViewCurrentDisplayData())
        keys << r.value(10).value("0").toString();
    const QStringList ascending{"c", "a", "b"};
    const QStringList descending{"b", "a", "c"};
    QVERIFY2(keys == ascending || keys == descending, qPrintable(keys.join(',')));

    // Sorting switched off: the indicator still moves, the rows stay.
    view.setViewSortable(false);
    view.setSortIndicator(0, Qt::DescendingOrder);
    QStringList after;
    for (const Record &r : view.getViewCurrentDisplayData())
        after << r.value(10).value("0").toString();
    QCOMPARE(after, keys);
}

void TestVxTableView::headerAndHelpersSeeTheRealView_data()
{
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("lead");
    QTest::newRow("check box") << 1 << 1;
    QTest::newRow("check box and serial number") << 2 << 2;
}

// The header and the index helpers find the owner through the inner view.
void TestVxTableView::headerAndHelpersSeeTheRealView()
{
    QFETCH(int, serial);
    QFETCH(int, lead);
    VxTableView view;
    view.resize(400, 300);
    view.setCheckBoxShow(true);
    view.setSerialNumberColumnPropety(static_cast<VxViewModel::SerialNumColumnOrder>(serial));
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordDataList({row("a"), row("b")});
    QCOMPARE(VxModelIndex::getRealColumn(lead + 1, &view), 1);
    QCOMPARE(VxModelIndex::getLogicColumn(1, &view), lead + 1);

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy headState(&view, &VxTableView::signalHeadCheckStateChanged);
    QHeaderView *header = view.getVxTableHorizontalHeader();
    const QPoint centre(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(view.getRowsByCheckStatus(true), (QList<int>{0, 1}));
    QVERIFY(headState.count() >= 1);
    QCOMPARE(headState.last().at(0).toInt(), 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(view.getRowsByCheckStatus(true).isEmpty());
}

void TestVxTableView::innerViewSignalsAreForwarded()
{
    VxTableView view;
    view.resize(400, 300);
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.addRecordDataList({row("a"), row("b")});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &VxTableView::clicked);
    QSignalSpy pressed(&view, &VxTableView::pressed);
    QSignalSpy current(&view, &VxTableView::currentIndexChanged);
    QTableView *inner = view.getTableView();
    const QRect cell = inner->visualRect(inner->model()->index(1, 1));
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QModelIndex>().row(), 1);
    QVERIFY(current.count() >= 1);
    QCOMPARE(view.currentIndex().row(), 1);
}

void TestVxTableView::setCurrentIndexWithScrollAlwaysEmits()
{
    VxTableView view;
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.addRecordDataList({row("a"), row("b")});
    const QModelIndex idx = view.index(1, 0);
    QVERIFY(idx.isValid());
    QVERIFY(!view.index(0, -1).isValid());
    view.setCurrentIndex(idx);
    QSignalSpy current(&view, &VxTableView::currentIndexChanged);
    view.setCurrentIndex(idx, true);
    QCOMPARE(current.count(), 1);
    QCOMPARE(view.currentIndex(), idx);
}

void TestVxTableView::filterOperationsNeedKeyColumnsAndKnownFields()
{
    VxTableView view;
    Heads heads = threeColumns();
    view.setHeadList(heads);
    VxTableModelPrivate *m = view.getVxTableModel()->getModelPrivate();

    view.setViewFilterable(true);
    QVERIFY(!m->viewFilterable);
    view.setColumnFilterDataList(20, {QVariantMap{{"0", "x"}}});
    QVERIFY(m->filterDataRows.isEmpty());

    view.setKeyColumn({10});
    view.setColumnFilterable(99, true);
    QVERIFY(!m->viewFilterable);
    view.setColumnFilterable(20, true);
    QVERIFY(m->viewFilterable);
    view.setColumnFilterDataList(20, {QVariantMap{{"0", "x"}}, QVariantMap{{"0", "y"}}});
    const QList<Record> rows = m->columnFilterDataRows(1);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).value(0).value("0").toString(), QStringLiteral("y"));
    view.setColumnFilterable(20, false);
    QVERIFY(m->columnFilterDataRows(1).isEmpty());
    QVERIFY(m->viewFilterable);

    view.addRecordDataList({row("a", 1), row("b", 2)});
    QMap<int, QList<QList<QVariantMap>>> filters;
    filters[10] = {{QVariantMap{{"13200", "2"}, {"10073", "a"}}}};
    view.resetViewCurrentFilterList(filters);
    QCOMPARE(view.getViewCurrentFilterList(), filters);
    QCOMPARE(view.getRowCount(), 1);
}

void TestVxTableView::propertiesBySetProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    const QUrl image(QStringLiteral("images/a.png"));
    QTest::newRow("checkPath") << QByteArray("checkPath") << QVariant(image);
    QTest::newRow("uncheckPath") << QByteArray("uncheckPath") << QVariant(image);
    QTest::newRow("tristatePath") << QByteArray("tristatePath") << QVariant(image);
    QTest::newRow("itemHeight") << QByteArray("itemHeight") << QVariant(33);
    QTest::newRow("headlinecolor") << QByteArray("headlinecolor") << QVariant(QColor(Qt::red));
    QTest::newRow("gridlinecolor") << QByteArray("gridlinecolor") << QVariant(QColor(Qt::blue));
    QTest::newRow("upColor") << QByteArray("upColor") << QVariant(QColor(Qt::red));
    QTest::newRow("downColor") << QByteArray("downColor") << QVariant(QColor(Qt::green));
    QTest::newRow("filterPath") << QByteArray("filterPath") << QVariant(image);
    QTest::newRow("filteredPath") << QByteArray("filteredPath") << QVariant(image);
    QTest::newRow("filterHoverPath") << QByteArray("filterHoverPath") << QVariant(image);
}

void TestVxTableView::propertiesBySetProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    VxTableView view;
    QVERIFY(view.setProperty(name.constData(), value));
    QCOMPARE(view.property(name.constData()), value);
    // The header finds the images through its parent chain.
    QCOMPARE(view.getTableView()->parentWidget(), &view);
    QCOMPARE(view.getVxTableHorizontalHeader()->parent(), view.getTableView());
}

void TestVxTableView::itemHeightKeepsResizedRows()
{
    VxTableView view;
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.addRecordDataList({row("a"), row("b"), row("c")});
    QHeaderView *vertical = view.getTableView()->verticalHeader();
    QCOMPARE(vertical->sectionSize(0), 20);
    view.setRowHeight(1, 50);
    view.setItemHeight(30);
    QCOMPARE(view.itemHeight(), 30);
    QCOMPARE(vertical->sectionSize(0), 30);
    QCOMPARE(vertical->sectionSize(1), 50);
    QCOMPARE(vertical->sectionSize(2), 30);

    VxTableView other;
    other.setRowDefaultHeight(25);
    other.setItemHeight(30);
    QCOMPARE(other.getTableView()->verticalHeader()->defaultSectionSize(), 25);
}

void TestVxTableView::frozenColumns()
{
    VxTableView view;
    Heads heads = threeColumns("g", "g");
    heads.append(QVariantMap{{"Head_ColumnIndex", 40}});
    heads.append(QVariantMap{{"Head_ColumnIndex", 50}});
    view.setHeadList(heads);
    QCOMPARE(view.getFrozenColumns(1), -100);
    view.setFrozenColumns(1, true, 1);
    QCOMPARE(view.getFrozenColumns(1), 1);
    QCOMPARE(view.getPrivate()->frozenColumns(), (QMap<int, int>{{1, 1}}));
    view.setFrozenColumns(1, false, 1);
    QCOMPARE(view.getFrozenColumns(1), -100);

    // Positions 1 and 2 share group "g": a boundary between them is refused.
    view.setFrozenColumns(1, true, 2);
    QCOMPARE(view.getFrozenColumns(1), -100);
    view.setFrozenColumns(2, true, 3);
    QCOMPARE(view.getFrozenColumns(2), -100);
    view.setFrozenColumns(2, true, 2);
    QCOMPARE(view.getFrozenColumns(2), 2);
    view.setFrozenColumns(1, true, 9);
    QCOMPARE(view.getFrozenColumns(1), -100);
}

void TestVxTableView::summaryLine()
{
    VxTableView view;
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.setKeyColumn({10});
    view.addRecordDataList({row("a", 1, 5), row("b", 2, 5)});
    QVERIFY(!view.getSummaryHeadView());
    view.setSummaryLineEnable(true);
    QVERIFY(view.getSummaryHeadView());
    auto *summary = view.findChild<QTableView *>(QStringLiteral("TableSummaryView"));
    QVERIFY(summary);
    QVERIFY(summary->height() >= summary->rowHeight(0));
    auto *sumModel = qobject_cast<VxTableModel *>(summary->model());
    QVERIFY(sumModel);
    QCOMPARE(sumModel->getRowData(0).value(20).value("0").toString(), QStringLiteral("3"));

    view.addRecordData(row("c", 4, 5));
    QCOMPARE(sumModel->getRowData(0).value(20).value("0").toString(), QStringLiteral("7"));

    // A generate function wins over a caller-made cell; both over the totals.
    view.updateSumRecordData({{30, QVariantMap{{"0", "caller"}}}, {20, QVariantMap{{"0", "mine"}}}});
    view.setSumGenerateFunction(30, [](const int &field, const QList<Record> &rows) {
        return QVariantMap{{"0", QString("f%1:%2").arg(field).arg(rows.size())}};
    });
    view.setSumGenerateFunction(77, [](const int &, const QList<Record> &) { return QVariantMap(); });
    QCOMPARE(sumModel->getRowData(0).value(30).value("0").toString(), QStringLiteral("f30:3"));
    QCOMPARE(sumModel->getRowData(0).value(20).value("0").toString(), QStringLiteral("mine"));
    view.removeSumGenerateFunction(30);
    QCOMPARE(sumModel->getRowData(0).value(30).value("0").toString(), QStringLiteral("caller"));

    view.updateSumRecordData({});
    view.clear();
    QVERIFY(sumModel->getRowData(0).value(20).value("0").toString() != QStringLiteral("7"));

    // Column widths follow the main header.
    view.getVxTableHorizontalHeader()->resizeSection(1, 77);
    QCOMPARE(view.getSummaryHeadView()->sectionSize(1), 77);

    view.setSummaryLineEnable(false);
    QVERIFY(!view.getSummaryHeadView());
}

// The summary line under a wide table: its row is never cut by its scroll
// bar, its totals stay under their columns when the bar moves by a few
// pixels, and its frozen caption stays where the table's frozen column is.
void TestVxTableView::summaryLineFollowsTheTable()
{
    VxTableView view;
    Heads heads;
    for (int c = 0; c < 10; ++c)
        heads << QVariantMap{{"Head_DisplayRole", QString("C%1").arg(c)}, {"Head_ColumnIndex", 10 + c}};
    view.setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    view.setHeadList(heads);
    view.setKeyColumn({10});
    QList<Record> rows;
    for (int r = 0; r < 30; ++r) {
        Record rec;
        for (int c = 0; c < 10; ++c)
            rec[10 + c] = QVariantMap{{"256", r + c}, {"0", r + c}};
        rows << rec;
    }
    view.addRecordDataList(rows);
    view.setSummaryLineEnable(true);
    view.setFrozenColumns(1, true, 2);
    view.setItemHeight(24);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    auto *summary = view.findChild<QTableView *>(QStringLiteral("TableSummaryView"));
    QTableView *table = view.getTableView();
    QScrollBar *bar = summary->horizontalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(summary->rowHeight(0), 24);
    QCOMPARE(summary->height(), 24 + bar->height());
    QCOMPARE(summary->viewport()->height(), 24);

    auto columnX = [&view](QTableView *v, int column) {
        return v->viewport()->mapTo(&view, QPoint(v->columnViewportPosition(column), 0)).x();
    };
    for (int step : {3, 7, 40}) {
        bar->setValue(step);
        QCOMPARE(table->horizontalScrollBar()->value(), step);
        for (int c = 2; c < 11; ++c)
            QCOMPARE(columnX(summary, c), columnX(table, c));
    }
    bar->setValue(bar->maximum());
    QCOMPARE(table->horizontalScrollBar()->value(), table->horizontalScrollBar()->maximum());

    // The caption: a summary overlay over the frozen columns, in place and
    // as wide as the table's.
    QTableView *caption = static_cast<FreezeTableView *>(summary)->frozenView(1);
    QVERIFY(caption);
    QVERIFY(caption->isVisible());
    QVERIFY(caption->horizontalHeader()->isHidden());
    QCOMPARE(caption->mapTo(&view, QPoint(0, 0)).x(), 0);
    QCOMPARE(caption->width(), static_cast<FreezeTableView *>(table)->frozenView(1)->width());
    QCOMPARE(caption->rowHeight(0), 24);
    QCOMPARE(caption->model()->index(0, 0).data().toString(), QStringLiteral("汇总"));
}

void TestVxTableView::savedOrderIsApplied_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("idsAfterPageOrder");
    const QList<int> natural{10, 20, 30};
    const QList<int> saved{30, 10, 20};
    QTest::newRow("full order") << "30,10,20" << QList<int>{2, 0, 1} << saved << saved;
    QTest::newRow("too few ids") << "30,10" << QList<int>{0, 1, 2} << natural << natural;
    QTest::newRow("empty part dropped") << "30,,10,20" << QList<int>{2, 0, 1} << saved << saved;
    QTest::newRow("unknown id") << "30,10,99" << QList<int>{0, 1, 2} << natural << natural;
    // Without a stored setting the page's order applies.
    QTest::newRow("nothing saved") << "" << QList<int>{0, 1, 2} << natural << QList<int>{20, 30, 10};
}

void TestVxTableView::savedOrderIsApplied()
{
    QFETCH(QString, saved);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, idsAfterPageOrder);
    HCore::instance()->saveSetting(kInstance + "orders", saved, Constants::VIEWFIELDORDERLIST);
    Page page;
    page.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, kInstance);
    VxTableView view(&page);
    view.setCheckBoxShow(true);
    view.setTableViewCaption("orders");
    Heads heads = threeColumns();
    view.setHeadList(heads);
    QCOMPARE(view.getPrivate()->headIndexOrder, order);
    QCOMPARE(view.getPrivate()->getHeadLogicIndexList(), ids);
    QCOMPARE(shownOrder(view), ids);

    // A second head list with the same columns keeps the same order, and
    // re-applying it neither moves the columns again nor rewrites the
    // setting, also while columns may be dragged.
    view.setHeadSectionMovable(true);
    Heads again = threeColumns();
    view.setHeadList(again);
    QCOMPARE(view.getPrivate()->headIndexOrder, order);
    QCOMPARE(shownOrder(view), ids);
    view.setTableViewCaption("orders");
    view.getPrivate()->setHeadIndexOrder({20, 30, 10});
    QCOMPARE(shownOrder(view), idsAfterPageOrder);
    QCOMPARE(view.getPrivate()->getHeadLogicIndexList(), idsAfterPageOrder);
    QCOMPARE(HCore::instance()->settings(kInstance + "orders", Constants::VIEWFIELDORDERLIST).toString(),
             saved);
}

void TestVxTableView::draggedColumnIsSaved()
{
    Page page;
    page.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, kInstance);
    VxTableView view(&page);
    QSignalSpy pageSpy(page.getPrivate(),
                       &VxPluginBaseWidgetPrivate::signalPluginViewHeadIndexOrderProperityChanged);
    view.setCheckBoxShow(true);
    view.setHeadSectionMovable(true);
    QVERIFY(view.headSectionMovable());
    view.setTableViewCaption("orders");
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.getVxTableHorizontalHeader()->moveSection(1, 3);
    QCOMPARE(HCore::instance()->settings(kInstance + "orders", Constants::VIEWFIELDORDERLIST).toString(),
             QStringLiteral("20,30,10"));
    QCOMPARE(pageSpy.count(), 1);

    // A new view on the same page and caption comes up in the saved order.
    VxTableView reopened(&page);
    reopened.setTableViewCaption("orders");
    Heads heads2 = threeColumns();
    reopened.setHeadList(heads2);
    QCOMPARE(shownOrder(reopened), (QList<int>{20, 30, 10}));
}

void TestVxTableView::viewWithoutCaptionNeverSaves()
{
    Page page;
    page.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, kInstance);
    VxTableView view(&page);
    view.setHeadSectionMovable(true);
    Heads heads = threeColumns();
    view.setHeadList(heads);
    view.getVxTableHorizontalHeader()->moveSection(0, 2);
    QVERIFY(view.getPrivate()->headIndexOrder.isEmpty());
    QCOMPARE(HCore::instance()->settings(kInstance, Constants::VIEWFIELDORDERLIST).toString(), QString());
    QCOMPARE(HCore::instance()->settings(kInstance + "orders", Constants::VIEWFIELDORDERLIST).toString(),
             QString());
}

void TestVxTableView::hiddenColumnsAndCompleteHeadList()
{
    VxTableView view;
    view.getPrivate()->setHiddenColumns({1});
    Heads heads{QVariantMap{{"Head_DisplayRole", "A"}}, QVariantMap{{"Head_DisplayRole", "B"}},
                QVariantMap{{"Head_DisplayRole", "C"}}};
    view.setHeadList(heads);
    QVERIFY(view.getTableView()->isColumnHidden(1));
    const Heads complete = view.getPrivate()->completeHeadList();
    QCOMPARE(complete.size(), 2);
    QCOMPARE(complete.at(0).value("Head_ColumnIndex").toInt(), 0);
    QCOMPARE(complete.at(1).value("Head_ColumnIndex").toInt(), 2);
    view.getPrivate()->setHiddenColumns({2});
    QVERIFY(!view.getTableView()->isColumnHidden(1));
    QVERIFY(view.getTableView()->isColumnHidden(2));
    QCOMPARE(view.getPrivate()->columnFieldIdAt(3), -1);
    QCOMPARE(view.getPrivate()->columnPositionOf(2), 2);
}

void TestVxTableView::groupedHeadDoublesHeaderHeight()
{
    VxTableView view;
    view.resize(400, 300);
    Heads heads = threeColumns("g", "g");
    view.setHeadList(heads);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.getPrivate()->groupHeightDone);
    QCOMPARE(view.getPrivate()->groupTimerId, -1);
    QHeaderView *header = view.getTableView()->horizontalHeader();
    const int doubled = header->minimumHeight();
    QVERIFY(doubled > 0);
    // A skin load doubles the header's own height again, not the doubled one.
    view.loadSkin(QVariant(QStringLiteral("QTableView { }")));
    QCOMPARE(header->minimumHeight(), doubled);
    view.loadSkin(QVariant());
    QCOMPARE(header->minimumHeight(), doubled);
    QCOMPARE(view.styleSheet(), QStringLiteral("QTableView { }"));
}

void TestVxTableView::pageForgetsDestroyedView()
{
    Page page;
    auto *holder = new QWidget(&page);
    QPointer<VxTableView> view = new VxTableView(holder);
    QVERIFY(page.getPrivate()->m_pluginViews.contains(view.data()));
    delete view.data();
    QVERIFY(page.getPrivate()->m_pluginViews.isEmpty());

    // A page closed with its views inside goes without a fault.
    auto *closing = new Page;
    QPointer<VxTableView> inside = new VxTableView(closing);
    inside->setTableViewCaption("orders");
    delete closing;
    QVERIFY(inside.isNull());
}

VX_TEST_MAIN(TestVxTableView)
#include "tst_vxtableview.moc"
