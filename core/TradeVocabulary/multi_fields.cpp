#include <TradeVocabulary/multi_fields.h>

Multi_Fields &Multi_Fields::operator=(const Multi_Fields &) = default;
Multi_Fields &Multi_Fields::operator=(Multi_Fields &&) = default;

Multi_Fields::MetaDataField::MetaDataField() = default;

const QString Multi_Fields::MetaDataField::thresholdField = QStringLiteral("threshold");
const QString Multi_Fields::MetaDataField::typeField = QStringLiteral("type");

Multi_Fields::MulitEffectTime &Multi_Fields::MulitEffectTime::operator=(const MulitEffectTime &) = default;
Multi_Fields::MulitEffectTime &Multi_Fields::MulitEffectTime::operator=(MulitEffectTime &&) = default;

const QString Multi_Fields::MulitEffectTime::EffectTimeEnd = QStringLiteral("有效时间结束");
const QString Multi_Fields::MulitEffectTime::EffectTimeStart = QStringLiteral("有效时间开始");

Multi_Fields::MulitStrBasis &Multi_Fields::MulitStrBasis::operator=(const MulitStrBasis &) = default;
Multi_Fields::MulitStrBasis &Multi_Fields::MulitStrBasis::operator=(MulitStrBasis &&) = default;

const QString Multi_Fields::MulitStrBasis::BasisCompare = QStringLiteral("基差比较");
const QString Multi_Fields::MulitStrBasis::BasisFormula = QStringLiteral("基差公式");
const QString Multi_Fields::MulitStrBasis::BasisRateOn = QStringLiteral("启用汇率计算");
const QString Multi_Fields::MulitStrBasis::BasisType = QStringLiteral("基差类型");
const QString Multi_Fields::MulitStrBasis::BasisValue = QStringLiteral("基差阈值");
const QString Multi_Fields::MulitStrBasis::ForwardClose = QStringLiteral("forwardClose");
const QString Multi_Fields::MulitStrBasis::ForwardCloseValue = QStringLiteral("正向平仓基差阈值");
const QString Multi_Fields::MulitStrBasis::ForwardFormula = QStringLiteral("正向基差公式");
const QString Multi_Fields::MulitStrBasis::ForwardOpen = QStringLiteral("forwardOpen");
const QString Multi_Fields::MulitStrBasis::ForwardOpenValue = QStringLiteral("正向开仓基差阈值");
const QString Multi_Fields::MulitStrBasis::ReverseClose = QStringLiteral("reverseClose");
const QString Multi_Fields::MulitStrBasis::ReverseCloseValue = QStringLiteral("反向平仓基差阈值");
const QString Multi_Fields::MulitStrBasis::ReverseFormula = QStringLiteral("反向基差公式");
const QString Multi_Fields::MulitStrBasis::ReverseOpen = QStringLiteral("reverseOpen");
const QString Multi_Fields::MulitStrBasis::ReverseOpenValue = QStringLiteral("反向开仓基差阈值");
const QString Multi_Fields::MulitStrBasis::UseForwardClose = QStringLiteral("启用正向平仓基差");
const QString Multi_Fields::MulitStrBasis::UseForwardOpen = QStringLiteral("启用正向开仓基差");
const QString Multi_Fields::MulitStrBasis::UseReverseClose = QStringLiteral("启用反向平仓基差");
const QString Multi_Fields::MulitStrBasis::UseReverseOpen = QStringLiteral("启用反向开仓基差");

Multi_Fields::MulitStrDetailInfo &Multi_Fields::MulitStrDetailInfo::operator=(const MulitStrDetailInfo &) = default;
Multi_Fields::MulitStrDetailInfo &Multi_Fields::MulitStrDetailInfo::operator=(MulitStrDetailInfo &&) = default;

const QString Multi_Fields::MulitStrDetailInfo::ActiveChaseInterval = QStringLiteral("主动追加间隔");
const QString Multi_Fields::MulitStrDetailInfo::ActiveChaseOrder = QStringLiteral("启用主动追单");
const QString Multi_Fields::MulitStrDetailInfo::ActiveChaseQty = QStringLiteral("主动追加次数");
const QString Multi_Fields::MulitStrDetailInfo::ActiveChasetick = QStringLiteral("主动追加tick");
const QString Multi_Fields::MulitStrDetailInfo::ActiveChaseType = QStringLiteral("主动追价类型");
const QString Multi_Fields::MulitStrDetailInfo::ActiveInterval = QStringLiteral("主动腿未成撤单间隔");
const QString Multi_Fields::MulitStrDetailInfo::ActiveSlidePoint = QStringLiteral("主动滑点");
const QString Multi_Fields::MulitStrDetailInfo::ActiveTryOrder = QStringLiteral("启用主动试单");
const QString Multi_Fields::MulitStrDetailInfo::ActiveZeroType = QStringLiteral("主动零股处理");
const QString Multi_Fields::MulitStrDetailInfo::AutoActiveCancel = QStringLiteral("启用主动腿自动撤单");
const QString Multi_Fields::MulitStrDetailInfo::AutoCancel = QStringLiteral("启用自动撤单");
const QString Multi_Fields::MulitStrDetailInfo::AutoCancelInteval = QStringLiteral("自动撤单间隔");
const QString Multi_Fields::MulitStrDetailInfo::AutoPassiveCancel = QStringLiteral("启用被动腿自动撤单");
const QString Multi_Fields::MulitStrDetailInfo::BanOpen = QStringLiteral("启用涨跌停禁止开仓");
const QString Multi_Fields::MulitStrDetailInfo::Basis = QStringLiteral("基差");
const QString Multi_Fields::MulitStrDetailInfo::BuySideParam = QStringLiteral("买方");
const QString Multi_Fields::MulitStrDetailInfo::ChaseInterval = QStringLiteral("追加间隔");
const QString Multi_Fields::MulitStrDetailInfo::ChaseOrder = QStringLiteral("启用被动追单");
const QString Multi_Fields::MulitStrDetailInfo::ChaseOrderAP = QStringLiteral("自动追单");
const QString Multi_Fields::MulitStrDetailInfo::ChaseQty = QStringLiteral("追加次数");
const QString Multi_Fields::MulitStrDetailInfo::Chasetick = QStringLiteral("追加tick");
const QString Multi_Fields::MulitStrDetailInfo::ChaseType = QStringLiteral("追价类型");
const QString Multi_Fields::MulitStrDetailInfo::CompleteRate = QStringLiteral("完成比例");
const QString Multi_Fields::MulitStrDetailInfo::DemoliOrder = QStringLiteral("启用拆单");
const QString Multi_Fields::MulitStrDetailInfo::DemoliOrderType = QStringLiteral("拆单类型");
const QString Multi_Fields::MulitStrDetailInfo::EffectTime = QStringLiteral("有效时间");
const QString Multi_Fields::MulitStrDetailInfo::EnableMaxUncompleteQty = QStringLiteral("启用最大未完成量");
const QString Multi_Fields::MulitStrDetailInfo::EndDate = QStringLiteral("截止日期");
const QString Multi_Fields::MulitStrDetailInfo::MaxUncompleteQty = QStringLiteral("最大未完成量");
const QString Multi_Fields::MulitStrDetailInfo::NoOpenAtMinMax = QStringLiteral("启用涨跌停禁止开仓");
const QString Multi_Fields::MulitStrDetailInfo::OpenActiveSlidePoint = QStringLiteral("启用主动滑点");
const QString Multi_Fields::MulitStrDetailInfo::OrderInterval = QStringLiteral("下单间隔");
const QString Multi_Fields::MulitStrDetailInfo::PassiveInterval = QStringLiteral("被动腿不追单未成撤单间隔");
const QString Multi_Fields::MulitStrDetailInfo::PositionPercentRatio = QStringLiteral("盘口百分比");
const QString Multi_Fields::MulitStrDetailInfo::ReorderPriceType = QStringLiteral("补单价");
const QString Multi_Fields::MulitStrDetailInfo::SellSideParam = QStringLiteral("卖方");
const QString Multi_Fields::MulitStrDetailInfo::SingleOrderQty = QStringLiteral("单次下单量");
const QString Multi_Fields::MulitStrDetailInfo::StartDate = QStringLiteral("开始日期");
const QString Multi_Fields::MulitStrDetailInfo::StrategyID = QStringLiteral("策略标的");
const QString Multi_Fields::MulitStrDetailInfo::SymbolListA = QStringLiteral("策略标的A");
const QString Multi_Fields::MulitStrDetailInfo::SymbolListB = QStringLiteral("策略标的B");
const QString Multi_Fields::MulitStrDetailInfo::TotalOrderQty = QStringLiteral("总下单量");
const QString Multi_Fields::MulitStrDetailInfo::UserID = QStringLiteral("用户ID");
const QString Multi_Fields::MulitStrDetailInfo::ZeroType = QStringLiteral("零股处理");

Multi_Fields::MulitTableInfo &Multi_Fields::MulitTableInfo::operator=(const MulitTableInfo &) = default;
Multi_Fields::MulitTableInfo &Multi_Fields::MulitTableInfo::operator=(MulitTableInfo &&) = default;

const QString Multi_Fields::MulitTableInfo::ActivePassive = QStringLiteral("主动被动");
const QString Multi_Fields::MulitTableInfo::CreditTrade = QStringLiteral("信用交易");
const QString Multi_Fields::MulitTableInfo::FixFactor = QStringLiteral("修正因子");
const QString Multi_Fields::MulitTableInfo::InsureTag = QStringLiteral("投保标记");
const QString Multi_Fields::MulitTableInfo::Market = QStringLiteral("交易市场");
const QString Multi_Fields::MulitTableInfo::NetValue = QStringLiteral("净值");
const QString Multi_Fields::MulitTableInfo::OrderNum = QStringLiteral("序号");
const QString Multi_Fields::MulitTableInfo::OrderOverPrice = QStringLiteral("下单超价");
const QString Multi_Fields::MulitTableInfo::OrderPrice = QStringLiteral("下单价");
const QString Multi_Fields::MulitTableInfo::OrderProperty = QStringLiteral("quoteProps");
const QString Multi_Fields::MulitTableInfo::OrderQty = QStringLiteral("委托数量");
const QString Multi_Fields::MulitTableInfo::panKouDepth = QStringLiteral("盘口深度");
const QString Multi_Fields::MulitTableInfo::PositionRatio = QStringLiteral("盘口比例");
const QString Multi_Fields::MulitTableInfo::PrincipalRatio = QStringLiteral("委托比");
const QString Multi_Fields::MulitTableInfo::ReverseSide = QStringLiteral("反向交易方向");
const QString Multi_Fields::MulitTableInfo::SampleQty = QStringLiteral("样本数量");
const QString Multi_Fields::MulitTableInfo::SecurityAccount = QStringLiteral("证券账户");
const QString Multi_Fields::MulitTableInfo::Side = QStringLiteral("交易方向");
const QString Multi_Fields::MulitTableInfo::sideAdditional = QStringLiteral("sideAdditional");
const QString Multi_Fields::MulitTableInfo::subType = QStringLiteral("subType");
const QString Multi_Fields::MulitTableInfo::Symbol = QStringLiteral("合约代码");
const QString Multi_Fields::MulitTableInfo::TradingAccount = QStringLiteral("交易账号");
const QString Multi_Fields::MulitTableInfo::type = QStringLiteral("type");

Multi_Fields::MultiInstProgressFields &Multi_Fields::MultiInstProgressFields::operator=(const MultiInstProgressFields &) = default;
Multi_Fields::MultiInstProgressFields &Multi_Fields::MultiInstProgressFields::operator=(MultiInstProgressFields &&) = default;

const QString Multi_Fields::MultiInstProgressFields::BasisProsAnd = QStringLiteral("基差优劣");
const QString Multi_Fields::MultiInstProgressFields::Batch = QStringLiteral("运行批次");
const QString Multi_Fields::MultiInstProgressFields::EffectiveTime = QStringLiteral("有效时间");
const QString Multi_Fields::MultiInstProgressFields::EntrustQty = QStringLiteral("委托量");
const QString Multi_Fields::MultiInstProgressFields::EntrustRatio = QStringLiteral("委托比");
const QString Multi_Fields::MultiInstProgressFields::ExpectBasis = QStringLiteral("期望基差");
const QString Multi_Fields::MultiInstProgressFields::FilledQty = QStringLiteral("成交量");
const QString Multi_Fields::MultiInstProgressFields::LamenessRate = QStringLiteral("瘸腿率");
const QString Multi_Fields::MultiInstProgressFields::LamenessState = QStringLiteral("本批次瘸腿");
const QString Multi_Fields::MultiInstProgressFields::OpenQty = QStringLiteral("敞口量");
const QString Multi_Fields::MultiInstProgressFields::Progress = QStringLiteral("成交进度");
const QString Multi_Fields::MultiInstProgressFields::RealBasis = QStringLiteral("实际基差");
const QString Multi_Fields::MultiInstProgressFields::Remarks = QStringLiteral("备注");
const QString Multi_Fields::MultiInstProgressFields::RunningData = QStringLiteral("运行时数据");
const QString Multi_Fields::MultiInstProgressFields::SingleOrderQty = QStringLiteral("单次目标量");
const QString Multi_Fields::MultiInstProgressFields::TotalOrderQty = QStringLiteral("总目标量");
const QString Multi_Fields::MultiInstProgressFields::TradingState = QStringLiteral("交易状态");
const QString Multi_Fields::MultiInstProgressFields::UpdateCnt = QStringLiteral("updateCnt");
