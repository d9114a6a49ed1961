#pragma once

#include "simscenario.h"

#include <vxbase/imessageinterface.h>

#include <QObject>
#include <QSet>
#include <QTimer>

namespace VxSim {

// The simulated trading back end on the bus: it registers as the network
// endpoint, takes the network-marked requests and answers them from its
// scenario, in the envelope of the communication layer (row 0 echoes the
// client message id; rejections are type "100"). All handling runs on the
// thread of this object; requests arrive on the bus worker and are queued.
class SimBackEnd : public IMessageInterface
{
    Q_OBJECT
public:
    explicit SimBackEnd(const SimScenario &scenario, QObject *parent = nullptr);
    ~SimBackEnd() override;

    // Writes the scenario's static configuration, registers the endpoint,
    // sets the connection facts and posts the connection state.
    void start();
    // Sets the connection facts again (the preferred trading gateway when
    // one is chosen) and posts the state.
    void publishConnectState();

    void ProcMsg(QString source, QVariant type, QVariant body) override;
    void ProcEventMsg(QString source, QVariant eventId, QVariant body) override;
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}

    // The login of the last accepted 110000 (empty before).
    QString loggedInUser() const { return m_user; }
    // How many requests of a type arrived (for tests; read on this object's thread).
    int requestCount(const QString &type) const { return m_requestCounts.value(type); }
    const SimTrade &trade() const { return m_scenario.trade; }
    // A message of the back end's own (a report, a reject, a risk-control
    // answer) to every subscriber of its type; row 0 is the report.
    void push(const QString &type, const QList<Row> &rows);
    // "trade" (trading gateway) or "info" (information system): the state in
    // the common information, then the system's connection event.
    void setSystemConnected(const QString &system, bool connected);

    // Trading book scripts: each fill report sent twice; the new-order
    // report sent again after the fill.
    void scriptTradingPushes(bool repeatFills, bool staleAfterFill); // simtradingbook.cpp
    // Adds a scripted failure after the start (for tests; on this object's thread).
    void scriptFailure(const ScriptedFailure &failure) { m_scenario.failures.append(failure); }
    // The check code the back end expects in field 11363.
    static QString expectedCheckCode();

private:
    // scripted: the scenario's failures apply (not to a delayed request).
    void handle(const QString &source, const QString &type, const QList<Row> &rows, bool scripted = true);
    void answerLogin(const QString &source, const QList<Row> &rows);
    void answerAccountStates(const QString &source, const QList<Row> &rows);
    void answerProducts(const QString &source, const CannedAnswer &canned, const QList<Row> &rows);
    void answerCanned(const QString &source, const CannedAnswer &canned, const QList<Row> &rows);
    bool answerProductInfo(const QString &source, const QString &type, const QList<Row> &rows); // simproductinfo.cpp
    bool answerBizData(const QString &source, const QString &type, const QList<Row> &rows); // simbizdata.cpp
    bool answerTradingBook(const QString &source, const QString &type, const QList<Row> &rows); // simtradingbook.cpp
    void subscribe(const QList<Row> &rows);
    // One quotation answer per market, addressed to the requester.
    void answerCodeTable(const QString &source, const QList<Row> &rows);
    void sendAnswer(const QString &source, const QString &type, const Row &request, Row head, const QList<Row> &data);
    void sendStatus(const QString &source, const QString &type, const Row &request, const QString &status,
                    const QString &text);
    void reject(const QString &source, const QString &requestType, const Row &request, const QString &text,
                const QString &reason);
    void postEvent(int id, const QVariant &body);
    void emitTicks();
    // Schedules the scenario's pushes and drops.
    void runScript();
    QString answerTypeOf(const QString &requestType) const;

    SimScenario m_scenario;
    QString m_user;
    QSet<QString> m_subscribed;
    QTimer m_tickTimer;
    int m_tickCount = 0;
    QMap<QString, int> m_requestCounts;
};

} // namespace VxSim
