#pragma once

#include <ProductInfoDataHub/productinfodatahub_global.h>
#include <ProductInfoDataHub/productinfotypes.h>
#include <vxbusinessdata/useraccountinfo.h>

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

class CMessageCommon;
class CPackMessageCommon;
class CUnPackMessageCommon;
class ProductInfoDataHubPresenterClass;

// Holdings of a product by asset class, summed over its trading accounts.
struct tagAssetChartData
{
    double stockBalance = 0;
    double cashBalance = 0;
    double foundationBalance = 0;
    double bondBalance = 0;
    double otherBalance = 0;
    double fundBalance = 0; // the total
    double optionBalance = 0;
    double qtzc = 0;
    double qzzc = 0;
    double lczc = 0;
    double gjszc = 0;
    double rzfzsz = 0;
    double rqfzsz = 0;
    double qhzc = 0;
    double qhfz = 0;
};

struct NetAssetTrendRecord
{
    double returnRate = 0;
    double profitAndLoss = 0;
    QMap<QString, double> points; // date -> balance
};

struct ValuationPoint
{
    double zcjz = 0;      // net asset
    double sszb = 0;      // share count
    double zfPercent = 0; // change rate
};

struct ValuationTrendRecord
{
    double maxGZ = 0;
    double minGZ = 0;
    QMap<QString, ValuationPoint> points; // time (at most 12 characters) -> point
};

struct AssetViewRecord
{
    double fundBalance = 0;
    double marketValue = 0;
    double enableBalance = 0;
    double totalDebit = 0;
    double cashBalance = 0;
    double fetchBalance = 0;
    double realBuyBalance = 0;
    double realSellBalance = 0;
};

struct AssetFlowRecord
{
    double beginBalance = 0;
    double bankIn = 0;
    double bankOut = 0;
    double netTransfer = 0;
    double endBalance = 0;
    double profit = 0;
};

struct UnitNavHistoryRecord
{
    QMap<QString, double> points; // date -> unit net value
};

// The product-information plug-in's single data object: product records,
// the per-product asset chart and trend data that the minute refresh (FOF)
// reloads, the summary rows of the asset view, custom portfolios and the
// asset analytics. It reaches the back end through the attached presenter.
class PRODUCTINFODATAHUB_EXPORT AssetViewBusinessData : public QObject
{
    Q_OBJECT
public:
    using Record = QMap<QString, QVariant>;

    static AssetViewBusinessData *instance();

    // Presenter lifecycle.
    void attachPresenter(ProductInfoDataHubPresenterClass *presenter);
    void detachPresenter(ProductInfoDataHubPresenterClass *presenter = nullptr);
    void setProductInfoReady(bool ready);
    // True when the product information is set; otherwise the presenter is
    // noted and its slotInit is called again once it is.
    bool startWhenReady(ProductInfoDataHubPresenterClass *presenter);

    // Product information.
    void SetUserProductInfo(QHash<QString, QList<tagUserAccountInfo>> &accounts);
    void RequestProductInfo();
    QHash<QString, Record> getuserProductInfos();
    QHash<QString, Record> getuserProductInfosByRecord();
    bool isCurAccountTrusteeshipVx();
    QList<tagUserAccountInfo> currentAccountList();

    // Summary rows and the minute refresh.
    QList<tagProductAssetView> QueryProductAssetViewData(const QStringList &productAccounts);
    void AssetViewFOFTimerProc();

    static QString platformErrorText(int code);
    static tagMultiRangeKpiInfo readKpiRow(const Record &row);
    static tagSecurityContributeInfo readContributionRow(const Record &row);

    // Custom portfolios.
    NormalRspInfo createCustomPortfolio(const tagCreatePortfolioReq &req, int &portfolioId);
    NormalRspInfo updateCustomPortfolio(const tagUpdatePortfolioReq &req);
    NormalRspInfo deleteCustomPortfolio(const int &portfolioId);
    NormalRspInfo queryCustomPortfolio(QList<tagQueryPortfolioRsp> &portfolios);
    void ParsePortfolioDetails(tagQueryPortfolioRsp &out, const Record &row);

    // Asset analytics.
    queryMultiRangeKpiResponse queryMultiRangeKpiinfo(const queryPortfolioReturnRequest &req);
    queryPortfolioReturnResponse queryPortfolioinfo(const queryPortfolioReturnRequest &req);
    NormalRspInfo queryNetAssetTrend(const queryPortfolioReturnRequest &req, QList<tagQueryNetAssetTrendRsp> &points);
    querySecurityContributeResponse querySecurityContribute(const querySecurityContributeRequest &req,
                                                            QString &errorText);

    // Asset chart and trend synchronisation. The product names whose chart
    // is loaded in the current refresh (empty: keyed by the accounts alone).
    int syncAssetChartData(const QStringList &tradingAccounts, const QString &product = QString());
    int syncAssetTrendData(const QStringList &tradingAccounts);
    int queryNetAssetTrendData(const QList<tagUserAccountInfo> &accounts, QVariant &answer);
    int queryAppraisementAssetTrendData(const QList<tagUserAccountInfo> &accounts, QVariant &answer);
    void parseAssetChart(const Record &row);
    void parseAssetTrend1(const QString &tradingAccount, CUnPackMessageCommon &reader, const Record &row);
    void parseAssetTrend2(const QString &tradingAccount, CUnPackMessageCommon &reader, const Record &row);
    tagAssetChartData queryAssetChartData(const QString &productAccount);

    // Timer-driven synchronisation.
    int syncAssetViewData();
    int syncAssetFlowData();
    int syncAssetTrendHistoryData();
    void parseAssetView(const Record &row);
    void parseAssetFlow(const Record &row);
    void parseNetAssetHistory(const QString &tradingAccount, CUnPackMessageCommon &reader, const Record &row);
    void parseUnitNavHistory(const QString &tradingAccount, const Record &row);

    // Read access for the views that hold the object.
    QHash<QString, AssetViewRecord> assetViewData();
    QHash<QString, AssetFlowRecord> assetFlowData() const { return assetFlowByAccount; }
    QMap<QString, NetAssetTrendRecord> netAssetHistoryData() const { return netAssetHistoryByAccount; }
    QMap<QString, UnitNavHistoryRecord> unitNavHistoryData() const { return unitNavHistoryByAccount; }
    QMap<QString, NetAssetTrendRecord> netAssetTrendData();
    QMap<QString, ValuationTrendRecord> valuationTrendData();

    // Seams: nothing in the plug-in starts the three synchronisation timers
    // or sets the trend mode to 2 (history). Run on the object's thread.
    void startSyncTimers(int assetViewMs, int assetFlowMs, int trendMs);
    void setTrendMode(int mode) { trendMode = mode; }

signals:
    void signalRefreshAssetViewData();
    void signalRefreshAssetFlowData();
    void signalRefreshAssetChartData();
    void signalRefreshAssetTrendHistoryData(int queryType);
    void signalExportTrendHistoryData(int queryType);
    void signalRefreshAssetTrendData(int queryType);

public slots:
    void slotGetProductRecord(const QVariant &data);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    AssetViewBusinessData();

    // The answer of one analytics request: send result, status, text and data rows.
    struct AnalyticsAnswer
    {
        int send = 0;
        int status = 0;
        QString description;
        QList<Record> rows;
    };
    int sendAnalytics(const QString &type, const QString &fundCode, int portfolioId, const QString &startTime,
                      const QString &endTime, const QString *benchmarkCode, const QString &sending,
                      AnalyticsAnswer &out);

    ProductInfoDataHubPresenterClass *attachedPresenter();
    QString organisationCode();
    // Packs the body into an envelope of the given type and sends it
    // synchronously. Without a presenter nothing is sent: -1 and the
    // envelope freed, or (emptyWithoutPresenter) 0 with an empty answer.
    int sendSync(const QString &envelopeType, const CPackMessageCommon &body, QVariant &answer,
                 bool emptyWithoutPresenter = false);
    // The request of the account synchronisations: header, then one row per account.
    int sendAccountRequest(const QString &tag, const QString &bodyType, const QString &envelopeType,
                           const QStringList &tradingAccounts, QVariant &answer,
                           const QList<QPair<QString, QVariant>> &extraHeader = {});
    QString productOfTradingAccount(const QString &tradingAccount);
    QString productRecordCode(const QString &productAccount);
    QString fundCodes(const QStringList &productAccounts);
    QStringList currentTradingAccounts();

    QString orgCode;
    bool productInfoReady = false;
    QMutex productLock;
    QHash<QString, Record> productRecordsByAccount;
    QHash<QString, Record> productRecordsByCode;
    QList<tagUserAccountInfo> currentAccounts;
    int flowQueryType = 1;
    int trendMode = 1;
    QPointer<ProductInfoDataHubPresenterClass> presenter;
    int assetViewTimerId = 0;
    int assetFlowTimerId = 0;
    int spareTimerId = 0;
    int trendTimerId = 0;
    // Products whose chart the current refresh has loaded; cleared with the
    // chart table at every refresh.
    QSet<QString> assetChartLoaded;
    QMutex assetViewLock;
    QHash<QString, AssetViewRecord> assetViewByAccount;
    QHash<QString, AssetFlowRecord> assetFlowByAccount;
    QMutex assetChartLock;
    QHash<QString, tagAssetChartData> assetChartByAccount;
    QMutex netAssetTrendLock;
    QMap<QString, NetAssetTrendRecord> netAssetTrendByProduct;
    QMutex valuationTrendLock;
    QMap<QString, ValuationTrendRecord> valuationTrendByProduct;
    QMap<QString, NetAssetTrendRecord> netAssetHistoryByAccount;
    QMap<QString, UnitNavHistoryRecord> unitNavHistoryByAccount;

    // Guards the presenter pointer, the organisation code, the ready flag and
    // the waiting presenter.
    QMutex m_stateLock;
    QPointer<ProductInfoDataHubPresenterClass> m_waiting;
    bool m_productRequestPending = false;
};
