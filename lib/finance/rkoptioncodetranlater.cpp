#include "rkoptioncodetranlater.h"

#include "rkdictstore.h"

#include <QDebug>
#include <QMutex>

namespace RkMarketStore {

namespace {

const int kOptionMarket = 18;

QMutex &mapsLock()
{
    static QMutex m;
    return m;
}

} // namespace

QSharedPointer<const RkOptionCodeTranlater::Maps> RkOptionCodeTranlater::s_published;

QSharedPointer<const RkOptionCodeTranlater::Maps> RkOptionCodeTranlater::maps()
{
    QMutexLocker l(&mapsLock());
    return s_published;
}

void RkOptionCodeTranlater::loadData()
{
    QMutexLocker l(&mapsLock());
    const auto current = s_published;
    if (current && !current->mCodeMap.isEmpty())
        return;
    auto fresh = QSharedPointer<Maps>::create();
    for (const TAG_DICT_VER_DATA &e : Database::initance()->data()) {
        if (e.genCode.isEmpty())
            continue;
        fresh->mCodeMap.insert(e.financeCode, e.genCode);
        fresh->mQuoteCodeMap.insert(e.genCode, e.financeCode);
    }
    s_published = fresh;
}

void RkOptionCodeTranlater::resetForTest()
{
    QMutexLocker l(&mapsLock());
    s_published.reset();
}

RkOptionCodeTranlater::RkOptionCodeTranlater()
{
    const auto m = maps();
    if (!m || m->mCodeMap.isEmpty())
        loadData();
}

void RkOptionCodeTranlater::getQuoteCodeFromeCode(TAG_FINANCE_MARKET &record) const
{
    if (record.m_iFinanceMarket != kOptionMarket)
        return;
    const QString code = QString::fromStdString(record.m_sFinanceCode);
    const QString quote = optionCodeToQuoteCode(code);
    if (quote.isEmpty()) {
        qCritical() << "formartCFinanceMarket error,souce code:" << code;
        return;
    }
    record.m_sFinanceCode = quote.toStdString();
}

QString RkOptionCodeTranlater::getCodeFromQuoteCode(const QString &quoteCode, int market) const
{
    if (market != kOptionMarket)
        return quoteCode;
    const QString code = quoteCodeToOptionCode(quoteCode);
    if (code.isEmpty()) {
        qCritical() << "revertCFinanceMarket error,souce code:" << quoteCode;
        return quoteCode;
    }
    return code;
}

QString RkOptionCodeTranlater::optionCodeToQuoteCode(const QString &code) const
{
    const auto m = maps();
    return m ? m->mCodeMap.value(code) : QString();
}

QString RkOptionCodeTranlater::quoteCodeToOptionCode(const QString &quoteCode) const
{
    const auto m = maps();
    return m ? m->mQuoteCodeMap.value(quoteCode) : QString();
}

} // namespace RkMarketStore
