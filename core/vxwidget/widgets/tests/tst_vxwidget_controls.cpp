#include <vxtesting/testmain.h>

#include <vxwidget/vxdateedit.h>
#include <vxwidget/vxkeynames.h>
#include <vxwidget/vxlineedit.h>
#include <vxwidget/vxlinkagecombox.h>
#include <vxwidget/vxmenu.h>
#include <vxwidget/vxpushbutton.h>
#include <vxwidget/vxshadowframe.h>
#include <vxwidget/vxslidingstackedwidget.h>

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QtTest>

class TestVxWidgetControls : public QObject
{
    Q_OBJECT

private slots:
    void keyNames_data();
    void keyNames();
    void keyNameTableSize();
    void modifierNames_data();
    void modifierNames();

    void roleData();

    void lineEditReportsReturn_data();
    void lineEditReportsReturn();

    void linkageComboxColours();

    void pushButtonHoverAndFocus();
    void pushButtonSetters();

    void shadowOutlines();
    void shadowFramePath();
    void shadowFrameFocus();
    void shadowFrameSetters();

    void dateEditNullable();
    void dateEditDigitFillsToday();
    void dateEditBackspaceEmpties();
    void dateEditValidate();
    void dateEditTabLeavesWhileEmpty();
    void dateEditCalendarFillsToday();
    void dateEditNotNullable();
    void dateEditSizeHint();

    void slidingIndexWraps_data();
    void slidingIndexWraps();
    void slidingNextPrev();
    void slidingDropsSecondRequest();
};

void TestVxWidgetControls::keyNames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("esc") << int(Qt::Key_Escape) << "Esc";
    QTest::newRow("delete keeps later name") << int(Qt::Key_Delete) << "Del";
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << "Shift+Tab";
    QTest::newRow("meta") << int(Qt::Key_Meta) << "Win";
    QTest::newRow("altgr") << int(Qt::Key_AltGr) << "Ctrl+Alt+";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << "PgDown";
    QTest::newRow("F1") << int(Qt::Key_F1) << "F1";
    QTest::newRow("F35") << int(Qt::Key_F35) << "F35";
    QTest::newRow("after F35") << int(Qt::Key_F35) + 1 << "";
    QTest::newRow("space") << int(Qt::Key_Space) << "Space";
    QTest::newRow("exclam") << 0x21 << "!";
    QTest::newRow("digit 0") << int(Qt::Key_0) << "0";
    QTest::newRow("at") << 0x40 << "@";
    QTest::newRow("A") << int(Qt::Key_A) << "A";
    QTest::newRow("Z") << int(Qt::Key_Z) << "Z";
    QTest::newRow("grave") << 0x60 << "`";
    QTest::newRow("lower a") << 0x61 << "";
    QTest::newRow("brace") << 0x7B << "{";
    QTest::newRow("tilde") << 0x7E << "~";
    QTest::newRow("del char") << 0x7F << "";
    QTest::newRow("unknown") << int(Qt::Key_VolumeUp) << "";
}

void TestVxWidgetControls::keyNames()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QCOMPARE(VxKeyNames::keyName(key), name);
}

void TestVxWidgetControls::keyNameTableSize()
{
    QCOMPARE(VxKeyNames::keyNameTable().size(), 132);
    QCOMPARE(VxKeyNames::modifierNameTable().size(), 6);
}

void TestVxWidgetControls::modifierNames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("shift") << int(Qt::Key_Shift) << "Shift";
    QTest::newRow("control") << int(Qt::Key_Control) << "Ctrl";
    QTest::newRow("meta key") << int(Qt::Key_Meta) << "Win";
    QTest::newRow("alt") << int(Qt::Key_Alt) << "Alt";
    QTest::newRow("meta flag") << int(Qt::MetaModifier) << "Meta";
    QTest::newRow("keypad flag") << int(Qt::KeypadModifier) << "Keypad";
    QTest::newRow("letter") << int(Qt::Key_A) << "";
}

void TestVxWidgetControls::modifierNames()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QCOMPARE(VxKeyNames::modifierName(key), name);
}

void TestVxWidgetControls::roleData()
{
    VxLineEdit edit;
    QVERIFY(!edit.getRoleData(Qt::UserRole).isValid());
    edit.setRoleData(Qt::UserRole, 5);
    edit.setRoleData(Qt::UserRole, QStringLiteral("x"));
    QCOMPARE(edit.getRoleData(Qt::UserRole), QVariant(QStringLiteral("x")));
    QVERIFY(!edit.getRoleData(Qt::UserRole + 1).isValid());

    VxMenu menu(QStringLiteral("m"));
    QCOMPARE(menu.title(), QStringLiteral("m"));
    QVERIFY(!menu.getData(Qt::UserRole).isValid());
    menu.setData(Qt::UserRole, 7);
    QCOMPARE(menu.getData(Qt::UserRole), QVariant(7));
}

void TestVxWidgetControls::lineEditReportsReturn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("emitted");
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("other") << int(Qt::Key_Tab) << 0;
}

void TestVxWidgetControls::lineEditReportsReturn()
{
    QFETCH(int, key);
    QFETCH(int, emitted);
    VxLineEdit edit;
    edit.setText(QStringLiteral("600000"));
    QSignalSpy complete(&edit, &VxLineEdit::signalComplete);
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(complete.count(), emitted);
    if (emitted)
        QCOMPARE(complete.at(0).at(0).toString(), QStringLiteral("600000"));
    // The key still reaches the line edit.
    QCOMPARE(returned.count(), emitted);
}

void TestVxWidgetControls::linkageComboxColours()
{
    VxLinkageCombox box;
    box.setBackgroundRgba(QStringLiteral("255,0,0,128"));
    QCOMPARE(box.styleSheet(), QStringLiteral("VxLinkageCombox{background:rgba(255,0,0,128);}"));

    VxLinkageCombox editable;
    editable.setEditable(true);
    editable.setBackgroundRgba(QStringLiteral("1,2,3,4"));
    QCOMPARE(editable.lineEdit()->styleSheet(), QStringLiteral("QLineEdit{background:rgba(1,2,3,4);}"));
    QVERIFY(editable.styleSheet().isEmpty());
}

void TestVxWidgetControls::pushButtonHoverAndFocus()
{
    VxPushButton button(QStringLiteral("ok"));
    QVERIFY(button.isCheckable());
    QVERIFY(!button.isChecked());

    QEvent enter(QEvent::HoverEnter);
    QApplication::sendEvent(&button, &enter);
    QVERIFY(button.isChecked());
    // A click toggles, but leaving clears the look whatever was clicked.
    QTest::mouseClick(&button, Qt::LeftButton);
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(&button, &leave);
    QVERIFY(!button.isChecked());

    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&button, &focusIn);
    QVERIFY(button.isChecked());
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&button, &focusOut);
    QVERIFY(!button.isChecked());
}

void TestVxWidgetControls::pushButtonSetters()
{
    VxPushButton button;
    QCOMPARE(button.margin(), 5);
    QCOMPARE(button.raduis(), 6);
    QVERIFY(!button.bgColor().isValid());
    QCOMPARE(button.borderColor(), QColor(QStringLiteral("#4fb7ff")));
    button.setMargin(2);
    button.setRaduis(3);
    button.setBgColor(Qt::red);
    button.setBorderColor(Qt::blue);
    QCOMPARE(button.property("margin").toInt(), 2);
    QCOMPARE(button.property("raduis").toInt(), 3);
    QCOMPARE(button.property("bgColor").value<QColor>(), QColor(Qt::red));
    QCOMPARE(button.property("borderColor").value<QColor>(), QColor(Qt::blue));

    button.loadSkin(QStringLiteral("VxPushButton{margin:1px;}"));
    QCOMPARE(button.styleSheet(), QStringLiteral("VxPushButton{margin:1px;}"));
    button.loadSkin(QVariant());
    QCOMPARE(button.styleSheet(), QStringLiteral("VxPushButton{margin:1px;}"));
}

void TestVxWidgetControls::shadowOutlines()
{
    const QSize size(200, 100);
    const auto outlines = VxShadowFrame::shadowOutlines(size, 10);
    const QList<int> expected{150, 100, 79, 63, 50, 38, 27, 17, 8, 0};
    QCOMPARE(outlines.size(), expected.size());
    for (int i = 0; i < outlines.size(); ++i) {
        QCOMPARE(outlines.at(i).alpha, expected.at(i));
        QCOMPARE(outlines.at(i).rect, QRect(10 - i, 10 - i, 180 + 2 * i, 80 + 2 * i));
    }
    QCOMPARE(VxShadowFrame::bodyRect(size, 10), QRect(10, 10, 180, 80));
    // Alphas below zero count as zero.
    const auto wide = VxShadowFrame::shadowOutlines(QSize(400, 400), 12);
    QCOMPARE(wide.last().alpha, 0);
    QCOMPARE(wide.at(10).alpha, 0);
    QVERIFY(VxShadowFrame::shadowOutlines(size, 0).isEmpty());
}

void TestVxWidgetControls::shadowFramePath()
{
    const QRect rect(10, 10, 180, 80);
    const QPainterPath square = VxShadowFrame::framePath(rect, 0);
    QVERIFY(square.contains(QPointF(10.5, 10.5)));
    QCOMPARE(square.fillRule(), Qt::WindingFill);
    const QPainterPath rounded = VxShadowFrame::framePath(rect, 50);
    QVERIFY(!rounded.contains(QPointF(10.5, 10.5)));
    QVERIFY(rounded.contains(QPointF(100, 50)));
    QCOMPARE(rounded.boundingRect(), QRectF(rect));
}

void TestVxWidgetControls::shadowFrameFocus()
{
    VxShadowFrame frame;
    QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
    frame.setShadowColor(Qt::green);

    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&frame, &focusIn);
    QCOMPARE(frame.shadowColor(), QColor(QStringLiteral("#4fb7ff")));
    QVERIFY(frame.isFocused());

    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&frame, &focusOut);
    QCOMPARE(frame.shadowColor(), QColor(0, 0, 0, 50));
    QVERIFY(!frame.isFocused());
    QCOMPARE(frame.outlineColor(), QColor(0, 0, 0, 50));

    frame.setSelected(true);
    QCOMPARE(frame.outlineColor(), QColor(QStringLiteral("#4fb7ff")));

    // Painting runs through the whole band without trouble.
    frame.resize(120, 80);
    frame.setBgColor(Qt::white);
    QImage image(frame.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    frame.render(&image);
    QCOMPARE(QColor(image.pixel(60, 40)), QColor(Qt::white));
}

void TestVxWidgetControls::shadowFrameSetters()
{
    VxShadowFrame frame;
    QCOMPARE(frame.margin(), 10);
    QCOMPARE(frame.radius(), 6);
    QVERIFY(!frame.bgColor().isValid());
    QCOMPARE(frame.shadowColor(), QColor(0, 0, 0, 50));
    QCOMPARE(frame.borderColor(), QColor(QStringLiteral("#4fb7ff")));
    QVERIFY(!frame.getSelected());
    frame.setProperty("margin", 4);
    frame.setProperty("radius", 0);
    frame.setProperty("borderColor", QColor(Qt::red));
    QCOMPARE(frame.margin(), 4);
    QCOMPARE(frame.radius(), 0);
    QCOMPARE(frame.borderColor(), QColor(Qt::red));
}

static QLineEdit *innerEdit(QWidget *edit)
{
    return edit->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"));
}

void TestVxWidgetControls::dateEditNullable()
{
    VxDateEdit edit(QDate(2024, 3, 15));
    edit.setNullable(true);
    QVERIFY(edit.isNullable());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    edit.setDate(QDate());
    QVERIFY(edit.isNull());
    QVERIFY(!edit.date().isValid());
    QVERIFY(!edit.dateTime().isValid());
    QVERIFY(!edit.time().isValid());
    QVERIFY(innerEdit(&edit)->text().isEmpty());
    edit.repaint();
    QVERIFY(innerEdit(&edit)->text().isEmpty());
    // The old value stays underneath.
    QCOMPARE(edit.QDateEdit::date(), QDate(2024, 3, 15));

    edit.setDate(QDate(2025, 1, 2));
    QVERIFY(!edit.isNull());
    QCOMPARE(edit.date(), QDate(2025, 1, 2));
    QVERIFY(!innerEdit(&edit)->text().isEmpty());

    edit.setDateTime(QDateTime());
    QVERIFY(edit.isNull());
    edit.setTime(QTime(10, 0));
    QVERIFY(!edit.isNull());
    edit.setTime(QTime());
    QVERIFY(edit.isNull());

    // Switching nullable off shows the value again.
    edit.setNullable(false);
    QVERIFY(!edit.isNull());
    QCOMPARE(edit.date(), QDate(2025, 1, 2));
    QVERIFY(!innerEdit(&edit)->text().isEmpty());
}

void TestVxWidgetControls::dateEditDigitFillsToday()
{
    VxDateEdit edit(QDate(2000, 1, 1));
    edit.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit.setNullable(true);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setDate(QDate());
    QVERIFY(edit.isNull());

    QTest::keyClick(&edit, Qt::Key_2);
    QVERIFY(!edit.isNull());
    QVERIFY(edit.date().isValid());
    QVERIFY(edit.date() != QDate(2000, 1, 1));
    QVERIFY(innerEdit(&edit)->text().contains(QLatin1Char('2')));
}

void TestVxWidgetControls::dateEditBackspaceEmpties()
{
    VxDateEdit edit(QDate(2024, 6, 1));
    edit.setNullable(true);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    innerEdit(&edit)->selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(edit.isNull());
    QVERIFY(!edit.date().isValid());
    QVERIFY(innerEdit(&edit)->text().isEmpty());
}

namespace {
struct DateEditProbe : VxDateEdit
{
    using VxDateEdit::validate;
};
} // namespace

void TestVxWidgetControls::dateEditValidate()
{
    DateEditProbe edit;
    edit.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    QString text = QStringLiteral("garbage");
    int pos = 0;
    QCOMPARE(edit.validate(text, pos), QValidator::Invalid);
    edit.setNullable(true);
    QCOMPARE(edit.validate(text, pos), QValidator::Invalid);
    edit.setDate(QDate());
    QCOMPARE(edit.validate(text, pos), QValidator::Acceptable);
}

void TestVxWidgetControls::dateEditTabLeavesWhileEmpty()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new VxDateEdit(QDate(2024, 6, 1));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    auto *next = new QLineEdit;
    layout->addWidget(edit);
    layout->addWidget(next);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // While filled, Tab steps through the sections and keeps the focus.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(edit->hasFocus());

    edit->setNullable(true);
    edit->setDate(QDate());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(next->hasFocus());
    QVERIFY(edit->isNull());
}

void TestVxWidgetControls::dateEditCalendarFillsToday()
{
    VxDateEdit edit(QDate(2000, 1, 1));
    edit.setCalendarPopup(true);
    edit.setNullable(true);
    edit.resize(160, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setDate(QDate());
    // The drop-down arrow sits at the right end.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit.width() - 5, edit.height() / 2));
    QWidget *popup = edit.findChild<QWidget *>(QStringLiteral("qt_datetimedit_calendar"));
    QVERIFY(popup && popup->isVisible());
    QVERIFY(!edit.isNull());
    QCOMPARE(edit.date(), QDate::currentDate());
    popup->hide();
}

void TestVxWidgetControls::dateEditNotNullable()
{
    VxDateEdit edit(QDate(2024, 6, 1));
    QVERIFY(!edit.isNullable());
    edit.setDate(QDate());
    QVERIFY(!edit.isNull());
    QCOMPARE(edit.date(), QDate(2024, 6, 1));

    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    innerEdit(&edit)->selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QVERIFY(!edit.isNull());
    QVERIFY(edit.date().isValid());
}

void TestVxWidgetControls::dateEditSizeHint()
{
    VxDateEdit edit;
    QDateEdit plain;
    QCOMPARE(edit.sizeHint(), plain.sizeHint() + QSize(3, 0));
    QCOMPARE(edit.minimumSizeHint(), plain.minimumSizeHint() + QSize(3, 0));
}

namespace {
struct SlidingFixture
{
    VxSlidingStackedWidget stack;
    QList<QWidget *> pages;
    explicit SlidingFixture(int count)
    {
        stack.resize(200, 100);
        for (int i = 0; i < count; ++i) {
            auto *page = new QLabel(QString::number(i));
            pages << page;
            stack.addWidget(page);
        }
        stack.setSpeed(20);
        stack.show();
    }
};
} // namespace

void TestVxWidgetControls::slidingIndexWraps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QPoint>("leavingTo");
    QTest::newRow("count wraps to 0, right to left") << 1 << 3 << false << 0 << QPoint(-200, 0);
    QTest::newRow("count wraps to 0, top to bottom") << 1 << 3 << true << 0 << QPoint(0, 100);
    QTest::newRow("-1 wraps to last, left to right") << 0 << -1 << false << 2 << QPoint(200, 0);
    QTest::newRow("-1 wraps to last, bottom to top") << 0 << -1 << true << 2 << QPoint(0, -100);
    QTest::newRow("forward, automatic") << 0 << 2 << false << 2 << QPoint(-200, 0);
    QTest::newRow("back, automatic") << 2 << 1 << false << 1 << QPoint(200, 0);
}

void TestVxWidgetControls::slidingIndexWraps()
{
    QFETCH(int, start);
    QFETCH(int, target);
    QFETCH(bool, vertical);
    QFETCH(int, expected);
    QFETCH(QPoint, leavingTo);

    SlidingFixture f(3);
    f.stack.setCurrentIndex(start);
    f.stack.setVerticalMode(vertical);
    f.stack.setAnimation(QEasingCurve::Linear);
    QWidget *leaving = f.pages.at(start);
    const QPoint leavingFrom = leaving->pos();
    QSignalSpy started(&f.stack, &VxSlidingStackedWidget::animationStarted);
    QSignalSpy finished(&f.stack, &VxSlidingStackedWidget::animationFinished);

    f.stack.slideInIdx(target);
    QCOMPARE(started.count(), 1);
    QVERIFY(f.stack.isActive());
    // The incoming page starts opposite to where the leaving page goes.
    QCOMPARE(f.pages.at(expected)->pos(), -leavingTo);
    QVERIFY(f.pages.at(expected)->isVisible());

    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.stack.currentIndex(), expected);
    QVERIFY(!f.stack.isActive());
    QVERIFY(!leaving->isVisible());
    QCOMPARE(leaving->pos(), leavingFrom);
    QCOMPARE(f.pages.at(expected)->pos(), QPoint(0, 0));
}

void TestVxWidgetControls::slidingNextPrev()
{
    SlidingFixture f(2);
    QSignalSpy started(&f.stack, &VxSlidingStackedWidget::animationStarted);
    QSignalSpy finished(&f.stack, &VxSlidingStackedWidget::animationFinished);
    QVERIFY(f.stack.hasNext());
    QVERIFY(!f.stack.hasPrev());

    f.stack.slideInPrev(); // first page, no wrap
    QCOMPARE(started.count(), 0);
    f.stack.slideInNext();
    QVERIFY(finished.wait(2000));
    QCOMPARE(f.stack.currentIndex(), 1);
    QVERIFY(!f.stack.hasNext());
    QVERIFY(f.stack.hasPrev());

    f.stack.slideInNext(); // last page, no wrap
    QCOMPARE(started.count(), 1);
    f.stack.slideInIdx(1); // already current
    QCOMPARE(started.count(), 1);
    QVERIFY(!f.stack.isActive());

    f.stack.setWrap(true);
    f.stack.slideInNext();
    QCOMPARE(started.count(), 2);
    QVERIFY(finished.wait(2000));
    QCOMPARE(f.stack.currentIndex(), 0);
}

void TestVxWidgetControls::slidingDropsSecondRequest()
{
    SlidingFixture f(3);
    f.stack.setSpeed(200);
    QSignalSpy started(&f.stack, &VxSlidingStackedWidget::animationStarted);
    QSignalSpy finished(&f.stack, &VxSlidingStackedWidget::animationFinished);
    f.stack.slideInIdx(1);
    f.stack.slideInIdx(2);
    f.stack.slideInNext();
    QCOMPARE(started.count(), 1);
    QVERIFY(finished.wait(3000));
    QTest::qWait(250);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.stack.currentIndex(), 1);
    QVERIFY(!f.pages.at(2)->isVisible());
}

VX_TEST_MAIN(TestVxWidgetControls)
#include "tst_vxwidget_controls.moc"
