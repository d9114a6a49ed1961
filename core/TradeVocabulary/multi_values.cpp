#include <TradeVocabulary/multi_values.h>

Multi_Values &Multi_Values::operator=(const Multi_Values &) = default;
Multi_Values &Multi_Values::operator=(Multi_Values &&) = default;

Multi_Values::ActivePassive &Multi_Values::ActivePassive::operator=(const ActivePassive &) = default;
Multi_Values::ActivePassive &Multi_Values::ActivePassive::operator=(ActivePassive &&) = default;

const QString Multi_Values::ActivePassive::Active = QStringLiteral("Active");
const QString Multi_Values::ActivePassive::Passive = QStringLiteral("Passive");

Multi_Values::BasisCompare &Multi_Values::BasisCompare::operator=(const BasisCompare &) = default;
Multi_Values::BasisCompare &Multi_Values::BasisCompare::operator=(BasisCompare &&) = default;

const QString Multi_Values::BasisCompare::Equal = QStringLiteral("Equal");
const QString Multi_Values::BasisCompare::Greater = QStringLiteral("Greater");
const QString Multi_Values::BasisCompare::GreaterAndEqual = QStringLiteral("GreaterAndEqual");
const QString Multi_Values::BasisCompare::Less = QStringLiteral("Less");
const QString Multi_Values::BasisCompare::LessAndEqual = QStringLiteral("LessAndEqual");

Multi_Values::InvestType &Multi_Values::InvestType::operator=(const InvestType &) = default;
Multi_Values::InvestType &Multi_Values::InvestType::operator=(InvestType &&) = default;

const QString Multi_Values::InvestType::Arbitrage = QStringLiteral("Arbitrage");
const QString Multi_Values::InvestType::Hedging = QStringLiteral("Hedging");
const QString Multi_Values::InvestType::Speculation = QStringLiteral("Speculation");

Multi_Values::MetaDataType::MetaDataType() = default;

const QString Multi_Values::MetaDataType::ModifyType = QStringLiteral("modify");

Multi_Values::OrderProperty::OrderProperty() = default;

const QString Multi_Values::OrderProperty::FAK = QStringLiteral("FAK");
const QString Multi_Values::OrderProperty::FOK = QStringLiteral("FOK");
const QString Multi_Values::OrderProperty::GFD = QStringLiteral("GFD");
