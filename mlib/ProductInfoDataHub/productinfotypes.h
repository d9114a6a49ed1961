#pragma once

// The records that cross the product-information facade.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The result of a portfolio, trend or analytics request: 0 for success, else
// the back end's status or the transport result, with its text.
struct NormalRspInfo
{
    int code = 0;
    QString message;
};

// One product's summary row.
struct tagProductAssetView
{
    QString productAccount;
    double totalAsset = 0;
    double positionRatio = 0;
    double dailyProfit = 0;
    bool isValuation = false;
    double netAsset = 0;
    double realtimeNav = 0;
    double navChange = 0;
    double changeRate = 0;
};

struct tagCreatePortfolioReq
{
    QString benchmarkCode;
    QString industryStdCode;
    QStringList industryCodes;
    QString industryStdLevel;
    QString portfolioName;
    QStringList fundAccounts; // product accounts of the member funds
    QString description;
};

struct tagUpdatePortfolioReq
{
    int portfolioId = 0;
    QString benchmarkCode;
    QString industryStdCode;
    QStringList industryCodes;
    QString industryStdLevel;
    QString portfolioName;
    QStringList fundAccounts;
    QString description;
};

struct tagQueryPortfolioRsp
{
    int portfolioId = 0;
    QString benchmarkCode;
    QString industryStdCode;
    QStringList industryCodes;
    QString industryStdLevel;
    QString portfolioName;
    QStringList fundNames; // product names of the member funds
    QString description;
};

// Analytics of one product (fundCode, its product account) or, when that is
// empty, of one custom portfolio, over a time span.
struct queryPortfolioReturnRequest
{
    QString fundCode;
    int portfolioId = 0;
    QString startTime;
    QString endTime;
    QString benchmarkCode;
};

struct querySecurityContributeRequest
{
    QString fundCode;
    int portfolioId = 0;
    QString startTime;
    QString endTime;
};

struct tagMultiRangeKpiInfo
{
    QString date;
    double returnRate = 0;
    double relativeReturn = 0;
    double maxReturnRate = 0;
    double maxDrawdown = 0;
    double trackingError = 0;
    double correlationCoefficient = 0;
    double alpha = 0;
    double beta = 0;
    double sharpeRatio = 0;
    double treynorRatio = 0;
    double jensenRatio = 0;
};

struct tagPortfolioReturnInfo
{
    QString date;
    double returnRate = 0;
    double benchmarkReturnRate = 0;
};

struct tagQueryNetAssetTrendRsp
{
    QString date;
    double netAsset = 0;
};

struct tagSecurityContributeInfo
{
    QString securityCode;
    QString securityName;
    QString securityExchange;
    double profitAndLoss = 0;
    double capitalGains = 0;
    double interest = 0;
    double exchangepl = 0;
    double contribution = 0;
    double returnRate = 0;
};

struct queryMultiRangeKpiResponse
{
    int code = 0;
    QString message;
    QList<tagMultiRangeKpiInfo> dataList;
};

struct queryPortfolioReturnResponse
{
    int code = 0;
    QString message;
    QList<tagPortfolioReturnInfo> dataList;
};

struct querySecurityContributeResponse
{
    int code = 0;
    QString message;
    QList<tagSecurityContributeInfo> dataList;
};
