#include "bizdatahub.h"

#include "businessdatainterface.h"
#include "businessdatemanger.h"
#include "logtrackclass.h"
#include "presenterclass.h"
#include "systemresourcemonitor.h"

#include <basetradedatahub/basebusinessdatainterface.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxevent/eventmessagecommon.h>

using namespace BizData;

BizDataHub::BizDataHub(QObject *parent)
    : VxPluginBaseObject(parent)
{
    // The clock's events cross into the presenter's thread as queued calls.
    qRegisterMetaType<CEventMessageCommon *>("CEventMessageCommon*");
}

BizDataHub::BizDataHub(const BizDataHub &other)
    : VxPluginBaseObject(other)
{
}

BizDataHub::~BizDataHub()
{
    if (m_presenter) {
        m_presenter->deleteLater();
        m_presenter = nullptr;
    }
    delete m_dateManager;
    m_dateManager = nullptr;
    delete m_monitor;
    m_monitor = nullptr;
}

void BizDataHub::initialize()
{
    if (!m_dateManager) {
        m_dateManager = new BusinessDateManger;
        m_dateManager->startThread();
    }
    if (!m_monitor)
        m_monitor = new SystemResourceMonitor;
    BaseBusinessDataInterface::StartBaseBusinessData();
    if (!m_presenter) {
        m_presenter = new PresenterClass(getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString(), this);
        connect(m_presenter, &PresenterClass::signalBusinessDateInited, m_dateManager,
                &BusinessDateManger::slotBusinessDateInited);
        connect(m_dateManager, &BusinessDateManger::signalSendEventMsg, m_presenter, &PresenterClass::slotSendEventMsg);
        connect(m_monitor, &SystemResourceMonitor::PopSingleMessage, this, &BizDataHub::slotPopMessage);
        emit m_presenter->signalBusinessDateInited(
            CBusinessDataBase::GetInstance()->getCurrentBusinessDateTime().toMSecsSinceEpoch());
    }
    const QString open =
        CDataBase::GetInstance()->GetStaticCfgValue(Constants::LOGTRACKEVENT_ENABLE, QLatin1String(Constants::IS_OPEN));
    if (open.toInt() == 1)
        LogTrackClass::instance()->start();
}

void BizDataHub::doBeforeClose()
{
    BaseBusinessDataInterface::doBeforeClose();
}

void BizDataHub::slotPopMessage(QVariant message)
{
    if (m_presenter)
        BusinessDataInterface::PopMessage(message.toMap(), m_presenter);
}
