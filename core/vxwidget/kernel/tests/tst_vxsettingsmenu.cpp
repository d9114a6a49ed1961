#include <vxwidget/usercustomviewhidesetdialog.h>
#include <vxwidget/vxmenu.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxsavefiledialog.h>
#include <vxwidget/vxtabwidget.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtreeview.h>

#include <vxcfg/configmanager.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QTimer>
#include <QLabel>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using Heads = QList<QVariantMap>;
using ColumnMap = QMap<QString, QList<int>>;

namespace {

class Page : public VxPluginBaseWidget
{
    Q_OBJECT
public:
    Page() { setProperty(PluginPropety::PLUGININSTANCE_ID.toLatin1().constData(), QStringLiteral("page-1")); }
    void initialize() override {}
    void pressConfigurationButton() override { ++configured; }
    int configured = 0;
    void setPluginLayoutPropertiesByWidgetName(QString name, const QVariant &value) override
    {
        layout.append({name, value});
    }
    QList<QPair<QString, QVariant>> layout;
};

Heads fourColumns()
{
    Heads heads;
    for (int i = 0; i < 4; ++i)
        heads.append(QVariantMap{{"Head_DisplayRole", QString::number(i)}, {"Head_ColumnIndex", i}});
    return heads;
}

QList<int> hiddenOf(const QList<QVariantMap> &heads)
{
    QList<int> hidden;
    for (int p = 0; p < heads.size(); ++p) {
        if (!heads.at(p).value("Head_ShowRole", true).toBool())
            hidden.append(p);
    }
    return hidden;
}

} // namespace

class TestVxSettingsMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_workspace.reset(new VxTesting::TestWorkspace);
        ConfigManager::instance()->init(QStringLiteral("alice"));
        ConfigManager::instance()->initSettingDatabase();
    }
    void init()
    {
        HCore::instance()->saveSetting("page-1", QString(), Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE);
        HCore::instance()->saveSetting("page-1", QString(), Constants::PLUGIN_VIEWCUSTOMHIDESTYLE);
    }

    void viewsRegisterOnceAndLeaveWhenDestroyed();
    void hiddenColumnsReachViewsByCaption_data();
    void hiddenColumnsReachViewsByCaption();
    void headOrderStoredOrReadFromViews();
    void storedHideStylesMergeAndCurrentStyleHidesColumns_data();
    void storedHideStylesMergeAndCurrentStyleHidesColumns();
    void savedTextsRoundTrip();
    void layoutPropertiesReachThePageInKeyOrder();
    void menuEntries_data();
    void menuEntries();
    void choosingAStyleTogglesItsColumns();
    void layoutDialogStoresUntickedColumns_data();
    void layoutDialogStoresUntickedColumns();
    void hideStyleDialogReplacesAndSavesStyles_data();
    void hideStyleDialogReplacesAndSavesStyles();
    void exportFromTheSettingsMenu_data();
    void exportFromTheSettingsMenu();
    void exportSubmenuCarriesEachView();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
};

void TestVxSettingsMenu::viewsRegisterOnceAndLeaveWhenDestroyed()
{
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    auto *table = new VxTableView(&page);
    auto *tree = new VxTreeView(&page);
    QCOMPARE(d->m_tableViews, QList<QWidget *>{table});
    QCOMPARE(d->m_treeViews, QList<QWidget *>{tree});
    d->addPluginView(table);
    QLabel other;
    d->addPluginView(&other);
    QCOMPARE(d->m_tableViews.size(), 1);
    QCOMPARE(d->m_pluginViews.size(), 2);
    delete table;
    QVERIFY(d->m_tableViews.isEmpty());
    QCOMPARE(d->m_pluginViews, QList<QWidget *>{tree});
    delete tree;
    QVERIFY(d->m_treeViews.isEmpty());
}

void TestVxSettingsMenu::hiddenColumnsReachViewsByCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ColumnMap>("map");
    QTest::addColumn<QList<int>>("hidden");
    QTest::newRow("own caption") << "orders" << ColumnMap{{"orders", {1, 3}}} << QList<int>{1, 3};
    QTest::newRow("other caption") << "orders" << ColumnMap{{"trades", {1}}} << QList<int>{};
    QTest::newRow("no caption takes part in nothing") << "" << ColumnMap{{"orders", {2}}} << QList<int>{};
}

void TestVxSettingsMenu::hiddenColumnsReachViewsByCaption()
{
    QFETCH(QString, caption);
    QFETCH(ColumnMap, map);
    QFETCH(QList<int>, hidden);
    Page page;
    VxTableView table(&page);
    VxTreeView tree(&page);
    table.setTableViewCaption(caption);
    tree.setTreeViewCaption(caption);
    Heads heads = fourColumns();
    table.setHeadList(heads);
    heads = fourColumns();
    tree.setHeadList(heads);

    page.getPrivate()->setPluginViewColumnVisiableProperity(map);
    QCOMPARE(page.getPrivate()->getPluginViewColumnVisiableProperity(), map);
    QCOMPARE(hiddenOf(table.getHeadList()), hidden);
    QCOMPARE(hiddenOf(tree.getHeadList()), hidden);

    // A new list shows the columns of the previous one again.
    page.getPrivate()->setPluginViewColumnVisiableProperity(ColumnMap{{caption, {0}}});
    QCOMPARE(hiddenOf(table.getHeadList()), QList<int>{0});
}

void TestVxSettingsMenu::headOrderStoredOrReadFromViews()
{
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    VxTableView uncaptioned(&page);
    Heads heads = fourColumns();
    uncaptioned.setHeadList(heads);
    QVERIFY(d->getPluginViewHeadIndexOrderPropertity(false).isEmpty());

    VxTableView table(&page);
    table.setTableViewCaption("orders");
    heads = fourColumns();
    table.setHeadList(heads);
    const ColumnMap order{{"orders", {2, 0, 1, 3}}};
    d->setPluginViewHeadIndexOrderPropertity(order);
    QCOMPARE(d->getPluginViewHeadIndexOrderPropertity(true), order);
    QCOMPARE(d->getPluginViewHeadIndexOrderPropertity(false), order);
}

void TestVxSettingsMenu::storedHideStylesMergeAndCurrentStyleHidesColumns_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<int>>("styleColumns");
    QTest::addColumn<QList<int>>("hidden");
    const QString stored = R"({"orders":{"narrow":["1","3"],"wide":[2]}})";
    QTest::newRow("texts") << stored << R"({"orders":"narrow"})" << QList<int>{1, 3} << QList<int>{1, 3};
    QTest::newRow("numbers") << stored << R"({"orders":"wide"})" << QList<int>{1, 3} << QList<int>{2};
    QTest::newRow("style gone hides nothing") << stored << R"({"orders":"gone"})" << QList<int>{1, 3} << QList<int>{};
    QTest::newRow("no current style") << stored << "" << QList<int>{1, 3} << QList<int>{};
    QTest::newRow("not json") << "{broken" << R"({"orders":"narrow"})" << QList<int>{} << QList<int>{};
}

void TestVxSettingsMenu::storedHideStylesMergeAndCurrentStyleHidesColumns()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QList<int>, styleColumns);
    QFETCH(QList<int>, hidden);
    if (!current.isEmpty())
        HCore::instance()->saveSetting("page-1", current, Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE);
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    d->setPluginViewCustomHideStyleListString(stored);
    QCOMPARE(d->m_hideStyles.value("orders").value("narrow"), styleColumns);

    // A real table view applies the current style once its head list is set.
    VxTableView table(&page);
    table.setTableViewCaption("orders");
    Heads heads = fourColumns();
    table.setHeadList(heads);
    QCOMPARE(hiddenOf(table.getHeadList()), hidden);

    // Loading again adds to what is there.
    d->setPluginViewCustomHideStyleListString(stored);
    QCOMPARE(d->m_hideStyles.value("orders").value("narrow"), styleColumns + styleColumns);
}

void TestVxSettingsMenu::savedTextsRoundTrip()
{
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    d->m_hideStyles["orders"]["narrow"] = {3, 5};
    d->m_currentStyles["orders"] = "narrow";
    d->saveHideStyles();
    d->saveCurrentHideStyles();
    const QString styles =
        HCore::instance()->settings("page-1", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE).toString();
    QCOMPARE(styles, QStringLiteral(R"({"orders":{"narrow":["3","5"]}})"));
    QCOMPARE(HCore::instance()->settings("page-1", Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE).toString(),
             QStringLiteral(R"({"orders":"narrow"})"));

    Page again;
    again.getPrivate()->setPluginViewCustomHideStyleListString(styles);
    QCOMPARE(again.getPrivate()->m_hideStyles, d->m_hideStyles);
    QCOMPARE(again.getPrivate()->m_currentStyles, d->m_currentStyles);
}

void TestVxSettingsMenu::layoutPropertiesReachThePageInKeyOrder()
{
    Page page;
    const QMap<QString, QVariant> map{{"b", 2}, {"a", 1}};
    page.getPrivate()->setPluginCustomProperity(map);
    QCOMPARE(page.getPrivate()->getPluginCustomProperity(), map);
    QCOMPARE(page.layout, (QList<QPair<QString, QVariant>>{{"a", 1}, {"b", 2}}));
}

// Titles of a menu's actions, submenus as "title[entries]".
static QString describe(const QMenu *menu)
{
    QStringList parts;
    for (QAction *action : menu->actions())
        parts << (action->menu() ? action->text() + "[" + describe(action->menu()) + "]" : action->text());
    return parts.join("|");
}

void TestVxSettingsMenu::menuEntries_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("entries");
    QTest::newRow("nothing to offer") << QStringList{} << false << QString();
    QTest::newRow("custom only") << QStringList{} << true << QStringLiteral("自定义 [设置]");
    QTest::newRow("one view without styles")
        << QStringList{"trades"} << false << QStringLiteral("表格列显隐[添加或修改样式]|表格导出");
    QTest::newRow("one view with styles")
        << QStringList{"orders"} << false << QStringLiteral("表格列显隐[narrow|wide|添加或修改样式]|表格导出");
    QTest::newRow("two views, one without caption")
        << QStringList{"orders", ""} << true
        << QStringLiteral("表格列显隐[orders[narrow|wide|添加或修改样式]]|表格导出|自定义 [设置]");
    QTest::newRow("two captioned views")
        << QStringList{"orders", "trades"} << false
        << QStringLiteral("表格列显隐[orders[narrow|wide|添加或修改样式]|trades[添加或修改样式]]|表格导出 [orders|trades]");
    QTest::newRow("two views without caption")
        << QStringList{"", ""} << false << QStringLiteral("表格列显隐[]");
    QTest::newRow("export switched off")
        << QStringList{"noexport"} << false << QStringLiteral("表格列显隐[添加或修改样式]");
}

void TestVxSettingsMenu::menuEntries()
{
    QFETCH(QStringList, captions);
    QFETCH(bool, custom);
    QFETCH(QString, entries);
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    d->setPluginSystemButtonVisiable("plugin_systembutton_custom", custom);
    if (captions.contains("noexport"))
        d->setPluginSystemButtonVisiable("plugin_systembutton_viewexport", false);
    d->m_hideStyles["orders"]["wide"] = {2};
    d->m_hideStyles["orders"]["narrow"] = {1};
    for (const QString &caption : captions)
        (new VxTableView(&page))->setTableViewCaption(caption);
    std::unique_ptr<VxMenu> menu(d->buildSettingsMenu());
    QCOMPARE(menu ? describe(menu.get()) : QString(), entries);

    if (custom) {
        QAction *settings = menu->actions().last()->menu()->actions().first();
        d->actOnSettingsAction(settings);
        QCOMPARE(page.configured, 1);
    }
}

void TestVxSettingsMenu::choosingAStyleTogglesItsColumns()
{
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    d->m_hideStyles["orders"]["narrow"] = {1, 3};
    d->m_hideStyles["orders"]["wide"] = {2};
    VxTableView table(&page);
    table.setTableViewCaption("orders");
    Heads heads = fourColumns();
    table.setHeadList(heads);
    table.setColumnShow(0, false);

    const auto choose = [&](const QString &name) {
        std::unique_ptr<VxMenu> menu(d->buildSettingsMenu());
        QMenu *styles = menu->actions().first()->menu();
        for (QAction *action : styles->actions()) {
            if (action->text() == name)
                d->actOnSettingsAction(action);
        }
    };
    choose("narrow"); // shows everything, then hides the style
    QCOMPARE(hiddenOf(table.getHeadList()), (QList<int>{1, 3}));
    QCOMPARE(d->m_currentStyles.value("orders"), QStringLiteral("narrow"));
    QCOMPARE(HCore::instance()->settings("page-1", Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE).toString(),
             QStringLiteral(R"({"orders":"narrow"})"));
    choose("wide");
    QCOMPARE(hiddenOf(table.getHeadList()), QList<int>{2});
    choose("wide"); // the current style again switches it off
    QVERIFY(hiddenOf(table.getHeadList()).isEmpty());
    QVERIFY(!d->m_currentStyles.contains("orders"));
    choose("gone");
    QVERIFY(hiddenOf(table.getHeadList()).isEmpty());
}

void TestVxSettingsMenu::layoutDialogStoresUntickedColumns_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QList<int>>("untick");
    QTest::addColumn<QList<int>>("stored");
    QTest::newRow("accepted unchanged") << true << QList<int>{} << QList<int>{2};
    QTest::newRow("accepted with a row unticked") << true << QList<int>{0} << QList<int>{0, 2};
    QTest::newRow("cancelled") << false << QList<int>{0} << QList<int>{2};
}

void TestVxSettingsMenu::layoutDialogStoresUntickedColumns()
{
    QFETCH(bool, accept);
    QFETCH(QList<int>, untick);
    QFETCH(QList<int>, stored);
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    VxTableView table(&page);
    table.setTableViewCaption("orders");
    VxTreeView tree(&page);
    tree.setTreeViewCaption("tree");
    Heads heads = fourColumns();
    table.setHeadList(heads);
    d->setPluginViewColumnVisiableProperity(ColumnMap{{"orders", {2}}});
    table.setColumnShow(2, true); // the dialog applies the stored list again either way
    QSignalSpy changed(d, &VxPluginBaseWidgetPrivate::signalPluginViewColumnVisiableProperityChanged);

    QStringList tabTitles;
    QList<int> untickedAtOpen;
    VxTesting::ModalResponder responder;
    responder.answerNext([&](QWidget *dialog) {
        auto *tabs = dialog->findChild<QTabWidget *>();
        for (int i = 0; i < tabs->count(); ++i)
            tabTitles << tabs->tabText(i);
        auto *check = qobject_cast<VxTableView *>(tabs->widget(0));
        untickedAtOpen = check->getRowsByCheckStatus(false);
        for (int row : untick)
            check->setCheckStatusByRow(row, false);
        if (accept)
            static_cast<QDialog *>(dialog)->done(1);
        else
            static_cast<QDialog *>(dialog)->reject();
    });
    d->openPluginLayoutPropertiesSetDialog();
    QCOMPARE(tabTitles, QStringList{QStringLiteral("表头设置")});
    QCOMPARE(untickedAtOpen, QList<int>{2});
    QCOMPARE(d->getPluginViewColumnVisiableProperity().value("orders"), stored);
    QCOMPARE(hiddenOf(table.getHeadList()), stored);
    QCOMPARE(changed.count(), accept ? 1 : 0);
}

void TestVxSettingsMenu::hideStyleDialogReplacesAndSavesStyles_data()
{
    QTest::addColumn<bool>("removeAll");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QList<int>>("hidden");
    // The tab of "narrow" gets row 0 unticked too; "narrow" is current.
    QTest::newRow("edited") << false << QStringLiteral(R"({"orders":{"narrow":["0","1"]}})") << QList<int>{0, 1};
    QTest::newRow("every style removed") << true << QStringLiteral("{}") << QList<int>{};
}

void TestVxSettingsMenu::hideStyleDialogReplacesAndSavesStyles()
{
    QFETCH(bool, removeAll);
    QFETCH(QString, saved);
    QFETCH(QList<int>, hidden);
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    VxTableView table(&page);
    table.setTableViewCaption("orders");
    Heads heads = fourColumns();
    table.setHeadList(heads);
    d->m_hideStyles["orders"]["narrow"] = {1};
    d->m_currentStyles["orders"] = "narrow";
    table.setColumnShow(1, false);

    QStringList tabs;
    VxTesting::ModalResponder responder;
    responder.answerNext([&](QWidget *widget) {
        auto *dialog = qobject_cast<UserCustomViewHideSetDialog *>(widget);
        QVERIFY(dialog);
        VXTabWidget *styles = dialog->tabWidget();
        for (int i = 0; i < styles->count(); ++i)
            tabs << styles->tabText(i);
        if (removeAll) {
            emit styles->signalRemoveTabButtonClicked(0);
        } else {
            qobject_cast<VxTableView *>(styles->widget(0))->setCheckStatusByRow(0, false);
            emit styles->signalAddTabButtonClicked(); // an untouched new style is left out
        }
        dialog->done(1);
    });
    d->openUserCustomViewHideSetDialog(&table, d->m_hideStyles.value("orders"));
    QCOMPARE(tabs, QStringList{"narrow"});
    QCOMPARE(HCore::instance()->settings("page-1", Constants::PLUGIN_VIEWCUSTOMHIDESTYLE).toString(), saved);
    QCOMPARE(hiddenOf(table.getHeadList()), hidden);
    QCOMPARE(d->m_currentStyles.value("orders"), QStringLiteral("narrow"));
}

namespace {

// Answers the next message box with its confirm button, noting its title
// and text.
void answerMessageBox(VxTesting::ModalResponder &responder, QStringList &shown)
{
    responder.answerNext([&shown](QWidget *widget) {
        auto *box = qobject_cast<VxMessageBox *>(widget);
        QVERIFY(box);
        shown << box->title() << box->messageText();
        box->accept();
    });
}

// Picks the entry with this text from the settings menu once it pops up.
void chooseFromPopup(const QString &text)
{
    QTimer::singleShot(20, [text]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return chooseFromPopup(text);
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

} // namespace

void TestVxSettingsMenu::exportFromTheSettingsMenu_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<QString>("answer"); // of the save-file question; empty: cancelled
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("text");   // of the message box, %1 the file; empty: none
    QTest::addColumn<QByteArray>("bytes");

    // The captions are numbers too.
    const QByteArray csv = "\xEF\xBB\xBF\"0\t\t\",\"2\t\t\",\"3\t\t\"\r\n"
                           "\"A\",\"'=x\",\"10\t\t\"\r\n"
                           "\"B\",\"y\",\"2.5\t\"\r\n";
    QTest::newRow("csv") << true << "rows.csv" << true << QStringLiteral("%1文件导出成功") << csv;
    QTest::newRow("no rows") << false << "norows.csv" << false
                             << QStringLiteral("文件导出失败！表格当前无数据。\r\n") << QByteArray();
    QTest::newRow("cancelled") << true << "" << true << "" << QByteArray();
    QTest::newRow("unknown kind") << true << "rows.doc" << true
                                  << QStringLiteral("%1文件导出失败！\r\n不支持的文件类型") << QByteArray();
}

// A page's settings menu exports the rows its table shows, without the
// hidden column, through the save-file question and the export thread.
void TestVxSettingsMenu::exportFromTheSettingsMenu()
{
    QFETCH(bool, withRows);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    Page page;
    VxTableView table(&page);
    table.setTableViewCaption("orders");
    Heads heads = fourColumns();
    table.setHeadList(heads);
    table.setKeyColumn({0});
    table.setColumnShow(1, false);
    if (withRows) {
        table.addRecordData({{0, {{"0", "A"}, {"256", "A"}}}, {1, {{"0", "hidden"}}}, {2, {{"0", "=x"}}},
                             {3, {{"0", "10"}}}});
        table.addRecordData({{0, {{"0", "B"}, {"256", "B"}}}, {2, {{"0", "y"}}}, {3, {{"0", "2.5"}}}});
    }

    const QString path = answer.isEmpty() ? QString() : m_workspace->filePath(answer);
    QStringList question;
    VxSaveFileDialog::setFunction([&](QWidget *, const QString &caption, const QString &dir,
                                      const QString &filter) {
        question << caption << dir << filter;
        return path;
    });
    VxTesting::ModalResponder responder;
    QStringList shown;
    if (!text.isEmpty())
        answerMessageBox(responder, shown);

    chooseFromPopup(QStringLiteral("表格导出"));
    page.getPrivate()->slotPluginSettingBtnClicked();

    const QString gap(67, QLatin1Char(' '));
    if (asked)
        QCOMPARE(question, (QStringList{QStringLiteral("导出表格"), QString(),
                                        QStringLiteral("Excel文件 (*.xlsx);;") + gap + QStringLiteral("文本文件 (*.txt);;")
                                            + gap + QStringLiteral("CSV(逗号分隔) (*.csv)")}));
    else
        QVERIFY(question.isEmpty());
    if (!text.isEmpty()) {
        QTRY_COMPARE(responder.answeredCount(), 1);
        QCOMPARE(shown, (QStringList{QStringLiteral("提醒"), text.contains("%1") ? text.arg(path) : text}));
    }
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    } else if (!path.isEmpty()) {
        QVERIFY(!QFile::exists(path));
    }
    VxSaveFileDialog::setFunction({});
}

// With two captioned views the export submenu names each and exports its own rows.
void TestVxSettingsMenu::exportSubmenuCarriesEachView()
{
    Page page;
    VxPluginBaseWidgetPrivate *d = page.getPrivate();
    VxTableView orders(&page);
    orders.setTableViewCaption("orders");
    VxTreeView tree(&page);
    tree.setTreeViewCaption("tree");
    Heads heads = fourColumns();
    orders.setHeadList(heads);
    orders.addRecordData({{0, {{"0", "from orders"}}}});

    const QString path = m_workspace->filePath("orders.txt");
    VxSaveFileDialog::setFunction([&](QWidget *, const QString &, const QString &, const QString &) { return path; });
    VxTesting::ModalResponder responder;
    QStringList shown;
    answerMessageBox(responder, shown);
    std::unique_ptr<VxMenu> menu(d->buildSettingsMenu());
    QMenu *exportMenu = menu->actions().at(1)->menu();
    QVERIFY(exportMenu);
    d->actOnSettingsAction(exportMenu->actions().first());
    QTRY_COMPARE(responder.answeredCount(), 1);
    QCOMPARE(shown.value(1), path + QStringLiteral("文件导出成功"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("from orders"));
    VxSaveFileDialog::setFunction({});
}

VX_TEST_MAIN(TestVxSettingsMenu)
#include "tst_vxsettingsmenu.moc"
