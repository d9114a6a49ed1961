#include "clientstatusmonitorwidget.h"
#include "machandler.h"

#include <TradeKit/boxes/tradekit.h>
#include <TradeKit/buttons/dazazapushbutton.h>
#include <TradeKit/containers/dazazatabwidget.h>
#include <TradeKit/labels/dazazalabels.h>
#include <TradeKit/tables/dazazatableview.h>
#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/dazaza_values.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxutils/vxcommonutils.h>
#include <vxwidget/itemviews/vxmodelindex.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const int kConnectColumn = 3;
const QString kDisplay = QStringLiteral("0");
const QString kForeground = QStringLiteral("9");
const QString kUser = QStringLiteral("256");
const QString kUser1 = QStringLiteral("257");

} // namespace

NetStatusMonitorDelegate::NetStatusMonitorDelegate(QObject *parent)
    : VxItemModelDeletage(parent)
    , m_template(new DazazaPushButton)
{
    m_template->setStyleType(DazazaPushButton::BtnStyleType::Highlight);
}

NetStatusMonitorDelegate::~NetStatusMonitorDelegate()
{
    delete m_template;
}

QRect NetStatusMonitorDelegate::buttonRect(const QRect &cell)
{
    return QRect(cell.left() + 11, cell.top() + 6, 50, 18);
}

void NetStatusMonitorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    VxItemModelDeletage::paint(painter, option, index);
    if (VxModelIndex::column(index) != kConnectColumn)
        return;
    const bool enabled = index.data(Qt::UserRole).toBool();
    m_template->setEnabled(enabled);
    QStyleOptionButton button;
    button.initFrom(m_template);
    button.text = QStringLiteral("连接");
    button.rect = buttonRect(option.rect);
    button.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter, m_template);
}

bool NetStatusMonitorDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                           const QStyleOptionViewItem &option, const QModelIndex &index)
{
    Q_UNUSED(model)
    if (VxModelIndex::column(index) != kConnectColumn)
        return false;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (event->type() != QEvent::MouseButtonRelease || !index.data(Qt::UserRole).toBool())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (!buttonRect(option.rect).contains(mouse->pos()))
        return false;
    emit signalConnectClicked(index);
    return true;
}

ClientStatusMonitorWidget::ClientStatusMonitorWidget(QWidget *parent, NetStatusDetector *detector)
    : QWidget(parent)
    , m_detector(detector ? detector : NetStatusDetector::instance())
{
    buildForm();
    HCore::instance()->addStyle2View(this, QStringLiteral("ClientStatusMonitorWidget.css"));
    m_table->SetTableName(QStringLiteral("netStatusMonitor"));
    const QString off = CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("NETSWITCH"), QStringLiteral("SWITCHOFF"));
    m_table->setColumnShow(kConnectColumn, off.toInt() != 1);

    m_delegate = new NetStatusMonitorDelegate(this);
    m_table->setVxTableItemDelegate(m_delegate);
    m_terminalInfo->setReadOnly(true);
    m_autoSelect->setChecked(TradeUtils::IsNetAutoSelect());
    initConnections();
    emit signalInitData();
}

ClientStatusMonitorWidget::~ClientStatusMonitorWidget() = default;

void ClientStatusMonitorWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void ClientStatusMonitorWidget::buildForm()
{
    resize(545, 540);
    auto *layout = new QVBoxLayout(this);
    const auto subTitle = [this, layout](const char *name, const QString &title) {
        auto *bar = new DazazaSubTitleWidget(this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->SetTitle(title);
        layout->addWidget(bar);
    };
    const auto button = [this](const char *name, const QString &text, const QString &style) {
        auto *b = new DazazaPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setStyleType(style);
        return b;
    };

    subTitle("subTitle_trade", QStringLiteral("交易与资讯"));
    auto *tools = new QHBoxLayout;
    m_copy = button("pushButton_copy", QStringLiteral("复制信息至剪贴板"), DazazaPushButton::BtnStyleType::Text);
    m_refresh = button("pushButton_refresh", QStringLiteral("刷新"), DazazaPushButton::BtnStyleType::Framed);
    m_speed = button("pushButton_speedDetect", QStringLiteral("测速"), DazazaPushButton::BtnStyleType::Highlight);
    m_refresh->SetMode(DazazaPushButton::DisableUntilTimeOut);
    m_speed->SetMode(DazazaPushButton::DisableUntilTimeOut);
    m_autoSelect = new QCheckBox(QStringLiteral("自动优选"), this);
    m_autoSelect->setObjectName(QStringLiteral("checkBox_autoSelect"));
    tools->addWidget(m_copy);
    tools->addStretch(1);
    tools->addWidget(m_autoSelect);
    tools->addWidget(m_refresh);
    tools->addWidget(m_speed);
    layout->addLayout(tools);
    m_table = new DazazaTableView(this);
    m_table->setObjectName(QStringLiteral("widget_netStatusTbl"));
    layout->addWidget(m_table, 1);

    subTitle("subTitle_quota", QStringLiteral("行情"));
    auto *md = new QHBoxLayout;
    md->addWidget(new QLabel(QStringLiteral("行情发现服务状态："), this));
    m_mdcStatus = new DazazaColorLabel(QStringLiteral("正常"), this);
    m_mdcStatus->setObjectName(QStringLiteral("label_mdcStatus"));
    md->addWidget(m_mdcStatus);
    md->addStretch(1);
    layout->addLayout(md);

    subTitle("subTitle_virtualMachine", QStringLiteral("MAC及虚拟机检测"));
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("可报备MAC："), this), 0, 0);
    m_copyMac = new DazazaIconButton(this);
    m_copyMac->setObjectName(QStringLiteral("pushButton_copyMac"));
    static_cast<DazazaIconButton *>(m_copyMac)->setIconStyleType(DazazaIconButton::IconBtnStyleType::Copy);
    m_copyMac->setToolTip(QStringLiteral("点击复制可报备MAC信息到剪贴板"));
    grid->addWidget(m_copyMac, 0, 1);
    m_nonVirMac = new QLabel(this);
    m_nonVirMac->setObjectName(QStringLiteral("label_nonVirMac"));
    grid->addWidget(m_nonVirMac, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("虚拟MAC："), this), 1, 0);
    m_virMac = new QLabel(this);
    m_virMac->setObjectName(QStringLiteral("label_virMac"));
    grid->addWidget(m_virMac, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("虚拟机检查结果："), this), 2, 0);
    m_virtualRes = new DazazaColorLabel(this);
    m_virtualRes->setObjectName(QStringLiteral("label_virtualRes"));
    grid->addWidget(m_virtualRes, 2, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    subTitle("subTitle_terminal", QStringLiteral("终端信息"));
    m_terminalInfo = new QTextEdit(this);
    m_terminalInfo->setObjectName(QStringLiteral("textEdit_terminalInfo"));
    m_terminalInfo->setMaximumHeight(120); // the site table takes the spare height
    layout->addWidget(m_terminalInfo);
}

void ClientStatusMonitorWidget::initConnections()
{
    connect(m_copy, &QPushButton::clicked, this, &ClientStatusMonitorWidget::slotCopy2ClipboradBtnClicked);
    connect(m_refresh, &QPushButton::clicked, this, &ClientStatusMonitorWidget::slotRefreshBtnClicked);
    connect(m_speed, &QPushButton::clicked, this, &ClientStatusMonitorWidget::slotSpeedDetectClicked);
    connect(m_delegate, &NetStatusMonitorDelegate::signalConnectClicked, this, &ClientStatusMonitorWidget::slotConnectClicked);
    connect(m_autoSelect, &QCheckBox::stateChanged, this, &ClientStatusMonitorWidget::slotAutoSelectChkChanged);
    connect(m_detector, &NetStatusDetector::signalNetStatusRefreshed, this, &ClientStatusMonitorWidget::slotRefreshDataResponse);
    connect(m_detector, &NetStatusDetector::signalSpeedDetectResponse, this, &ClientStatusMonitorWidget::slotSpeedDetectResponse);
    connect(m_detector, &NetStatusDetector::signalIpDelayDetected, this, &ClientStatusMonitorWidget::slotIpDelayDetected);
    connect(m_detector, &NetStatusDetector::signalNetStatusChanged, this, &ClientStatusMonitorWidget::slotNetStatusChanged);
    connect(this, &ClientStatusMonitorWidget::signalInitData, this, &ClientStatusMonitorWidget::slotRefreshDataResponse,
            Qt::QueuedConnection);
    connect(m_copyMac, &QPushButton::clicked, this, &ClientStatusMonitorWidget::slotCopyMacBtnClicked);
}

QString ClientStatusMonitorWidget::statusText(int code, QColor *colour) const
{
    QString text;
    QColor c;
    switch (code) {
    case 0: text = QStringLiteral("已连接"); c = m_connected; break;
    case 1: text = QStringLiteral("未连接"); c = m_disconnect; break;
    case 2: text = QStringLiteral("端口不通"); c = m_error; break;
    case 3: text = QStringLiteral("网络不通"); c = m_error; break;
    default: text = QStringLiteral("未知"); c = m_disconnect; break;
    }
    if (colour)
        *colour = c;
    return text;
}

QString ClientStatusMonitorWidget::delayText(int delay)
{
    return delay < 0 ? QStringLiteral("--") : QString::number(delay) + QStringLiteral("ms");
}

QString ClientStatusMonitorWidget::preferredLabel(const QStringList &kinds, const QString &remark)
{
    const bool trade = kinds.contains(Dazaza_Values::NetGateType::TradeGate);
    const bool info = kinds.contains(Dazaza_Values::NetGateType::InfoGate);
    if (trade && info)
        return QStringLiteral("首选站点");
    if (trade)
        return QStringLiteral("交易首选站点");
    if (info)
        return QStringLiteral("资讯首选站点");
    return remark;
}

QMap<int, QVariantMap> ClientStatusMonitorWidget::buildSiteRow(const NetStatusInfoSt &site) const
{
    QMap<int, QVariantMap> row;
    row[0] = {{kDisplay, site.name}, {kUser, site.isIpv6}};
    row[1] = {{kDisplay, site.ip}, {kUser, site.ip}};
    row[2] = {{kDisplay, delayText(site.delay)}};
    row[3] = {{kUser, site.tradeStatus == 1}};
    const auto gate = [this](int code) {
        QColor colour;
        const QString text = statusText(code, &colour);
        return QVariantMap{{kDisplay, text}, {kForeground, colour}};
    };
    row[4] = gate(site.tradeStatus);
    row[4][kUser1] = site.ip + QLatin1Char(':') + site.tradePort;
    row[5] = gate(site.infoStatus);
    row[6] = gate(site.updateStatus);
    row[7] = {{kDisplay, preferredLabel(TradeUtils::GetIpPreferedGateList(site.ip), site.remark)}};
    return row;
}

void ClientStatusMonitorWidget::slotRefreshDataResponse()
{
    QList<QMap<int, QVariantMap>> rows;
    for (const NetStatusInfoSt &site : m_detector->getAllNetInfo())
        rows.append(buildSiteRow(site));
    VxCommonUtils::sortTableViewRecordListByKeys(rows, {{0, Qt::AscendingOrder}});
    m_table->updateRecordDataList(rows);

    if (m_detector->getH5nManagerStatus() < 2) {
        m_mdcStatus->setText(QStringLiteral("正常"));
        m_mdcStatus->SetColor(TradeUtils::GetSuccessColor());
    } else {
        m_mdcStatus->setText(QStringLiteral("异常"));
        m_mdcStatus->SetColor(TradeUtils::GetFailColor());
    }

    const QStringList macs = MacHandler::instance()->macList();
    QStringList reportable, virtualMacs;
    for (const QString &mac : macs) {
        QString vendor;
        if (TradeUtils::CheckVirtualMac(mac, vendor))
            virtualMacs.append(QStringLiteral("%2【虚拟机%1】").arg(vendor, mac));
        else
            reportable.append(mac);
    }
    m_nonVirMac->setText(reportable.join(QLatin1Char(';')));
    m_virMac->setText(virtualMacs.join(QLatin1Char(';')));

    QStringList facts;
    facts << QStringLiteral("MAC地址：%1").arg(macs.join(QLatin1Char(';')));
    const QString v6 = TradeUtils::GetLocalIp(NetManagerNS::IpV6);
    const QString v4 = TradeUtils::GetLocalIp(NetManagerNS::IpV4);
    facts << QStringLiteral("本地IP地址：%1").arg(v6.isEmpty() ? v4 : v6 + QLatin1Char(';') + v4);
    facts << QStringLiteral("硬盘序列号：%1").arg(VxCommonUtils::getDiskSerialNumber(VxCommonUtils::getSystemDiskFlag()));
    facts << QStringLiteral("计算机名称：%1").arg(QHostInfo::localHostName());
    const QString internet = m_detector->getInternetIp();
    if (!internet.isEmpty())
        facts << QStringLiteral("互联网地址：%1").arg(internet);
    facts << QStringLiteral("域名解析状态：%1").arg(m_detector->getDnsStatusText());
    m_terminalInfo->setPlainText(facts.join(QStringLiteral("\r\n")));

    QString reason;
    if (TradeUtils::CheckVirtualMachine(reason)) {
        m_virtualRes->setText(QStringLiteral("本机可能是虚拟机，ZEVAL禁止虚拟机登录，检测项：%1").arg(reason));
        m_virtualRes->SetColor(TradeUtils::GetFailColor());
    } else {
        m_virtualRes->setText(QStringLiteral("本机没有检测到虚拟机特征项"));
        m_virtualRes->SetColor(TradeUtils::GetSuccessColor());
    }
    m_refresh->setEnabled(true);
}

void ClientStatusMonitorWidget::slotRefreshBtnClicked()
{
    m_detector->requestNetStatusRefresh();
}

void ClientStatusMonitorWidget::slotSpeedDetectClicked()
{
    m_detector->requestSpeedDetect();
}

void ClientStatusMonitorWidget::slotSpeedDetectResponse()
{
    QList<QMap<int, QVariantMap>> rows;
    for (const NetStatusInfoSt &site : m_detector->getAllNetInfo())
        rows.append({{1, {{kUser, site.ip}}}, {2, {{kDisplay, delayText(site.delay)}}}});
    m_table->updataRecordDatas(rows);
    m_speed->setEnabled(true);
}

void ClientStatusMonitorWidget::slotIpDelayDetected(const QString &ip, int delay)
{
    m_table->updataRecordData({{1, {{kUser, ip}}}, {2, {{kDisplay, delayText(delay)}}}});
}

void ClientStatusMonitorWidget::slotNetStatusChanged(const QString &ip)
{
    m_table->updataRecordData(buildSiteRow(m_detector->getNetInfo(ip)));
}

void ClientStatusMonitorWidget::slotConnectClicked(const QModelIndex &index)
{
    const QMap<int, QVariantMap> row = m_table->getRowData(index.row());
    emit signalSwitchTolvarNetAddr(row.value(4).value(kUser1).toString());
}

void ClientStatusMonitorWidget::slotAutoSelectChkChanged()
{
    TradeUtils::SetNetAutoSelect(m_autoSelect->isChecked());
    emit signalNetAutoSelectChanged();
}

QString ClientStatusMonitorWidget::reportText() const
{
    QString text = QStringLiteral("交易资讯\r\n");
    for (const QMap<int, QVariantMap> &row : m_table->getViewData()) {
        QStringList fields;
        for (int column : {0, 1, 2, 4, 5, 6, 7})
            fields << row.value(column).value(kDisplay).toString();
        text += fields.join(QLatin1Char('|')) + QStringLiteral("\r\n");
    }
    text += QStringLiteral("行情网关：") + m_mdcStatus->text() + QStringLiteral("\r\n");
    text += QStringLiteral("MAC及虚拟机检测：")
        + QStringList{m_nonVirMac->text(), m_virMac->text(), m_virtualRes->text()}.join(QLatin1Char('|'))
        + QStringLiteral("\r\n");
    text += QStringLiteral("终端信息\r\n") + m_terminalInfo->toPlainText();
    return text;
}

void ClientStatusMonitorWidget::slotCopy2ClipboradBtnClicked()
{
    QApplication::clipboard()->setText(reportText());
    TradeKit::ShowTipMsgBox(QStringLiteral("信息已复制到剪贴板！"), this);
}

void ClientStatusMonitorWidget::slotCopyMacBtnClicked()
{
    if (m_nonVirMac->text().isEmpty()) {
        TradeKit::ShowErrorMsgBox(QStringLiteral("没有检查到可报备的MAC地址！"), this);
        return;
    }
    QApplication::clipboard()->setText(m_nonVirMac->text());
    TradeKit::ShowTipMsgBox(QStringLiteral("可报备MAC地址已复制到剪贴板"), this);
}
