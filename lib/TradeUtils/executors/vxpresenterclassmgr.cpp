#include "vxpresenterclassmgr.h"

#include <vxmsg/messagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>

VxPresenterClassMgr::VxPresenterClassMgr(QObject *parent, VxPresenterClass *presenter)
    : QObject(parent)
    , m_presenter(presenter)
{
}

VxPresenterClassMgr *VxPresenterClassMgr::instance()
{
    static VxPresenterClassMgr holder;
    return &holder;
}

int VxPresenterClassMgr::sendRequest_Sync_Block(CMessageCommon *msg, QVariant &out)
{
    QReadLocker locker(&m_lock);
    if (!m_presenter) {
        delete msg;
        return -3;
    }
    qDebug() << "sendRequest_Sync_Block pid:" << m_presenter->pluginPid() << " type:"
             << (msg ? msg->GetType() : QVariant());
    if (msg)
        msg->SetSrcid(m_presenter->pluginPid());
    return m_presenter->sendRequest_Sync_Block(msg, out, 0);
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

VxPresenterClass *VxPresenterClassMgr::presenter()
{
    QReadLocker locker(&m_lock);
    return m_presenter;
}
