#pragma once

// Coded values of the fields of trading records.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT Quorix_Values
{
public:
    Quorix_Values();

    class VXDEFINE_EXPORT AccountStatus
    {
    public:
        AccountStatus();

        static const QString good;
        static const QString freezing;
        static const QString missing;
        static const QString closing;
    };

    class VXDEFINE_EXPORT ActCodeType
    {
    public:
        ActCodeType();

        static const QString userCode;
        static const QString investorCode;
        static const QString productCode;
        static const QString assetCode;
        static const QString tradingCode;
    };

    class VXDEFINE_EXPORT AlterType
    {
    public:
        AlterType();

        static const QString create;
        static const QString remove;
        static const QString update;
    };

    class VXDEFINE_EXPORT AssetAccountType
    {
    public:
        AssetAccountType();

        static const QString common;
        static const QString marginTrading;
        static const QString futures;
        static const QString options;
        static const QString preciousMetal;
        static const QString brokerDealer;
        static const QString assetManagent;
    };

    class VXDEFINE_EXPORT AuthorityType
    {
    public:
        AuthorityType();

        static const QString AccountQuery;
        static const QString AccountEdit;
        static const QString AccountAuthority;
        static const QString AccountSubscribe;
        static const QString AccountTrade;
    };

    class VXDEFINE_EXPORT BatchStatus
    {
    public:
        BatchStatus();

        static const QString initialing;
        static const QString running;
        static const QString stoped;
        static const QString finished;
    };

    class VXDEFINE_EXPORT BindLevel
    {
    public:
        BindLevel();

        static const QString SuperAuthority;
        static const QString InvestorAccountAuthority;
        static const QString ProductAccountAuthority;
        static const QString AssetAccountAuthority;
        static const QString TradingAccountAuthority;
    };

    class VXDEFINE_EXPORT ClinetInfoUpload
    {
    public:
        ClinetInfoUpload();

        static const QString MenuChange;
        static const QString AutoUpdateError;
        static const QString SystemButtomClicked;
        static const QString ClientErrorInfo;

        class VXDEFINE_EXPORT ClientErrorType
        {
        public:
            ClientErrorType &operator=(const ClientErrorType &other);
            ClientErrorType &operator=(ClientErrorType &&other);

            static const QString PluginsLoadError;
        };
    };

    class VXDEFINE_EXPORT CloseDirection
    {
    public:
        CloseDirection();

        static const QString todayFirst;
        static const QString today;
        static const QString yesteday;
    };

    class VXDEFINE_EXPORT CompareOperator
    {
    public:
        CompareOperator();

        static const QString greater;
        static const QString greaterOrEqual;
        static const QString equal;
        static const QString noEqual;
        static const QString less;
        static const QString lessOrEqual;
        static const QString include;
        static const QString exclude;
    };

    class VXDEFINE_EXPORT ContingentCondition
    {
    public:
        ContingentCondition();

        static const QString immediately;
        static const QString touch;
        static const QString touchProfit;
        static const QString parkedOrder;
        static const QString lastPriceGreaterThanStopPrice;
        static const QString lastPriceGreaterEqualStopPrice;
        static const QString lastPriceLesserThanStopPrice;
        static const QString lastPriceLesserEqualStopPrice;
        static const QString askPriceGreaterThanStopPrice;
        static const QString askPriceGreaterEqualStopPrice;
        static const QString askPriceLesserThanStopPrice;
        static const QString askPriceLesserEqualStopPrice;
        static const QString bidPriceGreaterThanStopPrice;
        static const QString bidPriceGreaterEqualStopPrice;
        static const QString bidPriceLesserThanStopPrice;
        static const QString bidPriceLesserEqualStopPrice;
    };

    class VXDEFINE_EXPORT Currency
    {
    public:
        Currency();

        static const QString CNY;
        static const QString USD;
        static const QString HKD;
    };

    class VXDEFINE_EXPORT DeviationModel
    {
    public:
        DeviationModel();

        static const QString Qty;
        static const QString Ratio;
    };

    class VXDEFINE_EXPORT EntrustProp
    {
    public:
        EntrustProp();

        static const QString trading;
        static const QString allotment;
        static const QString transfer;
        static const QString purchase;
        static const QString rePurchase;
        static const QString placing;
        static const QString assign;
        static const QString conversion;
        static const QString backToSale;
        static const QString coveredTransfer;
        static const QString etfClaimforredemption;
        static const QString optionExercising;
    };

    class VXDEFINE_EXPORT EntrustType
    {
    public:
        EntrustType();

        static const QString entrust;
        static const QString NewOrder;
        static const QString CancelOrder;
        static const QString cancelOrder;
        static const QString creditFinancing;
        static const QString FundLoan;
        static const QString creditMargin;
        static const QString SecurityLoan;
        static const QString ClosePosition;
        static const QString creditOpen;
        static const QString CreditTransaction;
        static const QString creditTransactions;
    };

    class VXDEFINE_EXPORT Exchange
    {
    public:
        Exchange();

        static const QString sh;
        static const QString sz;
        static const QString tza;
        static const QString tzb;
        static const QString yhj;
        static const QString jj;
        static const QString shb;
        static const QString hhk;
        static const QString szb;
        static const QString hk;
        static const QString cffex;
        static const QString shf;
        static const QString czce;
        static const QString dcz;
        static const QString szhk;
        static const QString ssc;
        static const QString szc;
        static const QString energy;
        static const QString gfex;
    };

    class VXDEFINE_EXPORT ExecBroker
    {
    public:
        ExecBroker();

        static const QString Exechange;
        static const QString GSHB;
        static const QString INHB;
        static const QString O32;
        static const QString UBHB;
        static const QString UF2;
        static const QString VXHT;
    };

    class VXDEFINE_EXPORT ExternalReqType
    {
    public:
        ExternalReqType();

        static const QString withPass;
        static const QString withoutPass;
    };

    class VXDEFINE_EXPORT ExtSystemCode
    {
    public:
        ExtSystemCode();

        static const QString o32;
        static const QString uf20;
        static const QString ctp;
        static const QString INHB;
        static const QString GS;
        static const QString UBS;
        static const QString VXFH;
        static const QString o32_otc;
    };

    // Holds no codes.
    class VXDEFINE_EXPORT FieldUnit
    {
    public:
        FieldUnit();
    };

    class VXDEFINE_EXPORT FilterType
    {
    public:
        FilterType();

        static const QString strict;
        static const QString prefix;
    };

    class VXDEFINE_EXPORT FocusAfterOrder
    {
    public:
        FocusAfterOrder();

        static const QString code;
        static const QString price;
    };

    class VXDEFINE_EXPORT IndicatorSiteType
    {
    public:
        IndicatorSiteType();

        static const QString terminalIndicator;
        static const QString serverIndicator;
    };

    class VXDEFINE_EXPORT IndicatorStatus
    {
    public:
        IndicatorStatus();

        static const QString running;
        static const QString suspending;
        static const QString initialing;
        static const QString accomplished;
    };

    class VXDEFINE_EXPORT InfoUploadTriggerType
    {
    public:
        InfoUploadTriggerType();

        static constexpr int delayed = 0;
        static constexpr int immediately = 1;
    };

    class VXDEFINE_EXPORT InstructionMsgType
    {
    public:
        InstructionMsgType();

        static const QString newInstruction;
        static const QString withdrawInstruction;
    };

    class VXDEFINE_EXPORT InstructionOperateType
    {
    public:
        InstructionOperateType();

        static constexpr int unFreeze = 0;
        static constexpr int forzen = 1;
    };

    class VXDEFINE_EXPORT InstructionOrdType
    {
    public:
        InstructionOrdType();

        static const QString makePrice;
        static const QString limitPrice;
    };

    class VXDEFINE_EXPORT InstructionStatus
    {
    public:
        InstructionStatus();

        static const QString normal;
        static const QString canceled;
        static const QString entrustFinished;
        static const QString executionFinished;
        static const QString distributedNotExecution;
        static const QString partEntrust;
        static const QString fullEntrust;
        static const QString partExec;
        static const QString fullExec;
        static const QString awaitCancel;
        static const QString partCancel;
        static const QString fullCancel;
    };

    class VXDEFINE_EXPORT InstructionTradingPeriod
    {
    public:
        InstructionTradingPeriod();

        static const QString openAution;
        static const QString closeAuction;
        static const QString continuousTrading;
    };

    class VXDEFINE_EXPORT InstructionType
    {
    public:
        InstructionType();

        static const QString singlSecurity;
    };

    class VXDEFINE_EXPORT IntelligentTradingPxType
    {
    public:
        IntelligentTradingPxType();

        static const QString S1B1;
        static const QString S2B2;
        static const QString S3B3;
        static const QString S4B4;
        static const QString S5B5;
        static const QString B1B1;
        static const QString B2B2;
        static const QString B3B3;
        static const QString B4B4;
        static const QString B5B5;
        static const QString S1S1;
        static const QString S2S2;
        static const QString S3S3;
        static const QString S4S4;
        static const QString S5S5;
        static const QString newest;
    };

    class VXDEFINE_EXPORT InvestorAccountType
    {
    public:
        InvestorAccountType();

        static const QString individual;
        static const QString orgnization;
        static const QString productManager;
    };

    class VXDEFINE_EXPORT InvestType
    {
    public:
        InvestType();

        static const QString speculation;
        static const QString hedging;
        static const QString arbitrage;
    };

    class VXDEFINE_EXPORT LimitOrdType
    {
    public:
        LimitOrdType();

        static const QString none;
        static const QString sell;
        static const QString buy;
        static const QString buysell;
    };

    class VXDEFINE_EXPORT LogicOperator
    {
    public:
        LogicOperator();

        static const QString andOperator;
        static const QString orOperator;
        static const QString notOperator;
    };

    class VXDEFINE_EXPORT MarketPricePermit
    {
    public:
        MarketPricePermit();

        static const QString allow;
        static const QString unAllow;
    };

    class VXDEFINE_EXPORT MassStatusReqType
    {
    public:
        MassStatusReqType();

        static const QString algorithmOrder;
        static const QString commonOrder;
    };

    class VXDEFINE_EXPORT MaxPriceLevels
    {
    public:
        MaxPriceLevels();

        static const QString zero;
        static const QString one;
        static const QString two;
        static const QString three;
        static const QString four;
        static const QString five;
    };

    class VXDEFINE_EXPORT MdcSecurityType
    {
    public:
        MdcSecurityType();

        static const QString IndexType;
        static const QString StockType;
        static const QString FundType;
        static const QString BondType;
        static const QString RepoType;
        static const QString WarrantType;
        static const QString OptionType;
        static const QString FuturesType;
        static const QString ForexType;
        static const QString RateType;
        static const QString NmetalType;
        static const QString OtherType;
    };

    class VXDEFINE_EXPORT MdcSubSecurityType
    {
    public:
        MdcSubSecurityType();

        static const QString AsiaIndex;
        static const QString InternationalIndex;
        static const QString Systemclassificationindex;
        static const QString Userclassificationindex;
        static const QString Futuresindex;
        static const QString Indexspot;
        static const QString Ashares;
        static const QString Smallandmediumstock;
        static const QString Gemstock;
        static const QString Bshare;
        static const QString Internationalboard;
        static const QString Strategicemergingboard;
        static const QString Newthreeboard;
        static const QString MainboardofHongKongshares;
        static const QString HongKongEquitygem;
        static const QString HongkonglistedNASDstock;
        static const QString Hongkongextendedplatestock;
        static const QString Americanstock;
        static const QString AmericandepositaryvoucherADR;
        static const QString Britishshares;
        static const QString Preferredstock;
        static const QString Fund;
        static const QString UnlistedOpenFund;
        static const QString ListedopenfundLOF;
        static const QString TradingopenindexfundETF;
        static const QString Classificationsubfund;
        static const QString Extendedplatefund;
        static const QString Redemptionfundonly;
        static const QString Governmentbonds;
        static const QString Corporatebond;
        static const QString Financialbond;
        static const QString Corporatedebt;
        static const QString Convertiblebond;
        static const QString Privatedebt;
        static const QString Exchangeableprivatedebt;
        static const QString Securitiescompanysubordinateddebt;
        static const QString Securitiescompanyshorttermdebt;
        static const QString Exchangeablecorporatedebt;
        static const QString Bondpreissue;
        static const QString Assetbackedsecurities;
        static const QString Pledgetypetreasurybondrepurchase;
        static const QString Thecorporatebondpledgedrepo;
        static const QString Buybackofbuyoutbond;
        static const QString Bidrepurchase;
        static const QString Enterpriseissuanceofwarrant;
        static const QString Warrant;
        static const QString CowCertificate;
        static const QString BearCertificate;
        static const QString Stockoption;
        static const QString ETFoption;
        static const QString Indexfutures;
        static const QString Commodityfutures;
        static const QString Stockfutures;
        static const QString Bondfutures;
        static const QString Interbankinterestratefutures;
        static const QString ExchangeFundNoteFuturesExchangeFundpaperfutures;
        static const QString ExchangeForPhysicalsfuturesturntospot;
        static const QString ExchangeofFuturesForSwaps;
        static const QString IndexfuturesCX;
        static const QString IndexfuturesCC;
        static const QString CommodityfuturesCX;
        static const QString CommodityfuturesCC;
        static const QString StockfuturesCX;
        static const QString StockfuturesCC;
        static const QString Currentdifferenceline;
        static const QString Intertemporaldifferenceline;
        static const QString Energyfutures;
        static const QString Exchangerate;
        static const QString Interestrate;
        static const QString Preciousmetal;
        static const QString Asharenewsharesbid;
        static const QString AsharesSPO;
        static const QString Collectiveassetmanagementplan;
    };

    class VXDEFINE_EXPORT MenuOperType
    {
    public:
        MenuOperType();

        static constexpr int close = 0;
        static constexpr int open = 1;
        static constexpr int collect = 2;
        static constexpr int unlock = 3;
        static constexpr int recover = 4;
    };

    class VXDEFINE_EXPORT MenuType
    {
    public:
        MenuType();

        static const QString client;
        static const QString browser;
    };

    class VXDEFINE_EXPORT OmbrelAlarmLevel
    {
    public:
        OmbrelAlarmLevel();

        static const QString LEVEL_1;
        static const QString LEVEL_2;
        static const QString LEVEL_3;
        static const QString LEVEL_4;
    };

    class VXDEFINE_EXPORT OmbrelAlarmType
    {
    public:
        OmbrelAlarmType();

        static const QString Bussiness;
        static const QString Link;
        static const QString System;
    };

    class VXDEFINE_EXPORT OptionCallOrPut
    {
    public:
        OptionCallOrPut();

        static const QString call;
        static const QString put;
    };

    class VXDEFINE_EXPORT OptionCoveredFlag
    {
    public:
        OptionCoveredFlag();

        static const QString UnCovered;
        static const QString Covered;
    };

    class VXDEFINE_EXPORT OptionHoldType
    {
    public:
        OptionHoldType();

        static const QString ordinary;
        static const QString right;
        static const QString compulsory;
        static const QString covered;
    };

    class VXDEFINE_EXPORT OptionTimeInForce
    {
    public:
        OptionTimeInForce();

        static const QString Today;
        static const QString IOC;
        static const QString FOK;
    };

    class VXDEFINE_EXPORT orderFlowType
    {
    public:
        orderFlowType();

        static const QString instructionOrder;
    };

    class VXDEFINE_EXPORT OrderSide
    {
    public:
        OrderSide();

        static const QString buy;
        static const QString sell;
        static const QString borrow;
        static const QString sellShort;
        static const QString loan;
    };

    class VXDEFINE_EXPORT OrderStatus
    {
    public:
        OrderStatus();

        static const QString pendingNew;
        static const QString newOrder;
        static const QString pendingCancel;
        static const QString partiallyFilledForCancel;
        static const QString partiallyCancel;
        static const QString canceled;
        static const QString partiallyFilled;
        static const QString filled;
        static const QString reject;
        static const QString calucated;
        static const QString cancelFailed;
        static const QString confirmed;
    };

    class VXDEFINE_EXPORT OrderType
    {
    public:
        OrderType();

        static const QString market;
        static const QString limit;
        static const QString selfOptimization;
        static const QString marketOnClose;
        static const QString dish;
        static const QString limitOnClose;
        static const QString market2Limit;
    };

    class VXDEFINE_EXPORT OverPriceModel
    {
    public:
        OverPriceModel();

        static const QString Discard;
        static const QString UseSettingValue;
    };

    class VXDEFINE_EXPORT ParaConfigType
    {
    public:
        ParaConfigType();

        static const QString account;
        static const QString security;
        static const QString riskAssetCombineIndex;
        static const QString riskAssetCombineTrigger;
        static const QString riskAssetCombineCompareType;
    };

    class VXDEFINE_EXPORT PortfolioStrategyType
    {
    public:
        PortfolioStrategyType();

        static const QString tradeType;
        static const QString tradeType_T0Manual;
        static const QString TerminalStrategy;
        static const QString AlgoPlatformStrategy;
        static const QString tradeType_alpha;
        static const QString configStrategyType;
        static const QString tradeStrategyType;
    };

    class VXDEFINE_EXPORT PortfolioType
    {
    public:
        PortfolioType();

        static const QString stockIndexFutureArbitrage;
        static const QString stockIndexFutureArbitrageCross;
        static const QString etfArbitrage;
        static const QString bondFutureArbitrage;
        static const QString bondFutureArbitrageCross;
        static const QString stockOptionArbitrage;
        static const QString selfDefined;
    };

    class VXDEFINE_EXPORT PositionEffect
    {
    public:
        PositionEffect();

        static const QString open;
        static const QString close;
        static const QString exercise;
        static const QString autoexercise;
    };

    class VXDEFINE_EXPORT PositionFalg
    {
    public:
        PositionFalg();

        static const QString shortForShortPosition;
        static const QString longPosition;
        static const QString shortPosition;
    };

    class VXDEFINE_EXPORT PositionQueryPagingType
    {
    public:
        PositionQueryPagingType();

        static const QString totalQuery;
        static const QString pageQuery;
    };

    class VXDEFINE_EXPORT PosRequestType
    {
    public:
        PosRequestType();

        static const QString position;
        static const QString portfolioPosition;
    };

    class VXDEFINE_EXPORT PreAlertInstanceNotifyType
    {
    public:
        PreAlertInstanceNotifyType();

        static const QString voiceRemain;
        static const QString messageRemain;
        static const QString emailRemain;
    };

    class VXDEFINE_EXPORT PreAlertInstanceStartType
    {
    public:
        PreAlertInstanceStartType();

        static const QString immediately;
        static const QString manual;
        static const QString specifiedTime;
    };

    class VXDEFINE_EXPORT PreAlertInstanceTriggerType
    {
    public:
        PreAlertInstanceTriggerType();

        static const QString triggerOnce;
        static const QString circularTrigger;
    };

    class VXDEFINE_EXPORT PreAlertStatus
    {
    public:
        PreAlertStatus();

        static const QString running;
        static const QString suspending;
        static const QString initialing;
        static const QString accomplished;
        static const QString expired;
    };

    class VXDEFINE_EXPORT PriceType
    {
    public:
        PriceType();

        static const QString limit;
        static const QString lastprice;
        static const QString maxprice;
        static const QString minprice;
        static const QString buy1;
        static const QString buy2;
        static const QString buy3;
        static const QString buy4;
        static const QString buy5;
        static const QString buy6;
        static const QString buy7;
        static const QString buy8;
        static const QString buy9;
        static const QString buy10;
        static const QString sell1;
        static const QString sell2;
        static const QString sell3;
        static const QString sell4;
        static const QString sell5;
        static const QString sell6;
        static const QString sell7;
        static const QString sell8;
        static const QString sell9;
        static const QString sell10;
        static const QString bs1sb1;
        static const QString bs2sb2;
        static const QString bs3sb3;
        static const QString bs4sb4;
        static const QString bs5sb5;
        static const QString bb1sb1;
        static const QString bb2sb2;
        static const QString bb3sb3;
        static const QString bb4sb4;
        static const QString bb5sb5;
        static const QString bs1ss1;
        static const QString bs2ss2;
        static const QString bs3ss3;
        static const QString bs4ss4;
        static const QString bs5ss5;
        static const QString bNewestsNewest;
        static const QString DealOrCancel5;
        static const QString shDealOrCancel5;
        static const QString szDealOrCancel5;
        static const QString DealOrbeLimit5;
        static const QString shDealOrbeLimit5;
        static const QString DealOrCancel;
        static const QString szDealOrCancel;
        static const QString OpponentOptimization;
        static const QString szOpponentOptimization;
        static const QString SelfOptimization;
        static const QString szSelfOptimization;
        static const QString AllDealOrCancel;
        static const QString szAllDealOrCancel;
        static const QString limitPriceAllDealOrCancel;
        static const QString fixedPriceAfterMarket;
        static const QString cffexDealOrCancel5;
    };

    class VXDEFINE_EXPORT ProductAccountType
    {
    public:
        ProductAccountType();

        static const QString common;
        static const QString publicFund;
        static const QString privateFund;
        static const QString brokerDealer;
    };

    class VXDEFINE_EXPORT QtyModel
    {
    public:
        QtyModel();

        static const QString Stable;
        static const QString Quotation;
        static const QString InsQty;
        static const QString InsAsset;
    };

    class VXDEFINE_EXPORT QuantitativeStockSelection_QuotaType
    {
    public:
        QuantitativeStockSelection_QuotaType();

        static const QString base;
        static const QString quotation;
        static const QString finance;
    };

    class VXDEFINE_EXPORT RegFlag
    {
    public:
        RegFlag();

        static const QString unspecified;
        static const QString specified;
        static const QString newSpecified;
    };

    class VXDEFINE_EXPORT RejectReason
    {
    public:
        RejectReason();

        static const QString removeDueToConcurrentLimit;
        static const QString backgroupSystemNotUseable;
        static const QString notAuthorized;
        static const QString userStatusError;
        static const QString trafficLimit;
        static const QString ipMacLock;
        static const QString firstLoad;
    };

    class VXDEFINE_EXPORT ReportType
    {
    public:
        ReportType();

        static const QString audio;
        static const QString console;
        static const QString ui;
    };

    class VXDEFINE_EXPORT RequestExeStatus
    {
    public:
        RequestExeStatus();

        static const QString success;
        static const QString fail;
        static const QString loaded;
        static const QString noChange;
    };

    class VXDEFINE_EXPORT RequestType
    {
    public:
        RequestType();

        static const QString sync;
        static const QString aync;
    };

    class VXDEFINE_EXPORT RiskAction
    {
    public:
        RiskAction();

        static const QString warn;
        static const QString intercept;
    };

    class VXDEFINE_EXPORT RiskMark
    {
    public:
        RiskMark();

        static const QString sendUct;
        static const QString sendUctOmsPositionRisk;
        static const QString sendUctOmsRisk;
    };

    class VXDEFINE_EXPORT RiskParaConfigType
    {
    public:
        RiskParaConfigType();

        static const QString add;
        static const QString del;
        static const QString modify;
    };

    class VXDEFINE_EXPORT RiskRuleStatus
    {
    public:
        RiskRuleStatus();

        static const QString stop;
        static const QString run;
    };

    class VXDEFINE_EXPORT RiskRuleType
    {
    public:
        RiskRuleType();

        static const QString antiKnock;
        static const QString selfClosing;
        static const QString blackList;
        static const QString tradeDirectionLimit;
        static const QString tradeBalanceLimit;
        static const QString whiteList;
        static const QString qtyLimit;
        static const QString priceLimit;
    };

    class VXDEFINE_EXPORT SecurityAccountType
    {
    public:
        SecurityAccountType();

        static const QString common;
    };

    class VXDEFINE_EXPORT SecurityIDSource
    {
    public:
        SecurityIDSource();

        static const QString CUSIP;
        static const QString SEDOL;
        static const QString ISIN;
        static const QString RIC;
        static const QString QPLMSecurityID;
        static const QString ExchangeSymbol;
        static const QString Bloomberg;
        static const QString securityID;
    };

    class VXDEFINE_EXPORT SecurityPoolAccountType
    {
    public:
        SecurityPoolAccountType();

        static const QString Source;
        static const QString Share;
        static const QString Target;
        static const QString Virtual;
    };

    class VXDEFINE_EXPORT SecurityPoolReturnFlag
    {
    public:
        SecurityPoolReturnFlag();

        static const QString unReturn;
        static const QString returned;
    };

    class VXDEFINE_EXPORT SgyPriceType
    {
    public:
        SgyPriceType();

        static const QString limit;
        static const QString market;
        static const QString algo;
        static const QString disk;
    };

    class VXDEFINE_EXPORT StrategyAlterType
    {
    public:
        StrategyAlterType();

        static const QString ManualChange;
        static const QString AutomaticChange;
        static const QString AbnormalChange;
    };

    class VXDEFINE_EXPORT StrategyInstruction
    {
    public:
        StrategyInstruction();

        static const QString create;
        static const QString start;
        static const QString suspend;
        static const QString resume;
        static const QString stop;
        static const QString modify;
        static const QString query;
    };

    class VXDEFINE_EXPORT StrategyLogLevel
    {
    public:
        StrategyLogLevel();

        static const QString trace;
        static const QString debug;
        static const QString Info;
        static const QString Warnning;
        static const QString Error;
        static const QString Critical;
    };

    class VXDEFINE_EXPORT StrategyState
    {
    public:
        StrategyState();

        static const QString running;
        static const QString suspending;
        static const QString stoped;
        static const QString initialing;
        static const QString undefinded;
        static const QString accomplished;
        static const QString expired;
        static const QString recovering;
        static const QString creating;
        static const QString unCreated;
        static const QString createFailed;
        static const QString createTimeOut;
    };

    class VXDEFINE_EXPORT SubscribeSecurityIDSource
    {
    public:
        SubscribeSecurityIDSource();

        static const QString cffex;
        static const QString dce;
        static const QString gfe;
        static const QString hk;
        static const QString ine;
        static const QString sh;
        static const QString shf;
        static const QString sz;
        static const QString czce;
    };

    class VXDEFINE_EXPORT SubscribeType
    {
    public:
        SubscribeType();

        static const QString subscribe;
        static const QString unsubscribe;
    };

    class VXDEFINE_EXPORT SymbolPost
    {
    public:
        SymbolPost();

        static const QString bj;
        static const QString cffex;
        static const QString dce;
        static const QString hk;
        static const QString sh;
        static const QString shf;
        static const QString si;
        static const QString sz;
        static const QString czce;
    };

    class VXDEFINE_EXPORT SystemButtonName
    {
    public:
        SystemButtonName();

        static const QString advertisementBtn;
        static const QString closeBtn;
        static const QString closeAdBtn;
        static const QString copyBtn;
        static const QString miniBtn;
        static const QString refreshBtn;
        static const QString settingBtn;
        static const QString uploadBtn;
    };

    class VXDEFINE_EXPORT TimeInForce
    {
    public:
        TimeInForce();

        static const QString day;
        static const QString goodTillCancel;
        static const QString atTheOpening;
        static const QString immediateOrCancel;
        static const QString fillOrKill;
        static const QString goodTillCrossing;
        static const QString godTillDate;
    };

    class VXDEFINE_EXPORT TimeKind
    {
    public:
        TimeKind();

        static const QString BiddingCommission;
        static const QString BiddingDeclaration;
        static const QString ComprehensiveCommission;
        static const QString OptionCommission;
        static const QString OptionDeclaration;
    };

    class VXDEFINE_EXPORT TradingAccountType
    {
    public:
        TradingAccountType();

        static const QString common;
    };

    class VXDEFINE_EXPORT UserRequestType
    {
    public:
        UserRequestType();

        static const QString logon;
        static const QString logoff;
        static const QString changePassword;
        static const QString relogon;
        static const QString checkPassword;
    };

    class VXDEFINE_EXPORT UserStatus
    {
    public:
        UserStatus();

        static const QString good;
        static const QString freezing;
        static const QString missing;
        static const QString closing;
    };

    class VXDEFINE_EXPORT UserType
    {
    public:
        UserType();

        static const QString superAdmin;
        static const QString sysAdmin;
        static const QString orgAdmin;
        static const QString productAdmin;
        static const QString riskAdmin;
        static const QString trader;
        static const QString individualUsers;
    };

    class VXDEFINE_EXPORT ValueOperator
    {
    public:
        ValueOperator();

        static const QString absolute;
        static const QString ceil;
        static const QString floor;
    };

    class VXDEFINE_EXPORT ValueType
    {
    public:
        ValueType();

        static const QString intType;
        static const QString doubleType;
        static const QString stringType;
    };

    class VXDEFINE_EXPORT VolumeCondition
    {
    public:
        VolumeCondition();

        static const QString any;
        static const QString minial;
        static const QString all;
    };

    class VXDEFINE_EXPORT DravelEncodeMethod
    {
    public:
        DravelEncodeMethod();

        static const QString mapOneAndBase64;
    };
};
