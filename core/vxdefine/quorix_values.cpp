#include <vxdefine/quorix_values.h>

Quorix_Values::Quorix_Values() = default;

Quorix_Values::AccountStatus::AccountStatus() = default;

const QString Quorix_Values::AccountStatus::good = QStringLiteral("0");
const QString Quorix_Values::AccountStatus::freezing = QStringLiteral("1");
const QString Quorix_Values::AccountStatus::missing = QStringLiteral("2");
const QString Quorix_Values::AccountStatus::closing = QStringLiteral("3");

Quorix_Values::ActCodeType::ActCodeType() = default;

const QString Quorix_Values::ActCodeType::userCode = QStringLiteral("10");
const QString Quorix_Values::ActCodeType::investorCode = QStringLiteral("20");
const QString Quorix_Values::ActCodeType::productCode = QStringLiteral("21");
const QString Quorix_Values::ActCodeType::assetCode = QStringLiteral("22");
const QString Quorix_Values::ActCodeType::tradingCode = QStringLiteral("23");

Quorix_Values::AlterType::AlterType() = default;

const QString Quorix_Values::AlterType::create = QStringLiteral("c");
const QString Quorix_Values::AlterType::remove = QStringLiteral("r");
const QString Quorix_Values::AlterType::update = QStringLiteral("u");

Quorix_Values::AssetAccountType::AssetAccountType() = default;

const QString Quorix_Values::AssetAccountType::common = QStringLiteral("10");
const QString Quorix_Values::AssetAccountType::marginTrading = QStringLiteral("11");
const QString Quorix_Values::AssetAccountType::futures = QStringLiteral("12");
const QString Quorix_Values::AssetAccountType::options = QStringLiteral("13");
const QString Quorix_Values::AssetAccountType::preciousMetal = QStringLiteral("14");
const QString Quorix_Values::AssetAccountType::brokerDealer = QStringLiteral("20");
const QString Quorix_Values::AssetAccountType::assetManagent = QStringLiteral("30");

Quorix_Values::AuthorityType::AuthorityType() = default;

const QString Quorix_Values::AuthorityType::AccountQuery = QStringLiteral("1");
const QString Quorix_Values::AuthorityType::AccountEdit = QStringLiteral("2");
const QString Quorix_Values::AuthorityType::AccountAuthority = QStringLiteral("3");
const QString Quorix_Values::AuthorityType::AccountSubscribe = QStringLiteral("4");
const QString Quorix_Values::AuthorityType::AccountTrade = QStringLiteral("5");

Quorix_Values::BatchStatus::BatchStatus() = default;

const QString Quorix_Values::BatchStatus::initialing = QStringLiteral("0");
const QString Quorix_Values::BatchStatus::running = QStringLiteral("1");
const QString Quorix_Values::BatchStatus::stoped = QStringLiteral("2");
const QString Quorix_Values::BatchStatus::finished = QStringLiteral("3");

Quorix_Values::BindLevel::BindLevel() = default;

const QString Quorix_Values::BindLevel::SuperAuthority = QStringLiteral("0");
const QString Quorix_Values::BindLevel::InvestorAccountAuthority = QStringLiteral("1");
const QString Quorix_Values::BindLevel::ProductAccountAuthority = QStringLiteral("2");
const QString Quorix_Values::BindLevel::AssetAccountAuthority = QStringLiteral("3");
const QString Quorix_Values::BindLevel::TradingAccountAuthority = QStringLiteral("4");

Quorix_Values::ClinetInfoUpload::ClinetInfoUpload() = default;

const QString Quorix_Values::ClinetInfoUpload::MenuChange = QStringLiteral("0");
const QString Quorix_Values::ClinetInfoUpload::AutoUpdateError = QStringLiteral("1");
const QString Quorix_Values::ClinetInfoUpload::SystemButtomClicked = QStringLiteral("2");
const QString Quorix_Values::ClinetInfoUpload::ClientErrorInfo = QStringLiteral("7");

Quorix_Values::ClinetInfoUpload::ClientErrorType &Quorix_Values::ClinetInfoUpload::ClientErrorType::operator=(const ClientErrorType &) = default;
Quorix_Values::ClinetInfoUpload::ClientErrorType &Quorix_Values::ClinetInfoUpload::ClientErrorType::operator=(ClientErrorType &&) = default;

const QString Quorix_Values::ClinetInfoUpload::ClientErrorType::PluginsLoadError = QStringLiteral("pluginLoad");

Quorix_Values::CloseDirection::CloseDirection() = default;

const QString Quorix_Values::CloseDirection::todayFirst = QStringLiteral("0");
const QString Quorix_Values::CloseDirection::today = QStringLiteral("1");
const QString Quorix_Values::CloseDirection::yesteday = QStringLiteral("2");

Quorix_Values::CompareOperator::CompareOperator() = default;

const QString Quorix_Values::CompareOperator::greater = QStringLiteral("0");
const QString Quorix_Values::CompareOperator::greaterOrEqual = QStringLiteral("1");
const QString Quorix_Values::CompareOperator::equal = QStringLiteral("2");
const QString Quorix_Values::CompareOperator::noEqual = QStringLiteral("3");
const QString Quorix_Values::CompareOperator::less = QStringLiteral("4");
const QString Quorix_Values::CompareOperator::lessOrEqual = QStringLiteral("5");
const QString Quorix_Values::CompareOperator::include = QStringLiteral("6");
const QString Quorix_Values::CompareOperator::exclude = QStringLiteral("7");

Quorix_Values::ContingentCondition::ContingentCondition() = default;

const QString Quorix_Values::ContingentCondition::immediately = QStringLiteral("1");
const QString Quorix_Values::ContingentCondition::touch = QStringLiteral("2");
const QString Quorix_Values::ContingentCondition::touchProfit = QStringLiteral("3");
const QString Quorix_Values::ContingentCondition::parkedOrder = QStringLiteral("4");
const QString Quorix_Values::ContingentCondition::lastPriceGreaterThanStopPrice = QStringLiteral("5");
const QString Quorix_Values::ContingentCondition::lastPriceGreaterEqualStopPrice = QStringLiteral("6");
const QString Quorix_Values::ContingentCondition::lastPriceLesserThanStopPrice = QStringLiteral("7");
const QString Quorix_Values::ContingentCondition::lastPriceLesserEqualStopPrice = QStringLiteral("8");
const QString Quorix_Values::ContingentCondition::askPriceGreaterThanStopPrice = QStringLiteral("9");
const QString Quorix_Values::ContingentCondition::askPriceGreaterEqualStopPrice = QStringLiteral("A");
const QString Quorix_Values::ContingentCondition::askPriceLesserThanStopPrice = QStringLiteral("B");
const QString Quorix_Values::ContingentCondition::askPriceLesserEqualStopPrice = QStringLiteral("C");
const QString Quorix_Values::ContingentCondition::bidPriceGreaterThanStopPrice = QStringLiteral("D");
const QString Quorix_Values::ContingentCondition::bidPriceGreaterEqualStopPrice = QStringLiteral("E");
const QString Quorix_Values::ContingentCondition::bidPriceLesserThanStopPrice = QStringLiteral("F");
const QString Quorix_Values::ContingentCondition::bidPriceLesserEqualStopPrice = QStringLiteral("H");

Quorix_Values::Currency::Currency() = default;

const QString Quorix_Values::Currency::CNY = QStringLiteral("0");
const QString Quorix_Values::Currency::USD = QStringLiteral("1");
const QString Quorix_Values::Currency::HKD = QStringLiteral("2");

Quorix_Values::DeviationModel::DeviationModel() = default;

const QString Quorix_Values::DeviationModel::Qty = QStringLiteral("1");
const QString Quorix_Values::DeviationModel::Ratio = QStringLiteral("2");

Quorix_Values::EntrustProp::EntrustProp() = default;

const QString Quorix_Values::EntrustProp::trading = QStringLiteral("0");
const QString Quorix_Values::EntrustProp::allotment = QStringLiteral("1");
const QString Quorix_Values::EntrustProp::transfer = QStringLiteral("2");
const QString Quorix_Values::EntrustProp::purchase = QStringLiteral("3");
const QString Quorix_Values::EntrustProp::rePurchase = QStringLiteral("4");
const QString Quorix_Values::EntrustProp::placing = QStringLiteral("5");
const QString Quorix_Values::EntrustProp::assign = QStringLiteral("6");
const QString Quorix_Values::EntrustProp::conversion = QStringLiteral("7");
const QString Quorix_Values::EntrustProp::backToSale = QStringLiteral("8");
const QString Quorix_Values::EntrustProp::coveredTransfer = QStringLiteral("9");
const QString Quorix_Values::EntrustProp::etfClaimforredemption = QStringLiteral("N");
const QString Quorix_Values::EntrustProp::optionExercising = QStringLiteral("a");

Quorix_Values::EntrustType::EntrustType() = default;

const QString Quorix_Values::EntrustType::entrust = QStringLiteral("0");
const QString Quorix_Values::EntrustType::NewOrder = QStringLiteral("0");
const QString Quorix_Values::EntrustType::CancelOrder = QStringLiteral("2");
const QString Quorix_Values::EntrustType::cancelOrder = QStringLiteral("2");
const QString Quorix_Values::EntrustType::creditFinancing = QStringLiteral("6");
const QString Quorix_Values::EntrustType::FundLoan = QStringLiteral("6");
const QString Quorix_Values::EntrustType::creditMargin = QStringLiteral("7");
const QString Quorix_Values::EntrustType::SecurityLoan = QStringLiteral("7");
const QString Quorix_Values::EntrustType::ClosePosition = QStringLiteral("8");
const QString Quorix_Values::EntrustType::creditOpen = QStringLiteral("8");
const QString Quorix_Values::EntrustType::CreditTransaction = QStringLiteral("9");
const QString Quorix_Values::EntrustType::creditTransactions = QStringLiteral("9");

Quorix_Values::Exchange::Exchange() = default;

const QString Quorix_Values::Exchange::sh = QStringLiteral("1");
const QString Quorix_Values::Exchange::sz = QStringLiteral("2");
const QString Quorix_Values::Exchange::tza = QStringLiteral("9");
const QString Quorix_Values::Exchange::tzb = QStringLiteral("A");
const QString Quorix_Values::Exchange::yhj = QStringLiteral("B");
const QString Quorix_Values::Exchange::jj = QStringLiteral("C");
const QString Quorix_Values::Exchange::shb = QStringLiteral("D");
const QString Quorix_Values::Exchange::hhk = QStringLiteral("G");
const QString Quorix_Values::Exchange::szb = QStringLiteral("H");
const QString Quorix_Values::Exchange::hk = QStringLiteral("HK");
const QString Quorix_Values::Exchange::cffex = QStringLiteral("M");
const QString Quorix_Values::Exchange::shf = QStringLiteral("N");
const QString Quorix_Values::Exchange::czce = QStringLiteral("O");
const QString Quorix_Values::Exchange::dcz = QStringLiteral("P");
const QString Quorix_Values::Exchange::szhk = QStringLiteral("S");
const QString Quorix_Values::Exchange::ssc = QStringLiteral("SSC");
const QString Quorix_Values::Exchange::szc = QStringLiteral("SZC");
const QString Quorix_Values::Exchange::energy = QStringLiteral("T");
const QString Quorix_Values::Exchange::gfex = QStringLiteral("Z");

Quorix_Values::ExecBroker::ExecBroker() = default;

const QString Quorix_Values::ExecBroker::Exechange = QStringLiteral("Exechange");
const QString Quorix_Values::ExecBroker::GSHB = QStringLiteral("GSHB");
const QString Quorix_Values::ExecBroker::INHB = QStringLiteral("INHB");
const QString Quorix_Values::ExecBroker::O32 = QStringLiteral("O32");
const QString Quorix_Values::ExecBroker::UBHB = QStringLiteral("UBHB");
const QString Quorix_Values::ExecBroker::UF2 = QStringLiteral("UF2");
const QString Quorix_Values::ExecBroker::VXHT = QStringLiteral("VXHT");

Quorix_Values::ExternalReqType::ExternalReqType() = default;

const QString Quorix_Values::ExternalReqType::withPass = QStringLiteral("1");
const QString Quorix_Values::ExternalReqType::withoutPass = QStringLiteral("2");

Quorix_Values::ExtSystemCode::ExtSystemCode() = default;

const QString Quorix_Values::ExtSystemCode::o32 = QStringLiteral("10");
const QString Quorix_Values::ExtSystemCode::uf20 = QStringLiteral("11");
const QString Quorix_Values::ExtSystemCode::ctp = QStringLiteral("12");
const QString Quorix_Values::ExtSystemCode::INHB = QStringLiteral("21");
const QString Quorix_Values::ExtSystemCode::GS = QStringLiteral("22");
const QString Quorix_Values::ExtSystemCode::UBS = QStringLiteral("23");
const QString Quorix_Values::ExtSystemCode::VXFH = QStringLiteral("24");
const QString Quorix_Values::ExtSystemCode::o32_otc = QStringLiteral("101");

Quorix_Values::FieldUnit::FieldUnit() = default;

Quorix_Values::FilterType::FilterType() = default;

const QString Quorix_Values::FilterType::strict = QStringLiteral("1");
const QString Quorix_Values::FilterType::prefix = QStringLiteral("2");

Quorix_Values::FocusAfterOrder::FocusAfterOrder() = default;

const QString Quorix_Values::FocusAfterOrder::code = QStringLiteral("1");
const QString Quorix_Values::FocusAfterOrder::price = QStringLiteral("2");

Quorix_Values::IndicatorSiteType::IndicatorSiteType() = default;

const QString Quorix_Values::IndicatorSiteType::terminalIndicator = QStringLiteral("1");
const QString Quorix_Values::IndicatorSiteType::serverIndicator = QStringLiteral("2");

Quorix_Values::IndicatorStatus::IndicatorStatus() = default;

const QString Quorix_Values::IndicatorStatus::running = QStringLiteral("0");
const QString Quorix_Values::IndicatorStatus::suspending = QStringLiteral("1");
const QString Quorix_Values::IndicatorStatus::initialing = QStringLiteral("2");
const QString Quorix_Values::IndicatorStatus::accomplished = QStringLiteral("3");

Quorix_Values::InfoUploadTriggerType::InfoUploadTriggerType() = default;

Quorix_Values::InstructionMsgType::InstructionMsgType() = default;

const QString Quorix_Values::InstructionMsgType::newInstruction = QStringLiteral("3");
const QString Quorix_Values::InstructionMsgType::withdrawInstruction = QStringLiteral("4");

Quorix_Values::InstructionOperateType::InstructionOperateType() = default;

Quorix_Values::InstructionOrdType::InstructionOrdType() = default;

const QString Quorix_Values::InstructionOrdType::makePrice = QStringLiteral("116001");
const QString Quorix_Values::InstructionOrdType::limitPrice = QStringLiteral("116002");

Quorix_Values::InstructionStatus::InstructionStatus() = default;

const QString Quorix_Values::InstructionStatus::normal = QStringLiteral("1");
const QString Quorix_Values::InstructionStatus::canceled = QStringLiteral("2");
const QString Quorix_Values::InstructionStatus::entrustFinished = QStringLiteral("3");
const QString Quorix_Values::InstructionStatus::executionFinished = QStringLiteral("4");
const QString Quorix_Values::InstructionStatus::distributedNotExecution = QStringLiteral("122004");
const QString Quorix_Values::InstructionStatus::partEntrust = QStringLiteral("122005");
const QString Quorix_Values::InstructionStatus::fullEntrust = QStringLiteral("122006");
const QString Quorix_Values::InstructionStatus::partExec = QStringLiteral("122007");
const QString Quorix_Values::InstructionStatus::fullExec = QStringLiteral("122008");
const QString Quorix_Values::InstructionStatus::awaitCancel = QStringLiteral("122009");
const QString Quorix_Values::InstructionStatus::partCancel = QStringLiteral("122010");
const QString Quorix_Values::InstructionStatus::fullCancel = QStringLiteral("122011");

Quorix_Values::InstructionTradingPeriod::InstructionTradingPeriod() = default;

const QString Quorix_Values::InstructionTradingPeriod::openAution = QStringLiteral("143001");
const QString Quorix_Values::InstructionTradingPeriod::closeAuction = QStringLiteral("143002");
const QString Quorix_Values::InstructionTradingPeriod::continuousTrading = QStringLiteral("143003");

Quorix_Values::InstructionType::InstructionType() = default;

const QString Quorix_Values::InstructionType::singlSecurity = QStringLiteral("123001");

Quorix_Values::IntelligentTradingPxType::IntelligentTradingPxType() = default;

const QString Quorix_Values::IntelligentTradingPxType::S1B1 = QStringLiteral("1");
const QString Quorix_Values::IntelligentTradingPxType::S2B2 = QStringLiteral("2");
const QString Quorix_Values::IntelligentTradingPxType::S3B3 = QStringLiteral("3");
const QString Quorix_Values::IntelligentTradingPxType::S4B4 = QStringLiteral("4");
const QString Quorix_Values::IntelligentTradingPxType::S5B5 = QStringLiteral("5");
const QString Quorix_Values::IntelligentTradingPxType::B1B1 = QStringLiteral("6");
const QString Quorix_Values::IntelligentTradingPxType::B2B2 = QStringLiteral("7");
const QString Quorix_Values::IntelligentTradingPxType::B3B3 = QStringLiteral("8");
const QString Quorix_Values::IntelligentTradingPxType::B4B4 = QStringLiteral("9");
const QString Quorix_Values::IntelligentTradingPxType::B5B5 = QStringLiteral("10");
const QString Quorix_Values::IntelligentTradingPxType::S1S1 = QStringLiteral("11");
const QString Quorix_Values::IntelligentTradingPxType::S2S2 = QStringLiteral("12");
const QString Quorix_Values::IntelligentTradingPxType::S3S3 = QStringLiteral("13");
const QString Quorix_Values::IntelligentTradingPxType::S4S4 = QStringLiteral("14");
const QString Quorix_Values::IntelligentTradingPxType::S5S5 = QStringLiteral("15");
const QString Quorix_Values::IntelligentTradingPxType::newest = QStringLiteral("16");

Quorix_Values::InvestorAccountType::InvestorAccountType() = default;

const QString Quorix_Values::InvestorAccountType::individual = QStringLiteral("0");
const QString Quorix_Values::InvestorAccountType::orgnization = QStringLiteral("1");
const QString Quorix_Values::InvestorAccountType::productManager = QStringLiteral("2");

Quorix_Values::InvestType::InvestType() = default;

const QString Quorix_Values::InvestType::speculation = QStringLiteral("1");
const QString Quorix_Values::InvestType::hedging = QStringLiteral("2");
const QString Quorix_Values::InvestType::arbitrage = QStringLiteral("3");

Quorix_Values::LimitOrdType::LimitOrdType() = default;

const QString Quorix_Values::LimitOrdType::none = QStringLiteral("00");
const QString Quorix_Values::LimitOrdType::sell = QStringLiteral("01");
const QString Quorix_Values::LimitOrdType::buy = QStringLiteral("10");
const QString Quorix_Values::LimitOrdType::buysell = QStringLiteral("11");

Quorix_Values::LogicOperator::LogicOperator() = default;

const QString Quorix_Values::LogicOperator::andOperator = QStringLiteral("0");
const QString Quorix_Values::LogicOperator::orOperator = QStringLiteral("1");
const QString Quorix_Values::LogicOperator::notOperator = QStringLiteral("2");

Quorix_Values::MarketPricePermit::MarketPricePermit() = default;

const QString Quorix_Values::MarketPricePermit::allow = QStringLiteral("1");
const QString Quorix_Values::MarketPricePermit::unAllow = QStringLiteral("2");

Quorix_Values::MassStatusReqType::MassStatusReqType() = default;

const QString Quorix_Values::MassStatusReqType::algorithmOrder = QStringLiteral("20");
const QString Quorix_Values::MassStatusReqType::commonOrder = QStringLiteral("21");

Quorix_Values::MaxPriceLevels::MaxPriceLevels() = default;

const QString Quorix_Values::MaxPriceLevels::zero = QStringLiteral("0");
const QString Quorix_Values::MaxPriceLevels::one = QStringLiteral("1");
const QString Quorix_Values::MaxPriceLevels::two = QStringLiteral("2");
const QString Quorix_Values::MaxPriceLevels::three = QStringLiteral("3");
const QString Quorix_Values::MaxPriceLevels::four = QStringLiteral("4");
const QString Quorix_Values::MaxPriceLevels::five = QStringLiteral("5");

Quorix_Values::MdcSecurityType::MdcSecurityType() = default;

const QString Quorix_Values::MdcSecurityType::IndexType = QStringLiteral("1");
const QString Quorix_Values::MdcSecurityType::StockType = QStringLiteral("2");
const QString Quorix_Values::MdcSecurityType::FundType = QStringLiteral("3");
const QString Quorix_Values::MdcSecurityType::BondType = QStringLiteral("4");
const QString Quorix_Values::MdcSecurityType::RepoType = QStringLiteral("5");
const QString Quorix_Values::MdcSecurityType::WarrantType = QStringLiteral("6");
const QString Quorix_Values::MdcSecurityType::OptionType = QStringLiteral("7");
const QString Quorix_Values::MdcSecurityType::FuturesType = QStringLiteral("8");
const QString Quorix_Values::MdcSecurityType::ForexType = QStringLiteral("9");
const QString Quorix_Values::MdcSecurityType::RateType = QStringLiteral("10");
const QString Quorix_Values::MdcSecurityType::NmetalType = QStringLiteral("11");
const QString Quorix_Values::MdcSecurityType::OtherType = QStringLiteral("99");

Quorix_Values::MdcSubSecurityType::MdcSubSecurityType() = default;

const QString Quorix_Values::MdcSubSecurityType::AsiaIndex = QStringLiteral("01002");
const QString Quorix_Values::MdcSubSecurityType::InternationalIndex = QStringLiteral("01003");
const QString Quorix_Values::MdcSubSecurityType::Systemclassificationindex = QStringLiteral("01004");
const QString Quorix_Values::MdcSubSecurityType::Userclassificationindex = QStringLiteral("01005");
const QString Quorix_Values::MdcSubSecurityType::Futuresindex = QStringLiteral("01006");
const QString Quorix_Values::MdcSubSecurityType::Indexspot = QStringLiteral("01007");
const QString Quorix_Values::MdcSubSecurityType::Ashares = QStringLiteral("02001");
const QString Quorix_Values::MdcSubSecurityType::Smallandmediumstock = QStringLiteral("02002");
const QString Quorix_Values::MdcSubSecurityType::Gemstock = QStringLiteral("02003");
const QString Quorix_Values::MdcSubSecurityType::Bshare = QStringLiteral("02004");
const QString Quorix_Values::MdcSubSecurityType::Internationalboard = QStringLiteral("02005");
const QString Quorix_Values::MdcSubSecurityType::Strategicemergingboard = QStringLiteral("02006");
const QString Quorix_Values::MdcSubSecurityType::Newthreeboard = QStringLiteral("02007");
const QString Quorix_Values::MdcSubSecurityType::MainboardofHongKongshares = QStringLiteral("02008");
const QString Quorix_Values::MdcSubSecurityType::HongKongEquitygem = QStringLiteral("02009");
const QString Quorix_Values::MdcSubSecurityType::HongkonglistedNASDstock = QStringLiteral("02010");
const QString Quorix_Values::MdcSubSecurityType::Hongkongextendedplatestock = QStringLiteral("02011");
const QString Quorix_Values::MdcSubSecurityType::Americanstock = QStringLiteral("02012");
const QString Quorix_Values::MdcSubSecurityType::AmericandepositaryvoucherADR = QStringLiteral("02013");
const QString Quorix_Values::MdcSubSecurityType::Britishshares = QStringLiteral("02014");
const QString Quorix_Values::MdcSubSecurityType::Preferredstock = QStringLiteral("02100");
const QString Quorix_Values::MdcSubSecurityType::Fund = QStringLiteral("03001");
const QString Quorix_Values::MdcSubSecurityType::UnlistedOpenFund = QStringLiteral("03002");
const QString Quorix_Values::MdcSubSecurityType::ListedopenfundLOF = QStringLiteral("03003");
const QString Quorix_Values::MdcSubSecurityType::TradingopenindexfundETF = QStringLiteral("03004");
const QString Quorix_Values::MdcSubSecurityType::Classificationsubfund = QStringLiteral("03005");
const QString Quorix_Values::MdcSubSecurityType::Extendedplatefund = QStringLiteral("03006");
const QString Quorix_Values::MdcSubSecurityType::Redemptionfundonly = QStringLiteral("03007");
const QString Quorix_Values::MdcSubSecurityType::Governmentbonds = QStringLiteral("04001");
const QString Quorix_Values::MdcSubSecurityType::Corporatebond = QStringLiteral("04002");
const QString Quorix_Values::MdcSubSecurityType::Financialbond = QStringLiteral("04003");
const QString Quorix_Values::MdcSubSecurityType::Corporatedebt = QStringLiteral("04004");
const QString Quorix_Values::MdcSubSecurityType::Convertiblebond = QStringLiteral("04005");
const QString Quorix_Values::MdcSubSecurityType::Privatedebt = QStringLiteral("04006");
const QString Quorix_Values::MdcSubSecurityType::Exchangeableprivatedebt = QStringLiteral("04007");
const QString Quorix_Values::MdcSubSecurityType::Securitiescompanysubordinateddebt = QStringLiteral("04008");
const QString Quorix_Values::MdcSubSecurityType::Securitiescompanyshorttermdebt = QStringLiteral("04009");
const QString Quorix_Values::MdcSubSecurityType::Exchangeablecorporatedebt = QStringLiteral("04010");
const QString Quorix_Values::MdcSubSecurityType::Bondpreissue = QStringLiteral("04011");
const QString Quorix_Values::MdcSubSecurityType::Assetbackedsecurities = QStringLiteral("04020");
const QString Quorix_Values::MdcSubSecurityType::Pledgetypetreasurybondrepurchase = QStringLiteral("05001");
const QString Quorix_Values::MdcSubSecurityType::Thecorporatebondpledgedrepo = QStringLiteral("05002");
const QString Quorix_Values::MdcSubSecurityType::Buybackofbuyoutbond = QStringLiteral("05003");
const QString Quorix_Values::MdcSubSecurityType::Bidrepurchase = QStringLiteral("05004");
const QString Quorix_Values::MdcSubSecurityType::Enterpriseissuanceofwarrant = QStringLiteral("06001");
const QString Quorix_Values::MdcSubSecurityType::Warrant = QStringLiteral("06002");
const QString Quorix_Values::MdcSubSecurityType::CowCertificate = QStringLiteral("06003");
const QString Quorix_Values::MdcSubSecurityType::BearCertificate = QStringLiteral("06004");
const QString Quorix_Values::MdcSubSecurityType::Stockoption = QStringLiteral("07001");
const QString Quorix_Values::MdcSubSecurityType::ETFoption = QStringLiteral("07002");
const QString Quorix_Values::MdcSubSecurityType::Indexfutures = QStringLiteral("08001");
const QString Quorix_Values::MdcSubSecurityType::Commodityfutures = QStringLiteral("08002");
const QString Quorix_Values::MdcSubSecurityType::Stockfutures = QStringLiteral("08003");
const QString Quorix_Values::MdcSubSecurityType::Bondfutures = QStringLiteral("08004");
const QString Quorix_Values::MdcSubSecurityType::Interbankinterestratefutures = QStringLiteral("08005");
const QString Quorix_Values::MdcSubSecurityType::ExchangeFundNoteFuturesExchangeFundpaperfutures = QStringLiteral("08006");
const QString Quorix_Values::MdcSubSecurityType::ExchangeForPhysicalsfuturesturntospot = QStringLiteral("08007");
const QString Quorix_Values::MdcSubSecurityType::ExchangeofFuturesForSwaps = QStringLiteral("08009");
const QString Quorix_Values::MdcSubSecurityType::IndexfuturesCX = QStringLiteral("08010");
const QString Quorix_Values::MdcSubSecurityType::IndexfuturesCC = QStringLiteral("08011");
const QString Quorix_Values::MdcSubSecurityType::CommodityfuturesCX = QStringLiteral("08012");
const QString Quorix_Values::MdcSubSecurityType::CommodityfuturesCC = QStringLiteral("08013");
const QString Quorix_Values::MdcSubSecurityType::StockfuturesCX = QStringLiteral("08014");
const QString Quorix_Values::MdcSubSecurityType::StockfuturesCC = QStringLiteral("08015");
const QString Quorix_Values::MdcSubSecurityType::Currentdifferenceline = QStringLiteral("08016");
const QString Quorix_Values::MdcSubSecurityType::Intertemporaldifferenceline = QStringLiteral("08017");
const QString Quorix_Values::MdcSubSecurityType::Energyfutures = QStringLiteral("08100");
const QString Quorix_Values::MdcSubSecurityType::Exchangerate = QStringLiteral("09000");
const QString Quorix_Values::MdcSubSecurityType::Interestrate = QStringLiteral("10000");
const QString Quorix_Values::MdcSubSecurityType::Preciousmetal = QStringLiteral("11000");
const QString Quorix_Values::MdcSubSecurityType::Asharenewsharesbid = QStringLiteral("99001");
const QString Quorix_Values::MdcSubSecurityType::AsharesSPO = QStringLiteral("99002");
const QString Quorix_Values::MdcSubSecurityType::Collectiveassetmanagementplan = QStringLiteral("99010");

Quorix_Values::MenuOperType::MenuOperType() = default;

Quorix_Values::MenuType::MenuType() = default;

const QString Quorix_Values::MenuType::client = QStringLiteral("1");
const QString Quorix_Values::MenuType::browser = QStringLiteral("2");

Quorix_Values::OmbrelAlarmLevel::OmbrelAlarmLevel() = default;

const QString Quorix_Values::OmbrelAlarmLevel::LEVEL_1 = QStringLiteral("LEVEL_1");
const QString Quorix_Values::OmbrelAlarmLevel::LEVEL_2 = QStringLiteral("LEVEL_2");
const QString Quorix_Values::OmbrelAlarmLevel::LEVEL_3 = QStringLiteral("LEVEL_3");
const QString Quorix_Values::OmbrelAlarmLevel::LEVEL_4 = QStringLiteral("LEVEL_4");

Quorix_Values::OmbrelAlarmType::OmbrelAlarmType() = default;

const QString Quorix_Values::OmbrelAlarmType::Bussiness = QStringLiteral("Bussiness");
const QString Quorix_Values::OmbrelAlarmType::Link = QStringLiteral("Link");
const QString Quorix_Values::OmbrelAlarmType::System = QStringLiteral("System");

Quorix_Values::OptionCallOrPut::OptionCallOrPut() = default;

const QString Quorix_Values::OptionCallOrPut::call = QStringLiteral("C");
const QString Quorix_Values::OptionCallOrPut::put = QStringLiteral("P");

Quorix_Values::OptionCoveredFlag::OptionCoveredFlag() = default;

const QString Quorix_Values::OptionCoveredFlag::UnCovered = QStringLiteral("1");
const QString Quorix_Values::OptionCoveredFlag::Covered = QStringLiteral("2");

Quorix_Values::OptionHoldType::OptionHoldType() = default;

const QString Quorix_Values::OptionHoldType::ordinary = QStringLiteral("0");
const QString Quorix_Values::OptionHoldType::right = QStringLiteral("1");
const QString Quorix_Values::OptionHoldType::compulsory = QStringLiteral("2");
const QString Quorix_Values::OptionHoldType::covered = QStringLiteral("3");

Quorix_Values::OptionTimeInForce::OptionTimeInForce() = default;

const QString Quorix_Values::OptionTimeInForce::Today = QStringLiteral("0");
const QString Quorix_Values::OptionTimeInForce::IOC = QStringLiteral("3");
const QString Quorix_Values::OptionTimeInForce::FOK = QStringLiteral("4");

Quorix_Values::orderFlowType::orderFlowType() = default;

const QString Quorix_Values::orderFlowType::instructionOrder = QStringLiteral("1");

Quorix_Values::OrderSide::OrderSide() = default;

const QString Quorix_Values::OrderSide::buy = QStringLiteral("1");
const QString Quorix_Values::OrderSide::sell = QStringLiteral("2");
const QString Quorix_Values::OrderSide::borrow = QStringLiteral("3");
const QString Quorix_Values::OrderSide::sellShort = QStringLiteral("3");
const QString Quorix_Values::OrderSide::loan = QStringLiteral("4");

Quorix_Values::OrderStatus::OrderStatus() = default;

const QString Quorix_Values::OrderStatus::pendingNew = QStringLiteral("1");
const QString Quorix_Values::OrderStatus::newOrder = QStringLiteral("2");
const QString Quorix_Values::OrderStatus::pendingCancel = QStringLiteral("3");
const QString Quorix_Values::OrderStatus::partiallyFilledForCancel = QStringLiteral("4");
const QString Quorix_Values::OrderStatus::partiallyCancel = QStringLiteral("5");
const QString Quorix_Values::OrderStatus::canceled = QStringLiteral("6");
const QString Quorix_Values::OrderStatus::partiallyFilled = QStringLiteral("7");
const QString Quorix_Values::OrderStatus::filled = QStringLiteral("8");
const QString Quorix_Values::OrderStatus::reject = QStringLiteral("9");
const QString Quorix_Values::OrderStatus::calucated = QStringLiteral("B");
const QString Quorix_Values::OrderStatus::cancelFailed = QStringLiteral("E");
const QString Quorix_Values::OrderStatus::confirmed = QStringLiteral("V");

Quorix_Values::OrderType::OrderType() = default;

const QString Quorix_Values::OrderType::market = QStringLiteral("1");
const QString Quorix_Values::OrderType::limit = QStringLiteral("2");
const QString Quorix_Values::OrderType::selfOptimization = QStringLiteral("3");
const QString Quorix_Values::OrderType::marketOnClose = QStringLiteral("7");
const QString Quorix_Values::OrderType::dish = QStringLiteral("10'");
const QString Quorix_Values::OrderType::limitOnClose = QStringLiteral("B");
const QString Quorix_Values::OrderType::market2Limit = QStringLiteral("K");

Quorix_Values::OverPriceModel::OverPriceModel() = default;

const QString Quorix_Values::OverPriceModel::Discard = QStringLiteral("1");
const QString Quorix_Values::OverPriceModel::UseSettingValue = QStringLiteral("2");

Quorix_Values::ParaConfigType::ParaConfigType() = default;

const QString Quorix_Values::ParaConfigType::account = QStringLiteral("1");
const QString Quorix_Values::ParaConfigType::security = QStringLiteral("2");
const QString Quorix_Values::ParaConfigType::riskAssetCombineIndex = QStringLiteral("3");
const QString Quorix_Values::ParaConfigType::riskAssetCombineTrigger = QStringLiteral("4");
const QString Quorix_Values::ParaConfigType::riskAssetCombineCompareType = QStringLiteral("5");

Quorix_Values::PortfolioStrategyType::PortfolioStrategyType() = default;

const QString Quorix_Values::PortfolioStrategyType::tradeType = QStringLiteral("1");
const QString Quorix_Values::PortfolioStrategyType::tradeType_T0Manual = QStringLiteral("2");
const QString Quorix_Values::PortfolioStrategyType::TerminalStrategy = QStringLiteral("3");
const QString Quorix_Values::PortfolioStrategyType::AlgoPlatformStrategy = QStringLiteral("4");
const QString Quorix_Values::PortfolioStrategyType::tradeType_alpha = QStringLiteral("5");
const QString Quorix_Values::PortfolioStrategyType::configStrategyType = QStringLiteral("8");
const QString Quorix_Values::PortfolioStrategyType::tradeStrategyType = QStringLiteral("9");

Quorix_Values::PortfolioType::PortfolioType() = default;

const QString Quorix_Values::PortfolioType::stockIndexFutureArbitrage = QStringLiteral("A");
const QString Quorix_Values::PortfolioType::stockIndexFutureArbitrageCross = QStringLiteral("B");
const QString Quorix_Values::PortfolioType::etfArbitrage = QStringLiteral("C");
const QString Quorix_Values::PortfolioType::bondFutureArbitrage = QStringLiteral("D");
const QString Quorix_Values::PortfolioType::bondFutureArbitrageCross = QStringLiteral("E");
const QString Quorix_Values::PortfolioType::stockOptionArbitrage = QStringLiteral("F");
const QString Quorix_Values::PortfolioType::selfDefined = QStringLiteral("Z");

Quorix_Values::PositionEffect::PositionEffect() = default;

const QString Quorix_Values::PositionEffect::open = QStringLiteral("1");
const QString Quorix_Values::PositionEffect::close = QStringLiteral("2");
const QString Quorix_Values::PositionEffect::exercise = QStringLiteral("3");
const QString Quorix_Values::PositionEffect::autoexercise = QStringLiteral("4");

Quorix_Values::PositionFalg::PositionFalg() = default;

const QString Quorix_Values::PositionFalg::shortForShortPosition = QStringLiteral("0");
const QString Quorix_Values::PositionFalg::longPosition = QStringLiteral("1");
const QString Quorix_Values::PositionFalg::shortPosition = QStringLiteral("2");

Quorix_Values::PositionQueryPagingType::PositionQueryPagingType() = default;

const QString Quorix_Values::PositionQueryPagingType::totalQuery = QStringLiteral("0");
const QString Quorix_Values::PositionQueryPagingType::pageQuery = QStringLiteral("1");

Quorix_Values::PosRequestType::PosRequestType() = default;

const QString Quorix_Values::PosRequestType::position = QStringLiteral("0");
const QString Quorix_Values::PosRequestType::portfolioPosition = QStringLiteral("9");

Quorix_Values::PreAlertInstanceNotifyType::PreAlertInstanceNotifyType() = default;

const QString Quorix_Values::PreAlertInstanceNotifyType::voiceRemain = QStringLiteral("0");
const QString Quorix_Values::PreAlertInstanceNotifyType::messageRemain = QStringLiteral("1");
const QString Quorix_Values::PreAlertInstanceNotifyType::emailRemain = QStringLiteral("2");

Quorix_Values::PreAlertInstanceStartType::PreAlertInstanceStartType() = default;

const QString Quorix_Values::PreAlertInstanceStartType::immediately = QStringLiteral("0");
const QString Quorix_Values::PreAlertInstanceStartType::manual = QStringLiteral("1");
const QString Quorix_Values::PreAlertInstanceStartType::specifiedTime = QStringLiteral("2");

Quorix_Values::PreAlertInstanceTriggerType::PreAlertInstanceTriggerType() = default;

const QString Quorix_Values::PreAlertInstanceTriggerType::triggerOnce = QStringLiteral("0");
const QString Quorix_Values::PreAlertInstanceTriggerType::circularTrigger = QStringLiteral("1");

Quorix_Values::PreAlertStatus::PreAlertStatus() = default;

const QString Quorix_Values::PreAlertStatus::running = QStringLiteral("0");
const QString Quorix_Values::PreAlertStatus::suspending = QStringLiteral("1");
const QString Quorix_Values::PreAlertStatus::initialing = QStringLiteral("2");
const QString Quorix_Values::PreAlertStatus::accomplished = QStringLiteral("3");
const QString Quorix_Values::PreAlertStatus::expired = QStringLiteral("4");

Quorix_Values::PriceType::PriceType() = default;

const QString Quorix_Values::PriceType::limit = QStringLiteral("1");
const QString Quorix_Values::PriceType::lastprice = QStringLiteral("2");
const QString Quorix_Values::PriceType::maxprice = QStringLiteral("3");
const QString Quorix_Values::PriceType::minprice = QStringLiteral("4");
const QString Quorix_Values::PriceType::buy1 = QStringLiteral("5");
const QString Quorix_Values::PriceType::buy2 = QStringLiteral("6");
const QString Quorix_Values::PriceType::buy3 = QStringLiteral("7");
const QString Quorix_Values::PriceType::buy4 = QStringLiteral("8");
const QString Quorix_Values::PriceType::buy5 = QStringLiteral("9");
const QString Quorix_Values::PriceType::buy6 = QStringLiteral("10");
const QString Quorix_Values::PriceType::buy7 = QStringLiteral("11");
const QString Quorix_Values::PriceType::buy8 = QStringLiteral("12");
const QString Quorix_Values::PriceType::buy9 = QStringLiteral("13");
const QString Quorix_Values::PriceType::buy10 = QStringLiteral("14");
const QString Quorix_Values::PriceType::sell1 = QStringLiteral("15");
const QString Quorix_Values::PriceType::sell2 = QStringLiteral("16");
const QString Quorix_Values::PriceType::sell3 = QStringLiteral("17");
const QString Quorix_Values::PriceType::sell4 = QStringLiteral("18");
const QString Quorix_Values::PriceType::sell5 = QStringLiteral("19");
const QString Quorix_Values::PriceType::sell6 = QStringLiteral("20");
const QString Quorix_Values::PriceType::sell7 = QStringLiteral("21");
const QString Quorix_Values::PriceType::sell8 = QStringLiteral("22");
const QString Quorix_Values::PriceType::sell9 = QStringLiteral("23");
const QString Quorix_Values::PriceType::sell10 = QStringLiteral("24");
const QString Quorix_Values::PriceType::bs1sb1 = QStringLiteral("25");
const QString Quorix_Values::PriceType::bs2sb2 = QStringLiteral("26");
const QString Quorix_Values::PriceType::bs3sb3 = QStringLiteral("27");
const QString Quorix_Values::PriceType::bs4sb4 = QStringLiteral("28");
const QString Quorix_Values::PriceType::bs5sb5 = QStringLiteral("29");
const QString Quorix_Values::PriceType::bb1sb1 = QStringLiteral("30");
const QString Quorix_Values::PriceType::bb2sb2 = QStringLiteral("31");
const QString Quorix_Values::PriceType::bb3sb3 = QStringLiteral("32");
const QString Quorix_Values::PriceType::bb4sb4 = QStringLiteral("33");
const QString Quorix_Values::PriceType::bb5sb5 = QStringLiteral("34");
const QString Quorix_Values::PriceType::bs1ss1 = QStringLiteral("35");
const QString Quorix_Values::PriceType::bs2ss2 = QStringLiteral("36");
const QString Quorix_Values::PriceType::bs3ss3 = QStringLiteral("37");
const QString Quorix_Values::PriceType::bs4ss4 = QStringLiteral("38");
const QString Quorix_Values::PriceType::bs5ss5 = QStringLiteral("39");
const QString Quorix_Values::PriceType::bNewestsNewest = QStringLiteral("40");
const QString Quorix_Values::PriceType::DealOrCancel5 = QStringLiteral("a");
const QString Quorix_Values::PriceType::shDealOrCancel5 = QStringLiteral("a");
const QString Quorix_Values::PriceType::szDealOrCancel5 = QStringLiteral("a");
const QString Quorix_Values::PriceType::DealOrbeLimit5 = QStringLiteral("b");
const QString Quorix_Values::PriceType::shDealOrbeLimit5 = QStringLiteral("b");
const QString Quorix_Values::PriceType::DealOrCancel = QStringLiteral("c");
const QString Quorix_Values::PriceType::szDealOrCancel = QStringLiteral("c");
const QString Quorix_Values::PriceType::OpponentOptimization = QStringLiteral("d");
const QString Quorix_Values::PriceType::szOpponentOptimization = QStringLiteral("d");
const QString Quorix_Values::PriceType::SelfOptimization = QStringLiteral("e");
const QString Quorix_Values::PriceType::szSelfOptimization = QStringLiteral("e");
const QString Quorix_Values::PriceType::AllDealOrCancel = QStringLiteral("f");
const QString Quorix_Values::PriceType::szAllDealOrCancel = QStringLiteral("f");
const QString Quorix_Values::PriceType::limitPriceAllDealOrCancel = QStringLiteral("g");
const QString Quorix_Values::PriceType::fixedPriceAfterMarket = QStringLiteral("h");
const QString Quorix_Values::PriceType::cffexDealOrCancel5 = QStringLiteral("l");

Quorix_Values::ProductAccountType::ProductAccountType() = default;

const QString Quorix_Values::ProductAccountType::common = QStringLiteral("0");
const QString Quorix_Values::ProductAccountType::publicFund = QStringLiteral("1");
const QString Quorix_Values::ProductAccountType::privateFund = QStringLiteral("2");
const QString Quorix_Values::ProductAccountType::brokerDealer = QStringLiteral("3");

Quorix_Values::QtyModel::QtyModel() = default;

const QString Quorix_Values::QtyModel::Stable = QStringLiteral("1");
const QString Quorix_Values::QtyModel::Quotation = QStringLiteral("2");
const QString Quorix_Values::QtyModel::InsQty = QStringLiteral("3");
const QString Quorix_Values::QtyModel::InsAsset = QStringLiteral("4");

Quorix_Values::QuantitativeStockSelection_QuotaType::QuantitativeStockSelection_QuotaType() = default;

const QString Quorix_Values::QuantitativeStockSelection_QuotaType::base = QStringLiteral("1");
const QString Quorix_Values::QuantitativeStockSelection_QuotaType::quotation = QStringLiteral("2");
const QString Quorix_Values::QuantitativeStockSelection_QuotaType::finance = QStringLiteral("3");

Quorix_Values::RegFlag::RegFlag() = default;

const QString Quorix_Values::RegFlag::unspecified = QStringLiteral("0");
const QString Quorix_Values::RegFlag::specified = QStringLiteral("1");
const QString Quorix_Values::RegFlag::newSpecified = QStringLiteral("2");

Quorix_Values::RejectReason::RejectReason() = default;

const QString Quorix_Values::RejectReason::removeDueToConcurrentLimit = QStringLiteral("4");
const QString Quorix_Values::RejectReason::backgroupSystemNotUseable = QStringLiteral("5");
const QString Quorix_Values::RejectReason::notAuthorized = QStringLiteral("6");
const QString Quorix_Values::RejectReason::userStatusError = QStringLiteral("8");
const QString Quorix_Values::RejectReason::trafficLimit = QStringLiteral("11");
const QString Quorix_Values::RejectReason::ipMacLock = QStringLiteral("13");
const QString Quorix_Values::RejectReason::firstLoad = QStringLiteral("32005");

Quorix_Values::ReportType::ReportType() = default;

const QString Quorix_Values::ReportType::audio = QStringLiteral("audio");
const QString Quorix_Values::ReportType::console = QStringLiteral("console");
const QString Quorix_Values::ReportType::ui = QStringLiteral("ui");

Quorix_Values::RequestExeStatus::RequestExeStatus() = default;

const QString Quorix_Values::RequestExeStatus::success = QStringLiteral("0");
const QString Quorix_Values::RequestExeStatus::fail = QStringLiteral("fail");
const QString Quorix_Values::RequestExeStatus::loaded = QStringLiteral("loaded");
const QString Quorix_Values::RequestExeStatus::noChange = QStringLiteral("noChange");

Quorix_Values::RequestType::RequestType() = default;

const QString Quorix_Values::RequestType::sync = QStringLiteral("1");
const QString Quorix_Values::RequestType::aync = QStringLiteral("2");

Quorix_Values::RiskAction::RiskAction() = default;

const QString Quorix_Values::RiskAction::warn = QStringLiteral("1");
const QString Quorix_Values::RiskAction::intercept = QStringLiteral("2");

Quorix_Values::RiskMark::RiskMark() = default;

const QString Quorix_Values::RiskMark::sendUct = QStringLiteral("0");
const QString Quorix_Values::RiskMark::sendUctOmsPositionRisk = QStringLiteral("1");
const QString Quorix_Values::RiskMark::sendUctOmsRisk = QStringLiteral("2");

Quorix_Values::RiskParaConfigType::RiskParaConfigType() = default;

const QString Quorix_Values::RiskParaConfigType::add = QStringLiteral("1");
const QString Quorix_Values::RiskParaConfigType::del = QStringLiteral("2");
const QString Quorix_Values::RiskParaConfigType::modify = QStringLiteral("3");

Quorix_Values::RiskRuleStatus::RiskRuleStatus() = default;

const QString Quorix_Values::RiskRuleStatus::stop = QStringLiteral("0");
const QString Quorix_Values::RiskRuleStatus::run = QStringLiteral("1");

Quorix_Values::RiskRuleType::RiskRuleType() = default;

const QString Quorix_Values::RiskRuleType::antiKnock = QStringLiteral("2");
const QString Quorix_Values::RiskRuleType::selfClosing = QStringLiteral("3");
const QString Quorix_Values::RiskRuleType::blackList = QStringLiteral("4");
const QString Quorix_Values::RiskRuleType::tradeDirectionLimit = QStringLiteral("5");
const QString Quorix_Values::RiskRuleType::tradeBalanceLimit = QStringLiteral("6");
const QString Quorix_Values::RiskRuleType::whiteList = QStringLiteral("7");
const QString Quorix_Values::RiskRuleType::qtyLimit = QStringLiteral("10");
const QString Quorix_Values::RiskRuleType::priceLimit = QStringLiteral("11");

Quorix_Values::SecurityAccountType::SecurityAccountType() = default;

const QString Quorix_Values::SecurityAccountType::common = QStringLiteral("10");

Quorix_Values::SecurityIDSource::SecurityIDSource() = default;

const QString Quorix_Values::SecurityIDSource::CUSIP = QStringLiteral("1");
const QString Quorix_Values::SecurityIDSource::SEDOL = QStringLiteral("2");
const QString Quorix_Values::SecurityIDSource::ISIN = QStringLiteral("3");
const QString Quorix_Values::SecurityIDSource::RIC = QStringLiteral("4");
const QString Quorix_Values::SecurityIDSource::QPLMSecurityID = QStringLiteral("5");
const QString Quorix_Values::SecurityIDSource::ExchangeSymbol = QStringLiteral("501");
const QString Quorix_Values::SecurityIDSource::Bloomberg = QStringLiteral("A");
const QString Quorix_Values::SecurityIDSource::securityID = QStringLiteral("Quorix");

Quorix_Values::SecurityPoolAccountType::SecurityPoolAccountType() = default;

const QString Quorix_Values::SecurityPoolAccountType::Source = QStringLiteral("0");
const QString Quorix_Values::SecurityPoolAccountType::Share = QStringLiteral("1");
const QString Quorix_Values::SecurityPoolAccountType::Target = QStringLiteral("2");
const QString Quorix_Values::SecurityPoolAccountType::Virtual = QStringLiteral("3");

Quorix_Values::SecurityPoolReturnFlag::SecurityPoolReturnFlag() = default;

const QString Quorix_Values::SecurityPoolReturnFlag::unReturn = QStringLiteral("0");
const QString Quorix_Values::SecurityPoolReturnFlag::returned = QStringLiteral("1");

Quorix_Values::SgyPriceType::SgyPriceType() = default;

const QString Quorix_Values::SgyPriceType::limit = QStringLiteral("10");
const QString Quorix_Values::SgyPriceType::market = QStringLiteral("11");
const QString Quorix_Values::SgyPriceType::algo = QStringLiteral("12");
const QString Quorix_Values::SgyPriceType::disk = QStringLiteral("13");

Quorix_Values::StrategyAlterType::StrategyAlterType() = default;

const QString Quorix_Values::StrategyAlterType::ManualChange = QStringLiteral("0");
const QString Quorix_Values::StrategyAlterType::AutomaticChange = QStringLiteral("1");
const QString Quorix_Values::StrategyAlterType::AbnormalChange = QStringLiteral("2");

Quorix_Values::StrategyInstruction::StrategyInstruction() = default;

const QString Quorix_Values::StrategyInstruction::create = QStringLiteral("0");
const QString Quorix_Values::StrategyInstruction::start = QStringLiteral("1");
const QString Quorix_Values::StrategyInstruction::suspend = QStringLiteral("2");
const QString Quorix_Values::StrategyInstruction::resume = QStringLiteral("3");
const QString Quorix_Values::StrategyInstruction::stop = QStringLiteral("4");
const QString Quorix_Values::StrategyInstruction::modify = QStringLiteral("5");
const QString Quorix_Values::StrategyInstruction::query = QStringLiteral("8");

Quorix_Values::StrategyLogLevel::StrategyLogLevel() = default;

const QString Quorix_Values::StrategyLogLevel::trace = QStringLiteral("0");
const QString Quorix_Values::StrategyLogLevel::debug = QStringLiteral("1");
const QString Quorix_Values::StrategyLogLevel::Info = QStringLiteral("2");
const QString Quorix_Values::StrategyLogLevel::Warnning = QStringLiteral("3");
const QString Quorix_Values::StrategyLogLevel::Error = QStringLiteral("4");
const QString Quorix_Values::StrategyLogLevel::Critical = QStringLiteral("5");

Quorix_Values::StrategyState::StrategyState() = default;

const QString Quorix_Values::StrategyState::running = QStringLiteral("0");
const QString Quorix_Values::StrategyState::suspending = QStringLiteral("1");
const QString Quorix_Values::StrategyState::stoped = QStringLiteral("2");
const QString Quorix_Values::StrategyState::initialing = QStringLiteral("3");
const QString Quorix_Values::StrategyState::undefinded = QStringLiteral("4");
const QString Quorix_Values::StrategyState::accomplished = QStringLiteral("5");
const QString Quorix_Values::StrategyState::expired = QStringLiteral("6");
const QString Quorix_Values::StrategyState::recovering = QStringLiteral("8");
const QString Quorix_Values::StrategyState::creating = QStringLiteral("10");
const QString Quorix_Values::StrategyState::unCreated = QStringLiteral("11");
const QString Quorix_Values::StrategyState::createFailed = QStringLiteral("12");
const QString Quorix_Values::StrategyState::createTimeOut = QStringLiteral("13");

Quorix_Values::SubscribeSecurityIDSource::SubscribeSecurityIDSource() = default;

const QString Quorix_Values::SubscribeSecurityIDSource::cffex = QStringLiteral("CF");
const QString Quorix_Values::SubscribeSecurityIDSource::dce = QStringLiteral("DCE");
const QString Quorix_Values::SubscribeSecurityIDSource::gfe = QStringLiteral("GFE");
const QString Quorix_Values::SubscribeSecurityIDSource::hk = QStringLiteral("HK");
const QString Quorix_Values::SubscribeSecurityIDSource::ine = QStringLiteral("INE");
const QString Quorix_Values::SubscribeSecurityIDSource::sh = QStringLiteral("SH");
const QString Quorix_Values::SubscribeSecurityIDSource::shf = QStringLiteral("SHF");
const QString Quorix_Values::SubscribeSecurityIDSource::sz = QStringLiteral("SZ");
const QString Quorix_Values::SubscribeSecurityIDSource::czce = QStringLiteral("ZCE");

Quorix_Values::SubscribeType::SubscribeType() = default;

const QString Quorix_Values::SubscribeType::subscribe = QStringLiteral("1");
const QString Quorix_Values::SubscribeType::unsubscribe = QStringLiteral("2");

Quorix_Values::SymbolPost::SymbolPost() = default;

const QString Quorix_Values::SymbolPost::bj = QStringLiteral("BJ");
const QString Quorix_Values::SymbolPost::cffex = QStringLiteral("CF");
const QString Quorix_Values::SymbolPost::dce = QStringLiteral("DCE");
const QString Quorix_Values::SymbolPost::hk = QStringLiteral("HK");
const QString Quorix_Values::SymbolPost::sh = QStringLiteral("SH");
const QString Quorix_Values::SymbolPost::shf = QStringLiteral("SHF");
const QString Quorix_Values::SymbolPost::si = QStringLiteral("SI");
const QString Quorix_Values::SymbolPost::sz = QStringLiteral("SZ");
const QString Quorix_Values::SymbolPost::czce = QStringLiteral("ZCE");

Quorix_Values::SystemButtonName::SystemButtonName() = default;

const QString Quorix_Values::SystemButtonName::advertisementBtn = QStringLiteral("advertise");
const QString Quorix_Values::SystemButtonName::closeBtn = QStringLiteral("close");
const QString Quorix_Values::SystemButtonName::closeAdBtn = QStringLiteral("closeAd");
const QString Quorix_Values::SystemButtonName::copyBtn = QStringLiteral("copy");
const QString Quorix_Values::SystemButtonName::miniBtn = QStringLiteral("mini");
const QString Quorix_Values::SystemButtonName::refreshBtn = QStringLiteral("refresh");
const QString Quorix_Values::SystemButtonName::settingBtn = QStringLiteral("setting");
const QString Quorix_Values::SystemButtonName::uploadBtn = QStringLiteral("upload");

Quorix_Values::TimeInForce::TimeInForce() = default;

const QString Quorix_Values::TimeInForce::day = QStringLiteral("0");
const QString Quorix_Values::TimeInForce::goodTillCancel = QStringLiteral("1");
const QString Quorix_Values::TimeInForce::atTheOpening = QStringLiteral("2");
const QString Quorix_Values::TimeInForce::immediateOrCancel = QStringLiteral("3");
const QString Quorix_Values::TimeInForce::fillOrKill = QStringLiteral("4");
const QString Quorix_Values::TimeInForce::goodTillCrossing = QStringLiteral("5");
const QString Quorix_Values::TimeInForce::godTillDate = QStringLiteral("6");

Quorix_Values::TimeKind::TimeKind() = default;

const QString Quorix_Values::TimeKind::BiddingCommission = QStringLiteral("1");
const QString Quorix_Values::TimeKind::BiddingDeclaration = QStringLiteral("3");
const QString Quorix_Values::TimeKind::ComprehensiveCommission = QStringLiteral("G");
const QString Quorix_Values::TimeKind::OptionCommission = QStringLiteral("L");
const QString Quorix_Values::TimeKind::OptionDeclaration = QStringLiteral("M");

Quorix_Values::TradingAccountType::TradingAccountType() = default;

const QString Quorix_Values::TradingAccountType::common = QStringLiteral("10");

Quorix_Values::UserRequestType::UserRequestType() = default;

const QString Quorix_Values::UserRequestType::logon = QStringLiteral("1");
const QString Quorix_Values::UserRequestType::logoff = QStringLiteral("2");
const QString Quorix_Values::UserRequestType::changePassword = QStringLiteral("3");
const QString Quorix_Values::UserRequestType::relogon = QStringLiteral("4");
const QString Quorix_Values::UserRequestType::checkPassword = QStringLiteral("6");

Quorix_Values::UserStatus::UserStatus() = default;

const QString Quorix_Values::UserStatus::good = QStringLiteral("0");
const QString Quorix_Values::UserStatus::freezing = QStringLiteral("1");
const QString Quorix_Values::UserStatus::missing = QStringLiteral("2");
const QString Quorix_Values::UserStatus::closing = QStringLiteral("3");

Quorix_Values::UserType::UserType() = default;

const QString Quorix_Values::UserType::superAdmin = QStringLiteral("01");
const QString Quorix_Values::UserType::sysAdmin = QStringLiteral("02");
const QString Quorix_Values::UserType::orgAdmin = QStringLiteral("11");
const QString Quorix_Values::UserType::productAdmin = QStringLiteral("21");
const QString Quorix_Values::UserType::riskAdmin = QStringLiteral("22");
const QString Quorix_Values::UserType::trader = QStringLiteral("41");
const QString Quorix_Values::UserType::individualUsers = QStringLiteral("43");

Quorix_Values::ValueOperator::ValueOperator() = default;

const QString Quorix_Values::ValueOperator::absolute = QStringLiteral("0");
const QString Quorix_Values::ValueOperator::ceil = QStringLiteral("1");
const QString Quorix_Values::ValueOperator::floor = QStringLiteral("2");

Quorix_Values::ValueType::ValueType() = default;

const QString Quorix_Values::ValueType::intType = QStringLiteral("1");
const QString Quorix_Values::ValueType::doubleType = QStringLiteral("2");
const QString Quorix_Values::ValueType::stringType = QStringLiteral("3");

Quorix_Values::VolumeCondition::VolumeCondition() = default;

const QString Quorix_Values::VolumeCondition::any = QStringLiteral("1");
const QString Quorix_Values::VolumeCondition::minial = QStringLiteral("2");
const QString Quorix_Values::VolumeCondition::all = QStringLiteral("3");

Quorix_Values::DravelEncodeMethod::DravelEncodeMethod() = default;

const QString Quorix_Values::DravelEncodeMethod::mapOneAndBase64 = QStringLiteral("6");
