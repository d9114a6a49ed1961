#include "rkoptioncodes.h"

namespace RkMarketStore {

QString quoteCodeOf(const QString &code, int market)
{
    Q_UNUSED(market)
    return code;
}

QString codeOfQuoteCode(const QString &quoteCode, int market)
{
    Q_UNUSED(market)
    return quoteCode;
}

QString optionCodeOfQuoteCode(const QString &quoteCode)
{
    Q_UNUSED(quoteCode)
    return QString();
}

} // namespace RkMarketStore
