#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class CMessageCommon;
class VxPresenterClass;

// The request side of the base trading data manager: order, cancel, query,
// fund, trade-date and quotation subscription messages. The builders return
// a new message that the caller hands to its presenter; the senders post
// through the presenter given.
class BASETRADEDATAHUB_EXPORT BaseBusinessDataRequest
{
public:
    static CMessageCommon *NewOrderSingle(const QMap<QString, QVariant> &order);
    // Element 0 is the list header, the others the orders; null when empty.
    static CMessageCommon *NewOrderList(const QList<QMap<QString, QVariant>> &orders);
    static CMessageCommon *OrderCancelRequest(const QMap<QString, QVariant> &order);
    // Starts the split of the order into children of its split quantity and
    // returns an empty text at once.
    static QString SplitTradeOrder(VxPresenterClass *presenter, const QMap<QString, QVariant> &order);

    static CMessageCommon *RequestOrderList(const QMap<QString, QVariant> &query);
    static CMessageCommon *RequestExecutionList(const QMap<QString, QVariant> &query);
    // Null while nobody is logged in.
    static CMessageCommon *RequestStockPosition(const QMap<QString, QVariant> &query);
    static QString RequestAccountFund(VxPresenterClass *presenter, const QMap<QString, QString> &account);
    static void RequeryAccountFundInfo(VxPresenterClass *presenter);
    static QString QueryTradeDate(VxPresenterClass *presenter, const QString &exchange);

    static QString SubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &targets, int recordType,
                                              int subscribeType);
    static QString UnSubscribeSecurityQuotation(VxPresenterClass *presenter, const QVariant &targets,
                                                int recordType, int subscribeType);

    // The clock of transaction times (milliseconds since 1970 UTC); tests
    // replace it, null goes back to the system clock.
    static void setClock(std::function<qint64()> clock);
    static QString transActTimeText();
};
