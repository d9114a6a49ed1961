#pragma once

#include <vxtradingmgr/vxtradingmgr_global.h>

#include <QString>

// Order-entry rules of one kind of security. -1 (or -1.0) means no rule for
// the combination. Objects are owned by the trade handler's table, which
// deletes them through this interface.
class VXTRADINGMGR_EXPORT IVxTradeLogicInterface
{
public:
    virtual ~IVxTradeLogicInterface() = default;
    virtual double getPricePrecision(const QString &symbol, const QString &entrustProp) = 0;
    virtual int getMinOrderQty(const QString &symbol, const QString &entrustProp) = 0;
    virtual int getMaxOrderQty(const QString &symbol, const QString &entrustProp) = 0;
    virtual double getPriceStep(const QString &symbol, const QString &entrustProp) = 0;
    virtual int getOrderQtyStep(const QString &symbol, const QString &entrustProp) = 0;
    virtual int getOrderQtyFactor(const QString &symbol) = 0;
};

// Stock, index and the default rules.
class VXTRADINGMGR_EXPORT VxBaseTradeLogic : public IVxTradeLogicInterface
{
public:
    double getPricePrecision(const QString &symbol, const QString &entrustProp) override;
    int getMinOrderQty(const QString &symbol, const QString &entrustProp) override;
    int getMaxOrderQty(const QString &symbol, const QString &entrustProp) override;
    double getPriceStep(const QString &symbol, const QString &entrustProp) override;
    int getOrderQtyStep(const QString &symbol, const QString &entrustProp) override;
    int getOrderQtyFactor(const QString &symbol) override;
};

class VXTRADINGMGR_EXPORT VxBondTradeLogic : public VxBaseTradeLogic
{
public:
    double getPricePrecision(const QString &symbol, const QString &entrustProp) override;
    int getMinOrderQty(const QString &symbol, const QString &entrustProp) override;
    int getOrderQtyStep(const QString &symbol, const QString &entrustProp) override;
    int getOrderQtyFactor(const QString &symbol) override;
};

class VXTRADINGMGR_EXPORT VxBondRepoTradeLogic : public VxBondTradeLogic
{
public:
    double getPricePrecision(const QString &symbol, const QString &entrustProp) override;
    int getMinOrderQty(const QString &symbol, const QString &entrustProp) override;
};

class VXTRADINGMGR_EXPORT VxOptionTradeLogic : public VxBaseTradeLogic
{
public:
    double getPricePrecision(const QString &symbol, const QString &entrustProp) override;
};

class VXTRADINGMGR_EXPORT VxFundTradeLogic : public VxBaseTradeLogic
{
public:
    double getPricePrecision(const QString &symbol, const QString &entrustProp) override;
    double getPriceStep(const QString &symbol, const QString &entrustProp) override;
};

class VXTRADINGMGR_EXPORT VxFutureTradeLogic : public VxBaseTradeLogic
{
};

// The science-and-technology board.
class VXTRADINGMGR_EXPORT VxKCBTradeLogic : public VxBaseTradeLogic
{
};
