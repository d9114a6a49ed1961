#pragma once

// Business field keys of the trading pages. Security, System and UserAccount extend
// the trading field keys of the same name.

#include <TradeVocabulary/tradevocabulary_global.h>
#include <vxdefine/quorix_fields.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Dazaza_Fields
{
public:
    Dazaza_Fields();

    class TRADEVOCABULARY_EXPORT agreement
    {
    public:
        agreement();

        static const QString agreementCode;
        static const QString agreementName;
        static const QString agreementType;
        static const QString bizCode;
        static const QString channel;
        static const QString checkResult;
        static const QString classify;
        static const QString customerNumber;
        static const QString customerType;
        static const QString md5File;
        static const QString needSign;
        static const QString opStation;
        static const QString protocolName;
        static const QString protocolNo;
        static const QString protocolUrl;
        static const QString requestid;
        static const QString serialNo;
        static const QString sharesType;
        static const QString singedVersion;
        static const QString urlPdf;
        static const QString version;
    };

    class TRADEVOCABULARY_EXPORT AnnualReport
    {
    public:
        AnnualReport();

        static const QString CommunicateTimes;
        static const QString EarlistCommuTime;
        static const QString EarlistOnlineTime;
        static const QString GroupNum;
        static const QString LatestCommuTime;
        static const QString LatestOnlineTime;
        static const QString LoginTimes;
        static const QString NewProdsNum;
        static const QString NewUsersNum;
        static const QString OpenDate;
        static const QString OrganCode;
        static const QString OrganName;
        static const QString ProdsUsedFreq;
        static const QString ProdsUsedNum;
        static const QString UpdateTimes;
        static const QString UserLabel;
        static const QString UserLabelImage;
        static const QString UserLabelImageDistUrl;
        static const QString UserLabelImageUrl;
        static const QString UserLabelType;
        static const QString UserName;
    };

    class TRADEVOCABULARY_EXPORT AppraisementCalculate
    {
    public:
        AppraisementCalculate();

        static const QString IsIncludeCancel;
        static const QString IsIncludeDischarge;
        static const QString OccurredDate;
        static const QString ProductRecord;
        static const QString Status;
    };

    class TRADEVOCABULARY_EXPORT AppraisementInfo
    {
    public:
        AppraisementInfo();

        static const QString benefitCurYear;
        static const QString BenefitRate;
        static const QString benefitTotal;
        static const QString BPFCostMoneyF;
        static const QString CostMoneyB;
        static const QString CurCostAmoutCNY;
        static const QString CurCostAmoutRate;
        static const QString Currency;
        static const QString CurrentYearFloatingProfit;
        static const QString dFactDate;
        static const QString FloatingProfit;
        static const QString HoldingQty;
        static const QString MKTValueB;
        static const QString MKTValueF;
        static const QString NFPCostPrice;
        static const QString NPFCostMoneyB;
        static const QString positionDirection;
        static const QString PositionType;
        static const QString Price;
        static const QString ProductRecord;
        static const QString SecurityCode;
        static const QString SecurityExchange;
        static const QString SecurityName;
        static const QString SecurityType;
        static const QString sumBenefit;
        static const QString sumBenifitCurYear;
    };

    class TRADEVOCABULARY_EXPORT AssetDeliver
    {
    public:
        AssetDeliver();

        static const QString BusinessBalance;
        static const QString BusinessFlag;
        static const QString BusinessName;
        static const QString BusinessPrice;
        static const QString BusinessTime;
        static const QString clearBalance;
        static const QString Commission;
        static const QString EntrustBs;
        static const QString EstimateRate;
        static const QString fund_enable_date;
        static const QString fund_fetch_date;
        static const QString fund_used_days;
        static const QString FundAccount;
        static const QString InitDate;
        static const QString interest_period;
        static const QString moneyType;
        static const QString OccurAmount;
        static const QString OccurBalance;
        static const QString position_str;
        static const QString PostBalance;
        static const QString remark;
        static const QString StampTax;
        static const QString StockAccount;
        static const QString StockName;
        static const QString TransferFees;
    };

    class TRADEVOCABULARY_EXPORT AssetView
    {
    public:
        AssetView();

        static const QString alpha;
        static const QString astatat;
        static const QString bankIn;
        static const QString bankOut;
        static const QString benchmarkCode;
        static const QString benchmarkReturnRate;
        static const QString beta;
        static const QString bondBalance;
        static const QString capitalGains;
        static const QString contribution;
        static const QString correlationCoefficient;
        static const QString dailyDeviation;
        static const QString DataType;
        static const QString date;
        static const QString dwjz;
        static const QString endBalance;
        static const QString exchangepl;
        static const QString foundationBalance;
        static const QString fundCodes;
        static const QString ggqqfz;
        static const QString ggqqzc;
        static const QString gjszc;
        static const QString gpzc;
        static const QString industryCode;
        static const QString industryStdCode;
        static const QString industryStdLevel;
        static const QString interest;
        static const QString jensenRatio;
        static const QString jjzc;
        static const QString lczc;
        static const QString maxDrawdown;
        static const QString maxGZ;
        static const QString maxReturnRate;
        static const QString minGZ;
        static const QString optionBalance;
        static const QString orgCode;
        static const QString otherBalance;
        static const QString periodDeviation;
        static const QString portfolioId;
        static const QString portfolioName;
        static const QString profitAndLoss;
        static const QString qhfz;
        static const QString qhzc;
        static const QString qtzc;
        static const QString queryType;
        static const QString qzzc;
        static const QString relativeReturn;
        static const QString reportName;
        static const QString returnRate;
        static const QString rqfzsz;
        static const QString rtTime;
        static const QString rzfzsz;
        static const QString sharpeRatio;
        static const QString spqqfz;
        static const QString spqqzc;
        static const QString sszb;
        static const QString stockBalance;
        static const QString trackingError;
        static const QString treynorRatio;
        static const QString zcjz;
        static const QString zfPercent;
        static const QString zqzc;
    };

    class TRADEVOCABULARY_EXPORT AutoPlan
    {
    public:
        AutoPlan();

        static const QString autoPlanID;
        static const QString beginDate;
        static const QString CreatedDate;
        static const QString endDate;
        static const QString expectedUser;
        static const QString ModifiedDate;
        static const QString paramFormat;
        static const QString planOtherParam;
        static const QString priceAdjust;
        static const QString priceFixed;
        static const QString priceModel;
        static const QString priceProportion;
        static const QString remark;
        static const QString subType;
        static const QString templateCode;
        static const QString templateName;
        static const QString templateType;
        static const QString totalQty;
    };

    class TRADEVOCABULARY_EXPORT AWSRela
    {
    public:
        AWSRela();

        static const QString AccessKeyId;
        static const QString AccessKeySecret;
        static const QString DurationSeconds;
        static const QString Token;
        static const QString UserName;
    };

    class TRADEVOCABULARY_EXPORT BackendMemoryQuery
    {
    public:
        BackendMemoryQuery();

        static const QString fieldValue;
        static const QString msgType;
    };

    class TRADEVOCABULARY_EXPORT BondRepo
    {
    public:
        BondRepo();

        static const QString fundAvailableDate;
        static const QString fundFetchDate;
        static const QString interestDayCount;
        static const QString queryDateTime;
    };

    class TRADEVOCABULARY_EXPORT BusiMsgCenter
    {
    public:
        BusiMsgCenter();

        static const QString MusicSwitch;
        static const QString PopSwitch;
        static const QString ReadStatus;
        static const QString RemindSwitch;
        static const QString RollSwitch;
        static const QString SaveDB;
        static const QString ServerMsgId;
    };

    class TRADEVOCABULARY_EXPORT Client
    {
    public:
        Client();

        static const QString PluginIDDst;
        static const QString PluginIDSrc;
        static const QString PluginInstIDDst;
        static const QString PluginInstIDSrc;
    };

    class TRADEVOCABULARY_EXPORT ClientPatch
    {
    public:
        ClientPatch();

        static const QString ExcludeUpdated;
        static const QString PatchId;
        static const QString PatchStatus;
        static const QString PatchUrl;
        static const QString Remark;
    };

    class TRADEVOCABULARY_EXPORT CubeBookkeepTrade
    {
    public:
        CubeBookkeepTrade();

        static const QString AccruedInterestAmt;
        static const QString AccruedInterestTotalAmt;
        static const QString CashHoldingDays;
        static const QString CategoryType;
        static const QString ClearingMethod;
        static const QString ConfirmOrderQty;
        static const QString ConfirmSettlCurAmt;
        static const QString ConfirmTradeCashAmt;
        static const QString DeliveryType;
        static const QString DeliveryType2;
        static const QString DirtyPrice;
        static const QString ExpireDate;
        static const QString GrossTradeAmt;
        static const QString MarketIndicator;
        static const QString MaturityYield;
        static const QString NoUnderlyings;
        static const QString NoUnderlyingStips;
        static const QString Operator;
        static const QString QuoteTransType;
        static const QString QuoteType;
        static const QString ResponseStatus;
        static const QString SettlCurAmt;
        static const QString SettlCurrency;
        static const QString SettlDate;
        static const QString SettlStatus;
        static const QString SettlType;
        static const QString TradeCashAmt;
        static const QString TradeLimitDays;
        static const QString TradeQty;
        static const QString TradeTime;
        static const QString UnderlyingQty;
        static const QString UnderlyingSecurityID;
        static const QString UnderlyingStipType;
        static const QString UnderlyingStipValue;
        static const QString UnderlyingSymbol;
    };

    class TRADEVOCABULARY_EXPORT CubeMMTrade
    {
    public:
        CubeMMTrade();

        static const QString ExecType;
        static const QString freezedCash;
        static const QString FreezedQty;
        static const QString OrdStatus;
        static const QString ResponseAllocInd;
        static const QString ResponseBondCategory;
        static const QString ResponseClearingMethod;
        static const QString ResponseClOrdID;
        static const QString ResponseDeliveryType;
        static const QString ResponseDirection;
        static const QString ResponseError;
        static const QString ResponseExecID;
        static const QString ResponseNoPartyIDs;
        static const QString ResponseNoPartySubIDs;
        static const QString ResponseNoQuoteReqID;
        static const QString ResponseNoRelatedSym;
        static const QString ResponseNoStipulations;
        static const QString ResponseOderStatus;
        static const QString ResponseOrderQty;
        static const QString ResponsePartyID;
        static const QString ResponsePartyName;
        static const QString ResponsePartyRole;
        static const QString ResponsePartySubID;
        static const QString ResponsePartySubIDType;
        static const QString ResponsePrice;
        static const QString ResponseQuoteID;
        static const QString ResponseQuoteReqID;
        static const QString ResponseQuoteStatus;
        static const QString ResponseRemainDate;
        static const QString ResponseSecurityID;
        static const QString ResponseSettlDate;
        static const QString ResponseSettlType;
        static const QString ResponseSide;
        static const QString ResponseSMaturityYield;
        static const QString ResponseSSettlType;
        static const QString ResponseSSide;
        static const QString ResponseSSymbol;
        static const QString ResponseStipulationType;
        static const QString ResponseStipulationValue;
        static const QString ResponseSTradeCashAmt;
        static const QString ResponseSymbol;
        static const QString Responsetext;
        static const QString ResponseTotalSize;
        static const QString ResponsetradeAmount;
        static const QString ResponsetradeCount;
        static const QString ResponseTradeNam;
        static const QString ResponseTradingStatisticGroupNumber;
        static const QString ResponseTradingStatisticType;
        static const QString ResponseTransactTime;
        static const QString ResponseValidUntilTime;
        static const QString ResponseYield;
        static const QString ResponseYieldType;
        static const QString SendAllocInd;
        static const QString SendClearingMethod;
        static const QString SendClOrdID;
        static const QString SendDeliveryType;
        static const QString SendDirection;
        static const QString SendFromDate;
        static const QString SendLoginUserID;
        static const QString SendMarketIndicator;
        static const QString SendNoPartyIDs;
        static const QString SendNoPartySubIDs;
        static const QString SendNoRelatedSym;
        static const QString SendOrderQty;
        static const QString SendOrderSource;
        static const QString SendPartyID;
        static const QString SendPartyRole;
        static const QString SendPartySubID;
        static const QString SendPartySubIDType;
        static const QString SendPrincipal;
        static const QString SendQuoteID;
        static const QString SendQuoteReqID;
        static const QString SendQuoteRespType;
        static const QString SendQuoteStatus;
        static const QString SendQuoteType;
        static const QString SendSettlType;
        static const QString SendSide;
        static const QString SendSubSystemID;
        static const QString SendSymbol;
        static const QString SendTradingAccount;
        static const QString SendTransactTime;
        static const QString SendValidSecurityID;
        static const QString SendValidUntilTime;
        static const QString SenEndDate;
        static const QString TradeName;
        static const QString TraderID;
        static const QString unFrozenCash;
    };

    class TRADEVOCABULARY_EXPORT DataStatistic
    {
    public:
        DataStatistic();

        static const QString MaxPrice;
        static const QString MinPrice;
    };

    class TRADEVOCABULARY_EXPORT EasyTrans
    {
    public:
        EasyTrans();

        static const QString amountCeiling;
        static const QString amountFloor;
        static const QString ast89DayPercent;
        static const QString BeginEnableQuota;
        static const QString BeginTotalCapital;
        static const QString BlockEnableQuota;
        static const QString BlockEnableQuotaUnRestricted;
        static const QString bonuRatio;
        static const QString businessClearBlance;
        static const QString cashDividRatio;
        static const QString converseRation;
        static const QString dailyMaxPrice;
        static const QString dailyMinPrice;
        static const QString dailyReverseAmount;
        static const QString dailyReverseBlance;
        static const QString dailyReverseClearBlance;
        static const QString dealSumPositionChgQty;
        static const QString disclosureReason;
        static const QString errorReson;
        static const QString First89BlockNatureAmount;
        static const QString First89NatureAmount;
        static const QString firstDate;
        static const QString firstRepurchaseDate;
        static const QString fundLowerLimit;
        static const QString fundTopLimit;
        static const QString latestGeneralCapital;
        static const QString MaxEnableQuota;
        static const QString maxEnableReduceAmount;
        static const QString maxPriceMonth;
        static const QString minPriceMonth;
        static const QString monthPercent;
        static const QString percentChange;
        static const QString PositionChgQty;
        static const QString quantityCeiling;
        static const QString quantityFloor;
        static const QString quantityLowerLimit;
        static const QString quantityTopLimit;
        static const QString queryType;
        static const QString remainPercent;
        static const QString repurchaseAmountCapital;
        static const QString reversePercent;
        static const QString systemOutDealQty;
        static const QString targetQty;
        static const QString TodayBulkSellTradeQty;
        static const QString totalAmountMonth;
        static const QString totalBalanceMonth;
        static const QString totalCapital;
    };

    class TRADEVOCABULARY_EXPORT ETF
    {
    public:
        ETF();

        static const QString AllotMax;
        static const QString autoPriceLevel;
        static const QString CashBalance;
        static const QString CashComponet;
        static const QString claimRedeQty;
        static const QString componentAmount;
        static const QString componentExchangeSymbol;
        static const QString componentSecurityExchange;
        static const QString componentSecurityName;
        static const QString currentQty;
        static const QString discountRatio;
        static const QString EtfCashReplaceCode;
        static const QString etfChineseName;
        static const QString etfCodeMeanType;
        static const QString ETFCodeType;
        static const QString ETFDstTabID;
        static const QString EtfFundSecurity;
        static const QString ETFHIsWithDeleteData;
        static const QString ETFHOriginStatus;
        static const QString EtfInstanceID;
        static const QString EtfInstanceSide;
        static const QString EtfInstanceStage;
        static const QString EtfInstBuyAmount;
        static const QString EtfInstBuyPrice;
        static const QString EtfInstCancelRedoFlag;
        static const QString EtfInstCashReplaceAmount;
        static const QString EtfInstCashReplaceQty;
        static const QString EtfInstCreateTime;
        static const QString EtfInstEstimatedActualProfit;
        static const QString EtfInstExecutionSpeed;
        static const QString ETFInstIDEx;
        static const QString EtfInstOrderUnit;
        static const QString EtfInstRuntimeEventType;
        static const QString EtfInstRuntimeReport;
        static const QString EtfInstSellAmount;
        static const QString EtfInstSellPrice;
        static const QString EtfInstStatus;
        static const QString EtfInstType;
        static const QString ETFInstUnitEx;
        static const QString EtfOfferBuyCashCode;
        static const QString EtfOfferBuyCode;
        static const QString etfPurchaseWay;
        static const QString etfStatus;
        static const QString ETFSymbol;
        static const QString ETFTabID;
        static const QString ETFTabName;
        static const QString ETFUserDefinedName;
        static const QString level1IntradayBoughtQty;
        static const QString level1IntradaySoldQty;
        static const QString marketValue;
        static const QString MaxCashRatio;
        static const QString Nav;
        static const QString NavPercu;
        static const QString PreTradingDay;
        static const QString Publish;
        static const QString PurchaseRedeemQuantity;
        static const QString QuickPriceLevel;
        static const QString RedeemMax;
        static const QString replaceBalance;
        static const QString replaceFlag;
        static const QString replaceRatio;
        static const QString ReportUnit;
        static const QString ReptCashPer;
        static const QString tradingPhaseCode;
        static const QString UserReference1;
        static const QString UserReference2;
        static const QString UserReference3;
        static const QString UserReference4;
        static const QString UserReference5;
    };

    class TRADEVOCABULARY_EXPORT ETFCalcFields
    {
    public:
        ETFCalcFields();

        static const QString Buy1MV;
        static const QString DOPV;
        static const QString DopvMV;
        static const QString DopvTime;
        static const QString fundBuy1MV;
        static const QString fundSell1MV;
        static const QString Sell1MV;
        static const QString Symbol;
    };

    class TRADEVOCABULARY_EXPORT ExtType
    {
    public:
        ExtType();

        static const QString OMS_TRADING_POSITION;
        static const QString PLATFORM_SUBSCRIBE_MESSAGE_TYPE;
        static const QString PLUGIN_QUANTINFO_MESSAGE_TYPE;
        static const QString PLUGIN_SAMPLE_MESSAGE_TYPE;
        static const QString PLUGIN_SOPHIST_MESSAGE_TYPE;
        static const QString UCT_SYSUSER_TRADINGPERM;
        static const QString UCT_TRADINGACCUONT;
    };

    class TRADEVOCABULARY_EXPORT FastFocus
    {
    public:
        FastFocus();

        static const QString balance;
        static const QString bankName;
        static const QString beginBalance;
        static const QString businessFlag;
        static const QString currentBalance;
        static const QString enableBalance;
        static const QString fetchBalance;
        static const QString frozenBalance;
        static const QString fundAccount;
        static const QString fundBalance;
        static const QString initDate;
        static const QString moneyType;
        static const QString netAsset;
        static const QString serialNo;
        static const QString text;
        static const QString tradeAccount;
        static const QString transInFundAccount;
        static const QString unfrozenBalance;
    };

    class TRADEVOCABULARY_EXPORT Futures
    {
    public:
        Futures();

        static const QString bugratioByVolume;
        static const QString buyratioByMoney;
        static const QString ClosableQty;
        static const QString ClosePosProfitDate;
        static const QString ClosePosProfitTrade;
        static const QString Commission;
        static const QString ContractMultiplier;
        static const QString DailyHoldingQty;
        static const QString depositBalance;
        static const QString dynamicEquity;
        static const QString EndDelivDate;
        static const QString FrozenQty;
        static const QString HistHoldingQty;
        static const QString HoldingCost;
        static const QString initEquity;
        static const QString NewClosableQty;
        static const QString OpenCost;
        static const QString OpenCostPx;
        static const QString PosCostPx;
        static const QString PriceTick;
        static const QString riskLevel;
        static const QString saleratioByMoney;
        static const QString saleratioByVolume;
        static const QString StartDelivDate;
        static const QString UseMargin;
    };

    class TRADEVOCABULARY_EXPORT FuturesCloseDirection
    {
    public:
        FuturesCloseDirection();

        static const QString closeToday;
        static const QString closeYesterday;
        static const QString defaultValue;
        static const QString forceClose;
        static const QString forceOff;
        static const QString localForceClose;
    };

    class TRADEVOCABULARY_EXPORT FuturesKind
    {
    public:
        FuturesKind();

        static const QString appAbnormalType;
        static const QString appSysInfoIntegrity;
        static const QString FutureKindCode;
        static const QString FutureKindName;
        static const QString isClient;
        static const QString MarketMaxBuyQty;
        static const QString MarketMaxSellQty;
        static const QString MarketMinBuyQty;
        static const QString MarketMinSellQty;
        static const QString MaxBuyQty;
        static const QString MaxSellQty;
        static const QString MinBuyQty;
        static const QString MinSellQty;
        static const QString ProductId;
        static const QString SecurityExchange;
        static const QString sysinfo;
        static const QString sysinfoLen;
    };

    class TRADEVOCABULARY_EXPORT HKSExchgRate
    {
    public:
        HKSExchgRate();

        static const QString HKLevelDownPrice;
        static const QString HKLevelPrice;
        static const QString HKLevelUpPrice;
        static const QString HKPriceUnitType;
        static const QString HKSExchgRateBuy;
        static const QString HKSExchgRateMid;
        static const QString HKSExchgRateSell;
        static const QString ValidDate;
    };

    class TRADEVOCABULARY_EXPORT HomePageTrade
    {
    public:
        HomePageTrade();

        static const QString AggCount;
        static const QString AlgoType;
        static const QString EventId;
        static const QString ExternalTrade;
        static const QString ImageUrl;
        static const QString MenuId;
        static const QString WebUrl;
    };

    class TRADEVOCABULARY_EXPORT Instruction
    {
    public:
        Instruction();

        static const QString clientInstructionType;
        static const QString insStrategyType;
    };

    class TRADEVOCABULARY_EXPORT LogPull
    {
    public:
        LogPull();

        static const QString createTime;
        static const QString filePath;
        static const QString fileSize;
        static const QString modifyTime;
    };

    class TRADEVOCABULARY_EXPORT Margin
    {
    public:
        Margin();

        static const QString assetProperty;
        static const QString assureAsset;
        static const QString assureRatio;
        static const QString availableMargin;
        static const QString cashAsset;
        static const QString cashAvailableFund;
        static const QString collateralAvailableFund;
        static const QString collateralState;
        static const QString compactTotalInterest;
        static const QString compactType;
        static const QString executionCommission;
        static const QString financeAvailableFund;
        static const QString financeAvailableQuota;
        static const QString financeCompactCommission;
        static const QString financeCompactInterest;
        static const QString financeCompactQuota;
        static const QString financeCompactRevenue;
        static const QString financeExpireDate;
        static const QString financeIncome;
        static const QString financeMarketValue;
        static const QString financeOccupyMargin;
        static const QString financeOccupyQuota;
        static const QString financeQuotaCapacity;
        static const QString financeRatio;
        static const QString financeState;
        static const QString maintainValue;
        static const QString maxTradableQty;
        static const QString netAsset;
        static const QString occupyMargin;
        static const QString openDate;
        static const QString otherFare;
        static const QString positionNo;
        static const QString realtimeCompactCommission;
        static const QString realtimeCompactInterest;
        static const QString realtimeCompactQuantity;
        static const QString realtimeCompactQuota;
        static const QString refinancingCostFare;
        static const QString returnDate;
        static const QString securityAvailableFund;
        static const QString securityIncome;
        static const QString securityLoanAvailableQuota;
        static const QString securityLoanCompactCommission;
        static const QString securityLoanCompactInterest;
        static const QString securityLoanCompactQuota;
        static const QString securityLoanCompactRevenue;
        static const QString securityLoanExpireDate;
        static const QString securityLoanMarketValue;
        static const QString securityLoanOccupyMargin;
        static const QString securityLoanOccupyQuota;
        static const QString securityLoanQuotaCapacity;
        static const QString securityLoanRatio;
        static const QString securityLoanSellBalance;
        static const QString securityLoanSellBalanceQuota;
        static const QString securityLoanSellUsed;
        static const QString securityLoanState;
        static const QString securityMarketValue;
        static const QString standardFinanceRatio;
        static const QString standardSecurityLoanRatio;
        static const QString stockSource;
        static const QString storeUnit;
        static const QString totalLiability;
        static const QString totalMaxQuota;
        static const QString tradeableBuyQty;
        static const QString transferAsset;
        static const QString unreturnQty;
        static const QString withdrawQuota;
    };

    class TRADEVOCABULARY_EXPORT NewStock
    {
    public:
        NewStock();

        static const QString beginNumber;
        static const QString capitalNeed4Max;
        static const QString deductDate;
        static const QString entrustCode;
        static const QString entrustCount;
        static const QString entrustDate;
        static const QString entrustPriceMax;
        static const QString entrustPriceMin;
        static const QString entrustStatus;
        static const QString futureAllNum;
        static const QString futureExecNum;
        static const QString futureOptAllNum;
        static const QString futureOptExecNum;
        static const QString issueCountOnline;
        static const QString issueDate;
        static const QString issuePrice;
        static const QString issueType;
        static const QString luckyNumCount;
        static const QString maxEntrustCount;
        static const QString numberCount;
        static const QString optionAllNum;
        static const QString optionExecNum;
        static const QString payinCount;
        static const QString payinDate;
        static const QString peRatio;
        static const QString priceSiction;
        static const QString qtySiction;
        static const QString rationCountOffline;
        static const QString rationOfflineDate;
        static const QString refDataSecurityType;
        static const QString relaSecurityCode;
        static const QString securityName;
        static const QString subscriptionCode;
        static const QString totalCount;
        static const QString totalFund;
        static const QString waiveCount;
    };

    class TRADEVOCABULARY_EXPORT NormalFund
    {
    public:
        NormalFund();

        static const QString BeginBalance;
        static const QString CashBalance;
        static const QString CorrectBalance;
        static const QString CurrentBalance;
        static const QString EnableBalance;
        static const QString FetchBalance;
        static const QString FrozenBalance;
        static const QString FundBalance;
        static const QString HkEnableBalance;
        static const QString HkfundMarketValue;
        static const QString MarketValue;
        static const QString OpfundMarketValue;
        static const QString ProdMarketValue;
        static const QString RealBuyBalance;
        static const QString RealSellBalance;
        static const QString SumDealBalance;
        static const QString TodayBuyBalance;
        static const QString TodaySellBalance;
        static const QString TotalDebit;
    };

    class TRADEVOCABULARY_EXPORT NormalFundEx
    {
    public:
        NormalFundEx();

        static const QString assetBalance;
        static const QString beginBalance;
        static const QString correctBalance;
        static const QString currentBalance;
        static const QString enableBalance;
        static const QString entrustBuyBalance;
        static const QString fetchBalance;
        static const QString fetchCash;
        static const QString fineIntegral;
        static const QString foregiftBalance;
        static const QString frozenBalance;
        static const QString fundBalance;
        static const QString integralBalance;
        static const QString interest;
        static const QString marketValue;
        static const QString mortgageBalance;
        static const QString netAsset;
        static const QString opFundMarketValue;
        static const QString preFine;
        static const QString preInterest;
        static const QString preInterestTax;
        static const QString prodMarketValue;
        static const QString rateKind;
        static const QString realBuyBalance;
        static const QString realSellBalance;
        static const QString unfrozenBalance;
    };

    class TRADEVOCABULARY_EXPORT Notice
    {
    public:
        Notice();

        static const QString noticeDownLink;
        static const QString noticeID;
        static const QString noticePdf;
        static const QString noticeText;
        static const QString noticeTitle;
        static const QString noticeType;
    };

    class TRADEVOCABULARY_EXPORT OptionTrade
    {
    public:
        OptionTrade();

        static const QString ContractMultipli;
        static const QString EnableAmount;
        static const QString HighLimitAmount;
        static const QString LockDirection;
        static const QString LowLimitAmount;
        static const QString MarketHighLimitAmount;
        static const QString MarketLowLimitAmount;
        static const QString OptionCode;
        static const QString OptionName;
        static const QString OptionTransactionCode;
        static const QString OptionType;
        static const QString OptPriceStep;
        static const QString UnderlyingSymbol;
    };

    class TRADEVOCABULARY_EXPORT PanfenEquityFlowInfo
    {
    public:
        PanfenEquityFlowInfo();

        static const QString AssetAccount;
        static const QString BonusAmount;
        static const QString BonusMoney;
        static const QString BonusMoneyCNY;
        static const QString CompactNo;
        static const QString DataType;
        static const QString ExchangeRate;
        static const QString ExRightAmount;
        static const QString MoneyType;
        static const QString OccurredDate;
        static const QString ProductRecord;
        static const QString SecurityExchange;
        static const QString SecurityID;
        static const QString SecurityName;
    };

    class TRADEVOCABULARY_EXPORT PanfenTradeFlowInfo
    {
    public:
        PanfenTradeFlowInfo();

        static const QString Amount;
        static const QString AssetAccount;
        static const QString CompactNo;
        static const QString CostMoneyB;
        static const QString CostMoneyF;
        static const QString CostPriceF;
        static const QString DataType;
        static const QString LongShortDirection;
        static const QString MoneyType;
        static const QString OccurredDate;
        static const QString ProductRecordCode;
        static const QString SecurityExchange;
        static const QString SecurityID;
        static const QString SecurityName;
        static const QString TradeDirection;
    };

    class TRADEVOCABULARY_EXPORT Portfolio
    {
    public:
        Portfolio();

        static const QString algoParam;
        static const QString batchEntrustProp;
        static const QString batchEntrustType;
        static const QString customerPrice;
        static const QString defaultBasketSize;
        static const QString deleteFlag;
        static const QString filePath;
        static const QString limitPrice;
        static const QString portfolioExtensionDescription;
        static const QString portOrderPlatform;
        static const QString portType;
    };

    class TRADEVOCABULARY_EXPORT QuantizationInformationMsgCode
    {
    public:
        QuantizationInformationMsgCode();

        static const QString content;
        static const QString Days;
        static const QString exposureValue;
        static const QString factorDescription;
        static const QString factorId;
        static const QString factorName;
        static const QString groupType;
        static const QString InitStartDate;
        static const QString netValue;
        static const QString plateId;
        static const QString plateName;
        static const QString platestatus;
        static const QString plateWeight;
        static const QString predictDiration;
        static const QString predictLowerLimit;
        static const QString predictUpperLimit;
        static const QString probability;
        static const QString pubDate;
        static const QString pubDateRangeFrom;
        static const QString pubDateRangeTo;
        static const QString queryType;
        static const QString selectedPlateOrder;
        static const QString stockinfo;
        static const QString TradeDate;
        static const QString zevalUserName;
        static const QString znyx_date;
        static const QString znyx_weight;
    };

    class TRADEVOCABULARY_EXPORT QuantMsgField
    {
    public:
        QuantMsgField();

        static const QString apexPurchase;
        static const QString apiAuth;
        static const QString apiStatus;
        static const QString applyCode;
        static const QString basisRateMean;
        static const QString basisRateMid;
        static const QString basisRateStd;
        static const QString bigEventID;
        static const QString bookStartDateOff;
        static const QString category;
        static const QString componentInDate;
        static const QString componentOutDate;
        static const QString componentSecuabbr;
        static const QString componentTradingCode;
        static const QString content;
        static const QString endDate;
        static const QString eventType;
        static const QString fileList;
        static const QString futureType;
        static const QString idFrom;
        static const QString indexType;
        static const QString indicatorCode;
        static const QString indicatorData;
        static const QString inxPrice;
        static const QString inxSecuabbr;
        static const QString inxTradingCode;
        static const QString ipPort;
        static const QString ipv4address;
        static const QString issuePrice;
        static const QString issueShare;
        static const QString marginRatio;
        static const QString marketMV;
        static const QString marsum;
        static const QString newStatus;
        static const QString onlineIssueDay;
        static const QString onlineIssueShare;
        static const QString paymentDateOn;
        static const QString pctchange;
        static const QString pctchangeRel;
        static const QString pctchangeRel10Days;
        static const QString pctchangeRel20Days;
        static const QString pctchangeRel30Days;
        static const QString pctchangeRel5Days;
        static const QString pctchangeRel60Days;
        static const QString pctchangeStd;
        static const QString pctchangeStdDown;
        static const QString pctchangeStdUp;
        static const QString peIssue;
        static const QString placingShareOff;
        static const QString pubDate;
        static const QString pubDateRangeFrom;
        static const QString pubDateRangeTo;
        static const QString quantile;
        static const QString quantile10Days;
        static const QString quantile20Days;
        static const QString quantile30Days;
        static const QString quantile5Days;
        static const QString quantile60Days;
        static const QString queryType;
        static const QString raiseFund;
        static const QString securityIDOfMarket;
        static const QString setFlag;
        static const QString startDate;
        static const QString status;
        static const QString struct120;
        static const QString struct20;
        static const QString struct60;
        static const QString symbolPost;
        static const QString textTitle;
        static const QString timestampOfMarket;
        static const QString TradingCounter;
        static const QString weight;
    };

    class TRADEVOCABULARY_EXPORT Questionnaire
    {
    public:
        Questionnaire();

        static const QString answerName;
        static const QString answerNo;
        static const QString AnswerResult;
        static const QString answerScore;
        static const QString answerSeqNum;
        static const QString answerType;
        static const QString CustType;
        static const QString NextQuestion;
        static const QString QuestionBankId;
        static const QString QuestionMustFill;
        static const QString QuestionnaireId;
        static const QString QuestionnaireName;
        static const QString QuestionnaireType;
        static const QString QuestionnaireTypeName;
        static const QString QuestionnaireValidFrom;
        static const QString QuestionnaireValidMonth;
        static const QString QuestionnaireValidTo;
        static const QString QuestionName;
        static const QString QuestionNo;
        static const QString QuestionSeqNum;
        static const QString QuestionType;
        static const QString remark;
        static const QString Score;
    };

    class TRADEVOCABULARY_EXPORT QuorvinFields
    {
    public:
        QuorvinFields();

        static const QString strategyType;
    };

    class TRADEVOCABULARY_EXPORT QuorvinValues
    {
    public:
        QuorvinValues();

        static const QString quorvinStrategyType;
    };

    class TRADEVOCABULARY_EXPORT QuotaStrategy
    {
    public:
        QuotaStrategy();

        static const QString QuotaAllowStartForAll;
        static const QString QuotaAllowStartForOnce;
    };

    class TRADEVOCABULARY_EXPORT Repurchase
    {
    public:
        Repurchase();

        static const QString brpInvestorName;
        static const QString entrustBalance;
        static const QString expireYearRate;
        static const QString firstExchdate;
        static const QString funderRatio;
        static const QString fundUsedDays;
        static const QString impawnAmount;
        static const QString impawnBalance;
        static const QString oppoAgencyName;
        static const QString oppoOrganId;
        static const QString oppoTraderId;
        static const QString origCbpconferId;
        static const QString repoTerm;
        static const QString repurchaseDate;
    };

    class TRADEVOCABULARY_EXPORT RiskCostAdjust
    {
    public:
        RiskCostAdjust();

        static const QString ExpectedCost;
    };

    class TRADEVOCABULARY_EXPORT DUVCondOrderField
    {
    public:
        DUVCondOrderField();

        static const QString CondInstanceId;
        static const QString EntrustStatus;
        static const QString InstEndTime;
        static const QString InstStartTime;
        static const QString InstStopTime;
        static const QString MaxRate;
        static const QString OrderProperty;
        static const QString PauseBatchFlag;
        static const QString PauseResumeFlag;
        static const QString PropertyKey;
        static const QString QueryDirection;
        static const QString RateLimitUp;
        static const QString RateStep;
        static const QString DuvAuctionProp;
        static const QString DuvExhibitProp;
        static const QString DuvHandiProp;
        static const QString DuvRealTimeProp;
        static const QString DUVStockType;
        static const QString TermLimitDown;
        static const QString TermLimitPrefer;
        static const QString TermLimitUp;
        static const QString TradingCloseDate;
        static const QString UpdateTime;
        static const QString ValidDate;
        static const QString WithdrawOnPause;
        static const QString WithdrawOnStop;
    };

    class TRADEVOCABULARY_EXPORT RXRiskField
    {
    public:
        RXRiskField();

        static const QString ExchangeType;
        static const QString FuturesType;
        static const QString SecurityType;
    };

    class TRADEVOCABULARY_EXPORT Security : public Quorix_Fields::Security
    {
    public:
        Security();

        static const QString BeginSHPercent;
        static const QString BeginSZPercent;
        static const QString BondOrderConfirmType;
        static const QString cashBalance;
        static const QString CashTransSide;
        static const QString cumAmount;
        static const QString currentQty;
        static const QString customMsgId;
        static const QString delistDate;
        static const QString delistFlag;
        static const QString DelistingDate;
        static const QString duplexAppointNo;
        static const QString DynaMarketValue;
        static const QString ExhibitFee;
        static const QString ExhibitInterest;
        static const QString ExpireTime;
        static const QString Factor;
        static const QString frozenCash;
        static const QString HoldingProfit;
        static const QString InsCreateUser;
        static const QString lastAmount;
        static const QString lastDealTime;
        static const QString ListingDate;
        static const QString OptionExercisingType;
        static const QString OrderSource;
        static const QString ordStatusList;
        static const QString PlatformType;
        static const QString preTransfer;
        static const QString QuotaRiseDown;
        static const QString QuotaStatus;
        static const QString replyMode;
        static const QString riskRemindInfo;
        static const QString SettleType;
        static const QString SHHKConnect;
        static const QString SideUnion;
        static const QString STFlag;
        static const QString SZHKConnect;
        static const QString TotalAsset;
        static const QString TradeRelieveStatus;
        static const QString withDrawQuota;
    };

    class TRADEVOCABULARY_EXPORT SecurityProvideLoan
    {
    public:
        SecurityProvideLoan();

        static const QString Action;
        static const QString ActionIn;
        static const QString AgreementNo;
        static const QString AllowCancelTime;
        static const QString ApplyDate;
        static const QString ApplyDealBegDate;
        static const QString ApplyDealFinishedDate;
        static const QString ApplyDealRate;
        static const QString ApplyEndDate;
        static const QString applyExhibitQty;
        static const QString ApplyId;
        static const QString ApplyId4Cancel;
        static const QString ApplyRate;
        static const QString applyRate;
        static const QString ApplyStartDate;
        static const QString ApplyState;
        static const QString ApplyStatusDesc;
        static const QString applyType;
        static const QString AvailableQty;
        static const QString BeginCompactQuantity;
        static const QString BeginDate;
        static const QString beginDate;
        static const QString boardCode;
        static const QString borrowEntrustNo;
        static const QString BorrowLendSide;
        static const QString cancelFlag;
        static const QString cardCode;
        static const QString CbpconferType;
        static const QString clientName;
        static const QString ClientRights;
        static const QString CompactCreateDate;
        static const QString CompactFineInterest;
        static const QString CompactInterest;
        static const QString compactIsPortfolio;
        static const QString CompactNo;
        static const QString CompactQuantity;
        static const QString CompactQuota;
        static const QString CompactState;
        static const QString ContractBalance;
        static const QString ContractNo;
        static const QString ContractQty;
        static const QString ContractStatus;
        static const QString contractType;
        static const QString counterpartySecurityAccount;
        static const QString couponCode;
        static const QString couponStatus;
        static const QString creTime;
        static const QString CsfcCompactNo;
        static const QString CsfcCompactNoOpponent;
        static const QString currentDealAmount;
        static const QString currentEntrustAmount;
        static const QString CurrentEntrustNo;
        static const QString currentWorkDate;
        static const QString daysLeft;
        static const QString dealAmount;
        static const QString dealNo;
        static const QString dealRate;
        static const QString dealTerm;
        static const QString dealTime;
        static const QString dealType;
        static const QString declareMode;
        static const QString deferEndDate;
        static const QString discountSum;
        static const QString enableAmount;
        static const QString EnClientRights;
        static const QString endDate;
        static const QString EnHolderRights;
        static const QString entrustAmount;
        static const QString entrustNo;
        static const QString entrustTime;
        static const QString exhibitCondStatus;
        static const QString ExhibitminApplyRate;
        static const QString ExhibitRecommendDate;
        static const QString ExpDays;
        static const QString ExpireDate;
        static const QString expireDate;
        static const QString ExpTime;
        static const QString ExternEntrustNo;
        static const QString Fee;
        static const QString FinanceType;
        static const QString FineInteger;
        static const QString finishAheadAmount;
        static const QString finishAheadExpectInterests;
        static const QString finishAheadRate;
        static const QString FsmpComgroupNo;
        static const QString fullSum;
        static const QString IndustryPrefer;
        static const QString intentionAmount;
        static const QString InterestDays;
        static const QString IsRecommend;
        static const QString LendClosePrice;
        static const QString LendEntrustAmount;
        static const QString lendEntrustNo;
        static const QString LendExpectIncome;
        static const QString LendPhoneNumber;
        static const QString LendQuoteId;
        static const QString LendQuoteType;
        static const QString LendReqType;
        static const QString LendSFCompactId;
        static const QString LendStatus;
        static const QString LendTotalAmount;
        static const QString LoanPostStatus;
        static const QString LoanRatio;
        static const QString LoanState;
        static const QString LongTermCotrolFlag;
        static const QString LongTermMinDealAmount;
        static const QString MarketValue;
        static const QString MatchEntrustAmount;
        static const QString matchStatus;
        static const QString myApplyRate;
        static const QString myEntrustAmount;
        static const QString myTerm;
        static const QString NetAsset;
        static const QString OccupedRate;
        static const QString OccupiedInteger;
        static const QString occurredTime;
        static const QString OpponentEntrustNo;
        static const QString origBorrowEntrustNo;
        static const QString OrigContractNo;
        static const QString origEndDate;
        static const QString origLendEntrustNo;
        static const QString pageIndex;
        static const QString PageSize;
        static const QString positionProp;
        static const QString PositionStr;
        static const QString postPoneAmount;
        static const QString PostponeStatus;
        static const QString PostponeTimes;
        static const QString preEndDate;
        static const QString preendReason;
        static const QString PreEndStatus;
        static const QString PreInterest;
        static const QString pushTimeList;
        static const QString queryTimeType;
        static const QString rateSpread;
        static const QString RefbaseRate;
        static const QString RefbaseTerm;
        static const QString RefcompactStatus;
        static const QString RefCompactType;
        static const QString RefTerm;
        static const QString relationID;
        static const QString RemainDay;
        static const QString RemainMaturity;
        static const QString RepaidFineInterest;
        static const QString RepaidInterest;
        static const QString RepaymentAmount;
        static const QString ReportType;
        static const QString ReturnAmount;
        static const QString ReturnBalance;
        static const QString ReturnDate;
        static const QString SameSecurityMultiExhibitValidCount;
        static const QString SectorPrefer;
        static const QString SecurityAccount;
        static const QString SecurityExchange;
        static const QString SecurityID;
        static const QString SecurityName;
        static const QString SecuritySource;
        static const QString SfAgreementNo;
        static const QString ShdcCirculateType;
        static const QString SProLoanEntrustType;
        static const QString status;
        static const QString statusDesc;
        static const QString StockProperty;
        static const QString subChannel;
        static const QString subEmail;
        static const QString subMode;
        static const QString subscribeId;
        static const QString subscribeInfo;
        static const QString targetClientName;
        static const QString targetFundAccount;
        static const QString targetTradingAccount;
        static const QString term;
        static const QString TermPrefer;
        static const QString totalInterest;
        static const QString totalPages;
        static const QString totalStockCodes;
        static const QString TradeDate;
        static const QString TradingAccount;
        static const QString TransApplyId;
        static const QString transferDate;
        static const QString UnDealQty;
        static const QString unReturnAmount;
        static const QString UseRate;
        static const QString UserType;
        static const QString validEndTime;
        static const QString ViolateRate;
        static const QString XGroupId;
    };

    class TRADEVOCABULARY_EXPORT Strategy
    {
    public:
        Strategy();

        static const QString Active;
        static const QString AuthBeginTime;
        static const QString AuthEndTime;
        static const QString bps;
        static const QString buyEntrustType;
        static const QString cancelRatio;
        static const QString CanDoT;
        static const QString conditionalOrderPreType;
        static const QString conditionalOrderPriceType;
        static const QString conditionalOrderRollBackData;
        static const QString conditionalOrderRollBackType;
        static const QString conditionalOrderType;
        static const QString DealRatio;
        static const QString EmailAddress;
        static const QString executedTime;
        static const QString MaxTQty;
        static const QString MinTQty;
        static const QString ModifiedDate;
        static const QString RetryCounts;
        static const QString sellEntrustType;
        static const QString SignalKey;
        static const QString signalValue;
        static const QString stkSecurityExchange;
        static const QString stopLossDealAmount;
        static const QString stopLossEntrustAmount;
        static const QString stopLossHigh;
        static const QString stopLossLow;
        static const QString stopLossSellAmount;
        static const QString stopLossSellPrice;
        static const QString StrategyAuthType;
        static const QString StrategyType;
        static const QString targetMeasureType;
        static const QString TotalOrderCount;
        static const QString TradeCost;
        static const QString twapBps;
        static const QString twapValue;
        static const QString vwapcost;
        static const QString vwapGroupSlippage;
        static const QString weight;
    };

    class TRADEVOCABULARY_EXPORT System : public Quorix_Fields::System
    {
    public:
        System();

        static const QString alterType;
        static const QString avgNetElapse;
        static const QString BusiMsgLevel;
        static const QString BusiMsgSubType;
        static const QString BusiMsgType;
        static const QString clientAppid;
        static const QString clientVersion;
        static const QString compareType;
        static const QString ComputerName;
        static const QString CpuUsage;
        static const QString currentDate;
        static const QString dataKey;
        static const QString dataVersion;
        static const QString endDate;
        static const QString endTime;
        static const QString ErroInfo;
        static const QString ExpandInfo;
        static const QString ExtField;
        static const QString FiledFlag;
        static const QString GatewayType;
        static const QString GroupFlag;
        static const QString HDiskSerialNo;
        static const QString HDSectionInfo;
        static const QString IIP;
        static const QString InfoNetMode;
        static const QString InternetIP;
        static const QString itemDesp;
        static const QString itemName;
        static const QString LocalIP;
        static const QString loginName;
        static const QString MacAddr;
        static const QString MdcTcpNetMode;
        static const QString MemUsage;
        static const QString ModifyTime;
        static const QString ModifyType;
        static const QString ModuleName;
        static const QString msgSubType;
        static const QString NetElapse;
        static const QString pluginID;
        static const QString port;
        static const QString queryDate;
        static const QString QueryTimeType;
        static const QString startDate;
        static const QString startTime;
        static const QString SubMsgType;
        static const QString TerminalType;
        static const QString timeStamp;
        static const QString TradeNetMode;
        static const QString UpdateState;
        static const QString ValidBeginDate;
        static const QString ValidEndDate;
        static const QString verifiCode;
        static const QString VersionInfo;
        static const QString VersionNo;
        static const QString VMReason;
    };

    class TRADEVOCABULARY_EXPORT SysTradeDate
    {
    public:
        SysTradeDate();

        static const QString Days;
        static const QString InitEndDate;
        static const QString InitStartDate;
        static const QString TradeControlStr;
        static const QString TradeDate;
        static const QString TradeDayType;
    };

    class TRADEVOCABULARY_EXPORT T0
    {
    public:
        T0();

        static const QString addServiceType;
        static const QString whiteList;
    };

    class TRADEVOCABULARY_EXPORT UserAccount : public Quorix_Fields::UserAccount
    {
    public:
        UserAccount();

        static const QString account;
        static const QString accountType;
        static const QString authType;
        static const QString authValue;
        static const QString branchCode;
        static const QString clientNo;
        static const QString counterPartysecurityAccount;
        static const QString counterPartysecurityAccount_T;
        static const QString counterPartyTradingAccount;
        static const QString counterPartyTradingAccount_T;
        static const QString counterSiteType;
        static const QString entrustPropList;
        static const QString extSystemCode;
        static const QString fundAccount;
        static const QString fundAccountName;
        static const QString fundAccountType;
        static const QString oppoSeatNo;
        static const QString oppoSecurityAccount;
        static const QString OTCFundAccount;
        static const QString Parties;
        static const QString PartyID;
        static const QString PartyIDs;
        static const QString PartyRole;
        static const QString passStatus;
        static const QString riskConfigInstId;
        static const QString riskConfigStatus;
        static const QString riskConfigType;
        static const QString riskConfigValue;
        static const QString riskValidDuration;
        static const QString seatNo;
        static const QString systemNode;
        static const QString tradingAccountOpt;
    };
};
