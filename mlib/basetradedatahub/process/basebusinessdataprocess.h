#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// The answer side of the base trading data manager: turns the back end's
// answers and pushes into order, execution, position, fund and quotation
// records. Every processor returns the clientMsgID of the answer's head row.
class BASETRADEDATAHUB_EXPORT BaseBusinessDataProcess
{
public:
    // The terminal's price type from the back end's order fields.
    static QString GetPriceTypeByOrder(const QMap<QString, QVariant> &record);
    // The price as text with the decimals of the symbol's security type.
    static QString getPrice(const QString &symbol, const QString &price);
    static QString ProcessSymbolFromQuotationRespone(const QVariant &body);
};
