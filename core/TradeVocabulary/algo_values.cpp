#include <TradeVocabulary/algo_values.h>

Algo_Values::Algo_Values() = default;

Algo_Values::AlgoDeleteStatus::AlgoDeleteStatus() = default;

const QString Algo_Values::AlgoDeleteStatus::deleted = QStringLiteral("1");
const QString Algo_Values::AlgoDeleteStatus::notDeleted = QStringLiteral("0");

Algo_Values::AlgoGlobalType::AlgoGlobalType() = default;

const QString Algo_Values::AlgoGlobalType::algo = QStringLiteral("0");
const QString Algo_Values::AlgoGlobalType::all = QStringLiteral("all");
const QString Algo_Values::AlgoGlobalType::deposit = QStringLiteral("2");
const QString Algo_Values::AlgoGlobalType::instruction = QStringLiteral("1");
const QString Algo_Values::AlgoGlobalType::multiStr = QStringLiteral("3");
const QString Algo_Values::AlgoGlobalType::DUV = QStringLiteral("7");
const QString Algo_Values::AlgoGlobalType::strategy = QStringLiteral("5");
const QString Algo_Values::AlgoGlobalType::T0 = QStringLiteral("6");
const QString Algo_Values::AlgoGlobalType::unknown = QStringLiteral("-1");

Algo_Values::AlgoGroupMode::AlgoGroupMode() = default;

const QString Algo_Values::AlgoGroupMode::inner = QStringLiteral("inner");
const QString Algo_Values::AlgoGroupMode::outer = QStringLiteral("outer");

Algo_Values::AlgoInfoQueryMode::AlgoInfoQueryMode() = default;

const QString Algo_Values::AlgoInfoQueryMode::detailByIDList = QStringLiteral("1");
const QString Algo_Values::AlgoInfoQueryMode::detailByUserID = QStringLiteral("0");

Algo_Values::AlgoInstruction::AlgoInstruction() = default;

const QString Algo_Values::AlgoInstruction::Alter = QStringLiteral("5");
const QString Algo_Values::AlgoInstruction::Create = QStringLiteral("0");
const QString Algo_Values::AlgoInstruction::MetaData = QStringLiteral("6");
const QString Algo_Values::AlgoInstruction::Pause = QStringLiteral("2");
const QString Algo_Values::AlgoInstruction::Resume = QStringLiteral("3");
const QString Algo_Values::AlgoInstruction::Start = QStringLiteral("1");
const QString Algo_Values::AlgoInstruction::StartOnCreate = QStringLiteral("7");
const QString Algo_Values::AlgoInstruction::Terminate = QStringLiteral("4");

Algo_Values::AlgoOrderSide::AlgoOrderSide() = default;

const QString Algo_Values::AlgoOrderSide::BUY = QStringLiteral("买入");
const QString Algo_Values::AlgoOrderSide::BuyValue = QStringLiteral("Buy");
const QString Algo_Values::AlgoOrderSide::SELL = QStringLiteral("卖出");
const QString Algo_Values::AlgoOrderSide::SellValue = QStringLiteral("Sell");

Algo_Values::AlgoOsType::AlgoOsType() = default;

const QString Algo_Values::AlgoOsType::linux = QStringLiteral("1");
const QString Algo_Values::AlgoOsType::windows = QStringLiteral("0");

Algo_Values::AlgoOsTypeName::AlgoOsTypeName() = default;

const QString Algo_Values::AlgoOsTypeName::linux = QStringLiteral("Linux");
const QString Algo_Values::AlgoOsTypeName::windows = QStringLiteral("Windows");

Algo_Values::AlgoParamId::AlgoParamId() = default;

const QString Algo_Values::AlgoParamId::algoExpireTime = QStringLiteral("算法过期时间");
const QString Algo_Values::AlgoParamId::AlgoSecurityList = QStringLiteral("证券代码和委托数量");
const QString Algo_Values::AlgoParamId::algoStartTime = QStringLiteral("算法开始时间");
const QString Algo_Values::AlgoParamId::algoStopTime = QStringLiteral("算法结束时间");
const QString Algo_Values::AlgoParamId::AmountOfChange = QStringLiteral("变化量");
const QString Algo_Values::AlgoParamId::ArbitrageInterval = QStringLiteral("套利间隔");
const QString Algo_Values::AlgoParamId::AutoWithdrawal = QStringLiteral("自动撤补");
const QString Algo_Values::AlgoParamId::BasePrice = QStringLiteral("基准价");
const QString Algo_Values::AlgoParamId::BuyDiff = QStringLiteral("买价差");
const QString Algo_Values::AlgoParamId::BuyType = QStringLiteral("买入类型");
const QString Algo_Values::AlgoParamId::ChangeUnit = QStringLiteral("单位");
const QString Algo_Values::AlgoParamId::comment = QStringLiteral("实例备注");
const QString Algo_Values::AlgoParamId::downBreak = QStringLiteral("下破");
const QString Algo_Values::AlgoParamId::downBreakPrice = QStringLiteral("下破价格");
const QString Algo_Values::AlgoParamId::EntrustBalance = QStringLiteral("委托金额");
const QString Algo_Values::AlgoParamId::entrustGrade = QStringLiteral("委托档位");
const QString Algo_Values::AlgoParamId::entrustProp = QStringLiteral("委托属性");
const QString Algo_Values::AlgoParamId::EnvelopBalance1 = QStringLiteral("封单金额1");
const QString Algo_Values::AlgoParamId::EnvelopBalance2 = QStringLiteral("封单金额2");
const QString Algo_Values::AlgoParamId::EnvelopBalance3 = QStringLiteral("封单金额3");
const QString Algo_Values::AlgoParamId::EnvelopBalance4 = QStringLiteral("封单金额4");
const QString Algo_Values::AlgoParamId::ExecutionStrategy = QStringLiteral("执行策略");
const QString Algo_Values::AlgoParamId::Exposure = QStringLiteral("敞口");
const QString Algo_Values::AlgoParamId::ExposureMode = QStringLiteral("敞口模式");
const QString Algo_Values::AlgoParamId::IncreaseLimit = QStringLiteral("涨幅阀值");
const QString Algo_Values::AlgoParamId::InstructionAlgoSecurityList = QStringLiteral("指令证券代码和委托数量");
const QString Algo_Values::AlgoParamId::intelligentMode = QStringLiteral("智能模式");
const QString Algo_Values::AlgoParamId::InvestType = QStringLiteral("投保标志");
const QString Algo_Values::AlgoParamId::LimitOrderAtTheDailyPriceLimit = QStringLiteral("涨跌停委托");
const QString Algo_Values::AlgoParamId::MaxHands = QStringLiteral("单次最大手数");
const QString Algo_Values::AlgoParamId::offset = QStringLiteral("反弹回落偏移");
const QString Algo_Values::AlgoParamId::OffsetPosition = QStringLiteral("平今/昨");
const QString Algo_Values::AlgoParamId::offsetType = QStringLiteral("反弹回落条件单位");
const QString Algo_Values::AlgoParamId::offsetValue = QStringLiteral("反弹回落条件偏移");
const QString Algo_Values::AlgoParamId::OpenClose = QStringLiteral("开平仓");
const QString Algo_Values::AlgoParamId::OpportunityStabilityTime = QStringLiteral("机会稳定时间");
const QString Algo_Values::AlgoParamId::OpportunityThreshold = QStringLiteral("机会阈值");
const QString Algo_Values::AlgoParamId::OrderStation = QStringLiteral("OrderStation");
const QString Algo_Values::AlgoParamId::PortfolioExAlgoParamName = QStringLiteral("拆为多个算法实例");
const QString Algo_Values::AlgoParamId::PortfolioNo = QStringLiteral("portfolioNo");
const QString Algo_Values::AlgoParamId::PriceBottom = QStringLiteral("下限价");
const QString Algo_Values::AlgoParamId::PriceDiff = QStringLiteral("价差");
const QString Algo_Values::AlgoParamId::PriceTop = QStringLiteral("上限价");
const QString Algo_Values::AlgoParamId::Rebound = QStringLiteral("反弹");
const QString Algo_Values::AlgoParamId::ReboundType = QStringLiteral("反弹回落单位");
const QString Algo_Values::AlgoParamId::RelativePrice = QStringLiteral("相对限价");
const QString Algo_Values::AlgoParamId::remark = QStringLiteral("备注");
const QString Algo_Values::AlgoParamId::SellBalance = QStringLiteral("卖单金额");
const QString Algo_Values::AlgoParamId::SellDiff = QStringLiteral("卖价差");
const QString Algo_Values::AlgoParamId::SellType = QStringLiteral("卖出类型");
const QString Algo_Values::AlgoParamId::startTime = QStringLiteral("开始时间");
const QString Algo_Values::AlgoParamId::stopTime = QStringLiteral("结束时间");
const QString Algo_Values::AlgoParamId::symbolType = QStringLiteral("标的类型");
const QString Algo_Values::AlgoParamId::traderOrder = QStringLiteral("交易方向");
const QString Algo_Values::AlgoParamId::Transactions = QStringLiteral("交易方式");
const QString Algo_Values::AlgoParamId::upCross = QStringLiteral("上穿");
const QString Algo_Values::AlgoParamId::upCrossPrice = QStringLiteral("上穿价格");

Algo_Values::AlgoParamName::AlgoParamName() = default;

const QString Algo_Values::AlgoParamName::G_FuturesArbi = QStringLiteral("G-FuturesArbi");
const QString Algo_Values::AlgoParamName::G_Pair = QStringLiteral("G-Pair");
const QString Algo_Values::AlgoParamName::G_PairFuturesArbi = QStringLiteral("G-PairFuturesArbi");
const QString Algo_Values::AlgoParamName::G_TWAP = QStringLiteral("G-TWAP");
const QString Algo_Values::AlgoParamName::G_VWAP = QStringLiteral("G-VWAP");

Algo_Values::AlgoParamOptions::AlgoParamOptions() = default;

const QString Algo_Values::AlgoParamOptions::autoGrade = QStringLiteral("自动档");
const QString Algo_Values::AlgoParamOptions::bondBuy = QStringLiteral("债券买入");
const QString Algo_Values::AlgoParamOptions::bondSell = QStringLiteral("债券卖出");
const QString Algo_Values::AlgoParamOptions::buyBondReturnBond = QStringLiteral("买券还券(专项)");
const QString Algo_Values::AlgoParamOptions::buyBondReturnBondNormal = QStringLiteral("买券还券");
const QString Algo_Values::AlgoParamOptions::collateralBuy = QStringLiteral("担保品买入");
const QString Algo_Values::AlgoParamOptions::collateralSell = QStringLiteral("担保品卖出");
const QString Algo_Values::AlgoParamOptions::creditTrade = QStringLiteral("信用交易");
const QString Algo_Values::AlgoParamOptions::currentTime = QStringLiteral("currentTime");
const QString Algo_Values::AlgoParamOptions::financingBuy = QStringLiteral("融资买入");
const QString Algo_Values::AlgoParamOptions::normalBuy = QStringLiteral("普通买入");
const QString Algo_Values::AlgoParamOptions::normalSell = QStringLiteral("普通卖出");
const QString Algo_Values::AlgoParamOptions::normalTrade = QStringLiteral("普通交易");
const QString Algo_Values::AlgoParamOptions::sellBond = QStringLiteral("融券卖出（专项）");
const QString Algo_Values::AlgoParamOptions::sellBond_2 = QStringLiteral("融券卖出(专项)");
const QString Algo_Values::AlgoParamOptions::sellBond_3 = QStringLiteral("专项融券卖出");
const QString Algo_Values::AlgoParamOptions::sellBondNormal = QStringLiteral("融券卖出(普通)");
const QString Algo_Values::AlgoParamOptions::sellBondReturnMoney = QStringLiteral("卖券还款");

Algo_Values::AlgoParamUiType::AlgoParamUiType() = default;

const QString Algo_Values::AlgoParamUiType::accountBox = QStringLiteral("accountBox");
const QString Algo_Values::AlgoParamUiType::ComboBox = QStringLiteral("combobox");
const QString Algo_Values::AlgoParamUiType::DateTime = QStringLiteral("datetime");
const QString Algo_Values::AlgoParamUiType::DoubleDatetime = QStringLiteral("doubleDatetime");
const QString Algo_Values::AlgoParamUiType::GroupBox = QStringLiteral("groupbox");
const QString Algo_Values::AlgoParamUiType::LineEdit = QStringLiteral("lineedit");
const QString Algo_Values::AlgoParamUiType::MultiComboBox = QStringLiteral("multicombobox");
const QString Algo_Values::AlgoParamUiType::picture = QStringLiteral("picture");
const QString Algo_Values::AlgoParamUiType::Radio = QStringLiteral("radio");
const QString Algo_Values::AlgoParamUiType::SearchBox = QStringLiteral("searchbox");
const QString Algo_Values::AlgoParamUiType::SpinBox = QStringLiteral("spinbox");
const QString Algo_Values::AlgoParamUiType::Table = QStringLiteral("table");

Algo_Values::AlgoParamValueType::AlgoParamValueType() = default;

const QString Algo_Values::AlgoParamValueType::Double = QStringLiteral("double");
const QString Algo_Values::AlgoParamValueType::Integer = QStringLiteral("int");
const QString Algo_Values::AlgoParamValueType::String = QStringLiteral("string");

Algo_Values::AlgoProgressQueryMode::AlgoProgressQueryMode() = default;

const QString Algo_Values::AlgoProgressQueryMode::batch = QStringLiteral("1");
const QString Algo_Values::AlgoProgressQueryMode::single = QStringLiteral("0");

Algo_Values::AlterStrategyType::AlterStrategyType() = default;

const QString Algo_Values::AlterStrategyType::Add = QStringLiteral("c");
const QString Algo_Values::AlterStrategyType::Delete = QStringLiteral("r");
const QString Algo_Values::AlterStrategyType::Modify = QStringLiteral("u");

Algo_Values::entrustProp::entrustProp() = default;

const QString Algo_Values::entrustProp::buyBondReturnBond = QStringLiteral("8");
const QString Algo_Values::entrustProp::codeTrade = QStringLiteral("CS");
const QString Algo_Values::entrustProp::creditTrade = QStringLiteral("9");
const QString Algo_Values::entrustProp::financingBuy = QStringLiteral("6");
const QString Algo_Values::entrustProp::futuresDesk = QStringLiteral("FUT");
const QString Algo_Values::entrustProp::normalTrade = QStringLiteral("0");
const QString Algo_Values::entrustProp::optionsTrade = QStringLiteral("OPT");
const QString Algo_Values::entrustProp::sellBond_2 = QStringLiteral("7");
const QString Algo_Values::entrustProp::sellBondNormal = QStringLiteral("A");
const QString Algo_Values::entrustProp::sellBondReturnMoney = QStringLiteral("6");

Algo_Values::FutureSide::FutureSide() = default;

const QString Algo_Values::FutureSide::BuyClose = QStringLiteral("BuyClose");
const QString Algo_Values::FutureSide::BuyCloseChi = QStringLiteral("买平");
const QString Algo_Values::FutureSide::BuyOpen = QStringLiteral("BuyOpen");
const QString Algo_Values::FutureSide::BuyOpenChi = QStringLiteral("买开");
const QString Algo_Values::FutureSide::SellClose = QStringLiteral("SellClose");
const QString Algo_Values::FutureSide::SellCloseChi = QStringLiteral("卖平");
const QString Algo_Values::FutureSide::SellOpen = QStringLiteral("SellOpen");
const QString Algo_Values::FutureSide::SellOpenChi = QStringLiteral("卖开");

Algo_Values::instanceState::instanceState() = default;

const QString Algo_Values::instanceState::deleted = QStringLiteral("10");
const QString Algo_Values::instanceState::expired = QStringLiteral("6");
const QString Algo_Values::instanceState::finished = QStringLiteral("5");
const QString Algo_Values::instanceState::init = QStringLiteral("3");
const QString Algo_Values::instanceState::part_Pause = QStringLiteral("13");
const QString Algo_Values::instanceState::part_Running = QStringLiteral("12");
const QString Algo_Values::instanceState::pause = QStringLiteral("1");
const QString Algo_Values::instanceState::pending_Create = QStringLiteral("7");
const QString Algo_Values::instanceState::pending_Runing = QStringLiteral("8");
const QString Algo_Values::instanceState::pending_Stop = QStringLiteral("9");
const QString Algo_Values::instanceState::rejected = QStringLiteral("11");
const QString Algo_Values::instanceState::running = QStringLiteral("0");
const QString Algo_Values::instanceState::stop = QStringLiteral("2");
const QString Algo_Values::instanceState::undefined = QStringLiteral("4");

Algo_Values::InstanceStates::InstanceStates() = default;

const QString Algo_Values::InstanceStates::COMPLETE = QStringLiteral("5");
const QString Algo_Values::InstanceStates::INIT_STATE = QStringLiteral("3");
const QString Algo_Values::InstanceStates::PAUSE = QStringLiteral("1");
const QString Algo_Values::InstanceStates::RUNNING = QStringLiteral("0");
const QString Algo_Values::InstanceStates::STOP = QStringLiteral("2");
const QString Algo_Values::InstanceStates::UNDEFINE = QStringLiteral("4");

Algo_Values::InstanceStatesName::InstanceStatesName() = default;

const QString Algo_Values::InstanceStatesName::COMPLETE = QStringLiteral("已完成");
const QString Algo_Values::InstanceStatesName::INIT_STATE = QStringLiteral("未启动");
const QString Algo_Values::InstanceStatesName::PAUSE = QStringLiteral("已暂停");
const QString Algo_Values::InstanceStatesName::RUNNING = QStringLiteral("运行中");
const QString Algo_Values::InstanceStatesName::STOP = QStringLiteral("已停止");
const QString Algo_Values::InstanceStatesName::UNDEFINE = QStringLiteral("异常");

Algo_Values::instMode::instMode() = default;

const QString Algo_Values::instMode::multiMode = QStringLiteral("multiMode");
const QString Algo_Values::instMode::singleMode = QStringLiteral("singleMode");

Algo_Values::instType::instType() = default;

const QString Algo_Values::instType::algoInst = QStringLiteral("3");
const QString Algo_Values::instType::parentInst = QStringLiteral("2");
const QString Algo_Values::instType::portfolios = QStringLiteral("1");

Algo_Values::investType::investType() = default;

const QString Algo_Values::investType::Arbitrage = QStringLiteral("3");
const QString Algo_Values::investType::ArbitrageChi = QStringLiteral("套利");
const QString Algo_Values::investType::Hedging = QStringLiteral("2");
const QString Algo_Values::investType::HedgingChi = QStringLiteral("套保");
const QString Algo_Values::investType::Speculation = QStringLiteral("1");
const QString Algo_Values::investType::SpeculationChi = QStringLiteral("投机");

Algo_Values::OpenSide::OpenSide() = default;

const QString Algo_Values::OpenSide::close = QStringLiteral("C");
const QString Algo_Values::OpenSide::closeChi = QStringLiteral("平仓");
const QString Algo_Values::OpenSide::open = QStringLiteral("O");
const QString Algo_Values::OpenSide::openChi = QStringLiteral("开仓");

Algo_Values::ReportType::ReportType() = default;

const QString Algo_Values::ReportType::console = QStringLiteral("console");
const QString Algo_Values::ReportType::diff = QStringLiteral("diff");
const QString Algo_Values::ReportType::message = QStringLiteral("message");
const QString Algo_Values::ReportType::ui = QStringLiteral("ui");

Algo_Values::Ret::Ret() = default;

const QString Algo_Values::Ret::isFlase = QStringLiteral("false");
const QString Algo_Values::Ret::isTrue = QStringLiteral("true");

Algo_Values::T0EntrustProp::T0EntrustProp() = default;

const QString Algo_Values::T0EntrustProp::buyBondReturnBond = QStringLiteral("买券还券(专项)");
const QString Algo_Values::T0EntrustProp::creditBuy = QStringLiteral("担保品买入");
const QString Algo_Values::T0EntrustProp::creditSell = QStringLiteral("担保品卖出");
const QString Algo_Values::T0EntrustProp::financingBuy = QStringLiteral("融资买入");
const QString Algo_Values::T0EntrustProp::normalBuy = QStringLiteral("普通买入");
const QString Algo_Values::T0EntrustProp::normalSell = QStringLiteral("普通卖出");
const QString Algo_Values::T0EntrustProp::sellBond_2 = QStringLiteral("融券卖出(专项)");
const QString Algo_Values::T0EntrustProp::sellBondReturnMoney = QStringLiteral("卖券还款");

Algo_Values::T0EntrustPropValue::T0EntrustPropValue() = default;

const QString Algo_Values::T0EntrustPropValue::buyBondReturnBond = QStringLiteral("7");
const QString Algo_Values::T0EntrustPropValue::creditTrade = QStringLiteral("9");
const QString Algo_Values::T0EntrustPropValue::financingBuy = QStringLiteral("6");
const QString Algo_Values::T0EntrustPropValue::normalTrade = QStringLiteral("0");
const QString Algo_Values::T0EntrustPropValue::sellBond_2 = QStringLiteral("7");
const QString Algo_Values::T0EntrustPropValue::sellBondReturnMoney = QStringLiteral("6");
