// The kit's window and bar widgets: the frameless helper, the shadow base,
// the message box and file dialog answered headless, the notice bar and its
// animated stack, the drop-down tool button, the flow layout and the
// indented label.

#include <widgetparts/framelesshelper.h>
#include <widgetparts/rkanimationstackedwidget.h>
#include <widgetparts/rkbaseshadowwidget.h>
#include <widgetparts/rkcustomtoolbutton.h>
#include <widgetparts/rkfiledialog.h>
#include <widgetparts/rkflowlayout.h>
#include <widgetparts/rkloopabels.h>
#include <widgetparts/rkmessagebox.h>
#include <widgetparts/rknewindentlabel.h>

#include <rkcore/rkapplication.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testworkspace.h>

#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A main window that records the addresses it is asked to open.
class TestMainWindow : public QWidget
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void openStringUrl(const QString &url) { opened << url; }
};

class TstKitWidgets : public QObject
{
    Q_OBJECT

private slots:
    void framelessMoveByTitle_data();
    void framelessMoveByTitle();
    void framelessResizeKeepsMinimum();
    void framelessSettings();

    void shadowBase();
    void messageBoxAnswers();
    void messageBoxCheckBox();
    void fileDialogs();

    void noticeBar();
    void noticeClickOpensAttentionPage_data();
    void noticeClickOpensAttentionPage();
    void animationStack();
    void toolButton();
    void flowLayout();
    void indentLabel();
};

namespace {
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(type, local, w->mapToGlobal(local), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QString shotDir()
{
    return qEnvironmentVariable("WIDGETPARTS_SHOTS");
}
} // namespace

void TstKitWidgets::framelessMoveByTitle_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("moves");
    QTest::newRow("y 29 in the title") << 29 << true;
    QTest::newRow("y 30 below it") << 30 << false;
}

void TstKitWidgets::framelessMoveByTitle()
{
    QFETCH(int, pressY);
    QFETCH(bool, moves);
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.setGeometry(100, 100, 300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    FramelessHelper helper;
    helper.activateOn(&w);
    helper.activateOn(&w);
    QVERIFY(helper.isActivatedOn(&w));
    const QPoint before = w.pos();
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(100, pressY));
    sendMouse(&w, QEvent::MouseMove, QPoint(140, pressY + 20));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(140, pressY + 20));
    QCOMPARE(w.pos() != before, moves);
    if (moves)
        QCOMPARE(w.pos(), before + QPoint(40, 20));
    helper.removeFrom(&w);
    QVERIFY(!helper.isActivatedOn(&w));
}

void TstKitWidgets::framelessResizeKeepsMinimum()
{
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.setMinimumWidth(250);
    w.setGeometry(100, 100, 300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    FramelessHelper helper;
    helper.activateOn(&w);
    const QRect frame = w.frameGeometry();
    // Grow by the left border.
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(2, 100));
    sendMouse(&w, QEvent::MouseMove, w.mapFromGlobal(QPoint(frame.left() - 30, frame.top() + 100)));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(2, 100));
    QCOMPARE(w.frameGeometry().left(), frame.left() - 30);
    QCOMPARE(w.frameGeometry().right(), frame.right());
    // Shrinking below the minimum keeps the old left edge.
    const QRect wide = w.frameGeometry();
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(2, 100));
    sendMouse(&w, QEvent::MouseMove, w.mapFromGlobal(QPoint(wide.left() + 200, wide.top() + 100)));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(2, 100));
    QCOMPARE(w.frameGeometry().left(), wide.left());
    // Not resizable: a press on the top-left corner inside the title moves.
    helper.setWidgetResizable(false);
    const QPoint before = w.pos();
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(1, 1));
    sendMouse(&w, QEvent::MouseMove, QPoint(11, 6));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(11, 6));
    QCOMPARE(w.pos(), before + QPoint(10, 5));
}

void TstKitWidgets::framelessSettings()
{
    FramelessHelper a;
    FramelessHelper b;
    a.setBorderWidth(0);
    a.setTitleHeight(0);
    QCOMPARE(a.borderWidth(), 5u);
    QCOMPARE(a.titleHeight(), 30u);
    a.setBorderWidth(7);
    QCOMPARE(b.borderWidth(), 7u); // shared by every helper
    a.setBorderWidth(5);

    // Rubber band on move: the window waits for the release.
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.setGeometry(100, 100, 300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    a.activateOn(&w);
    a.setRubberBandOnMove(true);
    const QPoint before = w.pos();
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(100, 10));
    sendMouse(&w, QEvent::MouseMove, QPoint(150, 10));
    QCOMPARE(w.pos(), before);
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(150, 10));
    QCOMPARE(w.pos(), before + QPoint(50, 0));
}

void TstKitWidgets::shadowBase()
{
    RkBaseShadowWidget parent;
    RkBaseShadowWidget w(&parent);
    QCOMPARE(w.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    w.resize(120, 80);
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w.render(&image);
    // The built-in images draw a shadow into the band; the body is white.
    QVERIFY(image.pixelColor(3, 40).alpha() > 0);
    QCOMPARE(image.pixelColor(60, 40), QColor(Qt::white));
    w.setWindowBorderWidth(0);
    image.fill(Qt::transparent);
    w.render(&image);
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white)); // the body fills the widget
}

void TstKitWidgets::messageBoxAnswers()
{
    VxTesting::ModalResponder responder;
    QStringList buttons;
    responder.answerNext([&buttons](QWidget *w) {
        auto *box = qobject_cast<RkMessageBox *>(w);
        QVERIFY(box);
        for (QAbstractButton *b : box->buttonBox()->buttons())
            buttons << b->text();
        if (!shotDir().isEmpty())
            box->grab().save(shotDir() + QStringLiteral("/messagebox.png"));
        box->buttonBox()->button(QDialogButtonBox::Yes)->click();
    });
    QCOMPARE(RkMessageBox::question(QStringLiteral("提示"), QStringLiteral("确定删除该自选股吗？"),
                                    QDialogButtonBox::Yes | QDialogButtonBox::No),
             int(QDialogButtonBox::Yes));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"取消", "确定"}));

    responder.clickButtonText(QStringLiteral("取消"));
    QCOMPARE(RkMessageBox::warning(QStringLiteral("t"), QStringLiteral("x"),
                                   QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
             int(QDialogButtonBox::Cancel));

    // Closed without a button (Escape, the close button): 0.
    responder.rejectNext();
    QCOMPARE(RkMessageBox::information(QStringLiteral("t"), QStringLiteral("x")), 0);
    responder.answerNext([](QWidget *w) {
        w->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    });
    QCOMPARE(RkMessageBox::critical(QString(), QStringLiteral("x")), 0);
    QCOMPARE(responder.pendingAnswers(), 0);
}

void TstKitWidgets::messageBoxCheckBox()
{
    RkMessageBox box(QString(), QStringLiteral("text"), QDialogButtonBox::Ok);
    QCOMPARE(box.windowTitle(), QStringLiteral("GXMessageBox"));
    QVERIFY(box.titleLabel()->text().isEmpty());
    QSignalSpy changed(&box, &RkMessageBox::sigCheckBoxVisibleChanged);
    box.setCheckBoxVisible(true);
    box.setCheckBoxVisible(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.property("checkBoxVisible").toBool(), true);
    box.setTextStytle(QStringLiteral("warnText"));
    QCOMPARE(box.contentsLabel()->objectName(), QStringLiteral("warnText"));
    QCOMPARE(box.contentsLabel()->text(), QStringLiteral("text"));
    QCOMPARE(box.addButton(QDialogButtonBox::No)->text(), QStringLiteral("取消"));
    QVERIFY(qobject_cast<IRkSkin *>(&box));
}

void TstKitWidgets::fileDialogs()
{
    VxTesting::TestWorkspace ws;
    ws.writeFile(QStringLiteral("data/a.csv"), "1");
    ws.writeFile(QStringLiteral("data/b.txt"), "2");
    const QString dir = ws.filePath(QStringLiteral("data"));
    VxTesting::ModalResponder responder;

    // Cancelled: empty, and the filter string stays.
    QString filter = QStringLiteral("CSV (*.csv)");
    responder.rejectNext();
    QWidget parent;
    QVERIFY(RkFileDialog::getOpenFileName(&parent, QStringLiteral("打开"), dir, QStringLiteral("CSV (*.csv);;All (*)"),
                                          &filter).isEmpty());
    QCOMPARE(filter, QStringLiteral("CSV (*.csv)"));

    responder.answerNext([&](QWidget *w) {
        auto *dlg = qobject_cast<RkFileDialog *>(w);
        QVERIFY(dlg);
        QVERIFY(!dlg->parentWidget()); // a top-level window, whatever the parent argument
        QCOMPARE(dlg->titleText(), QStringLiteral("打开"));
        if (!shotDir().isEmpty())
            dlg->grab().save(shotDir() + QStringLiteral("/filedialog.png"));
        dlg->fileDialog()->selectFile(dir + QStringLiteral("/a.csv"));
        QMetaObject::invokeMethod(dlg->fileDialog(), "accept");
    });
    QCOMPARE(RkFileDialog::getOpenFileName(&parent, QStringLiteral("打开"), dir,
                                           QStringLiteral("CSV (*.csv);;All (*)"), &filter),
             dir + QStringLiteral("/a.csv"));

    // Save: the directory argument's file name is pre-filled.
    responder.answerNext([&](QWidget *w) {
        auto *dlg = qobject_cast<RkFileDialog *>(w);
        QCOMPARE(dlg->titleText(), QStringLiteral("保存"));
        QCOMPARE(dlg->selectedFiles().size(), 1);
        QMetaObject::invokeMethod(dlg->fileDialog(), "accept");
    });
    QCOMPARE(RkFileDialog::getSaveFileName(nullptr, QStringLiteral("保存"), dir + QStringLiteral("/out.csv"),
                                           QStringLiteral("CSV (*.csv)")),
             dir + QStringLiteral("/out.csv"));

    // Save mode ignores file modes; open mode with many files lists them all.
    RkFileDialog dlg;
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(dlg.titleText(), QStringLiteral("文件保存框"));
    dlg.setFileMode(QFileDialog::ExistingFiles);
    QCOMPARE(dlg.fileDialog()->fileMode(), QFileDialog::AnyFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    QCOMPARE(dlg.titleText(), QStringLiteral("文件选择框"));
    dlg.setFileMode(QFileDialog::ExistingFiles);
    QCOMPARE(dlg.fileDialog()->fileMode(), QFileDialog::ExistingFiles);
    auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    QCOMPARE(cancel->size(), QSize(68, 24));
}

namespace {
tagMessage notice(const QString &time, const QString &text, int level = 0, const QString &type = "1")
{
    tagMessage m;
    m.msgTime = time;
    m.msgContents = text;
    m.msgLevel = level;
    m.msgType = type;
    return m;
}
} // namespace

void TstKitWidgets::noticeBar()
{
    TestMainWindow main;
    main.resize(600, 400);
    static_cast<RkApplication *>(qApp)->setRkmainWindow(&main);

    RkLoopLabels bar;
    bar.resize(500, 30);
    bar.setNormalColor(QColor(QStringLiteral("#d9dfea")));
    bar.setUrgencyColor(QColor(Qt::red));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(bar.timerRunning());
    bar.stack()->setDuration(10);

    bar.addMessages(notice(QStringLiteral("12-17 09:30"), QStringLiteral("第一条"), 0));
    QCOMPARE(bar.stack()->count(), 1);
    QVERIFY(!bar.stack()->isAnimating()); // the first notice shows at once
    bar.addMessages(notice(QStringLiteral("12-17 09:30"), QStringLiteral("第一条"), 4, QStringLiteral("3")));
    QCOMPARE(bar.messages().size(), 1); // a repeat, whatever its type and level
    bar.addMessages(notice(QStringLiteral("12-17 09:31"), QStringLiteral("第二条"), 2));
    QVERIFY(bar.stack()->isAnimating());
    QTRY_COMPARE_WITH_TIMEOUT(bar.stack()->currentIndex(), 1, 2000);
    auto *second = qobject_cast<RkBottomLabel *>(bar.stack()->widget(1));
    QCOMPARE(second->msgColor(), QColor(QStringLiteral("#878787")));

    for (int i = 3; i <= 5; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(!bar.stack()->isAnimating(), 2000);
        bar.addMessages(notice(QStringLiteral("12-17 09:3%1").arg(i), QStringLiteral("第%1条").arg(i), 4));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!bar.stack()->isAnimating(), 2000);
    QCOMPARE(bar.messages().size(), 5);
    // The sixth notice becomes page 0 and the fifth is dropped.
    bar.addMessages(notice(QStringLiteral("12-17 09:40"), QStringLiteral("第六条"), 1));
    QCOMPARE(bar.messages().size(), 5);
    QCOMPARE(bar.messages().first().msgContents, QStringLiteral("第六条"));
    QCOMPARE(bar.messages().last().msgContents, QStringLiteral("第4条"));
    QTRY_COMPARE_WITH_TIMEOUT(bar.stack()->currentIndex(), 0, 2000);
    auto *urgent = qobject_cast<RkBottomLabel *>(bar.stack()->widget(4));
    QCOMPARE(urgent->msgColor(), QColor(Qt::red));
    if (!shotDir().isEmpty())
        bar.grab().save(shotDir() + QStringLiteral("/noticebar.png"));

    // Cycling wraps from the last page to page 0.
    bar.setIntervalTime(30);
    QTRY_COMPARE_WITH_TIMEOUT(bar.stack()->currentIndex(), 4, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(bar.stack()->currentIndex(), 0, 3000);
    // Hovering a notice stops new slides.
    bar.stack()->slotControlAni(true);
    QTRY_VERIFY_WITH_TIMEOUT(!bar.stack()->isAnimating(), 2000); // a running slide ends
    const int shown = bar.stack()->currentIndex();
    QTest::qWait(150);
    QCOMPARE(bar.stack()->currentIndex(), shown);
    bar.stack()->slotControlAni(false);

    // A long text is elided to half the main window, with the full tooltip.
    auto *label = qobject_cast<RkBottomLabel *>(bar.stack()->widget(0));
    tagMessage longNotice = notice(QStringLiteral("12-17 09:50 extra"), QString(200, QLatin1Char('x')));
    label->setLabelData(longNotice);
    QCOMPARE(label->fullText(), QStringLiteral("12-17 09:50 ") + QString(200, QLatin1Char('x')));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 300);
    QCOMPARE(label->toolTip(), label->fullText());

    // A press and a release make one click; a release alone none.
    QSignalSpy clicked(&bar, &RkLoopLabels::sigClickedMsg);
    sendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);
    sendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);

    bar.setDurationTime(0);
    QCOMPARE(bar.intervalTime(), 3000);
    bar.updateBarMsgNumOrTime();
    QCOMPARE(bar.stack()->count(), 0);
    QVERIFY(!bar.timerRunning());
    bar.hide();
    bar.show();
    QVERIFY(bar.timerRunning());
    static_cast<RkApplication *>(qApp)->setRkmainWindow(nullptr);
}

void TstKitWidgets::noticeClickOpensAttentionPage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("page");
    QTest::newRow("3") << "3" << 2;
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("4") << "4" << 3;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("5") << "5" << 0;
    QTest::newRow("x") << "x" << 0;
}

void TstKitWidgets::noticeClickOpensAttentionPage()
{
    QFETCH(QString, type);
    QFETCH(int, page);
    TestMainWindow main;
    static_cast<RkApplication *>(qApp)->setRkmainWindow(&main);
    RkLoopLabels bar;
    bar.slotClickedMsg(notice(QStringLiteral("t"), QStringLiteral("c"), 0, type));
    QCOMPARE(main.opened, QStringList{QStringLiteral("view://attentionpage?rootid=0&id=%1&attentionid=1").arg(page)});
    static_cast<RkApplication *>(qApp)->setRkmainWindow(nullptr);
}

void TstKitWidgets::animationStack()
{
    RkAnimationStackedWidget stack;
    stack.resize(200, 30);
    stack.addWidget(new QLabel(QStringLiteral("a")));
    stack.addWidget(new QLabel(QStringLiteral("b")));
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    stack.setLength(30, RkAnimationStackedWidget::TopToBottom);
    QCOMPARE(stack.animation()->startValue().toInt(), -15);
    QCOMPARE(stack.animation()->endValue().toInt(), 15);
    stack.setLength(100, RkAnimationStackedWidget::AnimationType(9));
    QCOMPARE(stack.animation()->endValue().toInt(), 15);

    QSignalSpy changed(&stack, &RkAnimationStackedWidget::signalFrameIndexChanged);
    stack.setDuration(40);
    stack.start(-1);
    QVERIFY(!stack.isAnimating());
    stack.start(1);
    stack.start(0); // ignored while sliding
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(stack.currentIndex(), 1);
    stack.start(7); // no such page: no change, no signal
    QTRY_VERIFY_WITH_TIMEOUT(!stack.isAnimating(), 2000);
    QCOMPARE(changed.count(), 1);
    stack.slotControlAni(true);
    stack.start(0);
    QVERIFY(!stack.isAnimating());
    stack.resetNum();
    stack.start(0);
    QVERIFY(stack.isAnimating());
}

void TstKitWidgets::toolButton()
{
    RkCustomToolButton button;
    button.addActionToMenu(QStringLiteral("全部"), 0);
    button.addActionToMenu(QStringLiteral("沪市"), 1);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    button.cusMenu()->actions().at(1)->trigger();
    QCOMPARE(button.text(), QStringLiteral("沪市"));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(button.menuActions().at(1)->isChecked());
    QVERIFY(!button.menuActions().at(0)->isChecked());
    button.setDefaultActionChecked(QStringLiteral("深市"));
    QCOMPARE(button.text(), QStringLiteral("深市"));
    QVERIFY(!button.menuActions().at(1)->isChecked());
    QSignalSpy selected(&button, &RkCustomToolButton::selectedChanged);
    button.setSelected(false);
    button.setSelected(true);
    QCOMPARE(selected.count(), 0);
    QVERIFY(button.property("selected").toBool());
    button.showMenu(QPoint(10, 10));
    QVERIFY(button.cusMenu()->isVisible());
    QCOMPARE(selected.count(), 1); // opening the menu tells the owner
    button.showMenu(QPoint(10, 10));
    QVERIFY(!button.cusMenu()->isVisible());
}

void TstKitWidgets::flowLayout()
{
    QWidget host;
    auto *flow = new RkFlowLayout(&host, 5, 4, 6);
    QCOMPARE(flow->heightForWidth(100), 10); // top and bottom margins
    QList<QPushButton *> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(&host);
        b->setFixedSize(60, i == 1 ? 40 : 20);
        flow->addWidget(b);
        buttons << b;
    }
    flow->setGeometry(QRect(0, 0, 140, 200));
    QCOMPARE(buttons[0]->pos(), QPoint(5, 5));
    QCOMPARE(buttons[1]->pos(), QPoint(69, 5));
    QCOMPARE(buttons[2]->pos(), QPoint(5, 5 + 40 + 6)); // below the tallest of the line
    QCOMPARE(flow->heightForWidth(140), 5 + 40 + 6 + 20 + 5);
    QVERIFY(!flow->itemAt(-1));
    QVERIFY(!flow->itemAt(3));
    QVERIFY(!flow->takeAt(3));

    // A wide item stays alone on its line.
    RkFlowLayout wide(0, 0, 0);
    QWidget big;
    big.setFixedSize(500, 10);
    wide.addWidget(&big);
    wide.setGeometry(QRect(0, 0, 100, 100));
    QCOMPARE(big.pos(), QPoint(0, 0));
    delete wide.takeAt(0); // a taken item is the caller's to free
}

void TstKitWidgets::indentLabel()
{
    RkNewIndentLabel label;
    label.setTextIndent(-3);
    label.setMsg(QStringLiteral("  a   b  "));
    QCOMPARE(label.displayText(), QStringLiteral("a b"));
    label.setTextIndent(2);
    QCOMPARE(label.displayText(), QStringLiteral("  a b"));
    label.setLink(QStringLiteral("<a href=\"http://example.invalid\">全文</a>"));
    label.resize(200, label.fontMetrics().lineSpacing() * 3);
    label.setMsg(QString(400, QChar(0x6587)));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.repaint();
    QVERIFY(label.linkLabel()->isVisible()); // too long: the link shows
    label.setMsg(QStringLiteral("短"));
    label.repaint();
    QVERIFY(!label.linkLabel()->isVisible());
    label.showLinkTextVisible(true);
    label.repaint();
    QVERIFY(label.linkLabel()->isVisible());
}

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstKitWidgets tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_kitwidgets.moc"
