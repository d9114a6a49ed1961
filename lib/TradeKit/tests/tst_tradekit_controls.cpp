// Inputs, the keyboard chain, buttons, combo boxes, account choosers, radio
// and button groups, and labels, offscreen.

#include <TradeKit/dazazaaccountcombobox.h>
#include <TradeKit/dazazacombobox.h>
#include <TradeKit/dazazadateedit.h>
#include <TradeKit/dazazaexecwidget.h>
#include <TradeKit/tradekit.h>
#include <TradeKit/dazazalabels.h>
#include <TradeKit/dazazapushbutton.h>
#include <TradeKit/dazazaradiogroup.h>
#include <TradeKit/dazazashortcutassist.h>
#include <TradeKit/dazazaspinbox.h>
#include <TradeKit/shortcutregistry.h>

#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/dazaza_values.h>
#include <vxtesting/modalresponder.h>
#include <vxtradefixtures/staticconfigfixture.h>
#include <vxtesting/testmain.h>

#include <vxwidget/vxmessagebox.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A page that feeds its keys to a focus assist.
class Page : public QWidget
{
public:
    Page() : assist(this) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const DazazaShortCutAssist::ResultEnum result = assist.CatchEvent(watched, event);
        if (event->type() == QEvent::KeyPress)
            last = result;
        return result == DazazaShortCutAssist::FocusMoved;
    }
    DazazaShortCutAssist assist;
    int last = 0;
};

// Answers the next message box and keeps its text.
void answerBox(VxTesting::ModalResponder &responder, QStringList *texts, bool accept = true)
{
    responder.answerNext([texts, accept](QWidget *w) {
        if (auto *box = qobject_cast<VxMessageBox *>(w))
            *texts << box->messageText();
        if (auto *dlg = qobject_cast<QDialog *>(w))
            accept ? dlg->accept() : dlg->reject();
    });
}

// A panel with a changeable size and title.
class Panel : public DazazaExecWidget
{
public:
    QSize wanted = QSize(200, 100);
    QString caption = QStringLiteral("one");
    bool modal = true;
    bool resizable = false;

protected:
    QSize fixedSize() override { return wanted; }
    QString title() override { return caption; }
    bool widgetModal() override { return modal; }
    bool sizeCanChange() override { return resizable; }
    bool titleCanChange() override { return true; }
};

tagUserAccountInfo account(const QString &trading, const QString &fund, const QString &name,
                           const QString &pass = QStringLiteral("1"))
{
    tagUserAccountInfo a;
    a.tradingAccount = trading;
    a.fundAccount = fund;
    a.fundAccountName = name;
    a.passStatus = pass;
    a.clientNo = QStringLiteral("C") + trading;
    return a;
}
} // namespace

class TestTradeKitControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        VxTesting::StaticConfigFixture::load();
        VxTesting::StaticConfigFixture::set(QStringLiteral("InputStatusStyle"), QStringLiteral("3"),
                                            QStringLiteral("{border:1px solid red;}"));
    }

    void focusChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("result");
        QTest::newRow("tab next in row") << "e1" << int(Qt::Key_Tab) << "e2" << 1;
        QTest::newRow("tab to next row") << "e2" << int(Qt::Key_Tab) << "spin" << 1;
        QTest::newRow("return like tab") << "spin" << int(Qt::Key_Return) << "b1" << 1;
        QTest::newRow("tab wraps to first row") << "b2" << int(Qt::Key_Tab) << "e1" << 1;
        QTest::newRow("right wraps in row") << "e2" << int(Qt::Key_Right) << "e1" << 1;
        QTest::newRow("left wraps to row end") << "e1" << int(Qt::Key_Left) << "e2" << 1;
        QTest::newRow("down to shorter row") << "e2" << int(Qt::Key_Down) << "spin" << 1;
        QTest::newRow("up wraps to last row skipping disabled") << "e2" << int(Qt::Key_Up) << "b2" << 1;
        QTest::newRow("backtab not moved") << "e1" << int(Qt::Key_Backtab) << "" << 0;
        QTest::newRow("ignored tab left to the widget") << "ign" << int(Qt::Key_Tab) << "" << 0;
        QTest::newRow("direct link") << "e2" << int(Qt::Key_Return) << "b2" << 1;
        QTest::newRow("tab in inner line edit") << "dateInner" << int(Qt::Key_Tab) << "e1" << 1;
        QTest::newRow("single widget row: right to itself") << "spin" << int(Qt::Key_Right) << "spin" << 1;
    }

    void focusChain()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(int, result);

        Page page;
        auto *e1 = new QLineEdit(&page);
        auto *e2 = new QLineEdit(&page);
        auto *spin = new DazazaSpinBox(&page);
        auto *b1 = new QPushButton(QStringLiteral("b1"), &page);
        auto *disabled = new QPushButton(QStringLiteral("d"), &page);
        auto *b2 = new QPushButton(QStringLiteral("b2"), &page);
        auto *ign = new QLineEdit(&page);
        auto *date = new DazazaDateEdit(&page);
        date->SetMode(0);
        disabled->setEnabled(false);
        QList<QWidget *> row0{e1, e2};
        QList<QWidget *> row2{b1, disabled, b2};
        page.assist.AddWidgetList(row0);
        page.assist.AddWidget(spin);
        page.assist.AddWidgetList(row2);
        if (from == QLatin1String("ign")) {
            page.assist.AddWidget(ign);
            ignoreKeyList keys;
            keys.ignoreTab = true;
            page.assist.AddIgnoreList(ign, keys);
        }
        if (from == QLatin1String("dateInner")) {
            // The date box is the last row: Tab in its line edit wraps to the first row.
            page.assist.AddWidget(date);
        }
        QVERIFY(page.assist.SetDirectLink(e2, b2, Qt::Key_Return));
        QVERIFY(!page.assist.SetDirectLink(e2, b2, Qt::Key_Tab));
        const QMap<QString, QWidget *> byName{{"e1", e1}, {"e2", e2}, {"spin", spin}, {"b1", b1},
                                              {"b2", b2}, {"ign", ign}, {"dateInner", date->lineEdit()}};
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QWidget *start = byName.value(from);
        start->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), start);
        if (key == Qt::Key_Return && from == QLatin1String("spin"))
            spin->setValue(5);
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(page.last, result);
        if (to.isEmpty())
            return;
        QWidget *expected = byName.value(to);
        QWidget *focused = QApplication::focusWidget();
        if (to == QLatin1String("spin"))
            QVERIFY(focused == spin || focused->parentWidget() == spin);
        else
            QCOMPARE(focused, expected);
    }

    void focusChainRules()
    {
        Page page;
        auto *edit = new QLineEdit(QStringLiteral("abc"), &page);
        auto *qty = new DazazaSpinBox(&page);
        auto *order = new DazazaPushButton(QStringLiteral("下单"), &page);
        auto *other = new QLineEdit(&page);
        QList<QWidget *> row{edit, qty, order, other};
        page.assist.AddWidgetList(row);
        QVERIFY(page.assist.SetBuddyPair(qty, order));
        QVERIFY(!page.assist.SetBuddyPair(qty, other));
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));

        // A line edit keeps Left while its cursor can move.
        edit->setFocus();
        edit->deselect();
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Left);
        QCOMPARE(page.last, int(DazazaShortCutAssist::NotHandled));
        QCOMPARE(edit->cursorPosition(), 1);
        // Auto-repeat of an arrow is ignored.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QCOMPARE(page.assist.CatchEvent(edit, &repeat), DazazaShortCutAssist::RepeatIgnored);

        // Return in a non-empty quantity box clicks its buddy when the buddy's flag is set.
        QSignalSpy clicks(order, &QPushButton::clicked);
        qty->setValue(100);
        qty->setFocus();
        QTest::keyClick(qty, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(order));
        order->setEnterClickOpen(true);
        QTest::qWait(250);
        qty->setFocus();
        QTest::keyClick(qty, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(page.last, int(DazazaShortCutAssist::NotHandled));

        // Destroying a copy keeps the original's filters.
        {
            DazazaShortCutAssist copy(page.assist);
        }
        QTest::qWait(250);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    }

    void inputStatus()
    {
        DazazaSpinBox box;
        box.setStyleSheet(QStringLiteral("QSpinBox{color:white;}"));
        box.SetInputStatus(InputStatusStyle::CheckFailed);
        QCOMPARE(box.styleSheet(), QStringLiteral("QSpinBox{color:white;}*{border:1px solid red;}"));
        box.SetInputStatus(InputStatusStyle::CheckFailed);
        QCOMPARE(box.styleSheet(), QStringLiteral("QSpinBox{color:white;}*{border:1px solid red;}"));
        box.ResetInputStatus();
        QCOMPARE(box.styleSheet(), QStringLiteral("QSpinBox{color:white;}"));
        QVERIFY(ShortCutRegistry::instance()->contains(&box));
        QWidget *raw = nullptr;
        {
            DazazaSpinBox gone;
            raw = &gone;
        }
        QVERIFY(!ShortCutRegistry::instance()->contains(raw));
    }

    void integerValidate_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("blank special") << 0 << " " << int(QValidator::Acceptable) << " ";
        QTest::newRow("grouped digits") << 0 << "1,234" << int(QValidator::Acceptable) << "1,234";
        QTest::newRow("empty") << 0 << "" << int(QValidator::Intermediate) << "";
        QTest::newRow("above maximum") << 0 << "200000000" << int(QValidator::Invalid) << "100000000";
        QTest::newRow("below minimum") << 100 << "5" << int(QValidator::Intermediate) << "100";
        QTest::newRow("letters") << 0 << "12a" << int(QValidator::Invalid) << "12a";
    }

    void integerValidate()
    {
        QFETCH(int, minimum);
        QFETCH(QString, input);
        QFETCH(int, state);
        QFETCH(QString, fixed);
        DazazaSpinBox box;
        box.setMinimum(minimum);
        QString text = input;
        int pos = 0;
        QCOMPARE(int(box.validate(text, pos)), state);
        box.fixup(text);
        QCOMPARE(text, fixed);
    }

    void decimalValidate_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::newRow("two decimals") << 0.0 << "1.23" << int(QValidator::Acceptable);
        QTest::newRow("three decimals") << 0.0 << "1.234" << int(QValidator::Invalid);
        QTest::newRow("lone minus, negative minimum") << -5.0 << "-" << int(QValidator::Intermediate);
        QTest::newRow("lone minus, zero minimum") << 0.0 << "-" << int(QValidator::Invalid);
        QTest::newRow("grouped") << 0.0 << "12,345.6" << int(QValidator::Acceptable);
    }

    void decimalValidate()
    {
        QFETCH(double, minimum);
        QFETCH(QString, input);
        QFETCH(int, state);
        DazazaDoubleSpinBox box;
        box.setMinimum(minimum);
        QString text = input;
        int pos = 0;
        QCOMPARE(int(box.validate(text, pos)), state);
    }

    void grouping_data()
    {
        QTest::addColumn<int>("showType");
        QTest::addColumn<QString>("shown");
        QTest::newRow("threes") << int(GroupByThree) << "1,234,567";
        QTest::newRow("fours") << int(GroupByFour) << "123 4567";
        QTest::newRow("none") << int(NoGrouping) << "1234567";
    }

    void grouping()
    {
        QFETCH(int, showType);
        QFETCH(QString, shown);
        DazazaSpinBox box;
        QCOMPARE(box.text(), QStringLiteral(" "));
        QCOMPARE(box.GetStrValue(), QString());
        box.SetShowType(ShowType(showType));
        box.setValue(1234567);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.GetStrValue(), QStringLiteral("1234567"));
        box.setEmptyMode(DazazaSpinBox::MinAsNumber);
        box.setValue(0);
        QCOMPARE(box.text(), QStringLiteral("0"));
    }

    void emptyRulesAndKeys()
    {
        DazazaSpinBox box;
        box.setMinimum(100);
        QCOMPARE(box.text(), QStringLiteral("100"));
        box.showSpTextAtAnyMin(true);
        box.setMinimum(100);
        QCOMPARE(box.text(), QStringLiteral(" "));

        DazazaSpinBox withEmpty;
        withEmpty.setEmptyValue(5);
        withEmpty.setValue(42);
        withEmpty.show();
        withEmpty.setFocus();
        withEmpty.selectAll();
        QTest::keyClick(&withEmpty, Qt::Key_Delete);
        QCOMPARE(withEmpty.value(), 5);

        // "+" and "-" step; the line-edit variant drops them and the wheel.
        DazazaDoubleSpinBox price;
        price.setValue(1.0);
        QTest::keyClick(&price, Qt::Key_Plus);
        QCOMPARE(price.value(), 1.01);
        price.SetSideSwitchOpen(true);
        price.selectAll();
        QTest::keyClick(&price, Qt::Key_Left);
        QCOMPARE(price.value(), 1.0);
        DazazaNumLineEdit plain;
        QCOMPARE(plain.maximum(), 2000000000);
        plain.setValue(7);
        QTest::keyClick(&plain, Qt::Key_Up);
        QTest::keyClick(&plain, Qt::Key_Plus);
        QCOMPARE(plain.value(), 7);
    }

    void dateSingle()
    {
        VxTesting::ModalResponder responder;
        DazazaDateEdit edit;
        edit.SetMode(0);
        edit.SetMode(1); // only the first call counts
        QCOMPARE(edit.mode(), 0);
        edit.SetDate(QDate(2024, 5, 6));
        edit.SetExceptDayOfWeek({6, 7});
        QSignalSpy spy(&edit, &DazazaDateEdit::signalDateEdited);

        edit.lineEdit()->setText(QStringLiteral("2024-05-08"));
        emit edit.lineEdit()->editingFinished();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(edit.GetDate(), QDate(2024, 5, 8));

        // Debounce: a second notification within 200 ms is dropped.
        edit.lineEdit()->setText(QStringLiteral("2024-05-09"));
        emit edit.lineEdit()->editingFinished();
        QCOMPARE(spy.count(), 1);
        QTest::qWait(220);

        // A Saturday is refused and the text restored.
        QStringList texts;
        answerBox(responder, &texts);
        edit.lineEdit()->setText(QStringLiteral("2024-05-11"));
        emit edit.lineEdit()->editingFinished();
        QCOMPARE(texts.value(0),
                 QStringLiteral("所选日期为禁止勾选日期，已恢复为未编辑前日期！"));
        QCOMPARE(edit.lineEdit()->text(), QStringLiteral("2024-05-08"));
        QTest::qWait(220);

        answerBox(responder, &texts);
        edit.lineEdit()->setText(QStringLiteral("2024-02-30"));
        emit edit.lineEdit()->editingFinished();
        QCOMPARE(texts.value(1), QStringLiteral("所选日期不合法，已恢复为未编辑前日期！"));
        QTest::qWait(220);

        // Above the maximum: the latest day that is not excluded (Friday).
        edit.SetMaxDate(QDate(2024, 6, 2)); // a Sunday
        edit.lineEdit()->setText(QStringLiteral("2024-07-01"));
        emit edit.lineEdit()->editingFinished();
        QCOMPARE(edit.GetDate(), QDate(2024, 5, 31));
    }

    void dateRange()
    {
        DazazaDateEdit edit;
        QCOMPARE(edit.GetStartDate(), QDate());
        edit.SetMode(1);
        QSignalSpy spy(&edit, &DazazaDateEdit::signalDateRangeEdited);
        edit.lineEdit()->setText(QStringLiteral("2024-05-10 ~ 2024-05-01"));
        emit edit.lineEdit()->editingFinished();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDate(), QDate(2024, 5, 1));
        QCOMPARE(spy.at(0).at(1).toDate(), QDate(2024, 5, 10));
        QCOMPARE(edit.lineEdit()->text(), QStringLiteral("2024-05-01 ~ 2024-05-10"));
        QCOMPARE(edit.GetDate(), QDate());

        // The interval ties the other calendar to +/- one month.
        edit.SetMaxDate(QDate(2030, 1, 1));
        edit.SetMinDate(QDate(2000, 1, 1));
        const QList<CalenderWidget *> cal = edit.calendars();
        QCOMPARE(cal.size(), 2);
        cal.at(0)->setMaximumDate(QDate(2030, 1, 1));
        cal.at(0)->setDate(QDate(2024, 3, 15));
        edit.SetMaxInterval(1, 1);
        QCOMPARE(cal.at(1)->minimumDate(), QDate(2024, 2, 15));
        QCOMPARE(cal.at(1)->maximumDate(), QDate(2024, 4, 15));
    }

    void intervalTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QDate>("date");
        const QDate today = QDate::currentDate();
        QTest::newRow("year ago") << "-1y" << true << today.addYears(-1);
        QTest::newRow("months ahead") << " 3M " << true << today.addMonths(3);
        QTest::newRow("days") << "-30d" << true << today.addDays(-30);
        QTest::newRow("weeks unknown") << "1w" << false << QDate();
        QTest::newRow("lone unit") << "y" << false << QDate();
    }

    void intervalTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QDate, date);
        QDate out;
        QCOMPARE(DazazaDateEdit::dateByInterStr(text, out), ok);
        if (ok)
            QCOMPARE(out, date);
    }

    void buttonDelays()
    {
        DazazaPushButton caption(QStringLiteral("ok"));
        QCOMPARE(caption.styleType(), QString());
        DazazaPushButton plain;
        QCOMPARE(plain.styleType(), QStringLiteral("normal"));
        QCOMPARE(DazazaIconTextButton().styleType(), QStringLiteral("text"));
        QCOMPARE(DazazaAlgoOperateButton().styleType(), QStringLiteral("icon"));
        std::unique_ptr<DazazaPushButton> dock(DazazaPushButton::GetDockPushButton(DazazaPushButton::DockCopy));
        QCOMPARE(dock->objectName(), QStringLiteral("btn_copy"));
        QCOMPARE(dock->styleType(), QStringLiteral("dock"));

        QSignalSpy clicked(&plain, &QPushButton::clicked);
        plain.click();
        QTest::qWait(100);
        plain.click();
        QCOMPARE(clicked.count(), 1);
        QTest::qWait(200);
        QVERIFY(!plain.signalsBlocked());
        plain.click();
        QCOMPARE(clicked.count(), 2);

        DazazaPushButton once;
        once.SetMode(DazazaPushButton::DisableUntilTimeOut);
        once.SetTimeOut(150);
        once.click();
        QVERIFY(!once.isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(once.isEnabled(), 1000);
        once.SetMode(DazazaPushButton::DisableUntilReset);
        once.click();
        QVERIFY(!once.isEnabled());
        once.Reset();
        QVERIFY(once.isEnabled());
    }

    void countDown()
    {
        DazazaCountDownButton button(QStringLiteral("发送"));
        button.SetCountDown(2);
        QCOMPARE(button.text(), QStringLiteral("发送(2s)"));
        button.Start();
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.text(), QStringLiteral("发送(2s)"));
        QTRY_COMPARE_WITH_TIMEOUT(button.text(), QStringLiteral("发送(1s)"), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(button.isEnabled(), 1500);
        QCOMPARE(button.text(), QStringLiteral("发送"));

        // Below one second counts as one second and still ends.
        button.SetCountDown(0);
        QCOMPARE(button.text(), QStringLiteral("发送(1s)"));
        button.Start();
        QTRY_VERIFY_WITH_TIMEOUT(button.isEnabled(), 2000);
    }

    void comboBoxes()
    {
        DazazaComboBox box;
        box.SetNoSelectionText(QStringLiteral("无"));
        box.SetNoSelectionColorOn(true);
        box.AddItemsList(QStringList(), QStringList());
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.selectState(), QStringLiteral("noSelect"));
        box.SetAutoDisable(true);
        QVERIFY(!box.isEnabled());
        box.AddItemsList(QStringList{"a", "b"}, QStringList{"1", "2"});
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.selectState(), QString());
        QVERIFY(box.isEnabled());

        // Replacement keeps the current data; a default decides otherwise.
        box.setCurrentIndex(1);
        QSignalSpy changed(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        box.ResetItemsList(QStringList{"x", "b", "y"}, QStringList{"9", "2", "8"}, true, true);
        QCOMPARE(box.currentData().toString(), QStringLiteral("2"));
        QCOMPARE(changed.count(), 0);
        box.SetDefaultData(QStringLiteral("8"));
        box.ResetItemsList(QStringList{"x", "y"}, QStringList{"9", "8"});
        QCOMPARE(box.currentData().toString(), QStringLiteral("8"));
        box.SetDefaultData(QStringLiteral("7"));
        box.ResetItemsList(QStringList{"x", "y"}, QStringList{"9", "8"});
        QCOMPARE(box.currentIndex(), -1);

        // Left/Right switch and wrap; auto-repeat moves once.
        box.setCurrentIndex(1);
        QTest::keyClick(&box, Qt::Key_Right);
        QCOMPARE(box.currentIndex(), 0);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.currentIndex(), 0);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&box, &repeat);
        QCOMPARE(box.currentIndex(), 0);

        // Search.
        DazazaComboBox search;
        search.setSearchEnabled();
        search.AddItemsList(QStringList{"xAbz", "cd"}, QStringList{"1", "2"});
        QCOMPARE(search.firstItemIndex(), 1);
        search.selectFirstItem();
        QCOMPARE(search.currentText(), QStringLiteral("xAbz"));
        search.searchLine()->setText(QStringLiteral("ab"));
        auto *list = qobject_cast<QListWidget *>(search.view());
        QVERIFY(list);
        QVERIFY(!list->isRowHidden(1));
        QVERIFY(list->isRowHidden(2));

        DazazaBlockCbx block;
        block.addItems({"0", "1", "2", "3", "4", "5"});
        block.setCurrentIndex(2);
        QSignalSpy last(&block, &DazazaBlockCbx::signalLastIndex);
        block.setCurrentIndex(5);
        QCOMPARE(last.takeFirst().at(0).toInt(), 2);
        QCOMPARE(block.property("last_index").toInt(), 5);
    }

    void multiComboBox()
    {
        DazazaMultiComboBox box;
        box.setNoSelectedText(QStringLiteral("请选择"));
        box.addItem(QStringLiteral("全部"), QStringLiteral("-1"));
        box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("请选择"));
        auto check = [&box](int row) { box.findChildren<QCheckBox *>().at(row)->click(); };
        check(1);
        check(3);
        QCOMPARE(box.shownText(), QStringLiteral("a;c"));
        check(0);
        QCOMPARE(box.getCurrentSelectedIndex(), QList<int>{0});
        check(1);
        QCOMPARE(box.getCurrentSelectedIndexText(), QStringList{QStringLiteral("a")});
    }

    void accountChooser()
    {
        VxTesting::ModalResponder responder;
        DazazaAccountComboBox box;
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentText(), QStringLiteral("未绑定资产账号"));
        QVERIFY(!box.isEnabled());
        QCOMPARE(box.styleType(), QStringLiteral("noAccount"));
        QCOMPARE(box.GetCurTradingAccount(), QString());
        QVERIFY(!box.IsAllAccountSelected());

        QSignalSpy changed(&box, &DazazaAccountComboBox::signalAccountChanged);
        box.SetAccountList({account("T2", "F2", "二号"), account("T1", "F1", "一号", "0")});
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("F2  二号"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(box.GetCurrentClientNo(), QStringLiteral("CT2"));
        QCOMPARE(box.GetAllTradingAccountList(), (QStringList{"T1", "T2"}));

        // A list that keeps the current account changes nothing.
        box.SetAccountList({account("T2", "F2", "二号"), account("T3", "F3", "三号")});
        QCOMPARE(changed.count(), 1);

        box.SetAllAccountEnable(true);
        QCOMPARE(box.currentText(), QStringLiteral("全部账号"));
        QVERIFY(box.IsAllAccountSelected());
        QCOMPARE(changed.count(), 1);

        // Pass status: an unverified account is marked and warns when chosen.
        box.SetAccountList({account("T2", "F2", "二号"), account("T1", "F1", "一号", "0")});
        box.SetDisplayMode(DazazaAccountComboBox::ShowAccountName);
        box.SetPassStatusShow(true);
        QCOMPARE(box.itemText(box.findData(QStringLiteral("T1"))), QStringLiteral("【未校验】"));
        QStringList texts;
        answerBox(responder, &texts);
        QVERIFY(box.SetCurTradingAccount(QStringLiteral("T1")));
        QCOMPARE(texts.value(0),
                 QStringLiteral("您选中的账号密码未校验，请至右上角【设置】->【密码设置】界面校验密码并重新登录客户端。"));
        QCOMPARE(box.GetCurTradingAccount(), QStringLiteral("T1"));
        QCOMPARE(box.styleType(), QStringLiteral("noAccount"));
        QVERIFY(!box.SetCurTradingAccount(QStringLiteral("nope")));
        QCOMPARE(box.currentText(), QStringLiteral("全部账号"));

        DazazaAccountMultiBox multi;
        multi.SetAccountList({account("T2", "F2", "二号"), account("T1", "F1", "一号")});
        QCOMPARE(multi.GetSelectedTradingAccountList(), (QStringList{"T2", "T1"}));
        multi.selectIndex(1, true);
        QCOMPARE(multi.GetSelectedFundAccountList(), QStringList{"F1"});
        QCOMPARE(multi.GetAllFundAccountList(), (QStringList{"F1", "F2"}));
    }

    void radioGroup()
    {
        DazazaRadioGroup group;
        group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                        QStringLiteral("e")},
                       {1, 2, 2});
        group.SetColNum(2);
        QCOMPARE(group.gridLayout()->rowCount(), 3);
        QSignalSpy text(&group, &DazazaRadioGroup::signalCurrentTextChanged);
        QSignalSpy data(&group, &DazazaRadioGroup::signalCurrentDataChanged);
        group.buttons().at(1)->click();
        QCOMPARE(text.count(), 1);
        QCOMPARE(text.at(0).at(1).toString(), QString());
        QCOMPARE(data.count(), 1);
        group.buttons().at(1)->click();
        QCOMPARE(text.count(), 1);
        group.buttons().at(2)->click(); // same data, other text
        QCOMPARE(text.count(), 2);
        QCOMPARE(data.count(), 1);
        group.SetCurrentIndexChecked(-1);
        QCOMPARE(group.CurrentText(), QStringLiteral("c"));
        QVERIFY(!group.buttons().at(2)->isChecked());
        group.ClearAll();
        group.buttons().at(0)->click();
        QCOMPARE(data.last().at(1), QVariant());
        QCOMPARE(group.GetInnerWidgetList().size(), 5);

        DazazaButtonGroup buttons;
        buttons.SetButtonList({"x", "y", "z"}, {1, 2});
        QVERIFY(buttons.IsEmpty());
        buttons.SetButtonList({"x", "y", "z"});
        bool ok = true;
        QCOMPARE(buttons.GetCurrentCheckedIndex(&ok), -1);
        QVERIFY(!ok);
        QSignalSpy clicked(&buttons, &DazazaButtonGroup::signalButtonClicked);
        QSignalSpy textClicked(&buttons, &DazazaButtonGroup::signalButtonTextClicked);
        buttons.buttons().at(1)->click();
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(textClicked.count(), 1);
        QCOMPARE(buttons.GetCurrentCheckedText(&ok), QStringLiteral("y"));
        buttons.ClearCheckStatus();
        QCOMPARE(buttons.GetCurrentCheckedIndex(&ok), -1);
        buttons.SetEmptyBtnDisable(true);
        QVERIFY(!buttons.buttons().at(0)->isEnabled());
    }

    void messageBoxes()
    {
        VxTesting::ModalResponder responder;
        int focus = -1;
        QString title;
        auto peek = [&](bool accept) {
            responder.answerNext([&focus, &title, accept](QWidget *w) {
                auto *box = qobject_cast<VxMessageBox *>(w);
                focus = box->defaultFocusButton();
                title = box->title();
                accept ? box->accept() : box->reject();
            });
        };
        peek(true);
        QCOMPARE(TradeKit::ShowQuestionMsgBox(QStringLiteral("q"), nullptr, 2), 1);
        QCOMPARE(focus, 2);
        QCOMPARE(title, QStringLiteral("询问"));
        peek(false);
        QCOMPARE(TradeKit::ShowQuestionMsgBox(QStringLiteral("q"), nullptr, 7), 0);
        QVERIFY(focus != 2);
        peek(true);
        TradeKit::ShowErrorMsgBox(QStringLiteral("e"));
        QCOMPARE(title, QStringLiteral("错误"));

        // The exec panel keeps its dialog; a changed title shows, a fixed size stays.
        QWidget host;
        host.resize(600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *panel = new Panel;
        panel->setParent(&host);
        emit panel->signalAccepcted(); // before the first exec: nothing
        responder.acceptNext();
        QCOMPARE(panel->exec(), 1);
        VxDialog *dialog = panel->dialog();
        QVERIFY(dialog);
        const QSize first = dialog->size();
        panel->wanted = QSize(400, 300);
        panel->caption = QStringLiteral("two");
        responder.rejectNext();
        QCOMPARE(panel->exec(), 0);
        QCOMPARE(panel->dialog(), dialog);
        QCOMPARE(dialog->size(), first);
        panel->resizable = true;
        responder.acceptNext();
        panel->exec();
        QCOMPARE(panel->QWidget::size(), QSize(400, 300));

        auto *loose = new Panel;
        loose->setParent(&host);
        loose->modal = false;
        QCOMPARE(loose->exec(), 0);
        QVERIFY(loose->dialog()->isVisible());
        QVERIFY(loose->dialog()->windowFlags() & Qt::WindowStaysOnTopHint);
        emit loose->signalAccepcted();
        QVERIFY(!loose->dialog()->isVisible());

        warningDialog warn(QStringLiteral("绑定？"), QStringLiteral("t"));
        responder.answerNext([](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("pushButton_ensure"))->click(); });
        QCOMPARE(warn.exec(), 1);
    }

    void labels()
    {
        DazazaColorLabel label;
        label.setStyleSheet(QStringLiteral("font-size:12px;color:#000000"));
        label.SetColorMode(1);
        QCOMPARE(label.styleSheet(),
                 QStringLiteral("font-size:12px;color:%1").arg(TradeUtils::RiseColor().name()));
        const QString before = label.styleSheet();
        label.SetColorMode(7);
        QCOMPARE(label.styleSheet(), before);
        QSignalSpy pressed(&label, &DazazaColorLabel::signalLabelPressed);
        QSignalSpy clicked(&label, &DazazaColorLabel::signalLabelClicked);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(pressed.count() + clicked.count(), 0);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);

        DazazaElidedLabel elided;
        elided.resize(40, 20);
        elided.SetContent(QStringLiteral("a rather long content for a small label"));
        QVERIFY(elided.text().endsWith(QChar(0x2026)));
        QCOMPARE(elided.toolTip(), elided.GetContent());

        DazazaRollLabel roll;
        roll.resize(400, 20);
        roll.SetContent(QStringLiteral("short"));
        QVERIFY(!roll.isRolling());
        roll.resize(30, 20);
        roll.SetRollInterval(100);
        roll.SetRollInterval(50);
        roll.SetContent(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QVERIFY(roll.isRolling());
        QTRY_VERIFY_WITH_TIMEOUT(!roll.isRolling(), 5000);

        DazazaNumLabel num;
        num.SetShowType(GroupByThree);
        num.SetDecimal(3);
        num.SetValue(1234.5);
        QCOMPARE(num.text(), QStringLiteral("1,234.500"));
        num.SetUnit(QStringLiteral("元"));
        QCOMPARE(num.text(), QStringLiteral("1,234.500 元"));
        QCOMPARE(num.toolTip(), QStringLiteral("1,234.500"));
        num.Reset();
        QCOMPARE(num.text(), QStringLiteral("— 元"));
        QVERIFY(num.IsReset());
        bool reset = false;
        QCOMPARE(num.GetValue(&reset), 1234.5);
        QVERIFY(reset);
    }

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

VX_TEST_MAIN(TestTradeKitControls)
#include "tst_tradekit_controls.moc"
