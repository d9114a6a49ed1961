#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <vxwidget/vxbuttongroupwidget.h>
#include <vxwidget/vxcompleter.h>
#include <vxwidget/vxlabel.h>
#include <vxwidget/vxlogwidget.h>
#include <vxwidget/vxmoneyqtylineedit.h>
#include <vxwidget/vxmulticombobox.h>
#include <vxwidget/vxquotationlabel.h>
#include <vxwidget/vxradiobutton.h>
#include <vxwidget/vxshortcutkeywidget.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace {

// Counts the polish calls a widget asks of its style.
class CountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    void polish(QWidget *widget) override
    {
        ++polished;
        QProxyStyle::polish(widget);
    }
    int polished = 0;
};

// Two 1x1 frames, 100 ms each, looping.
QByteArray twoFrameGif()
{
    return QByteArray::fromHex(
        "474946383961010001008000" "00ff00000000ff"
        "21ff0b4e45545343415045322e300301000000"
        "21f90400640000002c00000000010001000002024401" "00"
        "21f90400640000002c00000000010001000002024c01" "00"
        "3b");
}

QStringList codes(std::initializer_list<int> keys)
{
    QStringList list;
    for (int key : keys)
        list << QString::number(key);
    return list;
}

Qt::KeyboardModifiers modifierOf(int key)
{
    switch (key) {
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_Shift: return Qt::ShiftModifier;
    default: return Qt::NoModifier;
    }
}

} // namespace

class TestVxWidgetWidgets : public QObject
{
    Q_OBJECT

private slots:
    void moneyUnitForm_data();
    void moneyUnitForm();
    void moneyValidator_data();
    void moneyValidator();
    void moneyTypingStopsAtLimits();
    void moneyEnterReportsText_data();
    void moneyEnterReportsText();
    void roleData();

    void labelCheckedAndColourFlag();
    void buttonGroupIsExclusive();
    void buttonGroupClearAndRefill();

    void quotationModePolishesOnChange();

    void multiComboSelectionText();
    void multiComboSelectFromCodeIgnoresNoops();
    void multiComboUserClickSignals();
    void multiComboRemoveCheckedEntry();
    void multiComboOutOfRange();
    void multiComboNoSelectedTextWhileChecked();
    void multiComboKeepsSummaryOnIndexChange();
    void multiComboReturnConsumed();
    void multiComboClear();

    void completerMatching_data();
    void completerMatching();
    void completerSkin();

    void logWidgetLines();
    void logWidgetAnimation();

    void shortcutDefaults();
    void shortcutCapture_data();
    void shortcutCapture();
    void shortcutEarlyModifierRelease();
    void shortcutFromStoredCodes();
};

void TestVxWidgetWidgets::moneyUnitForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("units");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("short") << "123" << "123";
    QTest::newRow("four") << "1234" << "1234";
    QTest::newRow("wan") << "12345" << QStringLiteral("1万2345");
    QTest::newRow("eight") << "12345678" << QStringLiteral("1234万5678");
    QTest::newRow("yi zeros") << "100000000" << QStringLiteral("1亿0000万0000");
    QTest::newRow("decimals") << "123456789012.5" << QStringLiteral("1234亿5678万9012.5");
    QTest::newRow("thirteen") << "1234567890123" << QStringLiteral("12345亿6789万0123");
    QTest::newRow("trailing point") << "12." << "12.";
    QTest::newRow("wan point") << "12345.678" << QStringLiteral("1万2345.678");
}

void TestVxWidgetWidgets::moneyUnitForm()
{
    QFETCH(QString, text);
    QFETCH(QString, units);
    VxMoneyQtyLineEdit edit;
    edit.setText(QStringLiteral("9"));
    edit.setText(text);
    QCOMPARE(edit.toolTip(), units);
}

void TestVxWidgetWidgets::moneyValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("integer") << "123" << true;
    QTest::newRow("13 digits 3 decimals") << "1234567890123.123" << true;
    QTest::newRow("trailing point") << "12." << true;
    QTest::newRow("14th digit") << "12345678901234" << false;
    QTest::newRow("16 digits") << "1234567890123456" << false;
    QTest::newRow("4th decimal") << "1.1234" << false;
    QTest::newRow("second point") << "1.2.3" << false;
    QTest::newRow("minus") << "-1" << false;
    QTest::newRow("plus") << "+1" << false;
    QTest::newRow("letter") << "1a" << false;
    QTest::newRow("leading point") << ".5" << false;
}

void TestVxWidgetWidgets::moneyValidator()
{
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    VxMoneyQtyLineEdit edit;
    QVERIFY(edit.validator());
    int pos = 0;
    QString input = text;
    QCOMPARE(edit.validator()->validate(input, pos) != QValidator::Invalid, allowed);
}

void TestVxWidgetWidgets::moneyTypingStopsAtLimits()
{
    VxMoneyQtyLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("123456789012345"));
    QCOMPARE(edit.text(), QStringLiteral("1234567890123"));
    QTest::keyClicks(&edit, QStringLiteral(".45678x-"));
    QCOMPARE(edit.text(), QStringLiteral("1234567890123.456"));
    QCOMPARE(edit.toolTip(), QStringLiteral("12345亿6789万0123.456"));
}

void TestVxWidgetWidgets::moneyEnterReportsText_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void TestVxWidgetWidgets::moneyEnterReportsText()
{
    QFETCH(int, key);
    VxMoneyQtyLineEdit edit;
    edit.setText(QStringLiteral("100.5"));
    QStringList order;
    connect(&edit, &VxMoneyQtyLineEdit::signalComplete, this,
            [&](const QString &text) { order << QStringLiteral("complete:") + text; });
    connect(&edit, &QLineEdit::returnPressed, this, [&] { order << QStringLiteral("edit"); });
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(order, QStringList({QStringLiteral("complete:100.5"), QStringLiteral("edit")}));

    QTest::keyClick(&edit, Qt::Key_Escape);
    QCOMPARE(order.size(), 2);
}

void TestVxWidgetWidgets::roleData()
{
    VxMoneyQtyLineEdit edit;
    VxRadioButton radio;
    QVERIFY(!edit.getRoleData(Qt::UserRole).isValid());
    QVERIFY(!radio.getRoleData(Qt::UserRole).isValid());
    edit.setRoleData(Qt::UserRole, 1);
    edit.setRoleData(Qt::UserRole, QStringLiteral("B"));
    radio.setRoleData(Qt::UserRole, QStringLiteral("1"));
    QCOMPARE(edit.getRoleData(Qt::UserRole), QVariant(QStringLiteral("B")));
    QCOMPARE(radio.getRoleData(Qt::UserRole), QVariant(QStringLiteral("1")));
    QVERIFY(!radio.getRoleData(Qt::UserRole + 1).isValid());
}

void TestVxWidgetWidgets::labelCheckedAndColourFlag()
{
    VxLabel label;
    QVERIFY(!label.isChecked());
    QVERIFY(label.textColorFlag().isEmpty());
    QVERIFY(!label.getRoleData(Qt::UserRole).isValid());
    label.setRoleData(Qt::UserRole, 3);
    QCOMPARE(label.getRoleData(Qt::UserRole), QVariant(3));

    CountingStyle style;
    label.setStyle(&style);
    style.polished = 0;
    // The checked state re-polishes on every call, the colour flag only on a change.
    label.setChecked(true);
    label.setChecked(true);
    QCOMPARE(style.polished, 2);
    label.setTextColorFlag(QStringLiteral("red"));
    label.setTextColorFlag(QStringLiteral("red"));
    QCOMPARE(style.polished, 3);
    QVERIFY(label.setProperty("checked", false));
    QVERIFY(!label.isChecked());
    QCOMPARE(label.property("textColorFlag"), QVariant(QStringLiteral("red")));
    label.setStyle(nullptr);
}

void TestVxWidgetWidgets::buttonGroupIsExclusive()
{
    VxButtonGroupWidget group;
    auto *layout = qobject_cast<QHBoxLayout *>(group.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 5);
    QCOMPARE(layout->contentsMargins(), QMargins());

    QList<VxRadioButton *> radios;
    for (int i = 0; i < 3; ++i) {
        radios << new VxRadioButton(&group);
        group.addButton(radios.last());
    }
    QCOMPARE(group.buttons(), (QList<QAbstractButton *>{radios[0], radios[1], radios[2]}));
    QCOMPARE(layout->indexOf(radios[2]), 2);
    QVERIFY(!group.checkedButton());

    radios[0]->setChecked(true);
    radios[2]->setChecked(true);
    QVERIFY(!radios[0]->isChecked());
    QCOMPARE(group.checkedButton(), radios[2]);
}

void TestVxWidgetWidgets::buttonGroupClearAndRefill()
{
    VxButtonGroupWidget group;
    QPointer<VxRadioButton> old = new VxRadioButton(&group);
    group.addButton(old);
    old->setChecked(true);

    group.clear();
    QVERIFY(old.isNull());
    QVERIFY(group.buttons().isEmpty());
    QVERIFY(!group.checkedButton());
    QCOMPARE(group.layout()->count(), 0);

    auto *a = new VxRadioButton(&group);
    auto *b = new VxRadioButton(&group);
    group.addButton(a);
    group.addButton(b);
    a->setChecked(true);
    b->setChecked(true);
    QCOMPARE(group.buttons(), (QList<QAbstractButton *>{a, b}));
    QCOMPARE(group.layout()->count(), 2);
    QVERIFY(!a->isChecked());
    QCOMPARE(group.checkedButton(), b);
}

void TestVxWidgetWidgets::quotationModePolishesOnChange()
{
    VxQuotationLabel label;
    QCOMPARE(label.getLabelMode(), 0);
    QCOMPARE(label.property("labelMode"), QVariant(0));

    CountingStyle style;
    label.setStyle(&style);
    style.polished = 0;

    label.setLabelMode(2);
    label.setLabelMode(2);
    QCOMPARE(style.polished, 1);
    QCOMPARE(label.getLabelMode(), 2);

    QSignalSpy changed(&label, &VxQuotationLabel::labelModeChanged);
    QVERIFY(label.setProperty("labelMode", 1));
    QCOMPARE(label.getLabelMode(), 1);
    QCOMPARE(style.polished, 2);
    QVERIFY(label.setProperty("labelMode", 1));
    QCOMPARE(style.polished, 2);
    QCOMPARE(changed.count(), 0);

    label.loadSkin(QVariant());
    QVERIFY(label.styleSheet().isEmpty());
    label.loadSkin(QStringLiteral("VxQuotationLabel[labelMode=\"2\"] { color: red; }"));
    QVERIFY(label.styleSheet().contains(QStringLiteral("labelMode")));
    label.setStyle(nullptr);
}

void TestVxWidgetWidgets::multiComboSelectionText()
{
    VxMultiComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    box.setNoSelectedText(QStringLiteral("none"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("none"));
    QVERIFY(box.lineEdit()->isReadOnly());

    box.selectIndex(0, true);
    box.selectIndex(2, true);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("A;C"));
    QCOMPARE(box.lineEdit()->toolTip(), QStringLiteral("A;C"));
    QCOMPARE(box.getCurrentSelectedIndex(), (QList<int>{0, 2}));
    QCOMPARE(box.getCurrentSelectedIndexText(), (QList<QString>{"A", "C"}));
    QCOMPARE(box.getCurrentSelectedIndexData(), (QList<QVariant>{"A", "C"}));
    QVERIFY(box.isIndexSelected(2));
    QVERIFY(!box.isIndexSelected(1));

    box.selectIndex(0, false);
    box.selectIndex(2, false);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("none"));
    // From code an empty selection keeps the previous tool tip.
    QCOMPARE(box.lineEdit()->toolTip(), QStringLiteral("C"));
}

void TestVxWidgetWidgets::multiComboSelectFromCodeIgnoresNoops()
{
    VxMultiComboBox box;
    box.addItem(QStringLiteral("Acct 1"), 101);
    box.addItem(QStringLiteral("Acct 2"), 102);
    box.addItem(QStringLiteral("Acct 3"), 103);
    QSignalSpy clicked(&box, &VxMultiComboBox::signalIndexClicked);
    QSignalSpy changed(&box, &VxMultiComboBox::signalCurrentSelectedChanged);

    box.selectIndex(5, true);
    box.selectIndex(-1, true);
    QVERIFY(box.getCurrentSelectedIndex().isEmpty());
    box.selectIndex(1, true);
    box.selectIndex(1, true);
    QCOMPARE(box.getCurrentSelectedIndexData(), (QList<QVariant>{102}));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("Acct 2"));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestVxWidgetWidgets::multiComboUserClickSignals()
{
    VxMultiComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    box.setNoSelectedText(QStringLiteral("none"));
    box.selectIndex(0, true);
    const QList<QCheckBox *> checks = box.findChildren<QCheckBox *>();
    QCOMPARE(checks.size(), 3);
    QCOMPARE(checks[1]->toolTip(), QStringLiteral("B"));
    QCOMPARE(checks[1]->text(), QStringLiteral("B") + QString(37, QLatin1Char(' ')));

    QStringList order;
    connect(&box, &VxMultiComboBox::signalIndexClicked, this,
            [&](int index) { order << QString::number(index); });
    connect(&box, &VxMultiComboBox::signalCurrentSelectedChanged, this,
            [&](const QString &text) { order << text; });
    checks[1]->click();
    QCOMPARE(order, QStringList({"1", "A;B"}));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("A;B"));

    order.clear();
    checks[0]->click();
    checks[1]->click();
    QCOMPARE(order, QStringList({"0", "B", "1", ""}));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("none"));
    QCOMPARE(box.lineEdit()->toolTip(), QStringLiteral("none"));
}

void TestVxWidgetWidgets::multiComboRemoveCheckedEntry()
{
    VxMultiComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    box.selectIndex(1, true);
    box.selectIndex(2, true);
    QSignalSpy changed(&box, &VxMultiComboBox::signalCurrentSelectedChanged);

    box.removeItem(1);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("C"));
    QCOMPARE(box.itemText(1), QStringLiteral("C"));
    QCOMPARE(box.getCurrentSelectedIndex(), (QList<int>{1}));
    QCOMPARE(changed.count(), 0);

    box.removeItem(0);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("C"));
}

void TestVxWidgetWidgets::multiComboOutOfRange()
{
    VxMultiComboBox box;
    box.addItem(QStringLiteral("A"), 7);
    QCOMPARE(box.itemText(-1), QString());
    QVERIFY(!box.itemData(-1, Qt::UserRole).isValid());
    QVERIFY(!box.itemData(1, Qt::UserRole).isValid());
    QCOMPARE(box.itemData(0, Qt::UserRole), QVariant(7));
    QVERIFY(!box.isIndexSelected(-1));
    QVERIFY(!box.isIndexSelected(1));
}

void TestVxWidgetWidgets::multiComboNoSelectedTextWhileChecked()
{
    VxMultiComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    box.selectIndex(1, true);
    box.setNoSelectedText(QStringLiteral("all"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("B"));
    box.selectIndex(1, false);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("all"));
}

void TestVxWidgetWidgets::multiComboKeepsSummaryOnIndexChange()
{
    VxMultiComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    box.setNoSelectedText(QStringLiteral("none"));
    box.setCurrentIndex(1);
    box.lineEdit()->setText(QStringLiteral("typed"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("none"));
    box.selectIndex(0, true);
    box.setCurrentIndex(0);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("A"));
}

void TestVxWidgetWidgets::multiComboReturnConsumed()
{
    VxMultiComboBox box;
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(box.lineEdit(), &press));
    QVERIFY(!box.view()->isVisible());

    QTest::mouseRelease(box.lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(box.view()->isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&box, &enter));
    QTRY_VERIFY(!box.view()->isVisible());
}

void TestVxWidgetWidgets::multiComboClear()
{
    VxMultiComboBox box;
    box.setNoSelectedText(QStringLiteral("none"));
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    box.selectIndex(0, true);
    box.clear();
    QCOMPARE(box.count(), 0);
    QVERIFY(box.getCurrentSelectedIndex().isEmpty());
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("none"));

    box.addItems({QStringLiteral("X")});
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("none"));
    box.selectIndex(0, true);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("X"));
}

void TestVxWidgetWidgets::completerMatching_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("matches");
    QTest::newRow("code prefix") << "600" << QStringList({"600000", "600036"});
    QTest::newRow("case ignored") << "pf" << QStringList({"PFYH"});
    QTest::newRow("none") << "9" << QStringList();
    QTest::newRow("old list gone") << "000" << QStringList();
}

void TestVxWidgetWidgets::completerMatching()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, matches);
    VxCompleter completer;
    completer.setCaseSensitivity(Qt::CaseInsensitive);
    completer.setStringList({QStringLiteral("000001")});
    completer.setStringList({QStringLiteral("600000"), QStringLiteral("600036"), QStringLiteral("PFYH")});
    QCOMPARE(completer.model(), completer.stringListModel());
    completer.setCompletionPrefix(prefix);
    QStringList found;
    for (int i = 0; completer.setCurrentRow(i); ++i)
        found << completer.currentCompletion();
    QCOMPARE(found, matches);
}

void TestVxWidgetWidgets::completerSkin()
{
    VxCompleter completer;
    QVERIFY(qobject_cast<IHSkin *>(&completer));
    QVERIFY(completer.qt_metacast("com.morvelane.Plugin.ISkin"));
    completer.loadSkin(QStringLiteral("QListView { color: red; }"));
    completer.loadSkin(QVariant());
    QCOMPARE(completer.popup()->styleSheet(), QStringLiteral("QListView { color: red; }"));
}

void TestVxWidgetWidgets::logWidgetLines()
{
    VxLogWidget widget;
    auto *log = widget.findChild<QTextEdit *>();
    QVERIFY(log);
    QVERIFY(log->isReadOnly());
    QVERIFY(log->isHidden());
    widget.showLog(true);
    QVERIFY(!log->isHidden());

    widget.appendLog(QStringLiteral("a"));
    QTextCursor cursor = log->textCursor();
    cursor.movePosition(QTextCursor::Start);
    log->setTextCursor(cursor);
    widget.appendLog(QStringLiteral("b"));
    const QString text = log->toPlainText();
    QCOMPARE(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts), QStringList({"a", "b"}));
    QVERIFY(text.endsWith(QLatin1Char('\n')));

    widget.setLog(QStringLiteral("fresh"));
    QCOMPARE(log->toPlainText(), QStringLiteral("fresh"));
}

void TestVxWidgetWidgets::logWidgetAnimation()
{
    VxTesting::TestWorkspace workspace;
    QDir().mkpath(QStringLiteral("data/image"));
    QFile gif(QStringLiteral("data/image/dataservice.gif"));
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(twoFrameGif());
    gif.close();
    const QStringList saved = QDir::searchPaths(QStringLiteral("VXData"));
    QDir::setSearchPaths(QStringLiteral("VXData"), {QDir::current().absoluteFilePath("data")});

    {
        VxLogWidget widget;
        auto *movie = widget.findChild<QMovie *>();
        QVERIFY(movie);
        QVERIFY(movie->isValid());
        QCOMPARE(movie->state(), QMovie::NotRunning);

        widget.resize(120, 80);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(movie->state(), QMovie::NotRunning);
        QCOMPARE(movie->scaledSize(), widget.findChild<QLabel *>()->frameSize());

        widget.startLogger();
        widget.startLogger();
        QCOMPARE(movie->state(), QMovie::Running);
        QSignalSpy frames(movie, &QMovie::frameChanged);
        QVERIFY(frames.wait(1000));
        widget.resize(200, 100);
        QCOMPARE(movie->state(), QMovie::Running);
        widget.stopLogger();
        widget.stopLogger();
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }
    QDir::setSearchPaths(QStringLiteral("VXData"), saved);
}

void TestVxWidgetWidgets::shortcutDefaults()
{
    VxShortCutKeyWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("VxShortCutKeyWidget"));
    QCOMPARE(widget.getShortcutKeyId(), -1);
    QVERIFY(widget.getShortcutKeyDesc().isEmpty());
    auto *notify = widget.findChild<QLabel *>(QStringLiteral("label_notify"));
    QVERIFY(notify);
    QCOMPARE(notify->text(), QStringLiteral("直接按键盘进行设置"));
    auto *edit = widget.findChild<QLineEdit *>(QStringLiteral("lineEdit_key"));
    QVERIFY(edit && edit->isReadOnly());

    widget.setShortcutKeyDesc(QStringLiteral("Buy"));
    widget.setShortcutKeyId(4);
    QCOMPARE(widget.getShortcutKeyDesc(), QStringLiteral("Buy"));
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("label_desc"))->text(), QStringLiteral("Buy"));
    QCOMPARE(widget.getShortcutKeyId(), 4);
}

void TestVxWidgetWidgets::shortcutCapture_data()
{
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("emitted");

    QTest::newRow("ctrl a") << QList<int>{Qt::Key_Control, Qt::Key_A} << "Ctrl+A"
                            << codes({Qt::Key_Control, Qt::Key_A});
    QTest::newRow("shift f5") << QList<int>{Qt::Key_Shift, Qt::Key_F5} << "Shift+F5"
                              << codes({Qt::Key_Shift, Qt::Key_F5});
    // Keys keep the order they were pressed in; a held modifier is not added twice.
    QTest::newRow("alt ctrl del") << QList<int>{Qt::Key_Alt, Qt::Key_Control, Qt::Key_Delete}
                                  << "Alt+Ctrl+Del"
                                  << codes({Qt::Key_Alt, Qt::Key_Control, Qt::Key_Delete});
    QTest::newRow("plain f12") << QList<int>{Qt::Key_F12} << "F12" << codes({Qt::Key_F12});
    QTest::newRow("media key") << QList<int>{Qt::Key_VolumeUp} << "" << QStringList();
}

void TestVxWidgetWidgets::shortcutCapture()
{
    QFETCH(QList<int>, pressed);
    QFETCH(QString, shown);
    QFETCH(QStringList, emitted);

    VxShortCutKeyWidget widget;
    auto *edit = widget.findChild<QLineEdit *>(QStringLiteral("lineEdit_key"));
    QSignalSpy keys(&widget, &VxShortCutKeyWidget::signalKeys);
    Qt::KeyboardModifiers held;
    for (int key : pressed) {
        held |= modifierOf(key);
        QTest::keyPress(edit, Qt::Key(key), held);
    }
    QCOMPARE(edit->text(), shown);
    QTest::keyRelease(edit, Qt::Key(pressed.last()), held);
    QCOMPARE(keys.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty())
        QCOMPARE(keys.at(0).at(0).toStringList(), emitted);
    QCOMPARE(edit->text(), shown);

    // The rest of the releases find nothing recorded and stay quiet.
    for (int key : pressed)
        QTest::keyRelease(edit, Qt::Key(key), Qt::NoModifier);
    QCOMPARE(keys.count(), emitted.isEmpty() ? 0 : 1);
}

void TestVxWidgetWidgets::shortcutEarlyModifierRelease()
{
    VxShortCutKeyWidget widget;
    auto *edit = widget.findChild<QLineEdit *>(QStringLiteral("lineEdit_key"));
    QSignalSpy keys(&widget, &VxShortCutKeyWidget::signalKeys);

    QTest::keyPress(edit, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyRelease(edit, Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toStringList(), codes({Qt::Key_Shift}));

    // A fresh combination starts after the release.
    QTest::keyPress(edit, Qt::Key_F5, Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("F5"));
}

void TestVxWidgetWidgets::shortcutFromStoredCodes()
{
    VxShortCutKeyWidget widget;
    auto *edit = widget.findChild<QLineEdit *>(QStringLiteral("lineEdit_key"));
    widget.setShortcutKey(QStringList({"16777249", "999999", "65"}));
    QCOMPARE(edit->text(), QStringLiteral("Ctrl+A"));

    QSignalSpy keys(&widget, &VxShortCutKeyWidget::signalKeys);
    QTest::keyPress(edit, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(edit->text(), QStringLiteral("Ctrl+A+Alt"));
    QTest::keyRelease(edit, Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toStringList(), codes({Qt::Key_Control, Qt::Key_A, Qt::Key_Alt}));
}

VX_TEST_MAIN(TestVxWidgetWidgets)

#include "tst_vxwidget_widgets.moc"
