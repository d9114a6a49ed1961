// Code, key and market conversions, market precisions, value formatting and
// the paths of the local history store.

#include "rkfinancemanager.h"

#include "rkdictmanger.h"

#include <finance/rkmarketsuffix.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

using namespace RkMarketStore;

namespace {

// A code that may name a file of the history store.
bool isSafeFileCode(const QString &code)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return allowed.match(code).hasMatch() && !code.contains(QLatin1String(".."));
}

} // namespace

QString RkFinanceManager::getPostfix(EMarket market) const
{
    return suffixOfMarket(market);
}

QString RkFinanceManager::secuIdOf(const QString &code, int market) const
{
    return m_secuIdLookup ? m_secuIdLookup(code, market) : RkDictManger::instance()->getSecuId(code, market);
}

QString RkFinanceManager::getKey(QString code, int type)
{
    return QStringLiteral("%1-%2").arg(code).arg(type);
}

QString RkFinanceManager::getStockKey(const QString &displayCode) const
{
    const QStringList parts = displayCode.split(QLatin1Char('.'));
    QString key;
    if (parts.size() == 2) {
        int market = 0;
        for (int candidate : marketsOfSuffix(parts.at(1))) {
            if (!secuIdOf(parts.at(0), candidate).isEmpty()) {
                market = candidate;
                break;
            }
        }
        key = QStringLiteral("%1-%2").arg(parts.at(0)).arg(market);
    }
    qCDebug(marketStoreLog) << "getStockKey" << key;
    return key;
}

QString RkFinanceManager::getStockId(const QString &displayCode) const
{
    const QStringList parts = displayCode.split(QLatin1Char('.'));
    if (parts.size() == 2) {
        for (int candidate : marketsOfSuffix(parts.at(1))) {
            const QString id = secuIdOf(parts.at(0), candidate);
            if (!id.isEmpty())
                return id;
        }
    }
    return displayCode;
}

QString RkFinanceManager::getStockId(const QString &code, EMarket market) const
{
    const QString id = secuIdOf(code, market);
    if (!id.isEmpty())
        return id;
    return QStringLiteral("%1.%2").arg(code, getPostfix(market));
}

QString RkFinanceManager::getSecuID(QString key)
{
    return QStringLiteral("%1.%2").arg(getCode(key), getPostfix(getMarketType(key)));
}

QString RkFinanceManager::getShowCodeByQuoteCode(QString code)
{
    const QStringList parts = code.split(QLatin1Char('-'));
    if (parts.size() < 2)
        return QString();
    return QStringLiteral("%1.%2").arg(parts.first(), getPostfix(EMarket(parts.last().toInt())));
}

bool RkFinanceManager::getMarketInfo(QString &code, int &market, const QString &key) const
{
    code.clear();
    market = 0;
    const int dash = key.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return false;
    code = key.left(dash);
    market = key.mid(dash + 1).toInt();
    return true;
}

QString RkFinanceManager::getCode(const QString &key) const
{
    QString code;
    int market = 0;
    getMarketInfo(code, market, key);
    return code;
}

EMarket RkFinanceManager::getMarketType(const QString &key) const
{
    QString code;
    int market = 0;
    if (!getMarketInfo(code, market, key))
        return MARKET_SH;
    return EMarket(market);
}

int RkFinanceManager::getMarketType(const EMarket &market) const
{
    return int(market);
}

EMarket RkFinanceManager::getMarket(const QString &code, const QString &suffix) const
{
    for (int candidate : marketsOfSuffix(suffix)) {
        if (!secuIdOf(code, candidate).isEmpty())
            return EMarket(candidate);
    }
    return MARKET_SH;
}

QString RkFinanceManager::getDirNameByCode(QString code)
{
    const QStringList parts = code.split(QLatin1Char('-'));
    if (parts.size() < 2)
        return QStringLiteral("SH");
    return getPostfix(EMarket(parts.last().toInt()));
}

QString RkFinanceManager::replaceCodeTrim(const QString &code) const
{
    const int dot = code.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? code : code.left(dot);
}

void RkFinanceManager::loadMarketPrecisionConfig()
{
    m_mapMarketPrecision.clear();
    QFile file(QCoreApplication::applicationDirPath()
               + QStringLiteral("/config/marketprecision.json"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(marketStoreLog) << "json invalid";
        return;
    }
    if (!doc.isObject() || doc.object().isEmpty())
        return;
    const auto wholeNumber = [](const QJsonValue &v) {
        if (!v.isDouble())
            return 0;
        const double d = v.toDouble();
        return std::floor(d) == d ? int(d) : 0;
    };
    for (const QJsonValue &entry : doc.object().value(QStringLiteral("data")).toArray()) {
        const QJsonObject o = entry.toObject();
        if (!entry.isObject() || o.isEmpty())
            continue;
        m_mapMarketPrecision.insert(wholeNumber(o.value(QStringLiteral("market"))),
                                    wholeNumber(o.value(QStringLiteral("precision"))));
    }
}

int RkFinanceManager::getMarketPrecision(const QString &key) const
{
    QString code;
    int market = 0;
    if (!getMarketInfo(code, market, key))
        return 2;
    return getMarketPrecision(market);
}

int RkFinanceManager::getMarketPrecision(int market) const
{
    return m_mapMarketPrecision.value(market, 2);
}

QString RkFinanceManager::calcData(double paValue, int precision)
{
    if (std::isnan(paValue))
        return QString();
    const double x = paValue;
    if (x >= 100000000.0 || x <= -100000000.0)
        return QString::number(x * 0.00000001, 'f', precision) + QStringLiteral("亿");
    if (x >= 10000.0 || x <= -10000.0)
        return QString::number(x * 0.0001, 'f', precision) + QStringLiteral("万");
    return QString::number(x, 'f', precision);
}

QString RkFinanceManager::historyRoot()
{
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return (roots.isEmpty() ? QString() : roots.first()) + QStringLiteral("/tealdata/history/");
}

QString RkFinanceManager::getLocalFilePath(QString req, KLineInterval dataType)
{
    const QStringList parts = req.split(QLatin1Char('-'));
    if (parts.size() < 2)
        return QString();
    const QString code = parts.first();
    // Keys come from pages and peers: only plain codes may name a file.
    if (!isSafeFileCode(code))
        return QString();
    QString tail;
    switch (dataType) {
    case INTERVAL_TODAY_MIN: tail = QStringLiteral("%1/daily/day/%2.day"); break;
    case INTERVAL_MULTI_DAY_MIN: tail = QStringLiteral("%1/daily/multi/%2.day"); break;
    case INTERVAL_DAY: tail = QStringLiteral("%1/k/day/%2.day"); break;
    case INTERVAL_WEEK: tail = QStringLiteral("%1/k/week/%2.week"); break;
    case INTERVAL_MONTH: tail = QStringLiteral("%1/k/month/%2.month"); break;
    case INTERVAL_MIN1: tail = QStringLiteral("%1/k/min/%2/min"); break;
    case INTERVAL_MIN5: tail = QStringLiteral("%1/k/min/%2/5min"); break;
    case INTERVAL_MIN15: tail = QStringLiteral("%1/k/min/%2/15min"); break;
    case INTERVAL_MIN30: tail = QStringLiteral("%1/k/min/%2/30min"); break;
    case INTERVAL_MIN60: tail = QStringLiteral("%1/k/min/%2/60min"); break;
    case INTERVAL_DEAL: tail = QStringLiteral("%1/deal/%2.dea"); break;
    default: return QString();
    }
    const QString path = historyRoot() + tail.arg(getDirNameByCode(req), code);
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir(dir).exists()) {
        qCDebug(marketStoreLog) << "kline dir has not exists";
        const bool made = QDir().mkpath(dir);
        qCDebug(marketStoreLog) << "mkdir:" << made;
    }
    return path;
}
