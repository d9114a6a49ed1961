#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxwidget/usercustomviewhidesetdialog.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtabwidget.h>
#include <vxwidget/vxtreeview.h>

#include <QtTest>

using Styles = QMap<QString, QList<int>>;

namespace {

// Column indexes that differ from the positions.
QList<QVariantMap> heads()
{
    return {QVariantMap{{"Head_DisplayRole", "code"}, {"Head_ColumnIndex", 0}},
            QVariantMap{{"Head_DisplayRole", "price"}, {"Head_ColumnIndex", 3}},
            QVariantMap{{"Head_DisplayRole", "qty"}, {"Head_ColumnIndex", 7}}};
}

class Dialog : public UserCustomViewHideSetDialog
{
public:
    using UserCustomViewHideSetDialog::UserCustomViewHideSetDialog;
    using UserCustomViewHideSetDialog::doAccepted;
    using UserCustomViewHideSetDialog::doRejected;
};

// Answers the next message box, noting its text.
void answerBox(VxTesting::ModalResponder &responder, QStringList &texts, bool confirm)
{
    responder.answerNext([&texts, confirm](QWidget *widget) {
        auto *box = qobject_cast<VxMessageBox *>(widget);
        QVERIFY(box);
        texts << box->title() + "|" + box->messageText();
        box->done(confirm ? 1 : 0);
    });
}

} // namespace

class TestUserCustomViewHideSetDialog : public QObject
{
    Q_OBJECT
private slots:
    void seedingAndReadingStyles_data();
    void seedingAndReadingStyles();
    void treeViewAndNewTab();
    void acceptingChecksNames_data();
    void acceptingChecksNames();
    void cancellingAsksFirst_data();
    void cancellingAsksFirst();
    void looksRight();
};

void TestUserCustomViewHideSetDialog::seedingAndReadingStyles_data()
{
    QTest::addColumn<Styles>("styles");
    QTest::addColumn<Styles>("result");
    QTest::newRow("one style") << Styles{{"narrow", {7}}} << Styles{{"narrow", {7}}};
    QTest::newRow("unknown index unticks nothing")
        << Styles{{"a", {3, 99}}, {"b", {99}}} << Styles{{"a", {3}}};
    QTest::newRow("two hidden, name order")
        << Styles{{"z", {0, 7}}, {"m", {3}}} << Styles{{"m", {3}}, {"z", {0, 7}}};
    QTest::newRow("no styles") << Styles{} << Styles{};
}

void TestUserCustomViewHideSetDialog::seedingAndReadingStyles()
{
    QFETCH(Styles, styles);
    QFETCH(Styles, result);
    VxTableView view;
    QList<QVariantMap> list = heads();
    view.setHeadList(list);
    Dialog dialog(QStringLiteral("委托表格列显隐样式设置"));
    dialog.setTableView(&view, styles);
    QCOMPARE(dialog.tableView(), &view);
    VXTabWidget *tabs = dialog.tabWidget();
    QCOMPARE(tabs->count(), styles.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), styles.keys().at(i));
        auto *page = qobject_cast<VxTableView *>(tabs->widget(i));
        QVERIFY(page);
        QCOMPARE(page->getTableViewCaption(), QStringLiteral("UserCustomViewHideSetView"));
        QCOMPARE(page->getViewCurrentDisplayData().size(), 3);
        QCOMPARE(page->getRowData(1).value(0).value("0").toString(), QStringLiteral("price"));
    }
    Styles out{{"stale", {1}}};
    dialog.getHideColumns(out);
    QCOMPARE(out, result);
}

void TestUserCustomViewHideSetDialog::treeViewAndNewTab()
{
    VxTreeView tree;
    QList<QVariantMap> list = heads();
    tree.setHeadList(list);
    Dialog dialog;
    dialog.setTreeView(&tree, Styles{{"s", {3}}});
    QCOMPARE(dialog.treeView(), &tree);
    emit dialog.tabWidget()->signalAddTabButtonClicked();
    QCOMPARE(dialog.tabWidget()->count(), 2);
    QCOMPARE(dialog.tabWidget()->tabText(1), QString());
    auto *added = qobject_cast<VxTableView *>(dialog.tabWidget()->widget(1));
    QCOMPARE(added->getRowsByCheckStatus(true), (QList<int>{0, 1, 2}));

    // Removing a tab drops its page soon after.
    QPointer<QWidget> first = dialog.tabWidget()->widget(0);
    emit dialog.tabWidget()->signalRemoveTabButtonClicked(0);
    QCOMPARE(dialog.tabWidget()->count(), 1);
    QTRY_VERIFY(first.isNull());
    Styles out;
    dialog.getHideColumns(out);
    QVERIFY(out.isEmpty());
}

void TestUserCustomViewHideSetDialog::acceptingChecksNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("no tab") << QStringList{} << QString();
    QTest::newRow("case and blanks differ") << QStringList{"abc", "ABC", " "} << QString();
    QTest::newRow("repeated") << QStringList{"a", "b", "a"}
                              << QStringLiteral("提醒|a样式名称存在重复命名\r\n");
    QTest::newRow("empty name") << QStringList{"a", ""}
                                << QStringLiteral("提醒|请双击tab页，并在文本框内输入有效的样式名称\r\n");
    QTest::newRow("first problem decides") << QStringList{"", "a", "a"}
                                           << QStringLiteral("提醒|请双击tab页，并在文本框内输入有效的样式名称\r\n");
}

void TestUserCustomViewHideSetDialog::acceptingChecksNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    VxTableView view;
    QList<QVariantMap> list = heads();
    view.setHeadList(list);
    Dialog dialog;
    dialog.setTableView(&view, {});
    for (const QString &name : names) {
        dialog.slotAddTabButtonClicked();
        dialog.tabWidget()->setTabText(dialog.tabWidget()->count() - 1, name);
    }
    VxTesting::ModalResponder responder;
    QStringList texts;
    if (!message.isEmpty())
        answerBox(responder, texts, true);
    dialog.setResult(-1);
    dialog.doAccepted();
    QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : -1);
}

void TestUserCustomViewHideSetDialog::cancellingAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void TestUserCustomViewHideSetDialog::cancellingAsksFirst()
{
    QFETCH(bool, confirm);
    Dialog dialog;
    dialog.slotAddTabButtonClicked();
    VxTesting::ModalResponder responder;
    QStringList texts;
    answerBox(responder, texts, confirm);
    dialog.setResult(-1);
    dialog.doRejected();
    QCOMPARE(texts, QStringList{QStringLiteral("提醒|是否确认放弃修改\r\n")});
    QCOMPARE(dialog.result(), confirm ? int(QDialog::Rejected) : -1);
    QCOMPARE(dialog.tabWidget()->count(), 1);
}

void TestUserCustomViewHideSetDialog::looksRight()
{
    VxTableView view;
    QList<QVariantMap> list = heads();
    view.setHeadList(list);
    Dialog dialog(QStringLiteral("委托表格列显隐样式设置"));
    dialog.setTableView(&view, Styles{{"narrow", {3}}, {"wide", {}}});
    dialog.resize(500, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString out = qEnvironmentVariable("VX_GRAB_DIR");
    if (!out.isEmpty())
        dialog.grab().save(out + "/usercustomviewhidesetdialog.png");
    QCOMPARE(dialog.tabWidget()->count(), 2);
}

VX_TEST_MAIN(TestUserCustomViewHideSetDialog)
#include "tst_usercustomviewhidesetdialog.moc"
