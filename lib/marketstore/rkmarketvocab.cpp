// Fixed vocabularies of the data center. Each map is built once per process
// and handed out as a copy that shares its data.

#include "rkfinancemanager.h"

#include <QCoreApplication>

namespace {
#include "rkmarketvocab_tables.inc"

QString translated(const char *text)
{
    return QCoreApplication::translate("RkFinanceManager", text);
}
} // namespace

QMap<EFinanceType, int> RkFinanceManager::getFinanceType() const
{
    static const QMap<EFinanceType, int> table = [] {
        QMap<EFinanceType, int> m;
        for (const auto &row : kFinanceTypeCodes)
            m.insert(row.type, row.code);
        return m;
    }();
    return table;
}

QMap<EFinanceType, QString> RkFinanceManager::getFinanceTypeName() const
{
    static const QMap<EFinanceType, QString> table = [] {
        QMap<EFinanceType, QString> m;
        for (const auto &row : financeTypeNames())
            m.insert(row.type, row.text);
        return m;
    }();
    return table;
}

QMap<EFinanceType, QString> RkFinanceManager::getFinanceEnName() const
{
    static const QMap<EFinanceType, QString> table = [] {
        QMap<EFinanceType, QString> m;
        for (const auto &row : kFinanceEnNames)
            m.insert(row.type, translated(row.text));
        return m;
    }();
    return table;
}

QMap<EFinanceFieldIndex, QString> RkFinanceManager::getIndexFeildData() const
{
    static const QMap<EFinanceFieldIndex, QString> table = [] {
        QMap<EFinanceFieldIndex, QString> m;
        for (const auto &row : fieldNames())
            m.insert(row.index, row.name);
        return m;
    }();
    return table;
}

QMap<int, QString> RkFinanceManager::getExchangeData() const
{
    static const QMap<int, QString> table = [] {
        QMap<int, QString> m;
        for (const auto &row : exchangeNames())
            m.insert(row.code, row.name);
        return m;
    }();
    return table;
}

QMap<EMarket, QString> RkFinanceManager::getMarketShortName() const
{
    static const QMap<EMarket, QString> table = [] {
        QMap<EMarket, QString> m;
        for (const auto &row : kMarketShortNames)
            m.insert(row.market, translated(row.text));
        return m;
    }();
    return table;
}

QString RkFinanceManager::getDealType(EDealType type) const
{
    return dealTypeText(type);
}

EKlineType RkFinanceManager::getKType(int interval) const
{
    qCDebug(marketStoreLog) << " getKType " << interval;
    switch (interval) {
    case INTERVAL_WEEK: return KLINE_WEEK;
    case INTERVAL_MONTH: return KLINE_MONTH;
    case INTERVAL_MIN1: return KLINE_MIN1;
    case INTERVAL_MIN5: return KLINE_MIN5;
    case INTERVAL_MIN15: return KLINE_MIN15;
    case INTERVAL_MIN30: return KLINE_MIN30;
    case INTERVAL_MIN60: return KLINE_MIN60;
    default: return KLINE_DAY;
    }
}
