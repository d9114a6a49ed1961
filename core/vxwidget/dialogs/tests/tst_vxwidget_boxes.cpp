#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>

#include <vxwidget/vxcomfirmdialog.h>
#include <vxwidget/vxloadingframe.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxshadowframe.h>

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using VxTesting::ModalResponder;

class TestVxWidgetBoxes : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxResults_data();
    void messageBoxResults();
    void messageBoxEscapeOnly();
    void messageBoxTree();
    void messageBoxStyleProperties();
    void unskinnedBodyIsWindowColour_data();
    void unskinnedBodyIsWindowColour();
    void messageBoxDefaultFocus_data();
    void messageBoxDefaultFocus();
    void messageBoxPlacement();
    void messageBoxDrag();

    void comfirmRows();
    void comfirmButtons_data();
    void comfirmButtons();
    void comfirmResults_data();
    void comfirmResults();
    void comfirmPlacement();
};

static QPushButton *button(QWidget *box, const char *name)
{
    return box->findChild<QPushButton *>(QLatin1String(name));
}

void TestVxWidgetBoxes::messageBoxButtons_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("first");  // empty: hidden
    QTest::addColumn<QString>("second"); // empty: hidden
    QTest::newRow("ok") << 1 << QStringLiteral("确认") << QString();
    QTest::newRow("ok cancel") << 3 << QStringLiteral("确认") << QStringLiteral("取消");
    QTest::newRow("yes no") << 12 << QStringLiteral("是") << QStringLiteral("否");
    QTest::newRow("yes wins over ok") << 5 << QStringLiteral("是") << QString();
    QTest::newRow("no wins over cancel") << 10 << QString() << QStringLiteral("否");
    QTest::newRow("cancel only") << 2 << QString() << QStringLiteral("取消");
    QTest::newRow("none") << 0 << QString() << QString();
}

void TestVxWidgetBoxes::messageBoxButtons()
{
    QFETCH(int, mask);
    QFETCH(QString, first);
    QFETCH(QString, second);
    VxMessageBox box(QStringLiteral("提示"), QStringLiteral("text"), mask, nullptr, 0);
    box.show();
    QPushButton *ok = button(&box, "pushButton_ok");
    QPushButton *cancel = button(&box, "pushButton_cancel");
    QVERIFY(ok && cancel);
    QCOMPARE(ok->isVisible(), !first.isEmpty());
    QCOMPARE(cancel->isVisible(), !second.isEmpty());
    if (!first.isEmpty())
        QCOMPARE(ok->text(), first);
    if (!second.isEmpty())
        QCOMPARE(cancel->text(), second);
}

void TestVxWidgetBoxes::messageBoxResults_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << 3 << QStringLiteral("确认") << 1;
    QTest::newRow("cancel") << 3 << QStringLiteral("取消") << 0;
    QTest::newRow("yes") << 12 << QStringLiteral("是") << 1;
    QTest::newRow("no") << 12 << QStringLiteral("否") << 0;
}

void TestVxWidgetBoxes::messageBoxResults()
{
    QFETCH(int, mask);
    QFETCH(QString, click);
    QFETCH(int, result);
    ModalResponder responder;
    responder.clickButtonText(click);
    VxMessageBox box(QStringLiteral("提示"), QStringLiteral("确定撤单?"), mask, nullptr, 0);
    QCOMPARE(box.exec(), result);
    QCOMPARE(responder.answeredCount(), 1);
}

void TestVxWidgetBoxes::messageBoxEscapeOnly()
{
    ModalResponder responder;
    responder.answerNext([](QWidget *w) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
    });
    VxMessageBox box(QStringLiteral("提示"), QStringLiteral("notice"), 0, nullptr, 0);
    // Even a box whose first button is visible ends with 0 on Escape.
    QCOMPARE(box.exec(), 0);
    QCOMPARE(responder.answeredCount(), 1);

    ModalResponder second;
    second.answerNext([](QWidget *w) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
    });
    VxMessageBox okBox(QStringLiteral("提示"), QStringLiteral("notice"), 1, nullptr, 0);
    QCOMPARE(okBox.exec(), 0);
}

void TestVxWidgetBoxes::messageBoxTree()
{
    VxMessageBox box(QStringLiteral("标题"), QStringLiteral("first"), 3, nullptr, 0);
    QCOMPARE(box.objectName(), QStringLiteral("VxMessageBox"));
    QCOMPARE(box.size(), QSize(420, 162));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label_title"))->text(), QStringLiteral("标题"));
    auto *text = box.findChild<QTextEdit *>(QStringLiteral("textEdit_message"));
    QVERIFY(text && text->isReadOnly());
    QCOMPARE(text->width(), 370);
    QCOMPARE(text->toPlainText(), QStringLiteral("first"));
    box.setMessageText(QStringLiteral("second"));
    QCOMPARE(text->toPlainText(), QStringLiteral("second"));
    QCOMPARE(box.messageText(), QStringLiteral("second"));
    QVERIFY(box.findChild<VxShadowFrame *>(QStringLiteral("frame_main")));
    QCOMPARE(box.findChild<QFrame *>(QStringLiteral("frame_title"))->maximumHeight(), 31);
    QVERIFY(box.findChild<QFrame *>(QStringLiteral("frame_work")));
}

void TestVxWidgetBoxes::messageBoxStyleProperties()
{
    VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, nullptr, 0);
    auto *frame = box.findChild<VxShadowFrame *>(QStringLiteral("frame_main"));
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QVERIFY(box.setProperty("margin", 6));
    QVERIFY(box.setProperty("radius", 3));
    QVERIFY(box.setProperty("titleheight", 40));
    QCOMPARE(frame->margin(), 6);
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(7, 7, 7, 7));
    QCOMPARE(frame->radius(), 3);
    QCOMPARE(box.findChild<QFrame *>(QStringLiteral("frame_title"))->height(), 40);
    QCOMPARE(box.property("margin").toInt(), 0);
    QCOMPARE(box.property("titleheight").toInt(), 0);
}

void TestVxWidgetBoxes::unskinnedBodyIsWindowColour_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message box") << "message";
    QTest::newRow("confirmation dialog") << "confirm";
    QTest::newRow("loading overlay") << "loading";
}

// With no skin loaded, bodies and overlays take the palette's window colour
// rather than black (or nothing at all).
void TestVxWidgetBoxes::unskinnedBodyIsWindowColour()
{
    QFETCH(QString, kind);
    QWidget page;
    page.resize(420, 260);
    std::unique_ptr<QWidget> widget;
    QPoint probe;
    if (kind == QLatin1String("message")) {
        widget.reset(new VxMessageBox(QStringLiteral("提醒"), QStringLiteral("text"), 1, nullptr, 0));
        probe = QPoint(widget->width() / 2, 25); // in the title strip, over the body
    } else if (kind == QLatin1String("confirm")) {
        widget.reset(new VxComfirmDialog(QStringLiteral("确认"), 3, nullptr, 0));
        probe = QPoint(widget->width() / 2, 25);
    } else {
        // Page content in green under the overlay: the overlay covers it.
        auto *content = new QFrame(&page);
        content->setAutoFillBackground(true);
        QPalette green = content->palette();
        green.setColor(QPalette::Window, Qt::green);
        content->setPalette(green);
        content->resize(page.size());
        auto *frame = new VxLoadingFrame(&page);
        frame->resize(page.size());
        frame->setState(1);
        frame->raise();
        const QColor pixel = page.grab().toImage().pixelColor(10, 10);
        QCOMPARE(pixel, frame->palette().color(QPalette::Window));
        return;
    }
    const QImage image = widget->grab().toImage();
    const QColor pixel = image.pixelColor(probe);
    QCOMPARE(pixel, widget->palette().color(QPalette::Window));
    QVERIFY(pixel != QColor(Qt::black));
}

void TestVxWidgetBoxes::messageBoxDefaultFocus_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none keeps first") << 0 << QStringLiteral("pushButton_ok");
    QTest::newRow("4") << 4 << QStringLiteral("pushButton_ok");
    QTest::newRow("2") << 2 << QStringLiteral("pushButton_cancel");
    QTest::newRow("8") << 8 << QStringLiteral("pushButton_cancel");
}

void TestVxWidgetBoxes::messageBoxDefaultFocus()
{
    QFETCH(int, focus);
    QFETCH(QString, expected);
    VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 12, nullptr, 0);
    box.setDefaultFocusButton(focus);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

void TestVxWidgetBoxes::messageBoxPlacement()
{
    QWidget parent;
    parent.setGeometry(100, 80, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    {
        VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, &parent, 1);
        QCOMPARE(box.geometry().center(), parent.frameGeometry().center());
    }

    QWidget narrow;
    narrow.setGeometry(5, 5, 10, 300);
    narrow.show();
    QScreen *screen = QGuiApplication::primaryScreen();
    QCursor::setPos(screen->geometry().center());
    {
        VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, &narrow, 1);
        QCOMPARE(box.geometry().center(), screen->availableGeometry().center());
    }

    // A child widget's placement 2 uses its top-level window.
    auto *child = new QWidget(&parent);
    child->setGeometry(0, 0, 50, 50);
    {
        VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, child, 2);
        QCOMPARE(box.geometry().center(), parent.frameGeometry().center());
    }
    {
        VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, child, 1);
        const QRect area(parent.mapToGlobal(QPoint(0, 0)), QSize(50, 50));
        QCOMPARE(box.geometry().center(), area.center());
    }
    {
        VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, &parent, 0);
        box.move(3, 4);
        QCOMPARE(box.pos(), QPoint(3, 4));
    }
}

void TestVxWidgetBoxes::messageBoxDrag()
{
    VxMessageBox box(QStringLiteral("t"), QStringLiteral("m"), 1, nullptr, 0);
    box.move(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint top = box.frameGeometry().topLeft();

    auto press = [&](const QPoint &global) {
        QMouseEvent e(QEvent::MouseButtonPress, box.mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    };
    auto moveTo = [&](const QPoint &global) {
        QMouseEvent e(QEvent::MouseMove, box.mapFromGlobal(global), global, Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    };

    press(top + QPoint(50, 10));
    moveTo(top + QPoint(80, 30));
    QCOMPARE(box.frameGeometry().topLeft(), top + QPoint(30, 20));

    // A press below the strip stops dragging.
    const QPoint moved = box.frameGeometry().topLeft();
    press(moved + QPoint(50, 100));
    moveTo(moved + QPoint(150, 200));
    QCOMPARE(box.frameGeometry().topLeft(), moved);
}

void TestVxWidgetBoxes::comfirmRows()
{
    VxComfirmDialog dialog(QStringLiteral("下单确认"), 3, nullptr, 0);
    QVERIFY(!dialog.parentWidget()); // no main window in this test
    QCOMPARE(dialog.objectName(), QStringLiteral("VxMessageBox"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("下单确认"));
    auto *view = dialog.findChild<QTableView *>(QStringLiteral("user_dataView"));
    QVERIFY(view);
    QVERIFY(!view->isEnabled());
    QCOMPARE(view->height(), 200);
    QCOMPARE(view->model()->columnCount(), 2);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("name"));
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("value"));

    QList<QVariantList> rows;
    for (int i = 0; i < 5; ++i)
        rows << QVariantList{QStringLiteral("field%1").arg(i), i * 100};
    dialog.setComfirmData(rows);
    QCOMPARE(view->height(), 150);
    QVERIFY(view->horizontalHeader()->isHidden());
    QAbstractItemModel *model = view->model();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("field2"));
    QCOMPARE(model->index(2, 1).data().toInt(), 200);
    QCOMPARE(model->index(2, 1).data(Qt::UserRole).toInt(), 200);

    dialog.setComfirmData({{QStringLiteral("证券代码"), QStringLiteral("600000")},
                           {QStringLiteral("数量"), 100}});
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(view->height(), 60);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("600000"));

    dialog.setComfirmData({});
    QCOMPARE(model->rowCount(), 0);
}

void TestVxWidgetBoxes::comfirmButtons_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("ok only") << 1 << true << false;
    QTest::newRow("cancel only") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
}

void TestVxWidgetBoxes::comfirmButtons()
{
    QFETCH(int, mask);
    QFETCH(bool, ok);
    QFETCH(bool, cancel);
    VxComfirmDialog dialog(QStringLiteral("t"), mask, nullptr, 0);
    dialog.show();
    QCOMPARE(button(&dialog, "pushButton")->isVisible(), ok);
    QCOMPARE(button(&dialog, "pushButton")->text(), QStringLiteral("确认"));
    QCOMPARE(button(&dialog, "pushButton_cancel")->isVisible(), cancel);
    QCOMPARE(button(&dialog, "pushButton_cancel")->text(), QStringLiteral("取消"));
    if (ok) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), button(&dialog, "pushButton"));
    }
}

void TestVxWidgetBoxes::comfirmResults_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << QStringLiteral("确认") << 1;
    QTest::newRow("cancel") << QStringLiteral("取消") << 0;
}

void TestVxWidgetBoxes::comfirmResults()
{
    QFETCH(QString, click);
    QFETCH(int, result);
    ModalResponder responder;
    responder.clickButtonText(click);
    VxComfirmDialog dialog(QStringLiteral("t"), 3, nullptr, 0);
    dialog.setComfirmData({{QStringLiteral("a"), 1}});
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(responder.answeredCount(), 1);
}

void TestVxWidgetBoxes::comfirmPlacement()
{
    QWidget parent;
    parent.setGeometry(120, 90, 500, 300);
    parent.show();
    VxComfirmDialog dialog(QStringLiteral("t"), 3, &parent, 1);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.geometry().center(), parent.frameGeometry().center());
}

VX_TEST_MAIN(TestVxWidgetBoxes)
#include "tst_vxwidget_boxes.moc"
