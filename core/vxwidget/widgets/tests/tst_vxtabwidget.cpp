#include <vxwidget/vxtabwidget.h>

#include <vxtesting/testmain.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, const QPoint &global)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease
                                         ? Qt::MouseButtons(Qt::NoButton)
                                         : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void sendMouse(QWidget *w, QEvent::Type type)
{
    const QPoint pos = w->rect().center();
    sendMouse(w, type, pos, w->mapToGlobal(pos));
}

void sendKey(QWidget *w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstVxTabWidget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VXTabWidget> m_tabs;
    QList<QPointer<QWidget>> m_pages;

    // The tab button whose title is text (titles are unique here).
    QWidget *tab(const QString &title)
    {
        for (QWidget *w : m_tabs->getTabBar()->findChildren<QWidget *>()) {
            if (qstrcmp(w->metaObject()->className(), "VxTabBarButton") != 0)
                continue;
            auto *label = w->findChild<QLabel *>(QStringLiteral("TabBarTextLabel"));
            if (label && label->text() == title)
                return w;
        }
        return nullptr;
    }
    QWidget *label(const QString &title)
    {
        return tab(title)->findChild<QWidget *>(QStringLiteral("TabBarTextLabel"));
    }
    QLineEdit *editor(const QString &title)
    {
        return tab(title)->findChild<QLineEdit *>(QStringLiteral("TabBarLineEdit"));
    }
    QPushButton *button(const char *name)
    {
        return m_tabs->findChild<QPushButton *>(QLatin1String(name));
    }
    void addTabs(int n, bool editable = false)
    {
        for (int i = m_pages.size(), end = m_pages.size() + n; i < end; ++i) {
            auto *page = new QWidget;
            m_pages.append(page);
            m_tabs->addNewTabWidget(QStringLiteral("T%1").arg(i), page, editable);
        }
    }
    // The titles of the visible tabs, in the bar's order.
    QStringList shownTabs()
    {
        QStringList shown;
        QLayout *layout = m_tabs->getTabBar()->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *w = layout->itemAt(i)->widget();
            if (w && qstrcmp(w->metaObject()->className(), "VxTabBarButton") == 0 && !w->isHidden())
                shown << w->findChild<QLabel *>(QStringLiteral("TabBarTextLabel"))->text();
        }
        return shown;
    }
    // The bar's items: tab titles, "add", "pre", "next" and "space".
    QStringList barItems()
    {
        QStringList items;
        QLayout *layout = m_tabs->getTabBar()->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->spacerItem()) {
                items << QStringLiteral("space");
                continue;
            }
            QWidget *w = item->widget();
            if (w == button("VxTabAddButton"))
                items << QStringLiteral("add");
            else if (w == button("VxTabPreButton"))
                items << QStringLiteral("pre");
            else if (w == button("VxTabNextButton"))
                items << QStringLiteral("next");
            else
                items << w->findChild<QLabel *>(QStringLiteral("TabBarTextLabel"))->text();
        }
        return items;
    }

private slots:
    void init()
    {
        m_tabs.reset(new VXTabWidget);
        button("VxTabAddButton")->setFixedWidth(30);
        // room for four tabs beside the arrows and the add button
        m_tabs->resize(600, 300);
        m_tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    }

    void cleanup()
    {
        m_tabs.reset();
        for (const QPointer<QWidget> &page : qAsConst(m_pages))
            delete page.data();
        m_pages.clear();
    }

    void fixedParts()
    {
        QVERIFY(m_tabs->findChild<QFrame *>(QStringLiteral("VxTabBar")));
        QVERIFY(m_tabs->findChild<QWidget *>(QStringLiteral("VxTabWidgetContainer")));
        QVERIFY(!button("VxTabAddButton")->isHidden());
        QVERIFY(button("VxTabPreButton")->isHidden());
        QCOMPARE(button("VxTabNextButton")->width(), 20);
        addTabs(1);
        QCOMPARE(tab(QStringLiteral("T0"))->width(), 130);
        QVERIFY(editor(QStringLiteral("T0"))->isHidden());
        QCOMPARE(tab(QStringLiteral("T0"))->findChild<QPushButton *>(QStringLiteral("TabBarCloseBtn"))->size(),
                 QSize(20, 20));
    }

    void threeTabsFit()
    {
        QSignalSpy stackChange(m_tabs.get(), &VXTabWidget::signalTabWidgetChange);
        QSignalSpy current(m_tabs.get(), &VXTabWidget::currentChanged);
        addTabs(3);
        QCOMPARE(barItems(), QStringList({"T0", "T1", "T2", "add", "space"}));
        QCOMPARE(m_tabs->count(), 3);
        QCOMPARE(m_tabs->currentIndex(), 2);
        QCOMPARE(m_tabs->currentWidget(), m_pages.at(2).data());
        QCOMPARE(stackChange.count(), 3);
        QCOMPARE(current.count(), 0);
        QCOMPARE(tab(QStringLiteral("T2"))->property("checked").toBool(), true);
        QCOMPARE(tab(QStringLiteral("T0"))->property("checked").toBool(), false);
        QCOMPARE(label(QStringLiteral("T2"))->property("checked").toBool(), true);

        m_tabs->setCurrentIndex(0);
        QCOMPARE(label(QStringLiteral("T2"))->property("checked").toBool(), false);
        QCOMPARE(tab(QStringLiteral("T0"))->property("checked").toBool(), true);
        QCOMPARE(tab(QStringLiteral("T2"))->property("checked").toBool(), false);
        QCOMPARE(current.count(), 0);
        m_tabs->setCurrentWidget(m_pages.at(1));
        QCOMPARE(m_tabs->currentIndex(), 1);

        auto *page = new QWidget;
        m_pages.append(page);
        m_tabs->insertNewTabWidget(1, QStringLiteral("In"), page, false);
        QCOMPARE(barItems(), QStringList({"T0", "In", "T1", "T2", "add", "space"}));
        QCOMPARE(m_tabs->indexOf(page), 1);
        QCOMPARE(m_tabs->widget(1), page);
        QCOMPARE(m_tabs->tabText(1), QStringLiteral("In"));
        QCOMPARE(m_tabs->tabText(7), QString());
    }

    void overflowScrollsAWindow()
    {
        addTabs(5);
        QCOMPARE(barItems(), QStringList({"pre", "T1", "T2", "T3", "T4", "add", "space", "next"}));
        QVERIFY(tab(QStringLiteral("T0"))->isHidden());
        QVERIFY(!button("VxTabPreButton")->isHidden());
        QVERIFY(!button("VxTabNextButton")->isHidden());

        // the newest tab is the last visible one at each addition
        addTabs(1);
        QCOMPARE(shownTabs(), QStringList({"T2", "T3", "T4", "T5"}));

        QTest::mouseClick(button("VxTabNextButton"), Qt::LeftButton);
        QCOMPARE(shownTabs(), QStringList({"T2", "T3", "T4", "T5"}));
        for (const QStringList &expected : {QStringList{"T1", "T2", "T3", "T4"},
                                            QStringList{"T0", "T1", "T2", "T3"},
                                            QStringList{"T0", "T1", "T2", "T3"}}) {
            QTest::mouseClick(button("VxTabPreButton"), Qt::LeftButton);
            QCOMPARE(shownTabs(), expected);
        }
        QTest::mouseClick(button("VxTabNextButton"), Qt::LeftButton);
        QCOMPARE(shownTabs(), QStringList({"T1", "T2", "T3", "T4"}));
        QCOMPARE(barItems().first(), QStringLiteral("pre"));
        QCOMPARE(barItems().last(), QStringLiteral("next"));

        // wide enough again: all tabs, no arrows
        m_tabs->resize(1000, 300);
        QCOMPARE(shownTabs(), QStringList({"T0", "T1", "T2", "T3", "T4", "T5"}));
        QVERIFY(button("VxTabPreButton")->isHidden());
    }

    void removeWhileScrolled()
    {
        addTabs(6);
        QCOMPARE(shownTabs(), QStringList({"T2", "T3", "T4", "T5"}));
        QPointer<QWidget> removedTab = tab(QStringLiteral("T0"));
        QPointer<QWidget> page = m_pages.at(0).data();
        QSignalSpy remove(m_tabs.get(), &VXTabWidget::signalRemoveTabButtonClicked);

        m_tabs->removeTabWidget(0);
        flushDeletes();
        QVERIFY(removedTab.isNull());
        QVERIFY(!page.isNull());
        QCOMPARE(m_tabs->count(), 5);
        QCOMPARE(m_tabs->indexOf(page), -1);
        // the window moved one tab to the left: same tabs, one index lower
        QCOMPARE(shownTabs(), QStringList({"T2", "T3", "T4", "T5"}));
        QTest::mouseClick(button("VxTabPreButton"), Qt::LeftButton);
        QCOMPARE(shownTabs(), QStringList({"T1", "T2", "T3", "T4"}));

        m_tabs->removeTabWidget(9);
        m_tabs->removeTabWidget(-1);
        QWidget stranger;
        m_tabs->removeTabWidget(&stranger);
        m_tabs->removeTabWidget(m_pages.at(3).data());
        QCOMPARE(m_tabs->count(), 4);
        QCOMPARE(m_tabs->tabText(2), QStringLiteral("T4"));
        QCOMPARE(remove.count(), 0);
    }

    void removingTheLastTabWarns()
    {
        addTabs(1);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^VXTabWidget::resetTabBarButtonPosition index not exists, index: -1 .*0$")));
        m_tabs->removeTabWidget(0);
        QCOMPARE(m_tabs->count(), 0);
        QCOMPARE(barItems(), QStringList({"add", "space"}));
    }

    void clickSelectsTab()
    {
        addTabs(3);
        QSignalSpy current(m_tabs.get(), &VXTabWidget::currentChanged);
        sendMouse(label(QStringLiteral("T0")), QEvent::MouseButtonPress);
        sendMouse(label(QStringLiteral("T0")), QEvent::MouseButtonRelease);
        QCOMPARE(current.count(), 2);
        QCOMPARE(current.at(0).at(0).toInt(), 0);
        QCOMPARE(current.at(1).at(0).toInt(), 0);
        QCOMPARE(m_tabs->currentIndex(), 0);
        QCOMPARE(tab(QStringLiteral("T0"))->property("checked").toBool(), true);

        // a click on the tab's own frame counts the same
        sendMouse(tab(QStringLiteral("T1")), QEvent::MouseButtonPress, QPoint(2, 2),
                  tab(QStringLiteral("T1"))->mapToGlobal(QPoint(2, 2)));
        QCOMPARE(current.count(), 3);
        QCOMPARE(m_tabs->currentIndex(), 1);
    }

    void closeAndAddButtonsOnlyReport()
    {
        addTabs(3);
        QSignalSpy remove(m_tabs.get(), &VXTabWidget::signalRemoveTabButtonClicked);
        QSignalSpy add(m_tabs.get(), &VXTabWidget::signalAddTabButtonClicked);
        QTest::mouseClick(tab(QStringLiteral("T1"))->findChild<QPushButton *>(QStringLiteral("TabBarCloseBtn")),
                          Qt::LeftButton);
        QCOMPARE(remove.count(), 1);
        QCOMPARE(remove.at(0).at(0).toInt(), 1);
        QCOMPARE(m_tabs->count(), 3);
        QVERIFY(tab(QStringLiteral("T1")));
        QTest::mouseClick(button("VxTabAddButton"), Qt::LeftButton);
        QCOMPARE(add.count(), 1);
        QCOMPARE(m_tabs->count(), 3);
    }

    void renaming_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("reports");
        QTest::newRow("not editable") << false << int(Qt::Key_Return) << "T1" << 0;
        QTest::newRow("return") << true << int(Qt::Key_Return) << "Renamed" << 1;
        QTest::newRow("enter") << true << int(Qt::Key_Enter) << "Renamed" << 1;
        QTest::newRow("escape") << true << int(Qt::Key_Escape) << "T1" << 0;
    }
    void renaming()
    {
        QFETCH(bool, editable);
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(int, reports);
        addTabs(3, editable);
        QSignalSpy renamed(m_tabs.get(), &VXTabWidget::tabTextChanged);
        QWidget *text = label(QStringLiteral("T1"));
        QLineEdit *edit = editor(QStringLiteral("T1"));
        sendMouse(text, QEvent::MouseButtonPress);
        sendMouse(text, QEvent::MouseButtonRelease);
        sendMouse(text, QEvent::MouseButtonDblClick);
        sendMouse(text, QEvent::MouseButtonRelease);
        QCOMPARE(edit->isHidden(), !editable);
        QCOMPARE(text->isHidden(), editable);
        if (editable) {
            QCOMPARE(edit->selectedText(), QStringLiteral("T1"));
            edit->setText(QStringLiteral("Renamed"));
        }
        sendKey(edit, key);
        QCOMPARE(m_tabs->tabText(1), title);
        QCOMPARE(renamed.count(), reports);
        if (reports) {
            QCOMPARE(renamed.at(0).at(0).toInt(), 1);
            QCOMPARE(renamed.at(0).at(1).toString(), title);
        }
        QVERIFY(edit->isHidden());
        QVERIFY(!text->isHidden());

        // leaving the tab afterwards renames nothing (a cancelled name stays cancelled)
        m_tabs->setCurrentIndex(0);
        QCOMPARE(m_tabs->tabText(1), title);
        QCOMPARE(renamed.count(), reports);
    }

    void switchingTabsEndsRenaming()
    {
        addTabs(3, true);
        QSignalSpy renamed(m_tabs.get(), &VXTabWidget::tabTextChanged);
        QWidget *text = label(QStringLiteral("T2"));
        QLineEdit *edit = editor(QStringLiteral("T2"));
        sendMouse(text, QEvent::MouseButtonDblClick);
        edit->setText(QStringLiteral("Orders"));
        m_tabs->setCurrentIndex(0);
        QVERIFY(edit->isHidden());
        QCOMPARE(m_tabs->tabText(2), QStringLiteral("Orders"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0).at(0).toInt(), 2);
        QCOMPARE(renamed.at(0).at(1).toString(), QStringLiteral("Orders"));

        // setTabText renames silently
        m_tabs->setTabText(0, QStringLiteral("Fills"));
        m_tabs->setTabText(5, QStringLiteral("none"));
        QCOMPARE(m_tabs->tabText(0), QStringLiteral("Fills"));
        QCOMPARE(renamed.count(), 1);
    }

    void dragOut_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<int>("drags");
        QTest::newRow("10 px right") << QPoint(10, 0) << 0;
        QTest::newRow("11 px right") << QPoint(11, 0) << 1;
        QTest::newRow("11 px up") << QPoint(0, -11) << 1;
        QTest::newRow("10 px diagonal") << QPoint(-10, 10) << 0;
    }
    void dragOut()
    {
        QFETCH(QPoint, move);
        QFETCH(int, drags);
        addTabs(3);
        QSignalSpy drag(m_tabs.get(), &VXTabWidget::signalTabDragOut);
        QWidget *text = label(QStringLiteral("T1"));
        const QPoint pos = text->rect().center();
        const QPoint global = text->mapToGlobal(pos);
        sendMouse(text, QEvent::MouseButtonPress, pos, global);
        sendMouse(text, QEvent::MouseMove, pos + move, global + move);
        QCOMPARE(drag.count(), drags);
        if (drags) {
            QCOMPARE(drag.at(0).at(0).toInt(), 1);
            // once per press
            sendMouse(text, QEvent::MouseMove, pos + 3 * move, global + 3 * move);
            QCOMPARE(drag.count(), 1);
        }
        sendMouse(text, QEvent::MouseButtonRelease, pos + 3 * move, global + 3 * move);
        // after the release a move is no drag
        sendMouse(text, QEvent::MouseMove, pos + 5 * move, global + 5 * move);
        QCOMPARE(drag.count(), drags);
    }

    void hideAndShowButtons()
    {
        addTabs(2);
        m_tabs->hideTabButtons();
        QVERIFY(button("VxTabAddButton")->isHidden());
        QVERIFY(tab(QStringLiteral("T0"))->isHidden());
        m_tabs->showTabButtons();
        QVERIFY(!button("VxTabAddButton")->isHidden());
        QCOMPARE(shownTabs(), QStringList({"T0", "T1"}));
        m_tabs->setAddButtonVisable(false);
        QVERIFY(button("VxTabAddButton")->isHidden());
    }
};

VX_TEST_MAIN(TstVxTabWidget)
#include "tst_vxtabwidget.moc"
