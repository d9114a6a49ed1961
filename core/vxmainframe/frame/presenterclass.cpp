#include "presenterclass.h"

#include "../layout/mainframeservices.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxbusinessdata/dbworkinfomanager.h>
#include <vxcfg/configmanager.h>
#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxcommonutils.h>
#include <vxutils/vxpasswordcodec.h>
#include <vxutils/vxuuid.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>

using F = Quorix_Fields;
using V = Quorix_Values;

namespace {

const char kEndpoint[] = "VXApp.Frame.MainFrame";

// The password's wire form uses the shared table; an installation may
// replace it with the static setting "passwordmap"/"map6".
QByteArray passwordMap()
{
    return VxPasswordCodec::table(
        CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("passwordmap"), QStringLiteral("map6")));
}

QVariantMap firstRow(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    return unpack.GetRowValue();
}

QVariant packRows(const QList<QVariantMap> &rows)
{
    CPackMessageCommon pack;
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            pack.AddRow();
            pack.SetCurrentRow(pack.GetRowCount() - 1);
        }
        pack.AddRowVaule(rows.at(i));
    }
    return pack.GetPackedMsg(false);
}

CMessageCommon *newMessage(const QString &source, const QString &type, const QVariant &body)
{
    auto *msg = new CMessageCommon;
    msg->SetSrcid(source);
    msg->SetType(type);
    msg->SetMsg(body);
    return msg;
}

} // namespace

PresenterClass *PresenterClass::instance()
{
    static PresenterClass *presenter = [] {
        auto *p = new PresenterClass;
        MainFrameServices::setFramePresenter(p);
        return p;
    }();
    return presenter;
}

PresenterClass::PresenterClass()
    : VxPresenterClass(QString::fromLatin1(kEndpoint), nullptr)
{
    connect(HCore::instance(), &HCore::newPluginCreateFailed, this, &PresenterClass::slotNewPluginCreateFail);
}

void PresenterClass::initSubscriptions()
{
    const int events[] = {EventMsgID::POP_NEWPLUGIN,        EventMsgID::CLOSE_PLUGININSTANCE,
                          EventMsgID::OPERATOR_MENU,        EventMsgID::OPERATOR_RKMENU,
                          EventMsgID::PLUGININSTANCESWITCH, EventMsgID::ACCOUNTDATA_REFRESH,
                          EventMsgID::CLIENT_REBOOT,        EventMsgID::CLIENT_SETTINGSCHANGED,
                          EventMsgID::SYSTEM_CONNECTSTATE};
    for (int id : events)
        SubEvent(pluginPid(), QVariant(id), 1);
    Sub(pluginPid(), QVariant(Quorix_MsgType::bussinessMsgReject), 1);
    Sub(pluginPid(), QVariant(Quorix_MsgType::accountData), 1);
}

void PresenterClass::ProcEventMsg(QString source, QVariant eventId, QVariant body)
{
    switch (eventId.toInt()) {
    case EventMsgID::POP_NEWPLUGIN: emit popNewPluginInstance(source, body); break;
    case EventMsgID::CLOSE_PLUGININSTANCE: emit closePluginInstance(body); break;
    case EventMsgID::OPERATOR_MENU: emit operatorMenu(body); break;
    case EventMsgID::SYSTEM_CONNECTSTATE: emit signalReceiveEvent(eventId, body); break;
    case EventMsgID::CLIENT_REBOOT: emit signalClientReboot(); break;
    case EventMsgID::CLIENT_SETTINGSCHANGED: emit signalClientSettingChanged(); break;
    case EventMsgID::PLUGININSTANCESWITCH: emit swithPluginInstance(body); break;
    case EventMsgID::ACCOUNTDATA_REFRESH: emit signalUserAccountUpdate(QVariant()); break;
    case EventMsgID::OPERATOR_RKMENU: emit operatorRkMenu(body); break;
    default: break;
    }
}

void PresenterClass::postBottomMessage(const QVariantMap &record)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(record);
    auto *event = new CEventMessageCommon;
    event->SetSrcid(pluginPid());
    event->SetType(QVariant(EventMsgID::CLIENT_BOTTOMMESSGE));
    event->SetDstid(PluginID::BOTTOM_WIDGET);
    event->SetMsg(pack.GetPackedMsg(false));
    PutEvent(pluginPid(), event);
}

void PresenterClass::ProcMsg(QString, QVariant type, QVariant body)
{
    if (type.toString() != Quorix_MsgType::bussinessMsgReject) {
        emit signalReceiveResponse(type, body);
        return;
    }
    const QVariantMap row = firstRow(body);
    if (row.value(F::System::businessRejectReason).toString() == V::RejectReason::trafficLimit) {
        postBottomMessage({{tagMessageField::msgType, 1},
                           {tagMessageField::msgLevel, 2},
                           {tagMessageField::msgTime, QDateTime::currentDateTime()},
                           {tagMessageField::msgPopFlag, true},
                           {tagMessageField::msgContents, row.value(F::System::textDescription).toString()}});
    }
    emit signalBusinessMessageReject(QVariant(row));
    emit signalReceiveResponse(type, body);
}

void PresenterClass::ProcAsyncCallBack(int result, QString, QVariant type, QVariant body)
{
    const QString t = type.toString();
    if (t == Quorix_MsgType::userResponse) {
        processUserResponse(body);
        emit signalReceiveResponse(type, body);
    } else if (t == Quorix_MsgType::alterMenuResponse) {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const auto rows = unpack.GetAllValue();
        emit signalMenuAlterReponse(rows.isEmpty() ? QVariant() : QVariant(rows.first()));
    } else if (t == Quorix_MsgType::menuConfigurationResponse) {
        emit signalReceiveResponse(type, body);
        ProcessMenuResponse(type, body);
    } else if (t == Quorix_MsgType::getUserProfileDataResponse) {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const QList<QVariantMap> rows = unpack.GetAllValue();
        const QVariantMap head = rows.value(0);
        const QString id = head.value(F::System::clientMsgID).toString();
        QString settingsId, layoutId;
        {
            QMutexLocker locker(&m_lock);
            settingsId = settingsLoadMsgId;
            layoutId = layoutLoadMsgId;
        }
        if (!id.isEmpty() && id == settingsId) {
            QVariantMap settings;
            for (int r = 1; r < rows.size(); ++r)
                settings.insert(rows.at(r).value(F::System::profileKey).toString(),
                                rows.at(r).value(F::System::profileData, QString()));
            qDebug() << "UserSettingsLoadFinished = " << settings.keys();
            emit signalUserSettingsLoadFinished(head, settings);
        } else if (!id.isEmpty() && id == layoutId) {
            QString menu, layout;
            for (int r = 1; r < rows.size(); ++r) {
                const QStringList parts = rows.at(r).value(F::System::profileKey).toString().split(QLatin1Char(':'));
                if (parts.size() < 2)
                    continue;
                if (parts.at(1) == Constants::USER_CUSTOMMENU)
                    menu = rows.at(r).value(F::System::profileData).toString();
                else if (parts.at(1) == Constants::USER_CUSTOMMENULAYOUT)
                    layout = rows.at(r).value(F::System::profileData).toString();
            }
            emit signalCustomMenuLayoutLoadFinished(head, menu, layout);
            qDebug() << "CustomMenuLayoutLoadFinished = " << menu << layout;
        }
    } else if (t == Quorix_MsgType::getUserProfileDataRequest) {
        const QVariantMap head = firstRow(body);
        const QVariantMap failure{{F::System::requestExeStatus, result},
                                  {F::System::textDescription, result == 1 ? QStringLiteral("请求超时")
                                                                           : head.value(F::System::textDescription).toString()}};
        const QString id = head.value(F::System::clientMsgID).toString();
        QString settingsId, layoutId;
        {
            QMutexLocker locker(&m_lock);
            settingsId = settingsLoadMsgId;
            layoutId = layoutLoadMsgId;
        }
        if (!id.isEmpty() && id == settingsId)
            emit signalUserSettingsLoadFinished(failure, QVariantMap());
        else if (!id.isEmpty() && id == layoutId)
            emit signalCustomMenuLayoutLoadFinished(failure, QString(), QString());
    } else {
        emit signalReceiveResponse(type, body);
    }
}

void PresenterClass::noteLoginRequest(const QString &clientMsgId, const QString &userId)
{
    QMutexLocker locker(&m_lock);
    if (m_sessionOpen)
        return;
    m_loginMsgId = clientMsgId;
    m_loginUserId = userId;
}

bool PresenterClass::isSessionOpen() const
{
    QMutexLocker locker(&m_lock);
    return m_sessionOpen;
}

void PresenterClass::processUserResponse(const QVariant &body)
{
    const QVariantMap row = firstRow(body);
    if (row.value(F::System::requestExeStatus).toString() != V::RequestExeStatus::success)
        return;
    const QString userId = row.value(F::UserAccount::userID).toString();
    {
        // Only the answer to the pending login request, for the user who
        // logged in, opens the stores; logout answers and strays do not.
        QMutexLocker locker(&m_lock);
        if (m_sessionOpen || m_loginMsgId.isEmpty()
            || row.value(F::System::clientMsgID).toString() != m_loginMsgId || userId.isEmpty()
            || userId != m_loginUserId) {
            qWarning() << "PresenterClass::processUserResponse" << "answer not taken as a login";
            return;
        }
        m_sessionOpen = true;
        m_loginMsgId.clear();
    }
    CDBWorkInfoManager::getInstance()->openDB(userId);
    ConfigManager::instance()->init(userId);
    ConfigManager::instance()->initSettingDatabase();
    CBusinessDataBase::GetInstance()->AddLoginAccount(row);
    CVxUUID::GetInstance()->setLoginName(userId);
    HSqlQuery create;
    create.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + Constants::SYS_VERSION_TABLE
                   + QStringLiteral("(versiontype PRIMARY KEY ON CONFLICT REPLACE, version)"));
    CDBWorkInfoManager::getInstance()->executeUpdate(create);
}

namespace {
QVariantMap machineFields()
{
    const QString ip = HCore::instance()->getCurrentConnectIP();
    return {{F::System::ip, ip},
            {F::System::macAddr, VxCommonUtils::get_localmachine_mac(ip)},
            {F::System::hardDiskVolNumber, VxCommonUtils::getHardDiskNumer()}};
}
} // namespace

void PresenterClass::sendLogoutRequest()
{
    CPackMessageCommon pack;
    pack.AddVaule(F::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount());
    pack.AddVaule(F::System::terminalID, HCore::instance()->getClientTerminalID());
    pack.AddVaule(F::System::dravelEncodeMethod, QStringLiteral("6"));
    const QVariantMap machine = machineFields();
    pack.AddVaule(F::System::ip, machine.value(F::System::ip));
    pack.AddVaule(F::System::macAddr, machine.value(F::System::macAddr));
    pack.AddVaule(F::System::hardDiskVolNumber, machine.value(F::System::hardDiskVolNumber));
    pack.AddVaule(F::UserAccount::userRequestType, V::UserRequestType::logoff);
    pack.AddVaule(F::System::msgType, Quorix_MsgType::userRequest);
    sendRequest_Async(newMessage(pluginPid(), Quorix_MsgType::userRequest, pack.GetPackedMsg(false)));
}

QString PresenterClass::encodePassword(const QString &password)
{
    return VxPasswordCodec::encode(password, passwordMap());
}

void PresenterClass::sendUnLockRequest(QVariantMap request)
{
    qDebug() << "PresenterClass::sendUnLockRequest";
    const QString encoded = encodePassword(request.value(F::UserAccount::usrPassword).toString());
    if (encoded.isEmpty()) {
        emit signalUnlockReponse({{F::System::requestExeStatus, V::RequestExeStatus::fail},
                                  {F::System::textDescription, QStringLiteral("密码中不能包含中文字符！")}});
        return;
    }
    CPackMessageCommon pack;
    pack.AddVaule(F::UserAccount::userID, request.value(F::UserAccount::userID).toString());
    pack.AddVaule(F::System::terminalID, HCore::instance()->getClientTerminalID());
    pack.AddVaule(F::UserAccount::usrPassword, encoded);
    pack.AddVaule(F::System::dravelEncodeMethod, V::DravelEncodeMethod::mapOneAndBase64);
    const QVariantMap machine = machineFields();
    pack.AddVaule(F::System::ip, machine.value(F::System::ip));
    pack.AddVaule(F::System::macAddr, machine.value(F::System::macAddr));
    pack.AddVaule(F::System::hardDiskVolNumber, machine.value(F::System::hardDiskVolNumber));
    pack.AddVaule(F::UserAccount::userRequestType, V::UserRequestType::checkPassword);
    pack.AddVaule(F::System::msgType, Quorix_MsgType::userRequest);
    QVariant reply;
    const int rc = sendSync(Quorix_MsgType::userRequest, pack.GetPackedMsg(false), reply);
    if (rc != 0) {
        emit signalUnlockReponse({{F::System::requestExeStatus, QStringLiteral("1")},
                                  {F::System::textDescription, QStringLiteral("密码验证超时！")}});
        return;
    }
    QVariantMap result = firstRow(reply);
    if (result[F::System::requestExeStatus].toString() == V::RequestExeStatus::success)
        result.insert(F::System::textDescription, QStringLiteral("用户密码验证成功！"));
    emit signalUnlockReponse(result);
}

int PresenterClass::sendSync(const QString &type, const QVariant &body, QVariant &reply)
{
    return sendRequest_Sync(newMessage(pluginPid(), type, body), reply);
}

QVariantMap PresenterClass::profileQueryRow(const QString &profileKey) const
{
    return {{F::UserAccount::userID, CBusinessDataBase::GetInstance()->GetLoginAccount()},
            {F::System::msgType, Quorix_MsgType::getUserProfileDataRequest},
            {F::System::profileKey, profileKey},
            {F::System::fuzzy, QStringLiteral("1")}};
}

void PresenterClass::sendLoadUserSettingsRequest()
{
    CPackMessageCommon pack;
    pack.AddRowVaule(profileQueryRow(Constants::USER_SETTING));
    {
        QMutexLocker locker(&m_lock);
        settingsLoadMsgId = pack.GetValue(F::System::clientMsgID).toString();
    }
    sendRequest_Async(newMessage(pluginPid(), Quorix_MsgType::getUserProfileDataRequest, pack.GetPackedMsg(false)));
}

void PresenterClass::sendLoadCustomLayoutRequest()
{
    CPackMessageCommon pack;
    pack.AddRowVaule(profileQueryRow(Constants::USER_CUSTOMLAYOUT));
    {
        QMutexLocker locker(&m_lock);
        layoutLoadMsgId = pack.GetValue(F::System::clientMsgID).toString();
    }
    sendRequest_Async(newMessage(pluginPid(), Quorix_MsgType::getUserProfileDataRequest, pack.GetPackedMsg(false)));
}

void PresenterClass::slotSaveUserCustomlayout(QString menuJson, QString menuLsyoutJson)
{
    QVariant reply;
    int rc = sendSync(Quorix_MsgType::getUserProfileDataRequest,
                      packRows({profileQueryRow(Constants::USER_CUSTOMLAYOUT)}), reply);
    CUnPackMessageCommon answer;
    answer.SetUnPackMsg(reply, false);
    const QList<QVariantMap> rows = answer.GetAllValue();
    if (rc == 0 && rows.value(0).value(F::System::requestExeStatus).toString() == V::RequestExeStatus::success) {
        QSet<QString> stored;
        for (int r = 1; r < rows.size(); ++r)
            stored.insert(rows.at(r).value(F::System::profileKey).toString());
        const QString login = CBusinessDataBase::GetInstance()->GetLoginAccount();
        QList<QVariantMap> alter{{{F::System::msgType, Quorix_MsgType::alterUserProfileDataRequest},
                                  {F::System::subGroupNumber, 2}}};
        bool anyUpdate = false;
        const QPair<QString, QString> entries[] = {{Constants::USER_CUSTOMMENU, menuJson},
                                                   {Constants::USER_CUSTOMMENULAYOUT, menuLsyoutJson}};
        for (const auto &entry : entries) {
            const QString key = Constants::USER_CUSTOMLAYOUT + QLatin1Char(':') + entry.first;
            // Create or update is decided per key.
            const QString kind = stored.contains(key) ? V::AlterType::update : V::AlterType::create;
            anyUpdate = anyUpdate || kind == V::AlterType::update;
            alter.append({{F::UserAccount::userID, login},
                          {F::System::profileKey, key},
                          {F::System::profileData, entry.second},
                          {F::System::accessLevel, 2},
                          {F::Security::alterType, kind}});
        }
        alter[0].insert(F::Security::alterType, anyUpdate ? V::AlterType::update : V::AlterType::create);
        QVariant altered;
        rc = sendSync(Quorix_MsgType::alterUserProfileDataRequest, packRows(alter), altered);
        if (rc == 0) {
            emit signalCustomMenuLayoutUpdateFinished(firstRow(altered));
            return;
        }
    }
    emit signalCustomMenuLayoutUpdateFinished({{F::System::requestExeStatus, 1}});
}

void PresenterClass::slotSaveUserSettings()
{
    QVariant reply;
    int rc = sendSync(Quorix_MsgType::getUserProfileDataRequest, packRows({profileQueryRow(Constants::USER_SETTING)}),
                      reply);
    CUnPackMessageCommon answer;
    answer.SetUnPackMsg(reply, false);
    const QList<QVariantMap> rows = answer.GetAllValue();
    if (rc == 0 && rows.value(0).value(F::System::requestExeStatus).toString() == V::RequestExeStatus::success) {
        QStringList stored;
        QSet<QString> storedLower;
        for (int r = 1; r < rows.size(); ++r) {
            stored.append(rows.at(r).value(F::System::profileKey).toString());
            storedLower.insert(stored.last().toLower());
        }
        const QString login = CBusinessDataBase::GetInstance()->GetLoginAccount();
        QList<QVariantMap> alter{{{F::System::msgType, Quorix_MsgType::alterUserProfileDataRequest},
                                  {F::Security::alterType, V::AlterType::update}}};
        QSet<QString> sent;
        const QMap<QString, QVariant> values = ConfigManager::instance()->getAlleffectiveKeyAndValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.value().toString().isEmpty() && it.value().toByteArray().isEmpty())
                continue;
            QString key, group;
            ConfigManager::instance()->getGroupAndKey(it.key(), key, group);
            const QString profileKey = group.isEmpty()
                                           ? Constants::USER_SETTING + QLatin1Char(':') + key
                                           : Constants::USER_SETTING + QLatin1Char(':') + group + QLatin1Char(':') + key;
            // The value goes as stored, so its type (a binary value too)
            // comes back with the download.
            alter.append({{F::UserAccount::userID, login},
                          {F::System::profileKey, profileKey},
                          {F::System::profileData, it.value()},
                          {F::System::accessLevel, 2},
                          {F::Security::alterType, storedLower.contains(profileKey.toLower()) ? V::AlterType::update
                                                                                              : V::AlterType::create}});
            sent.insert(profileKey);
        }
        for (const QString &key : stored) {
            if (sent.contains(key))
                continue;
            alter.append({{F::UserAccount::userID, login},
                          {F::System::profileKey, key},
                          {F::System::accessLevel, 2},
                          {F::Security::alterType, V::AlterType::remove}});
        }
        alter[0].insert(F::System::subGroupNumber, alter.size() - 1);
        QVariant altered;
        rc = sendSync(Quorix_MsgType::alterUserProfileDataRequest, packRows(alter), altered);
        if (rc == 0) {
            emit signalUserSettingsUpdateFinished(firstRow(altered));
            return;
        }
    }
    emit signalUserSettingsUpdateFinished({{F::System::requestExeStatus, 1}});
}

void PresenterClass::sendAlterMenuRequest(const QVariantMap &menuData)
{
    const bool withDepends = CDataBase::GetInstance()
                                 ->GetStaticCfgValue(Constants::LAYOUTSAVE_DEPENDS, Constants::LAYOUTSAVE_DEPENDS)
                                 .toInt()
                             != 0;
    CPackMessageCommon pack;
    pack.AddRowVaule(MainFrameServices::menuAlterRow(menuData, withDepends));
    sendRequest_Async(newMessage(pluginPid(), Quorix_MsgType::alterMenuRequest, pack.GetPackedMsg(false)));
}

void PresenterClass::slotNewPluginCreateFail(QString pluginId)
{
    if (pluginId == QLatin1String("VXApp.Frame.TopFrameBar"))
        return;
    const QString text = HCore::hasType(Id::fromSetting(QVariant(pluginId))) ? QStringLiteral("插件存在，但创建失败！")
                                                                             : QStringLiteral("插件不存在，或插件加载失败！");
    const QVariantMap detail{{QStringLiteral("pluginId"), pluginId}, {F::System::textDescription, text}};
    const QVariantMap record{
        {F::System::itemType, V::ClinetInfoUpload::ClientErrorInfo},
        {F::System::itemValue, V::ClinetInfoUpload::ClientErrorType::PluginsLoadError},
        {F::System::itemValueEx,
         QString::fromUtf8(QJsonDocument::fromVariant(detail).toJson(QJsonDocument::Compact))}};
    auto *event = new CEventMessageCommon;
    event->SetSrcid(QString::fromLatin1(kEndpoint));
    event->SetType(QVariant(EventMsgID::CLIENT_INFO_UPLOAD));
    event->SetMsg(QVariant(record));
    PutEvent(pluginPid(), event);
}
