#pragma once

// Requests to the data service's generic data endpoint and their replies.

#include "rkworkthread.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QVariant>

namespace RkUc {

// Refreshes the library-wide data-service settings (base URL, user id,
// product id) when made; its owner is the context of the requests made on
// its behalf.
class QUOTEGRID_EXPORT RkServiceContext
{
public:
    explicit RkServiceContext(QObject *owner);
    QObject *owner() const { return m_owner; }

    static QString baseUrl();
    static QString userId();
    static QString productId();

private:
    QObject *m_owner;
};

// The body of a request under construction.
class QUOTEGRID_EXPORT RkJSContent : public QJsonObject
{
public:
    // Appends "(field op :param)" to "filter" (joined with "&&") and stores
    // the value(s) under param in "filterParams". False for an unknown
    // operator, no values, or a parameter that is already set (the
    // condition is then still appended).
    bool insertFilter(const QString &field, const QString &op, const QList<QVariant> &values,
                      QString param = QString());
};

// A parsed reply of the data service.
struct RkReplyEnvelope
{
    bool ok = false;
    int state = 0;
    QString msg;
    QJsonValue extend;
    QJsonValue data;
};

// The instruments of one block.
QUOTEGRID_EXPORT RkDsRequest blockStocksRequest(const QString &boarId);
// True when the reply parsed and held "state", "msg", "extend" and "data".
QUOTEGRID_EXPORT bool parseEnvelope(const QString &replyText, RkReplyEnvelope &out);

} // namespace RkUc
