#pragma once

// Tick-by-tick deals of stocks and futures: subscriptions and the append of
// their answers to the data center's deal caches.

#include "rkdataserver.h"
#include "rkmarketrecords.h"

#include <QMap>
#include <QObject>

class MARKETSTORE_EXPORT RkDayDetailsManager : public QObject, public IRkDataServer
{
    Q_OBJECT
    Q_INTERFACES(IRkDataServer)

public:
    RkDayDetailsManager() = default;

    int requestDetails(const RkMarketStore::__RkReqDetails &req);
    int requestFuturesDayDetails(const RkMarketStore::__RkReqDetailsExt &req);

    QList<int> getKeyRequestIDs(const QString &key) override;
    void resetRequestIDs() override;
    int takeKeyRequestID(const QString &key, int kind) override;

public slots:
    void slotDisposeDayDetails(void *paFinanceDatas);
    void slotDisposeFuturesDayDetails(void *paFinanceDatas);

private:
    int request(const QString &code, int market, qint16 count, bool futures, bool noFieldList);
    // The key of an answer: the recorded key of its request id when known.
    QString answerKey(int requestId, const QString &code, int market) const;
    double rememberPreClose(const QString &key, const QString &code, const QString &name,
                            int market, const std::string &preCloseText);

    QMap<int, QString> m_mapReqKey;
    QMap<QString, RkMarketStore::tagCodeInfo> m_mapCodeInfo;
};
