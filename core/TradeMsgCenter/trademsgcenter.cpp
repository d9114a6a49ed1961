#include "trademsgcenter.h"

#include "trademsgcenterimpl_p.h"
#include "vxmarketdatahandler.h"

#include <TradeUtils/dazazabusiutils.h>

#include <QVariantList>

TradeMsgCenter::TradeMsgCenter()
{
    TradeMsgCenterImpl::instance()->init();
}

TradeMsgCenter &TradeMsgCenter::instance()
{
    static TradeMsgCenter centre;
    return centre;
}

void TradeMsgCenter::addPluginInterface(QSharedPointer<DazazaMsgInterface> p)
{
    TradeMsgCenterImpl::instance()->cachePluginInterface(p);
}

QSharedPointer<DazazaMsgInterface> TradeMsgCenter::getPluginInterface(const QString &id)
{
    return TradeMsgCenterImpl::instance()->getPluginInterface(id);
}

void TradeMsgCenter::subscribeEvent(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                    const QString &srcIdPrefix, bool sub)
{
    TradeMsgCenterImpl::instance()->subscribeEvent(p, type, srcIdPrefix, sub);
}

void TradeMsgCenter::subscribeMsg(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                  QVariantMap extraParams, bool sub)
{
    TradeMsgCenterImpl::instance()->subscribeMsg(p, type, extraParams, sub);
}

void TradeMsgCenter::subscribeQuotations(QSharedPointer<DazazaMsgInterface> p, const QVariant &type,
                                         const QStringList &symbols, bool sub)
{
    TradeMsgCenterImpl::instance()->subscribeQuotations(p, type, symbols, sub);
}

void TradeMsgCenter::putEvent(const QVariant &type, const QVariant &data, const QString &srcPluginId)
{
    TradeMsgCenterImpl::instance()->putEvent(type, data, srcPluginId, QString());
}

void TradeMsgCenter::putEventToPlugin(const QVariant &type, const QVariant &data, const QString &dstPluginId)
{
    TradeMsgCenterImpl::instance()->putEvent(type, data, QString(), dstPluginId);
}

double TradeMsgCenter::getCurrentPrice(const QString &symbol)
{
    QVariantMap row;
    if (!getCurrentTick(symbol, row))
        return 0;
    return DazazaBusiUtils::GetLastPriceFromTick(row);
}

QSharedPointer<QVariant> TradeMsgCenter::getCurrentTick(const QString &symbol)
{
    return VxMarketDataHandler::instance()->getTick(symbol).tick;
}

QSharedPointer<QVariant> TradeMsgCenter::getCurrentTick(const QString &symbol, QDateTime &time)
{
    const VxMarketDataHandler::TickEntry entry = VxMarketDataHandler::instance()->getTick(symbol);
    time = entry.time;
    return entry.tick;
}

bool TradeMsgCenter::getCurrentTick(const QString &symbol, QVariantMap &row)
{
    const QSharedPointer<QVariant> tick = getCurrentTick(symbol);
    if (!tick)
        return false;
    const QVariantList rows = tick->toList();
    if (rows.isEmpty())
        return false;
    row = rows.first().toMap();
    return true;
}

bool TradeMsgCenter::getCurrentTick(const QString &symbol, QVariant &tick)
{
    return VxMarketDataHandler::instance()->getTickData(symbol, tick);
}

QString TradeMsgCenter::getDefaultPluginId(const QString &prefix)
{
    return TradeMsgCenterImpl::instance()->getDefaultPluginId(prefix);
}
