// The task scheduler and the slim scroll bars it hides.

#include <widgetparts/rkclock.h>
#include <widgetparts/rkscheduler.h>
#include <widgetparts/rkviewscrollbarexpand.h>

#include <vxtesting/testmain.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

class TstRkScheduler : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { RkClock::setMonotonicSource({}); }
    void order_data();
    void order();
    void delayZeroNeverInsideSchedule();
    void abortAndResume();
    void cancel();
    void tasksMayScheduleAndCancel();
    void wallClockSetBackDelaysNothing();
    void destroyCallsNothing();

    void slimBarsHideAfterStayTime();
    void slimBarsFollowResize();
    void nullViewDoesNothing();
};

void TstRkScheduler::order_data()
{
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QList<int>>("expected"); // task numbers in running order
    QTest::newRow("same delay keeps order") << QList<int>{5, 5, 5} << QList<int>{0, 1, 2};
    QTest::newRow("shorter first") << QList<int>{5, 3} << QList<int>{1, 0};
    QTest::newRow("mixed") << QList<int>{20, 0, 10, 0} << QList<int>{1, 3, 2, 0};
}

void TstRkScheduler::order()
{
    QFETCH(QList<int>, delays);
    QFETCH(QList<int>, expected);
    RkScheduler scheduler;
    QList<int> ran;
    for (int i = 0; i < delays.size(); ++i)
        scheduler.Schedule([&ran, i] { ran << i; }, unsigned(delays.at(i)), unsigned(i));
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), delays.size(), 2000);
    QCOMPARE(ran, expected);
}

void TstRkScheduler::delayZeroNeverInsideSchedule()
{
    RkScheduler scheduler;
    bool ran = false;
    scheduler.Schedule([&] { ran = true; }, 0, 1);
    QVERIFY(!ran);
    QTRY_VERIFY_WITH_TIMEOUT(ran, 1000);
    QCOMPARE(scheduler.pendingCount(), 0);
}

void TstRkScheduler::abortAndResume()
{
    RkScheduler scheduler;
    QList<int> ran;
    scheduler.Schedule([&] { ran << 1; }, 5, 1);
    scheduler.Abort();
    QTest::qWait(40);
    QVERIFY(ran.isEmpty());
    QCOMPARE(scheduler.pendingCount(), 1);
    scheduler.Schedule([&] { ran << 2; }, 5, 2);
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 2, 1000);
    QCOMPARE(ran, (QList<int>{1, 2}));

    scheduler.Schedule([&] { ran << 3; }, 5, 3);
    scheduler.CancelAll();
    QCOMPARE(scheduler.pendingCount(), 0);
    QTest::qWait(30);
    QCOMPARE(ran.size(), 2);
    scheduler.Schedule([&] { ran << 4; }, 1, 4);
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 3, 1000);
}

void TstRkScheduler::cancel()
{
    RkScheduler scheduler;
    QList<int> ran;
    scheduler.Schedule([&] { ran << 1; }, 10, 7);
    scheduler.Schedule([&] { ran << 2; }, 5, 7);
    QVERIFY(!scheduler.CancelTask(9));
    QVERIFY(scheduler.CancelTask(7)); // the earlier-due one
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 1, 1000);
    QCOMPARE(ran, QList<int>{1});
}

void TstRkScheduler::tasksMayScheduleAndCancel()
{
    RkScheduler scheduler;
    QList<int> ran;
    scheduler.Schedule([&] { ran << 3; }, 30, 3);
    scheduler.Schedule([&] {
        ran << 1;
        QVERIFY(scheduler.CancelTask(3));
        scheduler.Schedule([&] { ran << 2; }, 0, 2);
    }, 0, 1);
    // A task that keeps scheduling itself does not hold the tick.
    int again = 0;
    std::function<void()> self = [&] {
        if (++again < 5)
            scheduler.Schedule(self, 0, 9);
    };
    scheduler.Schedule(self, 0, 9);
    QTRY_COMPARE_WITH_TIMEOUT(again, 5, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 2, 1000);
    QTest::qWait(50);
    QCOMPARE(ran, (QList<int>{1, 2}));
}

void TstRkScheduler::wallClockSetBackDelaysNothing()
{
    // Due times follow the monotonic clock only; the wall clock may jump.
    qint64 mono = 5000;
    RkClock::setMonotonicSource([&] { return mono; });
    RkClock::setWallSource([] { return QDateTime(QDate(2020, 1, 1), QTime(0, 0)); });
    RkScheduler scheduler;
    bool ran = false;
    scheduler.Schedule([&] { ran = true; }, 1000, 1);
    QTest::qWait(20);
    QVERIFY(!ran);
    mono += 998; // within 2 ms of the due time
    QTRY_VERIFY_WITH_TIMEOUT(ran, 1000);
    RkClock::setWallSource({});
}

void TstRkScheduler::destroyCallsNothing()
{
    bool ran = false;
    {
        RkScheduler scheduler;
        scheduler.Schedule([&] { ran = true; }, 0, 1);
    }
    QTest::qWait(20);
    QVERIFY(!ran);
}

namespace {
struct ViewFixture
{
    QStandardItemModel model{200, 3};
    QTableView view;
    ViewFixture()
    {
        view.setModel(&model);
        view.resize(400, 200);
        view.setColumnWidth(0, 60);
        view.setColumnWidth(1, 60);
        view.setColumnWidth(2, 60);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
};
} // namespace

void TstRkScheduler::slimBarsHideAfterStayTime()
{
    ViewFixture f;
    RkViewScrollbarExpand bars(&f.view);
    bars.setScrollbarStayTime(80);
    QVERIFY(bars.verticalBar()->isHidden());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&f.view, &enter);
    QVERIFY(bars.verticalBar()->isVisible());
    QVERIFY(bars.horizontalBar()->isHidden()); // the columns fit
    QTRY_VERIFY_WITH_TIMEOUT(bars.verticalBar()->isHidden(), 2000);

    // The slim bar scrolls the view.
    bars.verticalBar()->setValue(20);
    QCOMPARE(f.view.verticalScrollBar()->value(), 20);
    // The wheel moves by 20 rows.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&f.view, &wheel);
    QCOMPARE(f.view.verticalScrollBar()->value(), 40);
}

void TstRkScheduler::slimBarsFollowResize()
{
    ViewFixture f;
    RkViewScrollbarExpand bars(&f.view);
    f.view.resize(400, 300);
    QCoreApplication::processEvents();
    QCOMPARE(bars.verticalBar()->geometry().right(), 399);
    QCOMPARE(bars.verticalBar()->y(), f.view.horizontalHeader()->height());
    QCOMPARE(bars.horizontalBar()->geometry().bottom(), 299);
    QCOMPARE(bars.horizontalBar()->width(), 400 - 8);
}

void TstRkScheduler::nullViewDoesNothing()
{
    RkViewScrollbarExpand bars(nullptr);
    QVERIFY(!bars.verticalBar());
    bars.HideScrollBar();
    bars.initScrollbar();

    RkScrollArea area;
    area.setWidget(new QWidget);
    area.resize(100, 100);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(!area.verticalScrollBar()->isVisible());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&area, &enter);
    QVERIFY(area.verticalScrollBar()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&area, &leave);
    QVERIFY(!area.verticalScrollBar()->isVisible());
}

VX_TEST_MAIN(TstRkScheduler)
#include "tst_rkscheduler.moc"
