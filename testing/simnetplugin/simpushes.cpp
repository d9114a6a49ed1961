#include "simbackend.h"
#include "simpushes.h"

#include <vxcore/hcore.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/messagecommon.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QJsonArray>
#include <QTimer>

namespace VxSim {

namespace {

const QString kTradeSystem = QStringLiteral("trade");
const QString kInfoSystem = QStringLiteral("info");

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool SimScript::parse(const QJsonObject &root, QString *error)
{
    for (const QJsonValue &v : root.value(QStringLiteral("pushes")).toArray()) {
        const QJsonObject o = v.toObject();
        ScriptedPush push;
        push.type = o.value(QStringLiteral("type")).toString();
        if (push.type.isEmpty())
            return fail(error, QStringLiteral("a push without type"));
        push.afterMs = o.value(QStringLiteral("afterMs")).toInt();
        for (const QJsonValue &row : o.value(QStringLiteral("rows")).toArray())
            push.rows.append(row.toObject().toVariantMap());
        pushes.append(push);
    }
    for (const QJsonValue &v : root.value(QStringLiteral("drops")).toArray()) {
        const QJsonObject o = v.toObject();
        ScriptedDrop drop;
        drop.system = o.value(QStringLiteral("system")).toString();
        if (drop.system != kTradeSystem && drop.system != kInfoSystem)
            return fail(error, QStringLiteral("a drop of an unknown system: %1").arg(drop.system));
        drop.afterMs = o.value(QStringLiteral("afterMs")).toInt();
        drop.downMs = o.value(QStringLiteral("downMs")).toInt(-1);
        drops.append(drop);
    }
    return true;
}

void SimBackEnd::push(const QString &type, const QList<Row> &rows)
{
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetMsg(VxTesting::ScriptedBackEnd::packRows(rows));
    PutNetMsg(PluginID::PLUGINNET_GLOBALID, msg);
}

void SimBackEnd::setSystemConnected(const QString &system, bool connected)
{
    const QString state = connected ? NET_STATE::CONNECTED : NET_STATE::NOCONNECT;
    const bool trade = system == kTradeSystem;
    // The state first: whoever reacts to the event reads it.
    HCore::instance()->setCommonInfo(trade ? Portiva::ConnectStatus : Teliq::ConnectStatus, state);
    postEvent(trade ? EventMsgID::SYSTEM_CONNECTSTATE : EventMsgID::TELIQ_CONNECTSTATE, state);
}

void SimBackEnd::runScript()
{
    for (const ScriptedPush &push : qAsConst(m_scenario.script.pushes))
        QTimer::singleShot(push.afterMs, this, [this, push] { this->push(push.type, push.rows); });
    for (const ScriptedDrop &drop : qAsConst(m_scenario.script.drops)) {
        QTimer::singleShot(drop.afterMs, this, [this, drop] { setSystemConnected(drop.system, false); });
        if (drop.downMs >= 0)
            QTimer::singleShot(drop.afterMs + drop.downMs, this,
                               [this, drop] { setSystemConnected(drop.system, true); });
    }
}

} // namespace VxSim
