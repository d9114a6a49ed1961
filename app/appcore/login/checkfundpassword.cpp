#include "checkfundpassword.h"

#include <TradeKit/boxes/tradekit.h>
#include <TradeKit/buttons/dazazapushbutton.h>
#include <TradeKit/labels/dazazalabels.h>
#include <TradeUtils/kernel/tradeutils.h>
#include <TradeVocabulary/dazaza_values.h>
#include <vxwidget/dialogs/vxdialog.h>
#include <vxwidget/itemviews/vxtabledefine.h>
#include <vxwidget/itemviews/vxtableview.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCheckSucceeded = QStringLiteral("密码校验成功！");
const QSize kButtonSize(80, 20);
constexpr int kButtonColumn = 3;
constexpr int kGridDotted = 3;

QString accountKindText(const QString &assetProp)
{
    if (assetProp == QLatin1String("0"))
        return QStringLiteral("证券账户");
    if (assetProp == QLatin1String("7"))
        return QStringLiteral("信用账户");
    if (assetProp == QLatin1String("9"))
        return QStringLiteral("期货账户");
    if (assetProp.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("期权账户");
    return assetProp;
}

QVariantMap cell(const QVariant &display, const QVariant &user)
{
    return {{VxTableKeys::DisplayRole, display}, {VxTableKeys::UserRole, user}};
}

} // namespace

AccountViewModelDelegate::AccountViewModelDelegate(QObject *parent)
    : VxItemModelDeletage(parent)
{
    m_look.setStyleSheet(QStringLiteral(
        "QPushButton{border: none; background-color: #1A2028;}                            "
        "QPushButton:hover{background-color:#2191EC;}                            "
        "QPushButton:pressed {background-color: #2191EC;}"));
}

QRect AccountViewModelDelegate::buttonRect(const QRect &cell)
{
    QRect r(QPoint(0, 0), kButtonSize);
    r.moveCenter(cell.center());
    return r;
}

void AccountViewModelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    if (index.column() != kButtonColumn) {
        VxItemModelDeletage::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    VxItemModelDeletage::paint(painter, plain, index);

    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("校验");
    button.state = QStyle::State_Enabled;
    if (button.rect.contains(m_mousePos)) {
        if (m_state == 0)
            button.state |= QStyle::State_MouseOver;
        else if (m_state == 1)
            button.state |= QStyle::State_Sunken;
    }
    m_look.style()->drawControl(QStyle::CE_PushButton, &button, painter, &m_look);
}

bool AccountViewModelDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                           const QModelIndex &index)
{
    if (index.column() != kButtonColumn)
        return false;
    m_state = -1;
    const auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    m_mousePos = mouse->pos();
    if (!buttonRect(option.rect).contains(m_mousePos))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_state = 1;
        emit signalPushButtonPressed(index.row());
    } else if (event->type() == QEvent::MouseMove) {
        m_state = 0;
    }
    return true;
}

checkFundPassword::checkFundPassword(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("checkFundPassword"));
    setWindowTitle(QStringLiteral("Form"));
    resize(486, 300);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(9, 9, 9, 9);
    m_label = new QLabel(QStringLiteral("以下资产账号未检验交易密码或密码已失效，请校验！"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("\ncolor: rgb(255, 0, 0);"));
    m_table = new VxTableView(this);
    m_table->setObjectName(QStringLiteral("checkTable"));
    auto *row = new QHBoxLayout;
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_ensure = new QPushButton(QStringLiteral("确认"), this);
    m_ensure->setObjectName(QStringLiteral("ensureButton"));
    m_ensure->setEnabled(false);
    m_later = new QPushButton(QStringLiteral("暂不校验"), this);
    m_later->setObjectName(QStringLiteral("ensureButton_2"));
    m_later->setMinimumSize(80, 20);
    row->addWidget(m_label2, 9);
    row->addWidget(m_ensure, 1);
    row->addWidget(m_later, 1);
    column->addWidget(m_label, 1);
    column->addWidget(m_table, 9);
    column->addLayout(row, 1);

    QList<QVariantMap> heads;
    for (const QString &title : {QStringLiteral("账户名称"), QStringLiteral("账户类型"), QStringLiteral("资金账户"),
                                 QStringLiteral("操作")})
        heads.append({{VxTableKeys::HeadDisplayRole, title}});
    m_table->setHeadList(heads);
    for (int c = 0; c < heads.size(); ++c)
        m_table->setColumnTextAlignment(c, Qt::AlignCenter);

    connect(m_ensure, &QPushButton::clicked, this, &checkFundPassword::on_ensureButton_clicked);
    connect(m_later, &QPushButton::clicked, this, &checkFundPassword::on_ensureButton_2_clicked);
}

void checkFundPassword::loadAccounts(const QList<VxBindAccountInfo> &accounts)
{
    m_table->clear();
    int added = 0;
    for (const VxBindAccountInfo &a : accounts) {
        if (a.passStatus == QLatin1String("1"))
            continue;
        VxTableView::Record record;
        record.insert(0, cell(a.accountName, a.extSystemCode));
        record.insert(1, cell(accountKindText(a.assetProp), a.assetProp));
        record.insert(2, cell(a.fundAccount, a.tradingAccount));
        record.insert(3, QVariantMap());
        m_table->addRecordData(record);
        ++added;
    }
    if (added == 0) {
        m_label->hide();
        m_ensure->setEnabled(true);
        m_label2->setText(QStringLiteral("您已完成账号密码校验，点击确认即可登陆！"));
    }
    if (!m_delegate) {
        m_delegate = new AccountViewModelDelegate(this);
        m_table->setVxTableItemDelegate(m_delegate);
        m_table->setGridLineStyle(kGridDotted);
        connect(m_delegate, &AccountViewModelDelegate::signalPushButtonPressed, this,
                &checkFundPassword::slotPushButtonPressed);
    }
}

void checkFundPassword::on_ensureButton_clicked()
{
    emit signalEnsure(0);
}

void checkFundPassword::on_ensureButton_2_clicked()
{
    if (TradeKit::ShowQuestionMsgBox(QStringLiteral("未完成密码校验的资产账号，无法进行交易等操作，确认不校验吗？"), this)
        == 1)
        emit signalCancel(0);
}

void checkFundPassword::slotPushButtonPressed(int row)
{
    const VxTableView::Record record = m_table->getRowData(row);
    const QString extSystemCode = record.value(0).value(VxTableKeys::UserRole).toString();
    const QString tradingAccount = record.value(2).value(VxTableKeys::UserRole).toString();
    const QString fundAccount = record.value(2).value(VxTableKeys::DisplayRole).toString();
    auto *window = new CheckFundation(nullptr, fundAccount, tradingAccount, extSystemCode);
    connect(this, &checkFundPassword::signalCheckPasswordResponse, window, &CheckFundation::getCheckResult);
    connect(window, &CheckFundation::checkAccountPassword, this, &checkFundPassword::slotCheckPassword);
    window->resize(500, 300);
    auto *dialog = new VxDialog(QStringLiteral("交易密码校验"), true, this, 0, true, true, 2);
    connect(window, &CheckFundation::signalCloseDlg, dialog, &VxDialog::slotClosePluginWidget);
    window->setParent(dialog);
    dialog->setContentsMargins(0, 0, 0, 0);
    dialog->addWidget(window);
    dialog->move(TradeUtils::GetWidgetPos(dialog, PosCenter));
    dialog->exec();
    delete dialog;
}

void checkFundPassword::slotCheckPassword(const QString &tradingAccount, const QString &password)
{
    emit signalMainCheckPassword(tradingAccount, password);
}

void checkFundPassword::slotGetMainCheckResponse(const QString &text, const QList<VxBindAccountInfo> &accounts)
{
    if (text == kCheckSucceeded)
        loadAccounts(accounts);
    emit signalCheckPasswordResponse(text);
}

CheckFundation::CheckFundation(QWidget *parent, const QString &fundAccount, const QString &tradingAccount,
                               const QString &extSystemCode)
    : QWidget(parent)
    , m_fundAccount(fundAccount)
    , m_tradingAccount(tradingAccount)
    , m_extSystemCode(extSystemCode)
{
    setObjectName(QStringLiteral("CheckFundation"));
    setWindowTitle(QStringLiteral("Form"));
    resize(592, 245);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(17, 17, 20, 17);

    m_resultArea = new QWidget(this);
    m_resultArea->setObjectName(QStringLiteral("widget_CheckResult"));
    m_resultArea->setFixedHeight(33);
    m_resultArea->setMinimumWidth(460);
    auto *resultRow = new QHBoxLayout(m_resultArea);
    resultRow->setContentsMargins(0, 0, 0, 3);
    m_resultIcon = new DazazaPushButton(m_resultArea);
    m_resultIcon->setObjectName(QStringLiteral("pushButton_CheckResult"));
    m_resultIcon->setFixedSize(14, 14);
    m_result = new DazazaColorLabel(m_resultArea);
    m_result->setObjectName(QStringLiteral("label_CheckResult"));
    m_result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_result->setMinimumHeight(20);
    resultRow->addWidget(m_resultIcon);
    resultRow->addWidget(m_result);
    grid->addWidget(m_resultArea, 0, 0, 1, 2);

    auto *inner = new QGridLayout;
    auto *accountLabel = new DazazaHintLabel(QStringLiteral("资产账号："), this);
    accountLabel->setObjectName(QStringLiteral("label_2"));
    auto *account = new QLabel(this);
    account->setObjectName(QStringLiteral("label_fundAccount"));
    auto *passwordLabel = new DazazaHintLabel(QStringLiteral("交易密码："), this);
    passwordLabel->setObjectName(QStringLiteral("label"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lineEdit_password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase
                                    | Qt::ImhNoPredictiveText);
    inner->addWidget(accountLabel, 0, 0);
    inner->addWidget(account, 0, 1);
    inner->addWidget(passwordLabel, 1, 0);
    inner->addWidget(m_password, 1, 1);
    grid->addLayout(inner, 2, 0);

    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch();
    m_check = new DazazaPushButton(QStringLiteral("确认校验"), this);
    m_check->setObjectName(QStringLiteral("pushButton"));
    m_check->setFocusPolicy(Qt::NoFocus);
    buttonColumn->addWidget(m_check);
    grid->addLayout(buttonColumn, 2, 1);

    m_fastTip = new DazazaWarningLabel(this);
    m_fastTip->setObjectName(QStringLiteral("label_fastAccount"));
    grid->addWidget(m_fastTip, 3, 0);
    m_futuresTip = new DazazaWarningLabel(this);
    m_futuresTip->setObjectName(QStringLiteral("label_futuresAccount"));
    m_futuresTip->setWordWrap(true);
    grid->addWidget(m_futuresTip, 4, 0, 1, 2);
    m_noTradeTimeTip = new DazazaWarningLabel(this);
    m_noTradeTimeTip->setObjectName(QStringLiteral("label_normalNoTradeTimeTip"));
    m_noTradeTimeTip->setWordWrap(true);
    grid->addWidget(m_noTradeTimeTip, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
    m_close = new DazazaPushButton(QStringLiteral("关闭"), this);
    m_close->setObjectName(QStringLiteral("pushButton_closeNew"));
    m_close->setFixedSize(89, 23);
    grid->addWidget(m_close, 8, 1);
    setTabOrder(m_password, m_check);

    m_result->clear();
    m_password->setPlaceholderText(QStringLiteral("请输入交易密码"));
    m_fastTip->hide();
    m_futuresTip->hide();
    m_noTradeTimeTip->hide();
    if (m_extSystemCode == Dazaza_Values::CounterSysCode::CTP) {
        m_futuresTip->setText(QStringLiteral(
            "*期货密码可校验时间：8:30~17:30，20:55~23:30，建议密码校验完成后的T+1日交易（T日21点之后完成密码检验的，T+2日交易），原因：T日因交易费率、保证金率尚未同步，会出现资金、持仓数据延时更新的问题！"));
        m_futuresTip->show();
    } else {
        m_password->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,50}")), m_password));
    }
    if (m_extSystemCode == Dazaza_Values::CounterSysCode::FAST_VX) {
        m_fastTip->setText(QStringLiteral("*快速订单子系统用户请于交易日8:50-17:00进行密码校验"));
        m_fastTip->show();
    }
    m_check->setStyleType(DazazaPushButton::BtnStyleType::Highlight);
    m_resultIcon->setStyleType(DazazaPushButton::BtnStyleType::Icon);
    m_password->setFocus();
    account->setText(m_fundAccount);
    m_resultArea->hide();
    connect(m_password, &QLineEdit::textEdited, this, &CheckFundation::slotClearResultLabel);
    connect(m_close, &QPushButton::clicked, this, &CheckFundation::signalCloseDlg);
    connect(m_check, &QPushButton::clicked, this, &CheckFundation::on_pushButton_clicked);
}

void CheckFundation::getCheckResult(const QString &text)
{
    showCheckResult(text);
}

void CheckFundation::on_pushButton_clicked()
{
    if (m_password->text().isEmpty()) {
        showCheckResult(QStringLiteral("输入为空，请重新输入"));
        return;
    }
    emit checkAccountPassword(m_tradingAccount, m_password->text());
    m_check->setEnabled(false);
    QTimer::singleShot(2000, m_check, [button = m_check] { button->setEnabled(true); });
}

void CheckFundation::slotClearResultLabel(const QString &)
{
    showCheckResult(QString());
}

void CheckFundation::showCheckResult(const QString &text)
{
    QString shown = text;
    m_check->show();
    if (text == kCheckSucceeded) {
        m_check->hide();
        m_close->setStyleType(DazazaPushButton::BtnStyleType::Highlight);
        m_resultArea->show();
        shown = QStringLiteral("交易密码校验成功，请重启客户端以生效！");
        m_result->SetColorMode(-1);
        m_resultIcon->setIcon(QIcon(QStringLiteral("res/skins/navyblue/images/bottom/success.png")));
        const QString tip = QStringLiteral(
            "提醒：资产密码校验成功，系统非交易时间段内（非8:30~16:50时间段内），系统暂未同步该资产账号的资金、持仓等信息，请于交易时间登录客户端查看。");
        m_noTradeTimeTip->setText(tip);
        m_noTradeTimeTip->setToolTip(tip);
        m_noTradeTimeTip->show();
    } else if (!text.isEmpty()) {
        m_check->setText(QStringLiteral("重新校验"));
        m_resultArea->show();
        m_resultIcon->setIcon(QIcon(QStringLiteral("res/skins/navyblue/images/bottom/fail.png")));
        m_result->SetColorMode(1);
    } else {
        m_check->setText(QStringLiteral("确认校验"));
        m_resultArea->hide();
    }
    m_result->setText(TradeUtils::GetElidedText(m_result->font(), shown, m_result->width()));
    m_result->setToolTip(shown);
}
