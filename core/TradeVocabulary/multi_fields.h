#pragma once

// Names of the parameters, legs-table columns, basis settings and progress columns of
// multi-leg strategies. Most are Chinese display names that double as keys.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Multi_Fields
{
public:
    Multi_Fields &operator=(const Multi_Fields &other);
    Multi_Fields &operator=(Multi_Fields &&other);

    class TRADEVOCABULARY_EXPORT MetaDataField
    {
    public:
        MetaDataField();

        static const QString thresholdField;
        static const QString typeField;
    };

    class TRADEVOCABULARY_EXPORT MulitEffectTime
    {
    public:
        MulitEffectTime &operator=(const MulitEffectTime &other);
        MulitEffectTime &operator=(MulitEffectTime &&other);

        static const QString EffectTimeEnd;
        static const QString EffectTimeStart;
    };

    class TRADEVOCABULARY_EXPORT MulitStrBasis
    {
    public:
        MulitStrBasis &operator=(const MulitStrBasis &other);
        MulitStrBasis &operator=(MulitStrBasis &&other);

        static const QString BasisCompare;
        static const QString BasisFormula;
        static const QString BasisRateOn;
        static const QString BasisType;
        static const QString BasisValue;
        static const QString ForwardClose;
        static const QString ForwardCloseValue;
        static const QString ForwardFormula;
        static const QString ForwardOpen;
        static const QString ForwardOpenValue;
        static const QString ReverseClose;
        static const QString ReverseCloseValue;
        static const QString ReverseFormula;
        static const QString ReverseOpen;
        static const QString ReverseOpenValue;
        static const QString UseForwardClose;
        static const QString UseForwardOpen;
        static const QString UseReverseClose;
        static const QString UseReverseOpen;
    };

    class TRADEVOCABULARY_EXPORT MulitStrDetailInfo
    {
    public:
        MulitStrDetailInfo &operator=(const MulitStrDetailInfo &other);
        MulitStrDetailInfo &operator=(MulitStrDetailInfo &&other);

        static const QString ActiveChaseInterval;
        static const QString ActiveChaseOrder;
        static const QString ActiveChaseQty;
        static const QString ActiveChasetick;
        static const QString ActiveChaseType;
        static const QString ActiveInterval;
        static const QString ActiveSlidePoint;
        static const QString ActiveTryOrder;
        static const QString ActiveZeroType;
        static const QString AutoActiveCancel;
        static const QString AutoCancel;
        static const QString AutoCancelInteval;
        static const QString AutoPassiveCancel;
        static const QString BanOpen;
        static const QString Basis;
        static const QString BuySideParam;
        static const QString ChaseInterval;
        static const QString ChaseOrder;
        static const QString ChaseOrderAP;
        static const QString ChaseQty;
        static const QString Chasetick;
        static const QString ChaseType;
        static const QString CompleteRate;
        static const QString DemoliOrder;
        static const QString DemoliOrderType;
        static const QString EffectTime;
        static const QString EnableMaxUncompleteQty;
        static const QString EndDate;
        static const QString MaxUncompleteQty;
        static const QString NoOpenAtMinMax;
        static const QString OpenActiveSlidePoint;
        static const QString OrderInterval;
        static const QString PassiveInterval;
        static const QString PositionPercentRatio;
        static const QString ReorderPriceType;
        static const QString SellSideParam;
        static const QString SingleOrderQty;
        static const QString StartDate;
        static const QString StrategyID;
        static const QString SymbolListA;
        static const QString SymbolListB;
        static const QString TotalOrderQty;
        static const QString UserID;
        static const QString ZeroType;
    };

    class TRADEVOCABULARY_EXPORT MulitTableInfo
    {
    public:
        MulitTableInfo &operator=(const MulitTableInfo &other);
        MulitTableInfo &operator=(MulitTableInfo &&other);

        static const QString ActivePassive;
        static const QString CreditTrade;
        static const QString FixFactor;
        static const QString InsureTag;
        static const QString Market;
        static const QString NetValue;
        static const QString OrderNum;
        static const QString OrderOverPrice;
        static const QString OrderPrice;
        static const QString OrderProperty;
        static const QString OrderQty;
        static const QString panKouDepth;
        static const QString PositionRatio;
        static const QString PrincipalRatio;
        static const QString ReverseSide;
        static const QString SampleQty;
        static const QString SecurityAccount;
        static const QString Side;
        static const QString sideAdditional;
        static const QString subType;
        static const QString Symbol;
        static const QString TradingAccount;
        static const QString type;
    };

    class TRADEVOCABULARY_EXPORT MultiInstProgressFields
    {
    public:
        MultiInstProgressFields &operator=(const MultiInstProgressFields &other);
        MultiInstProgressFields &operator=(MultiInstProgressFields &&other);

        static const QString BasisProsAnd;
        static const QString Batch;
        static const QString EffectiveTime;
        static const QString EntrustQty;
        static const QString EntrustRatio;
        static const QString ExpectBasis;
        static const QString FilledQty;
        static const QString LamenessRate;
        static const QString LamenessState;
        static const QString OpenQty;
        static const QString Progress;
        static const QString RealBasis;
        static const QString Remarks;
        static const QString RunningData;
        static const QString SingleOrderQty;
        static const QString TotalOrderQty;
        static const QString TradingState;
        static const QString UpdateCnt;
    };
};
