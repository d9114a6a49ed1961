#pragma once

// The trading-password check of the user's asset accounts: the list of the
// accounts whose password is not checked, its "校验" button delegate, and the
// per-account window where the password is typed.

#include "../appcore_global.h"
#include "hloginmainscreen.h"

#include <vxwidget/itemviews/vxitemmodeldeletage.h>

#include <QPoint>
#include <QPushButton>
#include <QWidget>

class DazazaColorLabel;
class DazazaPushButton;
class DazazaWarningLabel;
class QLabel;
class QLineEdit;
class VxTableView;

class APPCORE_EXPORT AccountViewModelDelegate : public VxItemModelDeletage
{
    Q_OBJECT
public:
    explicit AccountViewModelDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The "校验" button's rectangle inside a cell.
    static QRect buttonRect(const QRect &cell);

signals:
    void signalPushButtonPressed(int row);

private:
    QPoint m_mousePos;
    QPushButton m_look;
    int m_state = -1;
};

class APPCORE_EXPORT checkFundPassword : public QWidget
{
    Q_OBJECT
public:
    explicit checkFundPassword(QWidget *parent = nullptr);

    void loadAccounts(const QList<VxBindAccountInfo> &accounts);
    VxTableView *table() const { return m_table; }

signals:
    void signalEnsure(int code);
    void signalCancel(int code);
    void signalCheckPasswordResponse(const QString &text);
    void signalMainCheckPassword(const QString &tradingAccount, const QString &password);

public slots:
    void on_ensureButton_clicked();
    void on_ensureButton_2_clicked();
    void slotPushButtonPressed(int row);
    void slotCheckPassword(const QString &tradingAccount, const QString &password);
    void slotGetMainCheckResponse(const QString &text, const QList<VxBindAccountInfo> &accounts);

private:
    QLabel *m_label = nullptr;
    QLabel *m_label2 = nullptr;
    VxTableView *m_table = nullptr;
    QPushButton *m_ensure = nullptr;
    QPushButton *m_later = nullptr;
    AccountViewModelDelegate *m_delegate = nullptr;
};

class APPCORE_EXPORT CheckFundation : public QWidget
{
    Q_OBJECT
public:
    CheckFundation(QWidget *parent, const QString &fundAccount, const QString &tradingAccount,
                   const QString &extSystemCode);

    void showCheckResult(const QString &text);

signals:
    void checkAccountPassword(const QString &strFundAccount, const QString &strPassword);
    void signalCloseDlg();

public slots:
    void getCheckResult(const QString &text);
    void on_pushButton_clicked();
    void slotClearResultLabel(const QString &text);

private:
    QString m_fundAccount;
    QString m_tradingAccount;
    QString m_extSystemCode;
    QWidget *m_resultArea = nullptr;
    DazazaPushButton *m_resultIcon = nullptr;
    DazazaColorLabel *m_result = nullptr;
    QLineEdit *m_password = nullptr;
    DazazaPushButton *m_check = nullptr;
    DazazaPushButton *m_close = nullptr;
    DazazaWarningLabel *m_fastTip = nullptr;
    DazazaWarningLabel *m_futuresTip = nullptr;
    DazazaWarningLabel *m_noTradeTimeTip = nullptr;
};
