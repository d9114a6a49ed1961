#include "rkquotegridconfigdialog.h"

#include "rkblockwidget.h"

#include <appcfgstore/rkappconfig.h>
#include <marketstore/rkdictmanger.h>
#include <marketstore/rkfinancemanager.h>
#include <rkcore/rkcore.h>
#include <widgetparts/quickmacro.h>
#include <widgetparts/rknewsearchlineedit.h>
#include <widgetparts/rksettingdialog.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTableWidget>
#include <QThreadPool>
#include <QUrlQuery>
#include <QVBoxLayout>

using RkMarketStore::TAG_DICT_VER_DATA;

namespace {

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QTableWidget *instrumentTable(const char *name, QWidget *parent)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QLatin1String(name));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QStringLiteral("代码"), QStringLiteral("名称")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

void setRow(QTableWidget *table, int row, const QString &code, const QString &name, const QString &secuId)
{
    auto *codeItem = new QTableWidgetItem(code);
    auto *nameItem = new QTableWidgetItem(name);
    for (QTableWidgetItem *item : {codeItem, nameItem}) {
        item->setData(RkQuoteGridConfigDialog::TradeNoRole, code);
        item->setData(RkQuoteGridConfigDialog::ShortNameRole, name);
    }
    codeItem->setData(RkQuoteGridConfigDialog::SecuIdRole, secuId);
    table->setItem(row, 0, codeItem);
    table->setItem(row, 1, nameItem);
}

QHBoxLayout *headRow(const char *name, QLabel *title, QPushButton *action)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->setContentsMargins(-1, 3, -1, 3);
    title->setMinimumHeight(27);
    row->addWidget(title);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    action->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    action->setMinimumWidth(75);
    row->addWidget(action);
    return row;
}

} // namespace

RkQuoteGridConfigDialog::RkQuoteGridConfigDialog(QWidget *parent)
    : QDialog(parent), m_context(new RkUc::RkServiceContext(this))
{
    qRegisterMetaType<QList<QTableWidgetItem *>>();
    setupUi();

    m_titleCheck->setChecked(false);
    m_titleCheck->hide();
    m_tips->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_settings = new RkSettingDialog(this);
    auto *headLayout = new QHBoxLayout(m_headFrame);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLayout->setSpacing(0);
    headLayout->addWidget(m_settings);
    m_settings->setMidTipsVisible(false);
    m_settings->setTitle(3, tr("表头设置"));
    m_settings->createItems(RkTableDataManager::getInstance()->getTableHeaderData());

    connect(m_closeBtn, &QPushButton::clicked, this, &RkQuoteGridConfigDialog::slotBtnCloseClicked);
    connect(m_compositeBtn, &QPushButton::clicked, this,
            &RkQuoteGridConfigDialog::sigBtnCompositeboardBlockIdClicked);
    connect(m_blockWidget, &RkBlockWidget::signalBlockIdChanged, this, &RkQuoteGridConfigDialog::onBlockChosen);
    connect(m_candidates, &QTableWidget::cellDoubleClicked, this,
            &RkQuoteGridConfigDialog::onCandidateDoubleClicked);
    connect(m_search, &QLineEdit::textChanged, this, &RkQuoteGridConfigDialog::onSearchTextChanged,
            Qt::DirectConnection);
    connect(m_selected, &QTableWidget::cellDoubleClicked, this,
            &RkQuoteGridConfigDialog::onSelectedDoubleClicked);
    connect(m_settings, &RkSettingDialog::sigItemChanged, this, &RkQuoteGridConfigDialog::slotHeaderItemChanged);
    connect(m_titleCheck, &QCheckBox::stateChanged, this, &RkQuoteGridConfigDialog::onTitleCheckChanged);

    RkCore::instance()->addStyle2View(this, QStringLiteral("quote/quotegridconfig.css"));
    m_compositeBtn->setVisible(RkAppConfig::instance()->getUserInfo().userProdLvl == 3);
}

RkQuoteGridConfigDialog::~RkQuoteGridConfigDialog() = default;

void RkQuoteGridConfigDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkQuoteGridConfigDialog"));
    resize(991, 415);
    setMinimumSize(510, 415);
    setWindowTitle(tr("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("topFrame"));
    top->setFixedHeight(30);
    top->setFrameShape(QFrame::NoFrame);
    top->setFrameShadow(QFrame::Plain);
    auto *topRow = new QHBoxLayout(top);
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    topRow->setSpacing(0);
    topRow->setContentsMargins(12, 0, 10, 0);
    topRow->addWidget(label("lbTitle", tr("板块和表头设置"), top));
    topRow->addItem(new QSpacerItem(324, 2, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeBtn = button("btnClose", QString(), top);
    m_closeBtn->setFixedSize(11, 11);
    topRow->addWidget(m_closeBtn);
    outer->addWidget(top);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *columns = new QHBoxLayout(frame);
    columns->setObjectName(QStringLiteral("horizontalLayout_5"));
    columns->setSpacing(3);
    columns->setContentsMargins(6, 0, 0, 0);

    auto *first = new QVBoxLayout;
    first->setObjectName(QStringLiteral("verticalLayout_2"));
    QLabel *blocksTitle = label("label", tr("待选品种"), frame);
    blocksTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    blocksTitle->setFixedHeight(30);
    first->addWidget(blocksTitle);
    m_blockWidget = new RkBlockWidget(frame);
    m_blockWidget->setObjectName(QStringLiteral("fmBlockSetting"));
    m_blockWidget->setFrameShape(QFrame::StyledPanel);
    m_blockWidget->setFrameShadow(QFrame::Raised);
    first->addWidget(m_blockWidget);
    columns->addLayout(first, 1);

    auto *second = new QVBoxLayout;
    second->setObjectName(QStringLiteral("verticalLayout_3"));
    second->setSpacing(0);
    second->addLayout(headRow("horizontalLayout_3", label("label_2", tr("待选指标"), frame),
                              button("selectAllBtn", tr("全选"), frame)));
    m_candidates = instrumentTable("showTableWidget", frame);
    second->addWidget(m_candidates);
    columns->addLayout(second, 1);

    auto *third = new QVBoxLayout;
    third->setObjectName(QStringLiteral("verticalLayout_4"));
    third->setSpacing(0);
    third->addLayout(headRow("horizontalLayout_4", label("label_3", tr("已选指标"), frame),
                             button("deleteAllBtn", tr("全删"), frame)));
    m_selected = instrumentTable("selectTableWidget", frame);
    third->addWidget(m_selected);
    m_search = new RkNewSearchLineEdit(frame);
    m_search->setObjectName(QStringLiteral("lineEdit"));
    m_search->setPlaceholderText(tr("输入证券代码"));
    third->addWidget(m_search);
    columns->addLayout(third, 1);

    m_headFrame = new QFrame(frame);
    m_headFrame->setObjectName(QStringLiteral("fmTableHeadSetting"));
    m_headFrame->setFrameShape(QFrame::StyledPanel);
    m_headFrame->setFrameShadow(QFrame::Raised);
    columns->addWidget(m_headFrame, 1);
    outer->addWidget(frame);

    auto *bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("fmBottom"));
    bottom->setFixedHeight(30);
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottomRow->setSpacing(10);
    bottomRow->setContentsMargins(-1, 0, 10, 0);
    m_titleCheck = new QCheckBox(tr("显示标题"), bottom);
    m_titleCheck->setObjectName(QStringLiteral("cbTitleShow"));
    m_titleCheck->setCheckable(true);
    bottomRow->addWidget(m_titleCheck);
    m_tips = label("lbTips", tr("当前选择的是：--"), bottom);
    m_tips->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_tips->setMinimumWidth(130);
    bottomRow->addWidget(m_tips);
    m_compositeBtn = button("btnCompositeboardSetting", QStringLiteral("..."), bottom);
    m_compositeBtn->setMaximumSize(20, 20);
    bottomRow->addWidget(m_compositeBtn);
    bottomRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottomRow->addWidget(button("OkBtn", tr("确定"), bottom));
    bottomRow->addWidget(button("CancelBtn", tr("取消"), bottom));
    outer->addWidget(bottom);

    QMetaObject::connectSlotsByName(this);
}

void RkQuoteGridConfigDialog::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

QString RkQuoteGridConfigDialog::kindOf(int financeType, int market)
{
    switch (financeType) {
    case 1: return QStringLiteral("12");
    case 2: return QStringLiteral("10");
    case 6: return QStringLiteral("108450");
    case 7: return market <= 30 ? QStringLiteral("19") : QStringLiteral("102884");
    default: return QString();
    }
}

bool RkQuoteGridConfigDialog::compatibleKinds(const QString &a, const QString &b)
{
    static const QStringList futures{QStringLiteral("19"), QStringLiteral("102884")};
    return a == b || (futures.contains(a) && futures.contains(b));
}

bool RkQuoteGridConfigDialog::acceptKind(const QString &kind, bool fix)
{
    if (!m_listKind.isEmpty() && !compatibleKinds(m_listKind, kind)) {
        QMessageBox box(QMessageBox::Information, tr("添加失败"), tr("不能添加不同种类报价信息"),
                        QMessageBox::Ok, this);
        box.exec();
        return false;
    }
    if (fix && m_listKind.isEmpty())
        m_listKind = kind;
    return true;
}

void RkQuoteGridConfigDialog::onBlockChosen(qlonglong id, const QString &strBoarID, const QString &blockname,
                                            const QString &sRootBlockId)
{
    m_tips->setText(tr("当前选择的是:") + QStringLiteral("%1-%2").arg(blockname).arg(id));
    m_blockName = blockname;
    m_rootBlockId = sRootBlockId;
    const quint64 request = ++m_candidateRequest;
    auto callback = [this, request](bool isOk, const QByteArray &data) { onCandidatesReply(request, isOk, data); };
    QThreadPool::globalInstance()->start(
        new RkWorkThread<decltype(callback)>(RkUc::blockStocksRequest(strBoarID), callback, m_context->owner()), 0);
    emit sigBlockIdChanged(id, blockname, sRootBlockId);
}

void RkQuoteGridConfigDialog::onCandidatesReply(quint64 request, bool isOk, const QByteArray &data)
{
    // A slower reply for an earlier block must not replace the candidates
    // of the block chosen last.
    if (request != m_candidateRequest || !isOk || data.isEmpty())
        return;
    RkUc::RkReplyEnvelope envelope;
    if (!RkUc::parseEnvelope(QString::fromUtf8(data), envelope))
        return;
    const QJsonArray rows = envelope.data.toArray();
    m_candidates->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        setRow(m_candidates, i, row.value(QLatin1String("TRADE_NO")).toString(),
               row.value(QLatin1String("TRADE_SHT_NAME")).toString(),
               row.value(QLatin1String("SECU_ID")).toString());
    }
}

void RkQuoteGridConfigDialog::appendSelected(const QString &code, const QString &name, const QString &secuId)
{
    const int row = m_selected->rowCount();
    m_selected->setRowCount(row + 1);
    setRow(m_selected, row, code, name, secuId);
}

void RkQuoteGridConfigDialog::onCandidateDoubleClicked(int row, int column)
{
    if (!acceptKind(m_rootBlockId, true))
        return;
    QTableWidgetItem *item = m_candidates->item(row, column);
    if (!item)
        return;
    const QString code = item->data(TradeNoRole).toString();
    const QString name = item->data(ShortNameRole).toString();
    const QString secuId = m_candidates->item(row, 0) ? m_candidates->item(row, 0)->data(SecuIdRole).toString()
                                                      : QString();
    for (int i = 0; i < m_selected->rowCount(); ++i) {
        QTableWidgetItem *present = m_selected->item(i, 0);
        if (present && present->data(TradeNoRole).toString() == code)
            return;
    }
    appendSelected(code, name, secuId);
    emit sigAddZxg({secuId}, m_listKind);
}

void RkQuoteGridConfigDialog::onSearchTextChanged(const QString &text)
{
    if (!text.contains(QLatin1Char('.')))
        return;
    const QString key = RkFinanceManager::instance()->getStockKey(text);
    const RkDictManger::Entry entry = RkDictManger::instance()->getCodeInfoByKey(key);
    if (!entry)
        return;
    if (!acceptKind(kindOf(entry->financeType, entry->market), true))
        return;
    appendSelected(entry->financeCode, entry->financeName, entry->secuId);
    emit sigAddZxg({entry->secuId}, m_listKind);
}

void RkQuoteGridConfigDialog::onSelectedDoubleClicked(int row, int column)
{
    if (QTableWidgetItem *item = m_selected->item(row, column))
        emit sigDeleteZxg(item->data(TradeNoRole).toString());
    m_selected->removeRow(row);
    if (m_selected->rowCount() == 0)
        m_listKind.clear();
}

void RkQuoteGridConfigDialog::on_selectAllBtn_clicked()
{
    if (!acceptKind(m_rootBlockId, false))
        return;
    for (int row = 0; row < m_candidates->rowCount(); ++row)
        emit m_candidates->cellDoubleClicked(row, 0);
}

void RkQuoteGridConfigDialog::on_deleteAllBtn_clicked()
{
    for (int row = m_selected->rowCount() - 1; row >= 0; --row)
        emit m_selected->cellDoubleClicked(row, 0);
}

void RkQuoteGridConfigDialog::on_OkBtn_clicked()
{
    QList<QTableWidgetItem *> items;
    for (int row = 0; row < m_selected->rowCount(); ++row)
        items.append(m_selected->item(row, 0));
    emit sigZxgChanged(items, m_blockName, m_rootBlockId);
    closeWindow();
}

void RkQuoteGridConfigDialog::on_CancelBtn_clicked()
{
    closeWindow();
}

void RkQuoteGridConfigDialog::slotBtnCloseClicked()
{
    closeWindow();
}

void RkQuoteGridConfigDialog::closeWindow()
{
    if (QWidget *window = parentWidget())
        window->close();
    else
        close();
}

void RkQuoteGridConfigDialog::slotHeaderItemChanged()
{
    const QList<_TableHHeaderData> items = m_settings->getAllItems();
    emit sigHeaderItemChanged(items);
    RkTableDataManager::getInstance()->saveUserConfig(items);
}

void RkQuoteGridConfigDialog::onTitleCheckChanged()
{
    emit sigShowTitle(m_titleCheck->isChecked());
}

void RkQuoteGridConfigDialog::setHeaderItems(const QList<_TableHHeaderData> &items)
{
    if (!m_settings)
        return;
    m_settings->createItems(items.isEmpty() ? RkTableDataManager::getInstance()->getTableHeaderData() : items);
}

QList<_TableHHeaderData> RkQuoteGridConfigDialog::getAllItems() const
{
    return m_settings->getAllItems();
}

void RkQuoteGridConfigDialog::setTitleChecked(bool checked)
{
    m_titleCheck->setChecked(checked);
}

bool RkQuoteGridConfigDialog::isTitleChecked() const
{
    return m_titleCheck->isChecked();
}

void RkQuoteGridConfigDialog::setSelectedList(const QList<RkMarketStore::TAB_RKZXGRT *> &records)
{
    m_selected->setRowCount(records.size());
    for (int i = 0; i < records.size(); ++i)
        if (const RkMarketStore::TAB_RKZXGRT *record = records.at(i))
            setRow(m_selected, i, record->m_sCode, record->m_sName, record->m_sSecuId);
}

QString RkQuoteGridConfigDialog::pageUrl(const TAG_DICT_VER_DATA &entry)
{
    const int dot = entry.financeCode.lastIndexOf(QLatin1Char('.'));
    const QString code = dot < 0 ? entry.financeCode : entry.financeCode.left(dot);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pageId"), QStringLiteral("2"));
    query.addQueryItem(QStringLiteral("code"), code);
    query.addQueryItem(QStringLiteral("type"), QString::number(entry.market));
    // The query escapes its delimiters ("&" -> "%26", "=", "#") in values.
    query.addQueryItem(QStringLiteral("title"), QStringLiteral("%1(%2)").arg(entry.financeName, code));
    QUrl url;
    url.setScheme(QStringLiteral("view"));
    url.setHost(QStringLiteral("marketboard"));
    url.setQuery(query);
    return url.toString();
}

void RkQuoteGridConfigDialog::setSearchDictionary(const QVector<TAG_DICT_VER_DATA *> &entries)
{
    static const QList<int> types{1, 2, 6, 7, 8, 11};
    RkFinanceManager *finance = RkFinanceManager::instance();
    const auto shortNames = finance->getMarketShortName();
    const auto typeNames = finance->getFinanceEnName();
    QuickMacroDict dict;
    for (const TAG_DICT_VER_DATA *entry : entries) {
        if (!entry || !types.contains(entry->financeType))
            continue;
        auto *item = new quickMacroItem;
        const QString tag = entry->financeType == 2 ? shortNames.value(EMarket(entry->market))
                                                    : typeNames.value(EFinanceType(entry->financeType));
        QString code = entry->financeCode;
        const QString postfix = finance->getPostfix(EMarket(entry->market));
        if (!code.contains(QLatin1Char('.')) && !postfix.isEmpty())
            code += QLatin1Char('.') + postfix;
        item->listValue = QStringList{tag, code, entry->financeName, entry->financeSpell};
        item->strUrl = pageUrl(*entry);
        dict.append(item);
    }
    m_search->setDictData(dict);
}

void RkQuoteGridConfigDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
