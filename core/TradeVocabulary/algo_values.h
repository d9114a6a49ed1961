#pragma once

// Values of algorithmic trading: parameter ids and options, widget and value types,
// instance commands and states.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Algo_Values
{
public:
    Algo_Values();

    class TRADEVOCABULARY_EXPORT AlgoDeleteStatus
    {
    public:
        AlgoDeleteStatus();

        static const QString deleted;
        static const QString notDeleted;
    };

    class TRADEVOCABULARY_EXPORT AlgoGlobalType
    {
    public:
        AlgoGlobalType();

        static const QString algo;
        static const QString all;
        static const QString deposit;
        static const QString instruction;
        static const QString multiStr;
        static const QString DUV;
        static const QString strategy;
        static const QString T0;
        static const QString unknown;
    };

    class TRADEVOCABULARY_EXPORT AlgoGroupMode
    {
    public:
        AlgoGroupMode();

        static const QString inner;
        static const QString outer;
    };

    class TRADEVOCABULARY_EXPORT AlgoInfoQueryMode
    {
    public:
        AlgoInfoQueryMode();

        static const QString detailByIDList;
        static const QString detailByUserID;
    };

    class TRADEVOCABULARY_EXPORT AlgoInstruction
    {
    public:
        AlgoInstruction();

        static const QString Alter;
        static const QString Create;
        static const QString MetaData;
        static const QString Pause;
        static const QString Resume;
        static const QString Start;
        static const QString StartOnCreate;
        static const QString Terminate;
    };

    class TRADEVOCABULARY_EXPORT AlgoOrderSide
    {
    public:
        AlgoOrderSide();

        static const QString BUY;
        static const QString BuyValue;
        static const QString SELL;
        static const QString SellValue;
    };

    class TRADEVOCABULARY_EXPORT AlgoOsType
    {
    public:
        AlgoOsType();

        static const QString linux;
        static const QString windows;
    };

    class TRADEVOCABULARY_EXPORT AlgoOsTypeName
    {
    public:
        AlgoOsTypeName();

        static const QString linux;
        static const QString windows;
    };

    class TRADEVOCABULARY_EXPORT AlgoParamId
    {
    public:
        AlgoParamId();

        static const QString algoExpireTime;
        static const QString AlgoSecurityList;
        static const QString algoStartTime;
        static const QString algoStopTime;
        static const QString AmountOfChange;
        static const QString ArbitrageInterval;
        static const QString AutoWithdrawal;
        static const QString BasePrice;
        static const QString BuyDiff;
        static const QString BuyType;
        static const QString ChangeUnit;
        static const QString comment;
        static const QString downBreak;
        static const QString downBreakPrice;
        static const QString EntrustBalance;
        static const QString entrustGrade;
        static const QString entrustProp;
        static const QString EnvelopBalance1;
        static const QString EnvelopBalance2;
        static const QString EnvelopBalance3;
        static const QString EnvelopBalance4;
        static const QString ExecutionStrategy;
        static const QString Exposure;
        static const QString ExposureMode;
        static const QString IncreaseLimit;
        static const QString InstructionAlgoSecurityList;
        static const QString intelligentMode;
        static const QString InvestType;
        static const QString LimitOrderAtTheDailyPriceLimit;
        static const QString MaxHands;
        static const QString offset;
        static const QString OffsetPosition;
        static const QString offsetType;
        static const QString offsetValue;
        static const QString OpenClose;
        static const QString OpportunityStabilityTime;
        static const QString OpportunityThreshold;
        static const QString OrderStation;
        static const QString PortfolioExAlgoParamName;
        static const QString PortfolioNo;
        static const QString PriceBottom;
        static const QString PriceDiff;
        static const QString PriceTop;
        static const QString Rebound;
        static const QString ReboundType;
        static const QString RelativePrice;
        static const QString remark;
        static const QString SellBalance;
        static const QString SellDiff;
        static const QString SellType;
        static const QString startTime;
        static const QString stopTime;
        static const QString symbolType;
        static const QString traderOrder;
        static const QString Transactions;
        static const QString upCross;
        static const QString upCrossPrice;
    };

    class TRADEVOCABULARY_EXPORT AlgoParamName
    {
    public:
        AlgoParamName();

        static const QString G_FuturesArbi;
        static const QString G_Pair;
        static const QString G_PairFuturesArbi;
        static const QString G_TWAP;
        static const QString G_VWAP;
    };

    class TRADEVOCABULARY_EXPORT AlgoParamOptions
    {
    public:
        AlgoParamOptions();

        static const QString autoGrade;
        static const QString bondBuy;
        static const QString bondSell;
        static const QString buyBondReturnBond;
        static const QString buyBondReturnBondNormal;
        static const QString collateralBuy;
        static const QString collateralSell;
        static const QString creditTrade;
        static const QString currentTime;
        static const QString financingBuy;
        static const QString normalBuy;
        static const QString normalSell;
        static const QString normalTrade;
        static const QString sellBond;
        static const QString sellBond_2;
        static const QString sellBond_3;
        static const QString sellBondNormal;
        static const QString sellBondReturnMoney;
    };

    class TRADEVOCABULARY_EXPORT AlgoParamUiType
    {
    public:
        AlgoParamUiType();

        static const QString accountBox;
        static const QString ComboBox;
        static const QString DateTime;
        static const QString DoubleDatetime;
        static const QString GroupBox;
        static const QString LineEdit;
        static const QString MultiComboBox;
        static const QString picture;
        static const QString Radio;
        static const QString SearchBox;
        static const QString SpinBox;
        static const QString Table;
    };

    class TRADEVOCABULARY_EXPORT AlgoParamValueType
    {
    public:
        AlgoParamValueType();

        static const QString Double;
        static const QString Integer;
        static const QString String;
    };

    class TRADEVOCABULARY_EXPORT AlgoProgressQueryMode
    {
    public:
        AlgoProgressQueryMode();

        static const QString batch;
        static const QString single;
    };

    class TRADEVOCABULARY_EXPORT AlterStrategyType
    {
    public:
        AlterStrategyType();

        static const QString Add;
        static const QString Delete;
        static const QString Modify;
    };

    class TRADEVOCABULARY_EXPORT entrustProp
    {
    public:
        entrustProp();

        static const QString buyBondReturnBond;
        static const QString codeTrade;
        static const QString creditTrade;
        static const QString financingBuy;
        static const QString futuresDesk;
        static const QString normalTrade;
        static const QString optionsTrade;
        static const QString sellBond_2;
        static const QString sellBondNormal;
        static const QString sellBondReturnMoney;
    };

    class TRADEVOCABULARY_EXPORT FutureSide
    {
    public:
        FutureSide();

        static const QString BuyClose;
        static const QString BuyCloseChi;
        static const QString BuyOpen;
        static const QString BuyOpenChi;
        static const QString SellClose;
        static const QString SellCloseChi;
        static const QString SellOpen;
        static const QString SellOpenChi;
    };

    class TRADEVOCABULARY_EXPORT instanceState
    {
    public:
        instanceState();

        static const QString deleted;
        static const QString expired;
        static const QString finished;
        static const QString init;
        static const QString part_Pause;
        static const QString part_Running;
        static const QString pause;
        static const QString pending_Create;
        static const QString pending_Runing;
        static const QString pending_Stop;
        static const QString rejected;
        static const QString running;
        static const QString stop;
        static const QString undefined;
    };

    class TRADEVOCABULARY_EXPORT InstanceStates
    {
    public:
        InstanceStates();

        static const QString COMPLETE;
        static const QString INIT_STATE;
        static const QString PAUSE;
        static const QString RUNNING;
        static const QString STOP;
        static const QString UNDEFINE;
    };

    class TRADEVOCABULARY_EXPORT InstanceStatesName
    {
    public:
        InstanceStatesName();

        static const QString COMPLETE;
        static const QString INIT_STATE;
        static const QString PAUSE;
        static const QString RUNNING;
        static const QString STOP;
        static const QString UNDEFINE;
    };

    class TRADEVOCABULARY_EXPORT instMode
    {
    public:
        instMode();

        static const QString multiMode;
        static const QString singleMode;
    };

    class TRADEVOCABULARY_EXPORT instType
    {
    public:
        instType();

        static const QString algoInst;
        static const QString parentInst;
        static const QString portfolios;
    };

    class TRADEVOCABULARY_EXPORT investType
    {
    public:
        investType();

        static const QString Arbitrage;
        static const QString ArbitrageChi;
        static const QString Hedging;
        static const QString HedgingChi;
        static const QString Speculation;
        static const QString SpeculationChi;
    };

    class TRADEVOCABULARY_EXPORT OpenSide
    {
    public:
        OpenSide();

        static const QString close;
        static const QString closeChi;
        static const QString open;
        static const QString openChi;
    };

    class TRADEVOCABULARY_EXPORT ReportType
    {
    public:
        ReportType();

        static const QString console;
        static const QString diff;
        static const QString message;
        static const QString ui;
    };

    class TRADEVOCABULARY_EXPORT Ret
    {
    public:
        Ret();

        static const QString isFlase;
        static const QString isTrue;
    };

    class TRADEVOCABULARY_EXPORT T0EntrustProp
    {
    public:
        T0EntrustProp();

        static const QString buyBondReturnBond;
        static const QString creditBuy;
        static const QString creditSell;
        static const QString financingBuy;
        static const QString normalBuy;
        static const QString normalSell;
        static const QString sellBond_2;
        static const QString sellBondReturnMoney;
    };

    class TRADEVOCABULARY_EXPORT T0EntrustPropValue
    {
    public:
        T0EntrustPropValue();

        static const QString buyBondReturnBond;
        static const QString creditTrade;
        static const QString financingBuy;
        static const QString normalTrade;
        static const QString sellBond_2;
        static const QString sellBondReturnMoney;
    };
};
