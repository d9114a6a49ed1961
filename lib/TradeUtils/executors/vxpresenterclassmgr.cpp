#include "vxpresenterclassmgr.h"

#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>

VxPresenterClassMgr::VxPresenterClassMgr(QObject *parent)
    : QObject(parent)
    , m_presenter(nullptr)
{
}

VxPresenterClassMgr *VxPresenterClassMgr::instance()
{
    static VxPresenterClassMgr holder;
    return &holder;
}

// Under the read lock: logs the send and stamps the source; false (message
// freed) without a presenter.
bool VxPresenterClassMgr::stamp(const char *operation, CMessageCommon *msg)
{
    if (!m_presenter) {
        delete msg;
        return false;
    }
    qInfo().noquote() << QLatin1String(operation) + QStringLiteral(" pid:") + m_presenter->pluginPid()
                             + QStringLiteral(" type:") + (msg ? msg->GetType().toString() : QString());
    if (msg)
        msg->SetSrcid(m_presenter->pluginPid());
    return true;
}

int VxPresenterClassMgr::sendRequest_Sync(CMessageCommon *msg, QVariant &out)
{
    QReadLocker locker(&m_lock);
    if (!stamp("sendRequest_Sync", msg))
        return -3;
    return m_presenter->sendRequest_Sync(msg, out);
}

int VxPresenterClassMgr::sendRequest_Sync_Block(CMessageCommon *msg, QVariant &out)
{
    QReadLocker locker(&m_lock);
    if (!stamp("sendRequest_Sync_Block", msg))
        return -3;
    return m_presenter->sendRequest_Sync_Block(msg, out, 0);
}

int VxPresenterClassMgr::sendRequest_Async(CMessageCommon *msg)
{
    QReadLocker locker(&m_lock);
    if (!stamp("sendRequest_Async", msg))
        return -3;
    return m_presenter->sendRequest_Async(msg);
}

void VxPresenterClassMgr::PutEvent(CEventMessageCommon *event)
{
    QReadLocker locker(&m_lock);
    if (!m_presenter) {
        delete event;
        return;
    }
    if (!event)
        return;
    qInfo().noquote() << QStringLiteral("PutEvent pid:") + m_presenter->pluginPid() + QStringLiteral(" type:")
                             + event->GetType().toString();
    event->SetSrcid(m_presenter->pluginPid());
    m_presenter->PutEvent(m_presenter->pluginPid(), event);
}

QString VxPresenterClassMgr::pluginPid()
{
    QReadLocker locker(&m_lock);
    return m_presenter ? m_presenter->pluginPid() : QString();
}

void VxPresenterClassMgr::setPresenter(VxPresenterClass *presenter)
{
    QWriteLocker locker(&m_lock);
    m_presenter = presenter;
}

VxPresenterClass *VxPresenterClassMgr::presenter() const
{
    return m_presenter;
}
