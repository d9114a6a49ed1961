#pragma once

// Field keys of automatic instruction plans.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT AutoPlanField
{
public:
    AutoPlanField &operator=(const AutoPlanField &other);
    AutoPlanField &operator=(AutoPlanField &&other);

    class TRADEVOCABULARY_EXPORT BaseField
    {
    public:
        BaseField();

        static const QString algoParam;
        static const QString algoStrategyName;
        static const QString autoPlanId;
        static const QString beginDate;
        static const QString CreatedDate;
        static const QString createdUser;
        static const QString endDate;
        static const QString executeUser;
        static const QString expectedUser;
        static const QString InstMode;
        static const QString InstructionNode;
        static const QString JCModel;
        static const QString JCRatio;
        static const QString ModifiedDate;
        static const QString orderSide;
        static const QString planOtherParam;
        static const QString priceAdjust;
        static const QString priceFixed;
        static const QString priceFormula1;
        static const QString priceFormula2;
        static const QString priceModel;
        static const QString priceProportion;
        static const QString remark;
        static const QString securitySubType;
        static const QString subEntry;
        static const QString subType;
        static const QString templateCode;
        static const QString totalQty;
    };

    class TRADEVOCABULARY_EXPORT Instruction
    {
    public:
        Instruction();

        static const QString cancelQty;
        static const QString instructionId;
        static const QString isSysInit;
        static const QString remark;
        static const QString tradeDate;
    };

    class TRADEVOCABULARY_EXPORT Progress
    {
    public:
        Progress();

        static const QString avgPx;
        static const QString cancelled_qty;
        static const QString cumAmount;
        static const QString cumQty;
        static const QString CurrentQty;
        static const QString historyFinishRatio;
        static const QString intradayOrderQty;
        static const QString leavesTradeableQty;
        static const QString maxManualQty;
        static const QString onTheWayQty;
        static const QString orderUsedQty;
        static const QString planErrorDesc;
        static const QString planResult;
        static const QString planStatus;
        static const QString price;
    };
};
