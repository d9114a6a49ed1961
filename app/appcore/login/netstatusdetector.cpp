#include "netstatusdetector.h"
#include "speeddetector.h"

#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/dazaza_values.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/sessionkeys.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxutils/vxthread.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

namespace {

QString staticCfg(const char *section, const char *key)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(QString::fromLatin1(section), QString::fromLatin1(key));
}

} // namespace

NetStatusDetector *NetStatusDetector::instance()
{
    // Created on the first call, thread-safe; lives until the process ends.
    static NetStatusDetector *detector = [] {
        Options options;
        options.domain = staticCfg("NetStatus", "DOMAIN");
        options.ipServiceUrl = staticCfg("NetStatus", "IPSERVICE");
        return new NetStatusDetector(options);
    }();
    return detector;
}

NetStatusDetector::NetStatusDetector(const Options &options)
    : m_options(options)
{
    if (!m_options.gateways)
        m_options.gateways = [] { return TradeUtils::GetAllNetInfo(); };
    if (!m_options.isLocalNet)
        m_options.isLocalNet = [] { return HCore::instance()->IsLocalNet(); };
    if (!m_options.h5nManagerAddr)
        m_options.h5nManagerAddr = [] { return staticCfg(Constants::H5N_MANAGER, Constants::NET_ADDR); };

    m_thread = new VxThread;
    moveToThread(m_thread);
    initNetCfgData();

    connect(m_thread, &QThread::started, this, &NetStatusDetector::onThreadStarted);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    connect(this, &NetStatusDetector::signalNetStatusRefreshRequest, this,
        &NetStatusDetector::slotNetStatusRefreshRequest);
    connect(this, &NetStatusDetector::signalSpeedDetectRequest, this,
        &NetStatusDetector::slotSpeedDetectRequest);
    connect(VxMainFrameInterface::GetInstance(), &VxMainFrameInterface::signalReceiveEvent, this,
        &NetStatusDetector::slotNetStatusChanged);
    m_thread->start(QThread::InheritPriority);
}

NetStatusDetector::~NetStatusDetector()
{
    if (m_pool)
        m_pool->waitForDone(30000);
    if (m_thread) {
        m_thread->quit();
        m_thread->wait(30000);
    }
    qDeleteAll(speedDetectors);
    speedDetectors.clear();
    if (dnsTask >= 0)
        QHostInfo::abortHostLookup(dnsTask);
}

QMap<QString, NetStatusInfoSt> NetStatusDetector::buildSites(const Gateways &gateways)
{
    QMap<QString, NetStatusInfoSt> sites;
    for (auto kind = gateways.cbegin(); kind != gateways.cend(); ++kind) {
        for (const NetManagerNS::NetInfoSt &entry : kind.value()) {
            NetStatusInfoSt &site = sites[entry.ip];
            if (site.name.isEmpty())
                site.name = entry.name;
            if (site.ip.isEmpty())
                site.ip = entry.ip;
            if (kind.key() == Dazaza_Values::NetGateType::TradeGate)
                site.tradePort = entry.port;
            else if (kind.key() == Dazaza_Values::NetGateType::InfoGate)
                site.infoPort = entry.port;
            else if (kind.key() == Dazaza_Values::NetGateType::UpdateGate)
                site.updatePort = entry.port;
            site.isIpv6 = entry.isIpv6 ? 1 : 0;
        }
    }
    return sites;
}

int NetStatusDetector::dnsStatusFor(bool resolved, const QStringList &addresses, const QStringList &sites)
{
    if (!resolved || addresses.isEmpty())
        return 1;
    for (const QString &address : addresses) {
        if (sites.contains(address))
            return 0;
    }
    return 2;
}

void NetStatusDetector::initNetCfgData()
{
    QWriteLocker locker(&m_lock);
    m_sites = buildSites(m_options.gateways());
    qDebug() << "NetStatusDetector::initNetCfgData" << m_sites.keys();
}

void NetStatusDetector::onThreadStarted()
{
    if (!m_pool) {
        m_pool = new QThreadPool(this);
        m_pool->setMaxThreadCount(2);
    }
    emit signalNetStatusRefreshRequest();
}

NetStatusInfoSt NetStatusDetector::getNetInfo(const QString &ip) const
{
    QReadLocker locker(&m_lock);
    return m_sites.value(ip);
}

QList<NetStatusInfoSt> NetStatusDetector::getAllNetInfo() const
{
    QReadLocker locker(&m_lock);
    return m_sites.values();
}

QString NetStatusDetector::getInternetIp() const
{
    QReadLocker locker(&m_lock);
    return internetIp;
}

QString NetStatusDetector::getDnsStatusText() const
{
    switch (m_dnsStatus.load()) {
    case 0: return QStringLiteral("解析正常");
    case 1: return QStringLiteral("解析超时");
    case 2: return QStringLiteral("解析错误");
    case 4: return QStringLiteral("内网无需解析");
    default: return QStringLiteral("状态未知，请手动在命令行中执行nslookup ") + m_options.domain;
    }
}

void NetStatusDetector::requestNetStatusRefresh()
{
    emit signalNetStatusRefreshRequest();
}

void NetStatusDetector::requestSpeedDetect()
{
    emit signalSpeedDetectRequest();
}

int NetStatusDetector::testConnection(const QString &ip, const QString &port)
{
    QTcpSocket *socket = new QTcpSocket(this);
    socket->connectToHost(ip, quint16(port.toInt()), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    int result;
    if (socket->waitForConnected(m_options.connectTimeoutMs)) {
        socket->close();
        result = 1;
    } else {
        result = socket->error() == QAbstractSocket::RemoteHostClosedError ? 1 : 2;
    }
    delete socket;
    return result;
}

void NetStatusDetector::slotNetStatusRefreshRequest()
{
    QElapsedTimer timer;
    timer.start();
    refreshNetStatus();
    qInfo() << "NetStatusDetector::slotNetStatusRefreshRequest" << " takes " << timer.elapsed() << " ms";
    emit signalNetStatusRefreshed();
}

void NetStatusDetector::refreshNetStatus()
{
    detectSpeed();

    struct Gate { QString ip; QString kind; QString port; };
    QList<Gate> gates;
    QMap<QString, int> delays;
    {
        QReadLocker locker(&m_lock);
        for (const NetStatusInfoSt &site : qAsConst(m_sites)) {
            delays.insert(site.ip, site.delay);
            if (!site.tradePort.isEmpty())
                gates.append({site.ip, Dazaza_Values::NetGateType::TradeGate, site.tradePort});
            if (!site.infoPort.isEmpty())
                gates.append({site.ip, Dazaza_Values::NetGateType::InfoGate, site.infoPort});
            if (!site.updatePort.isEmpty())
                gates.append({site.ip, Dazaza_Values::NetGateType::UpdateGate, site.updatePort});
        }
    }
    std::stable_sort(gates.begin(), gates.end(),
        [](const Gate &a, const Gate &b) { return a.ip == b.ip ? a.kind < b.kind : a.ip < b.ip; });

    // address -> gate type -> code
    QMap<QString, QMap<QString, int>> codes;
    for (auto it = delays.cbegin(); it != delays.cend(); ++it) {
        if (it.value() > 499) {
            for (const QString &kind : {Dazaza_Values::NetGateType::TradeGate,
                     Dazaza_Values::NetGateType::InfoGate, Dazaza_Values::NetGateType::UpdateGate})
                codes[it.key()][kind] = 3;
        }
    }
    for (const Gate &gate : qAsConst(gates)) {
        if (delays.value(gate.ip) > 499)
            continue;
        codes[gate.ip][gate.kind] = testConnection(gate.ip, gate.port);
    }

    const bool localNet = m_options.isLocalNet();
    if (localNet)
        m_dnsStatus = 4;
    else
        lookUpDomainName();
    if (!localNet && getInternetIp().isEmpty())
        askInternetIp();

    HCore *core = HCore::instance();
    const auto markCurrent = [&](const QString &statusKey, const QString &addrKey, const QString &kind) {
        if (core->getCommonInfo(statusKey).toString() != NET_STATE::CONNECTED)
            return;
        QString ip, port;
        TradeUtils::TransIpStr2IpAndPort(core->getCommonInfo(addrKey).toString(), ip, port);
        if (codes.contains(ip))
            codes[ip][kind] = 0;
    };
    markCurrent(Portiva::ConnectStatus, Portiva::ConnectAddr, Dazaza_Values::NetGateType::TradeGate);
    markCurrent(Teliq::ConnectStatus, Teliq::ConnectAddr, Dazaza_Values::NetGateType::InfoGate);

    {
        QWriteLocker locker(&m_lock);
        for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
            auto site = m_sites.find(it.key());
            if (site == m_sites.end())
                continue;
            const QMap<QString, int> &gateCodes = it.value();
            if (gateCodes.contains(Dazaza_Values::NetGateType::TradeGate))
                site->tradeStatus = gateCodes.value(Dazaza_Values::NetGateType::TradeGate);
            if (gateCodes.contains(Dazaza_Values::NetGateType::InfoGate))
                site->infoStatus = gateCodes.value(Dazaza_Values::NetGateType::InfoGate);
            if (gateCodes.contains(Dazaza_Values::NetGateType::UpdateGate))
                site->updateStatus = gateCodes.value(Dazaza_Values::NetGateType::UpdateGate);
        }
    }

    // The H5 manager test may take its full time-out: it runs outside the
    // lock so that readers of the site table never wait for it.
    QString addr = m_options.h5nManagerAddr();
    if (addr.contains(QLatin1Char('|')))
        addr = addr.section(QLatin1Char('|'), 0, 0);
    QString ip, port;
    TradeUtils::TransIpStr2IpAndPort(addr, ip, port);
    h5nManagerStatus = testConnection(ip, port);
}

void NetStatusDetector::askInternetIp()
{
    if (m_options.ipServiceUrl.isEmpty())
        return;
    QNetworkAccessManager *manager = new QNetworkAccessManager;
    QNetworkRequest request(QUrl::fromUserInput(m_options.ipServiceUrl));
    request.setRawHeader("User-Agent", "curl/7.55.1");
    QNetworkReply *reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        QVariantMap map;
        TradeUtils::TransStr2Map(QString::fromUtf8(reply->readAll()), map);
        if (!map.isEmpty()) {
            QWriteLocker locker(&m_lock);
            internetIp = map.value(QStringLiteral("ip")).toString();
        }
        reply->deleteLater();
    });
    QEventLoop loop;
    QTimer::singleShot(m_options.ipServiceWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    delete manager;
}

void NetStatusDetector::lookUpDomainName()
{
    // One lookup at a time: a lookup still running is left to finish.
    if (dnsTask >= 0)
        return;
    if (m_options.domain.isEmpty()) {
        m_dnsStatus = 1;
        return;
    }
    QTimer *limit = new QTimer(this);
    limit->setSingleShot(true);
    const int id = QHostInfo::lookupHost(m_options.domain, this, [this, limit](const QHostInfo &info) {
        limit->stop();
        limit->deleteLater();
        dnsTask = -1;
        QStringList addresses;
        for (const QHostAddress &address : info.addresses())
            addresses.append(address.toString());
        QStringList sites;
        {
            QReadLocker locker(&m_lock);
            sites = m_sites.keys();
        }
        m_dnsStatus = dnsStatusFor(info.error() == QHostInfo::NoError, addresses, sites);
    });
    dnsTask = id;
    connect(limit, &QTimer::timeout, this, [this, limit, id] {
        if (dnsTask != id)
            return;
        QHostInfo::abortHostLookup(id);
        dnsTask = -1;
        m_dnsStatus = 1;
        limit->deleteLater();
    });
    limit->start(m_options.lookupTimeoutMs);
}

void NetStatusDetector::slotSpeedDetectRequest()
{
    QElapsedTimer timer;
    timer.start();
    detectSpeed();
    qInfo() << "NetStatusDetector::slotSpeedDetectRequest" << " takes " << timer.elapsed() << " ms";
    emit signalSpeedDetectResponse();
}

void NetStatusDetector::detectSpeed()
{
    QList<NetStatusInfoSt> sites = getAllNetInfo();
    for (const NetStatusInfoSt &site : qAsConst(sites)) {
        SpeedDetector *detector = speedDetectors.value(site.ip);
        if (!detector) {
            detector = new SpeedDetector(site.ip, quint16(site.tradePort.toInt()), this);
            speedDetectors.insert(site.ip, detector);
            connect(detector, &SpeedDetector::signalDelayDetected, this, &NetStatusDetector::onDelayDetected);
        }
        // A site's detector never runs twice at once: a site still being
        // measured from an earlier pass is skipped.
        if (m_measuring.contains(site.ip))
            continue;
        m_measuring.insert(site.ip);
        m_pool->start(detector);
    }
}

void NetStatusDetector::onDelayDetected(const QString &ip, int delay)
{
    m_measuring.remove(ip);
    {
        QWriteLocker locker(&m_lock);
        NetStatusInfoSt &site = m_sites[ip];
        if (site.ip.isEmpty())
            site.ip = ip;
        site.delay = delay;
    }
    emit signalIpDelayDetected(ip, delay);
}

void NetStatusDetector::slotNetStatusChanged(const QVariant &type, const QVariant &data)
{
    Q_UNUSED(data)
    if (type.toInt() == EventMsgID::SYSTEM_CONNECTSTATE)
        TradeUtils::OnceTimer(m_options.linkCheckDelayMs, this, onceTimerId);
}

void NetStatusDetector::timeout(const QString &name)
{
    Q_UNUSED(name)
    HCore *core = HCore::instance();
    QString ip, port;
    TradeUtils::TransIpStr2IpAndPort(core->getCommonInfo(Portiva::ConnectAddr).toString(), ip, port);
    if (ip.isEmpty())
        return;
    const bool connected = core->getCommonInfo(Portiva::ConnectStatus).toString() == NET_STATE::CONNECTED;
    {
        QWriteLocker locker(&m_lock);
        for (NetStatusInfoSt &site : m_sites) {
            if (site.ip == ip)
                site.tradeStatus = connected ? 0 : 1;
            else if (site.tradeStatus == 0)
                site.tradeStatus = 1;
        }
    }
    emit signalNetStatusRefreshed();
}
