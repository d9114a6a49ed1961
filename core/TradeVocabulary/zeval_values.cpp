#include <TradeVocabulary/zeval_values.h>

Zeval_Values::Zeval_Values() = default;

Zeval_Values::Zeval_SecurityExchange::Zeval_SecurityExchange() = default;

const QString Zeval_Values::Zeval_SecurityExchange::SH = QStringLiteral("1");
const QString Zeval_Values::Zeval_SecurityExchange::SZ = QStringLiteral("2");
const QString Zeval_Values::Zeval_SecurityExchange::BJA = QStringLiteral("9");
const QString Zeval_Values::Zeval_SecurityExchange::BJB = QStringLiteral("A");
const QString Zeval_Values::Zeval_SecurityExchange::HHK = QStringLiteral("G");
const QString Zeval_Values::Zeval_SecurityExchange::SQS = QStringLiteral("N");
const QString Zeval_Values::Zeval_SecurityExchange::SSC = QStringLiteral("SSC");
const QString Zeval_Values::Zeval_SecurityExchange::SHB = QStringLiteral("D");
const QString Zeval_Values::Zeval_SecurityExchange::ZJS = QStringLiteral("M");
const QString Zeval_Values::Zeval_SecurityExchange::SHK = QStringLiteral("S");
const QString Zeval_Values::Zeval_SecurityExchange::CFE = QStringLiteral("CFE");
const QString Zeval_Values::Zeval_SecurityExchange::JJ = QStringLiteral("C");
const QString Zeval_Values::Zeval_SecurityExchange::HK = QStringLiteral("HK");
const QString Zeval_Values::Zeval_SecurityExchange::DSS = QStringLiteral("P");
const QString Zeval_Values::Zeval_SecurityExchange::B = QStringLiteral("B");
const QString Zeval_Values::Zeval_SecurityExchange::SZB = QStringLiteral("H");
const QString Zeval_Values::Zeval_SecurityExchange::ZSS = QStringLiteral("O");
const QString Zeval_Values::Zeval_SecurityExchange::SZC = QStringLiteral("SZC");
const QString Zeval_Values::Zeval_SecurityExchange::NYZX = QStringLiteral("T");

Zeval_Values::PortBatchSymbolState::PortBatchSymbolState() = default;

const QString Zeval_Values::PortBatchSymbolState::unfinished = QStringLiteral("0");
const QString Zeval_Values::PortBatchSymbolState::finished = QStringLiteral("1");

Zeval_Values::Zeval_InnerFundProp::Zeval_InnerFundProp() = default;

Zeval_Values::Zeval_Values_SymbolType::Zeval_Values_SymbolType() = default;

Zeval_Values::PortOrderPlatform::PortOrderPlatform() = default;

Zeval_Values::PortCancelOrderState::PortCancelOrderState() = default;

Zeval_Values::PortPriceLevel::PortPriceLevel() = default;

DazazaEventMsgID::DazazaEventMsgID() = default;
