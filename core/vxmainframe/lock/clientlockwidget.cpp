#include "clientlockwidget.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxwidget/vxdialog.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

using F = Quorix_Fields;

namespace {
int g_countDownLength = 60;
}

void RebootTipWidget::setCountDownLength(int seconds)
{
    g_countDownLength = seconds;
}

ClientLockWidget::ClientLockWidget(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ClientLockWidgetClass"));
    setWindowTitle(QStringLiteral("Form"));
    resize(519, 340);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(10);
    outer->addItem(new QSpacerItem(150, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(column);
    outer->addItem(new QSpacerItem(149, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *title = new QLabel(QStringLiteral("屏幕已锁定，请输入登录密码解锁"), this);
    title->setObjectName(QStringLiteral("label_Title"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto *userRow = new QHBoxLayout;
    userRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto *userLabel = new QLabel(QStringLiteral("用户名:"), this);
    userLabel->setObjectName(QStringLiteral("label_2"));
    userLabel->setAlignment(Qt::AlignCenter);
    m_userId = new QLabel(this);
    m_userId->setObjectName(QStringLiteral("label_UserID"));
    userRow->addWidget(userLabel);
    userRow->addWidget(m_userId);
    userRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(userRow);
    auto *passRow = new QHBoxLayout;
    passRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *passLabel = new QLabel(QStringLiteral("密码"), this);
    passLabel->setObjectName(QStringLiteral("label_3"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMinimumWidth(100);
    passRow->addWidget(passLabel);
    passRow->addWidget(m_password);
    passRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(passRow);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("label_error"));
    column->addWidget(m_error);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(15);
    auto *ok = new QPushButton(QStringLiteral("确认"), this);
    ok->setObjectName(QStringLiteral("pushButton"));
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("pushButton_2"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QMetaObject::connectSlotsByName(this);

    resize(400, 200);
    setObjectName(QStringLiteral("ClientLockWidget"));
    m_userId->setText(CBusinessDataBase::GetInstance()->GetLoginAccount());
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("clientlockwidget/clientlockwidget.css"));
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &ClientLockWidget::sloShortcutPressed);
    }
}

ClientLockWidget::~ClientLockWidget() = default;

void ClientLockWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void ClientLockWidget::on_pushButton_2_clicked()
{
    m_password->clear();
}

void ClientLockWidget::on_pushButton_clicked()
{
    if (m_password->text().isEmpty()) {
        m_error->setText(QStringLiteral("请输入密码！"));
        return;
    }
    m_error->clear();
    // The password goes only into this in-process request.
    emit sendUnLockRequest({{F::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount()},
                            {F::UserAccount::usrPassword, m_password->text()}});
}

void ClientLockWidget::sloShortcutPressed()
{
    on_pushButton_clicked();
}

void ClientLockWidget::slotUnlockReponse(QVariantMap answer)
{
    m_error->setText(answer.value(F::System::textDescription).toString());
    const QString status = answer.value(F::System::requestExeStatus).toString();
    if (status == Quorix_Values::RequestExeStatus::success) {
        m_error->clear();
        m_password->clear();
        m_wrong = 0;
    } else if (status == Quorix_ErrorCode::CIAM::wrongPassword) {
        ++m_wrong;
        if (m_wrong == 1)
            m_error->setText(QStringLiteral("密码错误，请重新输入！"));
        else if (m_wrong == m_allowed)
            emit signalReload();
        else if (m_wrong < m_allowed)
            m_error->setText(QStringLiteral("密码错误，还剩") + QString::number(m_allowed - m_wrong)
                             + QStringLiteral("次输入机会！"));
    }
}

RebootTipWidget::RebootTipWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RebootTipWidget"));
    resize(380, 100);
    setMinimumSize(380, 100);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(20);
    QMargins m = layout->contentsMargins();
    m.setTop(20);
    layout->setContentsMargins(m);
    m_errorTip = new QLabel(this);
    m_errorTip->setObjectName(QStringLiteral("errorTipLabel"));
    m_errorTip->setWordWrap(true);
    m_errorTip->setIndent(4);
    m_errorTip->setStyleSheet(QStringLiteral("QLabel{font-size:14px;}"));
    m_countDown = new QLabel(this);
    m_countDown->setObjectName(QStringLiteral("countDownLabel"));
    m_countDown->setStyleSheet(QStringLiteral("QLabel{color:#F7931E;}"));
    layout->addWidget(m_errorTip, 1);
    layout->addWidget(m_countDown);
}

RebootTipWidget::~RebootTipWidget()
{
    if (m_timer)
        m_timer->stop();
}

void RebootTipWidget::setTipText(const QString &text)
{
    m_errorTip->setText(text);
}

QString RebootTipWidget::countDownText() const
{
    return m_countDown->text();
}

void RebootTipWidget::execCountDown()
{
    if (!m_dialog) {
        m_dialog = new VxDialog(QStringLiteral("警告"), true, parentWidget(), 1, true, true, 2);
        m_dialog->addWidget(this);
        m_timer = new QTimer(this);
        m_timer->setInterval(1000);
        connect(m_timer, &QTimer::timeout, this, &RebootTipWidget::tick);
    }
    m_length = g_countDownLength;
    m_left = m_length;
    m_countDown->setText(QStringLiteral("%1秒后客户端自动关闭！").arg(m_left));
    m_timer->start();
    m_dialog->exec();
    m_timer->stop();
}

void RebootTipWidget::tick()
{
    --m_left;
    if (m_left < 1) {
        m_dialog->accept();
        return;
    }
    m_countDown->setText(QStringLiteral("%1秒后客户端自动关闭！").arg(m_left));
}
