#pragma once

// Account choosers: a single-choice box over the user's trading accounts
// with an all-accounts entry, pass-status marks and warning, and a
// multi-choice box over the framework's check-box combo box.

#include <TradeKit/dazazacombobox.h>
#include <TradeKit/inputstatusstyle.h>

#include <vxbusinessdata/useraccountinfo.h>
#include <vxwidget/vxmulticombobox.h>

#include <QMetaObject>

class TRADEKIT_EXPORT DazazaAccountComboBox : public DazazaComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString styleType READ styleType WRITE setStyleType)
public:
    enum DisplayMode { ShowFundAccount = 0, ShowAccountName = 1, ShowFundAccountAndName = 2 };
    enum ToolTipMode { ToolTipsOn = 1, ToolTipsOff = 2 };

    explicit DazazaAccountComboBox(QWidget *parent = nullptr, DisplayMode mode = ShowFundAccountAndName);

    void SetAccountList(const QList<tagUserAccountInfo> &accounts);
    void SetDisplayMode(DisplayMode mode);
    void SetAllAccountEnable(bool on);
    void SetPassStatusShow(bool on);
    void SetToolTipsOn(int mode);
    bool IsAllAccountSelected() const;
    QString GetCurTradingAccount() const;
    QString GetCurFundAccount() const;
    QString GetCurFundAccountName() const;
    QString GetCurAccountAssetProp() const;
    QString GetCurExtSystemCode() const;
    QString GetCurrentClientNo() const;
    QStringList GetAllTradingAccountList() const;
    bool SetCurTradingAccount(const QString &tradingAccount);
    bool SetCurFundAccount(const QString &fundAccount);
    QString styleType() const { return m_styleType; }
    void setStyleType(const QString &type);
    void hidePopup() override;
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalAccountChanged(const QString &tradingAccount);
    void signalPopupHide();

private slots:
    void slotHighlightChanged(int nIndex);
    void slotPopupHide();
    void slotCurrentTextChanged();
    void slotIndexEntered(const QModelIndex &index);

protected:
    void enterEvent(QEvent *event) override;

private:
    enum Field { TradingAccount, FundAccount, FundAccountName, FundAccountType, ExtSystemCode, FundAbbr,
                 PassStatus, ClientNo };
    void rebuildItems(bool emitChange);
    QString currentField(Field field) const;
    QString computeStyleType() const;
    void showItemTip(const QString &text);
    void connectTips(bool on);

    QStringList m_order;
    QMap<QString, QStringList> m_table;
    DisplayMode m_mode = ShowFundAccountAndName;
    QString m_styleType;
    int m_tipMode = ToolTipsOn;
    bool m_allAccounts = false;
    bool m_passStatus = false;
    QList<QMetaObject::Connection> m_tipConnections;
};

class TRADEKIT_EXPORT DazazaAccountMultiBox : public VxMultiComboBox, public InputStatusStyle
{
    Q_OBJECT
public:
    explicit DazazaAccountMultiBox(QWidget *parent = nullptr);

    void SetAccountList(const QList<tagUserAccountInfo> &accounts);
    QStringList GetAllTradingAccountList() const;
    QStringList GetAllFundAccountList() const;
    QStringList GetSelectedTradingAccountList() const;
    QStringList GetSelectedFundAccountList() const;

private:
    QMap<QString, tagUserAccountInfo> m_accounts;
};
