#include "rkloginui.h"

#include "rkiconbutton.h"
#include "rkloginsettings.h"
#include "rkverifycodeframe.h"

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <proxy/rkproxy.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOption>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString regUrlKey()
{
    return QStringLiteral("login.ini:Login/regurl");
}

QFrame *newLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMaximumHeight(1);
    return line;
}

} // namespace

struct RkLoginUI::Ui
{
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *webcomeLb = nullptr;
    QFrame *line = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLineEdit *userNameEd = nullptr;
    QLineEdit *password = nullptr;
    RkVerifyCodeFrame *verifyCodeFrame = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QCheckBox *autologinCheck = nullptr;
    QCheckBox *saveCheck = nullptr;
    QPushButton *login_btn = nullptr;
    QLabel *errorLabel = nullptr;
    QFrame *frameReg = nullptr;
    QWidget *horizontalLayoutWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QFrame *line_2 = nullptr;
    QPushButton *btnSignUp = nullptr;
    QFrame *line_3 = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("RkLoginUI"));
        form->resize(240, 249);
        form->setMinimumSize(240, 224);
        form->setMaximumSize(298, 280);
        verticalLayout_2 = new QVBoxLayout(form);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        const QMargins margins = verticalLayout_2->contentsMargins();
        verticalLayout_2->setContentsMargins(27, margins.top(), 27, 7);

        webcomeLb = new QLabel(form);
        webcomeLb->setObjectName(QStringLiteral("webcomeLb"));
        webcomeLb->setFixedHeight(20);
        webcomeLb->setText(QStringLiteral("欢迎登录"));
        verticalLayout_2->addWidget(webcomeLb);
        verticalLayout_2->addSpacing(14);
        line = newLine(form, "line");
        verticalLayout_2->addWidget(line);
        verticalLayout_2->addSpacing(14);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        userNameEd = new QLineEdit(form);
        userNameEd->setObjectName(QStringLiteral("userNameEd"));
        userNameEd->setFixedHeight(34);
        userNameEd->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        userNameEd->setPlaceholderText(QStringLiteral("请输入用户名"));
        verticalLayout->addWidget(userNameEd);
        verticalLayout->addSpacing(8);
        password = new QLineEdit(form);
        password->setObjectName(QStringLiteral("password"));
        password->setFixedHeight(34);
        password->setEchoMode(QLineEdit::Password);
        password->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        password->setClearButtonEnabled(false);
        password->setTextMargins(0, 0, 20, 0);
        password->setAttribute(Qt::WA_InputMethodEnabled, false);
        verticalLayout->addWidget(password);
        verticalLayout->addSpacing(5);
        verifyCodeFrame = new RkVerifyCodeFrame(form);
        verifyCodeFrame->setObjectName(QStringLiteral("verifyCodeFrame"));
        verifyCodeFrame->setFixedHeight(24);
        verticalLayout->addWidget(verifyCodeFrame);
        verticalLayout_2->addLayout(verticalLayout);

        verticalLayout_2->addSpacing(14);
        frame = new QFrame(form);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFixedHeight(20);
        gridLayout = new QGridLayout(frame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(10, 1, 10, 3);
        autologinCheck = new QCheckBox(frame);
        autologinCheck->setObjectName(QStringLiteral("autologinCheck"));
        autologinCheck->setText(QStringLiteral("自动登录"));
        horizontalLayout->addWidget(autologinCheck);
        horizontalLayout->addStretch();
        saveCheck = new QCheckBox(frame);
        saveCheck->setObjectName(QStringLiteral("saveCheck"));
        saveCheck->setText(QStringLiteral("记住密码"));
        horizontalLayout->addWidget(saveCheck);
        gridLayout->addLayout(horizontalLayout, 0, 0);
        verticalLayout_2->addWidget(frame);

        login_btn = new QPushButton(form);
        login_btn->setObjectName(QStringLiteral("login_btn"));
        login_btn->setFixedSize(185, 31);
        login_btn->setText(QStringLiteral("登 录"));
        verticalLayout_2->addWidget(login_btn, 0, Qt::AlignHCenter);
        errorLabel = new QLabel(form);
        errorLabel->setObjectName(QStringLiteral("errorLabel"));
        verticalLayout_2->addWidget(errorLabel);
        verticalLayout_2->addStretch();

        frameReg = new QFrame(form);
        frameReg->setObjectName(QStringLiteral("frameReg"));
        frameReg->setMinimumHeight(24);
        horizontalLayoutWidget = new QWidget(frameReg);
        horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
        horizontalLayoutWidget->setGeometry(0, 0, 181, 28);
        horizontalLayout_2 = new QHBoxLayout(horizontalLayoutWidget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        line_2 = newLine(horizontalLayoutWidget, "line_2");
        horizontalLayout_2->addWidget(line_2);
        btnSignUp = new QPushButton(horizontalLayoutWidget);
        btnSignUp->setObjectName(QStringLiteral("btnSignUp"));
        btnSignUp->setStyleSheet(QStringLiteral("border: 0px;\ncusrot:hand;\n"));
        btnSignUp->setText(QStringLiteral("申请账号"));
        horizontalLayout_2->addWidget(btnSignUp);
        line_3 = newLine(horizontalLayoutWidget, "line_3");
        horizontalLayout_2->addWidget(line_3);
        verticalLayout_2->addWidget(frameReg);
        verticalLayout_2->addSpacing(4);
    }
};

RkLoginUI::RkLoginUI(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui)
{
    qRegisterMetaType<TAG_LOGIN>("LOGIN");
    qRegisterMetaType<USERINFO>("UserInfo");
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("loginui"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);

    new RkIconButton(m_ui->userNameEd, QStringLiteral("userIcon"));
    new RkIconButton(m_ui->password, QStringLiteral("psdIcon"));
    QIcon clearIcon;
    clearIcon.addFile(QStringLiteral(":/ads/xclear.png"), QSize(), QIcon::Normal, QIcon::Off);
    clearIcon.addFile(QStringLiteral(":/ads/xclear.png"), QSize(), QIcon::Selected, QIcon::Off);
    QAction *clear = m_ui->userNameEd->addAction(clearIcon, QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("clearUserName"));
    clear->setIconVisibleInMenu(false);
    clear->setVisible(false);
    connect(clear, &QAction::triggered, this, [this, clear] {
        m_ui->userNameEd->clear();
        clear->setVisible(false);
    });
    connect(m_ui->userNameEd, &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });

    QMetaObject::connectSlotsByName(this);
    auto *enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(enter, &QShortcut::activated, this, &RkLoginUI::on_login_btn_clicked);
    connect(m_ui->userNameEd, &QLineEdit::textChanged, this, &RkLoginUI::slotUpdateLoginButtonState);
    connect(m_ui->password, &QLineEdit::textChanged, this, &RkLoginUI::slotUpdateLoginButtonState);
    connect(m_ui->autologinCheck, &QCheckBox::clicked, this, &RkLoginUI::onAutoLoginClicked);
    connect(m_ui->saveCheck, &QCheckBox::clicked, this, &RkLoginUI::onSavePasswordClicked);
    connect(RkAppConfig::instance(), &RkAppConfig::signalAppTokenChanged, this, &RkLoginUI::onAppTokenChanged);

    m_ui->frameReg->setVisible(!RkCore::instance()->value(regUrlKey()).toString().isEmpty());
    // A token that came before the form counts as seen: the next change may
    // be minutes away.
    m_tokenSeen = !RkAppConfig::instance()->getAppToken().isEmpty();
    slotUpdateLoginButtonState();
}

RkLoginUI::~RkLoginUI()
{
    delete m_ui;
}

RkVerifyCodeFrame *RkLoginUI::verifyCodeFrame() const
{
    return m_ui->verifyCodeFrame;
}

void RkLoginUI::setVerifyCodeVisible(bool visible)
{
    m_verifyMode = visible;
    m_ui->verifyCodeFrame->setVisible(visible);
    m_ui->verifyCodeFrame->setFixedHeight(visible ? 32 : 1);
    m_ui->autologinCheck->setEnabled(!visible);
}

void RkLoginUI::setErrorDisplayTime(int ms)
{
    m_errorDisplayMs = ms;
}

void RkLoginUI::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RkLoginUI::slotUpdateLoginButtonState()
{
    m_ui->login_btn->setEnabled(!m_ui->userNameEd->text().isEmpty() && !m_ui->password->text().isEmpty()
                                && m_tokenSeen);
}

void RkLoginUI::onAppTokenChanged()
{
    if (!m_tokenSeen) {
        m_tokenSeen = true;
        qDebug() << "app token changed : " << QTime::currentTime().toString(QStringLiteral("hh:mm:ss zzz"));
        slotUpdateLoginButtonState();
    }
    if (!m_noAutoLogin && m_autoLoginPending) {
        m_noAutoLogin = true;
        m_autoLoginPending = false;
        qDebug() << "login from app token changed";
        on_login_btn_clicked();
    }
}

void RkLoginUI::on_login_btn_clicked()
{
    if (m_ui->userNameEd->text().isEmpty()) {
        qDebug() << "username is empty";
        return;
    }
    if (m_ui->password->text().isEmpty()) {
        qDebug() << "password is empty";
        return;
    }
    m_ui->login_btn->setText(QStringLiteral("正在登录"));
    setCursor(Qt::WaitCursor);
    qDebug() << "want to loging..............";
    m_ui->login_btn->setEnabled(false);
    if (m_busy)
        return;
    TAG_LOGIN login;
    login.account = m_ui->userNameEd->text();
    login.password = m_ui->password->text();
    // With the verification strip shown, the typed code goes with the request.
    if (m_verifyMode)
        login.verifyCode = m_ui->verifyCodeFrame->code();
    m_busy = true;
    emit signalLogining(login);
}

void RkLoginUI::slotDisposeLoginRes(const UserInfo &user, const QString &message)
{
    m_user = USERINFO();
    m_busy = false;
    m_user = user;
    if (m_user.userSts != 0) {
        m_ui->errorLabel->setText(message);
        m_ui->errorLabel->setAlignment(Qt::AlignLeft);
        m_ui->password->clear();
        m_ui->errorLabel->raise();
        m_ui->errorLabel->show();
        QTimer::singleShot(m_errorDisplayMs, m_ui->errorLabel, &QLabel::hide);
    } else {
        saveLogin();
        if (!RkCfg::instance()->value(QStringLiteral("webversion")).toString().isEmpty())
            RkCfg::instance()->setValue(QStringLiteral("webversion"), QString());
        emit signalLoginOK(m_user);
    }
    m_ui->login_btn->setText(QStringLiteral("登录"));
    setCursor(Qt::ArrowCursor);
}

void RkLoginUI::saveLogin()
{
    const QString name = m_user.logName;
    if (name.isEmpty())
        return;
    RkCfg::instance()->toGlobalSpace();
    RkCore *core = RkCore::instance();
    const bool remember = m_ui->saveCheck->isChecked();
    login::storeRememberedPassword(name, m_ui->password->text(), remember);
    core->setValue(login::userInfoKey(name, QStringLiteral("username")), m_ui->userNameEd->text().trimmed());
    core->setValue(login::userInfoKey(name, QStringLiteral("auto")), m_ui->autologinCheck->isChecked());
    core->setValue(login::userInfoKey(name, QStringLiteral("savepwd")), remember);
    RkCfg::instance()->toUserSpace(name);
}

void RkLoginUI::onAutoLoginClicked()
{
    if (m_ui->autologinCheck->isChecked())
        m_ui->saveCheck->setChecked(true);
    saveFlags();
}

void RkLoginUI::onSavePasswordClicked()
{
    if (m_ui->autologinCheck->isChecked())
        m_ui->autologinCheck->setChecked(false);
    saveFlags();
}

void RkLoginUI::saveFlags()
{
    const QString name = m_ui->userNameEd->text();
    if (name.isEmpty() || m_ui->password->text().isEmpty())
        return;
    RkCore *core = RkCore::instance();
    if (!core->loginNameSortByTime().contains(name, Qt::CaseSensitive))
        return;
    RkCfg::instance()->toGlobalSpace();
    const bool remember = m_ui->saveCheck->isChecked();
    core->setValue(login::userInfoKey(name, QStringLiteral("auto")), m_ui->autologinCheck->isChecked());
    core->setValue(login::userInfoKey(name, QStringLiteral("savepwd")), remember);
    // A password is kept only while it is to be remembered.
    if (!remember)
        login::storeRememberedPassword(name, QString(), false);
}

void RkLoginUI::restore()
{
    RkCore *core = RkCore::instance();
    RkCfg *cfg = RkCfg::instance();
    const QStringList names = core->loginNameSortByTime();
    if (names.isEmpty())
        return;
    const QString group = names.first();
    cfg->toGlobalSpace();
    const QString userName = core->value(login::userInfoKey(group, QStringLiteral("username"))).toString();
    const QByteArray cipher = core->value(login::userInfoKey(group, QStringLiteral("prikey"))).toByteArray();
    const bool savePassword = core->value(login::userInfoKey(group, QStringLiteral("savepwd"))).toBool();
    if (!userName.isEmpty())
        m_ui->userNameEd->setText(userName);
    const QString password = login::decipherPassword(cipher);
    m_ui->login_btn->setEnabled(false);
    m_ui->password->clear();
    if (password.isEmpty() || !savePassword)
        return;

    m_ui->password->setText(password);
    const bool autoLogin = core->value(login::userInfoKey(group, QStringLiteral("auto"))).toBool();
    m_ui->autologinCheck->setChecked(autoLogin);
    m_ui->saveCheck->setChecked(savePassword);
    slotUpdateLoginButtonState();

    cfg->toUserSpace(m_ui->userNameEd->text());
    const QString rebootKey = QStringLiteral("UserInfo.ini:reboot/flag");
    const bool reboot = core->value(rebootKey, false).toBool();
    m_noAutoLogin = reboot;
    m_autoLoginPending = autoLogin;
    if (!reboot && autoLogin && !RkAppConfig::instance()->getAppToken().isEmpty()) {
        m_autoLoginPending = false;
        qDebug() << "login from restore";
        on_login_btn_clicked();
    }
    core->setValue(rebootKey, false);
    cfg->toGlobalSpace();
}

void RkLoginUI::setNetworkProxy()
{
    qDebug() << Q_FUNC_INFO << RkCore::instance()->currentUserName();
    RkProxy::applyLoginRecord();
}

void RkLoginUI::slotVerifyUrlChanged(const QByteArray &verifyUrl)
{
    m_ui->verifyCodeFrame->slotVerifyUrlChanged(verifyUrl);
}

void RkLoginUI::getVerifyCode()
{
    m_ui->verifyCodeFrame->getVerifyCode();
}

void RkLoginUI::on_btnSignUp_clicked()
{
    if (RkCore::instance()->value(regUrlKey()).toString().isEmpty())
        return;
    QDesktopServices::openUrl(
        QUrl(RkServiceConfig::instance()->getWebsite() + QStringLiteral("/infoSkip/gxms/accounts.html")));
}
