#include "productinfodatahubinterface.h"

#include "assetviewbusinessdata.h"
#include "productinfodatahub.h"

#include <vxdefine/pluginid.h>
#include <vxutils/vxmutex.h>

#include <QDebug>
#include <QCoreApplication>
#include <QMutex>
#include <QThread>

void InitProductInfoDataHubPlugin()
{
    static QMutex startLock;
    VxMutex::lock(&startLock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    // Once a presenter has been made (by the frame or here) nothing starts
    // another: after it has closed, calls answer as without presenter.
    if (!productInfoDataHubStarted()) {
        AssetViewBusinessData::instance()->setProductInfoReady(false);
        // Never deleted: the presenter it owns closes with the process.
        static ProductInfoDataHub *manager = [] {
            auto *created = new ProductInfoDataHub;
            if (QCoreApplication::instance())
                created->moveToThread(QCoreApplication::instance()->thread());
            return created;
        }();
        if (manager->getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString().isEmpty()) {
            manager->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("VXApp.ProductInfoDataHub"));
            manager->initialize();
            qInfo() << "ProductInfoDataHub first load!" << QThread::currentThreadId();
        }
    }
    VxMutex::unlock(&startLock);
}

namespace {

AssetViewBusinessData *data()
{
    InitProductInfoDataHubPlugin();
    return AssetViewBusinessData::instance();
}

} // namespace

void ProductInfoDataHubInterface::SetUserProductInfo(QHash<QString, QList<tagUserAccountInfo>> &accounts)
{
    data()->SetUserProductInfo(accounts);
}

QList<tagProductAssetView> ProductInfoDataHubInterface::QueryProductAssetViewData(QStringList productAccounts)
{
    return data()->QueryProductAssetViewData(productAccounts);
}

QHash<QString, QMap<QString, QVariant>> ProductInfoDataHubInterface::getuserProductInfos()
{
    return data()->getuserProductInfos();
}

QHash<QString, QMap<QString, QVariant>> ProductInfoDataHubInterface::getuserProductInfosByRecord()
{
    return data()->getuserProductInfosByRecord();
}

NormalRspInfo ProductInfoDataHubInterface::createCustomPortfolio(const tagCreatePortfolioReq &req, int &portfolioId)
{
    return data()->createCustomPortfolio(req, portfolioId);
}

NormalRspInfo ProductInfoDataHubInterface::updateCustomPortfolio(const tagUpdatePortfolioReq &req)
{
    return data()->updateCustomPortfolio(req);
}

NormalRspInfo ProductInfoDataHubInterface::deleteCustomPortfolio(const int &portfolioId)
{
    return data()->deleteCustomPortfolio(portfolioId);
}

NormalRspInfo ProductInfoDataHubInterface::queryCustomPortfolio(QList<tagQueryPortfolioRsp> &portfolios)
{
    return data()->queryCustomPortfolio(portfolios);
}

NormalRspInfo ProductInfoDataHubInterface::queryNetAssetTrend(const queryPortfolioReturnRequest &req,
                                                              QList<tagQueryNetAssetTrendRsp> &points)
{
    return data()->queryNetAssetTrend(req, points);
}

queryPortfolioReturnResponse ProductInfoDataHubInterface::queryPortfolioinfo(const queryPortfolioReturnRequest &req)
{
    return data()->queryPortfolioinfo(req);
}

queryMultiRangeKpiResponse ProductInfoDataHubInterface::queryMultiRangeKpiinfo(const queryPortfolioReturnRequest &req)
{
    return data()->queryMultiRangeKpiinfo(req);
}

querySecurityContributeResponse ProductInfoDataHubInterface::querySecurityContribute(
    const querySecurityContributeRequest &req, QString &errorText)
{
    return data()->querySecurityContribute(req, errorText);
}
