#pragma once

// Request-id bookkeeping shared by the k-line, intraday and tick-detail
// managers. Callers hold the data center's cache lock.

#include <QList>
#include <QObject>
#include <QString>

class IRkDataServer
{
public:
    virtual ~IRkDataServer() = default;
    // Takes and answers the ids kept for a key, −1 in a place without one.
    virtual QList<int> getKeyRequestIDs(const QString &key) = 0;
    virtual void resetRequestIDs() = 0;
    // Takes and answers the id kept for a key and kind, −1 when none.
    virtual int takeKeyRequestID(const QString &key, int kind) = 0;
};

#define IRkDataServer_iid "IRkDataServer"
Q_DECLARE_INTERFACE(IRkDataServer, IRkDataServer_iid)
