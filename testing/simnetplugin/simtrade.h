#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>

class CMessageCommon;

namespace VxSim {

using Row = QMap<QString, QVariant>;

// The trading half of the simulated back end that answers from state: the
// paged position query (140001, posReqType "0" positions and "9" portfolio
// positions), the fund query (130001), topic subscriptions (161005, one
// status per request, the held topics kept), information registrations
// (180200, cancelled by 180202) and operations alarms (200, kept, not
// answered). Read from the scenario's "trade" block:
//
//   "trade": { "positionPageSize": 2, "positions": [rows], "portfolioPositions": [rows],
//              "funds": [rows], "subscribeStatuses": ["1", "0"] }
//
// Rows use the wire field ids; a row's trading account ("10114") picks the
// requests it answers (a row without one answers every account). A status
// list is used up request by request, then "0" follows.
class SimTrade
{
public:
    bool parse(const QJsonObject &block, QString *error);

    bool handles(const QString &type) const;
    // The answers to a request, in order; the caller puts them on the bus.
    QList<CMessageCommon *> answer(const QString &source, const QString &type, const QList<Row> &rows);

    // What the back end holds (for tests; read on the back end's thread).
    QSet<QString> subscribedTopics() const { return m_topics; }
    QSet<QString> registrations() const { return m_registrations; }
    QList<Row> alarms() const { return m_alarms; }

    int positionPageSize = 100;
    QList<Row> positions;
    QList<Row> portfolioPositions;
    QList<Row> funds;
    QStringList subscribeStatuses;

private:
    QList<CMessageCommon *> answerPositions(const QString &source, const Row &request);
    QString nextStatus();

    QSet<QString> m_topics;
    QSet<QString> m_registrations;
    QList<Row> m_alarms;
};

} // namespace VxSim
