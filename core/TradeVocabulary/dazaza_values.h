#pragma once

// Business value codes and the code lists built from them. Several classes extend the
// trading value codes of the same role; the lists mix codes of both libraries.

#include <TradeVocabulary/tradevocabulary_global.h>
#include <vxdefine/quorix_values.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

class TRADEVOCABULARY_EXPORT Dazaza_Values
{
public:
    Dazaza_Values();

    class TRADEVOCABULARY_EXPORT MdcSubSecurityType : public Quorix_Values::MdcSubSecurityType
    {
    public:
        MdcSubSecurityType();

        static const QString ScienTechInnovateBoard;
        static const QString HStcokCirculation;
        static const QString DuvPortStock;
        static const QString EnergyFuture;
        static const QString OtherBond;
        static const QString DirectedConBond;
        static const QString PaidRationStock;
        static const QString PaidRationBond;
        static const QString BjSelectedStock;
        static const QString Reits;
        static const QString GuZhuanBase;
        static const QString GuZhuanInnovate;
        static const QStringList ConvertableBondTypeList;
        static const QStringList GoodFuturesTypeList;
        static const QStringList BondRepurchaseTypeList;
        static const QStringList HKSharesTypeList;
        static const QStringList CommonStockTypeList;
        static const QStringList AllBondNoRepurchaseTypeList;
    };

    class TRADEVOCABULARY_EXPORT PriceType : public Quorix_Values::PriceType
    {
    public:
        PriceType();

        static const QString shSelfOptimal;
        static const QString shOpponentOptimal;
        static const QString shEntrustAfterHours;
        static const QString shIOC;
        static const QString shFOK;
        static const QString shMarketDealOrCancel;
        static const QString optionLimitPriceAllDealOrCancel;
        static const QString TriggerPrice;
        static const QString EnhancedLimit;
        static const QString AtAuctionLimit;
        static const QString UnlimitPrice;
        static const QString marketPrice;
        static const QStringList MarketPriceSH;
        static const QStringList MarketPriceKC;
        static const QStringList MarketPriceSZ;
        static const QStringList MarketPriceBJ;
        static const QStringList MarketPriceTypeList;
        static const QStringList limitPriceTypeList;
        static const QStringList handicapList5;
        static const QStringList handicapList10;
        static const QStringList handicapList4;
    };

    class TRADEVOCABULARY_EXPORT TimeInForce
    {
    public:
        TimeInForce();

        static const QString atTheClose;
        static const QString optimalLimitOrCancel;
    };

    class TRADEVOCABULARY_EXPORT RequestExeStatus : public Quorix_Values::RequestExeStatus
    {
    public:
        RequestExeStatus();

        static const QString timeout;
        static const QString OMSFailed;
        static const QString CTPTerminalInfoFail;
        static const QString CTPLoginFailed;
    };

    class TRADEVOCABULARY_EXPORT CounterSysCode
    {
    public:
        CounterSysCode();

        static const QString Normal_VX;
        static const QString CTP;
        static const QString OTC_VX;
        static const QString FAST_VX;
        static const QString PUBLICRAISE;
        static const QString DD_FIX_VX;
        static const QString Interbank;
    };

    class TRADEVOCABULARY_EXPORT PositionFlag
    {
    public:
        PositionFlag();

        static const QString covered;
        static const QString buy;
        static const QString sell;
    };

    class TRADEVOCABULARY_EXPORT ExchangeExeType
    {
    public:
        ExchangeExeType();

        static const QString innerCancel;
    };

    class TRADEVOCABULARY_EXPORT ExchangeExeStat
    {
    public:
        ExchangeExeStat();

        static const QString filled;
        static const QString reject;
        static const QString confirm;
    };

    class TRADEVOCABULARY_EXPORT OrderSide
    {
    public:
        OrderSide();

        static const QString all;
        static const QString buy;
        static const QString sell;
    };

    class TRADEVOCABULARY_EXPORT EntrustProp : public Quorix_Values::EntrustProp
    {
    public:
        EntrustProp();

        static const QString BondPledge;
        static const QString CollteralTrans;
        static const QString SecuLoanRestore;
        static const QString PurchasingFunds;
        static const QString RedemingFunds;
        static const QString CollateralRepo;
        static const QString DirectFinancing;
        static const QString PricingOrder;
        static const QString ConfirmOrder;
        static const QString InterbankTBond;
        static const QString ConfirmOrderSZ;
        static const QString ConfirmPriceOrder;
        static const QString ClickDealOrder;
        static const QString AppointOpponOrder;
        static const QString IntensionOrder;
        static const QString OptionCombine;
        static const QString AppointTradeSZ;
        static const QString BulkBBT;
        static const QString BulkHStockShare;
        static const QString HStockShareSell;
        static const QString HStockShareSellOdd;

        class TRADEVOCABULARY_EXPORT NegotiateBasis : public Quorix_Values::EntrustProp
        {
        public:
            NegotiateBasis();

            static const QString IntensionOrder;
            static const QString DealOrder;
            static const QString RenewOrder;
            static const QString RelievePledge;
            static const QString ExchangePledgeOrder;
            static const QString EarlyTerminateOrder;
            static const QString ExpireConfirmOrder;
            static const QString DealOrderConfirm;
            static const QString DealOrderRefuse;
            static const QString RenewOrderConfirm;
            static const QString RenewOrderRefuse;
            static const QString RelievePledgeConfirm;
            static const QString RelievePledgeRefuse;
            static const QString ExchangePledgeConfirm;
            static const QString ExchangePledgeRefuse;
            static const QString EarlyTerminateOrderConfirm;
            static const QString EarlyTerminateOrderRefuse;
        };
    };

    class TRADEVOCABULARY_EXPORT FundAccountTypeName
    {
    public:
        FundAccountTypeName();

        static const QString UNKNOWN;
        static const QString Cash;
        static const QString Credit;
        static const QString CreditSpecial;
        static const QString Future;
        static const QString Option;
        static const QString Metal;
        static const QString CFETS;
    };

    class TRADEVOCABULARY_EXPORT FundAccountType
    {
    public:
        FundAccountType();

        static const QString Cash;
        static const QString Credit;
        static const QString CreditSpecial;
        static const QString Future;
        static const QString Option;
        static const QString Metal;
        static const QString CFETS;
    };

    class TRADEVOCABULARY_EXPORT HKTimeInForce
    {
    public:
        HKTimeInForce();

        static const QString InTrade;
        static const QString BeforeTrade;
    };

    class TRADEVOCABULARY_EXPORT OrderSource
    {
    public:
        OrderSource();

        static const QString online;
        static const QString pcEnd;
        static const QString third;
        static const QString separate;
        static const QString mobile;
    };

    class TRADEVOCABULARY_EXPORT ConditionalOrderType
    {
    public:
        ConditionalOrderType();

        static const QString UpCross;
        static const QString DownCross;
        static const QString Bounce;
        static const QString FallBack;
    };

    class TRADEVOCABULARY_EXPORT ConditionalOrderPreType
    {
    public:
        ConditionalOrderPreType();

        static const QString ByPrice;
        static const QString ByRate;
    };

    class TRADEVOCABULARY_EXPORT ConditionalOrderRollBackType
    {
    public:
        ConditionalOrderRollBackType();

        static const QString ByPrice;
        static const QString ByRate;
    };

    class TRADEVOCABULARY_EXPORT TargetMeasureType
    {
    public:
        TargetMeasureType();

        static const QString totalNum;
        static const QString totalCash;
    };

    class TRADEVOCABULARY_EXPORT StrategyCommonSwitch
    {
    public:
        StrategyCommonSwitch();

        static const QString Off;
        static const QString On;
    };

    class TRADEVOCABULARY_EXPORT StrategyAuthType
    {
    public:
        StrategyAuthType();

        static const QString NoAuth;
        static const QString Trial;
        static const QString Official;
    };

    class TRADEVOCABULARY_EXPORT StrategyType
    {
    public:
        StrategyType();

        static const QString ZevalT0;
        static const QString JQuantT0;
    };

    class TRADEVOCABULARY_EXPORT StrategyName
    {
    public:
        StrategyName();

        static const QString ETFCalc;
    };

    class TRADEVOCABULARY_EXPORT EtfStatus
    {
    public:
        EtfStatus();

        static const QString all;
        static const QString tradeable;
        static const QString forbidden;
        static const QString allow;
        static const QString onlyAllowApplyBuy;
        static const QString onlyAllowRedemption;
    };

    class TRADEVOCABULARY_EXPORT EtfCodeType
    {
    public:
        EtfCodeType();

        static const QString all;
        static const QString singleMarket;
        static const QString crossBorder;
        static const QString crossMarket;
        static const QString currency;
        static const QString bond;
        static const QString commodity;
        static const QString cashBond;
    };

    class TRADEVOCABULARY_EXPORT EtfReplaceFlg
    {
    public:
        EtfReplaceFlg();

        static const QString forbidden;
        static const QString allow;
        static const QString must;
        static const QString noSHAllow;
        static const QString noSHMust;
        static const QString noSHSZAllow;
        static const QString noSHSZMust;
    };

    class TRADEVOCABULARY_EXPORT LoanState
    {
    public:
        LoanState();

        static const QString InUse;
        static const QString Pause;
        static const QString Invalid;
    };

    class TRADEVOCABULARY_EXPORT ContractStatus
    {
    public:
        ContractStatus();

        static const QString notReturn;
        static const QString partReturn;
        static const QString aheadReturn;
        static const QString expireReturn;
        static const QString overdueReturn;
    };

    class TRADEVOCABULARY_EXPORT PositionProp
    {
    public:
        PositionProp();

        static const QString ordinary;
        static const QString special;
    };

    class TRADEVOCABULARY_EXPORT EtfPurchaseWay
    {
    public:
        EtfPurchaseWay();

        static const QString normal;
        static const QString cash;
        static const QString security;
    };

    class TRADEVOCABULARY_EXPORT EtfCodeMeanType
    {
    public:
        EtfCodeMeanType();

        static const QString etfCode;
        static const QString etfPurchaseCode;
        static const QString etfCashCode;
        static const QString etfOfferBuyCode;
        static const QString etfOfferBuyCashCode;
    };

    class TRADEVOCABULARY_EXPORT ShdcCirculateType
    {
    public:
        ShdcCirculateType();

        static const QString circulation;
        static const QString StrategicPlacement;
    };

    class TRADEVOCABULARY_EXPORT SzStockProperty
    {
    public:
        SzStockProperty();

        static const QString UnlimitedSaleCirculation;
        static const QString FirstPublicAfterLoanLimitedSale;
    };

    class TRADEVOCABULARY_EXPORT SProLoanEntrustType
    {
    public:
        SProLoanEntrustType();

        static const QString loan;
        static const QString borrow;
    };

    class TRADEVOCABULARY_EXPORT ReFinanceEntruststatus
    {
    public:
        ReFinanceEntruststatus();

        static const QString filled;
        static const QString canceled;
        static const QString partiallyFilled;
        static const QString pendingNew;
        static const QString newOrder;
    };

    class TRADEVOCABULARY_EXPORT ReFinanceDealstatus
    {
    public:
        ReFinanceDealstatus();

        static const QString filled;
        static const QString PreMatch;
        static const QString intention;
        static const QString canceled;
        static const QString partiallyFilled;
        static const QString pendingNew;
    };

    class TRADEVOCABULARY_EXPORT CompactState
    {
    public:
        CompactState();

        static const QString openBorrow;
        static const QString partReturn;
        static const QString alreadyExpire;
        static const QString clientSettle;
        static const QString manualSettle;
        static const QString notLiability;
    };

    class TRADEVOCABULARY_EXPORT SubscribeTopicSubType
    {
    public:
        SubscribeTopicSubType();

        static const QString logFileInfoQuery;
        static const QString logUploadListRequest;
        static const QString clientPatchInfo;
    };

    class TRADEVOCABULARY_EXPORT QuotationTradeType
    {
    public:
        QuotationTradeType();

        static const QString tradeDeal;
        static const QString cancelDeal;
        static const QString dealOrCancelDeal;
        static const QString etfTradeDeal;
        static const QString etfCancelDeal;
        static const QString dealCancel5Deal;
        static const QString allDealCancelDeal;
        static const QString selfOptCancelDeal;
        static const QString opponentOptCancelDeal;
        static const QString etfCashDeal;
    };

    class TRADEVOCABULARY_EXPORT AccountAuthType
    {
    public:
        AccountAuthType();

        static const QString ProdNetAssetAuth;
        static const QString CheckmentDownloadAuth;
        static const QString ETFCalcAuth;
        static const QString Report2020Auth;

        class TRADEVOCABULARY_EXPORT CommonAuthTypeItem
        {
        public:
            CommonAuthTypeItem();

            static const QString disable;
            static const QString enable;
        };

        class TRADEVOCABULARY_EXPORT ProdNetAssetAuthItem
        {
        public:
            ProdNetAssetAuthItem();

            static const QString disable;
            static const QString enable;
        };

        class TRADEVOCABULARY_EXPORT CheckmentDownloadAuthItem
        {
        public:
            CheckmentDownloadAuthItem();

            static const QString disable;
            static const QString enable;
        };
    };

    class TRADEVOCABULARY_EXPORT AccountType
    {
    public:
        AccountType();

        static const QString UserId;
        static const QString InvestAccount;
        static const QString ProductAccount;
        static const QString AssetAccount;
        static const QString TradingAccount;
        static const QString FundAccount;
        static const QString SecurityAccount;
        static const QString ExternUserAccount;
    };

    class TRADEVOCABULARY_EXPORT SharesType
    {
    public:
        SharesType();

        static const QString UnrestrictedShares;
        static const QString restrictedShares;
    };

    class TRADEVOCABULARY_EXPORT SystemModifyType
    {
    public:
        SystemModifyType();

        static const QString Add;
        static const QString Delete;
        static const QString Modify;
        static const QString Query;
    };

    class TRADEVOCABULARY_EXPORT EntrustType : public Quorix_Values::EntrustType
    {
    public:
        EntrustType();

        static const QString Query;
        static const QString BlockTrade;
    };

    class TRADEVOCABULARY_EXPORT Exchange : public Quorix_Values::Exchange
    {
    public:
        Exchange();

        static const QString HkStockCirculation;
        static const QString bj;
        static const QString Duv;
    };

    class TRADEVOCABULARY_EXPORT SymbolPost : public Quorix_Values::SymbolPost
    {
    public:
        SymbolPost();

        static const QString duv;
        static const QString oc;
    };

    class TRADEVOCABULARY_EXPORT SideUnion
    {
    public:
        SideUnion();

        static const QString invalidSide;
        static const QString normalBuy;
        static const QString normalSell;
        static const QString collateralBuy;
        static const QString collateralSell;
        static const QString financingBuy;
        static const QString financingSell;
        static const QString marginBuy;
        static const QString marginSell;
        static const QString directRepay;
        static const QString overStockReturn;
        static const QString ETFPurchaseBuy;
        static const QString ETFPurchaseSell;
        static const QString openBuy;
        static const QString openSell;
        static const QString closeBuy;
        static const QString closeSell;
        static const QString coverOpen;
        static const QString coverClose;
        static const QString coverTransLock;
        static const QString coverTransUnlock;
        static const QString portfolioCreate;
        static const QString portfolioDestroy;
        static const QString optionExercising;
        static const QString pfpBuy;
        static const QString pfpSell;
        static const QString marginBuyNormal;
        static const QString marginSellNormal;
        static const QString marginBuyReport;
        static const QString marginSellReport;
        static const QString buyFlatToday;
        static const QString buyFlatYesterday;
        static const QString sellFlatToday;
        static const QString sellFlatYesterday;
        static const QString paidRationShare;
        static const QString PledgeAgreementRepoBuy;
        static const QString PledgeAgreementRepoSell;
        static const QString BjBulkTradeBuy;
        static const QString BjBulkTradeSell;
        static const QString NewStockPurchase;
        static const QString RepurchaseBuy;
        static const QString RepurchaseSell;
        static const QString CollTransBuy;
        static const QString CollTransSell;
        static const QString BondConversion;
        static const QString BondBackSell;
        static const QString BondPledgeBuy;
        static const QString BondPledgeSell;
        static const QString BulkTradeBuy;
        static const QString BulkTradeSell;
        static const QString FixIncomeTradeBuy;
        static const QString FixIncomeTradeSell;
        static const QString FixIncomeTradeBuySZ;
        static const QString FixIncomeTradeSellSZ;
        static const QStringList normalSideList;
        static const QStringList marginSideList;
        static const QStringList marginOrderSideList;
        static const QStringList ETFSideList;
        static const QStringList bondSideList;
        static const QStringList ReportSideList;
        static const QStringList futuresSideList;
        static const QStringList optionSideList;
        static const QStringList buyItemList;
        static const QStringList sellItemList;
        static const QStringList orderItemList;
        static const QStringList nonPriceTypeSideList;
        static const QStringList limitedPriceSideList;
        static const QStringList ForbidOddShareSideList;
        static const QStringList ForbitAmountOrderSideList;
        static const QStringList PfpEnableSideUnion;
        static const QStringList PledgeAgreementRepoPropList;
    };

    class TRADEVOCABULARY_EXPORT SideUnionChinese
    {
    public:
        SideUnionChinese();

        static const QString normalBuy;
        static const QString normalSell;
        static const QString collateralBuy;
        static const QString collateralSell;
        static const QString financingBuy;
        static const QString financingSell;
        static const QString marginBuy;
        static const QString marginSell;
        static const QString marginBuyNormal;
        static const QString marginSellNormal;
        static const QString marginBuySpecial;
        static const QString marginSellSpecial;
        static const QString ETFPurchaseBuy;
        static const QString ETFPurchaseSell;
        static const QString openBuy;
        static const QString openSell;
        static const QString closeBuy;
        static const QString closeSell;
        static const QString coverOpen;
        static const QString coverClose;
        static const QString closeBuyToday;
        static const QString closeBuyYesterday;
        static const QString closeSellToday;
        static const QString closeSellYesterday;
    };

    class TRADEVOCABULARY_EXPORT QueryTimeType
    {
    public:
        QueryTimeType();

        static const QString daily;
        static const QString history;
        static const QString both;
    };

    class TRADEVOCABULARY_EXPORT PortEntrustType
    {
    public:
        PortEntrustType();

        static const QString QuickOrder;
    };

    class TRADEVOCABULARY_EXPORT BusiMsgLevel
    {
    public:
        BusiMsgLevel();

        static const QString Normal;
        static const QString Important;
        static const QString Emergency;
    };

    class TRADEVOCABULARY_EXPORT BusiMsgType
    {
    public:
        BusiMsgType();

        static const QString SystemMsg;
        static const QString RiskControlMsg;
        static const QString InstructionMsg;
        static const QString TradeMsg;
        static const QString DUVMsg;
        static const QString PortfolioMsg;
    };

    class TRADEVOCABULARY_EXPORT ProtocolId
    {
    public:
        ProtocolId();

        static const QString DuvHelpPdf;
        static const QString DuvProtocolPdf;
        static const QString BulkTransfereeCommit;
        static const QString BulkRiskUncover;
        static const QString BulkPriceIndicate;
        static const QString AlgoTradeAgree;
        static const QString AutoPlanReduceAgree;
        static const QString MarginBulkTransfereeCommit;
        static const QString MarginBulkRiskUncover;
        static const QString MarginBulkPriceIndicate;
    };

    class TRADEVOCABULARY_EXPORT QuestionnaireId
    {
    public:
        QuestionnaireId();

        static const QString BulkTradeOrder;
    };

    class TRADEVOCABULARY_EXPORT QuotaStatus
    {
    public:
        QuotaStatus();

        static const QString HighLimit;
        static const QString LowLimit;
        static const QString Suspended;
        static const QString Normal;
    };

    class TRADEVOCABULARY_EXPORT ReplyMode
    {
    public:
        ReplyMode();

        static const QString FailOnly;
        static const QString AllResponse;
    };

    class TRADEVOCABULARY_EXPORT RefDataSecurityType
    {
    public:
        RefDataSecurityType();

        static const QString BondPurchase;
    };

    class TRADEVOCABULARY_EXPORT OptLockDirection
    {
    public:
        OptLockDirection();

        static const QString Lock;
        static const QString Unlock;
    };

    class TRADEVOCABULARY_EXPORT NetGateType
    {
    public:
        NetGateType();

        static const QString TradeGate;
        static const QString InfoGate;
        static const QString UpdateGate;
        static const QString MarketTcpGate;
        static const QString MarketGrpcGate;
    };

    class TRADEVOCABULARY_EXPORT AgreementBizCode
    {
    public:
        AgreementBizCode();

        static const QString BulkTrade;
        static const QString SecurityProvideLoan;
        static const QString StrategyTradePro;
        static const QString AutoPlan;
        static const QString MarginBulkTrade;
    };

    class TRADEVOCABULARY_EXPORT AgreementChannel
    {
    public:
        AgreementChannel();

        static const QString ZevalChannel;
    };

    class TRADEVOCABULARY_EXPORT SystemItemName
    {
    public:
        SystemItemName();

        static const QString TagMenu;
        static const QString TagUrl;
        static const QString TagAnnoucement;
        static const QString TagPriceCage;
        static const QString TagPriceCageApply;
    };

    class TRADEVOCABULARY_EXPORT RiskPosCostAdjust
    {
    public:
        RiskPosCostAdjust();

        static const QString ProductAccount;
        static const QString BeginQty;
        static const QString InitHoldingCost;
        static const QString InitHoldingCostAfterAdjust;
        static const QString HoldingCost;
        static const QString CostPrice;
        static const QString XGROUP;
    };

    class TRADEVOCABULARY_EXPORT RiskAssetSubjectAdjust
    {
    public:
        RiskAssetSubjectAdjust();

        static const QString SubjectId;
        static const QString SubjectBalance;
        static const QString businOpFlag;
        static const QString subjectOccurAmt;
    };

    class TRADEVOCABULARY_EXPORT AlterType
    {
    public:
        AlterType();

        static const QString Add;
        static const QString Delete;
        static const QString Update;
        static const QString View;
    };

    class TRADEVOCABULARY_EXPORT PassStatus
    {
    public:
        PassStatus();

        static const QString Unchecked;
        static const QString Checked;
        static const QString Expired;
    };

    class TRADEVOCABULARY_EXPORT DUVStockSrcType
    {
    public:
        DUVStockSrcType();

        static const QString RealTime;
        static const QString Auction;
    };

    class TRADEVOCABULARY_EXPORT BorrowLendSide
    {
    public:
        BorrowLendSide();

        static const QString borrow;
        static const QString lend;
    };

    class TRADEVOCABULARY_EXPORT ClinetInfoUpload : public Quorix_Values::ClinetInfoUpload
    {
    public:
        ClinetInfoUpload();

        static const QString BusinessMessage;
        static const QString LogUploadInfo;
        static const QString NetStatusInfo;
        static const QString NetFlowStatistic;
        static const QString ClientErrorInfo;
        static const QString OrderElapseTime;
        static const QString ClientThreadNum;
        static const QString QuorvinHookAPIUsedInfo;

        class TRADEVOCABULARY_EXPORT UploadBusiMsgType
        {
        public:
            UploadBusiMsgType &operator=(const UploadBusiMsgType &other);
            UploadBusiMsgType &operator=(UploadBusiMsgType &&other);

            static const QString EasySecurityLending;
            static const QString AnnualReport;
            static const QString DataExport;
            static const QString AccountStatementDownload;
            static const QString BusiMessageCenter;
            static const QString HomePageNews;
            static const QString AssetAnalyse;
            static const QString Quorvin;
        };

        class TRADEVOCABULARY_EXPORT UploadBusiMsgOperType
        {
        public:
            UploadBusiMsgOperType &operator=(const UploadBusiMsgOperType &other);
            UploadBusiMsgOperType &operator=(UploadBusiMsgOperType &&other);

            static const QString btn_clicked;
            static const QString btn_checked;
            static const QString btn_unchecked;
            static const QString rad_checked;
            static const QString menu_triggered;
        };

        class TRADEVOCABULARY_EXPORT ClientErrorType
        {
        public:
            ClientErrorType &operator=(const ClientErrorType &other);
            ClientErrorType &operator=(ClientErrorType &&other);

            static const QString StaticInfoDbError;
            static const QString DmpInfoError;
        };

        class TRADEVOCABULARY_EXPORT UploadNetStatus
        {
        public:
            UploadNetStatus &operator=(const UploadNetStatus &other);
            UploadNetStatus &operator=(UploadNetStatus &&other);

            static constexpr int connected = 0;
            static constexpr int connecting = 1;
            static constexpr int disconnected = 2;
        };
    };

    class TRADEVOCABULARY_EXPORT MarketPriceType
    {
    public:
        MarketPriceType();

        static const QString DealOrCancel5;
        static const QString DealOrbeLimit5;
        static const QString DealOrCancel;
        static const QString OpponentOptimization;
        static const QString SelfOptimization;
        static const QString AllDealOrCancel;
    };

    class TRADEVOCABULARY_EXPORT SubPlanStatus
    {
    public:
        SubPlanStatus();

        static const QString Subscribed;
        static const QString NumAssigned;
        static const QString Ballot;
        static const QString Waived;
        static const QString PayedIn;
        static const QString SubFailed;
        static const QString SubMissed;
    };

    class TRADEVOCABULARY_EXPORT NewStockIssueType
    {
    public:
        NewStockIssueType();

        static const QString AskPrice;
        static const QString FixPrice;
        static const QString BidPrice;
    };

    class TRADEVOCABULARY_EXPORT OptionPortfolioType
    {
    public:
        OptionPortfolioType();

        static const QString option;
    };

    class TRADEVOCABULARY_EXPORT Transaction
    {
    public:
        Transaction();

        static const QString OptionPortfolio;
        static const QString OptionPortfolioExe;
        static const QString NormalTrade;
        static const QString CreditTrade;
        static const QString FinancingTrade;
        static const QString SecuMarginTrade;
        static const QString PriceOrder;
        static const QString OrderConfirm;
    };

    class TRADEVOCABULARY_EXPORT BondOrderConfirmType
    {
    public:
        BondOrderConfirmType();

        static const QString Confirm;
        static const QString Reject;
    };

    class TRADEVOCABULARY_EXPORT InitTypeCode
    {
    public:
        InitTypeCode();

        static const QString AgreementSignInfo;
        static const QString HkPriceUnitInfo;
        static const QString PriceCageInfo;
    };

    class TRADEVOCABULARY_EXPORT CounterPlatformType
    {
    public:
        CounterPlatformType();

        static const QString BiddingPlatform;
        static const QString ComprehensiveBusiPlatform;
        static const QString FundAfterHourPlatform;
        static const QString FixIncomePlatform;
    };

    class TRADEVOCABULARY_EXPORT CageField
    {
    public:
        CageField();

        static const QString title;
        static const QString buyPercent;
        static const QString buyUnit;
        static const QString sellPercent;
        static const QString sellUnit;
        static const QString controlType;
        static const QString userBuyPercent;
        static const QString userBuyUnit;
        static const QString userSellPercent;
        static const QString userSellUnit;
        static const QString status;
        static const QString securityType;
    };

    class TRADEVOCABULARY_EXPORT DuvCondEntrustType
    {
    public:
        DuvCondEntrustType();

        static const QString Borrow;
        static const QString Lend;
        static const QString Exhibit;
        static const QString Finish;
    };

    class TRADEVOCABULARY_EXPORT DuvCondPropertyType
    {
    public:
        DuvCondPropertyType();

        static const QString RealTimeOrder;
        static const QString AuctionOrder;
        static const QString SmartHandiOrder;
        static const QString SmartExhibitOrder;
    };

    class TRADEVOCABULARY_EXPORT ExhibitFinishedApplyStatus
    {
    public:
        ExhibitFinishedApplyStatus();

        static const QString checkPending;
        static const QString pass;
        static const QString reject;
        static const QString undone;
        static const QString finished;
        static const QString finishFail;
        static const QString partFinished;
    };

    class TRADEVOCABULARY_EXPORT DuvCondExeStatus
    {
    public:
        DuvCondExeStatus();

        static const QString inactive;
        static const QString pendingOrder;
        static const QString ordering;
        static const QString ordered;
        static const QString cancelling;
        static const QString partFillCancel;
        static const QString partCancel;
        static const QString cancelled;
        static const QString partFilled;
        static const QString filled;
        static const QString reject;
        static const QString needOrder;
        static const QString expireStop;
        static const QString exrightStop;
        static const QString triggered;
        static const QString deleted;
    };

    class TRADEVOCABULARY_EXPORT DuvDayLimitPrefer
    {
    public:
        DuvDayLimitPrefer();

        static const QString shortLimit;
        static const QString longLimit;
    };

    class TRADEVOCABULARY_EXPORT CompareType
    {
    public:
        CompareType();

        static const QString Greater;
        static const QString Less;
        static const QString Equal;
        static const QString GreaterEqual;
        static const QString LessEqual;
    };

    class TRADEVOCABULARY_EXPORT FixSettleType
    {
    public:
        FixSettleType();

        static const QString MultiLateralNetting;
        static const QString RealTimeGross;
    };

    class TRADEVOCABULARY_EXPORT CouponStatus
    {
    public:
        CouponStatus();

        static const QString Valid;
        static const QString Expired;
        static const QString Used;
        static const QString InExchange;
        static const QString Lock;
        static const QString Reclaimed;
    };

    class TRADEVOCABULARY_EXPORT SystemButtonName : public Quorix_Values::SystemButtonName
    {
    public:
        SystemButtonName();

        static const QString skinBtn;
    };

    class TRADEVOCABULARY_EXPORT DuvCondPush
    {
    public:
        DuvCondPush();

        static const QString OperRecord;
        static const QString DealRecord;
        static const QString StatusRecord;
        static const QString attrCode;
        static const QString currTime;
        static const QString orderNo;
        static const QString fundaccount;
        static const QString securityId;
        static const QString orderQty;
        static const QString realType;
        static const QString occurQty;
        static const QString exeQty;
        static const QString withdrawQty;
        static const QString dealQty;
        static const QString oldExeStatus;
        static const QString exeStatus;
    };

    class TRADEVOCABULARY_EXPORT EmailSubType
    {
    public:
        EmailSubType();

        static const QString Quotation;
        static const QString Coupons;
        static const QString Contract;
    };

    class TRADEVOCABULARY_EXPORT TradeDayType
    {
    public:
        TradeDayType();

        static constexpr int AStock = 1;
        static constexpr int Futures = 2;
        static constexpr int HK = 3;
        static constexpr int SHSZ2HK = 4;
        static constexpr int HK2SHSZ = 5;
        static constexpr int Singapore = 6;
        static constexpr int Interbank = 7;
        static constexpr int PfFutures = 8;
    };

    class TRADEVOCABULARY_EXPORT MdcMarketId
    {
    public:
        MdcMarketId();

        static constexpr int sh = 101;
        static constexpr int sz = 102;
        static constexpr int bj = 106;
        static constexpr int hk = 203;
        static constexpr int ccfx = 301;
        static constexpr int shqh = 302;
        static constexpr int dlqh = 601;
        static constexpr int zzqh = 602;
        static constexpr int swhy = 701;
    };

    class TRADEVOCABULARY_EXPORT SpecialPriceType
    {
    public:
        SpecialPriceType();

        static constexpr int NoSpecial = 0;
        static constexpr int NoCallAtMax = 1;
    };

    class TRADEVOCABULARY_EXPORT ApplyState
    {
    public:
        ApplyState();

        static constexpr int pendingCheck = 1;
        static constexpr int checked = 2;
        static constexpr int reject = 3;
        static constexpr int revocation = 4;
    };

    class TRADEVOCABULARY_EXPORT MarginCompactType
    {
    public:
        MarginCompactType();

        static constexpr int finance = 1;
        static constexpr int security = 2;
    };

    class TRADEVOCABULARY_EXPORT HkPriceUnitType
    {
    public:
        HkPriceUnitType();

        static constexpr int GStock = 2;
        static constexpr int SStock = 5;
        static constexpr int GFund = 8;
        static constexpr int SFund = 9;
    };

    class TRADEVOCABULARY_EXPORT DuvTermPrefer
    {
    public:
        DuvTermPrefer();

        static constexpr int d14 = 16;
        static constexpr int d14_28 = 8;
        static constexpr int d28_91 = 4;
        static constexpr int d91_180 = 2;
        static constexpr int d180 = 1;
    };

    class TRADEVOCABULARY_EXPORT DuvSectorPrefer
    {
    public:
        DuvSectorPrefer();

        static constexpr int zz50 = 16;
        static constexpr int hs300 = 8;
        static constexpr int zz500 = 4;
        static constexpr int zz1000 = 2;
        static constexpr int other = 1;
    };

    class TRADEVOCABULARY_EXPORT DuvCondPauseResumeFlag
    {
    public:
        DuvCondPauseResumeFlag();

        static constexpr int stop = 2;
        static constexpr int run = 1;
        static constexpr int pause = 0;
    };

    class TRADEVOCABULARY_EXPORT RiskAlertConfigType
    {
    public:
        RiskAlertConfigType();

        static constexpr int MaintainRatio = 1;
        static constexpr int AvailableDeposit = 2;
        static constexpr int PosConceration = 3;
        static constexpr int MarginRemainQuota = 4;
        static constexpr int MarginConceration = 5;
    };
};
