#pragma once

// Keys of algorithmic trading: strategy record fields, parameter descriptions,
// instance content, progress and import columns. Many keys are Chinese display names.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Algo_Fields
{
public:
    Algo_Fields();

    class TRADEVOCABULARY_EXPORT AlgoEntrustProgressFields
    {
    public:
        AlgoEntrustProgressFields();

        static const QString currentProgress;
        static const QString maxProgress;
        static const QString minProgress;
    };

    class TRADEVOCABULARY_EXPORT AlgoInstContentInfo
    {
    public:
        AlgoInstContentInfo();

        static const QString AlgoEndTime;
        static const QString AlgoEndTime2;
        static const QString AlgoStartTime;
        static const QString AlgoStartTime2;
        static const QString AssignPrice;
        static const QString AvailableProportion;
        static const QString availAmount;
        static const QString BasePrice;
        static const QString basicPrice;
        static const QString buyEntrustQty;
        static const QString BuySecurityAccount;
        static const QString buySellDiff;
        static const QString BuyTradingAccount;
        static const QString closePriceParticipationOffsetRate;
        static const QString closePriceParticipationRate;
        static const QString condition;
        static const QString conditionType;
        static const QString conditionValue;
        static const QString CustomePeriod;
        static const QString downLimit;
        static const QString EndDate;
        static const QString entrustBatch;
        static const QString EntrustPrice;
        static const QString EntrustProp;
        static const QString Exchange;
        static const QString FeeID;
        static const QString fundAccount;
        static const QString instMode;
        static const QString intervalNum;
        static const QString intervalRate;
        static const QString InvestCombineCode;
        static const QString InvestCombineType;
        static const QString LONG;
        static const QString MaxPlaceOrderQty;
        static const QString maxPrice;
        static const QString MaxPriceMargin;
        static const QString MaxWithdrawal;
        static const QString MID;
        static const QString minAmout;
        static const QString MonitorType;
        static const QString mooParticipationDeviateRate;
        static const QString mooparticipationrate;
        static const QString occupyAmount;
        static const QString OffsetQty;
        static const QString OrderSide;
        static const QString orderType;
        static const QString participationrate;
        static const QString pegorderatlimitprice;
        static const QString PositionQtyMax;
        static const QString PositionQtyMin;
        static const QString preClosePrice;
        static const QString priceDiffType;
        static const QString PriceLimits;
        static const QString PriceLimitsPOV;
        static const QString Quantity;
        static const QString Quantity_Amount;
        static const QString reboundFall;
        static const QString reboundFallType;
        static const QString reboundFallValue;
        static const QString resetAmount;
        static const QString SecurityAccount;
        static const QString sellEntrustQty;
        static const QString SellSecurityAccount;
        static const QString SellTradingAccount;
        static const QString SHORT;
        static const QString SHSymbol;
        static const QString singleMaxQty;
        static const QString slidePoint;
        static const QString StockPriceLimit;
        static const QString Symbol;
        static const QString SymbolMdcType;
        static const QString SymbolName;
        static const QString SymbolParamKey;
        static const QString SZSymbol;
        static const QString TradingAccount;
        static const QString TriggerPrice;
        static const QString TriggerTime;
        static const QString upLimit;
    };

    class TRADEVOCABULARY_EXPORT AlgoInstProgressFields
    {
    public:
        AlgoInstProgressFields();

        static const QString AchieveProfit;
        static const QString busiMsgEnumType;
        static const QString buyAmount;
        static const QString buyAvgPrice;
        static const QString buyCancelQty;
        static const QString buyCloseQty;
        static const QString buyDealQty;
        static const QString buyOrderQty;
        static const QString DealAmount;
        static const QString DealAvgPrice;
        static const QString diff;
        static const QString EntrustAmount;
        static const QString EntrustProgress;
        static const QString EntrustQty;
        static const QString FilledQty;
        static const QString lastOrderTime;
        static const QString Log;
        static const QString orderInfo;
        static const QString otherInfo;
        static const QString Progress;
        static const QString sellAmount;
        static const QString sellAvgPrice;
        static const QString sellCancelQty;
        static const QString sellCloseQty;
        static const QString sellDealQty;
        static const QString sellOrderQty;
        static const QString StrategyEngineProgress;
        static const QString SumDealQty;
        static const QString SumProgress;
        static const QString SumTargetQty;
        static const QString Symbol;
        static const QString TargetAmount;
        static const QString TargetQty;
        static const QString Timestamp;
        static const QString tradingAccount;
        static const QString Uuid;
    };

    class TRADEVOCABULARY_EXPORT AlgoMetaDataFields
    {
    public:
        AlgoMetaDataFields();

        static const QString code;
        static const QString count;
        static const QString investType;
        static const QString market;
        static const QString onPause;
        static const QString onStop;
        static const QString openSide;
        static const QString price;
        static const QString side;
    };

    class TRADEVOCABULARY_EXPORT AlgoParamFields
    {
    public:
        AlgoParamFields();

        static const QString bottom;
        static const QString bottomClose;
        static const QString columns;
        static const QString disabled;
        static const QString display;
        static const QString forceCheck;
        static const QString format;
        static const QString groupMode;
        static const QString isBondTrans;
        static const QString isEmpty;
        static const QString member;
        static const QString options;
        static const QString paramId;
        static const QString paramName;
        static const QString paramTip;
        static const QString precision;
        static const QString react;
        static const QString relate;
        static const QString remark;
        static const QString required;
        static const QString strDefault;
        static const QString toolTip;
        static const QString top;
        static const QString topClose;
        static const QString ui;
        static const QString unit;
        static const QString value;
        static const QString valueFormula;
        static const QString valueType;
        static const QString visible;
    };

    class TRADEVOCABULARY_EXPORT ImportField
    {
    public:
        ImportField();

        static const QString AlgoType;
        static const QString Exchange;
        static const QString FundAccount;
        static const QString startTime;
        static const QString Symbol;
    };

    class TRADEVOCABULARY_EXPORT DazazaStrategy
    {
    public:
        DazazaStrategy();

        static const QString AlgCreateTime;
        static const QString AlgEndTime;
        static const QString algoInfoQueryMode;
        static const QString algoNode;
        static const QString algoProgressQueryMode;
        static const QString algoType;
        static const QString AlgStartTime;
        static const QString AuthType;
        static const QString AuthValue;
        static const QString autoCtrl;
        static const QString chargeType;
        static const QString clInstanceId;
        static const QString ClParentOrderID;
        static const QString CPU;
        static const QString ExecAckStatus;
        static const QString feeId;
        static const QString GroupId;
        static const QString instanceId;
        static const QString instanceStatus;
        static const QString instType;
        static const QString Memory;
        static const QString Metadata;
        static const QString onTradingAmount;
        static const QString optType;
        static const QString OsType;
        static const QString ParentInstId;
        static const QString perPageSize;
        static const QString QueryPagingType;
        static const QString strategyAlias;
        static const QString StrategyAlterComment;
        static const QString StrategyCumAmount;
        static const QString strategyDeleted;
        static const QString StrategyEngineProgressInfo;
        static const QString StrategyInstructionType;
        static const QString strategyName;
        static const QString StrategyOperator;
        static const QString StrategyTradeType;
        static const QString systemNodeId;
        static const QString transactTime;
        static const QString underlyingMaxNum;
        static const QString underlyingProp;
    };

    class TRADEVOCABULARY_EXPORT StrategyAuthType
    {
    public:
        StrategyAuthType();

        static const QString MaxInsQty;
        static const QString MaxSmpQty;
    };
};
