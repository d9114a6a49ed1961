#pragma once

#include <ProductInfoDataHub/productinfodatahub_global.h>
#include <ProductInfoDataHub/productinfotypes.h>
#include <vxbusinessdata/useraccountinfo.h>

#include <QHash>
#include <QMap>
#include <QVariant>

// Product information, asset views, custom portfolios and asset analytics
// for the multi-account trading pages. Every call first makes sure the
// plug-in is started (when the main frame has not), then forwards to the
// asset-view service. Portfolio and analytics calls block the caller for the
// round trip.
class PRODUCTINFODATAHUB_EXPORT ProductInfoDataHubInterface
{
public:
    ProductInfoDataHubInterface &operator=(const ProductInfoDataHubInterface &) { return *this; }
    ProductInfoDataHubInterface &operator=(ProductInfoDataHubInterface &&) { return *this; }

    static void SetUserProductInfo(QHash<QString, QList<tagUserAccountInfo>> &accounts);
    static QList<tagProductAssetView> QueryProductAssetViewData(QStringList productAccounts);
    static QHash<QString, QMap<QString, QVariant>> getuserProductInfos();
    static QHash<QString, QMap<QString, QVariant>> getuserProductInfosByRecord();

    static NormalRspInfo createCustomPortfolio(const tagCreatePortfolioReq &req, int &portfolioId);
    static NormalRspInfo updateCustomPortfolio(const tagUpdatePortfolioReq &req);
    static NormalRspInfo deleteCustomPortfolio(const int &portfolioId);
    static NormalRspInfo queryCustomPortfolio(QList<tagQueryPortfolioRsp> &portfolios);

    static NormalRspInfo queryNetAssetTrend(const queryPortfolioReturnRequest &req,
                                            QList<tagQueryNetAssetTrendRsp> &points);
    static queryPortfolioReturnResponse queryPortfolioinfo(const queryPortfolioReturnRequest &req);
    static queryMultiRangeKpiResponse queryMultiRangeKpiinfo(const queryPortfolioReturnRequest &req);
    static querySecurityContributeResponse querySecurityContribute(const querySecurityContributeRequest &req,
                                                                   QString &errorText);
};

// Starts the plug-in's presenter on first use when nothing else has.
PRODUCTINFODATAHUB_EXPORT void InitProductInfoDataHubPlugin();
