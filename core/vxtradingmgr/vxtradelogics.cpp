#include "ivxtradelogicinterface.h"

#include <TradeVocabulary/dazaza_values.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_values.h>

namespace {

QString suffixOf(const QString &symbol)
{
    return CBusinessDataBase::GetInstance()->GetSymbolPostBySymbol(symbol);
}

const QString &sh()
{
    return Quorix_Values::SymbolPost::sh;
}

const QString &sz()
{
    return Quorix_Values::SymbolPost::sz;
}

} // namespace

double VxBaseTradeLogic::getPricePrecision(const QString &, const QString &)
{
    return 0.01;
}

int VxBaseTradeLogic::getMinOrderQty(const QString &, const QString &)
{
    return 100;
}

int VxBaseTradeLogic::getMaxOrderQty(const QString &, const QString &)
{
    return 1000000;
}

double VxBaseTradeLogic::getPriceStep(const QString &symbol, const QString &entrustProp)
{
    return getPricePrecision(symbol, entrustProp);
}

int VxBaseTradeLogic::getOrderQtyStep(const QString &symbol, const QString &entrustProp)
{
    return getMinOrderQty(symbol, entrustProp);
}

int VxBaseTradeLogic::getOrderQtyFactor(const QString &)
{
    return 1;
}

double VxBondTradeLogic::getPricePrecision(const QString &symbol, const QString &entrustProp)
{
    const QString suffix = suffixOf(symbol);
    if (suffix == sh())
        return entrustProp == Dazaza_Values::EntrustProp::AppointOpponOrder ? 0.001 : 0.01;
    if (suffix == sz())
        return 0.001;
    return -1.0;
}

int VxBondTradeLogic::getMinOrderQty(const QString &symbol, const QString &entrustProp)
{
    if (entrustProp == Quorix_Values::EntrustProp::trading)
        return 10;
    if (entrustProp == Dazaza_Values::EntrustProp::ConfirmOrder)
        return 10000;
    if (entrustProp == Dazaza_Values::EntrustProp::ConfirmOrderSZ)
        return 5000;
    if (entrustProp == Dazaza_Values::EntrustProp::AppointOpponOrder) {
        const QString subType = CBusinessDataBase::GetInstance()->GetSecuritySubTypeBySymbol(symbol);
        return subType == Quorix_Values::MdcSubSecurityType::Governmentbonds ? 1000 : 500;
    }
    return -1;
}

int VxBondTradeLogic::getOrderQtyStep(const QString &symbol, const QString &entrustProp)
{
    if (entrustProp == Dazaza_Values::EntrustProp::ConfirmOrder)
        return 10;
    if (entrustProp == Dazaza_Values::EntrustProp::ConfirmOrderSZ)
        return 1;
    if (entrustProp == Dazaza_Values::EntrustProp::AppointOpponOrder)
        return 10;
    return getMinOrderQty(symbol, entrustProp);
}

int VxBondTradeLogic::getOrderQtyFactor(const QString &symbol)
{
    return suffixOf(symbol) == sh() ? 10 : 1;
}

double VxBondRepoTradeLogic::getPricePrecision(const QString &symbol, const QString &entrustProp)
{
    const QString suffix = suffixOf(symbol);
    if (suffix == sh()) {
        return entrustProp == Dazaza_Values::EntrustProp::AppointOpponOrder
            ? VxBondTradeLogic::getPricePrecision(symbol, entrustProp)
            : 0.005;
    }
    if (suffix == sz())
        return VxBondTradeLogic::getPricePrecision(symbol, entrustProp);
    return -1.0;
}

int VxBondRepoTradeLogic::getMinOrderQty(const QString &symbol, const QString &entrustProp)
{
    if (entrustProp == Quorix_Values::EntrustProp::trading) {
        const QString suffix = suffixOf(symbol);
        if (suffix == sh())
            return 1000;
        if (suffix == sz())
            return 10;
        return -1;
    }
    return VxBondTradeLogic::getMinOrderQty(symbol, entrustProp);
}

double VxOptionTradeLogic::getPricePrecision(const QString &, const QString &)
{
    return 0.0001;
}

double VxFundTradeLogic::getPricePrecision(const QString &, const QString &)
{
    return 0.001;
}

double VxFundTradeLogic::getPriceStep(const QString &, const QString &)
{
    return 0.001;
}
