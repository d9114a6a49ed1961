#pragma once

// K-lines and ex-dividend adjusted k-lines: requests and the merge of their
// answers into the data center's three k-line caches (newest bar first).

#include "rkdataserver.h"
#include "rkmarketrecords.h"

#include <QMap>
#include <QObject>

class MARKETSTORE_EXPORT RkKLineManager : public QObject, public IRkDataServer
{
    Q_OBJECT
    Q_INTERFACES(IRkDataServer)

public:
    RkKLineManager() = default;

    int requestKLineDetails(const RkMarketStore::__RkReqKLine &req);
    int requestExdiviKline(const RkMarketStore::__ExdiviKline &req);
    bool updateKDataDetails(const QString &key, EKlineType type, RkMarketStore::__RkKLine &bar);

    QList<int> getKeyRequestIDs(const QString &key) override;
    void resetRequestIDs() override;
    int takeKeyRequestID(const QString &key, int kind) override;

public slots:
    void slotDisposeKLineDetails(void *paFinanceDatas);
    void slotDisposeDiviKLineDetails(void *paFinanceDatas);
    void slotDisposeBackDiviKLineDetails(void *paFinanceDatas);

private:
    void recordRequest(const QString &key, int id, const char *cancelText, const QString &code);

    QMap<QString, int> m_mapReqId;
    QMap<QString, int> m_mapSubReqId;
};
