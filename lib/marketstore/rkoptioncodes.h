#pragma once

// Options of market 18 are known to the quote server under a quote code;
// requests carry the quote code and answers are filed under the option's
// own code.

#include <QString>

namespace RkMarketStore {
QString quoteCodeOf(const QString &code, int market);
QString codeOfQuoteCode(const QString &quoteCode, int market);
QString optionCodeOfQuoteCode(const QString &quoteCode);
} // namespace RkMarketStore
