#include <vxtesting/testmain.h>
#include <vxwidget/freezetableview.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtableview_p.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 40;

QList<QVariantMap> heads(int hiddenColumn = -1)
{
    QList<QVariantMap> list;
    for (int c = 0; c < kColumns; ++c) {
        QVariantMap head{{"Head_DisplayRole", QStringLiteral("C%1").arg(c)},
                         {"Head_ColumnIndex", 10 + c}};
        if (c == hiddenColumn)
            head.insert("Head_ShowRole", false);
        list << head;
    }
    return list;
}

// A shown table of six columns and forty rows, narrow enough to scroll both ways.
struct Table
{
    explicit Table(int hiddenColumn = -1)
    {
        view.resize(300, 200);
        QList<QVariantMap> h = heads(hiddenColumn);
        view.setHeadList(h);
        VxTableView::RecordList records;
        for (int r = 0; r < kRows; ++r) {
            VxTableView::Record rec;
            for (int c = 0; c < kColumns; ++c)
                rec[10 + c] = QVariantMap{{"256", r * 10 + c}, {"0", r * 10 + c}};
            records << rec;
        }
        view.addRecordDataList(records);
        inner()->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        inner()->horizontalHeader()->setStretchLastSection(false);
        for (int c = 0; c < kColumns; ++c)
            inner()->setColumnWidth(c, 60 + c * 5);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    FreezeTableView *inner() const { return static_cast<FreezeTableView *>(view.getTableView()); }
    QTableView *overlay(int side) const { return inner()->frozenView(side); }
    int frozenWidth(int side, int n) const
    {
        QHeaderView *h = inner()->horizontalHeader();
        int w = 0;
        const int first = side == 1 ? 0 : kColumns - n;
        for (int v = first; v < first + n; ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                w += h->sectionSize(h->logicalIndex(v));
        return w;
    }
    QList<int> shownColumns(int side) const
    {
        QList<int> shown;
        for (int c = 0; c < kColumns; ++c)
            if (!overlay(side)->isColumnHidden(c))
                shown << c;
        return shown;
    }
    VxTableView view;
};

} // namespace

class TestFreezeTableView : public QObject
{
    Q_OBJECT
private slots:
    void freezeSide_data();
    void freezeSide();
    void frozenColumnsStayWhileScrolling();
    void sectionWidthsFollowBothWays();
    void hiddenHeadStaysHiddenInOverlay();
    void rowsLineUp_data();
    void rowsLineUp();
    void unfreezeKeepsOtherSide();
    void pressInOverlayMovesCurrentRow();
    void arrowKeys_data();
    void arrowKeys();
    void sortIndicatorShownOnlyWhereClicked();
    void followScrollBar_data();
    void followScrollBar();
};

void TestFreezeTableView::freezeSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("left 0") << 1 << 0 << QList<int>{};
    QTest::newRow("left 2") << 1 << 2 << QList<int>{0, 1};
    QTest::newRow("right 1") << 2 << 1 << QList<int>{5};
    QTest::newRow("right 3") << 2 << 3 << QList<int>{3, 4, 5};
}

void TestFreezeTableView::freezeSide()
{
    QFETCH(int, side);
    QFETCH(int, count);
    QFETCH(QList<int>, shown);
    Table t;
    t.inner()->verticalScrollBar()->setValue(5);
    t.view.setFrozenColumns(side, true, count);
    QTableView *overlay = t.overlay(side);
    QVERIFY(overlay);
    QVERIFY(!t.overlay(3 - side));
    QCOMPARE(overlay->parentWidget(), &t.view);
    QCOMPARE(overlay->model(), t.inner()->model());
    QCOMPARE(overlay->itemDelegate(), t.inner()->itemDelegate());
    QCOMPARE(t.shownColumns(side), shown);
    QCOMPARE(t.inner()->verticalScrollBar()->value(), 5);
    QCOMPARE(overlay->verticalScrollBar()->value(), 5);

    int width = t.frozenWidth(side, count);
    const int frame = t.inner()->frameWidth();
    if (side == 1) {
        QCOMPARE(overlay->geometry().x(), frame);
    } else {
        if (overlay->verticalScrollBar()->isVisible())
            width += overlay->verticalScrollBar()->width();
        QCOMPARE(overlay->geometry().right() + 1, t.inner()->width() - frame);
    }
    QCOMPARE(overlay->width(), width);
    QCOMPARE(overlay->height(),
             t.inner()->viewport()->height() + t.inner()->horizontalHeader()->height());
    QTest::qWait(20);
    QCOMPARE(t.inner()->verticalScrollBar()->value(), 5);
}

void TestFreezeTableView::frozenColumnsStayWhileScrolling()
{
    Table t;
    t.view.setFrozenColumns(1, true, 2);
    t.view.setFrozenColumns(2, true, 1);
    const QRect left = t.overlay(1)->geometry();
    const QRect right = t.overlay(2)->geometry();
    QScrollBar *bar = t.inner()->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(t.overlay(1)->geometry(), left);
    QCOMPARE(t.overlay(2)->geometry(), right);
    QCOMPARE(t.overlay(1)->horizontalHeader()->offset(), 0);

    // Vertical scrolling moves all three together, from either bar.
    t.inner()->verticalScrollBar()->setValue(7);
    QCOMPARE(t.overlay(1)->verticalScrollBar()->value(), 7);
    QCOMPARE(t.overlay(2)->verticalScrollBar()->value(), 7);
    t.overlay(2)->verticalScrollBar()->setValue(3);
    QCOMPARE(t.inner()->verticalScrollBar()->value(), 3);
    QCOMPARE(t.overlay(1)->verticalScrollBar()->value(), 3);

    // Resizing the view keeps the right overlay on the right edge.
    t.view.resize(360, 200);
    QTRY_COMPARE(t.overlay(2)->geometry().right() + 1,
                 t.inner()->width() - t.inner()->frameWidth());
}

void TestFreezeTableView::sectionWidthsFollowBothWays()
{
    Table t;
    t.view.setFrozenColumns(1, true, 2);
    t.view.setFrozenColumns(2, true, 1);
    QHeaderView *main = t.inner()->horizontalHeader();
    QHeaderView *left = t.overlay(1)->horizontalHeader();
    QCOMPARE(left->sectionSize(1), main->sectionSize(1));

    main->resizeSection(0, 100);
    QCOMPARE(left->sectionSize(0), 100);
    QCOMPARE(t.overlay(1)->width(), t.frozenWidth(1, 2));

    left->resizeSection(1, 90);
    QCOMPARE(main->sectionSize(1), 90);
    QCOMPARE(t.overlay(1)->width(), 190);

    QCOMPARE(t.overlay(2)->horizontalHeader()->sectionResizeMode(5), QHeaderView::Fixed);
}

void TestFreezeTableView::hiddenHeadStaysHiddenInOverlay()
{
    Table t(1);
    t.view.setFrozenColumns(1, true, 3);
    QCOMPARE(t.shownColumns(1), (QList<int>{0, 2}));
    t.inner()->setColumnHidden(1, true);
    QCOMPARE(t.shownColumns(1), (QList<int>{0, 2}));
    QCOMPARE(t.overlay(1)->width(),
             t.inner()->columnWidth(0) + t.inner()->columnWidth(2));
}

void TestFreezeTableView::rowsLineUp_data()
{
    QTest::addColumn<bool>("freezeFirst");
    QTest::addColumn<bool>("bySkin");
    QTest::newRow("freeze, then a new item height") << true << false;
    QTest::newRow("item height, then freeze") << false << false;
    QTest::newRow("freeze, then a skin with its item height") << true << true;
}

// The overlays draw their rows beside the view's: same heights, same places,
// also after the item height changes and after scrolling.
void TestFreezeTableView::rowsLineUp()
{
    QFETCH(bool, freezeFirst);
    QFETCH(bool, bySkin);
    Table t;
    if (freezeFirst) {
        t.view.setFrozenColumns(1, true, 2);
        t.view.setFrozenColumns(2, true, 1);
    }
    if (bySkin)
        t.view.loadSkin(QStringLiteral("VxTableView { qproperty-itemHeight: 24; }"));
    else
        t.view.setItemHeight(24);
    QCOMPARE(t.view.itemHeight(), 24);
    if (!freezeFirst) {
        t.view.setFrozenColumns(1, true, 2);
        t.view.setFrozenColumns(2, true, 1);
    }
    t.inner()->setRowHeight(3, 40); // a row the page made taller
    t.inner()->verticalScrollBar()->setValue(6);
    QCoreApplication::processEvents();
    for (int side : {1, 2}) {
        QTableView *overlay = t.overlay(side);
        QCOMPARE(overlay->verticalScrollBar()->value(), 6);
        for (int row = 0; row < kRows; ++row) {
            QCOMPARE(overlay->rowHeight(row), t.inner()->rowHeight(row));
            QCOMPARE(overlay->rowViewportPosition(row), t.inner()->rowViewportPosition(row));
        }
    }
    // Rows added later take the same default height.
    VxTableView::Record rec;
    for (int c = 0; c < kColumns; ++c)
        rec[10 + c] = QVariantMap{{"256", 1000 + c}, {"0", 1000 + c}};
    t.view.addRecordDataList({rec});
    const int last = t.inner()->model()->rowCount() - 1;
    QCOMPARE(t.overlay(1)->rowHeight(last), 24);
    QCOMPARE(t.inner()->rowHeight(last), 24);
}

void TestFreezeTableView::unfreezeKeepsOtherSide()
{
    Table t;
    t.view.setFrozenColumns(1, true, 2);
    t.view.setFrozenColumns(2, true, 1);
    QPointer<QTableView> left = t.overlay(1);
    QTableView *right = t.overlay(2);
    QTest::qWait(20);
    const QRect rightGeometry = right->geometry();
    t.view.setFrozenColumns(1, false, 0);
    QVERIFY(!t.overlay(1));
    QTRY_VERIFY(left.isNull());
    QCOMPARE(t.overlay(2), right);
    QCOMPARE(right->geometry(), rightGeometry);

    // Freezing again replaces the overlay with a new one; a side other than 1 or 2 is ignored.
    QPointer<QTableView> old = t.overlay(2);
    t.view.setFrozenColumns(2, true, 2);
    QVERIFY(t.overlay(2) && t.overlay(2) != old.data());
    QCOMPARE(t.shownColumns(2), (QList<int>{4, 5}));
    t.inner()->setFrozenColumns(3, true);
    QVERIFY(!t.overlay(1));
}

void TestFreezeTableView::pressInOverlayMovesCurrentRow()
{
    Table t;
    t.view.setFrozenColumns(1, true, 1);
    t.view.setFrozenColumns(2, true, 1);
    QSignalSpy clicked(&t.view, &VxTableView::clicked);
    QTableView *left = t.overlay(1);
    const QPoint pos = left->visualRect(left->model()->index(2, 0)).center();
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, pos);
    QCOMPARE(t.inner()->currentIndex().row(), 2);
    QCOMPARE(t.overlay(2)->currentIndex().row(), 2);
    QCOMPARE(clicked.count(), 1);

    // A press in the view moves both overlays.
    QTableView *inner = t.inner();
    const QPoint cell = inner->visualRect(inner->model()->index(4, 2)).center();
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(left->currentIndex().row(), 4);
    QCOMPARE(t.overlay(2)->currentIndex().row(), 4);
}

void TestFreezeTableView::arrowKeys_data()
{
    QTest::addColumn<int>("target"); // 0 the view, 1 or 2 an overlay
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("announced");
    QTest::newRow("view down from column 3") << 0 << 1 << 3 << int(Qt::Key_Down) << 2 << 0 << 1;
    QTest::newRow("view up") << 0 << 5 << 0 << int(Qt::Key_Up) << 4 << 0 << 1;
    QTest::newRow("view up on first row") << 0 << 0 << 2 << int(Qt::Key_Up) << 0 << 2 << 0;
    QTest::newRow("view down on last row") << 0 << kRows - 1 << 0 << int(Qt::Key_Down) << kRows - 1 << 0 << 0;
    QTest::newRow("left overlay down") << 1 << 3 << 0 << int(Qt::Key_Down) << 4 << 0 << 1;
    QTest::newRow("right overlay up") << 2 << 3 << 5 << int(Qt::Key_Up) << 2 << 0 << 1;
    QTest::newRow("overlay up on first row") << 1 << 0 << 0 << int(Qt::Key_Up) << 0 << 0 << 0;
}

void TestFreezeTableView::arrowKeys()
{
    QFETCH(int, target);
    QFETCH(int, startRow);
    QFETCH(int, startColumn);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, announced);
    Table t;
    t.view.setFrozenColumns(1, true, 1);
    t.view.setFrozenColumns(2, true, 1);
    t.inner()->setCurrentIndexSynced(t.inner()->model()->index(startRow, startColumn));
    QSignalSpy spy(t.inner(), &FreezeTableView::currentIndexChanged);
    QWidget *w = target == 0 ? static_cast<QWidget *>(t.inner()) : t.overlay(target);
    QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(spy.count(), announced);
    for (QTableView *v : {static_cast<QTableView *>(t.inner()), t.overlay(1), t.overlay(2)}) {
        QCOMPARE(v->currentIndex().row(), row);
        QCOMPARE(v->currentIndex().column(), column);
    }
}

void TestFreezeTableView::sortIndicatorShownOnlyWhereClicked()
{
    Table t;
    t.view.setFrozenColumns(1, true, 2);
    t.view.setFrozenColumns(2, true, 1);
    qRegisterMetaType<Qt::SortOrder>();
    QHeaderView *main = t.inner()->horizontalHeader();
    QHeaderView *left = t.overlay(1)->horizontalHeader();
    QHeaderView *right = t.overlay(2)->horizontalHeader();
    QSignalSpy mainSort(main, &QHeaderView::sortIndicatorChanged);
    for (QHeaderView *h : {main, left, right})
        h->setSortIndicatorShown(true);
    left->setSortIndicator(1, Qt::DescendingOrder);
    // The overlay's sort change reaches the main header, which sorts the model.
    QVERIFY(mainSort.count() >= 1);
    QCOMPARE(mainSort.first().at(0).toInt(), 1);
    QVERIFY(!right->isSortIndicatorShown());
    main->setSortIndicatorShown(true);
    right->setSortIndicatorShown(true);
    right->setSortIndicator(5, Qt::AscendingOrder);
    QVERIFY(!main->isSortIndicatorShown());
    QVERIFY(!left->isSortIndicatorShown());
}

void TestFreezeTableView::followScrollBar_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("half way") << 0 << 100 << 50 << 150;
    QTest::newRow("offset range") << 10 << 110 << 35 << 75;
    QTest::newRow("empty range") << 5 << 5 << 5 << -1;
}

void TestFreezeTableView::followScrollBar()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, expected);
    Table t;
    QScrollBar *own = t.inner()->horizontalScrollBar();
    own->setRange(0, 300);
    own->setValue(7);
    QScrollBar driver(Qt::Horizontal);
    driver.setRange(min, max);
    connect(&driver, &QScrollBar::valueChanged, t.inner(), &FreezeTableView::setValue);
    t.inner()->setValue(value); // not from a scroll bar: ignored
    QCOMPARE(own->value(), 7);
    emit driver.valueChanged(value);
    QCOMPARE(own->value(), expected < 0 ? 7 : expected);
}

VX_TEST_MAIN(TestFreezeTableView)
#include "tst_vxfreezeview.moc"
