#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace VxSim {

// The back end's own messages and connection drops, scripted in the
// scenario (times count from the back end's start):
//
//   "pushes": [ {"type": "210016", "afterMs": 500, "rows": [ {"10114": "T001", ...} ]} ],
//   "drops":  [ {"system": "trade", "afterMs": 1000, "downMs": 300} ]
//
// A push goes to every subscriber of its type, its rows packed as they are
// (row 0 is the report). A drop sets the system's common-information state
// to not connected and posts its connection event ("trade": the trading
// gateway, 0x10006; "info": the information system, 0x1000B); after downMs
// the state and the event say connected again ("0"). A negative downMs
// leaves the system down.
struct ScriptedPush
{
    QString type;
    int afterMs = 0;
    QList<QMap<QString, QVariant>> rows;
};

struct ScriptedDrop
{
    QString system;
    int afterMs = 0;
    int downMs = -1;
};

struct SimScript
{
    bool parse(const QJsonObject &root, QString *error);

    QList<ScriptedPush> pushes;
    QList<ScriptedDrop> drops;
};

} // namespace VxSim
