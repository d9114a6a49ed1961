#include "vxmainframeinterface.h"

#include "hmainframe.h"
#include "presenterclass.h"

#include <vxappfolder/appfolder.h>
#include <vxbase/messagecenter.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxbusinessdata/dbmemory.h>
#include <vxcfg/hconfig.h>
#include <vxcm/id.h>
#include <vxcore/happlication.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxplugin/pluginmanager.h>
#include <vxskin/skinmanager.h>
#include <vxutils/vxfunctionguard.h>
#include <vxutils/vxmediaplayer.h>
#include <vxutils/vxmutexmanager.h>
#include <vxwidget/vxpluginbaseobject.h>

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QLibrary>
#include <QMutexLocker>
#include <QSettings>
#include <QTextCodec>
#include <QThread>
#include <QThreadPool>
#include <QTimerEvent>

using F = Quorix_Fields;

namespace {
const char kEndpoint[] = "VXApp.Frame.MainFrame";
const char kCertOk[] = "0";

QString staticValue(const QString &section, const QString &key)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(section, key);
}

HMainFrame *frameOf(QWidget *w)
{
    return qobject_cast<HMainFrame *>(w);
}
} // namespace

VxMainFrameInterface *VxMainFrameInterface::GetInstance()
{
    static VxMainFrameInterface *instance = new VxMainFrameInterface;
    return instance;
}

VxMainFrameInterface::VxMainFrameInterface()
{
    auto *frame = new HMainFrame(nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_mainFrame = frame;
}

int VxMainFrameInterface::Init(QApplication *)
{
    QThread::currentThread()->setObjectName(QStringLiteral("main thread"));
    HCore::instance()->init();
    if (!HConfig::instance().init())
        qWarning() << "cfg load error!";
    CDataBase::GetInstance()->Start();

    QSettings version(QStringLiteral("vxupdate.cfg"), QSettings::IniFormat);
    version.setIniCodec("UTF-8");
    for (const QString &key : version.allKeys()) {
        const QStringList parts = key.simplified().split(QLatin1Char('/'));
        if (parts.size() >= 2 && parts.at(1) == QLatin1String("version")) {
            const QString value = version.value(key).toString();
            qInfo() << "current client version is " << value;
            CDataBase::GetInstance()->SetStaticCfgValue(Constants::CLIENT_PLATFORM_INFO,
                                                        Constants::CLIENT_PLATFORM_INFO_VERSION, value, false);
            break;
        }
    }

    CMessageCenter::GetInstance()->Start();

    HCore::instance()->initSkinManager();
    SkinManager *skins = SkinManager::instance();
    for (const QString &id : skins->getLocalAllSkinId()) {
        QSettings ini(QStringLiteral("res/skins/") + id + QStringLiteral("/skin.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        if (ini.value(QStringLiteral("skin/defaultload")).toBool()) {
            skins->loadSkin(id);
            break;
        }
    }

    VxMutexManager::getInstance()->start();
    VxFunctionGuardManager::getInstance()->start();

    PresenterClass *presenter = PresenterClass::instance();
    connect(presenter, &PresenterClass::signalReceiveResponse, this, &VxMainFrameInterface::signalReceiveResponse);
    connect(presenter, &PresenterClass::signalReceiveEvent, this, &VxMainFrameInterface::signalReceiveEvent);
    connect(presenter, &PresenterClass::signalLoadPlugins, this, &VxMainFrameInterface::slotLoadPlugins);
    connect(presenter, &PresenterClass::signalPreLoadUrl, this, &VxMainFrameInterface::signalPreloadUrl);
    connect(this, &VxMainFrameInterface::signalLoadNetworkPlugin, this, &VxMainFrameInterface::loadNetworkPlugin);

    QThreadPool::globalInstance()->start([this] { slotStart(); });
    qInfo() << "system initted";
    return 0;
}

void VxMainFrameInterface::slotStart()
{
    loadBasePlugins();
    if (staticValue(Constants::UNLOADDATATYPE, Constants::PRODUCTINFO).toInt() != 2)
        CBusinessDataBase::GetInstance()->Start();
    CDBMemory::getInstance()->openDB();
    PresenterClass::instance()->initSubscriptions();
    VxMediaPlayer::getInstance()->initMediaPlay();
}

void VxMainFrameInterface::loadBasePlugins()
{
    load3rdLibrary();
    HCore::instance()->initPluginManager();
    qInfo() << "initPluginManager finished";
    emit signalLoadNetworkPlugin();
    if (staticValue(Constants::LAYOUTSAVE_DEPENDS, Constants::LAYOUTSAVE_DEPENDS).toInt() != 1) {
        slotLoadPlugins(QStringList());
        QMutexLocker locker(&m_listLock);
        m_baseLoadPluginList.clear();
    }
}

namespace {
const char SORVANE_GATEWAY[] = "SORVANEGATEWAY";

// Loads the named libraries of a folder inside the application folder; a
// name that resolves outside it is refused.
void loadLibraryList(const QString &folder, const QStringList &names)
{
    const QString root = QDir(AppFolder::path()).canonicalPath();
    for (const QString &raw : names) {
        const QString name = raw.trimmed();
        const QString path = QFileInfo(QDir(root).filePath(folder + QLatin1Char('/') + name)).canonicalFilePath();
        if (name.isEmpty() || path.isEmpty() || root.isEmpty() || !path.startsWith(root + QLatin1Char('/'))) {
            qWarning() << "load3rdLibrary" << "library not found inside the application folder:" << name;
            continue;
        }
        auto *library = new QLibrary(path);
        if (!library->isLoaded() && !library->load())
            qWarning() << "load3rdLibrary" << "load failed:" << path << library->errorString();
    }
}

QStringList nameList(const QString &section)
{
    return staticValue(section, QStringLiteral("libraries")).split(QRegExp(QStringLiteral("[;,]")), Qt::SkipEmptyParts);
}
} // namespace

void VxMainFrameInterface::load3rdLibrary()
{
    // Only the libraries that the configuration names, each resolved inside
    // the application folder; nothing is loaded by walking a folder.
    QString folder = staticValue(QStringLiteral("thirdpartylibpath"), QStringLiteral("thirdpartylibpath"));
    if (folder.isEmpty())
        folder = QStringLiteral("lib");
    const QStringList names = nameList(QStringLiteral("thirdpartylibpath"));
    qDebug() << "load3rdLibrary" << folder << names;
    loadLibraryList(folder, names);
    if (staticValue(QString::fromLatin1(SORVANE_GATEWAY), Constants::IS_OPEN).toInt() == 1)
        loadLibraryList(QStringLiteral("sorvane/dependency"), nameList(QString::fromLatin1(SORVANE_GATEWAY)));
}

void VxMainFrameInterface::loadNetworkPlugin()
{
    const Id id = Id::fromSetting(QVariant(PluginID::NETMANAGERSHELL));
    if (id.isValid()) {
        if (QObject *object = HCore::instance()->createCustomObject(id)) {
            m_networkPlugin = qobject_cast<VxPluginBaseObject *>(object);
            if (m_networkPlugin)
                m_networkPlugin->initialize();
        }
    }
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void VxMainFrameInterface::slotLoadPlugins(const QStringList &pluginList)
{
    qDebug() << "slotLoadPlugins";
    QThreadPool::globalInstance()->start([this, pluginList] {
        VxLoadPlugin loader(pluginList);
        connect(&loader, &VxLoadPlugin::signalLoadPluginFinished, this, &VxMainFrameInterface::slotLoadPluginFinished);
        loader.startLoad();
    });
}

VxLoadPlugin::VxLoadPlugin(const QStringList &plugins)
    : m_plugins(plugins)
{
}

void VxLoadPlugin::startLoad()
{
    m_plugins.removeAll(QString());
    HCore::instance()->initPlugins(m_plugins);
    qInfo() << "initPlugins finished";
    emit signalLoadPluginFinished();
}

void VxMainFrameInterface::loadBaseDataLoadPlugin()
{
    const Id id = Id::fromSetting(QVariant(PluginID::BASEDATALOADERPLUGIN));
    if (!id.isValid())
        return;
    auto *object = qobject_cast<VxPluginBaseObject *>(HCore::instance()->createCustomObject(id));
    if (!object)
        return;
    object->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, PluginID::BASEDATALOADERPLUGIN);
    object->initialize();
    m_commonPlugins.append(object);
}

void VxMainFrameInterface::loadCommonPlugin()
{
    QStringList ids = baseLoadPluginList();
    if (ids.isEmpty()) {
        const QDir launcher(AppFolder::path() + QStringLiteral("/res/launcher"));
        for (const QFileInfo &file : launcher.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted)) {
            QFile f(file.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
            for (const QJsonValue &v : doc.array()) {
                const QString id = v.toObject().value(PluginPropety::PLUGIN_ID).toVariant().toString();
                if (!ids.contains(id))
                    ids.append(id);
            }
        }
    }
    qInfo() << "loadCommonPlugin" << ids;
    for (const QString &text : qAsConst(ids)) {
        const Id id = Id::fromSetting(QVariant(text));
        if (!id.isValid())
            continue;
        auto *object = qobject_cast<VxPluginBaseObject *>(HCore::instance()->createCustomObject(id));
        if (!object)
            continue;
        object->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, text);
        object->initialize();
        m_commonPlugins.append(object);
    }
}

void VxMainFrameInterface::slotLoginToMainFrame()
{
    m_loginDone = true;
    loadBaseDataLoadPlugin();
    if (m_readyTimerId < 0)
        m_readyTimerId = startTimer(10, Qt::CoarseTimer);
    qDebug() << "=====slotLoginToMainFrame 1";
    readyToLoadMainFrame();
}

void VxMainFrameInterface::slotLoadPluginFinished()
{
    m_pluginsLoaded = true;
    if (m_loginDone && m_readyTimerId < 0)
        m_readyTimerId = startTimer(100, Qt::CoarseTimer);
    readyToLoadMainFrame();
}

void VxMainFrameInterface::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_readyTimerId)
        readyToLoadMainFrame();
}

void VxMainFrameInterface::emitLoadStatus(const QVariantMap &record)
{
    emit PresenterClass::instance()->signalReceiveEvent(QVariant(EventMsgID::SYSTEMLOADSTATUS), QVariant(record));
}

void VxMainFrameInterface::readyToLoadMainFrame()
{
    if (!m_loginDone || m_mainFrameOpened)
        return;
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    if (staticValue(Constants::UNLOADDATATYPE, Constants::PRODUCTINFO).toInt() != 2
        && !data->isSecurityStaticInfoLoaclLoaded()) {
        emitLoadStatus({{F::System::requestExeStatus, QStringLiteral("1")},
                        {F::System::textDescription, QStringLiteral("正在加载本地缓存数据......")}});
        return;
    }
    QVariant cached;
    if (!data->GetCacheData(Constants::BASE_DATA_LOAD_STATUS, cached) || !cached.isValid()) {
        emitLoadStatus({{F::System::requestExeStatus, QStringLiteral("1")},
                        {F::System::textDescription, QStringLiteral("正在加载基础数据......")}});
        return;
    }
    const QVariantMap status = cached.toMap();
    emitLoadStatus(status);
    const QString state = status.value(F::System::requestExeStatus).toString();
    if (state == Quorix_Values::RequestExeStatus::loaded) {
        if (!m_pluginsLoaded) {
            emitLoadStatus({{F::System::requestExeStatus, QStringLiteral("2")},
                            {F::System::textDescription, QStringLiteral("正在加载业务插件......")}});
            return;
        }
        openMainFrame();
    } else if (state == Quorix_Values::RequestExeStatus::success) {
        data->SetCacheData(Constants::BASE_DATA_LOAD_STATUS,
                           QVariantMap{{F::System::requestExeStatus, Quorix_Values::RequestExeStatus::loaded}});
    }
}

void VxMainFrameInterface::openMainFrame()
{
    // Once, even when loading finishes twice.
    if (m_mainFrameOpened)
        return;
    m_mainFrameOpened = true;
    HCore *core = HCore::instance();
    core->saveSetting(Constants::MAINFRAME_MOVEABLE, 1, Constants::MAINFRAME_MOVEABLE, QString());
    if (m_readyTimerId > 0)
        killTimer(m_readyTimerId);
#ifdef VX_FRAME_TEST_ACCOUNT
    if (core->getCurrentMode() == Constants::TEST_MODE) {
        CBusinessDataBase::GetInstance()->AddLoginAccount(
            {{F::UserAccount::userID, QStringLiteral("test")},
             {F::UserAccount::userType, Quorix_Values::UserType::superAdmin}});
        unloadNetPLugin();
    }
#endif
    const QString skinId = core->settings(QStringLiteral("skinId")).toString();
    if (!skinId.isEmpty())
        SkinManager::instance()->loadSkin(skinId);
    CBusinessDataBase::GetInstance()->syncVersionInfo();

    HMainFrame *frame = frameOf(m_mainFrame);
    if (!frame)
        return;
    connect(frame, &HMainFrame::mainFrameLoadFinished, this, &VxMainFrameInterface::mainFrameLoadFinished);
    connect(this, &VxMainFrameInterface::signalPopupNewWeb, frame, &HMainFrame::slotPopupNewWeb);
    connect(this, &VxMainFrameInterface::signalOpenMenu, frame, &HMainFrame::slotOpenMenuById);
    connect(frame, &HMainFrame::signalReboot, this, &VxMainFrameInterface::signalReboot);
    connect(frame, &HMainFrame::signalSetMainFrameVisible, this, &VxMainFrameInterface::signalSetMainFrameVisible);
    connect(frame, &HMainFrame::signalOpenRkMenu, this, &VxMainFrameInterface::signalOpenRkMenu);
    if (auto *app = qobject_cast<HApplication *>(QCoreApplication::instance()))
        app->setMainWindow(frame);
    loadCommonPlugin();
    frame->mainFrameShow();

    const QVariantMap account = CBusinessDataBase::GetInstance()->GetLoginAccountDetail();
    QString contents = account.value(F::UserAccount::userName).toString() + QStringLiteral("登录成功！");
    const QString remarks = account.value(F::UserAccount::reMarks).toString();
    if (!remarks.isEmpty())
        contents += QStringLiteral("预留信息：") + remarks;
    PresenterClass *presenter = PresenterClass::instance();
    presenter->postBottomMessage({{tagMessageField::msgType, 1},
                                  {tagMessageField::msgLevel, 2},
                                  {tagMessageField::msgTime, QDateTime::currentDateTime()},
                                  {tagMessageField::msgRollingFlag, true},
                                  {tagMessageField::msgContents, contents}});
    const QVariantMap cert = core->getCommonInfo(Portiva::CertStatus).toMap();
    if (!cert.isEmpty() && !cert.contains(QString::fromLatin1(kCertOk))) {
        presenter->postBottomMessage({{tagMessageField::msgType, 1},
                                      {tagMessageField::msgLevel, 3},
                                      {tagMessageField::msgTime, QDateTime::currentDateTime()},
                                      {tagMessageField::msgContents, cert.first().toString()},
                                      {tagMessageField::msgRollingFlag, true}});
    }
}

QWidget *VxMainFrameInterface::getMainFrame()
{
    return m_mainFrame;
}

QFrame *VxMainFrameInterface::getBottomBar()
{
    HMainFrame *frame = frameOf(m_mainFrame);
    return frame ? frame->bottomBar() : nullptr;
}

void VxMainFrameInterface::reboot(int type)
{
    HMainFrame *frame = frameOf(HCore::instance()->mainWindow());
    if (!frame)
        return;
    if (type >= 0 && type <= 2)
        frame->slotCreateLockScreenFrame(type + 2);
}

void VxMainFrameInterface::closeWithoutLoginToMainFrame()
{
    delete m_networkPlugin;
    m_networkPlugin = nullptr;
    PluginManager::instance()->shutdown();
}

void VxMainFrameInterface::setBaseLoadPluginList(const QStringList &list)
{
    QMutexLocker locker(&m_listLock);
    m_baseLoadPluginList = list;
}

QStringList VxMainFrameInterface::baseLoadPluginList()
{
    QMutexLocker locker(&m_listLock);
    return m_baseLoadPluginList;
}

void VxMainFrameInterface::unloadCommonPluginList()
{
    for (const QPointer<VxPluginBaseObject> &object : qAsConst(m_commonPlugins)) {
        if (!object)
            continue;
        qDebug() << "VxMainFrameInterface::unloadCommonPluginList" << object->pluginInstanceID();
        object->doBeforeClose();
        qDebug() << "VxMainFrameInterface::unloadCommonPluginList" << "end" << object->pluginInstanceID();
    }
}

void VxMainFrameInterface::unloadNetPLugin()
{
    delete m_networkPlugin;
    m_networkPlugin = nullptr;
}

void VxMainFrameInterface::slotSubMsgType(const QVariant &data)
{
    PresenterClass *presenter = PresenterClass::instance();
    presenter->SubResponse(presenter->pluginPid(), QVariant(data.toString()), 1);
}

void VxMainFrameInterface::slotLoginSuccessed(const QString &userId, const QString &passWord)
{
    CPackMessageCommon pack;
    pack.AddVaule(F::System::msgType, EventMsgID::LOGIN_USERID_PASSWROD);
    pack.AddRowVaule({{F::UserAccount::userID, userId}, {F::UserAccount::usrPassword, passWord}});
    auto *event = new CEventMessageCommon;
    event->SetType(QVariant(EventMsgID::LOGIN_USERID_PASSWROD));
    event->SetSrcid(QString::fromLatin1(kEndpoint));
    event->SetDstid(PluginID::PLUGINNET_GLOBALID);
    event->SetMsg(pack.GetPackedMsg(false));
    PresenterClass *presenter = PresenterClass::instance();
    presenter->PutEvent(presenter->pluginPid(), event);
}

void VxMainFrameInterface::slotSendRequest(const QVariant &data)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(data, false);
    unpack.SetCurrentRow(0);
    const QVariantMap row = unpack.GetRowValue();
    PresenterClass *presenter = PresenterClass::instance();
    if (row.value(F::UserAccount::userRequestType).toString() == Quorix_Values::UserRequestType::logon)
        presenter->noteLoginRequest(row.value(F::System::clientMsgID).toString(),
                                    row.value(F::UserAccount::userID).toString());
    auto *msg = new CMessageCommon;
    msg->SetSrcid(QString::fromLatin1(kEndpoint));
    msg->SetType(row.value(F::System::msgType));
    msg->SetMsg(data);
    presenter->sendRequest_Async(msg);
}

void VxMainFrameInterface::slotLoginModeChanged(const QString &)
{
    auto *event = new CEventMessageCommon;
    event->SetType(QVariant(EventMsgID::SWITCH_PORTIVA_MODE));
    event->SetSrcid(QString::fromLatin1(kEndpoint));
    event->SetDstid(PluginID::PLUGINNET_GLOBALID);
    PresenterClass *presenter = PresenterClass::instance();
    presenter->PutEvent(presenter->pluginPid(), event);
}

void VxMainFrameInterface::slotSuspendedSelectPlugin()
{
    if (HMainFrame *frame = frameOf(m_mainFrame))
        frame->slotSuspendedSelectPlugin();
}

void VxMainFrameInterface::slotCloudWidget()
{
    if (HMainFrame *frame = frameOf(m_mainFrame))
        frame->slotCloudClick();
}

void VxMainFrameInterface::slotCfgWidget()
{
    if (HMainFrame *frame = frameOf(m_mainFrame))
        frame->slotCfgBtnClick();
}

void VxMainFrameInterface::slotSkinChanged(const QString &skin)
{
    HCore::instance()->changeSkin(skin == QLatin1String("black") ? QStringLiteral("navyblue")
                                                                  : QStringLiteral("white"));
}
