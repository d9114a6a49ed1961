#include <featuremenu/rkfunctionmenu.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <rkcore/rkcore.h>

#include <QBuffer>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace VxTesting;

namespace {

_FunctionMenuNode node(const QString &id, const QList<_FunctionMenuNode> &children = {},
                       const QString &image = QString())
{
    _FunctionMenuNode n;
    n.menuId = id;
    n.menuCaption = QStringLiteral("菜单") + id;
    n.menuUrl = QStringLiteral("view://marketboard?id=") + id;
    n.hintInfo = QStringLiteral("hint ") + id;
    n.menuImage = image;
    n.children = children;
    return n;
}

// Level 1: a leaf "L", then "A" (a leaf "A1", a group "A2" with a titled
// sub-group "A21" of "A211", "A212" and a leaf "A22"), then "B" with only
// titled sub-groups.
QList<_FunctionMenuNode> tree(const QString &icon = QString())
{
    const _FunctionMenuNode a21 = node("A21", {node("A211"), node("A212")});
    const _FunctionMenuNode a2 = node("A2", {a21, node("A22")});
    const _FunctionMenuNode b1 = node("B1", {node("B11", {node("B111")})});
    return {node("L", {}, icon), node("A", {node("A1"), a2}, icon), node("B", {b1})};
}

QPushButton *button(QWidget *root, const QString &caption)
{
    for (QPushButton *b : root->findChildren<QPushButton *>(QStringLiteral("subMenuBtn")))
        if (b->text() == caption)
            return b;
    return nullptr;
}

QObject *entry(RkFunctionMenu &menu, int row)
{
    auto *list = menu.findChild<QListWidget *>(QStringLiteral("listWidget"));
    return list->itemWidget(list->item(row));
}

} // namespace

class TestFeatureMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<HttpTestServer> m_server;

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        m_server = std::make_unique<HttpTestServer>();
        QVERIFY(m_server->start());
    }
    void cleanupTestCase() { m_server.reset(); }

    // The tree lands on its levels: leaves of level 1 get no page, level 2
    // leaves are single buttons, groups hold titled sub-groups and then one
    // untitled flow of the remaining leaves.
    void buildsFourLevels()
    {
        RkFunctionMenu menu;
        menu.setFunctionMenuData(tree());
        QCOMPARE(menu.actionCount(), 3);
        auto *list = menu.findChild<QListWidget *>(QStringLiteral("listWidget"));
        QCOMPARE(list->item(0)->data(Qt::UserRole + 200).toInt(), -1);
        QCOMPARE(list->item(1)->data(Qt::UserRole + 200).toInt(), 0);
        QCOMPARE(list->item(2)->data(Qt::UserRole + 200).toInt(), 1);
        QCOMPARE(list->item(1)->data(Qt::UserRole + 100).value<_FunctionMenuNode>().menuId, QString("A"));
        QCOMPARE(QMetaType::type("FunctionMenuNode"), qMetaTypeId<_FunctionMenuNode>());

        auto *stack = menu.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->count(), 2);
        QWidget *pageA = stack->widget(0);
        QStringList buttons;
        for (QPushButton *b : pageA->findChildren<QPushButton *>(QStringLiteral("subMenuBtn")))
            buttons << b->text();
        buttons.sort();
        QCOMPARE(buttons, QStringList({"菜单A1", "菜单A211", "菜单A212", "菜单A22"}));
        QStringList titles;
        for (QLabel *l : pageA->findChildren<QLabel *>(QStringLiteral("thirdTitleLabel")))
            titles << l->text();
        QCOMPARE(titles, QStringList({"菜单A21"}));
        // "B" has only titled sub-groups: no untitled flow.
        QWidget *pageB = stack->widget(1);
        QCOMPARE(pageB->findChildren<QObject *>(QStringLiteral("subMenuItemFrame")).size(), 1);

        // A rebuild discards everything.
        menu.setFunctionMenuData({});
        QCOMPARE(menu.actionCount(), 0);
        QCOMPARE(stack->count(), 0);
        menu.setDefaultSelected(); // nothing to select
    }

    // The default selection skips leaves; states follow selection and hover;
    // equal values emit nothing.
    void selectionAndStates()
    {
        RkFunctionMenu menu;
        menu.setFunctionMenuData(tree());
        auto *stack = menu.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(entry(menu, 1)->property("status").toInt(), 3);
        QCOMPARE(entry(menu, 2)->property("status").toInt(), 1);

        auto *list = menu.findChild<QListWidget *>(QStringLiteral("listWidget"));
        QMetaObject::invokeMethod(&menu, "slotMouseHovered", Q_ARG(QListWidgetItem *, list->item(2)));
        QCOMPARE(entry(menu, 2)->property("status").toInt(), 2);
        QCOMPARE(entry(menu, 1)->property("status").toInt(), 3); // selected stays
        QMetaObject::invokeMethod(&menu, "slotHoverLeave");
        QCOMPARE(entry(menu, 2)->property("status").toInt(), 1);

        emit list->itemClicked(list->item(2));
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(entry(menu, 2)->property("status").toInt(), 3);
        QCOMPARE(entry(menu, 1)->property("status").toInt(), 1);

        QSignalSpy changed(entry(menu, 2), SIGNAL(sigStatusChanged(int)));
        entry(menu, 2)->setProperty("status", 3);
        QCOMPARE(changed.count(), 0);
        entry(menu, 2)->setProperty("status", 2);
        QCOMPARE(changed.count(), 1);
    }

    // A leaf on level 1 and a button both report id and address (both
    // signals, in order), reset the selection and close.
    void triggers()
    {
        RkFunctionMenu menu;
        menu.setFunctionMenuData(tree());
        menu.show();
        QSignalSpy byId(&menu, SIGNAL(sigFunctionMenuTriggered(QString, QString)));
        QSignalSpy byNode(&menu, SIGNAL(sigFunctionMenuTriggered(_FunctionMenuNode)));
        auto *list = menu.findChild<QListWidget *>(QStringLiteral("listWidget"));
        auto *stack = menu.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));

        emit list->itemClicked(list->item(0));
        QCOMPARE(byId.count(), 1);
        QCOMPARE(byId.at(0).at(0).toString(), QString("L"));
        QCOMPARE(byId.at(0).at(1).toString(), QString("view://marketboard?id=L"));
        QCOMPARE(byNode.count(), 1);
        QVERIFY(!menu.isVisible());
        QCOMPARE(entry(menu, 1)->property("status").toInt(), 3);

        menu.show();
        emit list->itemClicked(list->item(2));
        QTest::mouseClick(button(stack->widget(0), "菜单A22"), Qt::LeftButton);
        QCOMPARE(byId.count(), 2);
        QCOMPARE(byId.at(1).at(0).toString(), QString("A22"));
        QCOMPARE(byNode.at(1).at(0).value<_FunctionMenuNode>().menuCaption, QString("菜单A22"));
        QVERIFY(!menu.isVisible());
        QCOMPARE(stack->currentIndex(), 0); // back to the default selection
    }

    // Deactivation keeps the menu open over the main window's menu button
    // and inside the valid rectangle; elsewhere it closes.
    void deactivation()
    {
        QWidget host;
        host.setGeometry(0, 0, 300, 200);
        auto *opener = new QPushButton(&host);
        opener->setObjectName(QStringLiteral("tbFeatureMenu"));
        opener->setGeometry(10, 10, 60, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        RkFunctionMenu menu;
        menu.setFunctionMenuData(tree());
        menu.move(400, 0);
        menu.show();
        QCursor::setPos(opener->mapToGlobal(QPoint(5, 5)));
        if (QApplication::widgetAt(QCursor::pos()) != opener)
            QSKIP("the platform does not place the cursor");
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&menu, &deactivate);
        QVERIFY(menu.isVisible());

        menu.setVolidRect(QRect(200, 150, 50, 50));
        QCursor::setPos(220, 170);
        QApplication::sendEvent(&menu, &deactivate);
        QVERIFY(menu.isVisible());

        QCursor::setPos(150, 150);
        QApplication::sendEvent(&menu, &deactivate);
        QVERIFY(!menu.isVisible());
    }

    // Closing stores the size; the next show restores it; 0 x 0 is ignored.
    void sizeMemory()
    {
        {
            RkFunctionMenu menu;
            menu.show();
            menu.resize(600, 500);
            menu.close();
        }
        QCOMPARE(RkCore::instance()->value("user.ini:FeatureMenuState").toSize(), QSize(600, 500));
        {
            RkFunctionMenu menu;
            menu.show();
            QCOMPARE(menu.size(), QSize(600, 500));
            menu.hide();
        }
        RkCore::instance()->setValue("user.ini:FeatureMenuState", QSize(0, 0));
        RkFunctionMenu menu;
        menu.show();
        QCOMPARE(menu.size(), QSize(676, 617));
        menu.hide();
    }

    // Icons come from the server; a failing address leaves the label as it
    // was; a label deleted before its reply arrives is not touched.
    void iconsFromServer()
    {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        m_server->route("GET", "/icons/menu.png", HttpResponse::text(png, 200, "image/png"));
        const QString icon = m_server->url("/icons/menu.png").toString();

        RkFunctionMenu menu;
        menu.setFunctionMenuData(tree(icon));
        auto *label = entry(menu, 1)->findChild<QLabel *>(QStringLiteral("lbIcon"));
        QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap(Qt::ReturnByValue).isNull(), 5000);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));

        // Rebuilding drops the labels while their fetches run.
        menu.setFunctionMenuData(tree(icon));
        menu.setFunctionMenuData(tree(m_server->url("/icons/missing.png").toString()));
        QTest::qWait(300);
        auto *missing = entry(menu, 1)->findChild<QLabel *>(QStringLiteral("lbIcon"));
        QVERIFY(missing->pixmap(Qt::ReturnByValue).isNull());
    }

    // Offscreen picture of the menu for a look.
    void render()
    {
        RkFunctionMenu menu;
        menu.setFunctionMenuData(tree());
        menu.show();
        QTest::qWait(50);
        QVERIFY(!menu.grab().isNull());
        if (qEnvironmentVariableIsSet("VX_RENDER_DIR"))
            menu.grab().save(qEnvironmentVariable("VX_RENDER_DIR") + "/featuremenu.png");
        menu.hide();
    }
};

VX_TEST_MAIN(TestFeatureMenu)
#include "tst_featuremenu.moc"
