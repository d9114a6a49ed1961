#pragma once

#include "../appcore_global.h"

#include <TradeUtils/tradeutilsdefine.h>

#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>

class QThreadPool;
class SpeedDetector;
class VxThread;

// One gateway site as the detector sees it. Gate codes: 0 the current link
// goes there and is up, 1 reachable, 2 unreachable, 3 not tested (slow site),
// 4 not tested yet.
struct NetStatusInfoSt
{
    QString name;
    QString ip;
    int delay = -1;
    QString tradePort;
    QString infoPort;
    QString updatePort;
    int tradeStatus = 4;
    int infoStatus = 4;
    int updateStatus = 4;
    QString remark;
    int isIpv6 = 0;
};

// The process-wide view of the network: one record per gateway site, the
// name-resolution state of the trading service's domain, the public internet
// address and the reachability of the H5 manager. All probing runs on the
// detector's own thread, its pool (speed passes) and the host lookup.
class APPCORE_EXPORT NetStatusDetector : public QObject, public IOnceTimerBase
{
    Q_OBJECT
    Q_INTERFACES(IOnceTimerBase)
public:
    using Gateways = QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>>;

    // Settings and seams; the defaults are those of the running client.
    struct Options
    {
        QString domain;            // trading service domain, looked up by name
        QString ipServiceUrl;      // answers GET with {"ip": "<public address>"}
        int connectTimeoutMs = 5000;
        int ipServiceWaitMs = 5000;
        int lookupTimeoutMs = 15000;
        int linkCheckDelayMs = 500;
        std::function<Gateways()> gateways;  // default: TradeUtils::GetAllNetInfo
        std::function<bool()> isLocalNet;    // default: HCore::IsLocalNet
        std::function<QString()> h5nManagerAddr; // default: static config H5NManager/ADDR
    };

    static NetStatusDetector *instance();
    explicit NetStatusDetector(const Options &options);
    ~NetStatusDetector() override;

    NetStatusInfoSt getNetInfo(const QString &ip) const;
    QList<NetStatusInfoSt> getAllNetInfo() const;
    QString getInternetIp() const;
    QString getDnsStatusText() const;
    int getDnsStatus() const { return m_dnsStatus.load(); }
    int getH5nManagerStatus() const { return h5nManagerStatus.load(); }
    void requestNetStatusRefresh();
    void requestSpeedDetect();

    // One record per site address from the gateway table: the first name seen
    // stays, each gate type stores its port, the last entry sets isIpv6.
    static QMap<QString, NetStatusInfoSt> buildSites(const Gateways &gateways);
    // DNS state of a finished lookup against the configured site addresses.
    static int dnsStatusFor(bool resolved, const QStringList &addresses, const QStringList &sites);

    void timeout(const QString &name) override;

signals:
    void signalSpeedDetectRequest();
    void signalSpeedDetectResponse();
    void signalNetStatusRefreshRequest();
    void signalNetStatusRefreshed();
    void signalNetStatusChanged(const QString &ip);
    void signalIpDelayDetected(const QString &ip, int delay);

private slots:
    void slotSpeedDetectRequest();
    void slotNetStatusRefreshRequest();
    void slotNetStatusChanged(const QVariant &type, const QVariant &data);

private:
    void initNetCfgData();
    void onThreadStarted();
    int testConnection(const QString &ip, const QString &port);
    void refreshNetStatus();
    void detectSpeed();
    void askInternetIp();
    void lookUpDomainName();
    void onDelayDetected(const QString &ip, int delay);

    Options m_options;
    VxThread *m_thread = nullptr;
    mutable QReadWriteLock m_lock;
    QMap<QString, NetStatusInfoSt> m_sites;
    std::atomic<int> h5nManagerStatus{3};
    QString onceTimerId;
    QThreadPool *m_pool = nullptr;
    QMap<QString, SpeedDetector *> speedDetectors;
    QSet<QString> m_measuring; // sites whose speed detector is running
    QString internetIp;
    std::atomic<int> m_dnsStatus{3};
    int dnsTask = -1;
};
