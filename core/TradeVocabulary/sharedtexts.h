#pragma once

// Texts shared by the trading libraries and pages. They have internal linkage: every
// source file that includes this header holds its own copies, and none is exported.

#include <QtCore/QString>

namespace TradeSharedTexts {

// The ten digits as texts.
static const QString Digit0 = QStringLiteral("0");
static const QString Digit1 = QStringLiteral("1");
static const QString Digit2 = QStringLiteral("2");
static const QString Digit3 = QStringLiteral("3");
static const QString Digit4 = QStringLiteral("4");
static const QString Digit5 = QStringLiteral("5");
static const QString Digit6 = QStringLiteral("6");
static const QString Digit7 = QStringLiteral("7");
static const QString Digit8 = QStringLiteral("8");
static const QString Digit9 = QStringLiteral("9");

// Codes of the ten MDI index symbols.
static const QString Mdi1001Code = QStringLiteral("MDI1001.VX");
static const QString Mdi1002Code = QStringLiteral("MDI1002.VX");
static const QString Mdi1003Code = QStringLiteral("MDI1003.VX");
static const QString Mdi1004Code = QStringLiteral("MDI1004.VX");
static const QString Mdi1005Code = QStringLiteral("MDI1005.VX");
static const QString Mdi1006Code = QStringLiteral("MDI1006.VX");
static const QString Mdi1007Code = QStringLiteral("MDI1007.VX");
static const QString Mdi1008Code = QStringLiteral("MDI1008.VX");
static const QString Mdi1009Code = QStringLiteral("MDI1009.VX");
static const QString Mdi1010Code = QStringLiteral("MDI1010.VX");

// Quota lists of quantitative stock selection.
static const QString QuantitativeStockSelection_BaseQuotaList = QStringLiteral("QuantitativeStockSelection_BaseQuotaList");
static const QString QuantitativeStockSelection_FinanceQuotaList = QStringLiteral("QuantitativeStockSelection_FinanceQuotaList");
static const QString QuantitativeStockSelection_QuotationQuotaList = QStringLiteral("QuantitativeStockSelection_QuotationQuotaList");

// Security pool.
static const QString SecurityPoolAccountClassifyInfo = QStringLiteral("SecurityPoolAccountClassifyInfo");

// Strategy log columns.
static const QString Strategy_Log_StrategyID = QStringLiteral("Strategy_Log_StrategyID");
static const QString Strategy_Log_StrategyName = QStringLiteral("Strategy_Log_StrategyName");
static const QString Strategy_Log_Symbol = QStringLiteral("Strategy_Log_Symbol");

// T0 portfolio trading.
static const QString T0ManagerPortfolioEntrustViewData = QStringLiteral("T0ManagerPortfolioEntrustViewData");
static const QString T0PortfolioTrade_BuySellRatio = QStringLiteral("T0PortfolioTrade_BuySellRatio");
static const QString T0PortfolioTrade_BuySettings = QStringLiteral("T0PortfolioTrade_BuySettings");
static const QString T0PortfolioTrade_CommonSettings = QStringLiteral("T0PortfolioTrade_CommonSettings");
static const QString T0PortfolioTrade_MaxBuySettings = QStringLiteral("T0PortfolioTrade_MaxBuySettings");
static const QString T0PortfolioTrade_MaxSellSettings = QStringLiteral("T0PortfolioTrade_MaxSellSettings");
static const QString T0PortfolioTrade_SellSettings = QStringLiteral("T0PortfolioTrade_SellSettings");

// User confirmation records.
static const QString User_Confirm_Data = QStringLiteral("User_Confirm_Data");
static const QString User_Confirm_Plugin_ID = QStringLiteral("User_Confirm_Plugin_ID");
static const QString User_Confirm_Type = QStringLiteral("User_Confirm_Type");

} // namespace TradeSharedTexts
