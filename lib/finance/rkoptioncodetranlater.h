#pragma once

// Securities of market 18 are known to the quote server under a quote code
// (the dictionary's general code). The translator maps trading codes to
// quote codes and back; its two maps are built once from the dictionary
// store and published whole as an immutable snapshot, so lookups from any
// thread (the analyze thread included) never see a half-filled map.

#include "rkfinancerecord.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>

namespace RkMarketStore {

using TAG_FINANCE_MARKET = CFinanceMarket;

class FINANCE_EXPORT RkOptionCodeTranlater
{
public:
    // Loads the maps while they are still empty.
    RkOptionCodeTranlater();

    void getQuoteCodeFromeCode(TAG_FINANCE_MARKET &record) const;
    QString getCodeFromQuoteCode(const QString &quoteCode, int market) const;
    QString optionCodeToQuoteCode(const QString &code) const;
    QString quoteCodeToOptionCode(const QString &quoteCode) const;

    // Tests: empties the maps so the next translator loads again.
    static void resetForTest();

private:
    struct Maps
    {
        QMap<QString, QString> mCodeMap;      // trading code -> quote code
        QMap<QString, QString> mQuoteCodeMap; // quote code -> trading code
    };
    static void loadData();
    static QSharedPointer<const Maps> maps();
    static QSharedPointer<const Maps> s_published; // guarded by a mutex
};

} // namespace RkMarketStore
