// The column filter pop-up on a real table view: the list it shows, checking
// and searching in it, closing it by a press elsewhere in the main window,
// and the header opening it and filtering the table's rows.

#include <vxtesting/testmain.h>
#include <vxcore/happlication.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxheaderview_p.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxviewfilterwidget.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {
using Record = QMap<int, QVariantMap>;
using Groups = QList<QList<QVariantMap>>;

QVariantMap cell(const QString &display, const QVariant &value = QVariant())
{
    QVariantMap c{{"0", display}};
    if (value.isValid())
        c.insert("256", value);
    return c;
}

VxTableView *listOf(VxViewFilterWidget &widget)
{
    return widget.findChild<VxTableView *>();
}

QStringList shownTexts(VxTableView *list)
{
    QStringList out;
    for (int row = 0; row < list->getRowCount(); ++row)
        out << list->getRowData(row).value(0).value("0").toString();
    return out;
}

QList<bool> shownChecks(VxTableView *list)
{
    QList<bool> out;
    for (int row = 0; row < list->getRowCount(); ++row)
        out << list->getRowData(row).value(-1).value("256").toBool();
    return out;
}

void toggle(VxViewFilterWidget &widget, int row, bool checked)
{
    // What the list reports after a check box cell was toggled.
    VxTableView *list = listOf(widget);
    Record r = list->getRowData(row);
    r[-1]["256"] = checked;
    list->updataRecordData(r);
    QVERIFY(QMetaObject::invokeMethod(&widget, "slotSignalRowCheckStateChanged", Q_ARG(int, row),
                                      Q_ARG(int, checked ? 2 : 0)));
}
} // namespace

class TestVxViewFilterWidget : public QObject
{
    Q_OBJECT

private slots:
    void emptyColumnShowsACheckedSelectAll();
    void theListIsNoViewOfThePage();
    void reopeningPreChecksTheStoredChoice_data();
    void reopeningPreChecksTheStoredChoice();
    void checkingAndSearching();
    void aClickOnTheValueTogglesIt();
    void aPressElsewhereInTheMainWindowClosesThePopup();
    void headerOpensThePopupAndFiltersTheRows();
};

void TestVxViewFilterWidget::emptyColumnShowsACheckedSelectAll()
{
    VxViewFilterWidget widget;
    QCOMPARE(widget.findChild<QLineEdit *>()->placeholderText(), QStringLiteral("搜索框"));
    widget.setFilterData(3, QMetaType::QString, {}, {}, {});
    QCOMPARE(widget.filterField(), 3);
    QCOMPARE(shownTexts(listOf(widget)), QStringList{QStringLiteral("全选")});
    QCOMPARE(shownChecks(listOf(widget)), QList<bool>{true});
    QCOMPARE(widget.size(), QSize(110, 150));
}

void TestVxViewFilterWidget::theListIsNoViewOfThePage()
{
    struct Page : VxPluginBaseWidget {
        void initialize() override {}
    } page;
    auto *table = new VxTableView(&page);
    auto *widget = new VxViewFilterWidget(table);
    QVERIFY(listOf(*widget));
    QCOMPARE(page.getPrivate()->m_pluginViews, QList<QWidget *>{table});
}

void TestVxViewFilterWidget::reopeningPreChecksTheStoredChoice_data()
{
    QTest::addColumn<Groups>("stored");
    QTest::addColumn<QList<bool>>("checks");
    const QVariantMap a{{"10073", "A"}, {"13400", "a"}};
    const QVariantMap b{{"10073", "B"}, {"13400", "b"}};
    const QVariantMap c{{"10073", "C"}, {"13400", "c"}};
    QTest::newRow("none") << Groups() << QList<bool>{false, false, false, false};
    QTest::newRow("two of three") << Groups{{a}, {c}} << QList<bool>{false, true, false, true};
    QTest::newRow("all") << Groups{{a}, {b}, {c}} << QList<bool>{true, true, true, true};
}

void TestVxViewFilterWidget::reopeningPreChecksTheStoredChoice()
{
    QFETCH(Groups, stored);
    QFETCH(QList<bool>, checks);
    VxViewFilterWidget widget;
    widget.setFilterData(1, QMetaType::QString, {cell("a", "A"), cell("b", "B"), cell("c", "C")}, stored, {});
    QCOMPARE(shownTexts(listOf(widget)), (QStringList{QStringLiteral("全选"), "a", "b", "c"}));
    QCOMPARE(shownChecks(listOf(widget)), checks);
}

void TestVxViewFilterWidget::checkingAndSearching()
{
    VxViewFilterWidget widget;
    widget.setFilterData(1, QMetaType::QString, {cell("ab", "AB"), cell("b", "B"), cell("c", "C")}, {}, {});
    QSignalSpy changed(&widget, &VxViewFilterWidget::signalFilterStatusChanged);
    VxTableView *list = listOf(widget);

    toggle(widget, 2, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.filterConditionGroups().size(), 1);
    QCOMPARE(widget.filterConditionGroups().at(0).at(0).value("10073").toString(), QStringLiteral("B"));

    // Search, then select all: the hidden entry is chosen too.
    auto *search = widget.findChild<QLineEdit *>();
    QTest::keyClicks(search, "b");
    QCOMPARE(shownTexts(list), (QStringList{QStringLiteral("全选"), "ab", "b"}));
    QCOMPARE(shownChecks(list), (QList<bool>{false, false, true}));
    toggle(widget, 0, true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(shownChecks(list), (QList<bool>{true, true, true}));
    QCOMPARE(widget.checkedValueCells().size(), 3);

    // Unchecking one entry clears the select-all row; unchecking all removes the filter.
    toggle(widget, 1, false);
    QCOMPARE(shownChecks(list), (QList<bool>{false, false, true}));
    QTest::keyClick(search, Qt::Key_Backspace);
    toggle(widget, 0, true);
    toggle(widget, 0, false);
    QCOMPARE(shownChecks(list), (QList<bool>{false, false, false, false}));
    QCOMPARE(widget.filterConditionGroups(), Groups());
    QCOMPARE(changed.count(), 5);
}

void TestVxViewFilterWidget::aClickOnTheValueTogglesIt()
{
    VxViewFilterWidget widget;
    widget.setFilterData(1, QMetaType::QString, {cell("a", "A"), cell("b", "B")}, {}, {});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy changed(&widget, &VxViewFilterWidget::signalFilterStatusChanged);
    QTableView *inner = listOf(widget)->getTableView();
    auto clickValueOf = [&](int row) {
        // The last column is the value; the first the check box.
        const QModelIndex index = inner->model()->index(row, inner->model()->columnCount() - 1);
        QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, inner->visualRect(index).center());
    };

    clickValueOf(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownChecks(listOf(widget)), (QList<bool>{false, true, false}));
    clickValueOf(2);
    QCOMPARE(shownChecks(listOf(widget)), (QList<bool>{true, true, true}));
    clickValueOf(0);
    QCOMPARE(shownChecks(listOf(widget)), (QList<bool>{false, false, false}));
    QCOMPARE(changed.count(), 3);
}

void TestVxViewFilterWidget::aPressElsewhereInTheMainWindowClosesThePopup()
{
    QWidget mainWindow;
    auto *layout = new QVBoxLayout(&mainWindow);
    auto *other = new QPushButton("other", &mainWindow);
    layout->addWidget(other);
    auto *holder = new QWidget(&mainWindow);
    layout->addWidget(holder);
    static_cast<HApplication *>(qApp)->setMainWindow(&mainWindow);

    VxDialog popup(QString(), false, nullptr, 0, false, false, 0);
    auto *widget = new VxViewFilterWidget(holder);
    popup.addWidget(widget);
    widget->setFilterData(1, QMetaType::QString, {cell("a", "A")}, {}, {});
    mainWindow.show();
    popup.show();
    QVERIFY(popup.isVisible());

    QTest::mouseClick(widget->findChild<QLineEdit *>(), Qt::LeftButton);
    QTest::mouseClick(listOf(*widget)->getTableView()->viewport(), Qt::LeftButton);
    QVERIFY(popup.isVisible());
    QTest::mousePress(other, Qt::LeftButton);
    QVERIFY(!popup.isVisible());
    static_cast<HApplication *>(qApp)->setMainWindow(nullptr);
}

void TestVxViewFilterWidget::headerOpensThePopupAndFiltersTheRows()
{
    VxTableView table;
    QList<QVariantMap> heads{{{"Head_ColumnIndex", 0}, {"0", "city"}}, {{"Head_ColumnIndex", 1}, {"0", "qty"}}};
    table.setHeadList(heads);
    table.setKeyColumn({1});
    table.setViewFilterable(true);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    VxHeaderView *header = table.getVxTableHorizontalHeader();
    auto pressFilterOf = [&](int column) {
        header->viewport()->repaint();
        const QRect button = header->headerPrivate()->filterButtonRects.value(column);
        QVERIFY(button.isValid());
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, button.center());
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, button.center());
    };

    // An empty table has no value type for the column: no pop-up.
    pressFilterOf(0);
    QVERIFY(!header->findChild<VxViewFilterWidget *>());

    const QStringList cities{"SH", "SZ", "SH", "BJ"};
    for (int i = 0; i < cities.size(); ++i)
        table.addRecordData(Record{{0, cell(cities.at(i) + QString::number(i), cities.at(i))}, {1, cell(QString::number(i), i)}});
    QCOMPARE(table.getRowCount(), 4);

    QSignalSpy filters(header, &VxHeaderView::signalFilterListChanged);
    pressFilterOf(0);
    auto *widget = header->findChild<VxViewFilterWidget *>();
    QVERIFY(widget);
    auto *popup = header->findChild<VxDialog *>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(widget->filterField(), 0);
    QCOMPARE(shownTexts(listOf(*widget)).size(), 4);  // select-all and SH0, SZ1, BJ3 (SH2 shares SH's value)

    toggle(*widget, 1, true);
    QCOMPARE(filters.count(), 1);
    QVERIFY(filters.at(0).at(0).value<VxTableView::FilterList>().contains(0));
    QCOMPARE(table.getRowCount(), 2);
    for (const auto &row : table.getViewCurrentDisplayData())
        QCOMPARE(row.value(0).value("256").toString(), QStringLiteral("SH"));

    // Unchecking removes the filter again.
    toggle(*widget, 1, false);
    QCOMPARE(table.getRowCount(), 4);
    QVERIFY(table.getViewCurrentFilterList().isEmpty());

    // A click into the table closes the pop-up.
    QVERIFY(QMetaObject::invokeMethod(&table, "clicked", Q_ARG(QModelIndex, table.index(0, 0))));
    QVERIFY(!popup->isVisible());

    // The pop-up opens below the button, or to its left where it would pass
    // the screen's right edge.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    table.move(screen.left(), screen.top());
    pressFilterOf(1);
    QRect button = header->headerPrivate()->filterButtonRects.value(1);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), header->mapToGlobal(button.bottomLeft()));
    popup->hide();
    table.move(screen.right() - table.width() + 20, screen.top());
    pressFilterOf(1);
    button = header->headerPrivate()->filterButtonRects.value(1);
    const QPoint corner = header->mapToGlobal(button.bottomLeft());
    QVERIFY(corner.x() + popup->width() > screen.right());
    QCOMPARE(popup->pos(), corner - QPoint(popup->width(), 0));
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    HApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestVxViewFilterWidget tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_vxviewfilterwidget.moc"
