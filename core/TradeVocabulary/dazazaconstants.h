#pragma once

// Client constants: per-user setting keys, dictionary sections, date and time formats,
// template kinds, page plug-in ids and page properties, policy service paths.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT DazazaConstants
{
public:
    DazazaConstants();

    static const QString AssignGateWayMode;
    static const QString MdcTcpCandiGateList;

    class TRADEVOCABULARY_EXPORT DateTimeFormatString
    {
    public:
        DateTimeFormatString();

        static const QString EXPORT_DATE_FROMAT;
        static const QString EXPORT_DATE_TIME_FORMAT;
        static const QString SHORT_DATE_FORMAT;
        static const QString STD_DATE_FORMAT;
        static const QString STD_DATE_TIME_FORMAT;
        static const QString STD_TIME_FORMAT;
        static const QString SYS_BUSI_DATE_FORMAT;
        static const QString TRANS_DATE_FROMAT;
        static const QString TRANS_TIME_FORMAT;
    };

    class TRADEVOCABULARY_EXPORT DictionaryKey
    {
    public:
        DictionaryKey();

        static const QString AgreementDownloadCheck;
        static const QString AgreementFlag;
        static const QString Algo2BusiMessageDict;
        static const QString ArbitrageExeStatus;
        static const QString ArbitrageSideDict;
        static const QString CodeLengthDict;
        static const QString CustomerExchange2Broker;
        static const QString exchangeChineseName;
        static const QString ExhibitProbabilityDict;
        static const QString ExtSystemCodeKey;
        static const QString FundAccountAssetProp;
        static const QString HkFundPriceUnitDict;
        static const QString HkStockPriceUnitDict;
        static const QString InputStatusStyleFlag;
        static const QString InsBuyUnlimiPxCfg;
        static const QString investType;
        static const QString Markert2SymbolPost;
        static const QString MarketPriceTypeDict;
        static const QString DazazaBusiMsgDefaultSetting;
        static const QString DazazaBusiMsgTypeDict;
        static const QString NetStatBufferSize;
        static const QString NetStatBufferTime;
        static const QString NetStatMinMsgLength;
        static const QString NetUploadCfgSection;
        static const QString optionCoveredFlag;
        static const QString optionHoldType;
        static const QString optionType;
        static const QString PassStatusKey;
        static const QString positionEffect;
        static const QString QuestionnaireSpecialDict;
        static const QString SecurityInfoState;
        static const QString SecurityLoanContractExhibitStatus;
        static const QString SecurityLoanContractStatusByMultiExhibit;
        static const QString SecurityLoanContractType;
        static const QString SecurityLoanHistoryContractStatus;
        static const QString SideDict;
        static const QString SideUnion2AlgoDefines;
        static const QString SideUnionCondDict;
        static const QString sideUnionKey;
        static const QString SideUnionOrderDict;
        static const QString symbolPostChineseName;
        static const QString symbolPostExchange;
        static const QString TemplateFileTag;
    };

    class TRADEVOCABULARY_EXPORT DazazaPluginData
    {
    public:
        DazazaPluginData();

        static const QString TableDataMapCfg;
    };

    class TRADEVOCABULARY_EXPORT SettingFieldName
    {
    public:
        SettingFieldName();

        static const QString AccountListOrder;
        static const QString AlgoNormalOrderType;
        static const QString HasSignMarginExhibitContract;
        static const QString MarginBondSupport;
        static const QString MarginTrade_CDirectionKey;
        static const QString MarginTrade_DCDirectionKey;
        static const QString MarginTrade_DefaultEntrustTypeBuy;
        static const QString MarginTrade_DefaultEntrustTypeSell;
        static const QString MarginTrade_EnsureKey;
        static const QString OptionTrade_Acquiesced_PriceType;
        static const QString PopKeyMonitorSymbolDlg;
        static const QString PopSystemNoticeDlg;
        static const QString DUVContractPageSize;
        static const QString SaveAccountLock;
        static const QString SaveOrderSide;
        static const QString SavePriceType;
        static const QString SaveSideType;
        static const QString SaveSideTypeLock;
        static const QString SaveSymbol;
        static const QString SaveTradingAccount;
        static const QString SaveUnit;

        class TRADEVOCABULARY_EXPORT AlgoTradeSetting
        {
        public:
            AlgoTradeSetting();

            static const QString algoCreateRet;
            static const QString AlgoInstanceDelete2Confirm;
            static const QString AlgoParamTipInfo;
            static const QString AlgoRunDetailLink;
        };

        class TRADEVOCABULARY_EXPORT BaseTradeSetting
        {
        public:
            BaseTradeSetting();

            static const QString AdjustUnitList;
            static const QString BaseTradeSetPriceUnit;
            static const QString ConvertibleBondMaxQty;
            static const QString CustomerAmountList;
            static const QString CustomerQtyList;
            static const QString NonConvertibleBondMaxQty;
            static const QString ShowBuySellRatio;
            static const QString StockAndEtfMaxQty;
        };

        // The ETF trading page (EtfTrade_*, and three keys spelt EtrTrade_*), the ETF arbitrage
        // calculation (EtfProWu_*, EtfProPz_*) and the price cage. The fee keys also name the
        // entries of the JSON object stored under EtfTrade_FeeSettings.
        class TRADEVOCABULARY_EXPORT ETFTradeSetting
        {
        public:
            ETFTradeSetting();

            static const QString EtfProPz_CalcFreq;
            static const QString EtfProWu_DefaultBuyBasketPriceType;
            static const QString EtfProWu_DefaultBuyBasketReorderPriceType;
            static const QString EtfProWu_DefaultCrossAutoRedeem;
            static const QString EtfProWu_DefaultOneKeyHighSellPriceType;
            static const QString EtfProWu_DefaultSellBasketPriceType;
            static const QString EtfProWu_DefaultSellBasketReorderPriceType;
            static const QString EtfProWu_DefaultShowFloatQuotationDlg;
            static const QString EtfProWu_DefaultTradingAccount;
            static const QString EtfProWu_EnableBuyETFWithoutConfirm;
            static const QString EtfProPz_EnableCalcHighMode;
            static const QString EtfProPz_UseCoreNum;
            static const QString EtfTrade_AutoPurchase;
            static const QString EtfTrade_AutoRedeem;
            static const QString EtfTrade_AutoRedeemPurchaseFinishRemind;
            static const QString EtfTrade_AutoResetOneUnit;
            static const QString EtfTrade_AutoSwitchWithdrawalInterface;
            static const QString EtfTrade_BuyBasketUsingPositions;
            static const QString EtfTrade_CancelAndOrderConfirm;
            static const QString EtfTrade_DefaultBuyBasketPriceType;
            static const QString EtfTrade_DefaultBuyBasketPriceTypeNew;
            static const QString EtfTrade_DefaultSellBasketPriceType;
            static const QString EtfTrade_DefaultSellBasketPriceTypeNew;
            static const QString EtfTrade_DownStocksNotBuy;
            static const QString EtfTrade_EnableOrderBookMode;
            static const QString EtfTrade_EntrustNotConfirmKey;
            static const QString EtfTrade_ETFBuyFee_SH;
            static const QString EtfTrade_ETFBuyFee_SZ;
            static const QString EtfTrade_ETFPurchaseFee_SH;
            static const QString EtfTrade_ETFPurchaseFee_SZ;
            static const QString EtfTrade_ETFPurchaseRedeemTransferFee_SH;
            static const QString EtfTrade_ETFPurchaseRedeemTransferFee_SZ;
            static const QString EtfTrade_ETFRedeemFee_SH;
            static const QString EtfTrade_ETFRedeemFee_SZ;
            static const QString EtfTrade_ETFSellFee_SH;
            static const QString EtfTrade_ETFSellFee_SZ;
            static const QString EtfTrade_FeeEnable;
            static const QString EtfTrade_FeeSettings;
            static const QString EtfTrade_FeeSettingsDefault;
            static const QString EtfTrade_FrequentUsedEntrutNum;
            static const QString EtfTrade_MarketLevel;
            static const QString EtfTrade_MinEntrustNum;
            static const QString EtfTrade_MoneyScale;
            static const QString EtfTrade_RedemptionNotConfirmKey;
            static const QString EtfTrade_SciTechGEMQuickBuyPriceScale;
            static const QString EtfTrade_SciTechGEMQuickSellPriceScale;
            static const QString EtfTrade_SellBasketAvailableNum;
            static const QString EtfTrade_SellByCanUseQty;
            static const QString EtfTrade_SHETFStockFee_SZ;
            static const QString EtfTrade_ShowBusinessdetail;
            static const QString EtfTrade_ShowCommonlyUsedETF;
            static const QString EtfTrade_ShowCommonlyUsedQty;
            static const QString EtfTrade_ShowEntrustmentdetail;
            static const QString EtfTrade_ShowETFDiscountProfit;
            static const QString EtfTrade_ShowWithdrawalEntrust;
            static const QString EtfTrade_StockBuyFee_SH;
            static const QString EtfTrade_StockBuyFee_SZ;
            static const QString EtfTrade_StockSellFee_SH;
            static const QString EtfTrade_StockSellFee_SZ;
            static const QString EtfTrade_StockSellStampFee_SH;
            static const QString EtfTrade_StockSellStampFee_SZ;
            static const QString EtfTrade_StockTransferFee_SH;
            static const QString EtfTrade_StockTransferFee_SZ;
            static const QString EtfTrade_SZETFStockFee_SH;
            static const QString EtfTrade_UpStocksNotSell;
            static const QString EtfTrade_VerifyMoney;
            static const QString EtrTrade_FrequentUsedEntrutNumWithSpace;
            static const QString EtrTrade_FrequentUsedTradeUnit;
            static const QString EtrTrade_FrequentUsedTradeUnitWithSpace;
            static const QString Self_AllPriceCageApply;
            static const QString Self_AllPriceCageMap;
        };

        class TRADEVOCABULARY_EXPORT FuturesDeskSetting
        {
        public:
            FuturesDeskSetting();

            static const QString BackHandConfirm;
            static const QString BackHandNumber;
            static const QString BackHandPrcieType;
            static const QString CancelOrderConfirm;
            static const QString ChangeOrderConfirm;
            static const QString ChangeOrderPrcieType;
            static const QString FirstTradingAccount;
            static const QString FullPlaneConfirm;
            static const QString FullPlanePrcieType;
            static const QString LockPositionConfirm;
            static const QString LockPositionNumber;
            static const QString LockPositionPrcieType;
            static const QString OrderConfirm;
            static const QString PlaceOrderNumber;
            static const QString PlaceOrderPrcieType;
        };

        // The options-on-futures order page: the futures desk keys prefixed FuturesOptionDesk_,
        // with order splitting, the shortcut-key habit and the first trading account.
        class TRADEVOCABULARY_EXPORT FuturesOptionSetting
        {
        public:
            FuturesOptionSetting();

            static const QString FuturesOption_FirstTradingAccount;
            static const QString FuturesOptionDesk_Acquiesced_PriceType;
            static const QString FuturesOptionDesk_BackHandConfirm;
            static const QString FuturesOptionDesk_BackHandNumber;
            static const QString FuturesOptionDesk_BackHandPrcieType;
            static const QString FuturesOptionDesk_CancelOrderConfirm;
            static const QString FuturesOptionDesk_ChangeOrderConfirm;
            static const QString FuturesOptionDesk_ChangeOrderPrcieType;
            static const QString FuturesOptionDesk_FullPlaneConfirm;
            static const QString FuturesOptionDesk_FullPlanePrcieType;
            static const QString FuturesOptionDesk_LockHandNumber;
            static const QString FuturesOptionDesk_LockPositionConfirm;
            static const QString FuturesOptionDesk_LockPositionPrcieType;
            static const QString FuturesOptionDesk_ManualSpiltTrade_EachKey;
            static const QString FuturesOptionDesk_ManualSpiltTrade_EnableKey;
            static const QString FuturesOptionDesk_ManualSpiltTrade_IntervalKey;
            static const QString FuturesOptionDesk_ManualSpiltTrade_MaxKey;
            static const QString FuturesOptionDesk_OrderConfirm;
            static const QString FuturesOptionDesk_PlaceOrderNumber;
            static const QString FuturesOptionDesk_PlaceOrderPrcieType;
            static const QString FuturesOptionDesk_TreeKeyFourKeyHabitKey;
        };

        class TRADEVOCABULARY_EXPORT GlobalTradeSetting
        {
        public:
            GlobalTradeSetting();

            static const QString BaseTrade_BalanceAndQtyShowType;
            static const QString GlobalTrade_RevokeRemindKey;
            static const QString HandiDoubleClickOper;
            static const QString OrderColorDiffByState;
        };

        class TRADEVOCABULARY_EXPORT PorfolioTradeSetting
        {
        public:
            PorfolioTradeSetting();

            static const QString PortBackupDir;
            static const QString PortCancelReOrderWndConfirm;
            static const QString PortDeleteFlag;
            static const QString PortLimitDowNoBuy;
            static const QString PortLimitUpNoSell;
            static const QString PortOrderConfirm;
            static const QString PortReOrderWndConfirm;
            static const QString PortScanDir;
            static const QString PortScanFlag;
            static const QString PortShowFilePathFlag;
            static const QString PortStaNineInput;
        };

        class TRADEVOCABULARY_EXPORT QuorvinSetting
        {
        public:
            QuorvinSetting();

            static const QString DownloadAlgoInfo;
            static const QString DownloadAlgoInstProcRange;
            static const QString DownloadAlgoInstTimeInterval;
            static const QString QuorvinManualInterventionDownloadDir;
            static const QString QuorvinStragyAutoStart;
            static const QString QuorvinStragyAutoStartInitialStatus;
        };

        class TRADEVOCABULARY_EXPORT SystemSetting
        {
        public:
            SystemSetting();

            static const QString ClipboardMonitorSwitch;
            static const QString DefaultDir;
            static const QString DefaultExportFileType;
            static const QString DefaultTemplateSuffix;
            static const QString SKIN_FRIST_SET;
        };

        // A setting group that holds no keys yet.
        class TRADEVOCABULARY_EXPORT StrategyTradeSetting
        {
        public:
            StrategyTradeSetting();
        };
    };

    class TRADEVOCABULARY_EXPORT SystemMsgJsonKey
    {
    public:
        SystemMsgJsonKey();

        static const QString content;
        static const QString endTime;
        static const QString startTime;
        static const QString type;
    };

    class TRADEVOCABULARY_EXPORT TemplateFileType
    {
    public:
        TemplateFileType();

        static const QString AlgoBatchMulti;
        static const QString AlgoBatchSingle;
        static const QString AlgoCreate;
        static const QString AppraiseReport;
        static const QString ArbitrageNormal;
        static const QString ArbitragePortfolio;
        static const QString ArbitrageRotation;
        static const QString PortfolioAlgo;
        static const QString PortfolioNormal;
        static const QString PortfolioPosAdjust;
        static const QString RepoAssist;
        static const QString DuvBatchCancelOrder;
        static const QString DuvBatchExhibit;
        static const QString DuvBatchFinish;
        static const QString DuvBatchOrder;
        static const QString DuvBatchTransfer;
        static const QString DuvCondExhibit;
        static const QString DuvCondOrder;
        static const QString DuvCondOrderPro;
        static const QString SmartCreate;
        static const QString StrategyBatch;
    };
};

class TRADEVOCABULARY_EXPORT DazazaPluginID
{
public:
    DazazaPluginID();

    static const QString ETFBASKETPANNEL;
    static const QString ETFDCOMMONPANNEL;
    static const QString ETFDETAILPANNEL;
    static const QString ETFDTOTALPANNEL;
    static const QString ETFDTRADEPANNEL;
    static const QString FUTUTESQUOTATIONVIEW;
    static const QString FUTUTESTRADEPANEL;
    static const QString HOMEPAGEPRODUCTLIST;
    static const QString MARGINTRADEPANEL;
    static const QString MULTIACCOUNTDESKPANEL;
    static const QString PRODUCTREPORTSDYNAMIC;
    static const QString SECURITYLOANPOSITIONPANEL;
    static const QString STRATEGYINSTANCEMANAGER;

    // The futures desk and the futures quote list under the names their pages use.
    static const QString FUTUTESDESKPANEL;
    static const QString FUTUTESQUOTELIST;
};

class TRADEVOCABULARY_EXPORT Dazaza_PluginInterfaceProp
{
public:
    Dazaza_PluginInterfaceProp();

    static const QString AccountFilterShow;
    static const QString AccountShowMode;
    static const QString BottomWidgetShow;
    static const QString CustomerCompositeFilter;
    static const QString CustomerHeadList;
    static const QString CustomerMultiFilter;
    static const QString CustomerSingleFilter;
    static const QString ExportBtnShow;
    static const QString GatherBtnsShow;
    static const QString OperateBtnShow;
    static const QString OrderStatusFilterShow;
    static const QString SymbolFilterShow;
    static const QString TopWidgetShow;
};

class TRADEVOCABULARY_EXPORT Dazaza_PluginBusinessProp
{
public:
    Dazaza_PluginBusinessProp();

    static const QString FundAccountList;
    static const QString FundAccountProp;
    static const QString MultiRecordUpdate;
    static const QString SingleRecordUpdate;
};

class TRADEVOCABULARY_EXPORT PolicyVersionNet
{
public:
    PolicyVersionNet();

    static const QString HttpRequest_DownloadPrivacyPolicy;
    static const QString HttpRequest_DownloadUserAgreement;
    static const QString HttpRequest_GetNewVersionIDs;
    static constexpr int POLICYNUM = 2;
};

class TRADEVOCABULARY_EXPORT InstructionSetting
{
public:
    InstructionSetting();

    static const QString Instruction_account;
    static const QString Instruction_state;
    static const QString InstructionConvertibleBondMaxQty;
    static const QString InstructionNonConvertibleBondMaxQty;
    static const QString InstructionPrice;
    static const QString InstructionSplitOrderEnable;
    static const QString InstructionStockAndEtfMaxQty;
};
