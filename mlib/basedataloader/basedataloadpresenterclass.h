#pragma once

#include <vxwidget/vxpresenterclass.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QTimer;

// The start-up base-data load: after login it fetches the user's accounts
// and their authorities, the dictionary, the trade dates, trading times,
// business date, three system settings and the product information, writes
// the load status that the main frame shows, and announces the end. A tick
// every second refreshes dates, trading times and products once a minute.
class BaseDataLoadPresenterClass : public VxPresenterClass
{
    Q_OBJECT
public:
    using Record = QMap<QString, QVariant>;

    BaseDataLoadPresenterClass(const QString &instanceId, QObject *owner);
    ~BaseDataLoadPresenterClass() override;

    void ProcEventMsg(QString source, QVariant type, QVariant body) override;
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override;
    void ProcAsyncCallBack(int code, QString text, QVariant type, QVariant body) override;

    void setCurrentLoadingStatus();
    void requestProductInfo(const QString &version, bool first);
    void reloadStaticInfo();
    void sendSysArgsRequest();
    void sendTradeTimeRequest();
    void sendInvestorAccountRequest(int page);
    void sendProductAccountRequest(int page);
    void sendAssetAccountRequest(int page);
    void sendTradingAccountRequest(int page);
    void sendAccountDataRequest(int page);
    void sendAccountDataAuthRequest(int page, const QString &authorityType);
    void retryAccountDataRequest();
    void queryAuthorityAccountIfReady();
    void userAccountDataInited();
    void dictionaryRequest_Callback(const QList<Record> &rows);

    // The tick's interval, 1,000 ms unless a test shortens it before slotInit.
    void setTickInterval(int ms) { m_tickIntervalMs = ms; }

public slots:
    void slotInit();
    void slotQuertyTimeout();

private:
    // Sends one request; returns the body's client message id.
    QString send(const QString &type, const QList<QPair<QString, QVariant>> &fields = {});
    void postEvent(int id, const QVariant &body, const QString &source);
    void writeStatus(const QString &status, const QString &text);
    int productConfig() const;

    void onAccountList(const QString &type, const QList<Record> &rows);
    void onAccountListTimeout(const QString &requestType);
    void onAccountData(const QList<Record> &rows);
    void onAuthority(const QList<Record> &rows);
    void onAuthorityTimeout(const Record &head);
    void setAuthorityDone(const QString &type);
    void onUserInfo(const QList<Record> &rows);
    void onProducts(const QList<Record> &rows);
    void onProductFailure(bool timedOut, const QString &text);
    void onTradeDate(const QList<Record> &rows);
    void onTradeTime(const QList<Record> &rows);
    void onBusinessDate(const QList<Record> &rows);
    void onBusinessDateFallback();
    void onSysConfig(const QList<Record> &rows);
    void onSysConfigTimeout(const Record &head, int code);
    void markDone(bool &flag);

    QPointer<QObject> m_owner;

    bool m_codeTableRequested = false;
    QStringList m_markets;
    QStringList m_answeredMarkets;
    QStringList m_loadedMarkets;
    int m_accountPageSize = 1000;
    QMap<QString, Record> m_investorAccounts;
    bool m_investorDone = false;
    QMap<QString, Record> m_productAccounts;
    bool m_productAccountsDone = false;
    QMap<QString, Record> m_assetAccounts;
    bool m_assetDone = false;
    QMap<QString, Record> m_tradingAccounts;
    bool m_tradingDone = false;
    bool m_accountDataDone = false;
    bool m_queryAuthDone = false;
    bool m_subscribeAuthDone = false;
    bool m_editAuthDone = false;
    bool m_authorityAuthDone = false;
    QMap<QString, QString> m_pendingAuthority;
    bool m_dictionaryDone = false;
    bool m_tradeDateDone = false;
    bool m_productDone = false;
    bool m_productStarted = false;
    bool m_businessDateDone = false;
    bool m_tradeTimeDone = false;
    bool m_accountsReady = false;
    int m_productPageSize = 1000;
    int m_productsExpected = 0;
    int m_productsReceived = 0;
    QString m_productVersion;
    QString m_productRequestId;
    qint64 m_productPosition = 0;
    int m_productTimeouts = 0;
    int m_productFailures = 0;
    int m_accountDataRetries = 0;
    int m_accountDataPage = 1;
    QTimer *m_tickTimer = nullptr;
    int m_refreshPeriod = 60;
    int m_tickCount = 0;
    QMutex m_lock;
    QString m_bondsScaleRequestId;
    QString m_autoUpdateRequestId;
    int m_tickIntervalMs = 1000;
};
