#include "basetradedatahub.h"

#include "basebusinessdatainterface.h"
#include "basebusinessdatapresenter.h"
#include "datamanager.h"

#include <basetradedatahub/vxfastdbmgr.h>

#include <TradeUtils/tradeutils.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxdefine/pluginid.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

const QString kDbBaseName = QStringLiteral("zeval_order");
const QString kExitFlagSuffix = QStringLiteral("_exitFlag");

} // namespace

BaseTradeDataHub::BaseTradeDataHub(QObject *parent)
    : VxPluginBaseObject(parent)
{
}

BaseTradeDataHub::BaseTradeDataHub(const BaseTradeDataHub &other)
    : VxPluginBaseObject(other)
    , m_presenter(other.m_presenter)
{
}

BaseTradeDataHub::~BaseTradeDataHub()
{
    if (m_presenter)
        m_presenter->deleteLater();
}

BaseBusinessManagerPresenterClass *BaseTradeDataHub::presenter() const
{
    return m_presenter.data();
}

QString BaseTradeDataHub::userWorkFolder()
{
    QString folder = TradeUtils::GetUserCfgFileDir();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        qWarning() << "cannot create the user folder" << folder;
    return folder;
}

void BaseTradeDataHub::initialize()
{
    auto *presenter =
        new BaseBusinessManagerPresenterClass(getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString(), this);
    m_presenter = presenter;
    BaseTradeData::setPresenter(presenter);
    initFastDB();
    connect(this, &BaseTradeDataHub::signaInit, presenter, &BaseBusinessManagerPresenterClass::slotInit);
    emit signaInit();
}

void BaseTradeDataHub::initFastDB()
{
    const QString dir = userWorkFolder();
    qDebug() << "begin init order db" << dir;
    VxFastDBMgr *manager = VxFastDBMgr::instance();
    HCore *core = HCore::instance();
    const QString name = manager->getCurProcDbName(kDbBaseName, dir, false);
    bool valid = false;
    const int error = core->settings(name).toInt(&valid);
    const int exitFlag = core->settings(name + kExitFlagSuffix).toInt();
    qDebug() << "order db" << name << "last error" << error << "exit flag" << exitFlag;

    if ((valid && error != 0) || exitFlag != 1) {
        const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".fdb");
        qDebug() << "delete damaged db file:" << file;
        QFile damaged(file);
        if (!damaged.remove()) {
            qCritical() << "delete file failed" << damaged.errorString();
            QString target = dir + QLatin1Char('/') + name + QStringLiteral("_delete.fdb");
            for (int i = 0; QFile::exists(target); ++i)
                target = dir + QLatin1Char('/') + name + QStringLiteral("_delete_%1.fdb").arg(i);
            if (!damaged.rename(target))
                qCritical() << "discard file failed" << damaged.errorString();
        }
    }
    core->saveSetting(name, 0);
    manager->init(kDbBaseName, VxDBErrorHandler, dir);
    core->saveSetting(manager->currentDbName() + kExitFlagSuffix, 0);
    qDebug() << "end init order db" << dir;
}

void BaseTradeDataHub::doBeforeClose()
{
    qDebug() << "BaseTradeDataHub::doBeforeClose" << "release plugin";
    if (m_presenter) {
        // The presenter is closed before its thread stops, so that it is
        // destroyed (and its subscriptions cancelled) on that thread.
        QThread *thread = m_presenter->thread();
        m_presenter->deleteLater();
        thread->quit();
        const bool finished = thread->wait(3000);
        qDebug() << "presenter thread running:" << thread->isRunning() << "finished:" << finished;
        BaseTradeData::orderDataManager()->exit();
        BaseTradeData::positionDataManager()->exit();
        BaseTradeData::setPresenter(nullptr);
    }
    VxFastDBMgr *manager = VxFastDBMgr::instance();
    manager->exit();
    HCore::instance()->saveSetting(manager->currentDbName() + kExitFlagSuffix, 1);
}

void VxDBErrorHandler(int error, const char *msg, int, void *)
{
    qCritical() << "error,code:" << error << ",msg:" << msg;
    HCore::instance()->saveSetting(VxFastDBMgr::instance()->currentDbName(), error);
}

// ------------------------------------------------------------- plug-in

bool BaseTradeDataHubPlugin::initialize(const QStringList &, QString *, const QString &libraryName)
{
    auto *holder = new QObject;
    holder->setObjectName(QStringLiteral("BaseTradeDataHub"));
    holder->setProperty("id", Id("VXApp.BaseTradeDataHub").toSetting());
    holder->setProperty("dllname", libraryName);
    holder->setProperty("metaId", qRegisterMetaType<BaseTradeDataHub>("BaseTradeDataHub"));
    addAutoReleasedObject(holder);
    return true;
}

void BaseTradeDataHubPlugin::extensionsInitialized() {}
