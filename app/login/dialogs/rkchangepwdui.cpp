#include "rkchangepwdui.h"

#include "../rkloginsettings.h"

#include <appcfgstore/rkappconfig.h>
#include <rkcore/rkbasedlg.h>
#include <rkcore/rkcore.h>
#include <webapiclient/rkloginapi.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kMessageMs = 3000;
const int kCloseDelayMs = 2000;
} // namespace

namespace Ui {

class RkChangePwdUI
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *newPassLabel_3 = nullptr;
    QLineEdit *oldPassLineEdit = nullptr;
    QLabel *newPassLabel_4 = nullptr;
    QLineEdit *newPassLineEdit = nullptr;
    QLabel *newPassLabel_5 = nullptr;
    QLineEdit *newPassLineEdit2 = nullptr;
    QPushButton *stepTwoFinishBtn = nullptr;

    void fieldRow(QWidget *page, const QMargins &margins, const char *labelName, const QString &caption,
                  const char *editName, QLabel *&label, QLineEdit *&edit)
    {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(margins);
        label = new QLabel(caption, page);
        label->setObjectName(QLatin1String(labelName));
        edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(editName));
        edit->setFixedSize(252, 36);
        row->addWidget(label);
        row->addWidget(edit);
        row->addItem(new QSpacerItem(84, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        verticalLayout->addLayout(row);
    }

    void setupUi(QWidget *page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("RkChangePwdUI"));
        page->setFixedSize(470, 284);
        page->setWindowTitle(QStringLiteral("Form"));
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        fieldRow(page, QMargins(0, 18, 0, 0), "newPassLabel_3", QStringLiteral("原密码 :"), "oldPassLineEdit",
                 newPassLabel_3, oldPassLineEdit);
        fieldRow(page, QMargins(0, 20, 0, 0), "newPassLabel_4", QStringLiteral("新密码 :"), "newPassLineEdit",
                 newPassLabel_4, newPassLineEdit);
        fieldRow(page, QMargins(10, 20, 0, 0), "newPassLabel_5", QStringLiteral("重复密码 :"), "newPassLineEdit2",
                 newPassLabel_5, newPassLineEdit2);
        verticalLayout->addItem(new QSpacerItem(20, 45, QSizePolicy::Minimum, QSizePolicy::Fixed));

        auto *buttonRow = new QHBoxLayout;
        buttonRow->setContentsMargins(0, 0, 0, 30);
        buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        stepTwoFinishBtn = new QPushButton(QStringLiteral("修改密码"), page);
        stepTwoFinishBtn->setObjectName(QStringLiteral("stepTwoFinishBtn"));
        stepTwoFinishBtn->setFixedSize(252, 40);
        buttonRow->addWidget(stepTwoFinishBtn);
        verticalLayout->addLayout(buttonRow);

        QMetaObject::connectSlotsByName(page);
    }
};

} // namespace Ui

RkChangePwdUI::RkChangePwdUI(QWidget *parent)
    : QWidget(parent), ui(new Ui::RkChangePwdUI), m_loginApi(new RkLoginApi)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);

    for (QLineEdit *edit : {ui->oldPassLineEdit, ui->newPassLineEdit, ui->newPassLineEdit2})
        connect(edit, &QLineEdit::textChanged, this, &RkChangePwdUI::setBtnEnable);
    connect(m_loginApi.get(), &RkLoginApi::signalChgPwdResult, this, &RkChangePwdUI::slotDisposeChangePwdResult);

    RkCore::instance()->addStyle2View(this, QStringLiteral("login/chgpwd.css"));

    for (QLabel *label : findChildren<QLabel *>())
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    setBtnEnable();
    resize(470, 284);
}

RkChangePwdUI::~RkChangePwdUI() = default;

QString RkChangePwdUI::checkNewPassword(const QString &newPass, const QString &repeat)
{
    if (newPass.isEmpty() || repeat.isEmpty())
        return QStringLiteral("密码不能为空");
    if (newPass != repeat)
        return QStringLiteral("新密码重复密码不一致");
    bool lower = false, upper = false, digit = false, underscore = false;
    for (const QChar c : newPass) {
        const ushort u = c.unicode();
        lower = lower || (u >= 'a' && u <= 'z');
        upper = upper || (u >= 'A' && u <= 'Z');
        digit = digit || (u >= '0' && u <= '9');
        underscore = underscore || u == '_';
    }
    const int kinds = int(lower) + int(upper) + int(digit) + int(underscore);
    if (newPass.size() < 8 || newPass.size() > 20 || kinds < 2)
        return QStringLiteral("8~20位字符,大小写,数字,下划线");
    return QString();
}

void RkChangePwdUI::on_stepTwoFinishBtn_clicked()
{
    const QString oldPass = ui->oldPassLineEdit->text().trimmed();
    const QString newPass = ui->newPassLineEdit->text().trimmed();
    const QString repeat = ui->newPassLineEdit2->text().trimmed();

    // Only a remembered password is compared here; the service checks the
    // old password in any case.
    const QString loginName = RkAppConfig::instance()->getUserInfo().logName;
    const QString remembered = login::rememberedPassword(loginName);
    if (!remembered.isEmpty() && remembered != oldPass) {
        showMessage(QStringLiteral("原密码错误!"));
        return;
    }
    const QString refusal = checkNewPassword(newPass, repeat);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }
    requestChangePassword(newPass);
}

void RkChangePwdUI::requestChangePassword(const QString &newPass)
{
    m_sentPassword = newPass;
    m_loginApi->requestChangedPwd(ui->oldPassLineEdit->text(), newPass);
}

void RkChangePwdUI::slotDisposeChangePwdResult(const QString &message, int result)
{
    if (result != 1) {
        showMessage(QStringLiteral("modified error Please Check!!!"));
        return;
    }
    // The password sent replaces the remembered one, and only for a user
    // who asked for it to be remembered.
    const QString loginName = RkAppConfig::instance()->getUserInfo().logName;
    if (login::remembersPassword(loginName))
        login::storeRememberedPassword(loginName, m_sentPassword, true);
    showMessage(message);
    QTimer::singleShot(kCloseDelayMs, this, &RkChangePwdUI::slotCloseWindow);
}

void RkChangePwdUI::setBtnEnable()
{
    bool filled = true;
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        filled = filled && !edit->text().isEmpty();
    ui->stepTwoFinishBtn->setEnabled(filled);
}

void RkChangePwdUI::slotCloseWindow()
{
    emit signalCloseWindow();
}

void RkChangePwdUI::showMessage(const QString &text)
{
    if (!m_errorLabel) {
        m_errorLabel = new QLabel(this);
        m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    }
    QTimer::singleShot(kMessageMs, m_errorLabel.data(), &QLabel::close);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setMinimumSize(200, 20);
    m_errorLabel->move((width() - m_errorLabel->width()) / 2 + 20, ui->stepTwoFinishBtn->y() - 41);
    m_errorLabel->setText(text);
    ui->newPassLineEdit->clear();
    ui->newPassLineEdit2->clear();
    m_errorLabel->raise();
    m_errorLabel->show();
}

void RkModifiedDlg::exec(QWidget *parent)
{
    RkBaseDlg dialog(parent, Qt::WindowFlags());
    auto *page = new RkChangePwdUI;
    page->setWindowTitle(QStringLiteral("重置密码"));
    QObject::connect(page, &RkChangePwdUI::signalCloseWindow, &dialog, &QDialog::reject);
    dialog.setCenterWidget(page);
    dialog.resize(page->width() + 11, dialog.titleBar()->height() + page->height() + 10);
    dialog.exec();
}
