#include "vxpluginmgrtoolbar.h"

#include "../layout/mainframeservices.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxwidget/vxmessagebox.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {
QToolButton *textButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setText(text);
    return b;
}
} // namespace

VXPluginMgrToolBar::VXPluginMgrToolBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("VXPluginMgrToolBar"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1040, 131);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_5"));
    layout->setSpacing(10);
    layout->setContentsMargins(20, 0, 10, 0);
    toolButton_collect = textButton(this, "toolButton_collect", QStringLiteral("加入我的自定义布局"));
    toolButton_collect->setCheckable(true);
    toolButton_savelayout = textButton(this, "toolButton_savelayout", QStringLiteral("保存布局"));
    toolButton_saveas = textButton(this, "toolButton_saveas", QStringLiteral("另存为..."));
    layout->addWidget(toolButton_collect);
    layout->addWidget(toolButton_savelayout);
    layout->addWidget(toolButton_saveas);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *accountRow = new QHBoxLayout;
    accountRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    label_tradtradingaccount = new QLabel(QStringLiteral("交易账号:"), this);
    label_tradtradingaccount->setObjectName(QStringLiteral("label_tradtradingaccount"));
    comboBox_tradingaccount = new QComboBox(this);
    comboBox_tradingaccount->setObjectName(QStringLiteral("comboBox_tradingaccount"));
    comboBox_tradingaccount->setMinimumSize(100, 0);
    comboBox_tradingaccount->setView(new QListView(comboBox_tradingaccount));
    accountRow->addWidget(label_tradtradingaccount);
    accountRow->addWidget(comboBox_tradingaccount);
    layout->addLayout(accountRow);
    pushButton_fix = new QPushButton(this);
    pushButton_fix->setObjectName(QStringLiteral("pushButton_fix"));
    pushButton_fix->setCheckable(true);
    pushButton_recover = new QPushButton(this);
    pushButton_recover->setObjectName(QStringLiteral("pushButton_recover"));
    pushButton_recover->setToolTip(QStringLiteral("恢复默认布局"));
    pushButton_setting = new QPushButton(this);
    pushButton_setting->setObjectName(QStringLiteral("pushButton_setting"));
    layout->addWidget(pushButton_fix);
    layout->addWidget(pushButton_recover);
    layout->addWidget(pushButton_setting);

    connect(comboBox_tradingaccount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotTradeAccountChanged(comboBox_tradingaccount->itemText(index)); });
    connect(toolButton_savelayout, &QToolButton::clicked, this, &VXPluginMgrToolBar::on_toolButton_savelayout_clicked);
    connect(toolButton_saveas, &QToolButton::clicked, this, &VXPluginMgrToolBar::on_toolButton_saveas_clicked);
    connect(pushButton_recover, &QPushButton::clicked, this, &VXPluginMgrToolBar::on_pushButton_recover_clicked);
    connect(toolButton_collect, &QToolButton::clicked, this, &VXPluginMgrToolBar::on_toolButton_collect_clicked);
    connect(pushButton_setting, &QPushButton::clicked, this, &VXPluginMgrToolBar::on_pushButton_setting_clicked);
    connect(pushButton_fix, &QPushButton::clicked, this, &VXPluginMgrToolBar::signalTabMutableChanged);

    const bool admin = FrameHelpers::isSysAdminLogin();
    toolButton_collect->hide();
    toolButton_savelayout->setVisible(admin);
    label_tradtradingaccount->hide();
    comboBox_tradingaccount->hide();
    pushButton_setting->setVisible(admin);
}

QIcon VXPluginMgrToolBar::skinIcon(const QUrl &url) const
{
    return QIcon(FrameHelpers::skinImagePath(url.path(QUrl::FullyDecoded)));
}

void VXPluginMgrToolBar::setLayoutSavePath(const QUrl &url)
{
    m_layoutSavePath = url;
    toolButton_savelayout->setIcon(skinIcon(url));
}

void VXPluginMgrToolBar::setSaveAsPath(const QUrl &url)
{
    m_saveAsPath = url;
    toolButton_saveas->setIcon(skinIcon(url));
}

void VXPluginMgrToolBar::setCollectedIconPath(const QUrl &url)
{
    m_collectedIconPath = url;
    if (toolButton_collect->isChecked())
        toolButton_collect->setIcon(skinIcon(url));
}

void VXPluginMgrToolBar::setUnCollectedIconPath(const QUrl &url)
{
    m_unCollectedIconPath = url;
    if (!toolButton_collect->isChecked())
        toolButton_collect->setIcon(skinIcon(url));
}

bool VXPluginMgrToolBar::isCollected() const
{
    return toolButton_collect->isChecked();
}

void VXPluginMgrToolBar::applyCollectLook()
{
    const bool checked = toolButton_collect->isChecked();
    toolButton_collect->setText(checked ? QStringLiteral("取消收藏") : QStringLiteral("收藏"));
    toolButton_collect->setIcon(skinIcon(checked ? m_collectedIconPath : m_unCollectedIconPath));
}

void VXPluginMgrToolBar::setCollected(bool collected)
{
    toolButton_collect->setChecked(collected);
    applyCollectLook();
}

void VXPluginMgrToolBar::toggleCollect()
{
    toolButton_collect->setChecked(!toolButton_collect->isChecked());
    on_toolButton_collect_clicked();
}

void VXPluginMgrToolBar::on_toolButton_collect_clicked()
{
    const bool checked = toolButton_collect->isChecked();
    VxMessageBox box(QStringLiteral("提醒"), checked ? QStringLiteral("是否确认收藏? ") : QStringLiteral("是否确认取消收藏? "),
                     3, HCore::instance()->mainWindow(), 0);
    if (box.exec() != 1) {
        toolButton_collect->setChecked(!checked);
        emit signalChangeCollectStateJustStatue(!checked);
        return;
    }
    applyCollectLook();
    emit signalChangeCollectState(toolButton_collect->isChecked());
}

void VXPluginMgrToolBar::setCustomMenu(bool custom)
{
    customMenu = custom;
    toolButton_collect->setVisible(custom);
    toolButton_savelayout->setVisible(!custom && FrameHelpers::isSysAdminLogin());
}

void VXPluginMgrToolBar::setAccountVisible(bool visible)
{
    if (visible == m_accountVisible)
        return;
    m_accountVisible = visible;
    refreshTradeAccounts();
}

void VXPluginMgrToolBar::setRecoverVisible(bool visible)
{
    m_recoverVisible = visible;
    pushButton_recover->setVisible(visible);
}

void VXPluginMgrToolBar::setMutableChecked(bool checked)
{
    pushButton_fix->setChecked(checked);
}

bool VXPluginMgrToolBar::isMutableChecked() const
{
    return pushButton_fix->isChecked();
}

QVariant VXPluginMgrToolBar::toolBarData() const
{
    QVariantMap data;
    data.insert(Quorix_Fields::UserAccount::tradingAccount, comboBox_tradingaccount->currentText());
    data.insert(QStringLiteral("bMutable"), pushButton_fix->isChecked());
    return data;
}

void VXPluginMgrToolBar::setToolBarData(const QVariant &value)
{
    const QVariantMap data = value.toMap();
    comboBox_tradingaccount->setCurrentText(data.value(Quorix_Fields::UserAccount::tradingAccount).toString());
    pushButton_fix->setChecked(data.value(QStringLiteral("bMutable")).toBool());
}

void VXPluginMgrToolBar::setMenuProperties(const QVariantMap &properties)
{
    m_menuProperties = properties;
    const QString key = QStringLiteral("menuProperty_AccountVisible");
    if (properties.contains(key))
        setAccountVisible(properties.value(key).toBool());
}

QString VXPluginMgrToolBar::menuPropertiesJson() const
{
    QJsonObject object;
    for (auto it = m_menuProperties.cbegin(); it != m_menuProperties.cend(); ++it)
        object.insert(it.key(), it.value().toString());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QStringList VXPluginMgrToolBar::tradeAccounts() const
{
    return CBusinessDataBase::GetInstance()->GetTradeAccountList({Quorix_Values::AuthorityType::AccountTrade});
}

void VXPluginMgrToolBar::refreshTradeAccounts()
{
    label_tradtradingaccount->hide();
    comboBox_tradingaccount->hide();
    const QStringList accounts = tradeAccounts();
    if (accounts.isEmpty())
        return;
    comboBox_tradingaccount->clear();
    comboBox_tradingaccount->addItems(accounts);
    if (m_accountVisible) {
        label_tradtradingaccount->show();
        comboBox_tradingaccount->show();
    }
}

void VXPluginMgrToolBar::slotTradeAccountChanged(QString s)
{
    if (s.isEmpty())
        return;
    emit signalAccountChanged(CBusinessDataBase::GetInstance()->GetAccountDetailsByTradinngAccount(s));
}

void VXPluginMgrToolBar::on_toolButton_savelayout_clicked() { emit signalSaveLayout(); }
void VXPluginMgrToolBar::on_toolButton_saveas_clicked() { emit signalCopyLayout(); }
void VXPluginMgrToolBar::on_pushButton_recover_clicked() { emit signalRecover(); }

void VXPluginMgrToolBar::on_pushButton_setting_clicked()
{
    if (!FrameHelpers::isSysAdminLogin())
        return;
    QVariantMap properties = m_menuProperties;
    if (MainFrameServices::current()->editMenuProperties(this, properties))
        m_menuProperties = properties;
}

void VXPluginMgrToolBar::showToolBar()
{
    setWindowOpacity(1);
    const bool admin = FrameHelpers::isSysAdminLogin();
    if (customMenu)
        toolButton_collect->show();
    else if (admin)
        toolButton_savelayout->show();
    toolButton_saveas->show();
    if (!tradeAccounts().isEmpty() && m_accountVisible) {
        label_tradtradingaccount->show();
        comboBox_tradingaccount->show();
    }
    pushButton_fix->show();
    if (m_recoverVisible)
        pushButton_recover->show();
    if (admin)
        pushButton_setting->show();
}

void VXPluginMgrToolBar::hideToolBar()
{
    setWindowOpacity(0);
    for (QWidget *w : {static_cast<QWidget *>(toolButton_collect), static_cast<QWidget *>(toolButton_savelayout),
                       static_cast<QWidget *>(toolButton_saveas), static_cast<QWidget *>(label_tradtradingaccount),
                       static_cast<QWidget *>(comboBox_tradingaccount), static_cast<QWidget *>(pushButton_fix),
                       static_cast<QWidget *>(pushButton_recover), static_cast<QWidget *>(pushButton_setting)})
        w->hide();
}
