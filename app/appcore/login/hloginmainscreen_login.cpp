// The login flow of the login screen: the request, its time-out and the
// answers up to the hand-over to the main frame.
#include "hloginmainscreen.h"

#include "accountdialogs.h"

#include "../logincodec.h"
#include "checkfundpassword.h"
#include "customloginbtn.h"
#include "machandler.h"
#include "networkmanager.h"
#include "packrequest.h"

#include <TradeKit/tradekit.h>
#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/zeval_keys.h>
#include <tradeweb/tradewebfactory.h>
#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxlog/logredact.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxcommonutils.h>
#include <vxwidget/dialogs/vxdialog.h>

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QLibrary>
#include <QMessageBox>
#include <memory>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimerEvent>

namespace {

using F = Quorix_Fields;
const QString kUserResponse = QStringLiteral("110001");
const QString kAccountStateRequest = QStringLiteral("126155");
const QString kAccountStateResponse = QStringLiteral("126156");
const QString kCheckCodeName = QStringLiteral("11362");
const QString kCheckCode = QStringLiteral("11363");
const QString kExtField = QStringLiteral("11064");
const QString kVmReason = QStringLiteral("217075");
const QString kClientVersion = QStringLiteral("64270");
const QString kAgreementId = QStringLiteral("16101");
const QString kPrivacyId = QStringLiteral("16102");
const QString kIip = QStringLiteral("11528");
const QString kGatewayMac = QStringLiteral("10045");
const QString kPassStatus = QStringLiteral("11492");
const QString kAccountName = QStringLiteral("15807");
const QString kSystemNode = QStringLiteral("10083");
const QString kCheckPasswordRequest = QStringLiteral("122432");
const QString kCheckPasswordResponse = QStringLiteral("122433");

// The modules whose proof texts make the check code, by file name.
const char *const kProofModules[] = {"libQuoteHub.so", "libvxbasebusinessdatamgr.so"};

QList<QVariantMap> rowsOf(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    QList<QVariantMap> rows;
    for (const auto &row : unpack.GetAllValue())
        rows.append(row);
    return rows;
}

QString commonInfoText(const QString &key)
{
    return HCore::instance()->getCommonInfo(key).toString();
}

} // namespace

HLoginMainScreen::IipParts HLoginMainScreen::splitIip(const QString &iip)
{
    const QStringList parts = iip.split(QLatin1Char(':'));
    if (parts.size() == 2)
        return {parts.at(0), parts.at(1)};
    if (parts.size() >= 3)
        return {QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char(':')), parts.last()};
    return {iip, QString()};
}

QStringList HLoginMainScreen::getMacList() const
{
    MacHandler *handler = MacHandler::instance();
    handler->startGetMac();
    const QStringList list = handler->macList();
    handler->stopGetMac();
    return list;
}

QVariantList HLoginMainScreen::getScreenInfoList() const
{
    QVariantList list;
    for (const SysScreenInfo &s : TradeUtils::GetAllScreenInfo()) {
        list.append(QVariantMap{{QStringLiteral("SWidth"), s.width},
                                {QStringLiteral("SHeight"), s.height},
                                {QStringLiteral("SIndex"), s.screenIndex}});
    }
    return list;
}

QString HLoginMainScreen::checkCodeIn(const QString &folder)
{
    QString proof;
    for (const char *name : kProofModules) {
        const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(name));
        QLibrary lib(path);
        if (!lib.load()) {
            qCritical() << "check code: loading module failed:" << path << lib.errorString();
            return QString();
        }
        using AuthFn = const char *(*)();
        auto fn = reinterpret_cast<AuthFn>(lib.resolve("getAuthStr"));
        if (!fn) {
            qCritical() << "check code: no getAuthStr in module:" << path << lib.errorString();
            return QString();
        }
        proof += QString::fromLatin1(fn());
    }
    return AppCore::checkCodeOf(proof, AppCore::checkCodeModulus());
}

QString HLoginMainScreen::checkCode() const
{
    return checkCodeIn(AppFolder::path());
}

QVariantMap HLoginMainScreen::loginRequest(const QString &user, const QString &password, const QString &token,
                                           bool fromForm) const
{
    const QString version = TradeUtils::GetAppVersion();
    QVariantMap facts;
    QString osCaption;
    QString osVersion;
    TradeUtils::GetOSVersion(osCaption, osVersion);
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect geometry = primary ? primary->geometry() : QRect();
    facts.insert(QStringLiteral("LIP"), HCore::instance()->IsLocalNet() ? 1 : 0);
    facts.insert(QStringLiteral("OSCap"), osCaption);
    facts.insert(QStringLiteral("OSVer"), osVersion);
    facts.insert(QStringLiteral("SCount"), QGuiApplication::screens().size());
    facts.insert(QStringLiteral("SHeight"), geometry.height());
    facts.insert(QStringLiteral("SWidth"), geometry.width());
    if (fromForm) {
        facts.insert(QStringLiteral("SInfo"), getScreenInfoList());
        facts.insert(QStringLiteral("SPrime"), QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()));
    }
    QString vmReason;
    TradeUtils::CheckVirtualMachine(vmReason);

    QVariantMap row;
    row.insert(F::UserAccount::userID, user);
    row.insert(F::System::terminalID, QStringLiteral("zeval_") + version);
    row.insert(F::UserAccount::usrPassword, encodePassword(password));
    row.insert(F::System::dravelEncodeMethod, Quorix_Values::DravelEncodeMethod::mapOneAndBase64);
    row.insert(F::System::ip, HCore::instance()->getCurrentConnectIP());
    row.insert(F::System::macAddr, MacHandler::joinForRequest(getMacList()));
    row.insert(kCheckCodeName, QStringLiteral("CheckCode"));
    row.insert(kCheckCode, checkCode());
    row.insert(F::System::hardDiskVolNumber, VxCommonUtils::getHardDiskNumer());
    if (!token.isEmpty())
        row.insert(F::System::otpToken, token);
    row.insert(F::UserAccount::userRequestType, Quorix_Values::UserRequestType::logon);
    row.insert(F::System::msgType, Quorix_MsgType::userRequest);
    row.insert(kExtField, QString::fromUtf8(QJsonDocument::fromVariant(facts).toJson(QJsonDocument::Compact)));
    row.insert(F::Security::orderStation, TradeUtils::GetDazazaOrderStation(Zeval_Keys::BusinessName::Login));
    row.insert(kVmReason, vmReason);
    if (fromForm) {
        QString agreementId;
        QString privacyId;
        NetworkManager::readLocalPolicyIDs(agreementId, privacyId);
        row.insert(kClientVersion, version);
        row.insert(kAgreementId, agreementId);
        row.insert(kPrivacyId, privacyId);
    }
    return row;
}

void HLoginMainScreen::sendLogin(const QVariantMap &request)
{
    qInfo() << "登陆：基础校验通过，开始发送登陆请求";
    emit signalSendRequest(AppCore::packRequest(request));
    stopLoginTimer();
    m_loginTimerId = startTimer(m_loginTimeoutMs, Qt::CoarseTimer);
}

void HLoginMainScreen::stopLoginTimer()
{
    if (m_loginTimerId) {
        killTimer(m_loginTimerId);
        m_loginTimerId = 0;
    }
}

void HLoginMainScreen::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_loginTimerId) {
        stopLoginTimer();
        showRemindMessage(QStringLiteral("登录超时，请检查网络重试或联系技术支持"), QString());
        unlockInputs();
        return;
    }
    if (slideCarousel(event->timerId()))
        return;
    QWidget::timerEvent(event);
}

void HLoginMainScreen::slotLoginBtnPressed()
{
    if (sender()) {
        qDebug() << "HLoginMainScreen::slotLoginBtnPressed"
                 << (sender() == m_loginButton ? QStringLiteral("点击登录按钮登录") : QStringLiteral("按下回车进行登录"));
    }
    qInfo() << "登陆：用户点击登陆按钮，开始登陆....";
    lockInputs();
    showRemindMessage(QString(), QString());
    if (m_password->text().isEmpty()) {
        showRemindMessage(QStringLiteral("密码不可为空，请输入密码"), QString());
        unlockInputs();
        return;
    }
    const int policy = judgePolicyVersion();
    if (policy == 0) {
        // No request goes out: the documents fetched again unlock the inputs.
        m_loginUnderway = false;
        confirmChangedDocuments();
        return;
    }
    if (policy == 2) {
        showRemindMessage(QStringLiteral("用户协议/隐私政策最新版本校验失败，请重试或联系澄衡期货客服人员"), QString());
        unlockInputs();
        return;
    }
    showRemindMessage(QString(), QString());
    if (m_consent->property("show").toString() == QLatin1String("false")) {
        showRemindMessage(QStringLiteral("请勾选同意隐私政策和用户协议"), QString());
        unlockInputs();
        return;
    }
    const QVariantMap certs = HCore::instance()->getCommonInfo(Portiva::CertStatus).toMap();
    if (certs.contains(CERT_STATUS::NOT_SAFE)) {
        unlockInputs();
        TradeKit::ShowTipMsgBox(certs.first().toString(), this);
        return;
    }
    const QString connectState = commonInfoText(Portiva::ConnectStatus);
    if (connectState != NET_STATE::CONNECTED) {
        qWarning() << "网络未准备好或连接失败" << connectState;
        showRemindMessage(QStringLiteral("当前网络未连接或连接失败，请点击左上方“通信设置”确认网络连接后重试"), QString());
        unlockInputs();
        return;
    }
    if (encodePassword(m_password->text()).isEmpty()) {
        showRemindMessage(QStringLiteral("密码不可为中文或者非常用特殊字符，请重试"), QString());
        unlockInputs();
        return;
    }
    disconnect(m_userName, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);
    m_userName->setText(m_userName->text().trimmed().toLower());
    connect(m_userName, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);

    const QVariantMap request = loginRequest(m_userName->text(), m_password->text(), m_token->text(), true);
    qDebug() << "VERSIONS:" << request.value(kClientVersion) << request.value(kAgreementId) << request.value(kPrivacyId);
    sendLogin(request);
}

void HLoginMainScreen::slotLoginClicked(const QVariantMap &map)
{
    if (commonInfoText(Portiva::ConnectStatus) != NET_STATE::CONNECTED) {
        showRemindMessage(QStringLiteral("当前网络未连接或连接失败，请点击左上方“通信设置”检查网络连接后重试"), QString());
        unlockInputs();
        return;
    }
    const QString user = map.value(QStringLiteral("userName")).toString().toLower();
    QByteArray bytes = QByteArray::fromBase64(map.value(QStringLiteral("pwd")).toString().toLatin1());
    for (char &c : bytes)
        c = char(c - 1);
    const QString password = QString::fromUtf8(bytes);
    if (!password.isEmpty() && encodePassword(password).isEmpty()) {
        unlockInputs();
        return;
    }
    sendLogin(loginRequest(user, password, map.value(QStringLiteral("token")).toString(), false));
}

QString HLoginMainScreen::errorText(const QString &status, const QString &description) const
{
    const QString configured = CDataBase::GetInstance()->GetStaticCfgValue(Constants::ErrorText, status);
    return configured.isEmpty() ? description : configured;
}

void HLoginMainScreen::slotReceiveResponse(const QVariant &msgType, const QVariant &data)
{
    const QString type = msgType.toString();
    const QList<QVariantMap> rows = rowsOf(data);
    QVariantList shown;
    for (const QVariantMap &row : rows)
        shown.append(VxLog::redactRecord(row));
    qWarning() << "login screen answer" << type << shown;
    if (type == kUserResponse)
        handleLoginAnswer(rows);
    else if (type == Quorix_MsgType::menuConfigurationResponse)
        handleMenuRights(rows);
    else if (type == Quorix_MsgType::bussinessMsgReject)
        handleRejection(rows.value(0));
    else if (type == kAccountStateResponse)
        handleAccountStates(rows);
    else if (type == kCheckPasswordResponse)
        handleCheckPasswordAnswer(rows.value(0));
    else if (type == QLatin1String("271015"))
        handleReportAnswer(true, rows.value(0));
    else if (type == QLatin1String("122585"))
        handleReportAnswer(false, rows.value(0));
}

void HLoginMainScreen::handleLoginAnswer(const QList<QVariantMap> &rows)
{
    stopLoginTimer();
    const QVariantMap row = rows.value(0);
    const QString userId = row.value(F::UserAccount::userID).toString();
    if (row.contains(F::UserAccount::userID) && userId != m_userName->text()) {
        disconnect(m_userName, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);
        m_userName->setText(userId);
        connect(m_userName, &QLineEdit::textChanged, this, &HLoginMainScreen::slotTextChanged);
    }
    const QString status = row.value(F::System::requestExeStatus).toString();
    const QString description = row.value(F::System::textDescription).toString();
    const QString text = errorText(status, description);
    if (status == Quorix_Values::RequestExeStatus::success) {
        const QString kind = row.value(F::UserAccount::userRequestType).toString();
        if (kind == Quorix_Values::UserRequestType::logon) {
            handleLoginSuccess(row);
        } else if (kind == Quorix_Values::UserRequestType::changePassword) {
            showRemindMessage(QStringLiteral("密码修改成功，请重新登录！"), QString());
        } else {
            m_userName->setReadOnly(false);
            m_password->setReadOnly(false);
            m_token->setReadOnly(false);
            setShortcutsConnected(false);
            showRemindMessage(QStringLiteral("未知的请求类型！"), QString());
        }
        return;
    }
    if (status == Quorix_ErrorCode::CIAM::firstLoad) {
        // The change-password page is a plug-in of its own; without it
        // the user stays on this screen with the description shown.
        m_userName->setReadOnly(false);
        m_password->setReadOnly(false);
        m_token->setReadOnly(false);
        m_password->clear();
        showRemindMessage(description, QString());
        return;
    }
    qDebug() << "登录失败，失败原因" << VxLog::redactText(text) << status;
    m_password->clear();
    showRemindMessage(text, status);
    unlockInputs();
}

void HLoginMainScreen::handleLoginSuccess(const QVariantMap &row)
{
    HCore *core = HCore::instance();
    const QString iip = row.value(kIip).toString();
    if (!core->IsLocalNet() && !iip.isEmpty()) {
        const IipParts parts = splitIip(iip);
        if (!parts.port.isEmpty())
            core->setCurrentConnectPort(parts.port);
        core->setCurrentInternetIP(parts.address);
    }
    if (iip.contains(QLatin1Char(':'))) {
        const int last = iip.lastIndexOf(QLatin1Char(':'));
        m_gatewayIp = iip.left(last);
        m_gatewayPort = iip.mid(last + 1);
    }
    core->setCurrentMacInfo(MacHandler::macFacts(row.value(kGatewayMac).toString(), getMacList()));
    emit signalLoginSucessed(m_userName->text(), encodePassword(m_password->text()));

    const QString skinFirst = QStringLiteral("SKIN_FRIST_SET");
    if (core->settings(skinFirst).isNull()) {
        core->saveSetting(skinFirst, true);
        core->saveSetting(QStringLiteral("skinId"), QStringLiteral("navyblue"));
    }
    const QString account = CBusinessDataBase::GetInstance()->GetLoginAccount();
    if (!account.isEmpty() && !account.contains(QLatin1Char('/')) && !account.contains(QLatin1String(".."))) {
        const QString notice = AppFolder::filePath(QStringLiteral("work/") + account + QStringLiteral("/Notice.ini"));
        if (!QFileInfo(notice).isFile()) {
            QDir().mkpath(QFileInfo(notice).absolutePath());
            QSettings ini(notice, QSettings::IniFormat);
            ini.setValue(QStringLiteral("VersionID"), TradeUtils::GetAppVersion());
        }
    }
    // The login goes on in requestAccountStates once the update check has
    // answered, unless the program restarts for an update.
    startUpdateCheck();
}

void HLoginMainScreen::requestAccountStates()
{
    qDebug() << "登陆成功，开始检查资产账号交易密码状态：";
    showRemindMessage(QStringLiteral("正在检查资产账号状态..."), QString());
    emit signalSendRequest(AppCore::packRequest({{F::UserAccount::userID, m_userName->text().toLower()},
                                                 {F::System::msgType, kAccountStateRequest}}));
    TradeWebFactory::instance()->initBuryPoint();
}

void HLoginMainScreen::handleAccountStates(const QList<QVariantMap> &rows)
{
    const QVariantMap head = rows.value(0);
    const QString status = head.value(F::System::requestExeStatus).toString();
    const QString text = errorText(status, head.value(F::System::textDescription).toString());
    const QString user = m_userName->text().toLower();
    if (status != Quorix_Values::RequestExeStatus::success) {
        showRemindMessage(QStringLiteral("检查资产账号状态失败：%1").arg(text), QString());
        loadUserMenu(user);
        return;
    }
    m_bindAccounts.clear();
    showRemindMessage(QStringLiteral("检查资产账号状态成功"), QString());
    const int n = head.value(F::System::subGroupNumber).toInt();
    for (int i = 1; i <= n && i < rows.size(); ++i) {
        const QVariantMap &r = rows.at(i);
        if (r.value(F::UserAccount::accountStatus).toString() == Quorix_Values::AccountStatus::freezing)
            continue;
        VxBindAccountInfo info;
        info.fundAccount = r.value(F::UserAccount::extaccount2No).toString();
        info.tradingAccount = r.value(F::UserAccount::tradingAccount).toString();
        info.extSystemCode = r.value(F::UserAccount::extSystemCode).toString();
        info.assetProp = r.value(F::UserAccount::AssetProp).toString();
        info.passStatus = r.value(kPassStatus).toString();
        info.accountName = r.value(kAccountName).toString();
        info.clientNo = r.value(F::UserAccount::extUserNo).toString();
        info.systemNodeId = r.value(F::Security::systemNodeId).toString();
        info.systemNode = r.value(kSystemNode).toString();
        m_bindAccounts.append(info);
        m_accountSystemCodes.insert(info.tradingAccount, info.extSystemCode);
    }
    if (hasAbnormalAccount())
        showPasswordCheck();
    const int futures = superviseMsgSubmitReq();
    OptionSuperviseMsgSubmitReq();
    if (futures == 2) {
        showRemindMessage(QStringLiteral("%1账号看穿式采集失败，请尝试重新登录解决或联系技术支持").arg(QStringLiteral("期货")),
                          QString());
        unlockInputs();
    }
    loadUserMenu(user);
}

void HLoginMainScreen::showPasswordCheck()
{
    auto *dialog = new VxDialog(QStringLiteral("提醒"), true, this, 0, true, true, 0);
    auto *list = new checkFundPassword(dialog);
    list->loadAccounts(m_bindAccounts);
    connect(list, &checkFundPassword::signalEnsure, dialog, &VxDialog::slotPluginDialogExecReturn);
    connect(list, &checkFundPassword::signalCancel, dialog, &VxDialog::slotPluginDialogExecReturn);
    connect(list, &checkFundPassword::signalMainCheckPassword, this, &HLoginMainScreen::slotMainCheckPassword);
    connect(this, &HLoginMainScreen::signalGetMainCheckResponse, list, &checkFundPassword::slotGetMainCheckResponse);
    list->resize(460, 350);
    list->setFocusPolicy(Qt::NoFocus);
    dialog->addWidget(list);
    dialog->move(TradeUtils::GetWidgetPos(dialog, PosCenter));
    dialog->exec();
    delete dialog;
}

void HLoginMainScreen::handleMenuRights(const QList<QVariantMap> &rows)
{
    const QVariantMap head = rows.value(0);
    if (head.value(F::System::requestExeStatus).toString() != Quorix_Values::RequestExeStatus::success) {
        const QString description = head.value(F::System::textDescription).toString();
        showRemindMessage(QStringLiteral("加载用户菜单信息失败")
                              + (description.isEmpty() ? QString() : QStringLiteral("：") + description),
                          QString());
        unlockInputs();
        return;
    }
    QList<QVariantMap> rights;
    for (const QVariantMap &r : rows) {
        if (r.contains(F::UserAccount::menuPlugins))
            rights.append(r);
    }
    if (!rights.isEmpty())
        emit signalSendMenuAuth(rights);
    m_userName->setReadOnly(true);
    m_password->setReadOnly(true);
    m_token->setReadOnly(true);
    enterMainWindow();
}

void HLoginMainScreen::handleRejection(const QVariantMap &row)
{
    if (handleReportRejection(row))
        return;
    if (row.value(F::System::refMsgType).toString() != Quorix_MsgType::userRequest)
        return;
    stopLoginTimer();
    showRemindMessage(row.value(F::System::textDescription).toString(), QString());
    unlockInputs();
}

void HLoginMainScreen::slotReceiveEvent(const QVariant &eventId, const QVariant &data)
{
    const int id = eventId.toInt();
    if (id == EventMsgID::SYSTEM_CONNECTSTATE) {
        if (commonInfoText(Portiva::ConnectStatus) == NET_STATE::CONNECTED) {
            const QVariantMap certs = HCore::instance()->getCommonInfo(Portiva::CertStatus).toMap();
            if (!certs.isEmpty() && !certs.contains(CERT_STATUS::OK))
                showRemindMessage(certs.first().toString(), QString());
        }
        slotNetStatusChanged();
    } else if (id == EventMsgID::SYSTEMLOADSTATUS) {
        const QVariantMap body = data.toMap();
        if (body.value(F::System::requestExeStatus).toString() != Quorix_Values::RequestExeStatus::success)
            showRemindMessage(body.value(F::System::textDescription).toString(), QString());
    }
}

void HLoginMainScreen::switchTolvarNetAddr(const QString &strIpPort)
{
    qDebug() << "HLoginMainScreen::switchTolvarNetAddr" << QStringLiteral("尝试切换站点：%1").arg(strIpPort);
    QString ip;
    QString port;
    TradeUtils::TransIpStr2IpAndPort(strIpPort, ip, port);
    TradeUtils::SetPreferedGateWay(QStringLiteral("tradeGate"), ip, port);
    const auto info = TradeUtils::GetNetInfoByGateTypeAndIp(QStringLiteral("infoGate"), ip);
    if (!info.ip.isEmpty())
        TradeUtils::SetPreferedGateWay(QStringLiteral("infoGate"), info.ip, info.port);
    VxMainFrameInterface::GetInstance()->slotLoginModeChanged(QString());
}

int HLoginMainScreen::judgePolicyVersion()
{
    showRemindMessage(QStringLiteral("校验用户协议/隐私政策版本"), QString());
    QSettings cfg(NetworkManager::configPath(), QSettings::IniFormat);
    cfg.setIniCodec("UTF-8");
    const QString base = cfg.value(QStringLiteral("serverUrl")).toString();
    qDebug() << "HLoginMainScreen::judgePolicyVersion" << "get updateUrl is" << base;
    QNetworkAccessManager manager;
    const QUrl url(base + QStringLiteral("/getNewVersionIDs"));
    qDebug() << "getNewVersionIDs send request to " << url;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (reply->isRunning()) {
            qWarning() << "getNewVersionIDs Request timed out, aborting...";
            reply->abort();
        }
        loop.quit();
    });
    connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        timer.stop();
        loop.quit();
    });
    timer.start(m_policyTimeoutMs);
    if (reply->isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    QString agreement;
    QString privacy;
    if (doc.isObject()) {
        agreement = doc.object().value(QStringLiteral("userAgreementID")).toString();
        privacy = doc.object().value(QStringLiteral("privacyPolicyID")).toString();
        qInfo() << "HLoginMainScreen::judgePolicyVersion" << "handleResponse newUserAgreementID:" << agreement
                << "newPrivacyPolicyID:" << privacy;
    } else {
        qWarning() << "HLoginMainScreen::judgePolicyVersion" << "handleResponse Invalid JSON!";
    }
    if (agreement.isEmpty() || privacy.isEmpty())
        return 2;
    return NetworkManager::instance()->comparePolicyVersion(agreement, privacy) ? 1 : 0;
}

void HLoginMainScreen::confirmChangedDocuments()
{
    // The box is modal; the service fetches again after the confirmation.
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("提示"),
                                QStringLiteral("用户协议/隐私政策已更新，为保证您的权益，请阅读及确认。"), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::accepted, NetworkManager::instance(), &NetworkManager::getNewVersionIDs,
            Qt::QueuedConnection);
    box->open();
}

void HLoginMainScreen::on_pushButton_registerAccount_clicked()
{
    const int policy = judgePolicyVersion();
    if (policy == 0) {
        confirmChangedDocuments();
    } else if (policy == 2) {
        showRemindMessage(QStringLiteral("用户协议/隐私政策最新版本校验失败，请重试或联系澄衡期货客服人员"), QString());
        unlockInputs();
    } else {
        showRemindMessage(QString(), QString());
        auto *dialog = new RegisterAccount;
        dialog->setWindowModality(Qt::ApplicationModal);
        // Dismissed without its close button, it is deleted all the same.
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        dialog->show();
    }
}

void HLoginMainScreen::slotMainCheckPassword(const QString &tradingAccount, const QString &password)
{
    // The record holds the password: it is packed and sent, never logged.
    emit signalSendRequest(AppCore::packRequest(
        {{F::UserAccount::usrPassword, password},
         {F::UserAccount::tradingAccount, tradingAccount},
         {F::System::msgType, kCheckPasswordRequest},
         {F::Security::orderStation, TradeUtils::GetDazazaOrderStation(QString())},
         {F::UserAccount::extSystemCode, m_accountSystemCodes.value(tradingAccount)}}));
}

void HLoginMainScreen::handleCheckPasswordAnswer(const QVariantMap &row)
{
    if (row.value(F::System::requestExeStatus).toString() != Quorix_Values::RequestExeStatus::success) {
        emit signalGetMainCheckResponse(row.value(F::System::textDescription).toString(), {});
        return;
    }
    const QString account = row.value(F::UserAccount::tradingAccount).toString();
    for (VxBindAccountInfo &info : m_bindAccounts) {
        if (info.tradingAccount != account)
            continue;
        info.accountName = row.value(kAccountName).toString();
        info.assetProp = row.value(F::UserAccount::AssetProp).toString();
        info.passStatus = QStringLiteral("1");
        info.systemNodeId = row.value(F::Security::systemNodeId).toString();
    }
    emit signalGetMainCheckResponse(QStringLiteral("密码校验成功！"), m_bindAccounts);
}
