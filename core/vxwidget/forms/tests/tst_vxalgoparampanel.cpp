#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <vxwidget/vxalgoparampanelwidget.h>
#include <vxwidget/vxalgoparampanelwidget_p.h>
#include <vxwidget/vxautobuildsubwidgetobject.h>
#include <vxwidget/vxautobuildwidget.h>
#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxsearchbox.h>
#include <vxwidget/vxtabledefine.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtableview.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

using C = Constants;
using VxTesting::ModalResponder;
using VxTesting::TestWorkspace;
using Record = QMap<int, QVariantMap>;
using Groups = QMap<QString, QList<QVariantMap>>;
using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;

namespace {

const QString kEmpty = QStringLiteral("不可为空！ ");
const QString kAbove = QStringLiteral("不可大于");
const QString kAtOrAbove = QStringLiteral("不可大于等于");
const QString kBelow = QStringLiteral("不可小于");
const QString kAtOrBelow = QStringLiteral("不可小于等于");

QVariantMap option(const QString &display, const QVariant &value)
{
    return {{C::STRATEGYPARAM_DISPLAYROLE, display}, {C::STRATEGYPARAM_USERROLE, value}};
}

QVariantMap param(const QString &id, const QString &ui, const QString &valueType,
                  const QVariantMap &extra = {})
{
    QVariantMap d{{C::STRATEGYPARAM_PARAMID, id}, {C::STRATEGYPARAM_PARAMNAME, id.toUpper()}};
    if (!ui.isEmpty())
        d.insert(C::STRATEGYPARAM_WIDGETTYPE, ui);
    if (!valueType.isEmpty())
        d.insert(C::STRATEGYPARAM_VALUETYPE, valueType);
    d.insert(C::STRATEGYPARAM_ROW, 1);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

QVariantMap group(const QString &id, const QVariantList &columns, const QVariantMap &extra = {})
{
    QVariantMap g{{C::STRATEGYPARAM_PARAMID, id},
                  {C::STRATEGYPARAM_PARAMNAME, id.toUpper()},
                  {C::STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST, columns}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        g.insert(it.key(), it.value());
    return g;
}

QVariantMap createUI(const QString &layout, bool basic, const QString &basicUI, bool groups,
                     const QVariantMap &extra = {})
{
    QVariantMap ui{{C::STRATEGYPARAM_INITIALBASICPARAMVISIABLE, basic},
                   {C::STRATEGYPARAM_INITIALBASICPARAMUI, basicUI},
                   {C::STRATEGYPARAM_INITIALPARAMVISIABLE, groups}};
    if (!layout.isNull())
        ui.insert(C::STRATEGYPARAM_INITIALPARAMLAYOUT, layout);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        ui.insert(it.key(), it.value());
    return ui;
}

QVariantMap algoFile(const QVariantList &basic, const QVariantList &groups, const QVariantMap &ui)
{
    return {{QStringLiteral("InitialBasicParam"), basic},
            {QStringLiteral("InitialParamList"), groups},
            {QStringLiteral("CreateUIParam"), ui}};
}

void writeAlgoFile(const TestWorkspace &ws, const QString &name, const QVariantMap &content)
{
    ws.writeFile(QStringLiteral("app/res/plugindata/algo/") + name,
                 QJsonDocument::fromVariant(content).toJson());
}

std::unique_ptr<VxAlgoParamPanelWidget> buildForm(const TestWorkspace &ws, const QVariantMap &content,
                                                  int editMode = 1)
{
    writeAlgoFile(ws, QStringLiteral("form.json"), content);
    auto form = std::make_unique<VxAlgoParamPanelWidget>();
    form->setAutoBuildWidgetDetails(QStringLiteral("form.json"), editMode);
    return form;
}

// A basket group: a key security column that adds rows, the security's name
// and market, a price type linked to the market, a quantity and a weight.
QVariantList basketColumns()
{
    return {param(Sec::symbol, C::WIDGETTYPE_VXSEARCHBOX, C::VALUETYPE_STRING,
                  {{C::STRATEGYPARAM_KEY, true}, {C::STRATEGYPARAM_EXTRAACTION, "addrow"}}),
            param(Sec::chineseName, QString(), C::VALUETYPE_STRING),
            param(UA::SymbolPost, QString(), C::VALUETYPE_STRING),
            param("price", C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING,
                  {{C::STRATEGYPARAM_LINKPARAMID, UA::SymbolPost},
                   {C::STRATEGYPARAM_OPTIONS, QVariantList{option("Limit", "2")}},
                   {C::STRATEGYPARAM_LINKTYPE,
                    QVariantList{QVariantMap{{C::STRATEGYPARAM_PARAMVALUE, "SH"},
                                             {C::STRATEGYPARAM_OPTIONS,
                                              QVariantList{option("Limit", "2"), option("Best", "U")}}},
                                 QVariantMap{{C::STRATEGYPARAM_PARAMVALUE, "SZ"},
                                             {C::STRATEGYPARAM_OPTIONS, QVariantList{}}}}}}),
            param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT64,
                  {{C::STRATEGYPARAM_EDITABLEAFTERRUNNING, true}})};
}

void addSecurities()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    auto record = [](const QString &symbol, const QString &name) {
        return QVariantMap{{Sec::symbol, symbol},
                           {Sec::ExchangeSymbol, symbol.section(QLatin1Char('.'), 0, 0)},
                           {UA::securityExchange, QStringLiteral("1")},
                           {Quorix_Fields::MDCFieldDefine::mdcSecurityType, QStringLiteral("2")},
                           {Quorix_Fields::MDCFieldDefine::mdcSubSecurityType, QStringLiteral("20")},
                           {Sec::chineseName, name},
                           {Sec::TimeVersion, QStringLiteral("1")}};
    };
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    data->AddSecurityProductInfoList({record("600000.SH", "Pudong Bank"),
                                      record("000001.SZ", "Ping Bank")});
    data->EndAddSecurityProductInfo();
    CDataBase::GetInstance()->SetStaticCfgValue(UA::SymbolPost, "SH", "Shanghai", false);
}

// Records what each notice box says and closes it.
struct Notices
{
    ModalResponder responder;
    QStringList texts;
    QStringList titles;
    QList<QWidget *> parents;
    QList<int> buttons;

    explicit Notices(int expected = 3)
    {
        for (int i = 0; i < expected; ++i) {
            responder.answerNext([this](QWidget *w) {
                if (auto *box = qobject_cast<VxMessageBox *>(w)) {
                    texts << box->messageText();
                    titles << box->title();
                    parents << box->parentWidget();
                    buttons << box->buttonMask();
                }
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->accept();
            });
        }
    }
};

QStringList rowKeys(VxTableView *table)
{
    QStringList keys;
    for (const Record &row : table->getViewData())
        keys << row.value(0).value(VxTableKeys::UserRole).toString();
    return keys;
}

} // namespace

class TestVxAlgoParamPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileNames_data();
    void fileNames();
    void refusedLinkOutOfFolder();
    void layouts_data();
    void layouts();
    void groupTables();
    void columnWidthsGrow();

    void basicChecks_data();
    void basicChecks();
    void firstFailureOnly();
    void basicWithoutInputs();
    void groupChecks_data();
    void groupChecks();
    void groupsVisitedByIdentifier();

    void fillGroupCells_data();
    void fillGroupCells();
    void fillGroupsReplacesRows();
    void fillBasicTable();

    void openEditorsByMode_data();
    void openEditorsByMode();
    void deleteColumn();
    void editorSeedsAndLinks();
    void commitSecurityFillsRow();
    void basicSecurityChange();
    void cellWidgetGeometry();
    void deleteIcon();

    void formFromResourceFile();
};

void TestVxAlgoParamPanel::initTestCase()
{
    addSecurities();
}

// ---------------------------------------------------------------------------
// Building

void TestVxAlgoParamPanel::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("refused");

    QTest::newRow("plain name") << "form.json" << true << false;
    QTest::newRow("missing file") << "other.json" << false << false;
    QTest::newRow("empty name") << "" << false << true;
    QTest::newRow("climbs out") << "../form.json" << false << true;
    QTest::newRow("subfolder") << "sub/form.json" << false << true;
    QTest::newRow("backslash") << "sub\\form.json" << false << true;
    QTest::newRow("absolute") << "/tmp/form.json" << false << true;
    QTest::newRow("dot dot") << ".." << false << true;
}

void TestVxAlgoParamPanel::fileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, built);
    QFETCH(bool, refused);
    TestWorkspace ws;
    const QVariantMap content =
        algoFile({param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT)}, {},
                 createUI(C::STRATEGYPARAM_VBOXLAYOUT, true, QString(), false));
    writeAlgoFile(ws, QStringLiteral("form.json"), content);
    // Copies outside the folder that a refused name would reach.
    ws.writeFile(QStringLiteral("app/res/plugindata/form.json"), QJsonDocument::fromVariant(content).toJson());
    ws.writeFile(QStringLiteral("app/res/plugindata/algo/sub/form.json"),
                 QJsonDocument::fromVariant(content).toJson());
    if (refused)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^algorithm parameter file refused")));
    VxAlgoParamPanelWidget form;
    form.setAutoBuildWidgetDetails(name, 1);
    QCOMPARE(form.layout() != nullptr, built);
    QCOMPARE(form.getPrivate()->m_initialBasicParamList.size(), built ? 1 : 0);
}

void TestVxAlgoParamPanel::refusedLinkOutOfFolder()
{
    TestWorkspace ws;
    const QVariantMap content = algoFile({}, {}, createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, false));
    const QString outside = ws.writeFile(QStringLiteral("outside.json"),
                                         QJsonDocument::fromVariant(content).toJson());
    writeAlgoFile(ws, QStringLiteral("inside.json"), content);
    QVERIFY(QFile::link(outside, ws.appFilePath(QStringLiteral("res/plugindata/algo/link.json"))));
    QVERIFY(QFile::link(ws.appFilePath(QStringLiteral("res/plugindata/algo/inside.json")),
                        ws.appFilePath(QStringLiteral("res/plugindata/algo/alias.json"))));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused: link.json")));
    VxAlgoParamPanelWidget escaping;
    escaping.setAutoBuildWidgetDetails(QStringLiteral("link.json"), 1);
    QVERIFY(!escaping.layout());

    VxAlgoParamPanelWidget aliased;
    aliased.setAutoBuildWidgetDetails(QStringLiteral("alias.json"), 1);
    QVERIFY(aliased.layout());
}

void TestVxAlgoParamPanel::layouts_data()
{
    QTest::addColumn<QVariantMap>("ui");
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<QStringList>("items");   // what the layout holds, in order
    QTest::addColumn<QStringList>("tabs");

    const QString v = C::STRATEGYPARAM_VBOXLAYOUT;
    const QString view = C::STRATEGYPARAM_VIEWDISPLAY;
    QTest::newRow("no layout") << createUI(QString(), true, view, true) << 2 << QStringList{"none"}
                               << QStringList{};
    QTest::newRow("layout in other case") << createUI("VBoxLayout", true, view, true) << 2
                                          << QStringList{"none"} << QStringList{};
    QTest::newRow("panel and two groups in tabs")
        << createUI(v, true, "panel", true) << 2
        << QStringList{"VxAutoBuildWidget", "QTabWidget", "spacer"} << QStringList{"A", "B"};
    QTest::newRow("table and one group, horizontal")
        << createUI(C::STRATEGYPARAM_HBOXLAYOUT, true, view, true) << 1
        << QStringList{"VxTableView", "VxTableView", "spacer"} << QStringList{};
    QTest::newRow("groups only") << createUI(v, false, view, true) << 1
                                 << QStringList{"VxTableView", "spacer"} << QStringList{};
    QTest::newRow("no groups listed") << createUI(v, false, view, true) << 0
                                      << QStringList{"QTabWidget", "spacer"} << QStringList{};
    QTest::newRow("basic only") << createUI(v, true, view, false) << 2
                                << QStringList{"VxTableView"} << QStringList{};
}

void TestVxAlgoParamPanel::layouts()
{
    QFETCH(QVariantMap, ui);
    QFETCH(int, groupCount);
    QFETCH(QStringList, items);
    QFETCH(QStringList, tabs);
    TestWorkspace ws;
    // File order b before a: tabs follow the identifiers.
    QVariantList groups{group("b", {param("x", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING)}),
                        group("a", {param("y", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING)})};
    groups = groups.mid(0, groupCount);
    auto form = buildForm(ws, algoFile({param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT)},
                                       groups, ui));
    VxAlgoParamPanelWidgetPrivate *d = form->getPrivate();
    QCOMPARE(d->m_initialParamColumns.size(), groupCount); // indexed even when nothing is built

    QStringList found;
    if (!form->layout()) {
        found << "none";
    } else {
        QCOMPARE(form->layout()->contentsMargins(), QMargins());
        QCOMPARE(form->layout()->spacing(), 6);
        for (int i = 0; i < form->layout()->count(); ++i) {
            QLayoutItem *item = form->layout()->itemAt(i);
            found << (item->widget() ? QString::fromLatin1(item->widget()->metaObject()->className())
                                     : QStringLiteral("spacer"));
        }
    }
    QCOMPARE(found, items);
    QCOMPARE(d->m_initialParamTabWidget != nullptr, items.contains("QTabWidget"));
    if (d->m_initialParamTabWidget) {
        QStringList titles;
        for (int i = 0; i < d->m_initialParamTabWidget->count(); ++i)
            titles << d->m_initialParamTabWidget->tabText(i);
        QCOMPARE(titles, tabs);
    }
}

void TestVxAlgoParamPanel::groupTables()
{
    TestWorkspace ws;
    const QVariantList twoKeys{param("k1", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}}),
                               param("v", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING),
                               param("k2", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}})};
    QVariantMap bare = group("bare", {});
    bare.remove(C::STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST);
    auto form = buildForm(ws, algoFile({}, {group("keys", twoKeys), bare},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, true, C::STRATEGYPARAM_VIEWDISPLAY,
                                                true, {{C::STRATEGYPARAM_INITIALBASICPARAMWIDTH, 240}})));
    const QMap<QString, VxTableView *> tables = form->getInitialParamViewWidget();
    QCOMPARE(tables.keys(), (QStringList{"bare", "keys"}));

    VxTableView *keys = tables.value("keys");
    QCOMPARE(keys->getKeyColumn(), (QList<int>{0, 2}));
    const QList<QVariantMap> head = keys->getHeadList();
    QCOMPARE(head.size(), 4);
    QCOMPARE(head.at(1).value(VxTableKeys::HeadDisplayRole).toString(), QStringLiteral("V"));
    QCOMPARE(head.at(1).value(VxTableKeys::HeadUserRole).toString(), QStringLiteral("v"));
    QCOMPARE(head.at(3).value(VxTableKeys::HeadUserRole).toString(), QString());
    // One row, the blank row: blank values in the key cells and nothing else.
    const Record blank{{0, {{"0", QString()}, {"256", " "}}}, {2, {{"0", QString()}, {"256", " "}}}};
    QCOMPARE(keys->getViewData(), QList<Record>{blank});
    auto *delegate = qobject_cast<VxAlgoParamPanelHorizontalViewDeletage *>(keys->getVxTableItemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->m_deleteColumn, 3);
    QCOMPARE(delegate->m_groupId, QStringLiteral("keys"));
    QCOMPARE(delegate->m_columnParams.keys(), (QStringList{"k1", "k2", "v"}));

    VxTableView *bareTable = tables.value("bare");
    QCOMPARE(bareTable->getHeadList().size(), 1);
    QCOMPARE(bareTable->getViewData(), QList<Record>{Record()});

    // The basic table is empty but keeps its width limit.
    QCOMPARE(form->getPrivate()->m_basicParamView->maximumWidth(), 240);
}

void TestVxAlgoParamPanel::columnWidthsGrow()
{
    TestWorkspace ws;
    auto form = buildForm(ws, algoFile({param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT),
                                        param("px", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_DOUBLE)},
                                       {group("g", {param("x", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING),
                                                    param("y", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING)})},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, true,
                                                C::STRATEGYPARAM_VIEWDISPLAY, true)));
    VxAlgoParamPanelWidgetPrivate *d = form->getPrivate();
    const QPointer<QWidget> qty = d->m_basicParamWidgetObject->getSubWidgetMap().value("qty");
    QVERIFY(qty);
    form->resize(900, 500);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    VxTableView *table = d->m_initialParamViews.value("g");
    const int grown = table->getVxTableHorizontalHeader()->defaultSectionSize();
    QCOMPARE(grown, table->width() / 3);
    QCOMPARE(d->m_basicParamView->getVxTableHorizontalHeader()->defaultSectionSize(),
             d->m_basicParamView->width() / 2);

    form->resize(400, 500);
    QCoreApplication::processEvents();
    QCOMPARE(table->getVxTableHorizontalHeader()->defaultSectionSize(), grown);

    // The inputs of the basic table survive the rebuilding of its rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(qty);
    QCOMPARE(d->m_basicParamView->indexWidget(0, 1), qty.data());
    QVERIFY(qty->isVisible());
}

// ---------------------------------------------------------------------------
// Reading and checking

void TestVxAlgoParamPanel::basicChecks_data()
{
    QTest::addColumn<QVariantMap>("bounds");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty: passes

    QTest::newRow("required and empty") << QVariantMap{{C::STRATEGYPARAM_CANBEEMPTY, "0"}} << ""
                                        << "P" + kEmpty;
    QTest::newRow("required and given") << QVariantMap{{C::STRATEGYPARAM_CANBEEMPTY, "0"}} << "x"
                                        << "";
    QTest::newRow("false is no requirement; empty counts as 0")
        << QVariantMap{{C::STRATEGYPARAM_CANBEEMPTY, "false"}, {C::STRATEGYPARAM_MINVALUE, 1}} << ""
        << "P" + kBelow + "1";
    QTest::newRow("max reached") << QVariantMap{{C::STRATEGYPARAM_MAXVALUE, 100}} << "100" << "";
    QTest::newRow("max passed") << QVariantMap{{C::STRATEGYPARAM_MAXVALUE, 100}} << "100.5"
                                << "P" + kAbove + "100";
    QTest::newRow("exclusive max reached") << QVariantMap{{C::STRATEGYPARAM_EXCLUSIVEMAXVALUE, 100}}
                                           << "100" << "P" + kAtOrAbove + "100";
    QTest::newRow("max wins over exclusive max")
        << QVariantMap{{C::STRATEGYPARAM_MAXVALUE, 100}, {C::STRATEGYPARAM_EXCLUSIVEMAXVALUE, 50}}
        << "100" << "";
    QTest::newRow("min passed") << QVariantMap{{C::STRATEGYPARAM_MINVALUE, 0.5}} << "0.25"
                                << "P" + kBelow + "0.5";
    QTest::newRow("exclusive min reached") << QVariantMap{{C::STRATEGYPARAM_EXCLUSIVEMINVALUE, 0}}
                                           << "0" << "P" + kAtOrBelow + "0";
    QTest::newRow("min wins over exclusive min")
        << QVariantMap{{C::STRATEGYPARAM_MINVALUE, 0}, {C::STRATEGYPARAM_EXCLUSIVEMINVALUE, 5}} << "0"
        << "";
    QTest::newRow("text below max counts as 0") << QVariantMap{{C::STRATEGYPARAM_MAXVALUE, 10}}
                                                << "abc" << "";
    QTest::newRow("text against min counts as 0") << QVariantMap{{C::STRATEGYPARAM_MINVALUE, 1}}
                                                  << "abc" << "P" + kBelow + "1";
    QTest::newRow("empty bound is 0") << QVariantMap{{C::STRATEGYPARAM_MAXVALUE, ""}} << "1"
                                      << "P" + kAbove;
}

void TestVxAlgoParamPanel::basicChecks()
{
    QFETCH(QVariantMap, bounds);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // Both ways of showing the basic parameters read and check alike.
    for (const QString &ui : {QStringLiteral("panel"), C::STRATEGYPARAM_VIEWDISPLAY}) {
        TestWorkspace ws;
        auto form = buildForm(ws, algoFile({param("p", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, bounds),
                                            param("q", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING)},
                                           {}, createUI(C::STRATEGYPARAM_VBOXLAYOUT, true, ui, false)));
        form->setInitialBasicParamData({{"p", value}, {"q", "other"}});
        Notices notices;
        QVariantMap out{{"stale", 1}};
        const int result = form->getInitialBasicParamData(out);
        QCOMPARE(result, message.isEmpty() ? 0 : -1);
        QCOMPARE(notices.texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(notices.titles, QStringList{QStringLiteral("提醒")});
            QCOMPARE(notices.parents.first(), form.get());
            QCOMPARE(notices.buttons, QList<int>{1});
        }
        // The values come back whatever the checks say.
        QCOMPARE(out.value("p"), value.isEmpty() ? QVariant() : QVariant(value));
        QCOMPARE(out.value("q"), QVariant("other"));
        QVERIFY(!out.contains("stale"));
    }
}

void TestVxAlgoParamPanel::firstFailureOnly()
{
    TestWorkspace ws;
    const QVariantMap required{{C::STRATEGYPARAM_CANBEEMPTY, "0"}};
    auto form = buildForm(ws, algoFile({param("b", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, required),
                                        param("a", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, required)},
                                       {}, createUI(C::STRATEGYPARAM_VBOXLAYOUT, true, "panel", false)));
    Notices notices;
    QVariantMap out;
    QCOMPARE(form->getInitialBasicParamData(out), -1);
    QCOMPARE(notices.texts, QStringList{"B" + kEmpty});
}

void TestVxAlgoParamPanel::basicWithoutInputs()
{
    TestWorkspace ws;
    // Never built: no descriptions, no inputs.
    VxAlgoParamPanelWidget empty;
    QVariantMap out{{"stale", 1}};
    QCOMPARE(empty.getInitialBasicParamData(out), -2);
    QVERIFY(out.isEmpty());
    Groups groups{{"kept", {}}};
    QCOMPARE(empty.getInitialParamData(groups, true), 0);
    QCOMPARE(groups.keys(), QStringList{"kept"});

    // Descriptions but no shown inputs: checked against no values.
    auto hidden = buildForm(ws, algoFile({param("p", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING,
                                                {{C::STRATEGYPARAM_CANBEEMPTY, "0"}})},
                                         {}, createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, "panel", false)));
    Notices notices;
    QCOMPARE(hidden->getInitialBasicParamData(out), -1);
    QCOMPARE(notices.texts, QStringList{"P" + kEmpty});
}

void TestVxAlgoParamPanel::groupChecks_data()
{
    QTest::addColumn<QVariantMap>("groupExtra");
    QTest::addColumn<QList<QVariantMap>>("rows");
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<QVariantMap>>("out");

    const QVariantMap mayBeEmpty{{C::STRATEGYPARAM_CANBEEMPTY, true}};
    QTest::newRow("blank row only, group may be empty")
        << mayBeEmpty << QList<QVariantMap>{} << true << 0 << "" << QList<QVariantMap>{};
    QTest::newRow("blank row only, group must hold a row")
        << QVariantMap{} << QList<QVariantMap>{} << true << -1 << "G" + kEmpty << QList<QVariantMap>{};
    QTest::newRow("text kept as given")
        << mayBeEmpty << QList<QVariantMap>{{{"code", "A1"}, {"px", "12.50"}, {"qty", "300"}}} << true
        << 0 << "" << QList<QVariantMap>{{{"code", "A1"}, {"px", "12.50"}, {"qty", "300"}}};
    QTest::newRow("empty cells left out, a row of empty cells dropped")
        << mayBeEmpty << QList<QVariantMap>{{{"code", "A1"}, {"qty", "300"}}, {{"px", ""}}} << false
        << 0 << "" << QList<QVariantMap>{{{"code", "A1"}, {"qty", "300"}}};
    QTest::newRow("required cell empty")
        << mayBeEmpty << QList<QVariantMap>{{{"code", "A1"}, {"px", "1"}}} << true << -1
        << "QTY" + kEmpty << QList<QVariantMap>{};
    QTest::newRow("above max") << mayBeEmpty
                               << QList<QVariantMap>{{{"code", "A1"}, {"px", "10"}, {"qty", "2000"}}}
                               << true << -1 << "QTY" + kAbove + "1000" << QList<QVariantMap>{};
    QTest::newRow("at exclusive min") << mayBeEmpty
                                      << QList<QVariantMap>{{{"code", "A1"}, {"px", "0"}, {"qty", "1"}}}
                                      << true << -1 << "PX" + kAtOrBelow + "0" << QList<QVariantMap>{};
    QTest::newRow("unchecked out of range")
        << QVariantMap{} << QList<QVariantMap>{{{"code", "A1"}, {"px", "0"}, {"qty", "2000"}}} << false
        << 0 << "" << QList<QVariantMap>{{{"code", "A1"}, {"px", "0"}, {"qty", "2000"}}};
}

void TestVxAlgoParamPanel::groupChecks()
{
    QFETCH(QVariantMap, groupExtra);
    QFETCH(QList<QVariantMap>, rows);
    QFETCH(bool, check);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(QList<QVariantMap>, out);
    TestWorkspace ws;
    const QVariantList columns{
        param("code", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}}),
        param("px", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_EXCLUSIVEMINVALUE, 0}}),
        param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING,
              {{C::STRATEGYPARAM_CANBEEMPTY, "0"}, {C::STRATEGYPARAM_MAXVALUE, 1000}})};
    auto form = buildForm(ws, algoFile({}, {group("g", columns, groupExtra)},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    form->setInitialParamData({{"g", rows}});
    Notices notices;
    Groups values{{"other", {}}};
    QCOMPARE(form->getInitialParamData(values, check), result);
    QCOMPARE(notices.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(values.contains("other"));
    QCOMPARE(values.contains("g"), result == 0);
    QCOMPARE(values.value("g"), out);
}

void TestVxAlgoParamPanel::groupsVisitedByIdentifier()
{
    TestWorkspace ws;
    const QVariantList columns{param("code", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}})};
    auto form = buildForm(ws, algoFile({}, {group("b", columns), group("a", columns)},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    form->setInitialParamData({{"b", {{{"code", "X"}}}}});
    Notices notices;
    Groups values{{"b", {{{"old", "1"}}}}};
    QCOMPARE(form->getInitialParamData(values, true), -1);
    QCOMPARE(notices.texts, QStringList{"A" + kEmpty});
    QCOMPARE(values.value("b"), (QList<QVariantMap>{{{"old", "1"}}}));

    QCOMPARE(form->getInitialParamData(values, false), 0);
    QCOMPARE(values.value("b"), (QList<QVariantMap>{{{"code", "X"}}}));
    QCOMPARE(values.value("a"), QList<QVariantMap>{});
}

// ---------------------------------------------------------------------------
// Filling

void TestVxAlgoParamPanel::fillGroupCells_data()
{
    QTest::addColumn<QVariantMap>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("cell"); // empty: no cell

    const QString id = QStringLiteral("c");
    auto cell = [](const QVariant &display, const QVariant &value) {
        return QVariantMap{{"0", display}, {"256", value}};
    };
    const QVariantMap options{{C::STRATEGYPARAM_OPTIONS, QVariantList{option("Buy", "1"), option("Sell", "2")}}};
    QTest::newRow("option found") << param(id, {}, C::VALUETYPE_STRING, options) << QVariant("2")
                                  << cell("Sell", "2");
    QTest::newRow("option missing") << param(id, {}, C::VALUETYPE_STRING, options) << QVariant("3")
                                    << QVariantMap();
    QTest::newRow("empty text") << param(id, {}, C::VALUETYPE_BOOL) << QVariant("") << QVariantMap();
    QTest::newRow("translated code") << param("coded", {}, C::VALUETYPE_INT) << QVariant("7")
                                     << cell("Seven", "7");
    QTest::newRow("security") << param(Sec::symbol, {}, C::VALUETYPE_STRING, options)
                              << QVariant("600000.SH") << cell("600000", "600000.SH");
    QTest::newRow("unknown security") << param(Sec::symbol, {}, C::VALUETYPE_STRING)
                                      << QVariant("999.XX") << cell("", "999.XX");
    QTest::newRow("known account") << param(UA::tradingAccount, {}, C::VALUETYPE_STRING)
                                   << QVariant("T71") << cell("Main", "T71");
    QTest::newRow("unknown account") << param(UA::tradingAccount, {}, C::VALUETYPE_STRING)
                                     << QVariant("T79") << cell("T79", "T79");
    QTest::newRow("double from text") << param(id, {}, C::VALUETYPE_DOUBLE) << QVariant("abc")
                                      << cell(0.0, 0.0);
    QTest::newRow("double") << param(id, {}, C::VALUETYPE_DOUBLE) << QVariant(2.5) << cell(2.5, 2.5);
    QTest::newRow("int32") << param(id, {}, C::VALUETYPE_INT) << QVariant("42") << cell(42, 42);
    QTest::newRow("int64") << param(id, {}, C::VALUETYPE_INT64) << QVariant("9000000000")
                           << cell(qlonglong(9000000000LL), qlonglong(9000000000LL));
    QTest::newRow("time") << param(id, {}, C::VALUETYPE_TIME) << QVariant("09:30:00")
                          << cell("09:30:00", "09:30:00");
    QTest::newRow("bool") << param(id, {}, C::VALUETYPE_BOOL) << QVariant("true") << cell(true, true);
    QTest::newRow("no value type") << param(id, {}, {}) << QVariant("x") << QVariantMap();
}

void TestVxAlgoParamPanel::fillGroupCells()
{
    QFETCH(QVariantMap, column);
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, cell);
    CDataBase::GetInstance()->SetStaticCfgValue("coded", "7", "Seven", false);
    CBusinessDataBase::GetInstance()->AddAccount({{UA::investorAccount, "I7"}, {UA::productAccount, "P7"},
                                                  {UA::assetAccount, "A7"}, {UA::tradingAccount, "T71"},
                                                  {UA::tradingAccountName, "Main"},
                                                  {UA::AuthorityType, Quorix_Values::AuthorityType::AccountTrade}});
    TestWorkspace ws;
    const QVariantList columns{param("k", {}, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}}), column};
    auto form = buildForm(ws, algoFile({}, {group("g", columns)},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    const QString id = column.value(C::STRATEGYPARAM_PARAMID).toString();
    form->setInitialParamData({{"g", {{{"k", "row1"}, {id, value}, {"unknown", "x"}}}}});
    VxTableView *table = form->getInitialParamViewWidget().value("g");
    const QList<Record> rows = table->getViewData();
    QCOMPARE(rows.size(), 2); // the filled row and the blank row
    QCOMPARE(rows.at(0).value(1), cell);
    QCOMPARE(rows.at(0).contains(1), !cell.isEmpty());
    QCOMPARE(rows.at(0).size(), cell.isEmpty() ? 1 : 2);
    QCOMPARE(rows.at(1).value(0).value("256").toString(), QStringLiteral(" "));
}

void TestVxAlgoParamPanel::fillGroupsReplacesRows()
{
    TestWorkspace ws;
    const QVariantList columns{param("k", {}, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}})};
    auto form = buildForm(ws, algoFile({}, {group("a", columns), group("b", columns)},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    const Groups values{{"a", {{{"k", "1"}}, {{"k", "2"}}}}, {"missing", {{{"k", "9"}}}}};
    form->setInitialParamData(values);
    form->setInitialParamData(values);
    const QMap<QString, VxTableView *> tables = form->getInitialParamViewWidget();
    QCOMPARE(rowKeys(tables.value("a")), (QStringList{"1", "2", " "}));
    form->setInitialParamData({{"a", {}}});
    QCOMPARE(rowKeys(tables.value("a")), QStringList{" "});
    form->setInitialParamData({});
    QCOMPARE(rowKeys(tables.value("b")), QStringList{" "});
}

void TestVxAlgoParamPanel::fillBasicTable()
{
    TestWorkspace ws;
    CDataBase::GetInstance()->SetStaticCfgValue("side", "1", "Buy", false);
    auto form = buildForm(ws, algoFile({param(Sec::symbol, C::WIDGETTYPE_VXSEARCHBOX, C::VALUETYPE_STRING),
                                        param(Sec::chineseName, C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING),
                                        param("side", "none", C::VALUETYPE_STRING),
                                        param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT)},
                                       {}, createUI(C::STRATEGYPARAM_VBOXLAYOUT, true,
                                                    C::STRATEGYPARAM_VIEWDISPLAY, false)),
                          2);
    VxAlgoParamPanelWidgetPrivate *d = form->getPrivate();
    VxTableView *table = d->m_basicParamView;
    QCOMPARE(rowKeys(table), (QStringList{Sec::symbol, Sec::chineseName, "side", "qty"}));
    QCOMPARE(table->getRowData(2).value(0).value("0").toString(), QStringLiteral("SIDE"));

    form->setInitialBasicParamData({{Sec::symbol, "600000.SH"}, {Sec::chineseName, "Caller's name"},
                                    {"side", "1"}, {"qty", 300}});
    // The security dazaza wins in the table; the inputs get the caller's values.
    QCOMPARE(table->getRowData(1).value(1).value("256").toString(), QStringLiteral("Pudong Bank"));
    QVERIFY(!table->getRowData(1).value(1).contains("0"));
    const QMap<QString, QWidget *> widgets = d->m_basicParamWidgetObject->getSubWidgetMap();
    auto *name = qobject_cast<QLineEdit *>(widgets.value(Sec::chineseName));
    QCOMPARE(name->text(), QStringLiteral("Caller's name"));
    QVERIFY(name->isReadOnly()); // edit mode 2 locks what may not change while running
    // Without an input the table shows the translated code.
    QCOMPARE(table->getRowData(2).value(1), (QVariantMap{{"0", "Buy"}, {"256", "1"}}));
    QCOMPARE(qobject_cast<VxSearchBox *>(widgets.value(Sec::symbol))->getSymbol(),
             QStringLiteral("600000.SH"));
    QVariantMap out;
    QCOMPARE(form->getInitialBasicParamData(out), 0);
    QCOMPARE(out.value("qty"), QVariant(300));
}

// ---------------------------------------------------------------------------
// Editing

void TestVxAlgoParamPanel::openEditorsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opens");

    QTest::newRow("mode 1, security") << 1 << 0 << true;
    QTest::newRow("mode 1, delete column") << 1 << 5 << false;
    QTest::newRow("mode 2, not editable after running") << 2 << 0 << false;
    QTest::newRow("mode 2, editable after running") << 2 << 4 << true;
    QTest::newRow("mode 2, delete column") << 2 << 5 << false;
    QTest::newRow("mode 3") << 3 << 4 << false;
}

void TestVxAlgoParamPanel::openEditorsByMode()
{
    QFETCH(int, mode);
    QFETCH(int, column);
    QFETCH(bool, opens);
    TestWorkspace ws;
    auto form = buildForm(ws, algoFile({}, {group("g", basketColumns())},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)),
                          mode);
    VxAlgoParamPanelWidgetPrivate *d = form->getPrivate();
    VxTableView *table = d->m_initialParamViews.value("g");
    const QModelIndex cell = table->index(0, column);
    emit table->doubleClicked(cell);
    QCOMPARE(table->indexWidget(0, column) != nullptr, opens);
    // Mode 1 records the delete column as open although it has no editor.
    const bool recorded = opens || (mode == 1);
    QCOMPARE(d->m_editingIndexes.value("g") == cell, recorded);

    if (!opens)
        return;
    // Another cell takes over; a click elsewhere closes it.
    const QModelIndex other = table->index(0, 4);
    emit table->doubleClicked(cell);
    QCOMPARE(d->m_editingIndexes.value("g"), cell);
    if (mode == 1) {
        emit table->doubleClicked(other);
        QVERIFY(!table->indexWidget(0, column));
        QVERIFY(table->indexWidget(0, 4));
    }
    emit table->clicked(table->index(0, 1));
    QVERIFY(!table->indexWidget(0, 4));
    QCOMPARE(d->m_editingIndexes.value("g").row(), -1);
}

void TestVxAlgoParamPanel::deleteColumn()
{
    TestWorkspace ws;
    const QVariantList columns{param("k", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}}),
                               param("v", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING)};
    for (int mode : {1, 2}) {
        auto form = buildForm(ws, algoFile({}, {group("g", columns)},
                                           createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)),
                              mode);
        form->setInitialParamData({{"g", {{{"k", "a"}, {"v", "1"}}, {{"k", "b"}}}}});
        VxTableView *table = form->getInitialParamViewWidget().value("g");
        // The blank row got a value in another column by editing.
        table->updataRecordData({{0, {{"256", " "}}}, {1, {{"0", "typed"}, {"256", "typed"}}}});
        emit table->clicked(table->index(0, 2));
        emit table->clicked(table->index(2, 2));
        if (mode == 2) {
            QCOMPARE(rowKeys(table), (QStringList{"a", "b", " "}));
            continue;
        }
        QCOMPARE(rowKeys(table), (QStringList{"b", " "}));
        emit table->clicked(table->index(1, 2));
        // The blank row stays: its texts are emptied, its value kept.
        const Record blank = table->getRowData(1);
        QCOMPARE(blank.value(0), (QVariantMap{{"0", ""}, {"256", " "}}));
        QCOMPARE(blank.value(1), (QVariantMap{{"0", ""}, {"256", "typed"}}));
        QCOMPARE(table->getRowCount(), 2);
    }
}

void TestVxAlgoParamPanel::editorSeedsAndLinks()
{
    TestWorkspace ws;
    auto form = buildForm(ws, algoFile({}, {group("g", basketColumns())},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    VxTableView *table = form->getInitialParamViewWidget().value("g");
    auto *delegate = static_cast<VxAlgoParamPanelHorizontalViewDeletage *>(table->getVxTableItemDelegate());
    form->setInitialParamData({{"g", {{{Sec::symbol, "600000.SH"}, {"qty", "300"}},
                                      {{Sec::symbol, "000001.SZ"}, {UA::SymbolPost, "SZ"}}}}});
    // A Shanghai price type, beyond the column's own options.
    table->updataRecordData({{0, {{"256", "600000.SH"}}}, {3, {{"0", "Best"}, {"256", "U"}}}});
    QWidget parent;
    QStyleOptionViewItem option;
    // The link values come from the row and, for other fields, the dazaza:
    // row 0 has no market cell, so the Shanghai options of the record apply.
    auto *box = qobject_cast<QComboBox *>(delegate->createEditor(&parent, option, table->index(0, 3)));
    QVERIFY(box);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentData(), QVariant("U"));
    // Row 1's own market wins over the record's.
    box = qobject_cast<QComboBox *>(delegate->createEditor(&parent, option, table->index(1, 3)));
    QCOMPARE(box->count(), 0);

    auto *qty = qobject_cast<QLineEdit *>(delegate->createEditor(&parent, option, table->index(0, 4)));
    QCOMPARE(qty->text(), QStringLiteral("300"));
    auto *blankQty = qobject_cast<QLineEdit *>(delegate->createEditor(&parent, option, table->index(2, 4)));
    QCOMPARE(blankQty->text(), QString());
    // No editor for columns without an input or without a description.
    QVERIFY(!delegate->createEditor(&parent, option, table->index(0, 1)));
    QVERIFY(!delegate->createEditor(&parent, option, table->index(0, 5)));
}

void TestVxAlgoParamPanel::commitSecurityFillsRow()
{
    TestWorkspace ws;
    auto form = buildForm(ws, algoFile({}, {group("g", basketColumns())},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    VxAlgoParamPanelWidgetPrivate *d = form->getPrivate();
    VxTableView *table = d->m_initialParamViews.value("g");
    auto *delegate = static_cast<VxAlgoParamPanelHorizontalViewDeletage *>(table->getVxTableItemDelegate());

    // The blank row: a price was chosen before the security.
    table->updataRecordData({{0, {{"256", " "}}}, {3, {{"0", "Best"}, {"256", "U"}}}});
    const QModelIndex security = table->index(0, 0);
    emit table->doubleClicked(security);
    auto *box = qobject_cast<VxSearchBox *>(table->indexWidget(0, 0));
    QVERIFY(box);
    box->setSymbol(QStringLiteral("600000.SH"));
    emit delegate->commitData(box); // as the editor does on Return

    // The row takes the security, its name and its market; "Best" is a
    // Shanghai price type and stays. A new blank row follows.
    const Record row = table->getRowData(0);
    QCOMPARE(row.value(0).value("256").toString(), QStringLiteral("600000.SH"));
    QCOMPARE(row.value(1), (QVariantMap{{"0", "Pudong Bank"}, {"256", "Pudong Bank"}}));
    QCOMPARE(row.value(2), (QVariantMap{{"0", "Shanghai"}, {"256", "SH"}}));
    QCOMPARE(row.value(3).value("256").toString(), QStringLiteral("U"));
    QCOMPARE(rowKeys(table), (QStringList{"600000.SH", " "}));
    // The editor is closed and its cell made current.
    QVERIFY(!table->indexWidget(0, 0));
    QCOMPARE(table->currentIndex(), security);
    QCOMPARE(d->m_editingIndexes.value("g").row(), -1);

    // Another market, whose price types do not hold "U": the price is emptied.
    emit table->doubleClicked(security);
    box = qobject_cast<VxSearchBox *>(table->indexWidget(0, 0));
    box->setSymbol(QStringLiteral("000001.SZ"));
    emit delegate->commitData(box);
    const Record changed = table->getRowData(0);
    QCOMPARE(changed.value(2), (QVariantMap{{"0", ""}, {"256", "SZ"}}));
    QCOMPARE(changed.value(3), (QVariantMap{{"0", ""}, {"256", ""}}));
    QCOMPARE(changed.value(1).value("0").toString(), QStringLiteral("Ping Bank"));
    // The row's key follows its new security; the second "addrow" finds the
    // blank row under its key and adds no other.
    QCOMPARE(rowKeys(table), (QStringList{"000001.SZ", " "}));

    // A plain column commits its text and value only.
    const QModelIndex qty = table->index(0, 4);
    emit table->doubleClicked(qty);
    auto *edit = qobject_cast<QLineEdit *>(table->indexWidget(0, 4));
    edit->setText(QStringLiteral("500"));
    QTest::keyClick(edit, Qt::Key_Return); // commits after the editor saw the key
    QTRY_COMPARE(table->getRowData(0).value(4), (QVariantMap{{"0", "500"}, {"256", qlonglong(500)}}));
    QCOMPARE(table->getRowCount(), 2);
}

void TestVxAlgoParamPanel::basicSecurityChange()
{
    TestWorkspace ws;
    auto form = buildForm(ws, algoFile({param(Sec::symbol, C::WIDGETTYPE_VXSEARCHBOX, C::VALUETYPE_STRING),
                                        param(Sec::chineseName, C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING),
                                        param(UA::SymbolPost, "none", C::VALUETYPE_STRING),
                                        param("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT),
                                        param("price", C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING,
                                              basketColumns().at(3).toMap())},
                                       {}, createUI(C::STRATEGYPARAM_VBOXLAYOUT, true,
                                                    C::STRATEGYPARAM_VIEWDISPLAY, false)));
    VxAlgoParamPanelWidgetPrivate *d = form->getPrivate();
    const QMap<QString, QWidget *> widgets = d->m_basicParamWidgetObject->getSubWidgetMap();
    auto *box = qobject_cast<VxSearchBox *>(widgets.value(Sec::symbol));
    auto *qty = qobject_cast<QLineEdit *>(widgets.value("qty"));
    auto *price = qobject_cast<QComboBox *>(widgets.value("price"));
    QVERIFY(box && qty && price);
    QCOMPARE(price->count(), 1);

    box->setSymbol(QStringLiteral("600000.SH"));
    qty->setText(QStringLiteral("300"));
    // What the input factory announces when a security is picked.
    emit d->m_basicParamWidgetObject->signalParamValueChanged(Sec::symbol);
    VxTableView *table = d->m_basicParamView;
    QCOMPARE(qobject_cast<QLineEdit *>(widgets.value(Sec::chineseName))->text(), QStringLiteral("Pudong Bank"));
    QCOMPARE(table->getRowDataByKey(UA::SymbolPost).value(1), (QVariantMap{{"0", "Shanghai"}, {"256", "SH"}}));
    QCOMPARE(table->getRowDataByKey(Sec::symbol).value(1).value("256").toString(), QStringLiteral("600000.SH"));
    QCOMPARE(price->count(), 2); // the Shanghai price types
    QCOMPARE(qty->text(), QString()); // emptied: the table held no security yet

    // The same security again empties nothing.
    qty->setText(QStringLiteral("300"));
    d->slotBasicParamChanged(Sec::symbol);
    QCOMPARE(qty->text(), QStringLiteral("300"));
    // Another parameter changing does nothing here.
    d->slotBasicParamChanged("qty");
    QCOMPARE(qty->text(), QStringLiteral("300"));

    // Another security empties the other inputs first.
    box->setSymbol(QStringLiteral("000001.SZ"));
    d->slotBasicParamChanged(Sec::symbol);
    QCOMPARE(qty->text(), QString());
    QCOMPARE(qobject_cast<QLineEdit *>(widgets.value(Sec::chineseName))->text(), QStringLiteral("Ping Bank"));
    QCOMPARE(price->count(), 0);
}

void TestVxAlgoParamPanel::cellWidgetGeometry()
{
    VxAlgoParamPanelVerticalViewDeletage delegate;
    QWidget editor;
    QStyleOptionViewItem option;
    option.rect = QRect(10, 20, 200, 40);
    delegate.updateEditorGeometry(&editor, option, QModelIndex());
    QCOMPARE(editor.geometry(), QRect(15, 25, 190, 30));
}

void TestVxAlgoParamPanel::deleteIcon()
{
    QTemporaryDir skins;
    const QString folder = skins.path() + QLatin1Char('/') + HCore::instance()->getCurrentSkinId()
        + QStringLiteral("/images/portfoliocreate");
    QVERIFY(QDir().mkpath(folder));
    QImage icon(12, 12, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(folder + QStringLiteral("/delete.png")));
    QDir::setSearchPaths(QStringLiteral("VXSkin"), {skins.path()});

    TestWorkspace ws;
    const QVariantList columns{param("k", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_KEY, true}}),
                               param("v", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING)};
    auto form = buildForm(ws, algoFile({}, {group("g", columns)},
                                       createUI(C::STRATEGYPARAM_VBOXLAYOUT, false, {}, true)));
    form->setInitialParamData({{"g", {{{"k", "a"}, {"v", "1"}}}}});
    form->resize(400, 200);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTableView *view = form->getInitialParamViewWidget().value("g")->getTableView();
    const QImage image = view->viewport()->grab().toImage();
    for (int row = 0; row < 2; ++row) {
        const QPoint centre = view->visualRect(view->model()->index(row, 2)).center();
        QCOMPARE(image.pixelColor(centre), QColor(Qt::red));
        QVERIFY(image.pixelColor(view->visualRect(view->model()->index(row, 1)).center()) != QColor(Qt::red));
    }
    QDir::setSearchPaths(QStringLiteral("VXSkin"), {});
}

// ---------------------------------------------------------------------------
// The shipped parameter file

void TestVxAlgoParamPanel::formFromResourceFile()
{
    TestWorkspace ws;
    QVERIFY(ws.copyResources());
    VxAlgoParamPanelWidget form;
    form.setAutoBuildWidgetDetails(QStringLiteral("twap.json"), 1);
    VxAlgoParamPanelWidgetPrivate *d = form.getPrivate();
    QVERIFY(d->m_basicParamView);
    QCOMPARE(d->m_initialParamViews.keys(), (QStringList{"basket", "slices"}));
    QVERIFY(d->m_initialParamTabWidget);
    QCOMPARE(d->m_performParamList.size(), 2);
    QVERIFY(!d->m_monitorUIParam.isEmpty());

    form.resize(900, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Edit the basic inputs as a user would and fill the basket.
    const QMap<QString, QWidget *> widgets = d->m_basicParamWidgetObject->getSubWidgetMap();
    qobject_cast<VxSearchBox *>(widgets.value(Sec::symbol))->setSymbol(QStringLiteral("600000.SH"));
    d->slotBasicParamChanged(Sec::symbol);
    qobject_cast<QComboBox *>(widgets.value("54"))->setCurrentIndex(1);
    auto *qty = qobject_cast<QLineEdit *>(widgets.value("38"));
    QTest::keyClicks(qty, QStringLiteral("5x00"));
    qobject_cast<QLineEdit *>(widgets.value("44"))->setText(QStringLiteral("10.125"));
    qobject_cast<QDoubleSpinBox *>(widgets.value("participation"))->setValue(35.5);
    qobject_cast<QCheckBox *>(widgets.value("auction"))->setChecked(true);

    VxTableView *basket = d->m_initialParamViews.value("basket");
    auto *delegate = static_cast<VxAlgoParamPanelHorizontalViewDeletage *>(basket->getVxTableItemDelegate());
    // A real double-click on the security cell opens its editor.
    QTableView *inner = basket->getTableView();
    const QPoint securityCell = inner->visualRect(basket->index(0, 0)).center();
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, securityCell);
    QTest::mouseDClick(inner->viewport(), Qt::LeftButton, {}, securityCell);
    auto *box = qobject_cast<VxSearchBox *>(basket->indexWidget(0, 0));
    QVERIFY(box);
    box->setSymbol(QStringLiteral("600000.SH"));
    emit delegate->commitData(box);
    emit basket->doubleClicked(basket->index(0, 5));
    auto *rowQty = qobject_cast<QLineEdit *>(basket->indexWidget(0, 5));
    QVERIFY(rowQty);
    rowQty->setText(QStringLiteral("50"));
    emit delegate->commitData(rowQty);

    const QImage image = form.grab().toImage();
    QVERIFY(!image.isNull());
    // For a look at the form: VX_SNAPSHOT_DIR names a folder to save it in.
    const QString snapshots = qEnvironmentVariable("VX_SNAPSHOT_DIR");
    if (!snapshots.isEmpty())
        QVERIFY(image.save(snapshots + QStringLiteral("/algoparampanel.png")));

    QVariantMap basic;
    QCOMPARE(form.getInitialBasicParamData(basic), 0);
    QCOMPARE(basic.value(Sec::symbol), QVariant("600000.SH"));
    QCOMPARE(basic.value("54"), QVariant("2"));
    QCOMPARE(basic.value("38"), QVariant(qlonglong(500))); // the validator took no letter
    QCOMPARE(basic.value("44"), QVariant(10.125));
    QCOMPARE(basic.value("participation"), QVariant(35.5));
    QCOMPARE(basic.value("startTime"), QVariant("09:30:00"));
    QCOMPARE(basic.value("auction"), QVariant(true));

    auto commit = [&](int column, const std::function<void(QWidget *)> &edit) {
        emit basket->doubleClicked(basket->index(0, column));
        QWidget *editor = basket->indexWidget(0, column);
        QVERIFY(editor);
        edit(editor);
        emit delegate->commitData(editor);
    };
    commit(3, [](QWidget *w) { qobject_cast<QComboBox *>(w)->setCurrentIndex(1); });
    commit(6, [](QWidget *w) { qobject_cast<QLineEdit *>(w)->setText(QStringLiteral("12.5")); });

    // The basket's quantity is below its minimum.
    Groups groups;
    {
        Notices notices;
        QCOMPARE(form.getInitialParamData(groups, true), -1);
        QCOMPARE(notices.texts, QStringList{"Quantity" + kBelow + "100"});
    }
    emit basket->doubleClicked(basket->index(0, 5));
    rowQty = qobject_cast<QLineEdit *>(basket->indexWidget(0, 5));
    rowQty->setText(QStringLiteral("1000"));
    emit delegate->commitData(rowQty);
    QCOMPARE(form.getInitialParamData(groups, true), 0);
    QCOMPARE(groups.value("basket"),
             (QList<QVariantMap>{{{Sec::symbol, "600000.SH"}, {Sec::chineseName, "Pudong Bank"},
                                  {UA::SymbolPost, "SH"}, {"54", "2"}, {"38", "1000"},
                                  {"weight", "12.5"}}}));
    QCOMPARE(groups.value("slices"), QList<QVariantMap>{});
}

VX_TEST_MAIN(TestVxAlgoParamPanel)
#include "tst_vxalgoparampanel.moc"
