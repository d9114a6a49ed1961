#pragma once

#include "simpushes.h"
#include "simtrade.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace VxSim {

using Row = QMap<QString, QVariant>;

// A scripted failure of one request type: "status" answers with a status
// and text, "reject" sends the rejection message, "delay" answers normally
// after a pause, "silence" never answers. It applies to the next `times`
// requests of the type (-1: every one).
struct ScriptedFailure
{
    QString type;
    QString mode;
    QString status;
    QString text;
    QString reason;
    int delayMs = 0;
    int times = 1;
};

// A canned answer: its message type, the head fields (row 0) and the data
// rows. Texts "${key}" in head and rows are replaced by the request's field.
struct CannedAnswer
{
    QString type;
    Row head;
    QList<Row> rows;
    bool paged = false; // slices rows by the request's pageNo and pageSize
};

struct SimUser
{
    QString userId;
    QString password; // the typed password (a demo fixture)
    Row loginFields;  // extra fields of the login answer
    QList<Row> accounts;
};

// The simulated back end's script, read from a JSON file (see
// res/demo/scenario.json for the shape).
class SimScenario
{
public:
    bool load(const QString &path, QString *error);
    bool parse(const QByteArray &json, QString *error);

    QString tradeAddress = QStringLiteral("127.0.0.1:17001");
    QString infoAddress = QStringLiteral("127.0.0.1:17002");
    QString marketState = QStringLiteral("0");
    QMap<QString, SimUser> users; // by lower-case user id
    QMap<QString, CannedAnswer> answers; // by request type
    QList<ScriptedFailure> failures;
    QMap<QString, QMap<QString, QString>> staticConfig;
    QMap<QString, QList<Row>> codeTable; // by market id
    QString productVersionKey = QStringLiteral("217048");
    int tickIntervalMs = 1000;
    QList<Row> ticks; // one template record per symbol, "record" names its type
    QMap<QString, QString> texts;
    SimTrade trade; // positions, funds, subscriptions, alarms
    SimScript script; // pushes and drops

    QString text(const QString &key, const QString &fallback) const { return texts.value(key, fallback); }
};

} // namespace VxSim
