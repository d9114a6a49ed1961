#include <TradeVocabulary/dazazaconstants.h>

DazazaConstants::DazazaConstants() = default;

const QString DazazaConstants::AssignGateWayMode = QStringLiteral("Assign");
const QString DazazaConstants::MdcTcpCandiGateList = QStringLiteral("MdcTcpCandiGateList");

DazazaConstants::DateTimeFormatString::DateTimeFormatString() = default;

const QString DazazaConstants::DateTimeFormatString::EXPORT_DATE_FROMAT = QStringLiteral("yyyyMMdd");
const QString DazazaConstants::DateTimeFormatString::EXPORT_DATE_TIME_FORMAT = QStringLiteral("yyyyMMddhhmmss");
const QString DazazaConstants::DateTimeFormatString::SHORT_DATE_FORMAT = QStringLiteral("yy-MM-dd");
const QString DazazaConstants::DateTimeFormatString::STD_DATE_FORMAT = QStringLiteral("yyyy-MM-dd");
const QString DazazaConstants::DateTimeFormatString::STD_DATE_TIME_FORMAT = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString DazazaConstants::DateTimeFormatString::STD_TIME_FORMAT = QStringLiteral("hh:mm:ss");
const QString DazazaConstants::DateTimeFormatString::SYS_BUSI_DATE_FORMAT = QStringLiteral("yyyyMMdd");
const QString DazazaConstants::DateTimeFormatString::TRANS_DATE_FROMAT = QStringLiteral("yyyyMMdd");
const QString DazazaConstants::DateTimeFormatString::TRANS_TIME_FORMAT = QStringLiteral("hhmmss");

DazazaConstants::DictionaryKey::DictionaryKey() = default;

const QString DazazaConstants::DictionaryKey::AgreementDownloadCheck = QStringLiteral("DownloadCheck");
const QString DazazaConstants::DictionaryKey::AgreementFlag = QStringLiteral("Agreement");
const QString DazazaConstants::DictionaryKey::Algo2BusiMessageDict = QStringLiteral("Algo2BusiMessageDict");
const QString DazazaConstants::DictionaryKey::ArbitrageExeStatus = QStringLiteral("ArbitrageExeStatus");
const QString DazazaConstants::DictionaryKey::ArbitrageSideDict = QStringLiteral("ArbitrageSideDict");
const QString DazazaConstants::DictionaryKey::CodeLengthDict = QStringLiteral("CodeLengthByMarket");
const QString DazazaConstants::DictionaryKey::CustomerExchange2Broker = QStringLiteral("CustomerExchangeTable");
const QString DazazaConstants::DictionaryKey::exchangeChineseName = QStringLiteral("TransExchangeToMarketName");
const QString DazazaConstants::DictionaryKey::ExhibitProbabilityDict = QStringLiteral("ExhibitProbability");
const QString DazazaConstants::DictionaryKey::ExtSystemCodeKey = QStringLiteral("ExtSystemCodeKey");
const QString DazazaConstants::DictionaryKey::FundAccountAssetProp = QStringLiteral("FundAccountAssetProp");
const QString DazazaConstants::DictionaryKey::HkFundPriceUnitDict = QStringLiteral("HkFundPriceUnit");
const QString DazazaConstants::DictionaryKey::HkStockPriceUnitDict = QStringLiteral("HkStockPriceUnit");
const QString DazazaConstants::DictionaryKey::InputStatusStyleFlag = QStringLiteral("InputStatusStyle");
const QString DazazaConstants::DictionaryKey::InsBuyUnlimiPxCfg = QStringLiteral("InstructionUnlimitCfg");
const QString DazazaConstants::DictionaryKey::investType = QStringLiteral("investType");
const QString DazazaConstants::DictionaryKey::Markert2SymbolPost = QStringLiteral("SymbolPostByMarket");
const QString DazazaConstants::DictionaryKey::MarketPriceTypeDict = QStringLiteral("MarketPriceType");
const QString DazazaConstants::DictionaryKey::DazazaBusiMsgDefaultSetting = QStringLiteral("DazazaBusiMsgDefaultSetting");
const QString DazazaConstants::DictionaryKey::DazazaBusiMsgTypeDict = QStringLiteral("DazazaBusiMsgTypeDict");
const QString DazazaConstants::DictionaryKey::NetStatBufferSize = QStringLiteral("bufferSize");
const QString DazazaConstants::DictionaryKey::NetStatBufferTime = QStringLiteral("bufferTime");
const QString DazazaConstants::DictionaryKey::NetStatMinMsgLength = QStringLiteral("messageMinLength");
const QString DazazaConstants::DictionaryKey::NetUploadCfgSection = QStringLiteral("NetUploadCfg");
const QString DazazaConstants::DictionaryKey::optionCoveredFlag = QStringLiteral("OptionCoveredFlag");
const QString DazazaConstants::DictionaryKey::optionHoldType = QStringLiteral("OptionHoldType");
const QString DazazaConstants::DictionaryKey::optionType = QStringLiteral("OptionType");
const QString DazazaConstants::DictionaryKey::PassStatusKey = QStringLiteral("PassStatusKey");
const QString DazazaConstants::DictionaryKey::positionEffect = QStringLiteral("positionEffect");
const QString DazazaConstants::DictionaryKey::QuestionnaireSpecialDict = QStringLiteral("QuestionnaireSpecial");
const QString DazazaConstants::DictionaryKey::SecurityInfoState = QStringLiteral("SecurityInfoState");
const QString DazazaConstants::DictionaryKey::SecurityLoanContractExhibitStatus = QStringLiteral("SecurityLoanContractExhibitStatus");
const QString DazazaConstants::DictionaryKey::SecurityLoanContractStatusByMultiExhibit = QStringLiteral("SecurityLoanContractStatusByMultiExhibit");
const QString DazazaConstants::DictionaryKey::SecurityLoanContractType = QStringLiteral("SecurityLoanContractType");
const QString DazazaConstants::DictionaryKey::SecurityLoanHistoryContractStatus = QStringLiteral("SecurityLoanHistoryContractStatus");
const QString DazazaConstants::DictionaryKey::SideDict = QStringLiteral("SideDict");
const QString DazazaConstants::DictionaryKey::SideUnion2AlgoDefines = QStringLiteral("SideUnion2AlgoDefines");
const QString DazazaConstants::DictionaryKey::SideUnionCondDict = QStringLiteral("SideUnionCondDict");
const QString DazazaConstants::DictionaryKey::sideUnionKey = QStringLiteral("SideUnion");
const QString DazazaConstants::DictionaryKey::SideUnionOrderDict = QStringLiteral("SideUnionOrderDict");
const QString DazazaConstants::DictionaryKey::symbolPostChineseName = QStringLiteral("TransSymbolPostToMarketName");
const QString DazazaConstants::DictionaryKey::symbolPostExchange = QStringLiteral("TransSymbolPostToExchange");
const QString DazazaConstants::DictionaryKey::TemplateFileTag = QStringLiteral("TemplateFileTag");

DazazaConstants::DazazaPluginData::DazazaPluginData() = default;

const QString DazazaConstants::DazazaPluginData::TableDataMapCfg = QStringLiteral("TableDataMap");

DazazaConstants::SettingFieldName::SettingFieldName() = default;

const QString DazazaConstants::SettingFieldName::AccountListOrder = QStringLiteral("AccountListOrder");
const QString DazazaConstants::SettingFieldName::AlgoNormalOrderType = QStringLiteral("algoOrNormal");
const QString DazazaConstants::SettingFieldName::HasSignMarginExhibitContract = QStringLiteral("HasSignMarginExhibitContract");
const QString DazazaConstants::SettingFieldName::MarginBondSupport = QStringLiteral("MarginBondSupport");
const QString DazazaConstants::SettingFieldName::MarginTrade_CDirectionKey = QStringLiteral("MarginTrade_CDirectionKey");
const QString DazazaConstants::SettingFieldName::MarginTrade_DCDirectionKey = QStringLiteral("MarginTrade_DCDirectionKey");
const QString DazazaConstants::SettingFieldName::MarginTrade_DefaultEntrustTypeBuy = QStringLiteral("MarginTrade_DefaultEntrustTypeBuy");
const QString DazazaConstants::SettingFieldName::MarginTrade_DefaultEntrustTypeSell = QStringLiteral("MarginTrade_DefaultEntrustTypeSell");
const QString DazazaConstants::SettingFieldName::MarginTrade_EnsureKey = QStringLiteral("MarginTrade_EnsureKey");
const QString DazazaConstants::SettingFieldName::OptionTrade_Acquiesced_PriceType = QStringLiteral("OptionTrade_Acquiesced_PriceType");
const QString DazazaConstants::SettingFieldName::PopKeyMonitorSymbolDlg = QStringLiteral("PopKeyMonitorSymbolDlg");
const QString DazazaConstants::SettingFieldName::PopSystemNoticeDlg = QStringLiteral("PopNotice");
const QString DazazaConstants::SettingFieldName::DUVContractPageSize = QStringLiteral("DUVContractPageSize");
const QString DazazaConstants::SettingFieldName::SaveAccountLock = QStringLiteral("AccountLock");
const QString DazazaConstants::SettingFieldName::SaveOrderSide = QStringLiteral("Side");
const QString DazazaConstants::SettingFieldName::SavePriceType = QStringLiteral("priceType");
const QString DazazaConstants::SettingFieldName::SaveSideType = QStringLiteral("sideType");
const QString DazazaConstants::SettingFieldName::SaveSideTypeLock = QStringLiteral("SideTypeLock");
const QString DazazaConstants::SettingFieldName::SaveSymbol = QStringLiteral("symbol");
const QString DazazaConstants::SettingFieldName::SaveTradingAccount = QStringLiteral("TradingAccount");
const QString DazazaConstants::SettingFieldName::SaveUnit = QStringLiteral("danwei");

DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoTradeSetting() = default;

const QString DazazaConstants::SettingFieldName::AlgoTradeSetting::algoCreateRet = QStringLiteral("algoCreateRet");
const QString DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoInstanceDelete2Confirm = QStringLiteral("AlgoInstanceDelete2Confirm");
const QString DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoParamTipInfo = QStringLiteral("AlgoParamTipInfo");
const QString DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoRunDetailLink = QStringLiteral("AlgoRunDetailLink");

DazazaConstants::SettingFieldName::BaseTradeSetting::BaseTradeSetting() = default;

const QString DazazaConstants::SettingFieldName::BaseTradeSetting::AdjustUnitList = QStringLiteral("adjustUnitList");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::BaseTradeSetPriceUnit = QStringLiteral("baseTradeSetPriceUnit");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::ConvertibleBondMaxQty = QStringLiteral("convertibleBondMaxQty");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::CustomerAmountList = QStringLiteral("customerAmountList");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::CustomerQtyList = QStringLiteral("customerQtyList");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::NonConvertibleBondMaxQty = QStringLiteral("nonConvertibleBondMaxQty");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::ShowBuySellRatio = QStringLiteral("showBuySellRatio");
const QString DazazaConstants::SettingFieldName::BaseTradeSetting::StockAndEtfMaxQty = QStringLiteral("stockAndEtfMaxQty");

DazazaConstants::SettingFieldName::ETFTradeSetting::ETFTradeSetting() = default;

const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProPz_CalcFreq = QStringLiteral("EtfProPz_CalcFreq");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultBuyBasketPriceType = QStringLiteral("EtfProWu_DefaultBuyBasketPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultBuyBasketReorderPriceType = QStringLiteral("EtfProWu_DefaultBuyBasketReorderPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultCrossAutoRedeem = QStringLiteral("EtfProWu_DefaultCrossAutoRedeem");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultOneKeyHighSellPriceType = QStringLiteral("EtfProWu_DefaultOneKeyHighSellPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultSellBasketPriceType = QStringLiteral("EtfProWu_DefaultSellBasketPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultSellBasketReorderPriceType = QStringLiteral("EtfProWu_DefaultSellBasketReorderPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultShowFloatQuotationDlg = QStringLiteral("EtfProWu_DefaultShowFloatQuotationDlg");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultTradingAccount = QStringLiteral("EtfProWu_DefaultTradingAccount");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_EnableBuyETFWithoutConfirm = QStringLiteral("EtfProWu_EnableBuyETFWithoutConfirm");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProPz_EnableCalcHighMode = QStringLiteral("EtfProPz_EnableCalcHighMode");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProPz_UseCoreNum = QStringLiteral("EtfProPz_UseCoreNum");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoPurchase = QStringLiteral("EtfTrade_AutoPurchase");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoRedeem = QStringLiteral("EtfTrade_AutoRedeem");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoRedeemPurchaseFinishRemind = QStringLiteral("EtfTrade_AutoRedeemPurchaseFinishRemind");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoResetOneUnit = QStringLiteral("EtfTrade_AutoResetOneUnit");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoSwitchWithdrawalInterface = QStringLiteral("EtfTrade_AutoSwitchWithdrawalInterface");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_BuyBasketUsingPositions = QStringLiteral("EtfTrade_BuyBasketUsingPositions");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_CancelAndOrderConfirm = QStringLiteral("EtfTrade_CancelAndOrderConfirm");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultBuyBasketPriceType = QStringLiteral("EtfTrade_DefaultBuyBasketPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultBuyBasketPriceTypeNew = QStringLiteral("EtfTrade_DefaultBuyBasketPriceTypeNew");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultSellBasketPriceType = QStringLiteral("EtfTrade_DefaultSellBasketPriceType");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultSellBasketPriceTypeNew = QStringLiteral("EtfTrade_DefaultSellBasketPriceTypeNew");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DownStocksNotBuy = QStringLiteral("EtfTrade_DownStocksBuy");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_EnableOrderBookMode = QStringLiteral("EtfTrade_EnableOrderBookMode");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_EntrustNotConfirmKey = QStringLiteral("EtfTrade_EntrustSecondConfirmKey");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFBuyFee_SH = QStringLiteral("EtfTrade_ETFBuyFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFBuyFee_SZ = QStringLiteral("EtfTrade_ETFBuyFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseFee_SH = QStringLiteral("EtfTrade_ETFPurchaseFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseFee_SZ = QStringLiteral("EtfTrade_ETFPurchaseFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseRedeemTransferFee_SH = QStringLiteral("EtfTrade_ETFPurchaseRedeemTransferFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseRedeemTransferFee_SZ = QStringLiteral("EtfTrade_ETFPurchaseRedeemTransferFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFRedeemFee_SH = QStringLiteral("EtfTrade_ETFRedeemFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFRedeemFee_SZ = QStringLiteral("EtfTrade_ETFRedeemFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFSellFee_SH = QStringLiteral("EtfTrade_ETFSellFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFSellFee_SZ = QStringLiteral("EtfTrade_ETFSellFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeEnable = QStringLiteral("EtfTrade_FeeEnable");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeSettings = QStringLiteral("EtfTrade_NewFeeSettings");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeSettingsDefault = QStringLiteral("EtfTrade_NewFeeSettingsDefault");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FrequentUsedEntrutNum = QStringLiteral("EtfTrade_FrequentUsedEntrutNum");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_MarketLevel = QStringLiteral("EtfTrade_MarketLevel");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_MinEntrustNum = QStringLiteral("EtfTrade_MinEntrustNum");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_MoneyScale = QStringLiteral("EtfTrade_MoneyScale");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_RedemptionNotConfirmKey = QStringLiteral("EtfTrade_RedemptionConfirmKey");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SciTechGEMQuickBuyPriceScale = QStringLiteral("EtfTrade_SciTechGEMQuickBuyPriceScale");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SciTechGEMQuickSellPriceScale = QStringLiteral("EtfTrade_SciTechGEMQuickSellPriceScale");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SellBasketAvailableNum = QStringLiteral("EtfTrade_SellBasketAvailableNum");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SellByCanUseQty = QStringLiteral("EtfTrade_SellByCanUseQty");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SHETFStockFee_SZ = QStringLiteral("EtfTrade_SHETFStockFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowBusinessdetail = QStringLiteral("EtfTrade_ShowBusinessdetail");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowCommonlyUsedETF = QStringLiteral("EtfTrade_ShowCommonlyUsedETF");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowCommonlyUsedQty = QStringLiteral("EtfTrade_ShowCommonlyUsedQty");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowEntrustmentdetail = QStringLiteral("EtfTrade_ShowEntrustmentdetail");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowETFDiscountProfit = QStringLiteral("EtfTrade_ShowETFDiscountProfit");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowWithdrawalEntrust = QStringLiteral("EtfTrade_ShowWithdrawalEntrust");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockBuyFee_SH = QStringLiteral("EtfTrade_StockBuyFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockBuyFee_SZ = QStringLiteral("EtfTrade_StockBuyFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellFee_SH = QStringLiteral("EtfTrade_StockSellFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellFee_SZ = QStringLiteral("EtfTrade_StockSellFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellStampFee_SH = QStringLiteral("EtfTrade_StockSellStampFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellStampFee_SZ = QStringLiteral("EtfTrade_StockSellStampFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockTransferFee_SH = QStringLiteral("EtfTrade_StockTransferFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockTransferFee_SZ = QStringLiteral("EtfTrade_StockTransferFee_SZ");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SZETFStockFee_SH = QStringLiteral("EtfTrade_SZETFStockFee_SH");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_UpStocksNotSell = QStringLiteral("EtfTrade_StocksSell");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_VerifyMoney = QStringLiteral("EtfTrade_VerifyMoney");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtrTrade_FrequentUsedEntrutNumWithSpace = QStringLiteral("EtrTrade_FrequentUsedEntrutNumWithSpace");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtrTrade_FrequentUsedTradeUnit = QStringLiteral("EtrTrade_FrequentUsedTradeUnit");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::EtrTrade_FrequentUsedTradeUnitWithSpace = QStringLiteral("EtrTrade_FrequentUsedTradeUnitWithSpace");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::Self_AllPriceCageApply = QStringLiteral("Self_AllPriceCageApply");
const QString DazazaConstants::SettingFieldName::ETFTradeSetting::Self_AllPriceCageMap = QStringLiteral("Self_AllPriceCageMap");

DazazaConstants::SettingFieldName::FuturesDeskSetting::FuturesDeskSetting() = default;

const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandConfirm = QStringLiteral("BackHandConfirm");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandNumber = QStringLiteral("BackHandNumber");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandPrcieType = QStringLiteral("BackHandPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::CancelOrderConfirm = QStringLiteral("CancelOrderConfirm");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::ChangeOrderConfirm = QStringLiteral("ChangeOrderConfirm");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::ChangeOrderPrcieType = QStringLiteral("ChangeOrderPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::FirstTradingAccount = QStringLiteral("FirstTradingAccount");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::FullPlaneConfirm = QStringLiteral("FullPlaneConfirm");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::FullPlanePrcieType = QStringLiteral("FullPlanePrcieType");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::LockPositionConfirm = QStringLiteral("LockPositionConfirm");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::LockPositionNumber = QStringLiteral("LockPositionNumber");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::LockPositionPrcieType = QStringLiteral("LockPositionPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::OrderConfirm = QStringLiteral("OrderConfirm");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::PlaceOrderNumber = QStringLiteral("PlaceOrderNumber");
const QString DazazaConstants::SettingFieldName::FuturesDeskSetting::PlaceOrderPrcieType = QStringLiteral("PlaceOrderPrcieType");

DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionSetting() = default;

const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOption_FirstTradingAccount = QStringLiteral("FuturesOption_FirstTradingAccount");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_Acquiesced_PriceType = QStringLiteral("FuturesOptionDesk_Acquiesced_PriceType");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_BackHandConfirm = QStringLiteral("FuturesOptionDesk_BackHandConfirm");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_BackHandNumber = QStringLiteral("FuturesOptionDesk_BackHandNumber");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_BackHandPrcieType = QStringLiteral("FuturesOptionDesk_BackHandPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_CancelOrderConfirm = QStringLiteral("FuturesOptionDesk_CancelOrderConfirm");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ChangeOrderConfirm = QStringLiteral("FuturesOptionDesk_ChangeOrderConfirm");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ChangeOrderPrcieType = QStringLiteral("FuturesOptionDesk_ChangeOrderPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_FullPlaneConfirm = QStringLiteral("FuturesOptionDesk_FullPlaneConfirm");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_FullPlanePrcieType = QStringLiteral("FuturesOptionDesk_FullPlanePrcieType");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_LockHandNumber = QStringLiteral("FuturesOptionDesk_LockHandNumber");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_LockPositionConfirm = QStringLiteral("FuturesOptionDesk_LockPositionConfirm");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_LockPositionPrcieType = QStringLiteral("FuturesOptionDesk_LockPositionPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_EachKey = QStringLiteral("FuturesOptionDesk_ManualSpiltTrade_EachKey");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_EnableKey = QStringLiteral("FuturesOptionDesk_ManualSpiltTrade_EnableKey");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_IntervalKey = QStringLiteral("FuturesOptionDesk_ManualSpiltTrade_IntervalKey");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_MaxKey = QStringLiteral("FuturesOptionDesk_ManualSpiltTrade_MaxKey");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_OrderConfirm = QStringLiteral("FuturesOptionDesk_OrderConfirm");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_PlaceOrderNumber = QStringLiteral("FuturesOptionDesk_PlaceOrderNumber");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_PlaceOrderPrcieType = QStringLiteral("FuturesOptionDesk_PlaceOrderPrcieType");
const QString DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_TreeKeyFourKeyHabitKey = QStringLiteral("FuturesOptionDesk_TreeKeyFourKeyHabitKey");

DazazaConstants::SettingFieldName::GlobalTradeSetting::GlobalTradeSetting() = default;

const QString DazazaConstants::SettingFieldName::GlobalTradeSetting::BaseTrade_BalanceAndQtyShowType = QStringLiteral("BaseTrade_BalanceAndQtyShowMode");
const QString DazazaConstants::SettingFieldName::GlobalTradeSetting::GlobalTrade_RevokeRemindKey = QStringLiteral("GlobalTrade_RevokeRemindKey");
const QString DazazaConstants::SettingFieldName::GlobalTradeSetting::HandiDoubleClickOper = QStringLiteral("HandiDoubleClickOper");
const QString DazazaConstants::SettingFieldName::GlobalTradeSetting::OrderColorDiffByState = QStringLiteral("OrderColorDiffByState");

DazazaConstants::SettingFieldName::PorfolioTradeSetting::PorfolioTradeSetting() = default;

const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortBackupDir = QStringLiteral("PortBackupDir");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortCancelReOrderWndConfirm = QStringLiteral("PortCancelReOrderWndConfirm");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortDeleteFlag = QStringLiteral("PortDeleteFlag");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortLimitDowNoBuy = QStringLiteral("PortLimitDowNoBuy");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortLimitUpNoSell = QStringLiteral("PortLimitUpNoSell");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortOrderConfirm = QStringLiteral("PortOrderConfirm");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortReOrderWndConfirm = QStringLiteral("PortReOrderWndConfirm");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortScanDir = QStringLiteral("PortScanDir");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortScanFlag = QStringLiteral("PortScanFlag");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortShowFilePathFlag = QStringLiteral("PortShowFilePathFlag");
const QString DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortStaNineInput = QStringLiteral("PortStaNineInput");

DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinSetting() = default;

const QString DazazaConstants::SettingFieldName::QuorvinSetting::DownloadAlgoInfo = QStringLiteral("DownloadAlgoInfo");
const QString DazazaConstants::SettingFieldName::QuorvinSetting::DownloadAlgoInstProcRange = QStringLiteral("DownloadAlgoInstProcRange");
const QString DazazaConstants::SettingFieldName::QuorvinSetting::DownloadAlgoInstTimeInterval = QStringLiteral("DownloadAlgoInstTimeInterval");
const QString DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinManualInterventionDownloadDir = QStringLiteral("QuorvinManualInterventionDownloadDir");
const QString DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinStragyAutoStart = QStringLiteral("QuorvinStragyAutoStart");
const QString DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinStragyAutoStartInitialStatus = QStringLiteral("QuorvinStragyAutoStartInitialStatus");

DazazaConstants::SettingFieldName::SystemSetting::SystemSetting() = default;

const QString DazazaConstants::SettingFieldName::SystemSetting::ClipboardMonitorSwitch = QStringLiteral("ClipboardMonitorSwitch");
const QString DazazaConstants::SettingFieldName::SystemSetting::DefaultDir = QStringLiteral("DefaultDir");
const QString DazazaConstants::SettingFieldName::SystemSetting::DefaultExportFileType = QStringLiteral("DefaultExportFileType");
const QString DazazaConstants::SettingFieldName::SystemSetting::DefaultTemplateSuffix = QStringLiteral("DefaultTemplateSuffix");
const QString DazazaConstants::SettingFieldName::SystemSetting::SKIN_FRIST_SET = QStringLiteral("SKIN_FRIST_SET");

DazazaConstants::SettingFieldName::StrategyTradeSetting::StrategyTradeSetting() = default;

DazazaConstants::SystemMsgJsonKey::SystemMsgJsonKey() = default;

const QString DazazaConstants::SystemMsgJsonKey::content = QStringLiteral("content");
const QString DazazaConstants::SystemMsgJsonKey::endTime = QStringLiteral("endTime");
const QString DazazaConstants::SystemMsgJsonKey::startTime = QStringLiteral("startTime");
const QString DazazaConstants::SystemMsgJsonKey::type = QStringLiteral("type");

DazazaConstants::TemplateFileType::TemplateFileType() = default;

const QString DazazaConstants::TemplateFileType::AlgoBatchMulti = QStringLiteral("AlgoBatchMulti");
const QString DazazaConstants::TemplateFileType::AlgoBatchSingle = QStringLiteral("AlgoBatchSingle");
const QString DazazaConstants::TemplateFileType::AlgoCreate = QStringLiteral("AlgoCreate");
const QString DazazaConstants::TemplateFileType::AppraiseReport = QStringLiteral("AppraiseReport");
const QString DazazaConstants::TemplateFileType::ArbitrageNormal = QStringLiteral("ArbitrageNormal");
const QString DazazaConstants::TemplateFileType::ArbitragePortfolio = QStringLiteral("ArbitragePortfolio");
const QString DazazaConstants::TemplateFileType::ArbitrageRotation = QStringLiteral("ArbitrageRotation");
const QString DazazaConstants::TemplateFileType::PortfolioAlgo = QStringLiteral("PortfolioAlgo");
const QString DazazaConstants::TemplateFileType::PortfolioNormal = QStringLiteral("PortfolioNormal");
const QString DazazaConstants::TemplateFileType::PortfolioPosAdjust = QStringLiteral("PortfolioPosAdjust");
const QString DazazaConstants::TemplateFileType::RepoAssist = QStringLiteral("RepoAssist");
const QString DazazaConstants::TemplateFileType::DuvBatchCancelOrder = QStringLiteral("DuvBatchCancelOrder");
const QString DazazaConstants::TemplateFileType::DuvBatchExhibit = QStringLiteral("DuvBatchExhibit");
const QString DazazaConstants::TemplateFileType::DuvBatchFinish = QStringLiteral("DuvBatchFinish");
const QString DazazaConstants::TemplateFileType::DuvBatchOrder = QStringLiteral("DuvBatchOrder");
const QString DazazaConstants::TemplateFileType::DuvBatchTransfer = QStringLiteral("DuvBatchTransfer");
const QString DazazaConstants::TemplateFileType::DuvCondExhibit = QStringLiteral("DuvCondExhibit");
const QString DazazaConstants::TemplateFileType::DuvCondOrder = QStringLiteral("DuvCondOrder");
const QString DazazaConstants::TemplateFileType::DuvCondOrderPro = QStringLiteral("DuvCondOrderPro");
const QString DazazaConstants::TemplateFileType::SmartCreate = QStringLiteral("SmartCreate");
const QString DazazaConstants::TemplateFileType::StrategyBatch = QStringLiteral("StrategyBatch");

DazazaPluginID::DazazaPluginID() = default;

const QString DazazaPluginID::ETFBASKETPANNEL = QStringLiteral("VXApp.ETFBasket");
const QString DazazaPluginID::ETFDCOMMONPANNEL = QStringLiteral("VXApp.ETFCommonList");
const QString DazazaPluginID::ETFDETAILPANNEL = QStringLiteral("VXApp.ETFDetailList");
const QString DazazaPluginID::ETFDTOTALPANNEL = QStringLiteral("VXApp.ETFToatalList");
const QString DazazaPluginID::ETFDTRADEPANNEL = QStringLiteral("VXApp.ETFTrade");
const QString DazazaPluginID::FUTUTESQUOTATIONVIEW = QStringLiteral("VXApp.FuturesQuoteList");
const QString DazazaPluginID::FUTUTESTRADEPANEL = QStringLiteral("futuresdeskpanel");
const QString DazazaPluginID::HOMEPAGEPRODUCTLIST = QStringLiteral("VXApp.HomePageProductListPanel");
const QString DazazaPluginID::MARGINTRADEPANEL = QStringLiteral("VXApp.MarginTrade");
const QString DazazaPluginID::MULTIACCOUNTDESKPANEL = QStringLiteral("VXApp.MultiAccountDeskPanel");
const QString DazazaPluginID::PRODUCTREPORTSDYNAMIC = QStringLiteral("VXApp.ProductReportsPanel");
const QString DazazaPluginID::SECURITYLOANPOSITIONPANEL = QStringLiteral("VXApp.SecurityLoanPositionPanel");
const QString DazazaPluginID::STRATEGYINSTANCEMANAGER = QStringLiteral("VXApp.StrategyInstanceManagerBroke");
const QString DazazaPluginID::FUTUTESDESKPANEL = QStringLiteral("futuresdeskpanel");
const QString DazazaPluginID::FUTUTESQUOTELIST = QStringLiteral("VXApp.FuturesQuoteList");

Dazaza_PluginInterfaceProp::Dazaza_PluginInterfaceProp() = default;

const QString Dazaza_PluginInterfaceProp::AccountFilterShow = QStringLiteral("accountFilterShow");
const QString Dazaza_PluginInterfaceProp::AccountShowMode = QStringLiteral("accountShowMode");
const QString Dazaza_PluginInterfaceProp::BottomWidgetShow = QStringLiteral("bottomWidgetShow");
const QString Dazaza_PluginInterfaceProp::CustomerCompositeFilter = QStringLiteral("customerCompositeFilter");
const QString Dazaza_PluginInterfaceProp::CustomerHeadList = QStringLiteral("customerHeadList");
const QString Dazaza_PluginInterfaceProp::CustomerMultiFilter = QStringLiteral("customerMultiFilter");
const QString Dazaza_PluginInterfaceProp::CustomerSingleFilter = QStringLiteral("customerSingleFilter");
const QString Dazaza_PluginInterfaceProp::ExportBtnShow = QStringLiteral("exportBtnShow");
const QString Dazaza_PluginInterfaceProp::GatherBtnsShow = QStringLiteral("gatherBtnsShow");
const QString Dazaza_PluginInterfaceProp::OperateBtnShow = QStringLiteral("operateBtnShow");
const QString Dazaza_PluginInterfaceProp::OrderStatusFilterShow = QStringLiteral("orderStatusFilterShow");
const QString Dazaza_PluginInterfaceProp::SymbolFilterShow = QStringLiteral("symbolFilterShow");
const QString Dazaza_PluginInterfaceProp::TopWidgetShow = QStringLiteral("topWidgetShow");

Dazaza_PluginBusinessProp::Dazaza_PluginBusinessProp() = default;

const QString Dazaza_PluginBusinessProp::FundAccountList = QStringLiteral("fundAccountList");
const QString Dazaza_PluginBusinessProp::FundAccountProp = QStringLiteral("fundAccountProp");
const QString Dazaza_PluginBusinessProp::MultiRecordUpdate = QStringLiteral("multiRecordUpdate");
const QString Dazaza_PluginBusinessProp::SingleRecordUpdate = QStringLiteral("singleRecordUpdate");

PolicyVersionNet::PolicyVersionNet() = default;

const QString PolicyVersionNet::HttpRequest_DownloadPrivacyPolicy = QStringLiteral("/downloadPrivacyPolicy");
const QString PolicyVersionNet::HttpRequest_DownloadUserAgreement = QStringLiteral("/downloadUserAgreement");
const QString PolicyVersionNet::HttpRequest_GetNewVersionIDs = QStringLiteral("/getNewVersionIDs");

InstructionSetting::InstructionSetting() = default;

const QString InstructionSetting::Instruction_account = QStringLiteral("Instruction_account");
const QString InstructionSetting::Instruction_state = QStringLiteral("Instruction_state");
const QString InstructionSetting::InstructionConvertibleBondMaxQty = QStringLiteral("InstructionConvertibleBondMaxQty");
const QString InstructionSetting::InstructionNonConvertibleBondMaxQty = QStringLiteral("InstructionNonConvertibleBondMaxQty");
const QString InstructionSetting::InstructionPrice = QStringLiteral("InstructionPrice");
const QString InstructionSetting::InstructionSplitOrderEnable = QStringLiteral("InstructionSplitOrderEnable");
const QString InstructionSetting::InstructionStockAndEtfMaxQty = QStringLiteral("InstructionStockAndEtfMaxQty");
