#include <TradeVocabulary/dazaza_values.h>

#include <vxdefine/quorix_values.h>

Dazaza_Values::Dazaza_Values() = default;

Dazaza_Values::MdcSubSecurityType::MdcSubSecurityType() = default;

const QString Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard = QStringLiteral("02200");
const QString Dazaza_Values::MdcSubSecurityType::HStcokCirculation = QStringLiteral("02019");
const QString Dazaza_Values::MdcSubSecurityType::DuvPortStock = QStringLiteral("VX");
const QString Dazaza_Values::MdcSubSecurityType::EnergyFuture = QStringLiteral("08100");
const QString Dazaza_Values::MdcSubSecurityType::OtherBond = QStringLiteral("04012");
const QString Dazaza_Values::MdcSubSecurityType::DirectedConBond = QStringLiteral("04013");
const QString Dazaza_Values::MdcSubSecurityType::PaidRationStock = QStringLiteral("99005");
const QString Dazaza_Values::MdcSubSecurityType::PaidRationBond = QStringLiteral("99006");
const QString Dazaza_Values::MdcSubSecurityType::BjSelectedStock = QStringLiteral("02022");
const QString Dazaza_Values::MdcSubSecurityType::Reits = QStringLiteral("03008");
const QString Dazaza_Values::MdcSubSecurityType::GuZhuanBase = QStringLiteral("02023");
const QString Dazaza_Values::MdcSubSecurityType::GuZhuanInnovate = QStringLiteral("02024");

const QStringList Dazaza_Values::MdcSubSecurityType::ConvertableBondTypeList = {
    Quorix_Values::MdcSubSecurityType::Convertiblebond,
    Quorix_Values::MdcSubSecurityType::Corporatedebt,
    Quorix_Values::MdcSubSecurityType::Privatedebt,
    Quorix_Values::MdcSubSecurityType::Exchangeablecorporatedebt,
    Dazaza_Values::MdcSubSecurityType::DirectedConBond
};

const QStringList Dazaza_Values::MdcSubSecurityType::GoodFuturesTypeList = {
    Quorix_Values::MdcSubSecurityType::Commodityfutures,
    Dazaza_Values::MdcSubSecurityType::EnergyFuture,
    Quorix_Values::MdcSubSecurityType::Indexfutures
};

const QStringList Dazaza_Values::MdcSubSecurityType::BondRepurchaseTypeList = {
    Quorix_Values::MdcSubSecurityType::Pledgetypetreasurybondrepurchase,
    Quorix_Values::MdcSubSecurityType::Thecorporatebondpledgedrepo
};

const QStringList Dazaza_Values::MdcSubSecurityType::HKSharesTypeList = {
    Quorix_Values::MdcSubSecurityType::MainboardofHongKongshares,
    Quorix_Values::MdcSubSecurityType::HongKongEquitygem,
    Quorix_Values::MdcSubSecurityType::HongkonglistedNASDstock,
    Quorix_Values::MdcSubSecurityType::Hongkongextendedplatestock
};

const QStringList Dazaza_Values::MdcSubSecurityType::CommonStockTypeList = {
    Quorix_Values::MdcSubSecurityType::Ashares,
    Quorix_Values::MdcSubSecurityType::Smallandmediumstock,
    Quorix_Values::MdcSubSecurityType::Gemstock,
    Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard
};

const QStringList Dazaza_Values::MdcSubSecurityType::AllBondNoRepurchaseTypeList = QStringList()
    << Dazaza_Values::MdcSubSecurityType::ConvertableBondTypeList
    << Quorix_Values::MdcSubSecurityType::Governmentbonds
    << Quorix_Values::MdcSubSecurityType::Corporatebond
    << Quorix_Values::MdcSubSecurityType::Financialbond
    << Quorix_Values::MdcSubSecurityType::Exchangeableprivatedebt
    << Quorix_Values::MdcSubSecurityType::Securitiescompanysubordinateddebt
    << Quorix_Values::MdcSubSecurityType::Securitiescompanyshorttermdebt
    << Quorix_Values::MdcSubSecurityType::Bondpreissue
    << Dazaza_Values::MdcSubSecurityType::OtherBond;

Dazaza_Values::PriceType::PriceType() = default;

const QString Dazaza_Values::PriceType::shSelfOptimal = QStringLiteral("e");
const QString Dazaza_Values::PriceType::shOpponentOptimal = QStringLiteral("d");
const QString Dazaza_Values::PriceType::shEntrustAfterHours = QStringLiteral("PFP");
const QString Dazaza_Values::PriceType::shIOC = QStringLiteral("OPB");
const QString Dazaza_Values::PriceType::shFOK = QStringLiteral("OPC");
const QString Dazaza_Values::PriceType::shMarketDealOrCancel = QStringLiteral("OPD");
const QString Dazaza_Values::PriceType::optionLimitPriceAllDealOrCancel = QStringLiteral("OPA");
const QString Dazaza_Values::PriceType::TriggerPrice = QStringLiteral("99");
const QString Dazaza_Values::PriceType::EnhancedLimit = QStringLiteral("98");
const QString Dazaza_Values::PriceType::AtAuctionLimit = QStringLiteral("97");
const QString Dazaza_Values::PriceType::UnlimitPrice = QStringLiteral("-1");
const QString Dazaza_Values::PriceType::marketPrice = QStringLiteral("0");

const QStringList Dazaza_Values::PriceType::MarketPriceSH = {
    Quorix_Values::PriceType::shDealOrCancel5,
    Quorix_Values::PriceType::shDealOrbeLimit5,
    Dazaza_Values::PriceType::shSelfOptimal,
    Dazaza_Values::PriceType::shOpponentOptimal
};

const QStringList Dazaza_Values::PriceType::MarketPriceKC = Dazaza_Values::PriceType::MarketPriceSH;

const QStringList Dazaza_Values::PriceType::MarketPriceSZ = {
    Quorix_Values::PriceType::szAllDealOrCancel,
    Quorix_Values::PriceType::szDealOrCancel,
    Quorix_Values::PriceType::szDealOrCancel5,
    Quorix_Values::PriceType::szOpponentOptimization,
    Quorix_Values::PriceType::szSelfOptimization
};

const QStringList Dazaza_Values::PriceType::MarketPriceBJ = {
    Quorix_Values::PriceType::DealOrbeLimit5,
    Quorix_Values::PriceType::DealOrCancel5,
    Quorix_Values::PriceType::OpponentOptimization,
    Quorix_Values::PriceType::SelfOptimization
};

const QStringList Dazaza_Values::PriceType::MarketPriceTypeList = QStringList()
    << Dazaza_Values::PriceType::MarketPriceKC
    << Dazaza_Values::PriceType::MarketPriceSZ
    << Dazaza_Values::PriceType::MarketPriceBJ
    << Dazaza_Values::PriceType::marketPrice;

const QStringList Dazaza_Values::PriceType::limitPriceTypeList = {
    Quorix_Values::PriceType::maxprice,
    Quorix_Values::PriceType::minprice
};

const QStringList Dazaza_Values::PriceType::handicapList5 = {
    Quorix_Values::PriceType::sell5,
    Quorix_Values::PriceType::sell4,
    Quorix_Values::PriceType::sell3,
    Quorix_Values::PriceType::sell2,
    Quorix_Values::PriceType::sell1,
    Quorix_Values::PriceType::buy1,
    Quorix_Values::PriceType::buy2,
    Quorix_Values::PriceType::buy3,
    Quorix_Values::PriceType::buy4,
    Quorix_Values::PriceType::buy5
};

const QStringList Dazaza_Values::PriceType::handicapList10 = {
    Quorix_Values::PriceType::sell10,
    Quorix_Values::PriceType::sell9,
    Quorix_Values::PriceType::sell8,
    Quorix_Values::PriceType::sell7,
    Quorix_Values::PriceType::sell6,
    Quorix_Values::PriceType::sell5,
    Quorix_Values::PriceType::sell4,
    Quorix_Values::PriceType::sell3,
    Quorix_Values::PriceType::sell2,
    Quorix_Values::PriceType::sell1,
    Quorix_Values::PriceType::buy1,
    Quorix_Values::PriceType::buy2,
    Quorix_Values::PriceType::buy3,
    Quorix_Values::PriceType::buy4,
    Quorix_Values::PriceType::buy5,
    Quorix_Values::PriceType::buy6,
    Quorix_Values::PriceType::buy7,
    Quorix_Values::PriceType::buy8,
    Quorix_Values::PriceType::buy9,
    Quorix_Values::PriceType::buy10
};

const QStringList Dazaza_Values::PriceType::handicapList4 = {
    Quorix_Values::PriceType::sell5,
    Quorix_Values::PriceType::sell4,
    Quorix_Values::PriceType::sell3,
    Quorix_Values::PriceType::sell2,
    Quorix_Values::PriceType::buy2,
    Quorix_Values::PriceType::buy3,
    Quorix_Values::PriceType::buy4,
    Quorix_Values::PriceType::buy5
};

Dazaza_Values::TimeInForce::TimeInForce() = default;

const QString Dazaza_Values::TimeInForce::atTheClose = QStringLiteral("7");
const QString Dazaza_Values::TimeInForce::optimalLimitOrCancel = QStringLiteral("L");

Dazaza_Values::RequestExeStatus::RequestExeStatus() = default;

const QString Dazaza_Values::RequestExeStatus::timeout = QStringLiteral("timeout");
const QString Dazaza_Values::RequestExeStatus::OMSFailed = QStringLiteral("400");
const QString Dazaza_Values::RequestExeStatus::CTPTerminalInfoFail = QStringLiteral("401");
const QString Dazaza_Values::RequestExeStatus::CTPLoginFailed = QStringLiteral("402");

Dazaza_Values::CounterSysCode::CounterSysCode() = default;

const QString Dazaza_Values::CounterSysCode::Normal_VX = QStringLiteral("11");
const QString Dazaza_Values::CounterSysCode::CTP = QStringLiteral("12");
const QString Dazaza_Values::CounterSysCode::OTC_VX = QStringLiteral("13");
const QString Dazaza_Values::CounterSysCode::FAST_VX = QStringLiteral("14");
const QString Dazaza_Values::CounterSysCode::PUBLICRAISE = QStringLiteral("15");
const QString Dazaza_Values::CounterSysCode::DD_FIX_VX = QStringLiteral("16");
const QString Dazaza_Values::CounterSysCode::Interbank = QStringLiteral("32");

Dazaza_Values::PositionFlag::PositionFlag() = default;

const QString Dazaza_Values::PositionFlag::covered = QStringLiteral("0");
const QString Dazaza_Values::PositionFlag::buy = QStringLiteral("1");
const QString Dazaza_Values::PositionFlag::sell = QStringLiteral("2");

Dazaza_Values::ExchangeExeType::ExchangeExeType() = default;

const QString Dazaza_Values::ExchangeExeType::innerCancel = QStringLiteral("a");

Dazaza_Values::ExchangeExeStat::ExchangeExeStat() = default;

const QString Dazaza_Values::ExchangeExeStat::filled = QStringLiteral("0");
const QString Dazaza_Values::ExchangeExeStat::reject = QStringLiteral("2");
const QString Dazaza_Values::ExchangeExeStat::confirm = QStringLiteral("4");

Dazaza_Values::OrderSide::OrderSide() = default;

const QString Dazaza_Values::OrderSide::all = QStringLiteral("0");
const QString Dazaza_Values::OrderSide::buy = QStringLiteral("1");
const QString Dazaza_Values::OrderSide::sell = QStringLiteral("2");

Dazaza_Values::EntrustProp::EntrustProp() = default;

const QString Dazaza_Values::EntrustProp::BondPledge = QStringLiteral("f");
const QString Dazaza_Values::EntrustProp::CollteralTrans = QStringLiteral("R1");
const QString Dazaza_Values::EntrustProp::SecuLoanRestore = QStringLiteral("R3");
const QString Dazaza_Values::EntrustProp::PurchasingFunds = QStringLiteral("p");
const QString Dazaza_Values::EntrustProp::RedemingFunds = QStringLiteral("q");
const QString Dazaza_Values::EntrustProp::CollateralRepo = QStringLiteral("CR");
const QString Dazaza_Values::EntrustProp::DirectFinancing = QStringLiteral("DFT");
const QString Dazaza_Values::EntrustProp::PricingOrder = QStringLiteral("b");
const QString Dazaza_Values::EntrustProp::ConfirmOrder = QStringLiteral("c");
const QString Dazaza_Values::EntrustProp::InterbankTBond = QStringLiteral("CBT");
const QString Dazaza_Values::EntrustProp::ConfirmOrderSZ = QStringLiteral("e");
const QString Dazaza_Values::EntrustProp::ConfirmPriceOrder = QStringLiteral("FI1");
const QString Dazaza_Values::EntrustProp::ClickDealOrder = QStringLiteral("FI3");
const QString Dazaza_Values::EntrustProp::AppointOpponOrder = QStringLiteral("FI9");
const QString Dazaza_Values::EntrustProp::IntensionOrder = QStringLiteral("uf-a");
const QString Dazaza_Values::EntrustProp::OptionCombine = QStringLiteral("OML");
const QString Dazaza_Values::EntrustProp::AppointTradeSZ = QStringLiteral("BTA");
const QString Dazaza_Values::EntrustProp::BulkBBT = QStringLiteral("ABT");
const QString Dazaza_Values::EntrustProp::BulkHStockShare = QStringLiteral("TCR");
const QString Dazaza_Values::EntrustProp::HStockShareSell = QStringLiteral("HKN");
const QString Dazaza_Values::EntrustProp::HStockShareSellOdd = QStringLiteral("HKO");

Dazaza_Values::EntrustProp::NegotiateBasis::NegotiateBasis() = default;

const QString Dazaza_Values::EntrustProp::NegotiateBasis::IntensionOrder = QStringLiteral("BPA");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::DealOrder = QStringLiteral("BPB");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrder = QStringLiteral("BPC");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledge = QStringLiteral("BPD");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeOrder = QStringLiteral("BPE");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrder = QStringLiteral("BPF");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::ExpireConfirmOrder = QStringLiteral("BPG");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::DealOrderConfirm = QStringLiteral("BPH");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::DealOrderRefuse = QStringLiteral("BPI");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrderConfirm = QStringLiteral("BPJ");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrderRefuse = QStringLiteral("BPK");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledgeConfirm = QStringLiteral("BPL");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledgeRefuse = QStringLiteral("BPM");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeConfirm = QStringLiteral("BPO");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeRefuse = QStringLiteral("BPP");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrderConfirm = QStringLiteral("BPQ");
const QString Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrderRefuse = QStringLiteral("BPS");

Dazaza_Values::FundAccountTypeName::FundAccountTypeName() = default;

const QString Dazaza_Values::FundAccountTypeName::UNKNOWN = QStringLiteral("未知");
const QString Dazaza_Values::FundAccountTypeName::Cash = QStringLiteral("普通");
const QString Dazaza_Values::FundAccountTypeName::Credit = QStringLiteral("信用");
const QString Dazaza_Values::FundAccountTypeName::CreditSpecial = QStringLiteral("信用");
const QString Dazaza_Values::FundAccountTypeName::Future = QStringLiteral("期货");
const QString Dazaza_Values::FundAccountTypeName::Option = QStringLiteral("期权");
const QString Dazaza_Values::FundAccountTypeName::Metal = QStringLiteral("黄金");
const QString Dazaza_Values::FundAccountTypeName::CFETS = QStringLiteral("外汇");

Dazaza_Values::FundAccountType::FundAccountType() = default;

const QString Dazaza_Values::FundAccountType::Cash = QStringLiteral("0");
const QString Dazaza_Values::FundAccountType::Credit = QStringLiteral("7");
const QString Dazaza_Values::FundAccountType::CreditSpecial = QStringLiteral("8");
const QString Dazaza_Values::FundAccountType::Future = QStringLiteral("9");
const QString Dazaza_Values::FundAccountType::Option = QStringLiteral("B");
const QString Dazaza_Values::FundAccountType::Metal = QStringLiteral("D");
const QString Dazaza_Values::FundAccountType::CFETS = QStringLiteral("E");

Dazaza_Values::HKTimeInForce::HKTimeInForce() = default;

const QString Dazaza_Values::HKTimeInForce::InTrade = QStringLiteral("0");
const QString Dazaza_Values::HKTimeInForce::BeforeTrade = QStringLiteral("2");

Dazaza_Values::OrderSource::OrderSource() = default;

const QString Dazaza_Values::OrderSource::online = QStringLiteral("7");
const QString Dazaza_Values::OrderSource::pcEnd = QStringLiteral("a");
const QString Dazaza_Values::OrderSource::third = QStringLiteral("b");
const QString Dazaza_Values::OrderSource::separate = QStringLiteral("c");
const QString Dazaza_Values::OrderSource::mobile = QStringLiteral("g");

Dazaza_Values::ConditionalOrderType::ConditionalOrderType() = default;

const QString Dazaza_Values::ConditionalOrderType::UpCross = QStringLiteral("0");
const QString Dazaza_Values::ConditionalOrderType::DownCross = QStringLiteral("1");
const QString Dazaza_Values::ConditionalOrderType::Bounce = QStringLiteral("2");
const QString Dazaza_Values::ConditionalOrderType::FallBack = QStringLiteral("3");

Dazaza_Values::ConditionalOrderPreType::ConditionalOrderPreType() = default;

const QString Dazaza_Values::ConditionalOrderPreType::ByPrice = QStringLiteral("0");
const QString Dazaza_Values::ConditionalOrderPreType::ByRate = QStringLiteral("1");

Dazaza_Values::ConditionalOrderRollBackType::ConditionalOrderRollBackType() = default;

const QString Dazaza_Values::ConditionalOrderRollBackType::ByPrice = QStringLiteral("0");
const QString Dazaza_Values::ConditionalOrderRollBackType::ByRate = QStringLiteral("1");

Dazaza_Values::TargetMeasureType::TargetMeasureType() = default;

const QString Dazaza_Values::TargetMeasureType::totalNum = QStringLiteral("0");
const QString Dazaza_Values::TargetMeasureType::totalCash = QStringLiteral("1");

Dazaza_Values::StrategyCommonSwitch::StrategyCommonSwitch() = default;

const QString Dazaza_Values::StrategyCommonSwitch::Off = QStringLiteral("0");
const QString Dazaza_Values::StrategyCommonSwitch::On = QStringLiteral("1");

Dazaza_Values::StrategyAuthType::StrategyAuthType() = default;

const QString Dazaza_Values::StrategyAuthType::NoAuth = QStringLiteral("0");
const QString Dazaza_Values::StrategyAuthType::Trial = QStringLiteral("1");
const QString Dazaza_Values::StrategyAuthType::Official = QStringLiteral("2");

Dazaza_Values::StrategyType::StrategyType() = default;

const QString Dazaza_Values::StrategyType::ZevalT0 = QStringLiteral("1");
const QString Dazaza_Values::StrategyType::JQuantT0 = QStringLiteral("2");

Dazaza_Values::StrategyName::StrategyName() = default;

const QString Dazaza_Values::StrategyName::ETFCalc = QStringLiteral("ETFCalcStrategy");

Dazaza_Values::EtfStatus::EtfStatus() = default;

const QString Dazaza_Values::EtfStatus::all = QStringLiteral("15");
const QString Dazaza_Values::EtfStatus::tradeable = QStringLiteral("7");
const QString Dazaza_Values::EtfStatus::forbidden = QStringLiteral("0");
const QString Dazaza_Values::EtfStatus::allow = QStringLiteral("1");
const QString Dazaza_Values::EtfStatus::onlyAllowApplyBuy = QStringLiteral("2");
const QString Dazaza_Values::EtfStatus::onlyAllowRedemption = QStringLiteral("3");

Dazaza_Values::EtfCodeType::EtfCodeType() = default;

const QString Dazaza_Values::EtfCodeType::all = QStringLiteral("0");
const QString Dazaza_Values::EtfCodeType::singleMarket = QStringLiteral("1");
const QString Dazaza_Values::EtfCodeType::crossBorder = QStringLiteral("2");
const QString Dazaza_Values::EtfCodeType::crossMarket = QStringLiteral("3");
const QString Dazaza_Values::EtfCodeType::currency = QStringLiteral("4");
const QString Dazaza_Values::EtfCodeType::bond = QStringLiteral("5");
const QString Dazaza_Values::EtfCodeType::commodity = QStringLiteral("6");
const QString Dazaza_Values::EtfCodeType::cashBond = QStringLiteral("7");

Dazaza_Values::EtfReplaceFlg::EtfReplaceFlg() = default;

const QString Dazaza_Values::EtfReplaceFlg::forbidden = QStringLiteral("0");
const QString Dazaza_Values::EtfReplaceFlg::allow = QStringLiteral("1");
const QString Dazaza_Values::EtfReplaceFlg::must = QStringLiteral("2");
const QString Dazaza_Values::EtfReplaceFlg::noSHAllow = QStringLiteral("3");
const QString Dazaza_Values::EtfReplaceFlg::noSHMust = QStringLiteral("4");
const QString Dazaza_Values::EtfReplaceFlg::noSHSZAllow = QStringLiteral("5");
const QString Dazaza_Values::EtfReplaceFlg::noSHSZMust = QStringLiteral("6");

Dazaza_Values::LoanState::LoanState() = default;

const QString Dazaza_Values::LoanState::InUse = QStringLiteral("1");
const QString Dazaza_Values::LoanState::Pause = QStringLiteral("2");
const QString Dazaza_Values::LoanState::Invalid = QStringLiteral("3");

Dazaza_Values::ContractStatus::ContractStatus() = default;

const QString Dazaza_Values::ContractStatus::notReturn = QStringLiteral("0");
const QString Dazaza_Values::ContractStatus::partReturn = QStringLiteral("1");
const QString Dazaza_Values::ContractStatus::aheadReturn = QStringLiteral("2");
const QString Dazaza_Values::ContractStatus::expireReturn = QStringLiteral("3");
const QString Dazaza_Values::ContractStatus::overdueReturn = QStringLiteral("4");

Dazaza_Values::PositionProp::PositionProp() = default;

const QString Dazaza_Values::PositionProp::ordinary = QStringLiteral("1");
const QString Dazaza_Values::PositionProp::special = QStringLiteral("2");

Dazaza_Values::EtfPurchaseWay::EtfPurchaseWay() = default;

const QString Dazaza_Values::EtfPurchaseWay::normal = QStringLiteral("0");
const QString Dazaza_Values::EtfPurchaseWay::cash = QStringLiteral("1");
const QString Dazaza_Values::EtfPurchaseWay::security = QStringLiteral("2");

Dazaza_Values::EtfCodeMeanType::EtfCodeMeanType() = default;

const QString Dazaza_Values::EtfCodeMeanType::etfCode = QStringLiteral("0");
const QString Dazaza_Values::EtfCodeMeanType::etfPurchaseCode = QStringLiteral("1");
const QString Dazaza_Values::EtfCodeMeanType::etfCashCode = QStringLiteral("2");
const QString Dazaza_Values::EtfCodeMeanType::etfOfferBuyCode = QStringLiteral("3");
const QString Dazaza_Values::EtfCodeMeanType::etfOfferBuyCashCode = QStringLiteral("4");

Dazaza_Values::ShdcCirculateType::ShdcCirculateType() = default;

const QString Dazaza_Values::ShdcCirculateType::circulation = QStringLiteral("0");
const QString Dazaza_Values::ShdcCirculateType::StrategicPlacement = QStringLiteral("H");

Dazaza_Values::SzStockProperty::SzStockProperty() = default;

const QString Dazaza_Values::SzStockProperty::UnlimitedSaleCirculation = QStringLiteral("00");
const QString Dazaza_Values::SzStockProperty::FirstPublicAfterLoanLimitedSale = QStringLiteral("07");

Dazaza_Values::SProLoanEntrustType::SProLoanEntrustType() = default;

const QString Dazaza_Values::SProLoanEntrustType::loan = QStringLiteral("1");
const QString Dazaza_Values::SProLoanEntrustType::borrow = QStringLiteral("2");

Dazaza_Values::ReFinanceEntruststatus::ReFinanceEntruststatus() = default;

const QString Dazaza_Values::ReFinanceEntruststatus::filled = QStringLiteral("2");
const QString Dazaza_Values::ReFinanceEntruststatus::canceled = QStringLiteral("3");
const QString Dazaza_Values::ReFinanceEntruststatus::partiallyFilled = QStringLiteral("1");
const QString Dazaza_Values::ReFinanceEntruststatus::pendingNew = QStringLiteral("0");
const QString Dazaza_Values::ReFinanceEntruststatus::newOrder = QStringLiteral("4");

Dazaza_Values::ReFinanceDealstatus::ReFinanceDealstatus() = default;

const QString Dazaza_Values::ReFinanceDealstatus::filled = QStringLiteral("1");
const QString Dazaza_Values::ReFinanceDealstatus::PreMatch = QStringLiteral("2");
const QString Dazaza_Values::ReFinanceDealstatus::intention = QStringLiteral("3");
const QString Dazaza_Values::ReFinanceDealstatus::canceled = QStringLiteral("4");
const QString Dazaza_Values::ReFinanceDealstatus::partiallyFilled = QStringLiteral("5");
const QString Dazaza_Values::ReFinanceDealstatus::pendingNew = QStringLiteral("6");

Dazaza_Values::CompactState::CompactState() = default;

const QString Dazaza_Values::CompactState::openBorrow = QStringLiteral("1");
const QString Dazaza_Values::CompactState::partReturn = QStringLiteral("2");
const QString Dazaza_Values::CompactState::alreadyExpire = QStringLiteral("3");
const QString Dazaza_Values::CompactState::clientSettle = QStringLiteral("4");
const QString Dazaza_Values::CompactState::manualSettle = QStringLiteral("5");
const QString Dazaza_Values::CompactState::notLiability = QStringLiteral("6");

Dazaza_Values::SubscribeTopicSubType::SubscribeTopicSubType() = default;

const QString Dazaza_Values::SubscribeTopicSubType::logFileInfoQuery = QStringLiteral("1001");
const QString Dazaza_Values::SubscribeTopicSubType::logUploadListRequest = QStringLiteral("1002");
const QString Dazaza_Values::SubscribeTopicSubType::clientPatchInfo = QStringLiteral("1003");

Dazaza_Values::QuotationTradeType::QuotationTradeType() = default;

const QString Dazaza_Values::QuotationTradeType::tradeDeal = QStringLiteral("0");
const QString Dazaza_Values::QuotationTradeType::cancelDeal = QStringLiteral("1");
const QString Dazaza_Values::QuotationTradeType::dealOrCancelDeal = QStringLiteral("2");
const QString Dazaza_Values::QuotationTradeType::etfTradeDeal = QStringLiteral("3");
const QString Dazaza_Values::QuotationTradeType::etfCancelDeal = QStringLiteral("4");
const QString Dazaza_Values::QuotationTradeType::dealCancel5Deal = QStringLiteral("5");
const QString Dazaza_Values::QuotationTradeType::allDealCancelDeal = QStringLiteral("6");
const QString Dazaza_Values::QuotationTradeType::selfOptCancelDeal = QStringLiteral("7");
const QString Dazaza_Values::QuotationTradeType::opponentOptCancelDeal = QStringLiteral("8");
const QString Dazaza_Values::QuotationTradeType::etfCashDeal = QStringLiteral("9");

Dazaza_Values::AccountAuthType::AccountAuthType() = default;

const QString Dazaza_Values::AccountAuthType::ProdNetAssetAuth = QStringLiteral("PNetValueR");
const QString Dazaza_Values::AccountAuthType::CheckmentDownloadAuth = QStringLiteral("SOA");
const QString Dazaza_Values::AccountAuthType::ETFCalcAuth = QStringLiteral("ETFCalc");
const QString Dazaza_Values::AccountAuthType::Report2020Auth = QStringLiteral("2020Report");

Dazaza_Values::AccountAuthType::CommonAuthTypeItem::CommonAuthTypeItem() = default;

const QString Dazaza_Values::AccountAuthType::CommonAuthTypeItem::disable = QStringLiteral("0");
const QString Dazaza_Values::AccountAuthType::CommonAuthTypeItem::enable = QStringLiteral("1");

Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem::ProdNetAssetAuthItem() = default;

const QString Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem::disable = QStringLiteral("0");
const QString Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem::enable = QStringLiteral("1");

Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem::CheckmentDownloadAuthItem() = default;

const QString Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem::disable = QStringLiteral("0");
const QString Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem::enable = QStringLiteral("1");

Dazaza_Values::AccountType::AccountType() = default;

const QString Dazaza_Values::AccountType::UserId = QStringLiteral("U");
const QString Dazaza_Values::AccountType::InvestAccount = QStringLiteral("I");
const QString Dazaza_Values::AccountType::ProductAccount = QStringLiteral("P");
const QString Dazaza_Values::AccountType::AssetAccount = QStringLiteral("A");
const QString Dazaza_Values::AccountType::TradingAccount = QStringLiteral("T");
const QString Dazaza_Values::AccountType::FundAccount = QStringLiteral("F");
const QString Dazaza_Values::AccountType::SecurityAccount = QStringLiteral("S");
const QString Dazaza_Values::AccountType::ExternUserAccount = QStringLiteral("EXTU");

Dazaza_Values::SharesType::SharesType() = default;

const QString Dazaza_Values::SharesType::UnrestrictedShares = QStringLiteral("0");
const QString Dazaza_Values::SharesType::restrictedShares = QStringLiteral("1");

Dazaza_Values::SystemModifyType::SystemModifyType() = default;

const QString Dazaza_Values::SystemModifyType::Add = QStringLiteral("0");
const QString Dazaza_Values::SystemModifyType::Delete = QStringLiteral("1");
const QString Dazaza_Values::SystemModifyType::Modify = QStringLiteral("2");
const QString Dazaza_Values::SystemModifyType::Query = QStringLiteral("3");

Dazaza_Values::EntrustType::EntrustType() = default;

const QString Dazaza_Values::EntrustType::Query = QStringLiteral("1");
const QString Dazaza_Values::EntrustType::BlockTrade = QStringLiteral("5");

Dazaza_Values::Exchange::Exchange() = default;

const QString Dazaza_Values::Exchange::HkStockCirculation = QStringLiteral("R");
const QString Dazaza_Values::Exchange::bj = Quorix_Values::Exchange::tza;
const QString Dazaza_Values::Exchange::Duv = QStringLiteral("VX");

Dazaza_Values::SymbolPost::SymbolPost() = default;

const QString Dazaza_Values::SymbolPost::duv = QStringLiteral("VXSM");
const QString Dazaza_Values::SymbolPost::oc = QStringLiteral("OC");

Dazaza_Values::SideUnion::SideUnion() = default;

const QString Dazaza_Values::SideUnion::invalidSide = QStringLiteral("0");
const QString Dazaza_Values::SideUnion::normalBuy = QStringLiteral("1");
const QString Dazaza_Values::SideUnion::normalSell = QStringLiteral("2");
const QString Dazaza_Values::SideUnion::collateralBuy = QStringLiteral("3");
const QString Dazaza_Values::SideUnion::collateralSell = QStringLiteral("4");
const QString Dazaza_Values::SideUnion::financingBuy = QStringLiteral("A");
const QString Dazaza_Values::SideUnion::financingSell = QStringLiteral("D");
const QString Dazaza_Values::SideUnion::marginBuy = QStringLiteral("C");
const QString Dazaza_Values::SideUnion::marginSell = QStringLiteral("B");
const QString Dazaza_Values::SideUnion::directRepay = QStringLiteral("E");
const QString Dazaza_Values::SideUnion::overStockReturn = QStringLiteral("H");
const QString Dazaza_Values::SideUnion::ETFPurchaseBuy = QStringLiteral("F");
const QString Dazaza_Values::SideUnion::ETFPurchaseSell = QStringLiteral("G");
const QString Dazaza_Values::SideUnion::openBuy = QStringLiteral("FA");
const QString Dazaza_Values::SideUnion::openSell = QStringLiteral("FB");
const QString Dazaza_Values::SideUnion::closeBuy = QStringLiteral("FC");
const QString Dazaza_Values::SideUnion::closeSell = QStringLiteral("FD");
const QString Dazaza_Values::SideUnion::coverOpen = QStringLiteral("OA");
const QString Dazaza_Values::SideUnion::coverClose = QStringLiteral("OB");
const QString Dazaza_Values::SideUnion::coverTransLock = QStringLiteral("CTA");
const QString Dazaza_Values::SideUnion::coverTransUnlock = QStringLiteral("CTB");
const QString Dazaza_Values::SideUnion::portfolioCreate = QStringLiteral("OPC");
const QString Dazaza_Values::SideUnion::portfolioDestroy = QStringLiteral("OPD");
const QString Dazaza_Values::SideUnion::optionExercising = QStringLiteral("OEX");
const QString Dazaza_Values::SideUnion::pfpBuy = QStringLiteral("PFPB");
const QString Dazaza_Values::SideUnion::pfpSell = QStringLiteral("PFPS");
const QString Dazaza_Values::SideUnion::marginBuyNormal = QStringLiteral("MBN");
const QString Dazaza_Values::SideUnion::marginSellNormal = QStringLiteral("MSN");
const QString Dazaza_Values::SideUnion::marginBuyReport = QStringLiteral("MBR");
const QString Dazaza_Values::SideUnion::marginSellReport = QStringLiteral("MSR");
const QString Dazaza_Values::SideUnion::buyFlatToday = QStringLiteral("FCN");
const QString Dazaza_Values::SideUnion::buyFlatYesterday = QStringLiteral("FCO");
const QString Dazaza_Values::SideUnion::sellFlatToday = QStringLiteral("FDN");
const QString Dazaza_Values::SideUnion::sellFlatYesterday = QStringLiteral("FDO");
const QString Dazaza_Values::SideUnion::paidRationShare = QStringLiteral("PRS");
const QString Dazaza_Values::SideUnion::PledgeAgreementRepoBuy = QStringLiteral("PARB");
const QString Dazaza_Values::SideUnion::PledgeAgreementRepoSell = QStringLiteral("PARS");
const QString Dazaza_Values::SideUnion::BjBulkTradeBuy = QStringLiteral("BBTB");
const QString Dazaza_Values::SideUnion::BjBulkTradeSell = QStringLiteral("BBTS");
const QString Dazaza_Values::SideUnion::NewStockPurchase = QStringLiteral("NP");
const QString Dazaza_Values::SideUnion::RepurchaseBuy = QStringLiteral("RB");
const QString Dazaza_Values::SideUnion::RepurchaseSell = QStringLiteral("RS");
const QString Dazaza_Values::SideUnion::CollTransBuy = QStringLiteral("TB");
const QString Dazaza_Values::SideUnion::CollTransSell = QStringLiteral("TS");
const QString Dazaza_Values::SideUnion::BondConversion = QStringLiteral("BC");
const QString Dazaza_Values::SideUnion::BondBackSell = QStringLiteral("BS");
const QString Dazaza_Values::SideUnion::BondPledgeBuy = QStringLiteral("BPB");
const QString Dazaza_Values::SideUnion::BondPledgeSell = QStringLiteral("BPS");
const QString Dazaza_Values::SideUnion::BulkTradeBuy = QStringLiteral("BTB");
const QString Dazaza_Values::SideUnion::BulkTradeSell = QStringLiteral("BTS");
const QString Dazaza_Values::SideUnion::FixIncomeTradeBuy = QStringLiteral("FITB");
const QString Dazaza_Values::SideUnion::FixIncomeTradeSell = QStringLiteral("FITS");
const QString Dazaza_Values::SideUnion::FixIncomeTradeBuySZ = QStringLiteral("FITSZB");
const QString Dazaza_Values::SideUnion::FixIncomeTradeSellSZ = QStringLiteral("FITSZS");

const QStringList Dazaza_Values::SideUnion::normalSideList = {
    Dazaza_Values::SideUnion::normalBuy,
    Dazaza_Values::SideUnion::normalSell
};

const QStringList Dazaza_Values::SideUnion::marginSideList = {
    Dazaza_Values::SideUnion::collateralBuy,
    Dazaza_Values::SideUnion::collateralSell,
    Dazaza_Values::SideUnion::financingBuy,
    Dazaza_Values::SideUnion::financingSell,
    Dazaza_Values::SideUnion::marginBuyReport,
    Dazaza_Values::SideUnion::marginSellReport,
    Dazaza_Values::SideUnion::directRepay,
    Dazaza_Values::SideUnion::overStockReturn,
    Dazaza_Values::SideUnion::CollTransBuy,
    Dazaza_Values::SideUnion::CollTransSell
};

const QStringList Dazaza_Values::SideUnion::marginOrderSideList = {
    Dazaza_Values::SideUnion::collateralBuy,
    Dazaza_Values::SideUnion::collateralSell,
    Dazaza_Values::SideUnion::financingBuy,
    Dazaza_Values::SideUnion::financingSell,
    Dazaza_Values::SideUnion::marginBuy,
    Dazaza_Values::SideUnion::marginSell,
    Dazaza_Values::SideUnion::marginBuyNormal,
    Dazaza_Values::SideUnion::marginSellNormal
};

const QStringList Dazaza_Values::SideUnion::ETFSideList = {
    Dazaza_Values::SideUnion::ETFPurchaseBuy,
    Dazaza_Values::SideUnion::ETFPurchaseSell
};

const QStringList Dazaza_Values::SideUnion::bondSideList = {
    Dazaza_Values::SideUnion::RepurchaseBuy,
    Dazaza_Values::SideUnion::RepurchaseSell,
    Dazaza_Values::SideUnion::BondPledgeBuy,
    Dazaza_Values::SideUnion::BondPledgeSell,
    Dazaza_Values::SideUnion::BondConversion,
    Dazaza_Values::SideUnion::BondBackSell
};

const QStringList Dazaza_Values::SideUnion::ReportSideList = QStringList()
    << Dazaza_Values::SideUnion::normalSideList
    << Dazaza_Values::SideUnion::marginSideList
    << Dazaza_Values::SideUnion::ETFSideList
    << Dazaza_Values::SideUnion::bondSideList
    << Dazaza_Values::SideUnion::NewStockPurchase
    << Dazaza_Values::SideUnion::BulkTradeBuy
    << Dazaza_Values::SideUnion::BulkTradeSell
    << Dazaza_Values::SideUnion::pfpBuy
    << Dazaza_Values::SideUnion::pfpSell
    << Dazaza_Values::SideUnion::FixIncomeTradeBuy
    << Dazaza_Values::SideUnion::FixIncomeTradeSell
    << Dazaza_Values::SideUnion::FixIncomeTradeBuySZ
    << Dazaza_Values::SideUnion::FixIncomeTradeSellSZ
    << Dazaza_Values::SideUnion::BjBulkTradeBuy
    << Dazaza_Values::SideUnion::BjBulkTradeSell;

const QStringList Dazaza_Values::SideUnion::futuresSideList = {
    Dazaza_Values::SideUnion::openBuy,
    Dazaza_Values::SideUnion::openSell,
    Dazaza_Values::SideUnion::closeBuy,
    Dazaza_Values::SideUnion::closeSell,
    Dazaza_Values::SideUnion::buyFlatToday,
    Dazaza_Values::SideUnion::sellFlatToday
};

const QStringList Dazaza_Values::SideUnion::optionSideList = {
    Dazaza_Values::SideUnion::openBuy,
    Dazaza_Values::SideUnion::openSell,
    Dazaza_Values::SideUnion::closeBuy,
    Dazaza_Values::SideUnion::closeSell,
    Dazaza_Values::SideUnion::coverOpen,
    Dazaza_Values::SideUnion::coverClose,
    Dazaza_Values::SideUnion::coverTransLock,
    Dazaza_Values::SideUnion::coverTransUnlock
};

const QStringList Dazaza_Values::SideUnion::buyItemList = {
    Dazaza_Values::SideUnion::normalBuy,
    Dazaza_Values::SideUnion::collateralBuy,
    Dazaza_Values::SideUnion::financingBuy,
    Dazaza_Values::SideUnion::marginBuy,
    Dazaza_Values::SideUnion::CollTransBuy,
    Dazaza_Values::SideUnion::ETFPurchaseBuy,
    Dazaza_Values::SideUnion::RepurchaseBuy,
    Dazaza_Values::SideUnion::BondPledgeBuy,
    Dazaza_Values::SideUnion::BulkTradeBuy,
    Dazaza_Values::SideUnion::BjBulkTradeBuy,
    Dazaza_Values::SideUnion::openBuy,
    Dazaza_Values::SideUnion::closeBuy,
    Dazaza_Values::SideUnion::pfpBuy,
    Dazaza_Values::SideUnion::marginBuyNormal,
    Dazaza_Values::SideUnion::paidRationShare,
    Dazaza_Values::SideUnion::marginBuyReport,
    Dazaza_Values::SideUnion::FixIncomeTradeBuy,
    Dazaza_Values::SideUnion::FixIncomeTradeBuySZ
};

const QStringList Dazaza_Values::SideUnion::sellItemList = {
    Dazaza_Values::SideUnion::normalSell,
    Dazaza_Values::SideUnion::collateralSell,
    Dazaza_Values::SideUnion::financingSell,
    Dazaza_Values::SideUnion::marginSell,
    Dazaza_Values::SideUnion::CollTransSell,
    Dazaza_Values::SideUnion::ETFPurchaseSell,
    Dazaza_Values::SideUnion::RepurchaseSell,
    Dazaza_Values::SideUnion::BondPledgeSell,
    Dazaza_Values::SideUnion::BulkTradeSell,
    Dazaza_Values::SideUnion::BjBulkTradeSell,
    Dazaza_Values::SideUnion::openSell,
    Dazaza_Values::SideUnion::closeSell,
    Dazaza_Values::SideUnion::pfpSell,
    Dazaza_Values::SideUnion::marginSellNormal,
    Dazaza_Values::SideUnion::marginSellReport,
    Dazaza_Values::SideUnion::FixIncomeTradeSell,
    Dazaza_Values::SideUnion::FixIncomeTradeSellSZ
};

const QStringList Dazaza_Values::SideUnion::orderItemList = {
    Dazaza_Values::SideUnion::directRepay,
    Dazaza_Values::SideUnion::NewStockPurchase,
    Dazaza_Values::SideUnion::BondConversion,
    Dazaza_Values::SideUnion::BondBackSell,
    Dazaza_Values::SideUnion::coverOpen,
    Dazaza_Values::SideUnion::coverClose,
    Dazaza_Values::SideUnion::coverTransLock,
    Dazaza_Values::SideUnion::coverTransUnlock
};

const QStringList Dazaza_Values::SideUnion::nonPriceTypeSideList = {
    Dazaza_Values::SideUnion::directRepay,
    Dazaza_Values::SideUnion::overStockReturn,
    Dazaza_Values::SideUnion::BondConversion,
    Dazaza_Values::SideUnion::BondBackSell,
    Dazaza_Values::SideUnion::coverTransLock,
    Dazaza_Values::SideUnion::coverTransUnlock,
    Dazaza_Values::SideUnion::CollTransBuy,
    Dazaza_Values::SideUnion::CollTransSell,
    Dazaza_Values::SideUnion::BondPledgeBuy,
    Dazaza_Values::SideUnion::BondPledgeSell
};

const QStringList Dazaza_Values::SideUnion::limitedPriceSideList = {
    Dazaza_Values::SideUnion::BondConversion,
    Dazaza_Values::SideUnion::BondBackSell,
    Dazaza_Values::SideUnion::paidRationShare,
    Dazaza_Values::SideUnion::BondPledgeBuy,
    Dazaza_Values::SideUnion::BondPledgeSell
};

const QStringList Dazaza_Values::SideUnion::ForbidOddShareSideList = {
    Dazaza_Values::SideUnion::normalBuy,
    Dazaza_Values::SideUnion::collateralBuy,
    Dazaza_Values::SideUnion::financingBuy,
    Dazaza_Values::SideUnion::marginBuy,
    Dazaza_Values::SideUnion::marginBuyNormal,
    Dazaza_Values::SideUnion::RepurchaseBuy,
    Dazaza_Values::SideUnion::RepurchaseSell,
    Dazaza_Values::SideUnion::pfpBuy
};

const QStringList Dazaza_Values::SideUnion::ForbitAmountOrderSideList = {
    Dazaza_Values::SideUnion::BondConversion,
    Dazaza_Values::SideUnion::paidRationShare,
    Dazaza_Values::SideUnion::RepurchaseBuy,
    Dazaza_Values::SideUnion::RepurchaseSell,
    Dazaza_Values::SideUnion::BondPledgeSell,
    Dazaza_Values::SideUnion::BondBackSell
};

const QStringList Dazaza_Values::SideUnion::PfpEnableSideUnion = {
    Dazaza_Values::SideUnion::normalBuy,
    Dazaza_Values::SideUnion::normalSell,
    Dazaza_Values::SideUnion::collateralBuy,
    Dazaza_Values::SideUnion::collateralSell
};

const QStringList Dazaza_Values::SideUnion::PledgeAgreementRepoPropList = {
    Dazaza_Values::EntrustProp::NegotiateBasis::IntensionOrder,
    Dazaza_Values::EntrustProp::NegotiateBasis::DealOrder,
    Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrder,
    Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledge,
    Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeOrder,
    Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrder,
    Dazaza_Values::EntrustProp::NegotiateBasis::ExpireConfirmOrder,
    Dazaza_Values::EntrustProp::NegotiateBasis::DealOrderConfirm,
    Dazaza_Values::EntrustProp::NegotiateBasis::DealOrderRefuse,
    Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrderConfirm,
    Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrderRefuse,
    Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledgeConfirm,
    Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledgeRefuse,
    Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeConfirm,
    Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeRefuse,
    Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrderConfirm,
    Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrderRefuse
};

Dazaza_Values::SideUnionChinese::SideUnionChinese() = default;

const QString Dazaza_Values::SideUnionChinese::normalBuy = QStringLiteral("买入");
const QString Dazaza_Values::SideUnionChinese::normalSell = QStringLiteral("卖出");
const QString Dazaza_Values::SideUnionChinese::collateralBuy = QStringLiteral("担保品买入");
const QString Dazaza_Values::SideUnionChinese::collateralSell = QStringLiteral("担保品卖出");
const QString Dazaza_Values::SideUnionChinese::financingBuy = QStringLiteral("融资买入");
const QString Dazaza_Values::SideUnionChinese::financingSell = QStringLiteral("卖券还款");
const QString Dazaza_Values::SideUnionChinese::marginBuy = QStringLiteral("买券还券(专项)");
const QString Dazaza_Values::SideUnionChinese::marginSell = QStringLiteral("融券卖出(专项)");
const QString Dazaza_Values::SideUnionChinese::marginBuyNormal = QStringLiteral("买券还券(普通)");
const QString Dazaza_Values::SideUnionChinese::marginSellNormal = QStringLiteral("融券卖出(普通)");
const QString Dazaza_Values::SideUnionChinese::marginBuySpecial = QStringLiteral("买券还券(专项)");
const QString Dazaza_Values::SideUnionChinese::marginSellSpecial = QStringLiteral("融券卖出(专项)");
const QString Dazaza_Values::SideUnionChinese::ETFPurchaseBuy = QStringLiteral("ETF申购");
const QString Dazaza_Values::SideUnionChinese::ETFPurchaseSell = QStringLiteral("ETF赎回");
const QString Dazaza_Values::SideUnionChinese::openBuy = QStringLiteral("买开");
const QString Dazaza_Values::SideUnionChinese::openSell = QStringLiteral("卖开");
const QString Dazaza_Values::SideUnionChinese::closeBuy = QStringLiteral("买平");
const QString Dazaza_Values::SideUnionChinese::closeSell = QStringLiteral("卖平");
const QString Dazaza_Values::SideUnionChinese::coverOpen = QStringLiteral("备兑开仓");
const QString Dazaza_Values::SideUnionChinese::coverClose = QStringLiteral("备兑平仓");
const QString Dazaza_Values::SideUnionChinese::closeBuyToday = QStringLiteral("买平(优先平今)");
const QString Dazaza_Values::SideUnionChinese::closeBuyYesterday = QStringLiteral("买平(优先平昨)");
const QString Dazaza_Values::SideUnionChinese::closeSellToday = QStringLiteral("卖平(优先平今)");
const QString Dazaza_Values::SideUnionChinese::closeSellYesterday = QStringLiteral("卖平(优先平昨)");

Dazaza_Values::QueryTimeType::QueryTimeType() = default;

const QString Dazaza_Values::QueryTimeType::daily = QStringLiteral("daily");
const QString Dazaza_Values::QueryTimeType::history = QStringLiteral("hist");
const QString Dazaza_Values::QueryTimeType::both = QStringLiteral("both");

Dazaza_Values::PortEntrustType::PortEntrustType() = default;

const QString Dazaza_Values::PortEntrustType::QuickOrder = QStringLiteral("Q");

Dazaza_Values::BusiMsgLevel::BusiMsgLevel() = default;

const QString Dazaza_Values::BusiMsgLevel::Normal = QStringLiteral("1");
const QString Dazaza_Values::BusiMsgLevel::Important = QStringLiteral("2");
const QString Dazaza_Values::BusiMsgLevel::Emergency = QStringLiteral("3");

Dazaza_Values::BusiMsgType::BusiMsgType() = default;

const QString Dazaza_Values::BusiMsgType::SystemMsg = QStringLiteral("1");
const QString Dazaza_Values::BusiMsgType::RiskControlMsg = QStringLiteral("2");
const QString Dazaza_Values::BusiMsgType::InstructionMsg = QStringLiteral("3");
const QString Dazaza_Values::BusiMsgType::TradeMsg = QStringLiteral("4");
const QString Dazaza_Values::BusiMsgType::DUVMsg = QStringLiteral("5");
const QString Dazaza_Values::BusiMsgType::PortfolioMsg = QStringLiteral("E");

Dazaza_Values::ProtocolId::ProtocolId() = default;

const QString Dazaza_Values::ProtocolId::DuvHelpPdf = QStringLiteral("B000400");
const QString Dazaza_Values::ProtocolId::DuvProtocolPdf = QStringLiteral("B000399");
const QString Dazaza_Values::ProtocolId::BulkTransfereeCommit = QStringLiteral("B000005");
const QString Dazaza_Values::ProtocolId::BulkRiskUncover = QStringLiteral("B000006");
const QString Dazaza_Values::ProtocolId::BulkPriceIndicate = QStringLiteral("B000007");
const QString Dazaza_Values::ProtocolId::AlgoTradeAgree = QStringLiteral("B000462");
const QString Dazaza_Values::ProtocolId::AutoPlanReduceAgree = QStringLiteral("B000469");
const QString Dazaza_Values::ProtocolId::MarginBulkTransfereeCommit = QStringLiteral("B000548");
const QString Dazaza_Values::ProtocolId::MarginBulkRiskUncover = QStringLiteral("B000547");
const QString Dazaza_Values::ProtocolId::MarginBulkPriceIndicate = QStringLiteral("B000007");

Dazaza_Values::QuestionnaireId::QuestionnaireId() = default;

const QString Dazaza_Values::QuestionnaireId::BulkTradeOrder = QStringLiteral("T-WRsfyEgVtv1");

Dazaza_Values::QuotaStatus::QuotaStatus() = default;

const QString Dazaza_Values::QuotaStatus::HighLimit = QStringLiteral("1");
const QString Dazaza_Values::QuotaStatus::LowLimit = QStringLiteral("2");
const QString Dazaza_Values::QuotaStatus::Suspended = QStringLiteral("3");
const QString Dazaza_Values::QuotaStatus::Normal = QStringLiteral("4");

Dazaza_Values::ReplyMode::ReplyMode() = default;

const QString Dazaza_Values::ReplyMode::FailOnly = QStringLiteral("0");
const QString Dazaza_Values::ReplyMode::AllResponse = QStringLiteral("1");

Dazaza_Values::RefDataSecurityType::RefDataSecurityType() = default;

const QString Dazaza_Values::RefDataSecurityType::BondPurchase = QStringLiteral("G");

Dazaza_Values::OptLockDirection::OptLockDirection() = default;

const QString Dazaza_Values::OptLockDirection::Lock = QStringLiteral("1");
const QString Dazaza_Values::OptLockDirection::Unlock = QStringLiteral("2");

Dazaza_Values::NetGateType::NetGateType() = default;

const QString Dazaza_Values::NetGateType::TradeGate = QStringLiteral("tradeGate");
const QString Dazaza_Values::NetGateType::InfoGate = QStringLiteral("infoGate");
const QString Dazaza_Values::NetGateType::UpdateGate = QStringLiteral("updateGate");
const QString Dazaza_Values::NetGateType::MarketTcpGate = QStringLiteral("marketTcpGate");
const QString Dazaza_Values::NetGateType::MarketGrpcGate = QStringLiteral("marketGrpcGate");

Dazaza_Values::AgreementBizCode::AgreementBizCode() = default;

const QString Dazaza_Values::AgreementBizCode::BulkTrade = QStringLiteral("28013");
const QString Dazaza_Values::AgreementBizCode::SecurityProvideLoan = QStringLiteral("990043");
const QString Dazaza_Values::AgreementBizCode::StrategyTradePro = QStringLiteral("990062");
const QString Dazaza_Values::AgreementBizCode::AutoPlan = QStringLiteral("990070");
const QString Dazaza_Values::AgreementBizCode::MarginBulkTrade = QStringLiteral("990088");

Dazaza_Values::AgreementChannel::AgreementChannel() = default;

const QString Dazaza_Values::AgreementChannel::ZevalChannel = QStringLiteral("10");

Dazaza_Values::SystemItemName::SystemItemName() = default;

const QString Dazaza_Values::SystemItemName::TagMenu = QStringLiteral("menu");
const QString Dazaza_Values::SystemItemName::TagUrl = QStringLiteral("url");
const QString Dazaza_Values::SystemItemName::TagAnnoucement = QStringLiteral("客户端公告");
const QString Dazaza_Values::SystemItemName::TagPriceCage = QStringLiteral("zeval.price.limit");
const QString Dazaza_Values::SystemItemName::TagPriceCageApply = QStringLiteral("zeval.price.limit.apply");

Dazaza_Values::RiskPosCostAdjust::RiskPosCostAdjust() = default;

const QString Dazaza_Values::RiskPosCostAdjust::ProductAccount = QStringLiteral("10111");
const QString Dazaza_Values::RiskPosCostAdjust::BeginQty = QStringLiteral("15411");
const QString Dazaza_Values::RiskPosCostAdjust::InitHoldingCost = QStringLiteral("93406");
const QString Dazaza_Values::RiskPosCostAdjust::InitHoldingCostAfterAdjust = QStringLiteral("93418");
const QString Dazaza_Values::RiskPosCostAdjust::HoldingCost = QStringLiteral("15410");
const QString Dazaza_Values::RiskPosCostAdjust::CostPrice = QStringLiteral("58003");
const QString Dazaza_Values::RiskPosCostAdjust::XGROUP = QStringLiteral("64215");

Dazaza_Values::RiskAssetSubjectAdjust::RiskAssetSubjectAdjust() = default;

const QString Dazaza_Values::RiskAssetSubjectAdjust::SubjectId = QStringLiteral("65200");
const QString Dazaza_Values::RiskAssetSubjectAdjust::SubjectBalance = QStringLiteral("65201");
const QString Dazaza_Values::RiskAssetSubjectAdjust::businOpFlag = QStringLiteral("17210");
const QString Dazaza_Values::RiskAssetSubjectAdjust::subjectOccurAmt = QStringLiteral("65202");

Dazaza_Values::AlterType::AlterType() = default;

const QString Dazaza_Values::AlterType::Add = QStringLiteral("c");
const QString Dazaza_Values::AlterType::Delete = QStringLiteral("r");
const QString Dazaza_Values::AlterType::Update = QStringLiteral("u");
const QString Dazaza_Values::AlterType::View = QStringLiteral("v");

Dazaza_Values::PassStatus::PassStatus() = default;

const QString Dazaza_Values::PassStatus::Unchecked = QStringLiteral("0");
const QString Dazaza_Values::PassStatus::Checked = QStringLiteral("1");
const QString Dazaza_Values::PassStatus::Expired = QStringLiteral("2");

Dazaza_Values::DUVStockSrcType::DUVStockSrcType() = default;

const QString Dazaza_Values::DUVStockSrcType::RealTime = QStringLiteral("RealTime");
const QString Dazaza_Values::DUVStockSrcType::Auction = QStringLiteral("Auction");

Dazaza_Values::BorrowLendSide::BorrowLendSide() = default;

const QString Dazaza_Values::BorrowLendSide::borrow = QStringLiteral("1");
const QString Dazaza_Values::BorrowLendSide::lend = QStringLiteral("2");

Dazaza_Values::ClinetInfoUpload::ClinetInfoUpload() = default;

const QString Dazaza_Values::ClinetInfoUpload::BusinessMessage = QStringLiteral("3");
const QString Dazaza_Values::ClinetInfoUpload::LogUploadInfo = QStringLiteral("4");
const QString Dazaza_Values::ClinetInfoUpload::NetStatusInfo = QStringLiteral("5");
const QString Dazaza_Values::ClinetInfoUpload::NetFlowStatistic = QStringLiteral("6");
const QString Dazaza_Values::ClinetInfoUpload::ClientErrorInfo = QStringLiteral("7");
const QString Dazaza_Values::ClinetInfoUpload::OrderElapseTime = QStringLiteral("8");
const QString Dazaza_Values::ClinetInfoUpload::ClientThreadNum = QStringLiteral("9");
const QString Dazaza_Values::ClinetInfoUpload::QuorvinHookAPIUsedInfo = QStringLiteral("10");

Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::operator=(const UploadBusiMsgType &) = default;
Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::operator=(UploadBusiMsgType &&) = default;

const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::EasySecurityLending = QStringLiteral("易融通");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::AnnualReport = QStringLiteral("年度报告");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::DataExport = QStringLiteral("报表定时导出");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::AccountStatementDownload = QStringLiteral("对账单下载");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::BusiMessageCenter = QStringLiteral("消息中心");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::HomePageNews = QStringLiteral("我的首页-尝鲜");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::AssetAnalyse = QStringLiteral("资产分析");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::Quorvin = QStringLiteral("Quorvin");

Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::operator=(const UploadBusiMsgOperType &) = default;
Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::operator=(UploadBusiMsgOperType &&) = default;

const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::btn_clicked = QStringLiteral("0");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::btn_checked = QStringLiteral("1");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::btn_unchecked = QStringLiteral("2");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::rad_checked = QStringLiteral("3");
const QString Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::menu_triggered = QStringLiteral("4");

Dazaza_Values::ClinetInfoUpload::ClientErrorType &Dazaza_Values::ClinetInfoUpload::ClientErrorType::operator=(const ClientErrorType &) = default;
Dazaza_Values::ClinetInfoUpload::ClientErrorType &Dazaza_Values::ClinetInfoUpload::ClientErrorType::operator=(ClientErrorType &&) = default;

const QString Dazaza_Values::ClinetInfoUpload::ClientErrorType::StaticInfoDbError = QStringLiteral("staticInfoDb");
const QString Dazaza_Values::ClinetInfoUpload::ClientErrorType::DmpInfoError = QStringLiteral("dump");

Dazaza_Values::ClinetInfoUpload::UploadNetStatus &Dazaza_Values::ClinetInfoUpload::UploadNetStatus::operator=(const UploadNetStatus &) = default;
Dazaza_Values::ClinetInfoUpload::UploadNetStatus &Dazaza_Values::ClinetInfoUpload::UploadNetStatus::operator=(UploadNetStatus &&) = default;

Dazaza_Values::MarketPriceType::MarketPriceType() = default;

const QString Dazaza_Values::MarketPriceType::DealOrCancel5 = QStringLiteral("U");
const QString Dazaza_Values::MarketPriceType::DealOrbeLimit5 = QStringLiteral("R");
const QString Dazaza_Values::MarketPriceType::DealOrCancel = QStringLiteral("T");
const QString Dazaza_Values::MarketPriceType::OpponentOptimization = QStringLiteral("Q");
const QString Dazaza_Values::MarketPriceType::SelfOptimization = QStringLiteral("S");
const QString Dazaza_Values::MarketPriceType::AllDealOrCancel = QStringLiteral("V");

Dazaza_Values::SubPlanStatus::SubPlanStatus() = default;

const QString Dazaza_Values::SubPlanStatus::Subscribed = QStringLiteral("0");
const QString Dazaza_Values::SubPlanStatus::NumAssigned = QStringLiteral("1");
const QString Dazaza_Values::SubPlanStatus::Ballot = QStringLiteral("2");
const QString Dazaza_Values::SubPlanStatus::Waived = QStringLiteral("3");
const QString Dazaza_Values::SubPlanStatus::PayedIn = QStringLiteral("4");
const QString Dazaza_Values::SubPlanStatus::SubFailed = QStringLiteral("x");
const QString Dazaza_Values::SubPlanStatus::SubMissed = QStringLiteral("2x");

Dazaza_Values::NewStockIssueType::NewStockIssueType() = default;

const QString Dazaza_Values::NewStockIssueType::AskPrice = QStringLiteral("0");
const QString Dazaza_Values::NewStockIssueType::FixPrice = QStringLiteral("1");
const QString Dazaza_Values::NewStockIssueType::BidPrice = QStringLiteral("2");

Dazaza_Values::OptionPortfolioType::OptionPortfolioType() = default;

const QString Dazaza_Values::OptionPortfolioType::option = QStringLiteral("O");

Dazaza_Values::Transaction::Transaction() = default;

const QString Dazaza_Values::Transaction::OptionPortfolio = QStringLiteral("OPT_CPMB");
const QString Dazaza_Values::Transaction::OptionPortfolioExe = QStringLiteral("OPT_COMB_EXEC");
const QString Dazaza_Values::Transaction::NormalTrade = QStringLiteral("TRADE");
const QString Dazaza_Values::Transaction::CreditTrade = QStringLiteral("CREDIT");
const QString Dazaza_Values::Transaction::FinancingTrade = QStringLiteral("CREDIT_FINA");
const QString Dazaza_Values::Transaction::SecuMarginTrade = QStringLiteral("CREDIT_SECU");
const QString Dazaza_Values::Transaction::PriceOrder = QStringLiteral("BOND_CONSULT");
const QString Dazaza_Values::Transaction::OrderConfirm = QStringLiteral("BOND_CONFIRM");

Dazaza_Values::BondOrderConfirmType::BondOrderConfirmType() = default;

const QString Dazaza_Values::BondOrderConfirmType::Confirm = QStringLiteral("2");
const QString Dazaza_Values::BondOrderConfirmType::Reject = QStringLiteral("3");

Dazaza_Values::InitTypeCode::InitTypeCode() = default;

const QString Dazaza_Values::InitTypeCode::AgreementSignInfo = QStringLiteral("AgreementSignInfo");
const QString Dazaza_Values::InitTypeCode::HkPriceUnitInfo = QStringLiteral("HkPriceUnitInfo");
const QString Dazaza_Values::InitTypeCode::PriceCageInfo = QStringLiteral("PriceCageInfo");

Dazaza_Values::CounterPlatformType::CounterPlatformType() = default;

const QString Dazaza_Values::CounterPlatformType::BiddingPlatform = QStringLiteral("0");
const QString Dazaza_Values::CounterPlatformType::ComprehensiveBusiPlatform = QStringLiteral("1");
const QString Dazaza_Values::CounterPlatformType::FundAfterHourPlatform = QStringLiteral("2");
const QString Dazaza_Values::CounterPlatformType::FixIncomePlatform = QStringLiteral("3");

Dazaza_Values::CageField::CageField() = default;

const QString Dazaza_Values::CageField::title = QStringLiteral("title");
const QString Dazaza_Values::CageField::buyPercent = QStringLiteral("buyPriceLimitRatio");
const QString Dazaza_Values::CageField::buyUnit = QStringLiteral("buyPriceLimitUnit");
const QString Dazaza_Values::CageField::sellPercent = QStringLiteral("sellPriceLimitRatio");
const QString Dazaza_Values::CageField::sellUnit = QStringLiteral("sellPriceLimitUnit");
const QString Dazaza_Values::CageField::controlType = QStringLiteral("controlType");
const QString Dazaza_Values::CageField::userBuyPercent = QStringLiteral("userBuyPriceLimitRatio");
const QString Dazaza_Values::CageField::userBuyUnit = QStringLiteral("userBuyPriceLimitUnit");
const QString Dazaza_Values::CageField::userSellPercent = QStringLiteral("userSellPriceLimitRatio");
const QString Dazaza_Values::CageField::userSellUnit = QStringLiteral("userSellPriceLimitUnit");
const QString Dazaza_Values::CageField::status = QStringLiteral("status");
const QString Dazaza_Values::CageField::securityType = QStringLiteral("securityType");

Dazaza_Values::DuvCondEntrustType::DuvCondEntrustType() = default;

const QString Dazaza_Values::DuvCondEntrustType::Borrow = QStringLiteral("550");
const QString Dazaza_Values::DuvCondEntrustType::Lend = QStringLiteral("551");
const QString Dazaza_Values::DuvCondEntrustType::Exhibit = QStringLiteral("552");
const QString Dazaza_Values::DuvCondEntrustType::Finish = QStringLiteral("553");

Dazaza_Values::DuvCondPropertyType::DuvCondPropertyType() = default;

const QString Dazaza_Values::DuvCondPropertyType::RealTimeOrder = QStringLiteral("1206");
const QString Dazaza_Values::DuvCondPropertyType::AuctionOrder = QStringLiteral("1207");
const QString Dazaza_Values::DuvCondPropertyType::SmartHandiOrder = QStringLiteral("1208");
const QString Dazaza_Values::DuvCondPropertyType::SmartExhibitOrder = QStringLiteral("1251");

Dazaza_Values::ExhibitFinishedApplyStatus::ExhibitFinishedApplyStatus() = default;

const QString Dazaza_Values::ExhibitFinishedApplyStatus::checkPending = QStringLiteral("1");
const QString Dazaza_Values::ExhibitFinishedApplyStatus::pass = QStringLiteral("2");
const QString Dazaza_Values::ExhibitFinishedApplyStatus::reject = QStringLiteral("3");
const QString Dazaza_Values::ExhibitFinishedApplyStatus::undone = QStringLiteral("4");
const QString Dazaza_Values::ExhibitFinishedApplyStatus::finished = QStringLiteral("5");
const QString Dazaza_Values::ExhibitFinishedApplyStatus::finishFail = QStringLiteral("6");
const QString Dazaza_Values::ExhibitFinishedApplyStatus::partFinished = QStringLiteral("7");

Dazaza_Values::DuvCondExeStatus::DuvCondExeStatus() = default;

const QString Dazaza_Values::DuvCondExeStatus::inactive = QStringLiteral("0");
const QString Dazaza_Values::DuvCondExeStatus::pendingOrder = QStringLiteral("A");
const QString Dazaza_Values::DuvCondExeStatus::ordering = QStringLiteral("1");
const QString Dazaza_Values::DuvCondExeStatus::ordered = QStringLiteral("2");
const QString Dazaza_Values::DuvCondExeStatus::cancelling = QStringLiteral("3");
const QString Dazaza_Values::DuvCondExeStatus::partFillCancel = QStringLiteral("4");
const QString Dazaza_Values::DuvCondExeStatus::partCancel = QStringLiteral("5");
const QString Dazaza_Values::DuvCondExeStatus::cancelled = QStringLiteral("6");
const QString Dazaza_Values::DuvCondExeStatus::partFilled = QStringLiteral("7");
const QString Dazaza_Values::DuvCondExeStatus::filled = QStringLiteral("8");
const QString Dazaza_Values::DuvCondExeStatus::reject = QStringLiteral("9");
const QString Dazaza_Values::DuvCondExeStatus::needOrder = QStringLiteral("N");
const QString Dazaza_Values::DuvCondExeStatus::expireStop = QStringLiteral("E");
const QString Dazaza_Values::DuvCondExeStatus::exrightStop = QStringLiteral("D");
const QString Dazaza_Values::DuvCondExeStatus::triggered = QStringLiteral("T");
const QString Dazaza_Values::DuvCondExeStatus::deleted = QStringLiteral("J");

Dazaza_Values::DuvDayLimitPrefer::DuvDayLimitPrefer() = default;

const QString Dazaza_Values::DuvDayLimitPrefer::shortLimit = QStringLiteral("0");
const QString Dazaza_Values::DuvDayLimitPrefer::longLimit = QStringLiteral("1");

Dazaza_Values::CompareType::CompareType() = default;

const QString Dazaza_Values::CompareType::Greater = QStringLiteral(">");
const QString Dazaza_Values::CompareType::Less = QStringLiteral("<");
const QString Dazaza_Values::CompareType::Equal = QStringLiteral("=");
const QString Dazaza_Values::CompareType::GreaterEqual = QStringLiteral(">=");
const QString Dazaza_Values::CompareType::LessEqual = QStringLiteral("<=");

Dazaza_Values::FixSettleType::FixSettleType() = default;

const QString Dazaza_Values::FixSettleType::MultiLateralNetting = QStringLiteral("103");
const QString Dazaza_Values::FixSettleType::RealTimeGross = QStringLiteral("104");

Dazaza_Values::CouponStatus::CouponStatus() = default;

const QString Dazaza_Values::CouponStatus::Valid = QStringLiteral("00");
const QString Dazaza_Values::CouponStatus::Expired = QStringLiteral("01");
const QString Dazaza_Values::CouponStatus::Used = QStringLiteral("02");
const QString Dazaza_Values::CouponStatus::InExchange = QStringLiteral("03");
const QString Dazaza_Values::CouponStatus::Lock = QStringLiteral("04");
const QString Dazaza_Values::CouponStatus::Reclaimed = QStringLiteral("05");

Dazaza_Values::SystemButtonName::SystemButtonName() = default;

const QString Dazaza_Values::SystemButtonName::skinBtn = QStringLiteral("skin");

Dazaza_Values::DuvCondPush::DuvCondPush() = default;

const QString Dazaza_Values::DuvCondPush::OperRecord = QStringLiteral("1004001");
const QString Dazaza_Values::DuvCondPush::DealRecord = QStringLiteral("1004002");
const QString Dazaza_Values::DuvCondPush::StatusRecord = QStringLiteral("1004005");
const QString Dazaza_Values::DuvCondPush::attrCode = QStringLiteral("attrCode");
const QString Dazaza_Values::DuvCondPush::currTime = QStringLiteral("currTime");
const QString Dazaza_Values::DuvCondPush::orderNo = QStringLiteral("orderNo");
const QString Dazaza_Values::DuvCondPush::fundaccount = QStringLiteral("cuacctCode");
const QString Dazaza_Values::DuvCondPush::securityId = QStringLiteral("trdCode");
const QString Dazaza_Values::DuvCondPush::orderQty = QStringLiteral("orderQty");
const QString Dazaza_Values::DuvCondPush::realType = QStringLiteral("realType");
const QString Dazaza_Values::DuvCondPush::occurQty = QStringLiteral("occurQty");
const QString Dazaza_Values::DuvCondPush::exeQty = QStringLiteral("exeQty");
const QString Dazaza_Values::DuvCondPush::withdrawQty = QStringLiteral("withdrawnQty");
const QString Dazaza_Values::DuvCondPush::dealQty = QStringLiteral("matchQty");
const QString Dazaza_Values::DuvCondPush::oldExeStatus = QStringLiteral("oldExeStatus");
const QString Dazaza_Values::DuvCondPush::exeStatus = QStringLiteral("exeStatus");

Dazaza_Values::EmailSubType::EmailSubType() = default;

const QString Dazaza_Values::EmailSubType::Quotation = QStringLiteral("1");
const QString Dazaza_Values::EmailSubType::Coupons = QStringLiteral("2");
const QString Dazaza_Values::EmailSubType::Contract = QStringLiteral("3");

Dazaza_Values::TradeDayType::TradeDayType() = default;

Dazaza_Values::MdcMarketId::MdcMarketId() = default;

Dazaza_Values::SpecialPriceType::SpecialPriceType() = default;

Dazaza_Values::ApplyState::ApplyState() = default;

Dazaza_Values::MarginCompactType::MarginCompactType() = default;

Dazaza_Values::HkPriceUnitType::HkPriceUnitType() = default;

Dazaza_Values::DuvTermPrefer::DuvTermPrefer() = default;

Dazaza_Values::DuvSectorPrefer::DuvSectorPrefer() = default;

Dazaza_Values::DuvCondPauseResumeFlag::DuvCondPauseResumeFlag() = default;

Dazaza_Values::RiskAlertConfigType::RiskAlertConfigType() = default;
