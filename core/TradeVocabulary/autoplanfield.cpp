#include <TradeVocabulary/autoplanfield.h>

AutoPlanField &AutoPlanField::operator=(const AutoPlanField &) = default;
AutoPlanField &AutoPlanField::operator=(AutoPlanField &&) = default;

AutoPlanField::BaseField::BaseField() = default;

const QString AutoPlanField::BaseField::algoParam = QStringLiteral("11341");
const QString AutoPlanField::BaseField::algoStrategyName = QStringLiteral("algo_strategyName");
const QString AutoPlanField::BaseField::autoPlanId = QStringLiteral("60581");
const QString AutoPlanField::BaseField::beginDate = QStringLiteral("12555");
const QString AutoPlanField::BaseField::CreatedDate = QStringLiteral("10021");
const QString AutoPlanField::BaseField::createdUser = QStringLiteral("11409");
const QString AutoPlanField::BaseField::endDate = QStringLiteral("12143");
const QString AutoPlanField::BaseField::executeUser = QStringLiteral("57163");
const QString AutoPlanField::BaseField::expectedUser = QStringLiteral("57112");
const QString AutoPlanField::BaseField::InstMode = QStringLiteral("60619");
const QString AutoPlanField::BaseField::InstructionNode = QStringLiteral("57106");
const QString AutoPlanField::BaseField::JCModel = QStringLiteral("60627");
const QString AutoPlanField::BaseField::JCRatio = QStringLiteral("60254");
const QString AutoPlanField::BaseField::ModifiedDate = QStringLiteral("10077");
const QString AutoPlanField::BaseField::orderSide = QStringLiteral("54");
const QString AutoPlanField::BaseField::planOtherParam = QStringLiteral("64114");
const QString AutoPlanField::BaseField::priceAdjust = QStringLiteral("60579");
const QString AutoPlanField::BaseField::priceFixed = QStringLiteral("60580");
const QString AutoPlanField::BaseField::priceFormula1 = QStringLiteral("60642");
const QString AutoPlanField::BaseField::priceFormula2 = QStringLiteral("60643");
const QString AutoPlanField::BaseField::priceModel = QStringLiteral("60577");
const QString AutoPlanField::BaseField::priceProportion = QStringLiteral("60578");
const QString AutoPlanField::BaseField::remark = QStringLiteral("10121");
const QString AutoPlanField::BaseField::securitySubType = QStringLiteral("11385");
const QString AutoPlanField::BaseField::subEntry = QStringLiteral("57007");
const QString AutoPlanField::BaseField::subType = QStringLiteral("60576");
const QString AutoPlanField::BaseField::templateCode = QStringLiteral("30009");
const QString AutoPlanField::BaseField::totalQty = QStringLiteral("17512");

AutoPlanField::Instruction::Instruction() = default;

const QString AutoPlanField::Instruction::cancelQty = QStringLiteral("11814");
const QString AutoPlanField::Instruction::instructionId = QStringLiteral("57001");
const QString AutoPlanField::Instruction::isSysInit = QStringLiteral("11859");
const QString AutoPlanField::Instruction::remark = QStringLiteral("10121");
const QString AutoPlanField::Instruction::tradeDate = QStringLiteral("11418");

AutoPlanField::Progress::Progress() = default;

const QString AutoPlanField::Progress::avgPx = QStringLiteral("6");
const QString AutoPlanField::Progress::cancelled_qty = QStringLiteral("11814");
const QString AutoPlanField::Progress::cumAmount = QStringLiteral("11803");
const QString AutoPlanField::Progress::cumQty = QStringLiteral("14");
const QString AutoPlanField::Progress::CurrentQty = QStringLiteral("11956");
const QString AutoPlanField::Progress::historyFinishRatio = QStringLiteral("60628");
const QString AutoPlanField::Progress::intradayOrderQty = QStringLiteral("11916");
const QString AutoPlanField::Progress::leavesTradeableQty = QStringLiteral("57126");
const QString AutoPlanField::Progress::maxManualQty = QStringLiteral("60620");
const QString AutoPlanField::Progress::onTheWayQty = QStringLiteral("93405");
const QString AutoPlanField::Progress::orderUsedQty = QStringLiteral("11902");
const QString AutoPlanField::Progress::planErrorDesc = QStringLiteral("60584");
const QString AutoPlanField::Progress::planResult = QStringLiteral("60583");
const QString AutoPlanField::Progress::planStatus = QStringLiteral("60582");
const QString AutoPlanField::Progress::price = QStringLiteral("44");
