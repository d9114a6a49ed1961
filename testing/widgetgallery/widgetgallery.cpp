// The widget gallery: builds every base widget of the framework with sample
// data, applies a skin as the terminal does at start and writes one PNG per
// widget, so that a skin can be judged (and tested) without the terminal.
//
//     widgetgallery --skin navyblue --out /tmp/gallery
//
// The skins, their images and the static colours come from the application
// folder (the program's own folder, or VX_APP_DIR).
#include "gallerydata.h"
#include "gallerypages.h"

#include <vxcfg/hconfig.h>
#include <vxcore/happlication.h>
#include <vxcore/hcore.h>
#include <vxskin/skinmanager.h>

#include <vxwidget/vxautobuildwidget.h>
#include <vxwidget/vxcomfirmdialog.h>
#include <vxwidget/vxcompleter.h>
#include <vxwidget/vxdateedit.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxheaderview_p.h>
#include <vxwidget/vxloadingframe.h>
#include <vxwidget/vxlogwidget.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxmulticombobox.h>
#include <vxwidget/vxpushbutton.h>
#include <vxwidget/vxquotationlabel.h>
#include <vxwidget/vxradiobutton.h>
#include <vxwidget/vxsecurityaskbidpanel.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtabwidget.h>
#include <vxwidget/vxtreeview.h>

#include <marketstore/rkfinancemanager.h>
#include <quotegrid/rkquotegrid.h>
#include <rkcore/rkcore.h>
#include <widgetparts/rkcustomtablewidget.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using namespace gallery;

// Lets layouts, polishing and queued updates run.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A plain page as a plug-in page is: the application style sheet gives it
// the skin's window colour.
QDialog *page(const QSize &size)
{
    auto *widget = new QDialog;
    widget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    widget->resize(size);
    return widget;
}

// Filtering is switched on before rows arrive, as pages do: the filter list
// of a table is made from the rows it receives.
VxTableView *orderTable(QWidget *parent, bool filterable)
{
    auto *table = new VxTableView(parent);
    table->ensurePolished();
    QList<QVariantMap> heads = orderHeads();
    table->setKeyColumn({10});
    table->setCheckBoxShow(true);
    table->setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    table->setHeadList(heads);
    if (filterable) {
        table->setViewFilterable(true);
        table->setViewFilterbuttonAlwayVisiable(true);
    }
    table->addRecordDataList(orders(table->upColor(), table->downColor()));
    const QList<int> widths{72, 70, 80, 72, 76, 72, 72, 76, 64, 110};
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    table->setCheckStatusByRow(1, true);
    table->setCheckStatusByRow(4, true);
    return table;
}

QWidget *buildOrders()
{
    QDialog *widget = page(QSize(640, 330));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    VxTableView *table = orderTable(widget, true);
    layout->addWidget(table);
    table->setSummaryLineEnable(true);
    // Totals of quantities only: prices do not add up.
    for (int field : {5, 8})
        table->setSumGenerateFunction(field, [](const int &, const RecordList &) { return cell(QString()); });
    table->setFrozenColumns(1, true, 3);
    table->setCurrentIndex(table->index(2, 3));
    // Scrolled a little: the frozen columns and the totals' caption stay.
    widget->show();
    settle();
    if (auto *summary = table->findChild<QTableView *>(QStringLiteral("TableSummaryView")))
        summary->horizontalScrollBar()->setValue(60);
    return widget;
}

QWidget *buildTrades()
{
    QDialog *widget = page(QSize(640, 330));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *table = new VxTableView(widget);
    layout->addWidget(table);
    table->ensurePolished();
    QList<QVariantMap> heads = tradeHeads();
    table->setKeyColumn({8});
    table->setHeadList(heads);
    table->setViewFilterable(true);
    table->setViewFilterbuttonAlwayVisiable(true);
    table->addRecordDataList(trades(table->upColor(), table->downColor()));
    const QList<int> widths{72, 70, 80, 72, 80, 80, 96, 90};
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths.at(c));
    table->getVxTableHorizontalHeader()->setMinimumHeight(52);
    return widget;
}

QWidget *buildOrderBook()
{
    auto *panel = new VxSecurityAskBidPanel;
    panel->resize(300, 340);
    panel->ensurePolished();
    VxSecurityAskBidPanel::BookMap book;
    const double bestAsk = 1688.50;
    const double bestBid = 1688.00;
    for (int level = 1; level <= 10; ++level) {
        VxSecurityAskBidData ask;
        ask.isAsk = 1;
        ask.level = level;
        ask.price = QString::number(bestAsk + 0.50 * (level - 1), 'f', 2);
        ask.volume = 3 + (level * 7) % 23;
        book.insert(10 - level, ask);
        VxSecurityAskBidData bid;
        bid.isAsk = 0;
        bid.level = level;
        bid.price = QString::number(bestBid - 0.50 * (level - 1), 'f', 2);
        bid.volume = 5 + (level * 11) % 31;
        book.insert(9 + level, bid);
    }
    panel->setCodePrevClose(1688.20);
    panel->setAskBidPricesCounts(5);
    panel->setCodeLastAskBidInfo(book);
    VxSecurityAskBidData last;
    last.price = QStringLiteral("1688.30");
    last.text = QStringLiteral("+0.01%");
    panel->setLastPriceInfo(last);
    panel->setCurIndex(7);
    return panel;
}

QWidget *buildAlgoTree()
{
    QDialog *widget = page(QSize(560, 260));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tree = new VxTreeView(widget);
    layout->addWidget(tree);
    QList<QVariantMap> heads = algoHeads();
    tree->setCheckBoxShow(true);
    tree->setKeyColumn({1});
    tree->setParentAndSubRowLinkColumnIndex(2);
    tree->setHeadList(heads);
    tree->addRecordDataList(algoTree());
    const QList<int> widths{150, 70, 80, 80, 70};
    for (int c = 0; c < widths.size(); ++c)
        tree->setColumnWidth(c, widths.at(c));
    tree->expandAll(true, QModelIndex());
    return widget;
}

QWidget *buildParameterForm()
{
    QDialog *widget = page(QSize(560, 250));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(16, 12, 16, 12);
    auto *form = new VxAutoBuildWidget(widget);
    form->setAutoBuildWidgetDetails(orderFormDescriptions(), 1);
    layout->addWidget(form);
    layout->addStretch();
    return widget;
}

QWidget *buildMessageBox()
{
    return new VxMessageBox(QStringLiteral("提醒"), QStringLiteral("委托价格 1688.00 高于涨停价，请确认后再提交。"), 3,
                            nullptr, 0);
}

QWidget *buildConfirmDialog()
{
    auto *dialog = new VxComfirmDialog(QStringLiteral("下单确认"), 3, nullptr, 0);
    dialog->setComfirmData({{QStringLiteral("证券代码"), QStringLiteral("600519 贵州茅台")},
                            {QStringLiteral("买卖方向"), QStringLiteral("买入")},
                            {QStringLiteral("委托价格"), QStringLiteral("1688.00")},
                            {QStringLiteral("委托数量"), QStringLiteral("300")}});
    dialog->resize(420, 330);
    return dialog;
}

QWidget *buildDialog()
{
    auto *dialog = new VxDialog(QStringLiteral("撤单"), true, nullptr, 3, true, true, 0);
    auto *content = new QWidget;
    content->resize(360, 120);
    auto *layout = new QFormLayout(content);
    layout->addRow(QStringLiteral("委托编号"), new QLabel(QStringLiteral("A202612170003")));
    layout->addRow(QStringLiteral("证券"), new QLabel(QStringLiteral("601318 中国平安")));
    layout->addRow(QStringLiteral("未成交数量"), new QLabel(QStringLiteral("600")));
    dialog->addWidget(content);
    return dialog;
}

QWidget *buildLoading()
{
    QDialog *widget = page(QSize(520, 300));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(orderTable(widget, false));
    auto *frame = new VxLoadingFrame(widget);
    frame->resize(widget->size());
    frame->setState(1);
    frame->raise();
    frame->ensurePolished();
    for (int i = 0; i < 3; ++i)
        frame->slotTimerOut();
    return widget;
}

QWidget *buildTabs()
{
    auto *tabs = new VXTabWidget;
    tabs->resize(560, 260);
    const QStringList titles{QStringLiteral("当日委托"), QStringLiteral("当日成交"), QStringLiteral("持仓")};
    for (const QString &title : titles) {
        auto *content = new QLabel(title);
        content->setAlignment(Qt::AlignCenter);
        tabs->addNewTabWidget(title, content, false);
    }
    tabs->showTabButtons();
    tabs->setCurrentIndex(1);
    return tabs;
}

QWidget *buildControls()
{
    QDialog *widget = page(QSize(560, 300));
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(12);

    auto *buy = new VxPushButton(QStringLiteral("买入"), widget);
    auto *sell = new VxPushButton(QStringLiteral("卖出"), widget);
    sell->setChecked(true);
    auto *off = new VxPushButton(QStringLiteral("撤单"), widget);
    off->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(buy);
    buttons->addWidget(sell);
    buttons->addWidget(off);
    grid->addLayout(buttons, 0, 0, 1, 2);

    const QList<QPair<QString, int>> quotes{{QStringLiteral("1688.20"), 0}, {QStringLiteral("1687.90"), 1},
                                            {QStringLiteral("1688.50"), 2}};
    auto *prices = new QHBoxLayout;
    for (const auto &quote : quotes) {
        auto *label = new VxQuotationLabel(widget);
        label->setText(quote.first);
        label->setLabelMode(quote.second);
        prices->addWidget(label);
    }
    grid->addWidget(new QLabel(QStringLiteral("最新价"), widget), 1, 0);
    grid->addLayout(prices, 1, 1);

    auto *accounts = new VxMultiComboBox(widget);
    accounts->addItem(QStringLiteral("普通账户 0001"), QStringLiteral("0001"));
    accounts->addItem(QStringLiteral("信用账户 0002"), QStringLiteral("0002"));
    accounts->addItem(QStringLiteral("期权账户 0003"), QStringLiteral("0003"));
    accounts->selectIndex(0, true);
    accounts->selectIndex(1, true);
    grid->addWidget(new QLabel(QStringLiteral("交易账户"), widget), 2, 0);
    grid->addWidget(accounts, 2, 1);

    auto *combo = new QComboBox(widget);
    combo->addItems({QStringLiteral("限价"), QStringLiteral("对手方最优")});
    grid->addWidget(new QLabel(QStringLiteral("价格类型"), widget), 3, 0);
    grid->addWidget(combo, 3, 1);

    auto *date = new VxDateEdit(QDate(2026, 12, 17), widget);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid->addWidget(new QLabel(QStringLiteral("交易日"), widget), 4, 0);
    grid->addWidget(date, 4, 1);

    auto *checks = new QHBoxLayout;
    auto *checked = new QCheckBox(QStringLiteral("收盘撤单"), widget);
    checked->setChecked(true);
    checks->addWidget(checked);
    checks->addWidget(new QCheckBox(QStringLiteral("自动重报"), widget));
    auto *radio = new VxRadioButton(widget);
    radio->setText(QStringLiteral("按金额"));
    radio->setChecked(true);
    checks->addWidget(radio);
    auto *other = new VxRadioButton(widget);
    other->setText(QStringLiteral("按数量"));
    checks->addWidget(other);
    grid->addLayout(checks, 5, 0, 1, 2);

    auto *log = new VxLogWidget(widget);
    log->setLog(QStringLiteral("09:30:02 行情连接成功，已订阅 8 只证券"));
    log->showLog(true);
    log->setMinimumHeight(28);
    grid->addWidget(log, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    return widget;
}

// The column filter pop-up as the user opens it: a press on the filter
// button of the side column of the order table.
struct FilterPage
{
    std::unique_ptr<QWidget> owner;
};

QWidget *buildFilterPopup(FilterPage &holder)
{
    holder.owner.reset(buildOrders());
    holder.owner->show();
    settle();
    auto *table = holder.owner->findChild<VxTableView *>();
    VxHeaderView *header = table->getVxTableHorizontalHeader();
    const int sideColumn = 3;
    const QPoint button = header->headerPrivate()->filterButtonRects.value(sideColumn).center();
    QMouseEvent press(QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &release);
    settle();
    return header->findChild<VxDialog *>();
}

struct CompleterPage
{
    std::unique_ptr<QDialog> owner;
    VxCompleter *completer = nullptr;
};

QWidget *buildCompleter(CompleterPage &holder)
{
    holder.owner.reset(page(QSize(300, 60)));
    auto *edit = new QLineEdit(holder.owner.get());
    edit->setGeometry(10, 10, 280, 26);
    edit->setText(QStringLiteral("60"));
    holder.completer = new VxCompleter(holder.owner.get());
    holder.completer->attachToWidget(edit);
    holder.completer->setStringList({QStringLiteral("600519 贵州茅台"), QStringLiteral("601318 中国平安"),
                                     QStringLiteral("600036 招商银行"), QStringLiteral("601012 隆基绿能")});
    holder.owner->show();
    settle();
    holder.completer->setCompletionPrefix(QString());
    holder.completer->complete(QRect(0, 0, 280, 26));
    QAbstractItemView *popup = holder.completer->popup();
    popup->resize(280, 120);
    return popup;
}

// The data terminal's quote table with a morning's quotes, styled by the
// skin's quote sheets.
QWidget *buildQuoteGrid()
{
    // No quote server: the table's requests go nowhere.
    RkFinanceManager::instance()->initFinanceServer(QStringLiteral("127.0.0.1"), 1);
    // The data terminal's look that goes with the trading skin: "black" with
    // the dark "navyblue", "default" with the light ones.
    RkCore *core = RkCore::instance();
    core->changeSkin(HCore::instance()->getCurrentSkinId() == QLatin1String("navyblue") ? QStringLiteral("black")
                                                                                        : QStringLiteral("default"));
    auto *grid = new RkQuoteGrid;
    grid->resize(760, 300);
    grid->setSettingBtnVisible(true);
    QString sheet;
    for (const QString &file : {QStringLiteral("quote/newquotegrid.css"), QStringLiteral("quote/customtable.css")}) {
        QFile css(core->getCurrentSkinPath(file));
        if (css.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(css.readAll());
    }
    grid->loadSkin(sheet);
    grid->show();
    settle();
    grid->tableWidget()->slotCreateTableData(gallery::quoteRows());
    grid->tableWidget()->setRowSelected(1);
    return grid;
}

bool save(QWidget *widget, const QString &file, QTextStream &err)
{
    widget->ensurePolished();
    if (!widget->isVisible())
        widget->show();
    settle();
    if (!widget->grab().save(file, "PNG")) {
        err << "widgetgallery: cannot write " << file << '\n';
        return false;
    }
    return true;
}

// Applies the skin as the frame core does at start: the skin folder of the
// configuration, the application's "app.css", then the skin itself, whose
// style every widget receives as it registers.
bool applySkin(HApplication &app, const QString &skin, QTextStream &err)
{
    if (!HConfig::instance().init()) {
        err << "widgetgallery: no configuration in the application folder\n";
        return false;
    }
    SkinManager *skins = SkinManager::instance();
    skins->init(HConfig::instance().skinPath);
    skins->addVSMap(&app, QStringLiteral("app.css"));
    if (!skins->loadSkin(skin)) {
        err << "widgetgallery: no skin " << skin << '\n';
        return false;
    }
    return HCore::instance()->getCurrentSkinId() == skin;
}

// The trading skin the data terminal's skin switches the trading half to.
QString tradingSkinOf(const QString &dataTerminalSkin)
{
    return dataTerminalSkin == QLatin1String("black") ? QStringLiteral("navyblue") : QStringLiteral("white");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    HApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes one PNG per base widget in the chosen skin."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("skin"), QStringLiteral("Skin id."), QStringLiteral("id"),
                      QStringLiteral("navyblue")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the images."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("set"),
                      QStringLiteral("Which widgets: base (the framework's), login, or charts (the chart dialogs, "
                                     "with a data-terminal skin)."),
                      QStringLiteral("set"), QStringLiteral("base")});
    parser.process(app);
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || !QDir().mkpath(out)) {
        err << "widgetgallery: give a writable --out folder\n";
        return 2;
    }
    const QString set = parser.value(QStringLiteral("set"));
    const QString skin = parser.value(QStringLiteral("skin"));
    // The chart dialogs belong to the data terminal: --skin names one of its
    // skins, and the trading half takes the skin the terminal switches it to.
    const bool charts = set == QLatin1String("charts");
    if (!applySkin(app, charts ? tradingSkinOf(skin) : skin, err))
        return 1;
    if (charts && !RkCore::instance()->changeSkin(skin)) {
        err << "widgetgallery: no data-terminal skin " << skin << '\n';
        return 1;
    }

    const QDir folder(out);
    if (set != QLatin1String("base")) {
        if (set != QLatin1String("login") && !charts) {
            err << "widgetgallery: no widget set " << set << '\n';
            return 2;
        }
        bool ok = true;
        const QList<Page> pages = charts ? chartPages() : loginPages();
        for (const Page &page : pages) {
            std::unique_ptr<QWidget> widget(page.second());
            ok = save(widget.get(), folder.filePath(page.first + QStringLiteral(".png")), err) && ok;
        }
        QTextStream(stdout) << "widgetgallery: " << pages.size() << " images in " << out << '\n';
        return ok ? 0 : 1;
    }

    const QList<Page> widgets{
        {QStringLiteral("orders"), buildOrders},
        {QStringLiteral("trades"), buildTrades},
        {QStringLiteral("orderbook"), buildOrderBook},
        {QStringLiteral("algotree"), buildAlgoTree},
        {QStringLiteral("parameterform"), buildParameterForm},
        {QStringLiteral("messagebox"), buildMessageBox},
        {QStringLiteral("confirmdialog"), buildConfirmDialog},
        {QStringLiteral("dialog"), buildDialog},
        {QStringLiteral("loading"), buildLoading},
        {QStringLiteral("tabs"), buildTabs},
        {QStringLiteral("controls"), buildControls},
        {QStringLiteral("quotegrid"), buildQuoteGrid},
    };
    bool ok = true;
    for (const auto &entry : widgets) {
        std::unique_ptr<QWidget> widget(entry.second());
        ok = save(widget.get(), folder.filePath(entry.first + QStringLiteral(".png")), err) && ok;
    }
    FilterPage filter;
    QWidget *popup = buildFilterPopup(filter);
    ok = popup && save(popup, folder.filePath(QStringLiteral("filterpopup.png")), err) && ok;
    CompleterPage completer;
    ok = save(buildCompleter(completer), folder.filePath(QStringLiteral("completer.png")), err) && ok;
    RkFinanceManager::instance()->disconnectServer();
    QTextStream(stdout) << "widgetgallery: " << widgets.size() + 2 << " images in " << out << '\n';
    return ok ? 0 : 1;
}
