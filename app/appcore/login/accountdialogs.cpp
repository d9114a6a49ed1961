#include "accountdialogs.h"

#include "../logincodec.h"
#include "customloginbtn.h"
#include "loginwidgets.h"
#include "networkmanager.h"
#include "packrequest.h"

#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/dazaza_fields.h>
#include <vxappfolder/appfolder.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

using F = Quorix_Fields;

const QString kPhonePattern = QStringLiteral("^1[3-9]\\d{9}$");
const QString kCodePattern = QStringLiteral("^[0-9]{0,6}$");
const QString kPasswordPattern = QStringLiteral("^[A-Za-z0-9!@#$%*&]+$");
const QString kPhoneField = QStringLiteral("11332");
const QString kCodeField = QStringLiteral("11392");
const QString kAgreementId = QStringLiteral("16101");
const QString kPrivacyId = QStringLiteral("16102");
const QString kCodeAnswer = QStringLiteral("110002");
const QString kRegisterAnswer = QStringLiteral("110003");
const QString kResetAnswer = QStringLiteral("110004");
const QString kCodeButtonText = QStringLiteral("获取验证码");
const QString kBadPhone = QStringLiteral("请输入真实手机号");
constexpr int kMinPassword = 8;
constexpr int kMaxPassword = 20;
// How long a submitted request waits for its answer.
constexpr int kAnswerTimeoutMs = 10000;

bool wholeMatch(const QString &pattern, const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// 8 to 20 characters of the allowed set, with at least three of the four
// classes: capitals, small letters, digits, the special characters.
bool passwordRuleHolds(const QString &pwd)
{
    if (pwd.size() < kMinPassword || pwd.size() > kMaxPassword || !wholeMatch(kPasswordPattern, pwd))
        return false;
    int classes = 0;
    for (const char *cls : {"[A-Z]", "[a-z]", "[0-9]", "[!@#$%*&]"})
        classes += pwd.contains(QRegularExpression(QString::fromLatin1(cls))) ? 1 : 0;
    return classes >= 3;
}

void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

void toggleShow(QWidget *w)
{
    w->setProperty("show", w->property("show").toString() == QLatin1String("false") ? QStringLiteral("true")
                                                                                      : QStringLiteral("false"));
    repolish(w);
}

QPushButton *iconButton(const QString &name, QWidget *parent, int width = 44)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFixedSize(width, 42);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit *inputEdit(const QString &name, int minWidth, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumSize(minWidth, 42);
    e->setFixedHeight(42);
    QFont font(QStringLiteral("微软雅黑"), 12);
    font.setWeight(QFont::Normal);
    e->setFont(font);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setMaxLength(kMaxPassword);
    return e;
}

QWidget *inputRow(const QString &name, QWidget *parent, std::initializer_list<QWidget *> children)
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    row->setFixedSize(300, 42);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    for (QWidget *child : children) {
        child->setParent(row);
        h->addWidget(child);
    }
    return row;
}

} // namespace

AccountFormDialog::AccountFormDialog(const Texts &texts, QWidget *parent)
    : QDialog(parent)
    , m_texts(texts)
{
    buildForm();
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setWindowTitle(texts.title);
    HCore::instance()->addStyle2View(this, texts.styleSheet);
    connect(VxMainFrameInterface::GetInstance(), &VxMainFrameInterface::signalReceiveResponse, this,
            &AccountFormDialog::slotReceiveResponse);
    m_submit->setFocus();
    m_submit->setDefault(true);
    setError(QString(), false);
    m_telephone->setPlaceholderText(texts.phonePlaceholder);
    m_code->setPlaceholderText(QStringLiteral("请输入验证码"));
    m_password->setPlaceholderText(texts.passwordPlaceholder.arg(kMinPassword));
    m_repeat->setPlaceholderText(texts.repeatPlaceholder);
    for (QLineEdit *e : {m_password, m_repeat}) {
        e->setEchoMode(QLineEdit::Password);
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    m_watchdog->setInterval(kAnswerTimeoutMs);
    connect(m_watchdog, &QTimer::timeout, this, &AccountFormDialog::onTimeout);
    m_telephone->setValidator(new QRegularExpressionValidator(QRegularExpression(kPhonePattern), m_telephone));
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(kCodePattern), m_code));
    auto *passwordChars = new QRegularExpressionValidator(QRegularExpression(kPasswordPattern), this);
    m_password->setValidator(passwordChars);
    m_repeat->setValidator(passwordChars);
    m_countdown = 59;
}

AccountFormDialog::~AccountFormDialog() = default;

void AccountFormDialog::buildForm()
{
    setObjectName(QString::fromLatin1(m_texts.className));
    setFixedSize(400, 547);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("wid_loginInfo"));
    info->setFixedSize(400, 547);
    outer->addWidget(info);
    auto *column = new QVBoxLayout(info);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("hLayout_top"));
    top->setContentsMargins(40, -1, 13, -1);
    top->setSpacing(8);
    top->addStretch();
    auto *close = new QPushButton(info);
    close->setObjectName(QStringLiteral("close_btn"));
    top->addWidget(close);
    column->addLayout(top);

    auto *input = new QWidget(info);
    input->setObjectName(QStringLiteral("widget"));
    auto *inputs = new QVBoxLayout(input);
    inputs->setObjectName(QStringLiteral("verticalLayout_3"));
    inputs->setSpacing(20);
    inputs->setContentsMargins(50, 20, 50, 17);
    auto *logoRow = new QWidget(input);
    logoRow->setObjectName(QStringLiteral("wid_logo"));
    logoRow->setFixedSize(300, 42);
    auto *logoLayout = new QHBoxLayout(logoRow);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    auto *logo = iconButton(QStringLiteral("pb_logo"), logoRow, 174);
    logoLayout->addWidget(logo, 0, Qt::AlignHCenter);
    inputs->addWidget(logoRow);

    m_telephone = inputEdit(QStringLiteral("lineEdit_telephone"), 150, input);
    m_code = inputEdit(QStringLiteral("lineEdit_verificationCode"), 130, input);
    m_codeButton = new CustomLoginBtn(input);
    m_codeButton->setObjectName(QStringLiteral("pushButton_getVerigicationCode"));
    m_codeButton->setMinimumSize(100, 42);
    m_codeButton->setText(kCodeButtonText);
    m_password = inputEdit(QStringLiteral("password_lineEdit"), 210, input);
    m_repeat = inputEdit(QStringLiteral("password_lineEdit_2"), 210, input);
    for (QLineEdit *e : {m_password, m_repeat}) {
        QFont font = e->font();
        font.setKerning(true);
        e->setFont(font);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    auto *eye = iconButton(QStringLiteral("pb_passwordvisible"), input, 42);
    auto *eye2 = iconButton(QStringLiteral("pb_passwordvisible_2"), input, 42);
    inputs->addWidget(inputRow(QStringLiteral("wid_userName"), input,
                               {iconButton(QStringLiteral("pb_userName"), input), m_telephone}));
    inputs->addWidget(inputRow(QStringLiteral("wid_userName_2"), input,
                               {iconButton(QStringLiteral("pb_userName_2"), input), m_code, m_codeButton}));
    inputs->addWidget(inputRow(QStringLiteral("wid_password"), input,
                               {iconButton(QStringLiteral("pb_password"), input), m_password, eye}));
    inputs->addWidget(inputRow(QStringLiteral("wid_token"), input,
                               {iconButton(QStringLiteral("pb_password_2"), input), m_repeat, eye2}));
    auto *remind = new QLabel(QStringLiteral("密码长度8-20位，包含下列字符中至少三项：数字、大写字母、小写字母、特殊字符(！@ # $ % * &)。"),
                              input);
    remind->setObjectName(QStringLiteral("remind_label"));
    QFont remindFont(QStringLiteral("Aharoni"), 7);
    remindFont.setBold(true);
    remind->setFont(remindFont);
    remind->setWordWrap(true);
    inputs->addWidget(remind);

    m_permission = new QWidget(input);
    m_permission->setObjectName(QStringLiteral("wid_permission"));
    m_permission->setFixedSize(300, 42);
    auto *permission = new QHBoxLayout(m_permission);
    permission->setContentsMargins(0, 0, 0, 0);
    m_agreementTick = iconButton(QStringLiteral("pb_selected"), m_permission);
    auto *agree = new QLabel(QStringLiteral("同意"), m_permission);
    agree->setObjectName(QStringLiteral("la_privacy_2"));
    auto *privacy = new QPushButton(QStringLiteral("隐私政策"), m_permission);
    privacy->setObjectName(QStringLiteral("pb_privacyPolicy"));
    auto *andLabel = new QLabel(QStringLiteral("和"), m_permission);
    andLabel->setObjectName(QStringLiteral("la_privacy_3"));
    auto *licence = new QPushButton(QStringLiteral("用户协议"), m_permission);
    licence->setObjectName(QStringLiteral("pb_agreementLicense"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_agreementTick, agree, privacy, andLabel, licence})
        permission->addWidget(w);
    permission->addStretch();
    inputs->addWidget(m_permission);
    column->addWidget(input);

    auto *lower = new QWidget(info);
    lower->setObjectName(QStringLiteral("widget_3"));
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    lowerLayout->setSpacing(10);
    lowerLayout->setContentsMargins(50, 0, 50, 0);
    m_submit = new CustomLoginBtn(lower);
    m_submit->setObjectName(QStringLiteral("login_button"));
    m_submit->setFixedSize(300, 40);
    m_submit->setFont(QFont(QStringLiteral("Aharoni"), 14));
    m_submit->setText(m_texts.submitText);
    lowerLayout->addWidget(m_submit);
    auto *errorRow = new QWidget(lower);
    errorRow->setObjectName(QStringLiteral("wid_welcome"));
    auto *errorLayout = new QHBoxLayout(errorRow);
    errorLayout->setObjectName(QStringLiteral("horizontalLayout_10"));
    errorLayout->setContentsMargins(0, 30, 0, 0);
    m_errorIcon = new QLabel(errorRow);
    m_errorIcon->setObjectName(QStringLiteral("label_errorIcon"));
    m_errorIcon->setFixedSize(30, 16);
    m_error = new QLabel(errorRow);
    m_error->setObjectName(QStringLiteral("la_error"));
    errorLayout->addStretch();
    errorLayout->addWidget(m_errorIcon);
    errorLayout->addWidget(m_error);
    errorLayout->addStretch();
    lowerLayout->addWidget(errorRow);
    column->addWidget(lower);
    column->addStretch();

    for (QPushButton *b : {eye, eye2, m_agreementTick})
        b->setProperty("show", QStringLiteral("false"));
    connect(eye, &QPushButton::clicked, this, [this, eye] {
        const bool show = m_password->echoMode() == QLineEdit::Password;
        toggleShow(eye);
        m_password->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(eye2, &QPushButton::clicked, this, [this, eye2] {
        const bool show = m_repeat->echoMode() == QLineEdit::Password;
        toggleShow(eye2);
        m_repeat->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(m_agreementTick, &QPushButton::clicked, this, [this] { toggleShow(m_agreementTick); });
    connect(close, &QPushButton::clicked, this, &AccountFormDialog::on_close_btn_clicked);
    connect(m_codeButton, &QPushButton::clicked, this, &AccountFormDialog::on_pushButton_getVerigicationCode_clicked);
    connect(m_submit, &QPushButton::clicked, this, &AccountFormDialog::on_login_button_clicked);
    connect(privacy, &QPushButton::clicked, this, &AccountFormDialog::on_pb_privacyPolicy_clicked);
    connect(licence, &QPushButton::clicked, this, &AccountFormDialog::on_pb_agreementLicense_clicked);
}

void AccountFormDialog::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

bool AccountFormDialog::passwordValidator(QString pwd)
{
    return passwordRuleHolds(pwd);
}

void AccountFormDialog::setError(QString str, bool flag)
{
    m_error->setText(str);
    m_errorIcon->setProperty("error", flag);
    repolish(m_errorIcon);
}

bool AccountFormDialog::checkTelephone(const QString &number)
{
    return wholeMatch(kPhonePattern, number);
}

bool AccountFormDialog::codeValidator(QString input)
{
    return wholeMatch(kCodePattern, input);
}

QString AccountFormDialog::inputError(bool withAgreement) const
{
    const QString phone = m_telephone->text().trimmed();
    const QString code = m_code->text().trimmed();
    if (phone.size() != 11 || !wholeMatch(kPhonePattern, phone))
        return kBadPhone;
    if (code.isEmpty())
        return QStringLiteral("请输入验证码");
    if (!wholeMatch(kCodePattern, code))
        return QStringLiteral("请输入正确的验证码");
    if (!passwordRuleHolds(m_password->text()))
        return QStringLiteral("请输入符合条件的密码");
    if (m_repeat->text() != m_password->text())
        return QStringLiteral("密码不一致");
    if (withAgreement && m_agreementTick->property("show").toString() == QLatin1String("false"))
        return QStringLiteral("请勾选同意隐私政策和用户协议");
    return QString();
}

bool AccountFormDialog::acceptPhoneForCode()
{
    setError(QString(), false);
    const QString phone = m_telephone->text().trimmed();
    if (phone.size() != 11 || !checkTelephone(phone)) {
        setError(kBadPhone, true);
        return false;
    }
    return true;
}

QVariantMap AccountFormDialog::codeRequest(const QString &businessFlag) const
{
    return {{F::System::msgType, Quorix_MsgType::userRequest},
            {kPhoneField, m_telephone->text().trimmed()},
            {F::UserAccount::userRequestType, QStringLiteral("7")},
            {Dazaza_Fields::FastFocus::businessFlag, businessFlag}};
}

QVariantMap AccountFormDialog::passwordRequest(const QString &requestType) const
{
    // The password travels only in its substituted wire form.
    return {{F::System::msgType, Quorix_MsgType::userRequest},
            {kPhoneField, m_telephone->text().trimmed()},
            {kCodeField, m_code->text().trimmed()},
            {F::UserAccount::usrPassword, AppCore::encodePassword(m_password->text())},
            {F::System::dravelEncodeMethod, Quorix_Values::DravelEncodeMethod::mapOneAndBase64},
            {F::UserAccount::userRequestType, requestType}};
}

void AccountFormDialog::send(const QVariantMap &row, const char *slotName)
{
    VxMainFrameInterface::GetInstance()->slotSendRequest(AppCore::packRequest(row));
    // The phone number, the code and the password stay out of the log.
    qDebug().noquote() << QStringLiteral("%1::%2").arg(QLatin1String(m_texts.className), QLatin1String(slotName));
}

void AccountFormDialog::startCountdown()
{
    if (m_countdownTimerId)
        killTimer(m_countdownTimerId);
    m_countdownTimerId = startTimer(1000);
    m_codeButton->setBtnEnable(false);
    m_countdown = 59;
}

void AccountFormDialog::awaitAnswer()
{
    m_submit->setBtnEnable(false);
    m_watchdog->start();
}

void AccountFormDialog::answerArrived()
{
    m_submit->setBtnEnable(true);
    m_watchdog->stop();
}

void AccountFormDialog::logAnswer(const QVariant &type, const QVariant &body) const
{
    // The status and the back end's text; the rest of the record may hold
    // the phone number.
    const QVariantMap row = answerRow(body);
    qDebug().noquote() << QStringLiteral("%1::slotReceiveResponse").arg(QLatin1String(m_texts.className))
                       << type.toString() << row.value(F::System::requestExeStatus).toString()
                       << row.value(F::System::textDescription).toString();
}

QVariantMap AccountFormDialog::answerRow(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    QVariantMap row;
    if (unpack.GetRowCount() > 0) {
        unpack.SetCurrentRow(0);
        row = unpack.GetRowValue();
    }
    row.insert(F::System::requestExeStatus, row.value(F::System::requestExeStatus).toString());
    row.insert(F::System::textDescription, row.value(F::System::textDescription).toString());
    return row;
}

bool AccountFormDialog::warn(const QString &text, const QString &buttonText)
{
    LoginUi::warningDialog box;
    box.setWarningText(text);
    if (!buttonText.isEmpty())
        box.setButtonText(buttonText);
    box.move(TradeUtils::GetWidgetPos(&box, PosCenter));
    return box.exec() == QDialog::Accepted;
}

void AccountFormDialog::timerEvent(QTimerEvent *ti)
{
    if (ti->timerId() != m_countdownTimerId) {
        QDialog::timerEvent(ti);
        return;
    }
    if (m_countdown < 0) {
        m_codeButton->setText(kCodeButtonText);
        m_codeButton->setBtnEnable(true);
        m_countdown = 59;
        killTimer(m_countdownTimerId);
        m_countdownTimerId = 0;
        return;
    }
    m_codeButton->setText(QString::number(m_countdown) + QLatin1Char('S'));
    --m_countdown;
}

void AccountFormDialog::setAnswerTimeout(int ms)
{
    m_watchdog->setInterval(ms);
}

void AccountFormDialog::onTimeout()
{
    // One time-out per request: a late answer is still handled.
    m_submit->setBtnEnable(true);
    warn(m_texts.timeoutText, QStringLiteral("确定"));
}

void AccountFormDialog::closeAndDelete()
{
    disconnect(VxMainFrameInterface::GetInstance(), &VxMainFrameInterface::signalReceiveResponse, this,
               &AccountFormDialog::slotReceiveResponse);
    deleteLater();
}

void AccountFormDialog::on_close_btn_clicked()
{
    closeAndDelete();
}

void AccountFormDialog::on_pb_privacyPolicy_clicked()
{
    AppCore::showPdfDocument(QStringLiteral("隐私政策"), QStringLiteral("privacyPolicy.pdf"),
                             Qt::WindowStaysOnTopHint);
}

void AccountFormDialog::on_pb_agreementLicense_clicked()
{
    AppCore::showPdfDocument(QStringLiteral("用户协议"), QStringLiteral("agreementLicense.pdf"),
                             Qt::WindowStaysOnTopHint);
}

void AccountFormDialog::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_dragOffset = e->globalPos() - frameGeometry().topLeft();
        m_dragging = true;
    }
    e->accept();
}

void AccountFormDialog::mouseMoveEvent(QMouseEvent *e)
{
    if (m_dragging && e->buttons() == Qt::LeftButton)
        move(e->globalPos() - m_dragOffset);
    e->accept();
}

void AccountFormDialog::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
    e->accept();
}

// ---------------------------------------------------------------------------

RegisterAccount::RegisterAccount(QWidget *parent)
    : AccountFormDialog({QStringLiteral("用户注册"), QStringLiteral("registerAccount.css"),
                         QStringLiteral("请输入真实手机号"), QStringLiteral("请输入至少%1位密码"),
                         QStringLiteral("请再次输入密码"), QStringLiteral("注册"),
                         QStringLiteral("网络延迟，请重新注册!"), "RegisterAccount"},
                        parent)
{
}

void RegisterAccount::on_pushButton_getVerigicationCode_clicked()
{
    if (!acceptPhoneForCode())
        return;
    send(codeRequest(QStringLiteral("1")), "on_pushButton_getVerigicationCode_clicked");
    startCountdown();
}

void RegisterAccount::on_login_button_clicked()
{
    setError(QString(), false);
    const QString error = inputError(true);
    if (!error.isEmpty()) {
        setError(error, true);
        return;
    }
    QString agreementId;
    QString privacyId;
    NetworkManager::readLocalPolicyIDs(agreementId, privacyId);
    QVariantMap row = passwordRequest(QStringLiteral("9"));
    row.insert(Dazaza_Fields::System::clientVersion, TradeUtils::GetAppVersion());
    row.insert(kAgreementId, agreementId);
    row.insert(kPrivacyId, privacyId);
    send(row, "on_login_button_clicked");
    awaitAnswer();
}

void RegisterAccount::slotReceiveResponse(const QVariant &type, const QVariant &body)
{
    logAnswer(type, body);
    const QString kind = type.toString();
    if (kind == kCodeAnswer) {
        const QVariantMap row = answerRow(body);
        if (row.value(F::System::requestExeStatus).toString() != Quorix_Values::RequestExeStatus::success)
            setError(row.value(F::System::textDescription).toString(), true);
        m_countdown = 59;
    } else if (kind == kRegisterAnswer) {
        answerArrived();
        const QVariantMap row = answerRow(body);
        const QString text = row.value(F::System::textDescription).toString();
        if (row.value(F::System::requestExeStatus).toString() == Quorix_Values::RequestExeStatus::success) {
            if (warn(QStringLiteral("注册成功！用户名即手机号：") + m_telephone->text()))
                closeAndDelete();
            return;
        }
        setError(text, true);
        if (text.contains(QStringLiteral("该手机账号已注册")) && warn(QStringLiteral("该手机账号已注册！")))
            on_close_btn_clicked();
    }
}

// ---------------------------------------------------------------------------

ForgetPassword::ForgetPassword(QWidget *parent)
    : AccountFormDialog({QStringLiteral("忘记密码"), QStringLiteral("ForgetPassword.css"),
                         QStringLiteral("请输入已注册的手机号"), QStringLiteral("请输入至少%1位新密码"),
                         QStringLiteral("请再次输入新密码"), QStringLiteral("确定"),
                         QStringLiteral("网络延迟，请重新操作!"), "ForgetPassword"},
                        parent)
{
    m_permission->hide();
}

void ForgetPassword::on_pushButton_getVerigicationCode_clicked()
{
    // The countdown starts only when the back end accepts the number.
    if (!acceptPhoneForCode())
        return;
    send(codeRequest(QStringLiteral("2")), "on_pushButton_getVerigicationCode_clicked");
}

void ForgetPassword::on_login_button_clicked()
{
    setError(QString(), false);
    const QString error = inputError(false);
    if (!error.isEmpty()) {
        setError(error, true);
        return;
    }
    send(passwordRequest(QStringLiteral("10")), "on_login_button_clicked");
    awaitAnswer();
}

void ForgetPassword::slotReceiveResponse(const QVariant &type, const QVariant &body)
{
    logAnswer(type, body);
    const QString kind = type.toString();
    if (kind == kCodeAnswer) {
        const QVariantMap row = answerRow(body);
        const QString text = row.value(F::System::textDescription).toString();
        if (row.value(F::System::requestExeStatus).toString() == Quorix_Values::RequestExeStatus::success) {
            startCountdown();
        } else if (text.contains(QStringLiteral("请输入已注册的手机号"))) {
            m_countdown = -1;
            warn(QStringLiteral("请输入已注册的手机号！"), QStringLiteral("确定"));
        } else {
            setError(text, true);
        }
        m_countdown = 59;
    } else if (kind == kResetAnswer) {
        answerArrived();
        const QVariantMap row = answerRow(body);
        if (row.value(F::System::requestExeStatus).toString() == Quorix_Values::RequestExeStatus::success) {
            if (warn(QStringLiteral("密码修改成功！")))
                closeAndDelete();
            return;
        }
        setError(row.value(F::System::textDescription).toString(), true);
    }
}

// ---------------------------------------------------------------------------

void AppCore::showPdfDocument(const QString &title, const QString &fileName, Qt::WindowFlags flags)
{
    QDialog viewer;
    viewer.setWindowTitle(title);
    viewer.setWindowFlags((flags | Qt::Dialog) & ~Qt::WindowMinimizeButtonHint);
    viewer.resize(1024, 750);
    auto *layout = new QVBoxLayout(&viewer);
    auto *view = new QWebEngineView(&viewer);
    // The built-in PDF viewer is a plug-in; it is turned on for this view only.
    view->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    layout->addWidget(view);
    view->load(QUrl::fromLocalFile(AppFolder::filePath(QStringLiteral("res/pdf/") + fileName)));
    viewer.exec();
}
