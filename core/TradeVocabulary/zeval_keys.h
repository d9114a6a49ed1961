#pragma once

// Names of bus events, business codes, linkage events and their record keys, cache
// entries and per-module settings.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Zeval_Keys
{
public:
    Zeval_Keys();

    // Business codes of the trading modules. DazazaBusinessDataInterface::GetDazazaOrderStation
    // adds the placing module's code to the order-station text of a request; Login selects
    // the text of the login request.
    class TRADEVOCABULARY_EXPORT BusinessName
    {
    public:
        BusinessName();

        static const QString MarginTradeOpStation;
        static const QString SecurityTradeOpStation;
        static const QString MultiAccountDeskOpStation;
        static const QString StrategyNetTradingOpStation;
        static const QString StrategyStopLossOpStation;
        static const QString StrategyConditionalOrderOpStation;
        static const QString PortfolioTradingOpStation;
        static const QString AlgoTradingOpStation;
        static const QString T0Trade;
        static const QString SmartI;
        static const QString SmartICl;
        static const QString SmartII;
        static const QString SmartIICl;
        static const QString SmartY;
        static const QString SmartYCl;
        static const QString SmartQ;
        static const QString SmartQCl;
        static const QString SmartZ;
        static const QString SmartZCl;
        static const QString HighLimit_DoubleCondition;
        static const QString Strategy;
        static const QString Multi;
        static const QString QuorvinTradeOpStation;
        static const QString MobilityConditionalOpStation;
        static const QString GLDHTradeOpStation;
        static const QString StrategyTradingOpStation;
        static const QString StrategyDepositOpStation;
        static const QString NewStockSuscribeOpStation;
        static const QString OtcCommandOpStation;
        static const QString ETFTradingOpStation;
        static const QString ETFPro5OpStation;
        static const QString HKStockTradeOpStation;
        static const QString HKStockTradeOpStationInstructs;
        static const QString InstructionStockOrder;
        static const QString BondNormalTraderOrder;
        static const QString BondBigTraderOrder;
        static const QString BondFixTraderOrder;
        static const QString MarginTradeInstructionOpstation;
        static const QString AitbrageTradeInstructionOpstation;
        static const QString NormalTraderOrder;
        static const QString Repurchase;
        static const QString FuturesDesk;
        static const QString JianYiFlashTrading;
        static const QString InstructionBondNormalTraderOrder;
        static const QString InstructionBondBigTraderOrder;
        static const QString InstructionBondFixTraderOrder;
        static const QString TransferAccount;
        static const QString RevenueVoucher;
        static const QString MultiArbitrageTrade;
        static const QString SecurityProvideLoanTrade;
        static const QString SecurityProvideLoanStrategy;
        static const QString HKCirculate;
        static const QString SecProInstruction;
        static const QString T0ClosePosition;
        static const QString HKCirculateInstructs;
        static const QString InterbankBondBookkeepTrade;
        static const QString OptionTrade;
        static const QString NormalAlgoTrade;
        static const QString MarginAlgoTrade;
        static const QString Login;
    };

    // Names of the events that pages post to each other. DazazaBusinessDataInterface::
    // GetZevalEventMsgIdByStr gives each name an id at run time, counting up from
    // DazazaEventMsgID::ZEVAL_BASE_TYPE. The text identifies an event, not the member name:
    // the MARGIN_* members, for one, carry texts that begin with ZEVAL_.
    class TRADEVOCABULARY_EXPORT EventMsgName
    {
    public:
        EventMsgName();

        static const QString MARGIN_ASSET_UPDATE;
        static const QString MARGIN_Collateral_UPDATE;
        static const QString MARGIN_FinacingCompact_UPDATE;
        static const QString MARGIN_SecurityCompact_UPDATE;
        static const QString MARGIN_SecurityINFO_UPDATE;
        static const QString MARGIN_SUBJECTINFO_UPDATE;
        static const QString MARGIN_POSITION_SYMBOLDC;
        static const QString MARGIN_CONTRACT_UPDATE;
        static const QString MARGIN_ASSET_DATA_UPDATE;
        static const QString MARGIN_ORDER_UPDATA;
        static const QString MARGIN_ORDER_BORROW_UPDATA;
        static const QString MARGIN_ORDER_ACCOUNTVIEW;
        static const QString REPORTS_ACCOUNT_CHANGED;
        static const QString REPORTS_QUERY_CONDITION_CHANGED;
        static const QString REPORTS_QUERYBUTTON_STATES;
        static const QString REPORTS_EXPROT_BUTTON_INFO;
        static const QString STRATEGY_MARKET_UNCONNECTED_START;
        static const QString ALGO_INSTANCE_CREATE;
        static const QString ALGO_INSTANCE_DELETE;
        static const QString ALGO_INSTANCE_UPDATE;
        static const QString ALGO_INSTANCE_RECREATE;
        static const QString ALGO_INSTANCE_DETAIL_CLICKED;
        static const QString ALGO_INSTANCE_CREATE_SUCCESS;
        static const QString ALGO_INSTANCE_CREATE_SUCCESS_DETAIL;
        static const QString ALGO_INSTANCES_CREATE_SUCCESS;
        static const QString ALGO_CREATE_NOTIFY_OTHER_PLUGIN;
        static const QString ALGO_INSTANCE_CHANGED;
        static const QString ALGO_SYMBOL_UPDATE;
        static const QString STRATEGY_LINK_CHANGED;
        static const QString DUV_INSTANCE_CHANGED;
        static const QString ALGO_BALANCE_QTY_SHOW_TYPE_CHANGED;
        static const QString ALGO_DELETE_INSTANCE_CLEAR_DATA;
        static const QString ALGO_RUN_DETAIL_LINK;
        static const QString ALGO_DELETE_INS_SEC_CONFIRM;
        static const QString PORTFOLIOS_REFRESH_BTN_CLICKED;
        static const QString PORTFOLIOS_EXPORT_BTN_CLICKED;
        static const QString NORMALTRADE_REFRESH_BTN_CLICKED;
        static const QString NORMALTRADE_EXPORT_BTN_CLICKED;
        static const QString NORMALTRADE_COPY_BTN_CLICKED;
        static const QString NORMALTRADE_TRADINGACCOUNT_CHANGED;
        static const QString FUTURETRADING_TRADINGACCOUNT_CHANGED;
        static const QString FUTURESOPTION_TRADINGACCOUNT_CHANGED;
        static const QString FUTURETRADING_BaseData_Finish;
        static const QString STRATEGY_ENGINE_INS_CREATE_SUCCESS;
        static const QString STRATEGY_ENGINE_REAL_TIME_INDEX_CLICKED;
        static const QString INSTRUCTION_Info_Update;
        static const QString INSTRUCTION_Frozen_Update;
        static const QString INSTRUCTION_DOUBLE_UPDATE;
        static const QString INSTRUCTION_ID_CHANGE;
        static const QString INSTRUCTION_Type_Double;
        static const QString SECURITY_PROVIDE_LOAN_DAY_TRADINGACCOUNT_CHANGED;
        static const QString SECURITY_PROVIDE_LOAN_NIGHT_TRADINGACCOUNT_CHANGED;
        static const QString SECURITY_PROVIDE_LOAN_LINKAGE_VOUCHER_CHANGED;
        static const QString SECURITY_PROVIDE_LOAN_QUOTALIST_TRADE_VOUCHER;
        static const QString BONDINSTRUCTION_DOUBLE_UPDATE;
        static const QString BULKINSTRUCTION_DOUBLE_UPDATE;
        static const QString FIXEDINSTRUCTION_DOUBLE_UPDATE;
        static const QString MARGININSTRUCTION_DOUBLE_UPDATE;
        static const QString AITBRIGEINSTRUCTION_DOUBLE_UPDATE;
        static const QString HKINSTRUCTION_DOUBLE_UPDATE;
        static const QString HKSHARESINSTRUCTION_DOUBLE_UPDATE;
        static const QString SECURITYPRO_DOUBLE_UPDATE;
        static const QString REDUTION_DOUBLE_UPDATE;
        static const QString INSTRUCTION_DOUBLE_UPDATE_BATCH;
        static const QString INSTRUCTION_ALGOINSTANCEBOARD;
        static const QString INSTRUCTION_ALGOINSTANCEBOARD_ByAlgoState;
        static const QString INSTRUCTION_ALGOINSTANCEBOARD_Arbitrage;
        static const QString INSTRUCTION_ALGOJOURNAL;
        static const QString INSTRUCTION_ALGOJOURNAL_BOND;
        static const QString INSTRUCTION_ALGOJOURNAL_INITIATIVE_EXECUTE;
        static const QString INSTRUCTION_ALGOJOURNAL_REVIEW_EXECUTE;
        static const QString INSTRUCTION_ALGOJOURNAL_MARGIN;
        static const QString INSTRUCTION_ALGOJOURNAL_Arbitrage;
        static const QString INSTRUCTION_COMMON_ALGO_ACTIVE;
        static const QString INSTRUCTION_COMMON_ALGO_ByINSTRUCT_ACTIVE;
        static const QString INSTRUCTION_COMMON_ALGOLOG_ACTIVE;
        static const QString INSTRUCTION_COMMON_ALGO_CHECK;
        static const QString INSTRUCTION_COMMON_ALGO_ByINSTRUCT_CHECK;
        static const QString INSTRUCTION_COMMON_ALGOLOG_CHECK;
        static const QString INSTRUCTION_RuleInfo_Update;
        static const QString INSTRUCTION_SETTING;
        static const QString TRADING_ACCOUNT_CHANGED;
        static const QString STRATEGY_MARKET_UNCONNECTED_START_RESP;
        static const QString MultiArbitrage_INSTANCE_CHANGED;
        static const QString MultiArbitrage_INSTANCE_CLEAR;
        static const QString MultiArbitrage_CREATE_SUCCESS;
        static const QString MultiArbitrage_INSTANCE_QUOADD;
        static const QString TLLDTransMultiArbitrage;
        static const QString TLLDTransMultiArbitrageResponse;
        static const QString TLLDTransMultiArbApplication;
        static const QString TLLDTransMultiArbApplicationResponse;
        static const QString TLBuildNotifiTLLD;
        static const QString BookKeepBond_Delivery_SUCCESS;
        static const QString UPDATE_SIGNED_INFO;
        static const QString ASSET_VIEWDATA_UPDATED;
        static const QString ASSET_VIEWMENU_INIT;
        static const QString ETFTRADESETTING_ENTRUSTNUM_UPDATE;
        static const QString ETFTRADESETTING_TRADEUNIT_UPDATE;
        static const QString ETFTRADESETTING_USEDETFSHOW_UPDATE;
        static const QString ETFTRADESETTING_TRADEPRICESET_UPDATE;
        static const QString ETFTRADESETTING_BASKETDEFAULTPRICE_UPDATE;
        static const QString ETFTRADESETTING_STATECHANGE;
        static const QString ETFTRADESETTING_TRADEFEECHANGE;
        static const QString ETF_TRADINGACCOUNT_CHANGED;
        static const QString ETF_TRADINGPANNELSYMBOL_CHANGED;
        static const QString ADD_USER_SELECTED_ETF;
        static const QString REMOVE_USER_SELECTED_ETF;
        static const QString ALL_ETFLIST_LOADED;
        static const QString COMMON_ETFLIST_LOADED;
        static const QString EtfTrade_MarketLevel;
        static const QString EtfTrade_AutoPurchaseRedeem;
        static const QString EtfTrade_DealProgress;
        static const QString EtfTrade_UISettingsChange;
        static const QString CustomETFDetailList_ImportSuccess;
        static const QString ETF_QUOTA_CHANGED;
        static const QString PORT_STRATEGY_INITED;
        static const QString PORT_PORTINFO_INITED;
        static const QString PORT_BATCHINFO_INITED;
        static const QString PORT_PORT_ADD;
        static const QString PORT_PORT_ALTERED;
        static const QString PORT_PORT_DETAIL_ALTERED;
        static const QString PORT_PORT_DELETED;
        static const QString PORT_BATCH_ADD;
        static const QString PORT_BATCH_UPDATED;
        static const QString PORT_BATCH_DELETED;
        static const QString PORTFOLIOBATCH_INIT;
        static const QString StrategyEngine_FileRecord_ADD;
        static const QString StrategyEngine_FileRecord_Update;
        static const QString BondTrade_Symbol_Change;
        static const QString BondTrade_Instruction_Symbol_Change;
        static const QString Dazaza_Fundaccount_Inited;
        static const QString OTCDRTTRADEORDER;
        static const QString OTCDRTTRADECONTRACT;
        static const QString OTCDRTTRADEPOSITION;
        static const QString OTC_SOFTKEY_CHANGE;
        static const QString OTCDRTADEMANAGER;
        static const QString OTCINSERTVOUCHER;
        static const QString MQUNAT_TRANSFILEPATH;
        static const QString MQUNAT_SHOW_NEW_INSTANCE;
        static const QString MANUAL_SETTING_CHANGE;
        static const QString AWS_FILE_TRANS_FINISHED;
        static const QString MULTI_ACCOUNT_SYMBOL_LINKED;
        static const QString FUTURES_POSITION_UPDATED;
        static const QString FUTURES_POSITION_LOADED;
        static const QString FUTURES_POSITION_ADDED;
        static const QString PORTFOLIOS_SETTING_CHANGED;
        static const QString QUORVIN_SETTING_CHANGED;
        static const QString BUSI_MSG_LOADED;
        static const QString BUSI_MSG_UPDATED;
        static const QString BUSI_MSG_CENTER_OPEN;
        static const QString BUSI_MSG_ADD;
        static const QString SECURITY_ACCOUNT_SETTING_CHANGED;
        static const QString BUSI_MSG_SETTING_FINISHED;
        static const QString HOMEPAGE_PRODUCT_CLICKED;
        static const QString HOMEPAGE_PRODUCTLIST_PRODUCTNAME_CLICKED;
        static const QString BUSI_HEART_BEAT_STATISTIC;
        static const QString POP_FRESHNEWS_DIALOG;
        static const QString T0_SETTING_INIT;
        static const QString AUTOPLAN_INSTID_CHANGED;
        static const QString ClipboardMonitorSwitchEvent;
        static const QString ClientPatchUpdateEvent;
        static const QString NetThreadReconnectFailEvent;
        static const QString DuvCondExhibitInstanceChangedEvent;
        static const QString DuvCondOrderLogInfoQueryEvent;
        static const QString PRICE_CAGE_INFO_FINISH_INIT;
        static const QString FUTURES_OPTIONS_TRADING_SETTING_CHANGED;
    };

    // Names of the linkage events between linked pages; DazazaBusinessDataInterface::
    // GetLinkageEventID makes each into its event id at run time.
    class TRADEVOCABULARY_EXPORT LinkageEventMsgName
    {
    public:
        LinkageEventMsgName();

        static const QString AskBidHandiClickEvent;
        static const QString AskBidPriceClickEvent;
        static const QString AskBidDoubleClickEvent;
        static const QString RoadRepurchaseClickEvent;
        static const QString ALGO_INSTANCE_CHANGED;
    };

    class TRADEVOCABULARY_EXPORT CacheDataName
    {
    public:
        CacheDataName();

        static const QString SecurityLoanPosData;
        static const QString InstructionManager;
        static const QString BusiMsgClientId;
        static const QString HomePageProductListData;
        static const QString ClipboardData;
    };

    class TRADEVOCABULARY_EXPORT LinkageContentField
    {
    public:
        LinkageContentField();

        static const QString HandiSymbol;
        static const QString HandiPrice;
        static const QString HandiFlag;
        static const QString HandiLevel;
        static const QString HandiVolumn;
        static const QString RoadSide;
        static const QString RoadTrader;
        static const QString RoadSecurityId;
        static const QString RoadSecurityName;
        static const QString RoadExchange;
        static const QString RoadAmount;
        static const QString RoadTotalAmount;
        static const QString RoadRate;
        static const QString RoadDays;
        static const QString RoadRate2;
        static const QString RoadActualDays;
        static const QString RoadEntrustAmount;
        static const QString RoadFirstDate;
        static const QString RoadLastDate;
        static const QString RoadPlan;
        static const QString RoadOppoAgencyName;
    };

    class TRADEVOCABULARY_EXPORT ModuleSettingNameField
    {
    public:
        ModuleSettingNameField();

        static const QString NormalTrade;
        static const QString MarginTrade;
        static const QString MultiTrade;
        static const QString HKStockTrade;
        static const QString HCirculateTrade;
        static const QString MarginTradeIns;
        static const QString MultiTradeIns;
        static const QString HKStockTradeIns;
        static const QString HCirculateTradeIns;
        static const QString MultiTradeBjIns;
        static const QString SecurityProvideLoanTrade;
        static const QString NormalTradeAlgo;
        static const QString MarginTradeAlgo;
        static const QString BondTrade;
        static const QString BulkTrade;
        static const QString BondFixTrade;
        static const QString BondTradeIns;
        static const QString BulkTradeIns;
        static const QString BondFixTradeIns;
        static const QString SZBondFixIncome;
        static const QString MarginInsTrade;
    };

    class TRADEVOCABULARY_EXPORT EventParamKey
    {
    public:
        EventParamKey();

        static const QString ClipboardMonitorSwitch;
    };
};
