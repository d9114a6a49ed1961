#include "hloginmainscreen.h"

#include "../logincodec.h"
#include "customloginbtn.h"
#include "loginwidgets.h"
#include "machandler.h"
#include "networkmanager.h"
#include "vxstatuslabel.h"
#include "packrequest.h"

#include <TradeKit/buttons/dazazapushbutton.h>
#include <TradeKit/dazazalabels.h>
#include <TradeUtils/tradeutils.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxmsg/packmessagecommon.h>

#include <QApplication>
#include <QProgressBar>
#include <QThread>
#include <QDir>
#include <vxappfolder/appfolder.h>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using F = Quorix_Fields;

// The remind code whose line links to the communication settings.
const QString kNetSettingsCode = QStringLiteral("32046");
constexpr int kMinUserName = 3;
constexpr int kMinPassword = 8;
constexpr int kTokenLength = 6;

QLineEdit *makeEdit(const QString &name, int maxLength, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumHeight(42);
    return edit;
}

} // namespace

HLoginMainScreen::HLoginMainScreen(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    qRegisterMetaType<VxBindAccountInfo>("VxBindAccountInfo");
    qRegisterMetaType<QList<VxBindAccountInfo>>("QList<VxBindAccountInfo>");
    buildForm();
    readNetworkInfo();
    applyTestModeBanner(m_bigImage);
    m_screenInfo.insert(QStringLiteral("versionnum"), TradeUtils::GetAppVersion());
    m_version->setText(QStringLiteral("V") + TradeUtils::GetAppVersion());
    m_screenInfo.insert(QStringLiteral("LastLoginName"),
                        CDataBase::GetInstance()->GetStaticCfgValue(Constants::LastLoginName, Constants::LastLoginName));
    m_userName->setText(m_screenInfo.value(QStringLiteral("LastLoginName")).toString());
    m_userName->selectAll();
    m_userName->setFocus();
    buildUserNamePopup();
    m_loginButton->installEventFilter(this);
    m_localNetFlag->setVisible(HCore::instance()->IsLocalNet());
    m_loginButton->setBtnEnable(canLogin());
    QTimer::singleShot(5000, this, &HLoginMainScreen::slotNetStatusChanged);
    MacHandler::instance()->startGetMac();

    // The documents service works in a thread of the screen's own.
    NetworkManager *docs = NetworkManager::instance();
    m_worker = new QThread;
    m_worker->setObjectName(QStringLiteral("LoginDocuments"));
    if (docs->thread() == QThread::currentThread()) {
        m_worker->start();
        docs->moveToThread(m_worker);
    }
    connect(this, &HLoginMainScreen::signalGetVersionIDs, docs, &NetworkManager::getNewVersionIDs, Qt::QueuedConnection);
    connect(docs, &NetworkManager::signal_downLoadProgress, this, [this](qint64 cur, qint64 total) {
        m_downLoadBar->setVisible(total > 0 && cur < total);
        if (total > 0)
            m_downLoadBar->setValue(int(cur * 100 / total));
    });
    connect(docs, &NetworkManager::signal_downLoadTimeOut, this,
            [this](const QString &text) { showRemindMessage(text, QString()); });
    connect(docs, &NetworkManager::signal_enableLogin, this, [this] {
        m_downLoadBar->hide();
        // The documents may be ready only after the user pressed the button:
        // a login under way keeps its inputs locked (no second request).
        if (m_loginUnderway)
            return;
        unlockInputs();
        m_loginButton->setBtnEnable(canLogin());
    });
    emit signalGetVersionIDs();
    HCore::instance()->addStyle2View(this, QStringLiteral("login.css"));
}

void HLoginMainScreen::loadSkin(const QVariant &skinData)
{
    if (!skinData.isValid())
        return;
    setStyleSheet(skinData.toString());
    m_screenInfo.insert(QStringLiteral("skinId"), skinData.toString());
}

HLoginMainScreen::~HLoginMainScreen()
{
    if (m_worker && m_worker->isRunning()) {
        // The service outlives the screen; it goes back to the main thread.
        NetworkManager *docs = NetworkManager::instance();
        QMetaObject::invokeMethod(docs, [docs] { docs->moveToThread(QCoreApplication::instance()->thread()); },
                                  Qt::BlockingQueuedConnection);
        m_worker->quit();
        m_worker->wait();
    }
    delete m_worker;
}

void HLoginMainScreen::buildForm()
{
    setObjectName(QStringLiteral("LoginMainScreenClass"));
    setWindowTitle(QStringLiteral("LoginMainScreen"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(1000, 547);

    auto *all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    m_bigImage = new QWidget(this);
    m_bigImage->setObjectName(QStringLiteral("wid_bigImage"));
    m_bigImage->setFixedSize(600, 547);
    auto *bigImageLayout = new QHBoxLayout(m_bigImage);
    bigImageLayout->setContentsMargins(0, 0, 0, 0);
    auto *bigImage = new QFrame(m_bigImage);
    bigImage->setObjectName(QStringLiteral("bigImage"));
    bigImage->setFrameShape(QFrame::NoFrame);
    bigImageLayout->addWidget(bigImage);
    buildCarousel(bigImage);
    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("wid_loginInfo"));
    info->setFixedSize(400, 547);
    all->addWidget(m_bigImage);
    all->addWidget(info);

    auto *column = new QVBoxLayout(info);
    column->setContentsMargins(0, 13, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(40, 0, 13, 0);
    top->setSpacing(8);
    m_netType = new DazazaPushButton(tr("未知"), info);
    m_netType->setStyleType(DazazaPushButton::BtnStyleType::Text);
    m_netType->setObjectName(QStringLiteral("pushButton_netType"));
    m_netType->setMinimumWidth(60);
    m_netType->setToolTip(QStringLiteral("点我进行“通信设置”"));
    auto *settingBtn = new DazazaIconButton(info);
    settingBtn->setObjectName(QStringLiteral("pushButton_setting"));
    settingBtn->setIconStyleType(DazazaIconButton::IconBtnStyleType::Setting);
    settingBtn->hide();
    auto *minBtn = new QPushButton(info);
    minBtn->setObjectName(QStringLiteral("minBtn"));
    auto *closeBtn = new QPushButton(info);
    closeBtn->setObjectName(QStringLiteral("close_btn"));
    m_netStatus = new VxStatusLabel(info);
    m_netStatus->setObjectName(QStringLiteral("label_netStatus"));
    m_netStatus->setFixedSize(12, 12);
    m_netStatus->setStatus(QStringLiteral("3"));
    top->addWidget(m_netStatus);
    top->addWidget(m_netType);
    top->addStretch();
    top->addWidget(settingBtn);
    top->addWidget(minBtn);
    top->addWidget(closeBtn);
    column->addLayout(top);

    auto *form = new QVBoxLayout;
    form->setContentsMargins(50, 30, 50, 0);
    form->setSpacing(15);
    auto *logo = new QPushButton(info);
    logo->setObjectName(QStringLiteral("pb_logo"));
    logo->setFixedSize(174, 42);
    logo->setFocusPolicy(Qt::NoFocus);
    form->addWidget(logo, 0, Qt::AlignHCenter);
    m_userName = makeEdit(QStringLiteral("userName_lineEdit"), 20, tr("请输入用户名"), info);
    m_password = makeEdit(QStringLiteral("password_lineEdit"), 20, tr("请输入至少%1位密码").arg(kMinPassword), info);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_token = makeEdit(QStringLiteral("token_lineEdit"), kTokenLength, tr("如已启用令牌，请输入即时口令"), info);
    m_token->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,6}")), m_token));
    auto addRow = [&](const QString &rowName, const QString &iconName, QLineEdit *edit, QWidget *extra) {
        auto *row = new QWidget(info);
        row->setObjectName(rowName);
        row->setFixedSize(300, 42);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        auto *icon = new QPushButton(row);
        icon->setObjectName(iconName);
        icon->setFixedSize(44, 42);
        icon->setFocusPolicy(Qt::NoFocus);
        edit->setParent(row);
        h->addWidget(icon);
        h->addWidget(edit);
        if (extra) {
            extra->setParent(row);
            h->addWidget(extra);
        }
        form->addWidget(row);
    };
    auto *visible = new QPushButton;
    visible->setObjectName(QStringLiteral("pb_passwordvisible"));
    visible->setFixedSize(42, 42);
    visible->setFocusPolicy(Qt::NoFocus);
    visible->setProperty("show", QStringLiteral("false"));
    connect(visible, &QPushButton::clicked, this, [this, visible] {
        const bool readable = m_password->echoMode() == QLineEdit::Password;
        m_password->setEchoMode(readable ? QLineEdit::Normal : QLineEdit::Password);
        visible->setProperty("show", readable ? QStringLiteral("true") : QStringLiteral("false"));
        visible->style()->unpolish(visible);
        visible->style()->polish(visible);
    });
    addRow(QStringLiteral("wid_userName"), QStringLiteral("pb_userName"), m_userName, nullptr);
    addRow(QStringLiteral("wid_password"), QStringLiteral("pb_password"), m_password, visible);
    addRow(QStringLiteral("wid_token"), QStringLiteral("pb_token"), m_token, nullptr);
    auto *permission = new QHBoxLayout;
    m_consent = new QPushButton(info);
    m_consent->setObjectName(QStringLiteral("pb_selected_3"));
    m_consent->setFixedSize(44, 42);
    m_consent->setProperty("show", QStringLiteral("false"));
    permission->addWidget(m_consent);
    permission->addWidget(new QLabel(tr("同意"), info));
    auto *privacy = new QPushButton(tr("隐私政策"), info);
    privacy->setObjectName(QStringLiteral("pb_privacyPolicy_3"));
    permission->addWidget(privacy);
    permission->addWidget(new QLabel(tr("和"), info));
    auto *agreement = new QPushButton(tr("用户协议"), info);
    agreement->setObjectName(QStringLiteral("pb_agreementLicense_3"));
    permission->addWidget(agreement);
    permission->addStretch();
    form->addLayout(permission);
    m_downLoadBar = new QProgressBar(info);
    m_downLoadBar->setObjectName(QStringLiteral("downLoadBar"));
    m_downLoadBar->setFixedHeight(8);
    m_downLoadBar->setValue(24);
    m_downLoadBar->setTextVisible(false);
    m_downLoadBar->hide();
    form->addWidget(m_downLoadBar);
    column->addLayout(form);

    auto *block = new QVBoxLayout;
    block->setContentsMargins(50, 5, 50, 0);
    block->setSpacing(10);
    m_remind = new DazazaElidedLabel(info);
    m_remind->setObjectName(QStringLiteral("remind_label"));
    m_remind->setFixedHeight(20);
    m_remind->setMinimumWidth(255);
    m_remind->installEventFilter(this);
    m_loginButton = new CustomLoginBtn(info);
    m_loginButton->setObjectName(QStringLiteral("login_button"));
    m_loginButton->setText(tr("登录"));
    m_loginButton->setFixedSize(300, 40);
    block->addWidget(m_remind);
    block->addWidget(m_loginButton);
    column->addLayout(block);
    auto *links = new QHBoxLayout;
    links->setContentsMargins(50, 0, 50, 0);
    links->setSpacing(6);
    auto *registerBtn = new QPushButton(tr("注册账号"), info);
    registerBtn->setObjectName(QStringLiteral("pushButton_registerAccount"));
    registerBtn->setToolTip(tr("注册账号"));
    registerBtn->setMinimumWidth(60);
    auto *separator = new QLabel(QStringLiteral("I"), info);
    separator->setObjectName(QStringLiteral("label"));
    auto *reset = new QPushButton(tr("忘记密码"), info);
    reset->setObjectName(QStringLiteral("reset_btn"));
    reset->setMinimumSize(50, 30);
    links->addStretch();
    links->addWidget(registerBtn);
    links->addWidget(separator);
    links->addWidget(reset);
    links->addStretch();
    column->addLayout(links);
    connect(registerBtn, &QPushButton::clicked, this, &HLoginMainScreen::on_pushButton_registerAccount_clicked);
    connect(reset, &QPushButton::clicked, this, &HLoginMainScreen::slotResetBtnClicked);
    auto *welcome = new QHBoxLayout;
    auto *welcomeText = new QLabel(tr("欢迎使用ZEVAL综合金融终端！"), info);
    welcomeText->setObjectName(QStringLiteral("la_welcome"));
    auto *ipv6Flag = new QLabel(info);
    ipv6Flag->setObjectName(QStringLiteral("label_ipv6Flag"));
    ipv6Flag->setFixedSize(30, 16);
    welcome->addStretch();
    welcome->addWidget(welcomeText);
    welcome->addWidget(ipv6Flag);
    welcome->addStretch();
    column->addLayout(welcome);
    column->addStretch();
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(6);
    m_version = new QLabel(info);
    m_version->setObjectName(QStringLiteral("la_version"));
    m_version->setFixedHeight(20);
    m_localNetFlag = new QLabel(info);
    m_localNetFlag->setObjectName(QStringLiteral("label_localNetFlag"));
    m_localNetFlag->setFixedSize(40, 16);
    versionRow->addStretch();
    versionRow->addWidget(m_version);
    versionRow->addWidget(m_localNetFlag);
    versionRow->addStretch();
    column->addLayout(versionRow);
    column->addSpacing(5);

    connect(m_userName, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);
    connect(m_password, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);
    connect(m_token, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);
    connect(m_password, &QLineEdit::editingFinished, this, &HLoginMainScreen::slotPasswordEdited);
    connect(m_loginButton, &QPushButton::clicked, this, &HLoginMainScreen::slotLoginBtnPressed);
    connect(m_netType, &QPushButton::clicked, this, &HLoginMainScreen::slotNetTypeBtnClicked);
    connect(settingBtn, &QPushButton::clicked, this, &HLoginMainScreen::slotSettingBtnClicked);
    connect(minBtn, &QPushButton::clicked, this, &HLoginMainScreen::slotMinBtnPressed);
    connect(closeBtn, &QPushButton::clicked, this, &HLoginMainScreen::slotCloseBtnPressed);
    connect(privacy, &QPushButton::clicked, this, &HLoginMainScreen::on_pb_privacyPolicy_3_clicked);
    connect(agreement, &QPushButton::clicked, this, &HLoginMainScreen::on_pb_agreementLicense_3_clicked);
    connect(m_consent, &QPushButton::clicked, this, [this] {
        if (NetworkManager::instance()->isDownloading())
            return;
        const bool agreed = m_consent->property("show").toString() == QLatin1String("true");
        m_consent->setProperty("show", agreed ? QStringLiteral("false") : QStringLiteral("true"));
        m_consent->style()->unpolish(m_consent);
        m_consent->style()->polish(m_consent);
    });
    m_enter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    m_return = new QShortcut(QKeySequence(Qt::Key_Return), this);
    setShortcutsConnected(true);
}

void HLoginMainScreen::setShortcutsConnected(bool on)
{
    for (QShortcut *s : {m_enter, m_return}) {
        disconnect(s, &QShortcut::activated, this, &HLoginMainScreen::sloShortcutPressed);
        if (on)
            connect(s, &QShortcut::activated, this, &HLoginMainScreen::sloShortcutPressed);
    }
}

QStringList HLoginMainScreen::getUserNameList()
{
    // Every user's configuration folder below "work" is a remembered name.
    QStringList names = QDir(AppFolder::filePath(QStringLiteral("work")))
                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    names.removeAll(QStringLiteral("allusers"));
    m_screenInfo.insert(QStringLiteral("userNameList"), names);
    return names;
}

bool HLoginMainScreen::canLogin() const
{
    const int token = m_token->text().trimmed().size();
    return m_userName->text().trimmed().size() >= kMinUserName
           && m_password->text().trimmed().size() >= kMinPassword && (token == 0 || token == kTokenLength);
}

void HLoginMainScreen::showRemindMessage(const QString &text, const QString &code)
{
    m_remind->setProperty("remindErrorCode", code);
    m_remindText = text;
    if (code == kNetSettingsCode) {
        // The elided label would put its plain content back on a resize.
        m_remind->SetContent(QString());
        QString full = text;
        if (!full.contains(kNetSettingsCode))
            full = QStringLiteral("【%1】%2").arg(code, text);
        m_remind->setToolTip(full);
        const QString elided = TradeUtils::GetElidedText(m_remind->font(), full, qMax(m_remind->width(), m_remind->minimumWidth()) - 10);
        m_remind->setTextFormat(Qt::RichText);
        m_remind->setText(TradeUtils::GetHyperlinkRichText(elided.toHtmlEscaped(), {QStringLiteral("【%1】").arg(code)}, true));
        return;
    }
    m_remind->setTextFormat(Qt::AutoText);
    if (text.isEmpty()) {
        m_remind->clear();
        m_remind->setToolTip(QString());
        return;
    }
    m_remind->SetContent(text);
}

void HLoginMainScreen::lockInputs()
{
    m_userName->setReadOnly(true);
    m_password->setReadOnly(true);
    m_token->setReadOnly(true);
    m_loginButton->setBtnEnable(false);
    m_netType->setEnabled(false);
    setShortcutsConnected(false);
    m_loginUnderway = true;
}

void HLoginMainScreen::unlockInputs()
{
    m_userName->setReadOnly(false);
    m_password->setReadOnly(false);
    m_token->setReadOnly(false);
    m_loginButton->setBtnEnable(true);
    m_netType->setEnabled(true);
    setShortcutsConnected(true);
    m_loginUnderway = false;
}

QString HLoginMainScreen::encodePassword(const QString &text) const
{
    return AppCore::encodePassword(text);
}

void HLoginMainScreen::slotSettingBtnClicked()
{
    if (!m_settingPanel)
        m_settingPanel = new LoginSystemSettingPanel(this);
    m_settingPanel->exec();
}

bool HLoginMainScreen::hasAbnormalAccount() const
{
    for (const VxBindAccountInfo &a : m_bindAccounts) {
        if (a.passStatus != QLatin1String("1")) {
            qDebug() << "检查到账号" << a.fundAccount << "状态不正常，值为" << a.passStatus;
            return true;
        }
    }
    return false;
}

void HLoginMainScreen::loadUserMenu(const QString &userId)
{
    if (CBusinessDataBase::GetInstance()->isSameVersion(VersionType::Menu_Type)) {
        m_userName->setReadOnly(true);
        m_password->setReadOnly(true);
        m_token->setReadOnly(true);
        enterMainWindow();
        return;
    }
    emit signalSendRequest(AppCore::packRequest({{F::UserAccount::userID, userId},
                                    {F::UserAccount::menuType, Quorix_Values::MenuType::client},
                                    {F::System::msgType, Quorix_MsgType::menuConfigurationRequest}}));
    showRemindMessage(QStringLiteral("正在加载用户菜单信息..."), QString());
}

void HLoginMainScreen::enterMainWindow()
{
    qInfo() << "Come to Main window";
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::LastLoginName, Constants::LastLoginName,
                                                CBusinessDataBase::GetInstance()->GetLoginAccount(), true);
    if (!VxMainFrameInterface::GetInstance()->isMainFrameOpen()) {
        HCore::instance()->loginSucess(m_userName->text().trimmed().toLower());
        emit signalLoginToMainFrame();
    }
}

void HLoginMainScreen::slotMainFrameLoadFinished()
{
    stopLoginTimer();
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    hide();
    close();
}

void HLoginMainScreen::slotMinBtnPressed()
{
    showMinimized();
}

void HLoginMainScreen::slotCloseBtnPressed()
{
    hide();
    emit signalCloseWidget();
    // Without a main window the process ends: the frame closes its
    // plug-ins first, then the event loop returns normally.
    if (!VxMainFrameInterface::GetInstance()->isMainFrameOpen()) {
        VxMainFrameInterface::GetInstance()->closeWithoutLoginToMainFrame();
        QCoreApplication::exit(0);
    }
    close();
}

void HLoginMainScreen::slotTextChanged()
{
    if (sender() == m_userName) {
        showUserNamePopup();
        m_password->clear();
    }
    showRemindMessage(NetworkManager::instance()->statusMessage(), QString());
    m_token->setStyleSheet(m_token->text().isEmpty() ? QStringLiteral("font-size:12px;color:#515867;")
                                                     : QStringLiteral("font-size:18px;color:#ffffff;"));
    if (NetworkManager::instance()->isDownloading())
        return;
    const bool ok = canLogin();
    m_loginButton->setBtnEnable(ok);
    if (ok)
        unlockInputs();
}

void HLoginMainScreen::sloShortcutPressed()
{
    if (m_password->hasFocus())
        slotPasswordEdited();
    if (m_loginButton->btnEnable())
        slotLoginBtnPressed();
}

void HLoginMainScreen::slotPasswordEdited()
{
    if (NetworkManager::instance()->isDownloading())
        return;
    const int n = m_password->text().size();
    QString hint;
    if (n == 6)
        hint = QStringLiteral("Zeval登录密码长度至少%1位（非6位交易密码）").arg(kMinPassword);
    else if (n < kMinPassword)
        hint = QStringLiteral("Zeval登录密码长度至少%1位").arg(kMinPassword);
    if (!hint.isEmpty())
        showRemindMessage(hint, QString());
}

void HLoginMainScreen::slotExternTips(bool hasError, const QString &statusMsg)
{
    if (hasError)
        unlockInputs();
    showRemindMessage(statusMsg, QString());
}

bool HLoginMainScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_userName && m_userPopup && filterUserNameEvent(event))
        return true;
    if (watched == m_loginButton && event->type() == QEvent::MouseMove)
        return true;
    if (watched == m_remind && event->type() == QEvent::Resize
        && m_remind->property("remindErrorCode").toString() == kNetSettingsCode) {
        QTimer::singleShot(0, this, [this] {
            if (m_remind->property("remindErrorCode").toString() == kNetSettingsCode)
                showRemindMessage(m_remindText, kNetSettingsCode);
        });
    }
    if (watched == m_remind && event->type() == QEvent::MouseButtonPress
        && m_remind->property("remindErrorCode").toString() == kNetSettingsCode) {
        emit m_netType->clicked();
    }
    return QWidget::eventFilter(watched, event);
}

void HLoginMainScreen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void HLoginMainScreen::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void HLoginMainScreen::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}
