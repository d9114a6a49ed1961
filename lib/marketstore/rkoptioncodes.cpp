#include "rkoptioncodes.h"

#include <finance/rkoptioncodetranlater.h>

namespace RkMarketStore {

namespace {
const RkOptionCodeTranlater &translator()
{
    static const RkOptionCodeTranlater shared;
    return shared;
}
} // namespace

QString quoteCodeOf(const QString &code, int market)
{
    TAG_FINANCE_MARKET record;
    record.m_sFinanceCode = code.toStdString();
    record.m_iFinanceMarket = market;
    translator().getQuoteCodeFromeCode(record);
    return QString::fromStdString(record.m_sFinanceCode);
}

QString codeOfQuoteCode(const QString &quoteCode, int market)
{
    return translator().getCodeFromQuoteCode(quoteCode, market);
}

QString optionCodeOfQuoteCode(const QString &quoteCode)
{
    return translator().quoteCodeToOptionCode(quoteCode);
}

} // namespace RkMarketStore
