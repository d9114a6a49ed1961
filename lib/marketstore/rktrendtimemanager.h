#pragma once

// Today's and history minute lines and the real-time snapshot subscription;
// keeps the code information of every security whose minute line arrived.

#include "rkdataserver.h"
#include "rkmarketrecords.h"

#include <QMap>
#include <QObject>

class MARKETSTORE_EXPORT RkTrendTimeManager : public QObject, public IRkDataServer
{
    Q_OBJECT
    Q_INTERFACES(IRkDataServer)

public:
    RkTrendTimeManager() = default;

    int requestMinDetails(const RkMarketStore::__RkReqMin &req);
    int requestHisMinDetails(const RkMarketStore::__RkReqMin &req);
    int requestRealTimeCodeInfo(const RkMarketStore::__RkReqMin &req);
    // Callers hold the data center's cache lock.
    QMap<QString, RkMarketStore::tagCodeInfo> getCodeInfoMap() const;

    QList<int> getKeyRequestIDs(const QString &key) override;
    void resetRequestIDs() override;
    int takeKeyRequestID(const QString &key, int kind) override;

public slots:
    void slotDisposeMinDetails(void *paFinanceDatas);
    void slotDisposeHisMinDetails(void *paFinanceDatas);
    void slotDisposeRealTimeDetails(void *paFinanceDatas);
    // Callers hold the data center's cache lock.
    bool updateMinDetails(QString key, int index, RkTrendLine &lineData);
    bool updateHisMinDetails(QString key, RkTrendLine &lineData);

private:
    QMap<QString, int> m_mapMinReqId;
    QMap<QString, int> m_mapRealTimeReqId;
    QMap<QString, int> m_mapHisMinReqId;
    QMap<QString, RkMarketStore::tagCodeInfo> m_mapCodeInfo;
};
