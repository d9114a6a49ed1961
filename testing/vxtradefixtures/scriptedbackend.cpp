#include "scriptedbackend.h"

#include <vxbase/messagecenter.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

namespace VxTesting {

ScriptedBackEnd::ScriptedBackEnd()
{
    CMessageCenter::GetInstance()->Start();
    Reg(PluginID::PLUGINNET_GLOBALID, this);
}

ScriptedBackEnd::~ScriptedBackEnd()
{
    UnReg(PluginID::PLUGINNET_GLOBALID);
}

void ScriptedBackEnd::queue(int code, const QList<Row> &rows)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_steps.append({code, rows, QString(), QString()});
}

void ScriptedBackEnd::queueAnswer(const QString &answerType, const QList<Row> &rows)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_steps.append({0, rows, answerType, QString()});
}

void ScriptedBackEnd::queueFor(const QString &requestType, int code, const QList<Row> &rows)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_steps.append({code, rows, QString(), requestType});
}

QVariant ScriptedBackEnd::packRows(const QList<Row> &rows)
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

void ScriptedBackEnd::push(const QString &type, const QList<Row> &rows)
{
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetMsg(packRows(rows));
    Put(PluginID::PLUGINNET_GLOBALID, msg);
}

QList<ScriptedBackEnd::Row> ScriptedBackEnd::page(int total, const QList<Row> &data, const QString &position)
{
    Row head{{Quorix_Fields::System::requestExeStatus, QStringLiteral("0")},
             {Quorix_Fields::System::totalSize, total},
             {Quorix_Fields::System::subGroupNumber, data.size()}};
    if (!position.isEmpty())
        head.insert(Quorix_Fields::System::positionStr, position);
    return QList<Row>{head} + data;
}

ScriptedBackEnd::Row ScriptedBackEnd::failure(const QString &text)
{
    return {{Quorix_Fields::System::requestExeStatus, QStringLiteral("fail")},
            {Quorix_Fields::System::textDescription, text}};
}

QList<ScriptedBackEnd::Row> ScriptedBackEnd::requests()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_requests;
}

QList<QList<ScriptedBackEnd::Row>> ScriptedBackEnd::requestBodies()
{
    std::lock_guard<std::mutex> locker(m_lock);
    QList<QList<Row>> bodies;
    for (const Message &message : qAsConst(m_messages))
        bodies.append(message.rows);
    return bodies;
}

int ScriptedBackEnd::pending()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_steps.size();
}

QList<ScriptedBackEnd::Message> ScriptedBackEnd::messages()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_messages;
}

QList<ScriptedBackEnd::Message> ScriptedBackEnd::messages(const QString &type)
{
    QList<Message> found;
    for (const Message &m : messages()) {
        if (m.type == type)
            found.append(m);
    }
    return found;
}

void ScriptedBackEnd::setUnanswered(const QStringList &types)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_unanswered = types;
}

void ScriptedBackEnd::ProcMsg(QString source, QVariant type, QVariant body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    const Row first = unpack.GetRowValue();
    Step step;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_requests.append(first);
        m_messages.append({type.toString(), unpack.GetAllValue()});
        if (m_unanswered.contains(type.toString()))
            return;
        int index = -1;
        for (int i = 0; i < m_steps.size() && index < 0; ++i)
            if (m_steps.at(i).forType.isEmpty() || m_steps.at(i).forType == type.toString())
                index = i;
        if (index < 0)
            return;
        step = m_steps.takeAt(index);
    }
    if (step.code == 1)
        return;
    QList<Row> rows = step.rows.isEmpty() ? QList<Row>{Row()} : step.rows;
    rows[0].insert(Quorix_Fields::System::clientMsgID, first.value(Quorix_Fields::System::clientMsgID));
    auto *msg = new CMessageCommon;
    msg->SetType(step.code == 2 ? QVariant(Quorix_MsgType::bussinessMsgReject)
                                : (step.answerType.isEmpty() ? type : QVariant(step.answerType)));
    msg->SetDstid(source);
    msg->SetMsg(packRows(rows));
    Put(PluginID::PLUGINNET_GLOBALID, msg);
}

} // namespace VxTesting
