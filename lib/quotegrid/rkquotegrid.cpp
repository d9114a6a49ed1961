#include "rkquotegrid.h"

#include "config/rkquotegridconfigdialog.h"
#include "kernel/rkquotecomponentthread.h"

#include <appcfgstore/rkserviceconfig.h>
#include <finance/rkoptioncodetranlater.h>
#include <marketstore/rkdictmanger.h>
#include <marketstore/rkfinancemanager.h>
#include <rkcore/invokerbase.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkfactory.h>
#include <rkcore/rkframelesshelper.h>
#include <rkcore/rkshadow.h>
#include <widgetparts/rkcustomtablewidget.h>

#include <QAction>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcQuoteGrid, "QuoteGrid")

namespace {

const bool registered = [] {
    RkFactory<QWidget>::constructors().insert(
        "RkQuoteGrid", [](QWidget *parent) -> QWidget * { return new RkQuoteGrid(parent); });
    return true;
}();

constexpr qint64 kDefaultBlockId = 100924;
constexpr int kRefreshIntervalMs = 120000;
constexpr int kWholeBlockCount = 32767;
const char kBlockArgKey[] = "CompositeboardQuoteGridBlockId";
const char kMarketPageKey[] = "marketboard";

const RkMarketStore::RkOptionCodeTranlater &translator()
{
    static const RkMarketStore::RkOptionCodeTranlater shared;
    return shared;
}

QObject *mainWindow()
{
    return RkCore::instance()->mainWindow();
}

// The code of a row without its exchange suffix ("600000.SH" -> "600000").
QString plainCode(const QString &code)
{
    const int dot = code.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? code : code.left(dot);
}

} // namespace

void Ui::RkQuoteGrid::setupUi(QFrame *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("RkQuoteGrid"));
    form->resize(880, 493);
    form->setWindowTitle(QStringLiteral("RkQuoteGrid"));

    verticalLayout_2 = new QVBoxLayout(form);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(3, 0, 0, 0);

    lbTitle = new QLabel(form);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setFixedHeight(30);
    lbTitle->setAlignment(Qt::AlignCenter);
    lbTitle->setText(QStringLiteral("全部A股"));
    horizontalLayout->addWidget(lbTitle);

    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    btnConfig = new QPushButton(form);
    btnConfig->setObjectName(QStringLiteral("btnConfig"));
    btnConfig->setFixedSize(16, 16);
    horizontalLayout->addWidget(btnConfig);
    verticalLayout->addLayout(horizontalLayout);

    hline = new QFrame(form);
    hline->setObjectName(QStringLiteral("hline"));
    hline->setFrameShape(QFrame::HLine);
    hline->setFrameShadow(QFrame::Sunken);
    hline->setStyleSheet(QString());
    verticalLayout->addWidget(hline);
    verticalLayout_2->addLayout(verticalLayout);

    quoteGrid = new RkCustomTableWidget(form);
    quoteGrid->setObjectName(QStringLiteral("quoteGrid"));
    quoteGrid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(quoteGrid);
}

RkQuoteGrid::RkQuoteGrid(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::RkQuoteGrid)
{
    qRegisterMetaType<TableData>("TableData");
    qRegisterMetaType<TableHHeaderData>("TableHHeaderData");
    qRegisterMetaType<QList<TableHHeaderData>>("QList<TableHHeaderData>");
    qRegisterMetaType<RkMarketStore::CDictVerData>("RkMarketStore::CDictVerData");
    ui->setupUi(this);
    initFrame();
    connectSignals();
    initAction();
    m_blockTableHeaders.clear();

    RkServiceConfig *config = RkServiceConfig::instance();
    RkFinanceManager::instance()->initFinanceServer(config->getMarketHost(), config->getMarketPort());

    RkCore::instance()->addStyle2View(this, QStringLiteral("quote/newquotegrid.css"));

    if (parent) {
        m_pCompositeboardObj = parent->property("compositeboardObj").value<QObject *>();
        if (m_pCompositeboardObj)
            connect(m_pCompositeboardObj, SIGNAL(argsChanged(QVariantMap)), this,
                    SLOT(slotArgsChanged(QVariantMap)));
    }
    ui->lbTitle->hide();
}

RkQuoteGrid::~RkQuoteGrid()
{
    qCDebug(lcQuoteGrid) << "~RkQuoteGrid distroy start, mRequestCodeId=" << mRequestCodeId;
    cancelPending();
    disconnectToServer();
    // Workers stop between records; each has ended before it is released.
    for (RkQuoteComponentThread *worker : {m_pReqAllThread, m_pUpdateRowThread, m_pSubPagesThread}) {
        worker->disconnect(this);
        worker->stop();
    }
    for (RkQuoteComponentThread *worker : {m_pReqAllThread, m_pUpdateRowThread, m_pSubPagesThread})
        worker->wait();
    qCDebug(lcQuoteGrid) << "~RkQuoteGrid distroy finished.";
    delete ui;
}

QDialog *RkQuoteGrid::configWindow() const
{
    return m_pConfigWindow;
}

QString RkQuoteGrid::boundArgument() const
{
    return m_argsMap.value(QLatin1String(kBlockArgKey));
}

// ---- set-up -------------------------------------------------------------------------

void RkQuoteGrid::initFrame()
{
    setMinimumWidth(400);
    ui->btnConfig->hide();
    RkCustomTableWidget *table = ui->quoteGrid;
    table->setHHeaderSortEnable(true);
    table->setSettingBtnVisible(false);
    table->setDefaultSortFeildAndMode(QStringLiteral("Code"), SortAsc);
    table->setBackgroundColorChangedEnable(true);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kRefreshIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &RkQuoteGrid::slotTimeOut);

    m_pReqAllThread = new RkQuoteComponentThread(this);
    // The push workers are never used in list mode; their modes are set
    // once, before any run.
    m_pUpdateRowThread = new RkQuoteComponentThread(this);
    m_pUpdateRowThread->setListMode(false);
    m_pUpdateRowThread->setReplaceMode(false);
    m_pSubPagesThread = new RkQuoteComponentThread(this);
    m_pSubPagesThread->setListMode(false);
    m_pSubPagesThread->setReplaceMode(true);
}

void RkQuoteGrid::initAction()
{
    if (!m_pConfigDialog) {
        m_pConfigDialog = new RkQuoteGridConfigDialog;
        m_pConfigWindow = new RkAdWidget<QDialog>(this);
        m_pConfigWindow->setShadowStyle(QStringLiteral("background-color:#636363;border:none;border-radius: 0px;"));
        m_pConfigWindow->setWindowFlags(m_pConfigWindow->windowFlags() | Qt::FramelessWindowHint);
        m_pConfigWindow->setAttribute(Qt::WA_TranslucentBackground, true);
        m_pConfigWindow->setShadowRadius(4);
        m_pConfigWindow->setShadowMargin(3);
        auto *helper = new RkFramelessHelper(m_pConfigWindow);
        helper->activateOn(m_pConfigWindow);
        helper->setWidgetMovable(true, 0);
        helper->setWidgetResizable(true);

        const RkMarketStore::DictList entries = RkDictManger::instance()->getUpdateDatas();
        QVector<RkMarketStore::TAG_DICT_VER_DATA *> pointers;
        pointers.reserve(entries.size());
        for (const RkMarketStore::TAG_DICT_VER_DATA &entry : entries)
            pointers.append(const_cast<RkMarketStore::TAG_DICT_VER_DATA *>(&entry));
        m_pConfigDialog->setSearchDictionary(pointers);

        if (!m_pConfigWindow->initContentWithWidget(m_pConfigDialog)) {
            delete m_pConfigDialog;
            m_pConfigDialog = nullptr;
        } else {
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigShowTitle, this, &RkQuoteGrid::slotShowTitle);
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigAddZxg, this, &RkQuoteGrid::onAddZxg);
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigDeleteZxg, this, &RkQuoteGrid::onDeleteZxg);
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigZxgChanged, this, &RkQuoteGrid::onZxgChanged);
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigBlockIdChanged, this,
                    &RkQuoteGrid::slotBlockIdChanged);
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigHeaderItemChanged, this,
                    &RkQuoteGrid::slotHeaderChanged);
            connect(m_pConfigDialog, &RkQuoteGridConfigDialog::sigBtnCompositeboardBlockIdClicked, this,
                    &RkQuoteGrid::onBindArgument);
        }
    }
    auto *settings = new QAction(QStringLiteral("设置"), this);
    addAction(settings);
    connect(settings, &QAction::triggered, this, [this] {
        if (m_pConfigWindow)
            m_pConfigWindow->show();
    });
}

void RkQuoteGrid::connectSignals()
{
    RkCustomTableWidget *table = ui->quoteGrid;
    connect(table, qOverload<const QStringList &>(&RkCustomTableWidget::sigSubPages), this,
            qOverload<const QStringList &>(&RkQuoteGrid::slotSubPages));
    connect(table, &RkCustomTableWidget::sigSortTableData, this, &RkQuoteGrid::slotSortTableData);
    connect(table, &RkCustomTableWidget::sigTableViewClicked, this, &RkQuoteGrid::slotTableViewClicked);
    connect(table, &RkCustomTableWidget::sigTableViewDoubleClicked, this,
            &RkQuoteGrid::slotTableViewDoubleClicked);
    connect(ui->btnConfig, &QPushButton::clicked, this, &RkQuoteGrid::slotBtnConfigClicked);
    connect(m_pReqAllThread, &QThread::finished, this, &RkQuoteGrid::onReqAllFinished);
    connect(m_pSubPagesThread, &QThread::finished, this, &RkQuoteGrid::onSubPagesFinished);
    connect(m_pUpdateRowThread, &RkQuoteComponentThread::sigUpdateRowData, this, &RkQuoteGrid::onUpdateRow);
}

void RkQuoteGrid::connectToServer()
{
    RkFinanceManager *fm = RkFinanceManager::instance();
    connect(fm, &RkFinanceManager::signalZxgrtChanged, this, &RkQuoteGrid::slotGetZxgDetails,
            Qt::QueuedConnection);
    connect(fm, &RkFinanceManager::signalBlockCodeChanged, this, &RkQuoteGrid::slotDisposeBankRes,
            Qt::QueuedConnection);
    connect(fm, &RkFinanceManager::signalMarketConnect, this, &RkQuoteGrid::slotNetConnectState,
            Qt::QueuedConnection);
}

void RkQuoteGrid::disconnectToServer()
{
    RkFinanceManager *fm = RkFinanceManager::instance();
    disconnect(fm, &RkFinanceManager::signalZxgrtChanged, this, &RkQuoteGrid::slotGetZxgDetails);
    disconnect(fm, &RkFinanceManager::signalBlockCodeChanged, this, &RkQuoteGrid::slotDisposeBankRes);
    disconnect(fm, &RkFinanceManager::signalMarketConnect, this, &RkQuoteGrid::slotNetConnectState);
}

// ---- small helpers --------------------------------------------------------------------

int RkQuoteGrid::fieldIndexOf(const QString &name)
{
    const auto names = RkFinanceManager::instance()->getIndexFeildData();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() == name)
            return int(it.key());
    return 0;
}

QString RkQuoteGrid::fieldNameOf(int index)
{
    return RkFinanceManager::instance()->getIndexFeildData().value(EFinanceFieldIndex(index));
}

QString RkQuoteGrid::templateFileOf(const QString &rootBlockId)
{
    static const QMap<QString, QString> files{
        {QStringLiteral("19"), QStringLiteral("futurestemplatetable.json")},
        {QStringLiteral("102884"), QStringLiteral("internationalfuturestemplatetable.json")},
        {QStringLiteral("108450"), QStringLiteral("foreignexchangetemplatetable.json")},
        {QStringLiteral("12"), QStringLiteral("indextemplatetable.json")},
    };
    return files.value(rootBlockId, QStringLiteral("hsstocktemplatetable.json"));
}

RkHeaderSort RkQuoteGrid::headerSortOf(int sortMode)
{
    switch (sortMode) {
    case SORT_MODE_DESC:
        return SortDesc;
    case SORT_MODE_ASC:
        return SortAsc;
    case SORT_MODE_NONE:
        return SortNone;
    }
    return SortNone;
}

ESortMode RkQuoteGrid::sortModeOf(int headerSort)
{
    switch (headerSort) {
    case SortDesc:
        return SORT_MODE_DESC;
    case SortAsc:
        return SORT_MODE_ASC;
    case SortNone:
        return SORT_MODE_NONE;
    }
    return SORT_MODE_DESC;
}

ESortMode RkQuoteGrid::sortModeOfDirection(int sortDirection)
{
    return sortDirection == 1 ? SORT_MODE_ASC : sortDirection == -1 ? SORT_MODE_DESC : SORT_MODE_NONE;
}

QUrl RkQuoteGrid::marketPageUrl(const QString &code, int market, const QString &name)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pageId"), QStringLiteral("2"));
    query.addQueryItem(QStringLiteral("code"), code);
    query.addQueryItem(QStringLiteral("type"), QString::number(market));
    // The query escapes "&" in a value as "%26".
    query.addQueryItem(QStringLiteral("title"), QStringLiteral("%1(%2)").arg(name, code));
    query.addQueryItem(QStringLiteral("openSrc"), QStringLiteral("quote"));
    QUrl url;
    url.setScheme(QStringLiteral("view"));
    url.setHost(QLatin1String(kMarketPageKey));
    url.setQuery(query);
    return url;
}

QList<int> RkQuoteGrid::columnFields(int skip) const
{
    QList<int> fields;
    if (!m_pConfigDialog)
        return fields;
    // The leading columns are dropped only when more columns follow them.
    QList<TableHHeaderData> columns = m_pConfigDialog->getAllItems();
    if (columns.size() > skip)
        columns = columns.mid(skip);
    for (const TableHHeaderData &column : columns)
        fields.append(fieldIndexOf(column.feild));
    return fields;
}

void RkQuoteGrid::cancelPending()
{
    if (mRequestCodeId != -1)
        RkFinanceManager::instance()->cancelRequest(qint16(mRequestCodeId));
    mRequestCodeId = -1;
}

void RkQuoteGrid::readBlockNode(qint64 id)
{
    // An unknown block leaves the node as it was (its sort settings stay).
    RkFilter_P::instance()->getBlockNode(QString::number(id), m_filterData);
    if (!m_filterData.sortFldName.isEmpty()) {
        m_sortFeildIndex = fieldIndexOf(m_filterData.sortFldName);
        m_sortMode = sortModeOfDirection(m_filterData.sortDire);
    } else {
        m_sortFeildIndex = FIELD_DIFFERRANGE;
        m_sortMode = SORT_MODE_DESC;
    }
}

// ---- public operations ------------------------------------------------------------------

void RkQuoteGrid::clearTable()
{
    ui->quoteGrid->slotCreateTableData({});
}

void RkQuoteGrid::setSettingBtnVisible(bool visible)
{
    ui->btnConfig->setVisible(visible);
}

void RkQuoteGrid::loadSkin(const QVariant &style)
{
    IRkSkin::loadSkin(style);
}

int RkQuoteGrid::requsetAllCodeBySort(EFinanceFieldIndex byIndex, ESortMode sort)
{
    cancelPending();
    m_bReqAll = true;
    m_bReqAllActive = false;
    TAG_RQS_BOARDRANK request;
    request.value64 = m_blockId;
    request.value32 = 0;
    request.value16a = kWholeBlockCount;
    request.value16b = std::int16_t(byIndex);
    request.value8 = std::uint8_t(sort);
    request.fields = {FIELD_CODEINFO, FIELD_CODE, FIELD_SECUID};
    mRequestCodeId = RkFinanceManager::instance()->requestBoardBank(request);
    return mRequestCodeId;
}

void RkQuoteGrid::createTableHHeader(const QString &rootBlockId)
{
    RkCustomTableWidget *table = ui->quoteGrid;
    const auto stored = m_blockTableHeaders.constFind(rootBlockId);
    if (stored != m_blockTableHeaders.constEnd()) {
        table->setHHeaderData(*stored);
        if (m_pConfigDialog)
            m_pConfigDialog->setHeaderItems(*stored);
    } else {
        table->setHHeaderData(QString(), templateFileOf(rootBlockId));
        if (m_pConfigDialog)
            m_pConfigDialog->setHeaderItems({});
    }
    table->setDefaultSortFeildAndMode(fieldNameOf(m_sortFeildIndex), headerSortOf(m_sortMode));
}

// ---- whole block ---------------------------------------------------------------------------

void RkQuoteGrid::slotDisposeBankRes(int requestId, const QStringList &listId)
{
    if (requestId != mRequestCodeId || !m_zxgList.isEmpty())
        return;
    QList<Record> records;
    RkFinanceManager::instance()->getBlockCodeList(listId, records);
    startReqAll(records);
}

void RkQuoteGrid::startReqAll(const QList<Record> &records)
{
    m_bReqAllActive = true;
    // A run in progress converts the new list when it ends; its completion
    // is then stale.
    if (m_pReqAllThread->isRunning())
        m_bReqAllQuit = true;
    m_pReqAllThread->setCodeList(records);
    m_pReqAllThread->start();
}

void RkQuoteGrid::onReqAllFinished()
{
    const bool current = m_pReqAllThread->tableGeneration() == m_pReqAllThread->inputGeneration();
    if (m_bReqAllQuit || !current) {
        m_bReqAllQuit = false;
        if (!current) {
            qCDebug(lcQuoteGrid) << "m_pReqAllThread active quit";
            // The newer list arrived after the run had ended: convert it.
            m_pReqAllThread->start();
            return;
        }
    }
    if (!m_bReqAll || !m_bReqAllActive)
        return;
    const QList<TableData> rows = m_pReqAllThread->tableDatas();
    if (m_bTimerRefresh) {
        ui->quoteGrid->slotUpdateAllTable(rows);
    } else {
        ui->quoteGrid->slotCreateTableData(rows);
        ui->quoteGrid->setRowSelected(0);
    }
    cancelPending();
    ui->quoteGrid->slotSubFirstPage();
    m_pTimer->start();
}

// ---- pages and pushes ------------------------------------------------------------------------

void RkQuoteGrid::slotSubPages(const QStringList &lstCodes)
{
    m_bFirstPage = true;
    if (m_pUpdateRowThread->isRunning())
        m_pUpdateRowThread->stop();
    m_bReqAll = false;
    cancelPending();

    RkFinanceManager *fm = RkFinanceManager::instance();
    TAG_RQS_ZXGRT request;
    for (const QString &key : lstCodes) {
        if (key.isEmpty())
            continue;
        QString code;
        int market = 0;
        if (!fm->getMarketInfo(code, market, key))
            continue;
        RkMarketStore::TAG_FINANCE_MARKET security;
        security.m_sFinanceCode = code.toStdString();
        security.m_iFinanceMarket = market;
        translator().getQuoteCodeFromeCode(security);
        request.securities.push_back({security.m_sFinanceCode, std::uint8_t(security.m_iFinanceMarket)});
    }
    request.fields = {FIELD_SECUID, FIELD_CODE, FIELD_CODEINFO};
    for (int field : columnFields(1))
        request.fields.push_back(field);
    mRequestCodeId = fm->requestZxgrt(request);
}

void RkQuoteGrid::slotSubPages(const SubPageData &pPageData)
{
    qCDebug(lcQuoteGrid) << "slotSubPages mRequestCodeId=" << mRequestCodeId;
    cancelPending();
    qCDebug(lcQuoteGrid) << "count=" << pPageData.count << " start=" << pPageData.start
                         << " blockid=" << pPageData.blockId << " feild=" << pPageData.feild
                         << " sort=" << pPageData.sort;
    m_bReqAll = false;
    TAG_RQS_BOARDRANK request;
    request.subscribe = 1;
    request.value64 = pPageData.blockId.toLongLong();
    request.value32 = pPageData.start;
    request.value16a = std::int16_t(pPageData.count);
    request.value16b = std::int16_t(fieldIndexOf(pPageData.feild));
    request.value8 = std::uint8_t(sortModeOf(pPageData.sort));
    request.fields = {FIELD_CODEINFO, FIELD_SECUID, FIELD_CODE};
    for (int field : columnFields(3))
        request.fields.push_back(std::int16_t(field));
    qCDebug(lcQuoteGrid) << "listFieldSize=" << request.fields.size();
    mRequestCodeId = RkFinanceManager::instance()->requestBoardBank(request);
    qCDebug(lcQuoteGrid) << "subpages mRequestCodeId " << mRequestCodeId;
}

void RkQuoteGrid::slotGetZxgDetails(const QList<QString> &codeList)
{
    if (codeList.isEmpty())
        return;
    QMap<QString, Record> records;
    RkFinanceManager::instance()->subZxgrtList(codeList, records);
    if (m_bFirstPage) {
        if (m_pSubPagesThread->isRunning())
            m_bSubPagesQuit = true;
        m_pSubPagesThread->setZxgMap(records);
        m_pSubPagesThread->start();
    } else {
        m_pUpdateRowThread->setZxgMap(records);
        if (!m_pUpdateRowThread->isRunning())
            m_pUpdateRowThread->start();
    }
}

void RkQuoteGrid::onSubPagesFinished()
{
    const bool current = m_pSubPagesThread->tableGeneration() == m_pSubPagesThread->inputGeneration();
    if (m_bSubPagesQuit || !current) {
        m_bSubPagesQuit = false;
        if (!current) {
            qCDebug(lcQuoteGrid) << "m_pSubPagesThread active quit";
            m_pSubPagesThread->start();
            return;
        }
    }
    RkCustomTableWidget *table = ui->quoteGrid;
    table->setIsPageChanged(true);
    table->slotUpdateTable(m_pSubPagesThread->tableDatas());
    m_bFirstPage = false;
    table->setIsPageChanged(false);
}

void RkQuoteGrid::onUpdateRow(const TableData &row)
{
    if (!m_bFirstPage)
        ui->quoteGrid->slotUpdateTable({row});
}

// ---- sorting, refresh, connection ------------------------------------------------------------

void RkQuoteGrid::slotSortTableData(const SubPageData &pageData)
{
    m_pTimer->stop();
    m_sortMode = sortModeOf(pageData.sort);
    m_sortFeildIndex = fieldIndexOf(pageData.feild);
    requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
}

void RkQuoteGrid::slotTimeOut()
{
    m_bTimerRefresh = true;
    requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
}

void RkQuoteGrid::slotNetConnectState(EConnectState state)
{
    if (state == CONNECT_CONNECTED || state == CONNECT_RECONNECTED)
        requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
}

// ---- block changes --------------------------------------------------------------------------------

void RkQuoteGrid::slotBlockIdChanged(qint64 id, const QString &blockName, const QString &sRootBlockId)
{
    qCDebug(lcQuoteGrid) << "blockid=" << id << ", blcokname=" << blockName;
    ui->lbTitle->setText(blockName);
    ui->quoteGrid->setBlockId(QString::number(id));
    m_blockId = id;
    readBlockNode(id);
    if (m_zxgList.isEmpty()) {
        clearTable();
        if (m_rootBlockId != sRootBlockId) {
            m_rootBlockId = sRootBlockId;
            createTableHHeader(m_rootBlockId);
        }
    }
    m_bTimerRefresh = false;
    requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
}

void RkQuoteGrid::slotArgsChanged(const QVariantMap &argsMap)
{
    const QString bound = boundArgument();
    for (auto it = argsMap.cbegin(); it != argsMap.cend(); ++it) {
        if (it.key() != bound)
            continue;
        const QStringList parts = it.value().toString().split(QLatin1Char('-'));
        if (parts.size() != 2)
            continue;
        m_blockId = parts.last().toLongLong();
        readBlockNode(m_blockId);
        const NAMESPACE_RK_FILTER::TAG_FILTER_DATA root =
            RkFilter_P::instance()->getRootBlockData(QString::number(m_blockId));
        qCDebug(lcQuoteGrid) << "rootblockName=" << root.boarName << ", rootblockid=" << root.sectId;
        clearTable();
        if (root.sectId != 0 && QString::number(root.sectId) != m_rootBlockId) {
            m_rootBlockId = QString::number(root.sectId);
            createTableHHeader(m_rootBlockId);
        }
        ui->quoteGrid->setBlockId(QString::number(m_blockId));
        ui->lbTitle->setText(parts.first());
        m_bTimerRefresh = false;
        requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
        return;
    }
}

void RkQuoteGrid::onBindArgument()
{
    if (!m_pCompositeboardObj)
        return;
    InvokerBase invoker;
    invoker.addArg("QString", boundArgument());
    invoker.setReturnType("QString");
    if (!invoker.invoke(m_pCompositeboardObj, "getArgsDlg"))
        return;
    const QString chosen = invoker.result().toString();
    if (!chosen.isEmpty())
        m_argsMap.insert(QLatin1String(kBlockArgKey), chosen);
}

// ---- watch list ------------------------------------------------------------------------------------

void RkQuoteGrid::onZxgChanged(const QList<QTableWidgetItem *> &items, const QString &blockName,
                               const QString &rootBlockId)
{
    ui->lbTitle->setText(blockName);
    m_bReqAll = true;
    clearTable();
    ui->quoteGrid->setIsIndexSelected(!items.isEmpty());
    if (rootBlockId != m_rootBlockId) {
        m_rootBlockId = rootBlockId;
        createTableHHeader(m_rootBlockId);
    }
    m_bTimerRefresh = false;
    startReqAll(m_zxgList);
}

void RkQuoteGrid::onAddZxg(const QStringList &idLst, const QString &rootBlockId)
{
    m_rootBlockId = rootBlockId;
    RkFinanceManager::instance()->getBlockCodeList(idLst, m_zxgList);
}

void RkQuoteGrid::onDeleteZxg(const QString &tradeNo)
{
    for (int i = 0; i < m_zxgList.size(); ++i) {
        if (m_zxgList.at(i).m_sCode == tradeNo) {
            m_zxgList.removeAt(i);
            return;
        }
    }
}

QList<RkQuoteGrid::Record> RkQuoteGrid::jsonToZxgList(const QByteArray &json)
{
    QList<Record> list;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isArray())
        return list;
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject o = value.toObject();
        Record record;
        record.m_sCode = o.value(QStringLiteral("code")).toString();
        record.m_iMarket = o.value(QStringLiteral("market")).toInt(0);
        record.m_sName = o.value(QStringLiteral("name")).toString();
        record.m_sSecuId = o.value(QStringLiteral("seqid")).toString();
        record.m_iRiseState = 2;
        list.append(record);
    }
    return list;
}

QByteArray RkQuoteGrid::zxgListToJson(const QList<Record> &list)
{
    QJsonArray array;
    for (const Record &record : list)
        array.append(QJsonObject{{QStringLiteral("code"), record.m_sCode},
                                 {QStringLiteral("market"), record.m_iMarket},
                                 {QStringLiteral("name"), record.m_sName},
                                 {QStringLiteral("seqid"), record.m_sSecuId}});
    return QJsonDocument(array).toJson();
}

// ---- columns and title ----------------------------------------------------------------------------

void RkQuoteGrid::slotHeaderChanged(const QList<TableHHeaderData> &lstHeaders)
{
    ui->quoteGrid->setHHeaderData(lstHeaders);
    m_blockTableHeaders.insert(m_rootBlockId, lstHeaders);
}

void RkQuoteGrid::slotShowTitle(bool bShow)
{
    // The title stays hidden; the setting lives in the dialog's check box.
    Q_UNUSED(bShow)
    ui->lbTitle->hide();
}

void RkQuoteGrid::slotBtnConfigClicked()
{
    if (m_pConfigWindow)
        m_pConfigWindow->exec();
}

// ---- clicks -------------------------------------------------------------------------------------------

void RkQuoteGrid::slotTableViewClicked(const TableData &oData, const QModelIndex &paIndex)
{
    Q_UNUSED(paIndex)
    const QString sKey = QStringLiteral("%1-%2").arg(plainCode(oData.code)).arg(oData.market);
    emit sigTableViewClicked(sKey, oData.id);
    qCDebug(lcQuoteGrid) << "tableview clicked:" << "sKey=" << sKey << ", name=" << oData.name;
}

void RkQuoteGrid::slotTableViewDoubleClicked(const TableData &oData, const QModelIndex &paIndex)
{
    Q_UNUSED(paIndex)
    qCDebug(lcQuoteGrid) << "tableview double clicked:" << oData.code << oData.name;
    const QString code = plainCode(oData.code);
    dealCurrentTableData();
    if (QObject *window = mainWindow()) {
        InvokerBase invoker;
        invoker.addArg("QUrl", marketPageUrl(code, oData.market, oData.name));
        invoker.invoke(window, "open");
    }
}

void RkQuoteGrid::dealCurrentTableData()
{
    QVariantList list;
    for (const TableData &row : ui->quoteGrid->getTableDatas()) {
        RkMarketStore::CDictVerData entry;
        entry.secuId = row.id;
        entry.financeCode = row.code;
        entry.financeName = row.name;
        entry.market = row.market;
        list.append(QVariant::fromValue(entry));
    }
    if (QObject *window = mainWindow()) {
        InvokerBase invoker;
        invoker.addArg("QVariantList", list).addArg("QString", ui->lbTitle->text());
        invoker.invoke(window, "setQuoteGridData");
    }
}

// ---- show, memory -----------------------------------------------------------------------------------

void RkQuoteGrid::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_blockId == -1) {
        m_blockId = kDefaultBlockId;
        ui->quoteGrid->setBlockId(QString::number(m_blockId));
        createTableHHeader(QStringLiteral("10"));
        requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
    }
    if (!m_bConnected) {
        m_bConnected = true;
        qCDebug(lcQuoteGrid) << "connectToServer";
        connectToServer();
    }
}

void RkQuoteGrid::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
}

void RkQuoteGrid::save(QVariantMap &map)
{
    map.insert(QStringLiteral("title"), ui->lbTitle->text());
    map.insert(QStringLiteral("rootBlockId"), m_rootBlockId);
    map.insert(QStringLiteral("blockTableHeaders"), RkTableDataManager::getInstance()->mapToJson(m_blockTableHeaders));
    map.insert(QStringLiteral("sortFeildIndex"), m_sortFeildIndex);
    map.insert(QStringLiteral("sortMode"), m_sortMode);
    map.insert(QStringLiteral("zxgList"), zxgListToJson(m_zxgList));
    if (m_pConfigDialog)
        map.insert(QStringLiteral("showTitle"), m_pConfigDialog->isTitleChecked());
    for (auto it = m_argsMap.cbegin(); it != m_argsMap.cend(); ++it)
        map.insert(it.key(), it.value());
    ui->quoteGrid->save(map);
}

void RkQuoteGrid::restore(const QVariantMap &map)
{
    m_blockTableHeaders =
        RkTableDataManager::getInstance()->jsonToMap(map.value(QStringLiteral("blockTableHeaders")).toByteArray());
    ui->lbTitle->setText(map.value(QStringLiteral("title")).toString());
    const bool showTitle = map.value(QStringLiteral("showTitle")).toBool();
    m_rootBlockId = map.value(QStringLiteral("rootBlockId")).toString();
    qCDebug(lcQuoteGrid) << "rootblockid=" << m_rootBlockId;
    if (map.contains(QStringLiteral("sortFeildIndex")))
        m_sortFeildIndex = map.value(QStringLiteral("sortFeildIndex")).toInt();
    if (map.contains(QStringLiteral("sortMode")))
        m_sortMode = map.value(QStringLiteral("sortMode")).toInt();
    ui->quoteGrid->restore(map);
    // A state without a block keeps the default block of the first show.
    bool ok = false;
    const qint64 block = ui->quoteGrid->blockId().toLongLong(&ok);
    if (ok)
        m_blockId = block;
    m_argsMap.insert(QLatin1String(kBlockArgKey), map.value(QLatin1String(kBlockArgKey)).toString());
    createTableHHeader(m_rootBlockId);

    // Every state holds a watch list, empty ("[]") for a component that
    // shows a block: such a block is asked for like one without a list. A
    // state without a block leaves the request to the first show.
    m_zxgList = jsonToZxgList(map.value(QStringLiteral("zxgList")).toByteArray());
    ui->quoteGrid->setIsIndexSelected(!m_zxgList.isEmpty());
    if (!m_zxgList.isEmpty()) {
        m_bReqAll = true;
        startReqAll(m_zxgList);
    } else if (m_blockId != -1) {
        requsetAllCodeBySort(EFinanceFieldIndex(m_sortFeildIndex), ESortMode(m_sortMode));
    }
    if (m_pConfigDialog) {
        m_pConfigDialog->setTitleChecked(showTitle);
        if (!m_zxgList.isEmpty()) {
            QList<Record *> pointers;
            for (Record &record : m_zxgList)
                pointers.append(&record);
            m_pConfigDialog->setSelectedList(pointers);
        }
    }
}
