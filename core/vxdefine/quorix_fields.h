#pragma once

// Field keys of the trading protocol. A key is its text: members with the same
// value name one and the same field of a row.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT Quorix_Fields
{
public:
    Quorix_Fields();

    static const QString extSystemCode;
    static const QString extUserNo;
    static const QString extPassword;
    static const QString decrypt;

    class VXDEFINE_EXPORT ClientSystem
    {
    public:
        ClientSystem();

        static const QString C2CElapseTime;
    };

    class VXDEFINE_EXPORT CustomField
    {
    public:
        CustomField();

        static const QString accountDetail;
        static const QString splitQty;
        static const QString portfolioDetails;
        static const QString OrderQtyRate;
        static const QString OrderPriceSet;
        static const QString BuyTradingAccount;
        static const QString BuySecurityAccount;
        static const QString SellTradingAccount;
        static const QString SellSecurityAccount;
        static const QString StrategyAtuoTrader;
        static const QString priceType;
        static const QString requestType;
        static const QString openAvgPx;
        static const QString closeAvgPx;
        static const QString executionAmount;
        static const QString ExecutionID;
    };

    class VXDEFINE_EXPORT Indicator
    {
    public:
        Indicator();

        static const QString indicatorValue;
        static const QString indicatorSubscribeID;
        static const QString IndicatorName;
        static const QString IndicatorBasicParam;
        static const QString IndicatorInitialParam;
        static const QString IndicatorDisplayName;
        static const QString IndicatorInstanceID;
        static const QString IndicatorCaculOrderID;
        static const QString IndicatorTriggerParam;
        static const QString riseFallSpeed;
        static const QString valueOperator;
    };

    class VXDEFINE_EXPORT Infomation
    {
    public:
        Infomation();

        static const QString compareOperator;
        static const QString logicOperator;
        static const QString fieldIndex;
        static const QString startDate;
        static const QString endDate;
        static const QString fieldComment;
        static const QString fieldUnit;
        static const QString resultList;
        static const QString tradingCode;
        static const QString secuAbbr;
    };

    class VXDEFINE_EXPORT Instruction
    {
    public:
        Instruction();

        static const QString OrderQty;
        static const QString TimeInForce;
        static const QString TransactTime;
        static const QString Broker;
        static const QString locateReqd;
        static const QString LastUpdateTime;
        static const QString TargetStrategy;
        static const QString TargetStrategyParameters;
        static const QString LocateBroker;
        static const QString IWouldPrice;
        static const QString AlgEndTime;
        static const QString AlgStartTime;
        static const QString TraderID;
        static const QString OperateType;
        static const QString Result;
        static const QString Comment;
        static const QString OrdTypeNum;
        static const QString StatusNum;
        static const QString ExpireDate;
        static const QString ProductTypeNum;
        static const QString ProductType;
        static const QString OrdType;
        static const QString InstructionType;
        static const QString Status;
        static const QString PositionFlagNum;
        static const QString PositionEffectNum;
        static const QString TimeInForceNum;
        static const QString SideNum;
        static const QString TraderIDNum;
        static const QString SenderSubIDNum;
        static const QString BusinClass;
        static const QString MessageType;
        static const QString CompletedQty;
        static const QString UncompletedQty;
        static const QString CashOrderQty;
        static const QString CompletedCashQty;
        static const QString UncompletedCashQty;
        static const QString BeginDate;
        static const QString SenderSubID;
        static const QString WithdrawSubID;
        static const QString SecurityIDNum;
        static const QString AssetAcctNum;
        static const QString TransactBeginTime;
        static const QString TransactEndTime;
        static const QString OrderID;
        static const QString InstructionID;
        static const QString InstIDNum;
        static const QString AvgPrice;
        static const QString EntrustedCashQty;
        static const QString EntrustedQty;
        static const QString TradingAcctNum;
        static const QString ProductAcctNum;
        static const QString ExChangeNum;
        static const QString LockedQty;
        static const QString AvailableQty;
        static const QString TradingPeriod;
        static const QString IsAlgoOrder;
    };

    class VXDEFINE_EXPORT MDCFieldDefine
    {
    public:
        MDCFieldDefine();

        static const QString mdcSecurityType;
        static const QString mdcSubSecurityType;
        static const QString mdcSecurityIdSource;
    };

    class VXDEFINE_EXPORT OmbrelAlarm
    {
    public:
        OmbrelAlarm();

        static const QString OmbrelAlarmInfo;
        static const QString OmbrelAlarmDescription;
        static const QString OmbrelAlarmLevel;
        static const QString OmbrelAlarmType;
    };

    class VXDEFINE_EXPORT OptionTrade
    {
    public:
        OptionTrade();

        static const QString underlyingTradingAccount;
        static const QString underlyingSecurityAccount;
        static const QString CoveredOpen;
        static const QString BuyOpen;
        static const QString SellClose;
        static const QString SellOpen;
        static const QString BuyClose;
        static const QString CoveredClose;
    };

    class VXDEFINE_EXPORT PreAlert
    {
    public:
        PreAlert();

        static const QString preAlertInstanceID;
        static const QString preAlertInstanceName;
        static const QString preAlertInstanceParam;
        static const QString preAlertInstanceStatus;
        static const QString preAlertIndicatorSerialNumber;
        static const QString preAlertType;
        static const QString preAlertInstanceTriggerTime;
        static const QString preAlertInstanceTriggerFlag;
        static const QString preAlertInstanceStartType;
        static const QString preAlertInstanceNotifyType;
        static const QString preAlertInstanceTriggerType;
        static const QString preAlertInstanceAutoStartTime;
        static const QString preAlertInstanceNorifyVoiceFile;
    };

    class VXDEFINE_EXPORT Risk
    {
    public:
        Risk();

        static const QString triggerValue;
        static const QString maxQuotaQty;
        static const QString riskMark;
        static const QString riskRange;
        static const QString IndexType;
        static const QString dividendIndexType;
        static const QString riskParaConfigType;
        static const QString riskTableID;
        static const QString riskRuleType;
        static const QString riskRuleName;
        static const QString riskRuleStatus;
        static const QString limitOrdType;
        static const QString riskGroupNo;
        static const QString riskAction;
        static const QString calcScope;
        static const QString riskSecurityType;
        static const QString riskTemplateID;
        static const QString indexGroupNo;
        static const QString coefficient;
        static const QString riskCustomTypeNo;
    };

    class VXDEFINE_EXPORT RiskControl
    {
    public:
        RiskControl();

        static const QString clOrdID;
        static const QString OrderID;
        static const QString OrderQty;
        static const QString OrderType;
        static const QString Price;
        static const QString SecurityId;
        static const QString Side;
        static const QString textDescription;
        static const QString PositionEffect;
        static const QString subscriptionRequestType;
        static const QString SecurityExchange;
        static const QString SubGroupNumber;
        static const QString CreateTime;
        static const QString OperatorNo;
        static const QString UserID;
        static const QString userID;
        static const QString AssetName;
        static const QString CreatedDate;
        static const QString createdDate;
        static const QString PageNo;
        static const QString PageSize;
        static const QString TotalSize;
        static const QString LoginUserID;
        static const QString subscriptionTopic;
        static const QString OrganCode;
        static const QString organCode;
        static const QString ModifiedDate;
        static const QString UpdateTime;
        static const QString investorAccount;
        static const QString productAccount;
        static const QString assetAccount;
        static const QString AssetType;
        static const QString tradingAccount;
        static const QString remarks;
        static const QString StrategyName;
        static const QString StrategyTypeNo;
        static const QString strategyTypeID;
        static const QString StrategyNo;
        static const QString strategyNameID;
        static const QString StrategyTypeName;
        static const QString Remark;
        static const QString IndexType;
        static const QString IndexGroupNo;
        static const QString cancelOrderId;
        static const QString Weight;
        static const QString AssetNo;
        static const QString logDate;
        static const QString log_time;
        static const QString risk_no;
        static const QString risk_type;
        static const QString risk_caption;
        static const QString risk_action;
        static const QString set_value;
        static const QString calc_value;
        static const QString RCPersistInfoID;
        static const QString RClogNo;
        static const QString QueryBeginTime;
        static const QString QueryEndTime;
        static const QString LogicOperator;
        static const QString alarmInfo;
        static const QString riskConId;
        static const QString PortfolioId;
        static const QString riskConNo;
        static const QString riskConType;
        static const QString riskConCaption;
        static const QString controlLevel;
        static const QString controlLevelValue;
        static const QString controlRange;
        static const QString controlRangeValue;
        static const QString enableStatus;
        static const QString totalFlag;
        static const QString riskConBeginDate;
        static const QString riskConEndDate;
        static const QString ParamNo;
        static const QString riskConParamNo;
        static const QString ParamName;
        static const QString riskConparamName;
        static const QString ParamValue;
        static const QString riskConParamValue;
        static const QString riskConDictEntry;
        static const QString riskConRemark;
        static const QString riskConParamId;
        static const QString riskConName;
        static const QString controlType;
        static const QString ParamType;
        static const QString paramCompareSymbol;
        static const QString checkStr;
        static const QString AssetRange;
    };

    class VXDEFINE_EXPORT Security
    {
    public:
        Security();

        static const QString avgPx;
        static const QString clOrdID;
        static const QString cumQty;
        static const QString execID;
        static const QString securityIDSource;
        static const QString lastPx;
        static const QString lastQty;
        static const QString orderID;
        static const QString orderQty;
        static const QString orderStatus;
        static const QString orderType;
        static const QString price;
        static const QString securityID;
        static const QString side;
        static const QString symbol;
        static const QString timeInForce;
        static const QString transActTime;
        static const QString listID;
        static const QString execBroker;
        static const QString positionEffect;
        static const QString minQty;
        static const QString preClosePx;
        static const QString leaveQty;
        static const QString PutOrCall;
        static const QString StrikePrice;
        static const QString contractMultiplier;
        static const QString subscriptionRequestType;
        static const QString underlyingSecurityExchange;
        static const QString underlyingSecurityID;
        static const QString contractMultiple;
        static const QString StrikeDate;
        static const QString massStatusReqType;
        static const QString contractSettlMonth;
        static const QString posReqType;
        static const QString settlementPrice;
        static const QString prioSettlPrice;
        static const QString marginExcess;
        static const QString positionLimit;
        static const QString maxPriceLevels;
        static const QString lowLimitPrice;
        static const QString highLimitPrice;
        static const QString initialHoldingQty;
        static const QString chineseName;
        static const QString spellCode;
        static const QString englishName;
        static const QString industryClassification;
        static const QString outstandingShare;
        static const QString publicFloatShareQuantity;
        static const QString qtyUnit;
        static const QString parValue;
        static const QString crdBuyUnderlying;
        static const QString crdSellUnderlying;
        static const QString lastTradeTime;
        static const QString marketPosition;
        static const QString preMarketPosition;
        static const QString marketPricePermit;
        static const QString occupiedMargin;
        static const QString portfolioNo;
        static const QString positionFlag;
        static const QString settledSoldAmount;
        static const QString settledSoldQty;
        static const QString settledBoughtAmount;
        static const QString settledBoughtQty;
        static const QString intradayBoughtAmount;
        static const QString intradayBoughtQty;
        static const QString intradaySoldAmount;
        static const QString intradaySoldQty;
        static const QString tradeableQty;
        static const QString averageCost;
        static const QString holdingQty;
        static const QString settledCash;
        static const QString tradeableCash;
        static const QString holdingCash;
        static const QString portfolioType;
        static const QString closeDirection;
        static const QString minEntrustRatio;
        static const QString algoOrderID;
        static const QString algoName;
        static const QString assignedQty;
        static const QString intradayTradingCumBuyFreezedQty;
        static const QString intradayTradingCumSellFreezedQty;
        static const QString portfolioName;
        static const QString lastTradeDate;
        static const QString settlementDate;
        static const QString portfolioExtensionDescription;
        static const QString nominalQty;
        static const QString entrustType;
        static const QString engagedID;
        static const QString optionCode;
        static const QString optionCombID;
        static const QString optionCoveredFlag;
        static const QString orderStation;
        static const QString orderBougthQty;
        static const QString orderSoldQty;
        static const QString clOrdDesc;
        static const QString exchangeMatchDate;
        static const QString volumeCondition;
        static const QString contingentCondition;
        static const QString stopPrice;
        static const QString alterType;
        static const QString strategyNo;
        static const QString positionWeight;
        static const QString tradeQty;
        static const QString buyPriceLevel;
        static const QString sellPriceLevel;
        static const QString algoNo;
        static const QString batchno;
        static const QString filledQty;
        static const QString buyDeviation;
        static const QString batchStatus;
        static const QString sellDeviation;
        static const QString closePriceLevel;
        static const QString closeDeviation;
        static const QString closeQty;
        static const QString executeTime;
        static const QString systemNodeId;
        static const QString closeTime;
        static const QString closePriceType;
        static const QString filledAmount;
        static const QString closedAmount;
        static const QString algoParam;
        static const QString DataVersion;
        static const QString RIC;
        static const QString BBG;
        static const QString SEDOL;
        static const QString ISIN;
        static const QString CUSIP;
        static const QString tradingAction;
        static const QString executionReportSeq;
        static const QString exchangeOrderID;
        static const QString cancelledQty;
        static const QString assetBalance;
        static const QString settledAverageCost;
        static const QString parentOrderID;
        static const QString orderFlowType;
        static const QString ExchangeSymbol;
        static const QString QPLMSecurityID;
        static const QString MarginTradingFlag;
        static const QString replyMode;
        static const QString positionQueryPagingType;
        static const QString STFlag;
        static const QString negotiateCapital;
        static const QString totalCapital;
        static const QString tradingFee;
        static const QString freezedDoposit;
        static const QString freezedFee;
        static const QString securityPoolNo;
        static const QString securityBaseTypeCom;
        static const QString securityCustomTypeCom;
        static const QString issuePrice;
        static const QString omsAverageCost;
        static const QString ShortSellEligibility;
        static const QString LotSize;
        static const QString TickSize;
        static const QString localTotalShare;
        static const QString localListedShare;
        static const QString TradingPhaseCode;
        static const QString TimeVersion;
        static const QString withDeleteData;
        static const QString priceLimitType;
    };

    class VXDEFINE_EXPORT SecurityPool
    {
    public:
        SecurityPool();

        static const QString accountType;
        static const QString virtualTradingAccount;
        static const QString counterpartyTradingAccount;
        static const QString occurredQty;
        static const QString occurredCost;
        static const QString occurredDate;
        static const QString occurredTime;
        static const QString returnFlag;
        static const QString returnQty;
        static const QString returnCost;
        static const QString flowID;
    };

    class VXDEFINE_EXPORT StockExtraInfomation
    {
    public:
        StockExtraInfomation();

        static const QString terminalType;
        static const QString subscribeMessageId;
        static const QString filterCondition;
        static const QString assistId;
        static const QString newId;
        static const QString newTitle;
        static const QString newAbstract;
        static const QString newCategory;
        static const QString publishDate;
        static const QString mediaName;
        static const QString companyName;
        static const QString industryName;
        static const QString firstIndustryCode;
        static const QString firstIndustryName;
        static const QString secondIndustryCode;
        static const QString secondIndustryName;
        static const QString thirdIndustryCode;
        static const QString thirdIndustryName;
    };

    class VXDEFINE_EXPORT Strategy
    {
    public:
        Strategy();

        static const QString strategyName;
        static const QString strategyReportFormat;
        static const QString strategyParas;
        static const QString strategyParamFormat;
        static const QString strategyInstruction;
        static const QString strategyID;
        static const QString reportType;
        static const QString strategyStatus;
        static const QString strategyReport;
        static const QString strategyLogFormat;
        static const QString strategyType;
        static const QString StrategyAlterType;
        static const QString StrategyAlterComment;
        static const QString strategyAlias;
        static const QString StrategyInstanceAlias;
        static const QString strategyIsDelete;
        static const QString refillType;
        static const QString strategyInitDate;
        static const QString strategyBasicParam;
        static const QString strategyInitialParam;
        static const QString strategyInstanceName;
        static const QString strategyInstanceValidBeginTime;
        static const QString strategyInstanceValidEndTime;
        static const QString strategyLogLevel;
        static const QString strategyDisplayName;
        static const QString strategyTempleteID;
        static const QString strategyTempleteName;
        static const QString strategyTempleteStatus;
        static const QString strategyTempleteParas;
        static const QString strategyTempletemark;
        static const QString entrustInterval;
        static const QString cancelRedoInterval;
        static const QString cancelRedoLimit;
        static const QString strategyStartTime;
        static const QString strategyEndTime;
        static const QString cancelRatioTriggerBase;
        static const QString cancelRatio;
        static const QString activeOrderQty;
        static const QString activeOrderRatio;
        static const QString deactiveOrderQty;
        static const QString deviationFromNewest;
        static const QString deviationFrom1Min;
        static const QString deviationFrom5Min;
        static const QString priceType;
        static const QString totalTarget;
        static const QString expectedPrice;
        static const QString currentTarget;
        static const QString finishedTarget;
        static const QString finishedProgress;
        static const QString execAVGPrice;
        static const QString marketAVGPrice;
        static const QString cancelRedoTimes;
        static const QString cancelRedoQty;
        static const QString finishedSchedule;
        static const QString unFinishedSchedule;
        static const QString logTriggerTime;
        static const QString logContent;
        static const QString basePrice;
        static const QString priceMargin;
        static const QString highLimitPrice;
        static const QString lowLimitPrice;
        static const QString lowLimitPosition;
        static const QString highLimitPosition;
        static const QString currentBuyPrice;
        static const QString currentSellPrice;
        static const QString buyFilledQty;
        static const QString buyFilledAvgPrice;
        static const QString buyFilledAmount;
        static const QString sellFilledQty;
        static const QString sellFilledAvgPrice;
        static const QString sellFilledAmount;
        static const QString qtyModel;
        static const QString qtySettingValue;
        static const QString qtyDeviationModel;
        static const QString qtyDeviationSettingValue;
        static const QString smallestQty;
        static const QString biggestQty;
        static const QString priceDeviationValue;
        static const QString overPriceModel;
        static const QString overPriceSettingValue;
        static const QString maxHangQty;
        static const QString AMBeginTime;
        static const QString AMEndTime;
        static const QString PMBeginTime;
        static const QString PMEndTime;
        static const QString InstTarget;
        static const QString AutoComplement;
        static const QString specifiedEntrustTime;
        static const QString entrustAtOnceFlag;
        static const QString buy1OrderQueue;
        static const QString sell1OrderQueue;
        static const QString seqAndOrder;
        static const QString totalVolumeTrade;
        static const QString buy1OrderQty;
        static const QString buy1DevideTotal;
        static const QString s1;
        static const QString s2;
        static const QString s3;
        static const QString orderFrontTen;
        static const QString priceCheck;
        static const QString cancelSignal;
        static const QString strategyClOrderID;
    };

    class VXDEFINE_EXPORT System
    {
    public:
        System();

        static const QString msgType;
        static const QString textDescription;
        static const QString refMsgType;
        static const QString businessRejectReason;
        static const QString token;
        static const QString channelID;
        static const QString ip;
        static const QString macAddr;
        static const QString hardDiskVolNumber;
        static const QString subGroupNumber;
        static const QString requestExeStatus;
        static const QString requestNumber;
        static const QString number;
        static const QString positionStr;
        static const QString createTime;
        static const QString fromTime;
        static const QString toTime;
        static const QString createDate;
        static const QString tableColumn;
        static const QString dictEntry;
        static const QString subEntry;
        static const QString dictPrompt;
        static const QString dictType;
        static const QString accessLevel;
        static const QString clientMsgID;
        static const QString pageNo;
        static const QString pageSize;
        static const QString totalSize;
        static const QString orderDir;
        static const QString dravelEncodeMethod;
        static const QString terminalID;
        static const QString otpToken;
        static const QString hasFollowup;
        static const QString subscriptionTopic;
        static const QString subscriberID;
        static const QString subscriberAgent;
        static const QString filterKey;
        static const QString filterValue;
        static const QString filterType;
        static const QString clientType;
        static const QString sysConfigKey;
        static const QString itemValue;
        static const QString sysConfigValue;
        static const QString itemValueEx;
        static const QString ReturnFlag;
        static const QString editor;
        static const QString validValMin;
        static const QString validValMax;
        static const QString createUserID;
        static const QString paraConfigType;
        static const QString intercepDateTime;
        static const QString timeStart;
        static const QString timeStop;
        static const QString businessDate;
        static const QString systemId;
        static const QString initDateTime;
        static const QString counterSpan;
        static const QString name;
        static const QString operType;
        static const QString Position;
        static const QString itemType;
        static const QString profileKey;
        static const QString profileData;
        static const QString fuzzy;
        static const QString dataKey;
        static const QString deleteFlag;
        static const QString customMsgId;
    };

    class VXDEFINE_EXPORT UserAccount
    {
    public:
        UserAccount();

        static const QString currency;
        static const QString settlCurrency;
        static const QString userName;
        static const QString usrPassword;
        static const QString userRequestType;
        static const QString newPassword;
        static const QString userStatus;
        static const QString securityExchange;
        static const QString lastLoginTime;
        static const QString userID;
        static const QString investorName;
        static const QString productName;
        static const QString loginUserId;
        static const QString lastLoginStatus;
        static const QString userType;
        static const QString organCode;
        static const QString modifiedDate;
        static const QString extSystemCode;
        static const QString extUserNo;
        static const QString extaccount1No;
        static const QString extaccount2No;
        static const QString extaccount3No;
        static const QString extaccount4No;
        static const QString extaccount5No;
        static const QString extaccount6No;
        static const QString extaccount7No;
        static const QString extSecurityExchange;
        static const QString extSecurity1No;
        static const QString extSecurity2No;
        static const QString extPassword;
        static const QString registerDate;
        static const QString cancelDate;
        static const QString externalReqType;
        static const QString sysStatus;
        static const QString organType;
        static const QString IvestorAccountType;
        static const QString productAccountType;
        static const QString assetAccountType;
        static const QString tradingAccountType;
        static const QString securityAccountType;
        static const QString regFlag;
        static const QString actCodeType;
        static const QString investorAccount;
        static const QString productAccount;
        static const QString assetAccount;
        static const QString tradingAccount;
        static const QString securityAccount;
        static const QString isMainAccount;
        static const QString seatNo;
        static const QString accountStatus;
        static const QString investType;
        static const QString reMarks;
        static const QString trafficLimit;
        static const QString userAccountBindLevel;
        static const QString CalcFutSpecFlag;
        static const QString CalcFutArbiFlag;
        static const QString CalcFutHedgFlag;
        static const QString CalcSymbol;
        static const QString RskCodeType;
        static const QString ReportSide;
        static const QString entrustProp;
        static const QString ExchangeExecType;
        static const QString ExchangeExecStat;
        static const QString HoldType;
        static const QString FundUpdateSide;
        static const QString PositionUpdateSide;
        static const QString OrderSource;
        static const QString SymbolPost;
        static const QString AssetProp;
        static const QString StrategyManaStatus;
        static const QString SgyCodeType;
        static const QString ValidValFlag;
        static const QString ValidValType;
        static const QString CalcValueType;
        static const QString CalcRangeFlag;
        static const QString timeKind;
        static const QString optionType;
        static const QString RskModelLevel;
        static const QString rskOrdType;
        static const QString AlgoManaStatus;
        static const QString rskClassType;
        static const QString rskClassCreateType;
        static const QString scanType;
        static const QString limitReverseFlag;
        static const QString CalcCancelFlag;
        static const QString RskModelStatus;
        static const QString LimitType;
        static const QString CalcdividendFlag;
        static const QString CalcdividendType;
        static const QString ValidTimeFlag;
        static const QString SgyPriceType;
        static const QString assetAccountList;
        static const QString rgroupId;
        static const QString assetAccountName;
        static const QString tradingAccountName;
        static const QString menuProperties;
        static const QString riskMark;
        static const QString accountName;
        static const QString accountCodeList;
        static const QString record;
        static const QString tradeDate;
        static const QString TimeOrder;
        static const QString TimeName;
        static const QString EnOrderType;
        static const QString EnOrderProp;
        static const QString EnSecurityType;
        static const QString EnCancelOrder;
        static const QString BindLevel;
        static const QString AuthorityType;
        static const QString menuId;
        static const QString shortcut;
        static const QString menuCaption;
        static const QString menuHint;
        static const QString menuPosition;
        static const QString menuSite;
        static const QString menuType;
        static const QString rolePerm;
        static const QString iconName;
        static const QString menuVersion;
        static const QString accontLevel;
        static const QString accontCode;
        static const QString menuPlugins;
        static const QString menuDepends;
    };

    class VXDEFINE_EXPORT quant
    {
    public:
        quant();

        static const QString researcherGroupId;
        static const QString investManagerGroupId;
        static const QString investDirectorGroupId;
        static const QString resercherConfigRequestAlterType;
        static const QString researchpId;
        static const QString researchpName;
        static const QString userGroupId;
        static const QString userGroupName;
        static const QString superiorBranchCode;
        static const QString branchName;
        static const QString parentOrganCode;
        static const QString BranchCode;
        static const QString researcherConfigAlterTypeAdd;
        static const QString researcherConfigAlterTypeDel;
    };
};
