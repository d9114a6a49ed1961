// Dates and times: the month calendar and its navigation bounds, skin
// colours, the time pop-ups, the date-time edit, the calendar edit and the
// world clock, all on the kit's replaceable clock.

#include <widgetparts/rkcalendartimeedit.h>
#include <widgetparts/rkcalendartimewidget.h>
#include <widgetparts/rkclock.h>
#include <widgetparts/rkdatetimeedit.h>
#include <widgetparts/rkminiclockpannel.h>
#include <widgetparts/rktimeeditpopedit.h>

#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxappfolder/appfolder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

class TstCalendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nextMonthBoundedByToday_data();
    void nextMonthBoundedByToday();
    void previousMonthBoundedByMinimumYear();
    void bottomBar();
    void timeRowFollowsRange();
    void skinColours();

    void timePopups();
    void dateTimeEdit();
    void calendarEdit();

    void clockZones_data();
    void clockZones();
    void clockMenuAndMemory();

private:
    void setNow(const QDateTime &now);
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

void TstCalendar::initTestCase()
{
    // A skin folder with the skins the calendar tells apart.
    m_ws.reset(new VxTesting::TestWorkspace);
    AppFolder::setPath(m_ws->appPath());
    for (const char *skin : {"default", "black", "dark"})
        m_ws->writeFile(QStringLiteral("app/res/rkskin/%1/skin.ini").arg(QLatin1String(skin)), "[Skin]\n");
    QVERIFY(RkCore::instance()->changeSkin(QStringLiteral("default")));
}

void TstCalendar::cleanup()
{
    RkClock::setWallSource({});
    RkCore::instance()->changeSkin(QStringLiteral("default"));
}

void TstCalendar::setNow(const QDateTime &now)
{
    RkClock::setWallSource([now] { return now; });
}

namespace {
QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QLatin1String(name));
}
} // namespace

void TstCalendar::nextMonthBoundedByToday_data()
{
    QTest::addColumn<int>("todayDay");
    QTest::addColumn<int>("expectedMonth");
    QTest::newRow("10 March: stays in February") << 10 << 2;
    QTest::newRow("20 March: moves to March") << 20 << 3;
}

void TstCalendar::nextMonthBoundedByToday()
{
    QFETCH(int, todayDay);
    QFETCH(int, expectedMonth);
    setNow(QDateTime(QDate(2026, 3, todayDay), QTime(10, 0)));
    RkCalendarTimeWidget calendar(nullptr, true, true);
    calendar.setCurrentPage(2026, 2);
    button(&calendar, "CalendarRightMonthBtn")->click();
    QCOMPARE(calendar.monthShown(), expectedMonth);
    QCOMPARE(calendar.monthCombo()->currentText(), QString::number(expectedMonth));
    // Next year is never beyond today's year.
    button(&calendar, "CalendarRightYearBtn")->click();
    QCOMPARE(calendar.yearShown(), 2026);
}

void TstCalendar::previousMonthBoundedByMinimumYear()
{
    setNow(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
    RkCalendarTimeWidget calendar(nullptr, true, true);
    calendar.setCalendarMinDate(QDateTime(QDate(2025, 1, 20), QTime(0, 0)));
    calendar.setCurrentPage(2025, 2);
    button(&calendar, "CalendarLeftMonthBtn")->click();
    QCOMPARE(calendar.monthShown(), 1); // January of the minimum's year is allowed
    button(&calendar, "CalendarLeftMonthBtn")->click();
    QCOMPARE(calendar.monthShown(), 1);
    QCOMPARE(calendar.yearShown(), 2025);
    // A listed year above the maximum's year changes nothing.
    calendar.setCalendarMaxDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    const int shown = calendar.yearShown();
    calendar.yearCombo()->setCurrentText(QStringLiteral("2028"));
    QCOMPARE(calendar.yearShown(), shown);
}

void TstCalendar::bottomBar()
{
    setNow(QDateTime(QDate(2026, 3, 20), QTime(10, 11, 12)));
    RkCalendarTimeWidget dateOnly(nullptr, true, true);
    QVERIFY(!dateOnly.findChild<QWidget *>(QStringLiteral("CalendarTimeEidtWidget")));
    QSignalSpy set(&dateOnly, &RkCalendarTimeWidget::signalSetCalendarTime);
    QSignalSpy cleared(&dateOnly, &RkCalendarTimeWidget::signalClearDateTime);
    dateOnly.setSelectedDate(QDate(2026, 3, 5));
    button(&dateOnly, "CalendarEnsureBtn")->click();
    QCOMPARE(set.last().at(0).toDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    button(&dateOnly, "CalendarNowBtn")->click();
    QCOMPARE(set.last().at(0).toDateTime(), QDateTime(QDate(2026, 3, 20), QTime(10, 11, 12)));
    QCOMPARE(dateOnly.selectedDate(), QDate(2026, 3, 20));
    button(&dateOnly, "CalendarClearBtn")->click();
    QCOMPARE(cleared.count(), 1);

    RkCalendarTimeWidget bare(nullptr, true, false);
    QVERIFY(!button(&bare, "CalendarEnsureBtn"));
}

void TstCalendar::timeRowFollowsRange()
{
    setNow(QDateTime(QDate(2026, 3, 20), QTime(10, 11, 12)));
    RkCalendarTimeWidget calendar(nullptr, false, true);
    auto *hh = calendar.findChild<RkTimeEditPopEdit *>(QStringLiteral("hhTimeeditEdit"));
    auto *mm = calendar.findChild<RkTimeEditPopEdit *>(QStringLiteral("mmTimeeditEdit"));
    QVERIFY(hh && mm);
    calendar.setCalendarMinDate(QDateTime(QDate(2026, 3, 21), QTime(9, 30, 5)));
    QCOMPARE(hh->text(), QStringLiteral("09"));
    QCOMPARE(mm->text(), QStringLiteral("30"));
    calendar.setCalendarMinDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    calendar.setCalendarMaxDate(QDateTime(QDate(2026, 3, 1), QTime(8, 7, 6)));
    QCOMPARE(hh->text(), QStringLiteral("08"));
    QSignalSpy set(&calendar, &RkCalendarTimeWidget::signalSetCalendarTime);
    calendar.setSelectedDate(QDate(2026, 2, 2));
    button(&calendar, "CalendarEnsureBtn")->click();
    QCOMPARE(set.last().at(0).toDateTime(), QDateTime(QDate(2026, 2, 2), QTime(8, 7, 6)));
}

void TstCalendar::skinColours()
{
    setNow(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
    RkCalendarTimeWidget calendar(nullptr, true, true);
    calendar.setSelectedDate(QDate(2026, 3, 10));
    calendar.resize(300, 300);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCOMPARE(calendar.selectColor(), QColor(QStringLiteral("#0096ff")));

    QVERIFY(RkCore::instance()->changeSkin(QStringLiteral("black")));
    QCOMPARE(calendar.selectColor(), QColor(QStringLiteral("#8FA4C9")));
    QCOMPARE(calendar.bgColor(), QColor(QStringLiteral("#FFFFFF")));
    QCOMPARE(calendar.weekendColor(), QColor(QStringLiteral("#629AF8")));
    calendar.setSelectColor(Qt::red); // stored, not shown under "black"
    QCOMPARE(calendar.selectColor(), QColor(QStringLiteral("#8FA4C9")));

    auto *grid = calendar.findChild<QTableView *>();
    QVERIFY(grid);
    const QImage image = grid->viewport()->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        calendar.grab().save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/calendar-black.png"));
    // Find the selected day's fill and an ordinary weekday's.
    bool selected = false;
    bool weekday = false;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            selected |= c == QColor(QStringLiteral("#8FA4C9"));
            weekday |= c == QColor(QStringLiteral("#485366"));
        }
    }
    QVERIFY(selected);
    QVERIFY(weekday);

    QVERIFY(RkCore::instance()->changeSkin(QStringLiteral("default")));
    calendar.setStyleSheet(QString::fromUtf8([] {
        QFile f(QStringLiteral(":/controls/widgetparts.css"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()));
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS"))
        calendar.grab().save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/calendar.png"));
}

void TstCalendar::timePopups()
{
    RkTimePopWidget hours(nullptr, 0);
    QCOMPARE(hours.buttons().size(), 24);
    QCOMPARE(hours.buttons().last()->text(), QStringLiteral("23"));
    hours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hours));
    QCOMPARE(hours.buttons().at(10)->y(), hours.buttons().at(0)->y() + 20); // ten a row
    QCOMPARE(hours.buttons().at(20)->y(), hours.buttons().at(0)->y() + 40);
    RkTimePopWidget minutes(nullptr, 1);
    QCOMPARE(minutes.buttons().size(), 60);
    QCOMPARE(minutes.size(), QSize(229, 148));

    const QDate day(2026, 3, 20);
    const QDateTime min(day, QTime(9, 30, 0));
    const QDateTime max(day, QTime(23, 59, 59));
    const QDateTime current(day, QTime(9, 45, 10));
    minutes.setDateTime(min, max, current);
    QVERIFY(!minutes.buttons().at(29)->isEnabled());
    QVERIFY(minutes.buttons().at(30)->isEnabled());
    hours.setDateTime(min, max, current);
    QVERIFY(!hours.buttons().at(8)->isEnabled());
    QVERIFY(hours.buttons().at(9)->isEnabled());

    RkTimeEditPopEdit edit(nullptr, 0);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, QStringLiteral("12"));
    QVERIFY(edit.text().isEmpty()); // typing changes nothing
    QTest::mouseClick(&edit, Qt::RightButton);
    QVERIFY(!edit.popWidget());
    QTest::mouseClick(&edit, Qt::LeftButton);
    QVERIFY(edit.popWidget() && edit.popWidget()->isVisible());
    QSignalSpy chosen(&edit, &RkTimeEditPopEdit::signalTimeSelect);
    edit.popWidget()->buttons().at(7)->click();
    QCOMPARE(edit.text(), QStringLiteral("07"));
    QCOMPARE(chosen.last().at(0).toInt(), 7);
    QVERIFY(!edit.popWidget()->isVisible());
}

void TstCalendar::dateTimeEdit()
{
    RkDateTimeEdit edit;
    edit.setDate(QDate(2026, 3, 20));
    QSignalSpy changed(&edit, &RkDateTimeEdit::signalDateChanged);
    edit.setDate(QDate(2026, 3, 20));
    QCOMPARE(changed.count(), 0);
    edit.setDate(QDate(2026, 5, 2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2026, 3, 20));
    QCOMPARE(changed.at(0).at(1).toDate(), QDate(2026, 5, 2));
    QCOMPARE(edit.calendar()->monthShown(), 5);
    QCOMPARE(edit.calendar()->objectName(), QStringLiteral("CalendarPopWidget"));
}

void TstCalendar::calendarEdit()
{
    const QDateTime now(QDate(2026, 3, 20), QTime(10, 11, 12));
    setNow(now);
    RkCalendarTimeEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("2026-03-20"));
    QCOMPARE(edit.date(), now);
    QSignalSpy changed(&edit, &RkCalendarTimeEdit::dateChanged);

    button(edit.calendar(), "CalendarNowBtn")->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDateTime(), now);
    button(edit.calendar(), "CalendarClearBtn")->click();
    QVERIFY(edit.text().isEmpty());
    QCOMPARE(edit.date(), QDateTime(QDate(2106, 2, 7), QTime(6, 28, 15), Qt::UTC));
    QCOMPARE(changed.count(), 1);

    // Raising the minimum moves the value to it.
    edit.setCalendarMinDate(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    QCOMPARE(edit.text(), QStringLiteral("2026-04-01"));
    QCOMPARE(edit.date(), QDateTime(QDate(2026, 4, 1), QTime(9, 0)));

    QTest::keyClicks(&edit, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("2026-04-01"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::mouseClick(&edit, Qt::LeftButton);
    QVERIFY(edit.popFrame()->isVisible());
    edit.calendar()->setSelectedDate(QDate(2026, 4, 3));
    button(edit.calendar(), "CalendarEnsureBtn")->click();
    QCOMPARE(edit.text(), QStringLiteral("2026-04-03"));
    QVERIFY(!edit.popFrame()->isVisible());
}

void TstCalendar::clockZones_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    // 2026-03-20 23:30:00 UTC, whatever zone the machine runs in.
    QTest::newRow("Seoul, 9") << 9 << "08:30:00" << "汉城 2026/03/21";
    QTest::newRow("US east, -5") << -5 << "18:30:00" << "美东 2026/03/20";
    QTest::newRow("Beijing, 8") << 8 << "07:30:00" << "北京 2026/03/21";
}

void TstCalendar::clockZones()
{
    QFETCH(int, zone);
    QFETCH(QString, time);
    QFETCH(QString, date);
    setNow(QDateTime(QDate(2026, 3, 20), QTime(23, 30, 0), Qt::UTC).toLocalTime());
    RkMiniClockPannel clock;
    QVERIFY(clock.closeButton()->isVisibleTo(&clock)); // no parent: the close button stays
    QVariantMap state{{QStringLiteral("zone"), zone}};
    clock.restore(state);
    QCOMPARE(clock.timeLabel()->text(), time);
    QCOMPARE(clock.dateLabel()->text(), date);
}

void TstCalendar::clockMenuAndMemory()
{
    setNow(QDateTime(QDate(2026, 3, 20), QTime(23, 30, 0), Qt::UTC).toLocalTime());
    RkMiniClockPannel clock;
    QMenu *menu = clock.zoneMenu();
    QVERIFY(menu);
    QStringList names;
    for (QAction *a : menu->actions())
        names << a->text().section(QLatin1Char(' '), 0, 0);
    QCOMPARE(names, (QStringList{"北京", "旧金山", "美东", "汉城"}));
    QVERIFY(menu->actions().first()->isChecked());

    menu->actions().at(2)->trigger(); // 美东
    QCOMPARE(clock.currentZone(), -5);
    QVERIFY(!menu->actions().first()->isChecked());
    QVariantMap state;
    clock.save(state);
    QCOMPARE(state.value(QStringLiteral("zone")), QVariant(-5));

    clock.restore(QVariantMap());
    QCOMPARE(clock.currentZone(), 8);
    QVERIFY(menu->actions().first()->isChecked());
    QCOMPARE(clock.timeLabel()->text(), QStringLiteral("07:30:00"));

    clock.setTimeZoneMap({{9, QStringLiteral("汉城")}});
    QVERIFY(menu->actions().first()->text().startsWith(QStringLiteral("Beijing")));

    QWidget parent;
    RkMiniClockPannel child(&parent);
    QVERIFY(!child.closeButton()->isVisibleTo(&child));
    if (!qEnvironmentVariableIsEmpty("WIDGETPARTS_SHOTS")) {
        clock.setStyleSheet(QString::fromUtf8([] {
            QFile f(QStringLiteral(":/controls/clock.css"));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }()));
        clock.grab().save(qEnvironmentVariable("WIDGETPARTS_SHOTS") + QStringLiteral("/clock.png"));
    }
}

VX_TEST_MAIN(TstCalendar)
#include "tst_calendar.moc"
