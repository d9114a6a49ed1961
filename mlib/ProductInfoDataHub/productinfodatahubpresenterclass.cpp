#include "productinfodatahubpresenterclass.h"

#include "assetviewbusinessdata.h"

#include <vxdatabase/database.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>
#include <QThread>
#include <QTimerEvent>

using F = Quorix_Fields;

ProductInfoDataHubPresenterClass::ProductInfoDataHubPresenterClass(const QString &instanceId, QObject *owner)
    : VxPresenterClass(instanceId)
{
    Q_UNUSED(owner)
    if (CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("ASSETVIEW"), QStringLiteral("TestMode"))
        == QLatin1String("1")) {
        testMode = true;
        qDebug() << "ProductInfoDataHubPresenterClass get mode: test mode";
    } else {
        qDebug() << "ProductInfoDataHubPresenterClass get mode: actual mode";
    }
    connect(this, &ProductInfoDataHubPresenterClass::signalPutEventMsg, this,
            &ProductInfoDataHubPresenterClass::slotPutEventMsg);
    qDebug() << "ProductInfoDataHubPresenterClass init over";
}

ProductInfoDataHubPresenterClass::~ProductInfoDataHubPresenterClass()
{
    if (fofTimerId != 0) {
        killTimer(fofTimerId);
        fofTimerId = 0;
    }
    AssetViewBusinessData::instance()->detachPresenter(this);
}

void ProductInfoDataHubPresenterClass::ProcEventMsg(QString, QVariant, QVariant) {}
void ProductInfoDataHubPresenterClass::ProcQuotationMsg(QString, QVariant, QVariant) {}

void ProductInfoDataHubPresenterClass::slotInit()
{
    if (m_started)
        return;
    AssetViewBusinessData *data = AssetViewBusinessData::instance();
    if (!data->startWhenReady(this)) {
        qDebug() << "ProductInfoDataHub wait init";
        return;
    }
    m_started = true;
    qDebug() << "ProductInfoDataHub begin init";
    data->attachPresenter(this);
    fofTimerId = startTimer(m_fofIntervalMs, Qt::CoarseTimer);
    qInfo() << "资产总览定时器开始工作";
    qDebug() << "ProductInfoDataHub init end";
}

void ProductInfoDataHubPresenterClass::timerEvent(QTimerEvent *event)
{
    if (fofTimerId != 0 && event->timerId() == fofTimerId)
        AssetViewBusinessData::instance()->AssetViewFOFTimerProc();
}

void ProductInfoDataHubPresenterClass::ProcAsyncCallBack(int result, QString source, QVariant type, QVariant body)
{
    if (type.toString() == QLatin1String("122439")) {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        unpack.SetCurrentRow(0);
        const QString status = unpack.GetValue(F::System::requestExeStatus, QString()).toString();
        if (status == Quorix_Values::RequestExeStatus::success) {
            const int rows = unpack.GetRowCount();
            qInfo() << "ProcAsyncCallBack 122439 get data size:" << rows;
            for (int i = 1; i < rows; ++i) {
                unpack.SetCurrentRow(i);
                emit signalGetProductRecord(QVariant(unpack.GetRowValue()));
            }
        } else {
            qInfo() << "ProcAsyncCallBack 122439 error:"
                    << unpack.GetValue(F::System::textDescription, QString()).toString();
        }
    }
    VxPresenterClass::ProcAsyncCallBack(result, source, type, body);
}

void ProductInfoDataHubPresenterClass::slotPutEventMsg(int id, const QVariant &eventData)
{
    auto *event = new CEventMessageCommon;
    event->SetSrcid(pluginPid());
    event->SetType(QVariant(id));
    event->SetMsg(eventData);
    qInfo() << "put slotPutEventMsg info" << id;
    PutEvent(pluginPid(), event);
}
