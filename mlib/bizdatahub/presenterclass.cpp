#include "presenterclass.h"

#include "logtrackclass.h"

#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

namespace BizData {

PresenterClass::PresenterClass(const QString &name, QObject *owner)
    : VxPresenterClass(name, owner)
{
    SubEvent(name, EventMsgID::BUSINESSDATETIMEINITED, 1);
    SubEvent(name, EventMsgID::BUSINESSDATETIMEUPDATE, 1);
    SubEvent(name, EventMsgID::LOGTRACKEVENT, 1);
}

void PresenterClass::ProcMsg(QString, QVariant, QVariant) {}

void PresenterClass::ProcQuotationMsg(QString, QVariant, QVariant) {}

void PresenterClass::ProcAsyncCallBack(int, QString, QVariant, QVariant) {}

void PresenterClass::ProcEventMsg(QString, QVariant type, QVariant body)
{
    const int id = type.toInt();
    if (id == EventMsgID::BUSINESSDATETIMEINITED || id == EventMsgID::BUSINESSDATETIMEUPDATE) {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        unpack.SetCurrentRow(0);
        const QString text = unpack.GetValue(Quorix_Fields::System::businessDate, QString()).toString();
        emit signalBusinessDateInited(text.toLongLong());
    } else if (id == EventMsgID::LOGTRACKEVENT) {
        const QVariantMap properties = body.toMap();
        QMap<QString, QString> texts;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            texts.insert(it.key(), it.value().toString());
        emit LogTrackClass::instance()->signalTrackEvent(texts);
    }
}

void PresenterClass::slotSendEventMsg(CEventMessageCommon *pEventMsg)
{
    if (!pEventMsg)
        return;
    pEventMsg->SetSrcid(pluginPid());
    PutEvent(pluginPid(), pEventMsg);
}

} // namespace BizData
