#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxwidget/vxcompleter.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxsearchbox.h>
#include <vxwidget/vxsearchbox_p.h>
#include <vxwidget/vxshadowframe.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

using VxTesting::ModalResponder;

// The table view of the views library, as far as the search box sees it.
class VxTableView : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;
    Q_INVOKABLE QAbstractItemDelegate *getVxTableItemDelegate()
    {
        ++asked;
        return itemDelegate();
    }
    int asked = 0;
};

namespace {

class TestPage : public VxPluginBaseWidget
{
    Q_OBJECT
public:
    using VxPluginBaseWidget::VxPluginBaseWidget;
    void initialize() override {}
    void refresh() override { ++refreshed; }
    int isCloseable(QString &) override { return closeAnswer; }
    int closeAnswer = 0;
    int refreshed = 0;
};

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &global,
               Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease || button == Qt::NoButton ? Qt::NoButton
                                                                     : Qt::MouseButtons(button);
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Answers the next framework box by the button with this text and notes its title.
void answerBox(ModalResponder &responder, const QString &buttonText, QString *title)
{
    responder.answerNext([buttonText, title](QWidget *box) {
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("label_title")))
            *title = label->text();
        const auto buttons = box->findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            if (b->isVisible() && b->text() == buttonText) {
                b->click();
                return;
            }
        }
    });
}

QStringList securities()
{
    // The index fund's spell code begins with digits, so it is found through
    // the spell entries; the last one has no spell code.
    return {QStringLiteral("159600.SZ  Index 600  600ZS"),
            QStringLiteral("600000.SH  Pufa Bank  PFYH"),
            QStringLiteral("600036.SH  Merchants Bank  ZSYH"),
            QStringLiteral("000001.SZ  Pingan Bank  PAYH"),
            QStringLiteral("000002.SZ  Vanke  WKA"),
            QStringLiteral("600519.SH  Moutai")};
}

QStringList rows(VxSearchBox &box)
{
    auto *completer = box.findChild<VxCompleter *>();
    return completer ? completer->stringListModel()->stringList() : QStringList();
}

} // namespace

class TestVxWidgetDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dialogTree_data();
    void dialogTree();
    void dialogResults_data();
    void dialogResults();
    void dialogContentSize_data();
    void dialogContentSize();
    void dialogKeepsOnScreen();
    void dialogTitleWidgetAndRefresh();
    void dialogDrag_data();
    void dialogDrag();
    void dialogEdgeResize();
    void dialogResizeFlagTracking();
    void dialogResizeWatchesFrames_data();
    void dialogResizeWatchesFrames();
    void dialogCloseButton_data();
    void dialogCloseButton();
    void dialogEscapeInContent();
    void dialogDefaultFocus_data();
    void dialogDefaultFocus();

    void completerOutsidePress();
    void searchCandidates_data();
    void searchCandidates();
    void searchTakesSingleFullCode();
    void searchShortCodeTakenByReturn();
    void searchUnknownCode();
    void searchSymbolAndClear();
    void searchObjectSlotsByName();
    void searchMouseLeaves_data();
    void searchMouseLeaves();
    void searchFromCacheAndTableCell();
};

void TestVxWidgetDialogs::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

// ---------------------------------------------------------------- dialog

void TestVxWidgetDialogs::dialogTree_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("ok and cancel, shadow") << 3 << true << true;
    QTest::newRow("ok only, plain frame") << 1 << true << false;
    QTest::newRow("cancel only") << 2 << true << true;
    QTest::newRow("no buttons, no title") << 0 << false << false;
}

void TestVxWidgetDialogs::dialogTree()
{
    QFETCH(int, mask);
    QFETCH(bool, titleShown);
    QFETCH(bool, shadow);
    VxDialog dialog(QStringLiteral("Title"), true, nullptr, mask, titleShown, shadow, 0);
    QCOMPARE(dialog.objectName(), QStringLiteral("VxDialog"));
    QCOMPARE(dialog.size(), QSize(420, 162));
    QCOMPARE(dialog.minimumWidth(), 200);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    dialog.show();

    auto *main = dialog.findChild<QFrame *>(QStringLiteral("frame_main"));
    QVERIFY(main);
    QCOMPARE(qobject_cast<VxShadowFrame *>(main) != nullptr, shadow);
    const int m = shadow ? static_cast<VxShadowFrame *>(main)->margin() : 0;
    QCOMPARE(main->layout()->contentsMargins(), QMargins(m, m, m, m));
    auto *title = dialog.findChild<QFrame *>(QStringLiteral("frame_title"));
    QCOMPARE(title->isVisible(), titleShown);
    QCOMPARE(title->maximumHeight(), 31);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("Title"));
    QVERIFY(!button(&dialog, "pushButton_fresh")->isVisible());
    QCOMPARE(button(&dialog, "pushButton_close")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button(&dialog, "pushButton_ok")->isVisible(), bool(mask & 1));
    QCOMPARE(button(&dialog, "pushButton_cancel")->isVisible(), bool(mask & 2));
    QCOMPARE(button(&dialog, "pushButton_ok")->text(), QStringLiteral("确认"));
    QCOMPARE(button(&dialog, "pushButton_cancel")->text(), QStringLiteral("取消"));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("bottom"))->isVisible(), mask != 0);

    dialog.setTitle(QStringLiteral("Other"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("Other"));
    dialog.setTitleHeight(40);
    QCOMPARE(title->maximumHeight(), 40);
    QCOMPARE(dialog.property("margin").toInt(), 0);
    dialog.setProperty("margin", 5);
    const int expected = shadow ? 6 : m;
    QCOMPARE(main->layout()->contentsMargins(), QMargins(expected, expected, expected, expected));
}

void TestVxWidgetDialogs::dialogResults_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("closeAnswer");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << "ok" << 0 << false << 1;
    QTest::newRow("ok refused by page") << "ok" << 1 << true << -1;
    QTest::newRow("cancel") << "cancel" << 1 << false << 0;
    QTest::newRow("page returns 1") << "exec1" << 0 << false << 1;
    QTest::newRow("page returns 0") << "exec0" << 0 << false << 0;
    QTest::newRow("page returns 2") << "exec2" << 0 << true << -1;
    QTest::newRow("page closes") << "close" << 0 << false << 0;
}

void TestVxWidgetDialogs::dialogResults()
{
    QFETCH(QString, action);
    QFETCH(int, closeAnswer);
    QFETCH(bool, stillOpen);
    QFETCH(int, result);
    VxDialog dialog(QStringLiteral("Page"), true, nullptr, 3, true, false, 0);
    auto *page = new TestPage;
    page->closeAnswer = closeAnswer;
    dialog.addWidget(page);
    dialog.setResult(-1);
    dialog.show();

    if (action == QLatin1String("ok"))
        button(&dialog, "pushButton_ok")->click();
    else if (action == QLatin1String("cancel"))
        button(&dialog, "pushButton_cancel")->click();
    else if (action == QLatin1String("close"))
        emit page->signalClosePluginWidget();
    else
        emit page->signalPluginDialogExecReturn(action.right(1).toInt());

    QCOMPARE(dialog.isVisible(), stillOpen);
    QCOMPARE(dialog.result(), result);
}

void TestVxWidgetDialogs::dialogContentSize_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QSize>("normal"); // page property; invalid: none
    QTest::addColumn<QSize>("expected");
    QTest::newRow("small content is raised to the minimum")
        << QSize(150, 50) << false << QSize() << QSize(200, 70);
    QTest::newRow("content size") << QSize(300, 200) << false << QSize() << QSize(300, 200);
    QTest::newRow("content size plus shadow")
        << QSize(300, 200) << true << QSize() << QSize(320, 220);
    QTest::newRow("page's normal size wins")
        << QSize(300, 200) << false << QSize(500, 260) << QSize(500, 260);
}

void TestVxWidgetDialogs::dialogContentSize()
{
    QFETCH(QSize, content);
    QFETCH(bool, shadow);
    QFETCH(QSize, normal);
    QFETCH(QSize, expected);
    VxDialog dialog(QStringLiteral("Size"), true, nullptr, 0, true, shadow, 0);
    QWidget *widget = nullptr;
    if (normal.isValid()) {
        widget = new TestPage;
        widget->setProperty(PluginPropety::PLUGINWIDGET_NORMALWIDTH.toUtf8(), normal.width());
        widget->setProperty(PluginPropety::PLUGINWIDGET_NORMALHEIGHT.toUtf8(), normal.height());
    } else {
        widget = new QWidget;
    }
    widget->resize(content);
    dialog.addWidget(widget);
    dialog.addWidget(nullptr); // ignored
    QCOMPARE(dialog.size(), expected);
    QCOMPARE(widget->parentWidget(), dialog.findChild<QFrame *>(QStringLiteral("frame_work")));
}

void TestVxWidgetDialogs::dialogKeepsOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QCursor::setPos(screen->availableGeometry().center());
    const QRect available = screen->availableGeometry();
    VxDialog dialog(QStringLiteral("Wide"), true, nullptr, 0, true, false, 0);
    auto *content = new QWidget;
    content->resize(available.width() + 200, 100);
    dialog.addWidget(content);
    QCOMPARE(dialog.width(), available.width() - 20);
    QCOMPARE(dialog.x(), available.left() + 10);

    content->resize(available.width() + 200, 100);
    dialog.slotPluginWidgetSizeChanged();
    QCOMPARE(dialog.width(), available.width() - 20);
    QCOMPARE(dialog.x(), available.left() + 10);
    QCOMPARE(content->width(), available.width() - 20);  // narrowed by the excess
    QCOMPARE(dialog.height(), 100 + 31);
    QCOMPARE(dialog.maximumSize(), QSize(available.width() - 20, available.height() - 20));

    // On the screen under the mouse: centred on its available area.
    VxDialog centred(QStringLiteral("Centred"), true, nullptr, 0, true, false, 3);
    auto *small = new QWidget;
    small->resize(300, 200);
    centred.addWidget(small);
    QCOMPARE(centred.geometry().center(), available.center());
}

void TestVxWidgetDialogs::dialogTitleWidgetAndRefresh()
{
    VxDialog dialog(QStringLiteral("Title widgets"), true, nullptr, 0, true, false, 0);
    auto *page = new TestPage;
    page->resize(300, 200);
    dialog.addWidget(page);
    dialog.show();

    auto *extra = new QLabel(QStringLiteral("extra"));
    extra->setStyleSheet(QStringLiteral("color: red;"));
    emit page->signalAddPluginDialogTitleWidget(extra);
    auto *title = dialog.findChild<QFrame *>(QStringLiteral("frame_title"));
    QCOMPARE(extra->parentWidget(), title);
    QCOMPARE(extra->styleSheet(), QStringLiteral("color: red;"));
    QLayout *layout = title->layout();
    QCOMPARE(layout->indexOf(extra), layout->count() - 3);
    QCOMPARE(layout->itemAt(layout->count() - 2)->widget(), button(&dialog, "pushButton_fresh"));
    page->setFixedSize(300, 200);
    emit page->signalPluginWidgetSizeChanged();
    QCOMPARE(dialog.size(), QSize(300, 231)); // content plus title bar

    button(&dialog, "pushButton_fresh")->click();
    QCOMPARE(page->refreshed, 1);
}

void TestVxWidgetDialogs::dialogDrag_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPoint>("press"); // in the title bar; negative x counts from its right end
    QTest::addColumn<bool>("drags");
    QTest::newRow("left part of the title") << false << QPoint(20, 15) << true;
    QTest::newRow("last 50 pixels") << false << QPoint(-30, 15) << false;
    QTest::newRow("resizable, inside the inset area") << true << QPoint(20, 15) << true;
    QTest::newRow("resizable, top band") << true << QPoint(20, 5) << false;
}

void TestVxWidgetDialogs::dialogDrag()
{
    QFETCH(bool, resizable);
    QFETCH(QPoint, press);
    QFETCH(bool, drags);
    VxDialog dialog(QStringLiteral("Drag"), true, nullptr, 0, true, false, 0);
    dialog.setResizeFlag(resizable);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *title = dialog.findChild<QFrame *>(QStringLiteral("frame_title"));
    QPoint local = press;
    if (local.x() < 0)
        local.rx() += title->width();
    const QPoint start = title->mapToGlobal(local);
    const QPoint before = dialog.pos();

    sendMouse(title, QEvent::MouseButtonPress, start);
    sendMouse(title, QEvent::MouseMove, start + QPoint(40, 25));
    sendMouse(title, QEvent::MouseButtonRelease, start + QPoint(40, 25));
    QCOMPARE(dialog.pos(), drags ? before + QPoint(40, 25) : before);
    // Released: further moves do nothing.
    sendMouse(title, QEvent::MouseMove, start + QPoint(80, 80), Qt::NoButton);
    QCOMPARE(dialog.pos(), drags ? before + QPoint(40, 25) : before);
}

void TestVxWidgetDialogs::dialogEdgeResize()
{
    VxDialog dialog(QStringLiteral("Resize"), true, nullptr, 0, true, true, 0);
    dialog.setResizeFlag(true);
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *frame = dialog.findChild<QFrame *>(QStringLiteral("frame_main"));
    const QRect g = dialog.frameGeometry();

    struct Probe { QPoint pos; Qt::CursorShape shape; };
    const Probe probes[] = {
        {QPoint(g.center().x(), g.top() + 3), Qt::SizeVerCursor},
        {QPoint(g.left() + 3, g.center().y()), Qt::SizeHorCursor},
        {QPoint(g.right() - 3, g.bottom() - 3), Qt::SizeFDiagCursor},
        {QPoint(g.right() - 3, g.top() + 3), Qt::SizeBDiagCursor},
        {g.center(), Qt::ArrowCursor},
    };
    for (const Probe &probe : probes) {
        sendMouse(frame, QEvent::MouseMove, probe.pos, Qt::NoButton);
        QCOMPARE(dialog.cursor().shape(), probe.shape);
    }

    // Drag the bottom-right corner.
    const QPoint corner(g.right() - 3, g.bottom() - 3);
    sendMouse(frame, QEvent::MouseMove, corner, Qt::NoButton);
    sendMouse(frame, QEvent::MouseButtonPress, corner);
    sendMouse(frame, QEvent::MouseMove, corner + QPoint(30, 20));
    QCOMPARE(dialog.geometry(), QRect(100, 100, 430, 320));
    // Narrower than the minimum width: ignored.
    sendMouse(frame, QEvent::MouseMove, corner + QPoint(-300, 20));
    QCOMPARE(dialog.geometry(), QRect(100, 100, 430, 320));
    sendMouse(frame, QEvent::MouseButtonRelease, corner + QPoint(-300, 20));
    sendMouse(frame, QEvent::MouseMove, corner + QPoint(60, 60), Qt::NoButton);
    QCOMPARE(dialog.geometry(), QRect(100, 100, 430, 320));
}

void TestVxWidgetDialogs::dialogResizeFlagTracking()
{
    VxDialog dialog(QStringLiteral("Tracking"), true, nullptr, 0, true, false, 0);
    auto *content = new QWidget;
    auto *inner = new QWidget(content);
    auto *deepest = new QLineEdit(inner);
    dialog.addWidget(content);
    const QList<QWidget *> tracked{&dialog, dialog.findChild<QFrame *>(QStringLiteral("frame_title")),
                                   dialog.findChild<QFrame *>(QStringLiteral("frame_work")),
                                   content, inner, deepest};
    for (bool on : {true, false}) {
        dialog.setResizeFlag(on);
        for (QWidget *w : tracked)
            QCOMPARE(w->hasMouseTracking(), on);
    }
}

void TestVxWidgetDialogs::dialogResizeWatchesFrames_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("mainFrameWatched");
    QTest::newRow("shadow frame") << true << true;
    QTest::newRow("plain frame") << false << false;
}

// With resizing on, hover moves over the work frame and a shadow main frame
// reach the dialog and set the edge cursor; a plain main frame is left alone.
void TestVxWidgetDialogs::dialogResizeWatchesFrames()
{
    QFETCH(bool, shadow);
    QFETCH(bool, mainFrameWatched);
    VxDialog dialog(QStringLiteral("Watch"), true, nullptr, 0, true, shadow, 0);
    dialog.setResizeFlag(true);
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *work = dialog.findChild<QFrame *>(QStringLiteral("frame_work"));
    auto *main = dialog.findChild<QFrame *>(QStringLiteral("frame_main"));
    QVERIFY(work && main);
    const QRect g = dialog.frameGeometry();
    const QPoint corner(g.right() - 3, g.bottom() - 3);

    sendMouse(work, QEvent::MouseMove, corner, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::SizeFDiagCursor);
    sendMouse(work, QEvent::MouseMove, g.center(), Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    sendMouse(main, QEvent::MouseMove, corner, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), mainFrameWatched ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
}

void TestVxWidgetDialogs::dialogCloseButton_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closeMode");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("finished"); // times finished() was emitted
    QTest::newRow("closes") << QString() << QString() << true << false << 1;
    QTest::newRow("only hides") << QString() << QString() << false << false << 0;
    QTest::newRow("confirmed") << QStringLiteral("Close it?") << QStringLiteral("确认") << true
                               << false << 1;
    QTest::newRow("cancelled") << QStringLiteral("Close it?") << QStringLiteral("取消") << true
                               << true << 0;
}

void TestVxWidgetDialogs::dialogCloseButton()
{
    QFETCH(QString, tip);
    QFETCH(QString, answer);
    QFETCH(bool, closeMode);
    QFETCH(bool, open);
    QFETCH(int, finished);
    VxDialog dialog(QStringLiteral("Close"), closeMode, nullptr, 0, true, false, 0);
    dialog.setCloseConfirmTip(tip);
    dialog.show();
    QSignalSpy finishedSpy(&dialog, &QDialog::finished);
    ModalResponder responder;
    QString boxTitle;
    if (!answer.isEmpty())
        answerBox(responder, answer, &boxTitle);
    button(&dialog, "pushButton_close")->click();
    QCOMPARE(dialog.isVisible(), open);
    QCOMPARE(finishedSpy.count(), finished);
    QCOMPARE(responder.answeredCount(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty())
        QCOMPARE(boxTitle, QStringLiteral("是否关闭"));
}

void TestVxWidgetDialogs::dialogEscapeInContent()
{
    VxDialog dialog(QStringLiteral("Escape"), true, nullptr, 3, true, false, 0);
    auto *content = new QWidget;
    auto *edit = new QLineEdit(content);
    dialog.addWidget(content);
    dialog.show();
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // Outside the watched parts the dialog still rejects on Escape.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestVxWidgetDialogs::dialogDefaultFocus_data()
{
    QTest::addColumn<int>("focusButton");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ok") << 1 << "pushButton_ok";
    QTest::newRow("cancel") << 2 << "pushButton_cancel";
}

void TestVxWidgetDialogs::dialogDefaultFocus()
{
    QFETCH(int, focusButton);
    QFETCH(QString, expected);
    VxDialog dialog(QStringLiteral("Focus"), true, nullptr, 3, true, false, 0);
    auto *content = new QWidget;
    new QLineEdit(content);
    dialog.addWidget(content);
    dialog.setDefaultFocusButton(focusButton);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), expected);
}

// ---------------------------------------------------------------- search box

void TestVxWidgetDialogs::completerOutsidePress()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *edit = new QLineEdit;
    auto *other = new QLabel(QStringLiteral("other"));
    layout->addWidget(edit);
    layout->addWidget(other);
    auto *completer = new VxCompleter(edit);
    completer->attachToWidget(edit);
    completer->setStringList({QStringLiteral("a1"), QStringLiteral("a2")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(completer, &VxCompleter::completerFocusOutEvent);

    // Hidden pop-up: nothing.
    sendMouse(&window, QEvent::MouseButtonPress, other->mapToGlobal(QPoint(2, 2)));
    QCOMPARE(spy.count(), 0);

    completer->completeAt(QRect(0, 0, 200, edit->height()));
    QAbstractItemView *popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->width(), 300);
    sendMouse(popup, QEvent::MouseButtonPress, popup->mapToGlobal(QPoint(5, 5)));
    sendMouse(edit, QEvent::MouseButtonPress, edit->mapToGlobal(QPoint(2, 2)));
    QCOMPARE(spy.count(), 0);
    if (!popup->isVisible())
        completer->completeAt(QRect(0, 0, 200, edit->height()));
    sendMouse(&window, QEvent::MouseButtonPress, other->mapToGlobal(QPoint(2, 2)));
    QCOMPARE(spy.count(), 1);
}

void TestVxWidgetDialogs::searchCandidates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QString index = QStringLiteral("159600.SZ  Index 600");
    const QString pufa = QStringLiteral("600000.SH  Pufa Bank");
    const QString merchants = QStringLiteral("600036.SH  Merchants Bank");
    const QString pingan = QStringLiteral("000001.SZ  Pingan Bank");
    const QString moutai = QStringLiteral("600519.SH  Moutai");
    QTest::newRow("code prefix and spell prefix, sorted")
        << 1 << 100 << "600" << QStringList{index, pufa, merchants, moutai};
    QTest::newRow("spell code, case ignored") << 1 << 100 << "pa" << QStringList{pingan};
    QTest::newRow("prefix mode ignores the name") << 1 << 100 << "Bank" << QStringList{};
    QTest::newRow("contains: name") << 2 << 100 << "bank" << QStringList{pingan, pufa, merchants};
    QTest::newRow("contains: spell code") << 2 << 100 << "ZS" << QStringList{index, merchants};
    QTest::newRow("unknown mode") << 3 << 100 << "600" << QStringList{};
    QTest::newRow("limit reached by codes, first spell entry still looked at")
        << 1 << 2 << "600" << QStringList{index, pufa, merchants};
    QTest::newRow("limit 1") << 1 << 1 << "6" << QStringList{index, pufa};
    QTest::newRow("no limit") << 1 << 0 << "0" << QStringList{pingan, QStringLiteral("000002.SZ  Vanke")};
    QTest::newRow("no match") << 1 << 100 << "999" << QStringList{};
}

void TestVxWidgetDialogs::searchCandidates()
{
    QFETCH(int, mode);
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    VxSearchBox box;
    QCOMPARE(box.setSecurityList(securities()), 0);
    box.setSearchMode(mode);
    box.setMaxFilterShowSize(limit);
    box.show();
    QSignalSpy cleared(&box, &VxSearchBox::signalStockCodeClear);
    box.setText(text);
    QCOMPARE(rows(box), expected);
    QCOMPARE(box.listViewVisiable(), !expected.isEmpty());
    QVERIFY(box.getSymbol().isEmpty());
    QCOMPARE(cleared.count(), 0);
    box.setText(QString());
    QVERIFY(!box.listViewVisiable());
}

void TestVxWidgetDialogs::searchTakesSingleFullCode()
{
    VxSearchBox box;
    box.setSecurityList(securities());
    box.show();
    QSignalSpy names(&box, &VxSearchBox::selectStockNameChange);
    QSignalSpy codes(&box, &VxSearchBox::selectStockCodeChange);
    QTest::keyClicks(&box, QStringLiteral("600036"));
    QCOMPARE(box.text(), QStringLiteral("600036"));
    QCOMPARE(box.getSymbol(), QStringLiteral("600036.SH"));
    QVERIFY(!box.listViewVisiable());
    QCOMPARE(codes.count(), 0);
    QTRY_COMPARE(codes.count(), 1);
    QCOMPARE(codes.at(0).at(0).toString(), QStringLiteral("600036"));
    QCOMPARE(names.count(), 1);
    QTest::qWait(400);
    QCOMPARE(codes.count(), 1); // one announcement per taking
}

void TestVxWidgetDialogs::searchShortCodeTakenByReturn()
{
    VxSearchBox box;
    box.setSecurityList(securities());
    box.show();
    QSignalSpy codes(&box, &VxSearchBox::selectStockCodeChange);
    QTest::keyClicks(&box, QStringLiteral("60003"));
    QVERIFY(box.getSymbol().isEmpty());
    QVERIFY(box.listViewVisiable());
    auto *completer = box.findChild<VxCompleter *>();
    QCOMPARE(completer->popup()->currentIndex().row(), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.listViewVisiable());
    QCOMPARE(box.text(), QStringLiteral("600036"));
    QCOMPARE(box.getSymbol(), QStringLiteral("600036.SH"));
    QTRY_COMPARE(codes.count(), 1);

    // Escape only hides the list.
    box.setText(QStringLiteral("6000"));
    QVERIFY(box.listViewVisiable());
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.listViewVisiable());
    QVERIFY(box.getSymbol().isEmpty());
    // Down with the list hidden takes the first row.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.getSymbol(), QStringLiteral("600000.SH"));
    QCOMPARE(box.text(), QStringLiteral("600000"));
}

void TestVxWidgetDialogs::searchUnknownCode()
{
    VxSearchBox box;
    box.setSecurityList(securities());
    box.show();
    QSignalSpy errors(&box, &VxSearchBox::signalErrorCode);
    QSignalSpy returns(&box, &QLineEdit::returnPressed);
    ModalResponder responder;
    QString boxTitle;
    answerBox(responder, QStringLiteral("确认"), &boxTitle);
    QTest::keyClicks(&box, QStringLiteral("999"));
    QVERIFY(!box.listViewVisiable());
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(returns.count(), 0);
    QCOMPARE(box.selectedText(), QStringLiteral("999"));
    QCOMPARE(responder.answeredCount(), 1);
    QCOMPARE(boxTitle, QStringLiteral("提醒"));

    // Message box off; the check at focus out.
    box.setErrorCodeMsgBoxOn(false);
    box.setEmitErrorAtFocusOut(true);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&box, &out);
    QCOMPARE(errors.count(), 2);
    QCOMPARE(responder.answeredCount(), 1);

    // Only ASCII letters and digits, at most eight.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("60-0.00036999"));
    QCOMPARE(box.text(), QStringLiteral("60000036"));
}

void TestVxWidgetDialogs::searchSymbolAndClear()
{
    VxSearchBox box;
    box.setSecurityList(securities());
    box.show();
    QSignalSpy names(&box, &VxSearchBox::selectStockNameChange);
    QSignalSpy codes(&box, &VxSearchBox::selectStockCodeChange);
    QSignalSpy cleared(&box, &VxSearchBox::signalStockCodeClear);

    box.setSymbol(QStringLiteral("600000.SH"));
    QCOMPARE(box.text(), QStringLiteral("600000"));
    QCOMPARE(box.getSymbol(), QStringLiteral("600000.SH"));
    QVERIFY(!box.listViewVisiable()); // no search ran
    box.setSymbol(QStringLiteral("NODOT"));
    QCOMPARE(box.text(), QStringLiteral("NODOT"));
    QTest::qWait(350);
    QCOMPARE(names.count() + codes.count() + cleared.count(), 0);

    // Typing drops the chosen symbol.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(box.getSymbol().isEmpty());
}

// The box's search object, driven through its slots by name: suggestions
// held back, then made for the text as it stands, then a completion finished.
void TestVxWidgetDialogs::searchObjectSlotsByName()
{
    VxSearchBox box;
    box.setSecurityList(securities());
    box.setSymbol(QStringLiteral("600519.SH"));
    box.show();
    auto *search = box.findChild<VXSearch *>();
    QVERIFY(search);
    QSignalSpy cleared(&box, &VxSearchBox::signalStockCodeClear);

    QVERIFY(QMetaObject::invokeMethod(search, "preventSuggest"));
    box.setText(QStringLiteral("6000"));
    QVERIFY(!box.listViewVisiable());
    QCOMPARE(cleared.count(), 0);
    QCOMPARE(box.getSymbol(), QStringLiteral("600519.SH"));
    search->resumeSuggest();

    QVERIFY(QMetaObject::invokeMethod(search, "autoSuggest"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(rows(box), (QStringList{QStringLiteral("600000.SH  Pufa Bank"), QStringLiteral("600036.SH  Merchants Bank")}));
    QVERIFY(box.listViewVisiable());
    QVERIFY(QMetaObject::invokeMethod(search, "doneCompletion"));
    QVERIFY(!box.listViewVisiable());
    QCOMPARE(box.getSymbol(), QStringLiteral("600000.SH"));
    QCOMPARE(box.text(), QStringLiteral("600000"));
}

void TestVxWidgetDialogs::searchMouseLeaves_data()
{
    QTest::addColumn<bool>("autoMatch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("shown");
    QTest::newRow("highlighted row taken") << true << "600" << "600000.SH" << "600000";
    QTest::newRow("auto-match off shows the stored symbol") << false << "600" << "" << "";
}

void TestVxWidgetDialogs::searchMouseLeaves()
{
    QFETCH(bool, autoMatch);
    QFETCH(QString, text);
    QFETCH(QString, symbol);
    QFETCH(QString, shown);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *box = new VxSearchBox;
    auto *other = new QLabel(QStringLiteral("other"));
    layout->addWidget(box);
    layout->addWidget(other);
    box->setSecurityList(securities());
    box->setAutoMatchWhenFocusOut(autoMatch);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy errorSpy(box, &VxSearchBox::signalErrorCode);
    QSignalSpy codes(box, &VxSearchBox::selectStockCodeChange);
    box->setText(text);
    QVERIFY(box->listViewVisiable());
    auto *completer = box->findChild<VxCompleter *>();
    QSignalSpy searches(completer->stringListModel(), &QAbstractItemModel::modelReset);
    // The highlighted row is the second one.
    completer->popup()->setCurrentIndex(completer->popup()->model()->index(1, 0));
    // While the pop-up is open it receives every press.
    sendMouse(completer->popup(), QEvent::MouseButtonPress, other->mapToGlobal(QPoint(2, 2)));
    QCOMPARE(box->getSymbol(), symbol);
    QCOMPARE(box->text(), shown);
    QCOMPARE(errorSpy.count(), 0);
    QCOMPARE(searches.count(), 0); // the field changed without a new search
    QTRY_COMPARE(codes.count(), 1);
}

void TestVxWidgetDialogs::searchFromCacheAndTableCell()
{
    using Sec = Quorix_Fields::Security;
    using UA = Quorix_Fields::UserAccount;
    using MDC = Quorix_Fields::MDCFieldDefine;
    auto record = [](const QString &symbol, const QString &name, const QString &spell) {
        return QVariantMap{{Sec::symbol, symbol},
                           {Sec::ExchangeSymbol, symbol.section(QLatin1Char('.'), 0, 0)},
                           {UA::securityExchange, QStringLiteral("1")},
                           {MDC::mdcSecurityType, QStringLiteral("2")},
                           {MDC::mdcSubSecurityType, QStringLiteral("20")},
                           {Sec::chineseName, name},
                           {Sec::spellCode, spell},
                           {Sec::TimeVersion, QStringLiteral("1")}};
    };
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    QCOMPARE(data->AddSecurityProductInfoList(
                 {record(QStringLiteral("601111.SH"), QStringLiteral("Air China"), QStringLiteral("ZGGH")),
                  record(QStringLiteral("601398.SH"), QStringLiteral("ICBC"), QStringLiteral("GSYH"))}),
             0);
    data->EndAddSecurityProductInfo();

    // The first key press loads the list of the stored type.
    VxSearchBox box;
    box.setSecurityType(QStringLiteral("2"));
    box.show();
    QSignalSpy names(&box, &VxSearchBox::selectStockNameChange);
    QTest::keyClicks(&box, QStringLiteral("gsyh"));
    QCOMPARE(rows(box), QStringList{QStringLiteral("601398.SH  ICBC")});
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.text(), QStringLiteral("601398"));
    QTRY_COMPARE(names.count(), 1);
    QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("ICBC"));

    // As a table cell editor the box commits and closes itself.
    struct Delegate : QStyledItemDelegate
    {
        QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                              const QModelIndex &) const override
        {
            auto *editor = new VxSearchBox(parent);
            editor->setSecurityType(QStringLiteral("2"));
            return editor;
        }
    };
    QStandardItemModel model(1, 1);
    VxTableView view;
    Delegate delegate;
    view.setItemDelegate(&delegate);
    QSignalSpy commits(&delegate, &QAbstractItemDelegate::commitData);
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.edit(model.index(0, 0));
    auto *editor = view.findChild<VxSearchBox *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("601111"));
    QCOMPARE(editor->getSymbol(), QStringLiteral("601111.SH"));
    QCOMPARE(model.index(0, 0).data().toString(), QString());
    QTRY_COMPARE(model.index(0, 0).data().toString(), QStringLiteral("601111"));
    QTRY_VERIFY(!view.findChild<VxSearchBox *>());
    QCOMPARE(commits.count(), 1);
    QCOMPARE(view.asked, 1); // the table named its cell delegate
}

VX_TEST_MAIN(TestVxWidgetDialogs)
#include "tst_vxwidget_dialogs.moc"
