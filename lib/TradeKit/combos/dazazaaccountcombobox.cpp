#include "dazazaaccountcombobox.h"

#include <TradeKit/tradekit.h>

#include <TradeVocabulary/dazaza_values.h>
#include <vxcore/hcore.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace {
const QString kNoAccount = QStringLiteral("未绑定资产账号");
const QString kAllAccounts = QStringLiteral("全部账号");
} // namespace

DazazaAccountComboBox::DazazaAccountComboBox(QWidget *parent, DisplayMode mode)
    : DazazaComboBox(parent), m_mode(mode)
{
    setMinimumWidth(m_mode == ShowFundAccount || m_mode == ShowAccountName ? 70 : 120);
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaAccountComboBox.css"));
    rebuildItems(false);
    connectTips(true);
    connect(this, &QComboBox::currentTextChanged, this, &DazazaAccountComboBox::slotCurrentTextChanged);
    SetAutoDisable(true);
    setToolTipDuration(3000);
}

void DazazaAccountComboBox::connectTips(bool on)
{
    for (const QMetaObject::Connection &c : qAsConst(m_tipConnections))
        disconnect(c);
    m_tipConnections.clear();
    if (!on)
        return;
    m_tipConnections << connect(view(), &QAbstractItemView::entered, this, &DazazaAccountComboBox::slotIndexEntered);
    m_tipConnections << connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                &DazazaAccountComboBox::slotHighlightChanged);
    m_tipConnections << connect(this, &DazazaAccountComboBox::signalPopupHide, this,
                                &DazazaAccountComboBox::slotPopupHide);
}

void DazazaAccountComboBox::setStyleType(const QString &type)
{
    if (type == m_styleType)
        return;
    m_styleType = type;
    repolish();
}

QString DazazaAccountComboBox::computeStyleType() const
{
    const QString current = currentData().toString();
    if (m_passStatus && !current.isEmpty()
        && m_table.value(current).value(PassStatus) != Dazaza_Values::PassStatus::Checked)
        return QStringLiteral("noAccount");
    return QString();
}

void DazazaAccountComboBox::rebuildItems(bool emitChange)
{
    Q_UNUSED(emitChange)
    QStringList texts;
    QStringList data;
    for (const QString &account : qAsConst(m_order)) {
        const QStringList rec = m_table.value(account);
        QString name = rec.value(FundAbbr).isEmpty() ? rec.value(FundAccountName) : rec.value(FundAbbr);
        if (m_passStatus) {
            if (rec.value(PassStatus) == Dazaza_Values::PassStatus::Unchecked)
                name = QStringLiteral("【未校验】");
            else if (rec.value(PassStatus) == Dazaza_Values::PassStatus::Expired)
                name = QStringLiteral("【已失效】");
        }
        QString text;
        if (m_mode == ShowFundAccount)
            text = rec.value(FundAccount);
        else if (m_mode == ShowAccountName)
            text = name;
        else
            text = rec.value(FundAccount) + QStringLiteral("  ") + name;
        texts << text;
        data << account;
    }
    if (m_order.isEmpty()) {
        ResetItemsList(QStringList{kNoAccount}, QStringList{QString()}, true, false);
        setStyleType(QStringLiteral("noAccount"));
        const bool blocked = blockSignals(true);
        selectFirstItem();
        blockSignals(blocked);
    } else {
        if (m_allAccounts) {
            texts.prepend(kAllAccounts);
            data.prepend(QString());
        }
        ResetItemsList(texts, data, true, true);
        setStyleType(computeStyleType());
    }
}

void DazazaAccountComboBox::SetAccountList(const QList<tagUserAccountInfo> &accounts)
{
    const QString before = currentData().toString();
    m_order.clear();
    m_table.clear();
    for (const tagUserAccountInfo &a : accounts) {
        m_table.insert(a.tradingAccount, {a.tradingAccount, a.fundAccount, a.fundAccountName, a.fundAccountType,
                                          a.extSystemCode, a.fundAbbr, a.passStatus, a.clientNo});
        m_order << a.tradingAccount;
    }
    rebuildItems(false);
    const QString after = currentData().toString();
    if (after != before) {
        qInfo().noquote() << "DazazaAccountComboBox::SetAccountList" << QStringLiteral("账户初始化为：%1").arg(currentText());
        emit signalAccountChanged(after);
    }
}

void DazazaAccountComboBox::SetDisplayMode(DisplayMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    rebuildItems(false);
    setMinimumWidth(m_mode == ShowFundAccount || m_mode == ShowAccountName ? 70 : 120);
}

void DazazaAccountComboBox::SetAllAccountEnable(bool on)
{
    if (on == m_allAccounts)
        return;
    m_allAccounts = on;
    const bool blocked = blockSignals(true);
    if (on) {
        if (findText(kAllAccounts, Qt::MatchExactly) < 0 && count() > 0
            && findText(kNoAccount, Qt::MatchExactly) < 0) {
            insertItem(0, kAllAccounts, QString());
            setCurrentIndex(0);
        }
    } else {
        const int at = findText(kAllAccounts, Qt::MatchExactly);
        if (at >= 0)
            removeItem(at);
    }
    blockSignals(blocked);
    ResetEnable();
}

void DazazaAccountComboBox::SetPassStatusShow(bool on)
{
    if (on == m_passStatus)
        return;
    m_passStatus = on;
    rebuildItems(false);
}

void DazazaAccountComboBox::SetToolTipsOn(int mode)
{
    if (mode == m_tipMode)
        return;
    const bool wasOff = m_tipMode == ToolTipsOff;
    m_tipMode = mode;
    if (mode == ToolTipsOff)
        connectTips(false);
    else if (wasOff)
        connectTips(true);
}

bool DazazaAccountComboBox::IsAllAccountSelected() const
{
    if (!m_allAccounts)
        return false;
    return currentText() == kAllAccounts || currentText() == kNoAccount;
}

QString DazazaAccountComboBox::GetCurTradingAccount() const
{
    return currentIndex() >= 0 ? currentData().toString() : QString();
}

QString DazazaAccountComboBox::currentField(Field field) const
{
    const QString account = GetCurTradingAccount();
    if (account.isEmpty())
        return QString();
    return m_table.value(account).value(field);
}

QString DazazaAccountComboBox::GetCurFundAccount() const
{
    return currentField(FundAccount);
}

QString DazazaAccountComboBox::GetCurFundAccountName() const
{
    return currentField(FundAccountName);
}

QString DazazaAccountComboBox::GetCurAccountAssetProp() const
{
    return currentField(FundAccountType);
}

QString DazazaAccountComboBox::GetCurExtSystemCode() const
{
    return currentField(ExtSystemCode);
}

QString DazazaAccountComboBox::GetCurrentClientNo() const
{
    return currentField(ClientNo);
}

QStringList DazazaAccountComboBox::GetAllTradingAccountList() const
{
    return m_table.keys();
}

bool DazazaAccountComboBox::SetCurTradingAccount(const QString &tradingAccount)
{
    const int at = findData(tradingAccount);
    if (at < 0 || tradingAccount.isEmpty()) {
        selectFirstItem();
        return false;
    }
    setCurrentIndex(at);
    return true;
}

bool DazazaAccountComboBox::SetCurFundAccount(const QString &fundAccount)
{
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
        if (it.value().value(FundAccount) != fundAccount)
            continue;
        const int at = findData(it.key());
        if (at < 0) {
            selectFirstItem();
            return false;
        }
        setCurrentIndex(at);
        return true;
    }
    return false;
}

void DazazaAccountComboBox::slotCurrentTextChanged()
{
    const QString account = currentData().toString();
    const QString status = m_table.value(account).value(PassStatus);
    if (m_passStatus
        && (status == Dazaza_Values::PassStatus::Unchecked || status == Dazaza_Values::PassStatus::Expired)) {
        const QString what = status == Dazaza_Values::PassStatus::Unchecked ? QStringLiteral("未校验")
                                                                             : QStringLiteral("已失效");
        TradeKit::ShowTipMsgBox(
            QStringLiteral("您选中的账号密码%1，请至右上角【设置】->【密码设置】界面校验密码并重新登录客户端。").arg(what),
            this);
    }
    qInfo().noquote() << "DazazaAccountComboBox::slotCurrentTextChanged" << QStringLiteral("账户切换到：%1").arg(currentText());
    emit signalAccountChanged(account);
    if (m_passStatus)
        setStyleType(computeStyleType());
}

void DazazaAccountComboBox::showItemTip(const QString &text)
{
    if (!isVisible() || text.isEmpty())
        return;
    const QFontMetrics metrics(QApplication::font());
    QPoint pos = mapToGlobal(QPoint(width() + 5, 0));
    QScreen *scr = screen();
    const QRect avail = scr ? scr->availableGeometry() : QRect();
    if (avail.isValid() && pos.x() + width() >= avail.right())
        pos.rx() -= width() + qMin(metrics.horizontalAdvance(text) + 20, 300);
    QToolTip::showText(pos, text, this, QRect(), 3000);
}

void DazazaAccountComboBox::slotHighlightChanged(int nIndex)
{
    showItemTip(itemText(nIndex));
}

void DazazaAccountComboBox::slotPopupHide()
{
    showItemTip(currentText());
}

void DazazaAccountComboBox::slotIndexEntered(const QModelIndex &index)
{
    showItemTip(index.data().toString());
}

void DazazaAccountComboBox::enterEvent(QEvent *event)
{
    slotPopupHide();
    DazazaComboBox::enterEvent(event);
}

void DazazaAccountComboBox::hidePopup()
{
    emit signalPopupHide();
    DazazaComboBox::hidePopup();
}

void DazazaAccountComboBox::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

DazazaAccountMultiBox::DazazaAccountMultiBox(QWidget *parent) : VxMultiComboBox(parent)
{
    setWidget(this);
    setMinimumWidth(150);
    setNoSelectedText(QStringLiteral("全部账户"));
    resizeListWidth(300);
}

void DazazaAccountMultiBox::SetAccountList(const QList<tagUserAccountInfo> &accounts)
{
    m_accounts.clear();
    clear();
    for (const tagUserAccountInfo &a : accounts) {
        m_accounts.insert(a.tradingAccount, a);
        const QString name = a.fundAbbr.isEmpty() ? a.fundAccountName : a.fundAbbr;
        addItem(a.fundAccount + QStringLiteral("  ") + name, a.tradingAccount);
    }
}

QStringList DazazaAccountMultiBox::GetAllTradingAccountList() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemData(i, Qt::UserRole).toString();
    return out;
}

QStringList DazazaAccountMultiBox::GetAllFundAccountList() const
{
    QStringList out;
    for (const tagUserAccountInfo &a : m_accounts)
        out << a.fundAccount;
    return out;
}

QStringList DazazaAccountMultiBox::GetSelectedTradingAccountList() const
{
    QStringList out;
    for (const QVariant &v : getCurrentSelectedIndexData())
        out << v.toString();
    return out.isEmpty() ? GetAllTradingAccountList() : out;
}

QStringList DazazaAccountMultiBox::GetSelectedFundAccountList() const
{
    QStringList out;
    for (const QString &t : GetSelectedTradingAccountList())
        out << m_accounts.value(t).fundAccount;
    return out;
}
