// The private object: colours, event ids, download, gateways, collectors.

#include <TradeUtils/tradeutils.h>
#include <TradeUtils/tradeutils_p.h>

#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_values.h>
#include <TradeVocabulary/dazazaconstants.h>
#include <TradeVocabulary/zeval_values.h>
#include <vxappfolder/appfolder.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

#include <atomic>
#include <cstring>

namespace {
std::atomic_int g_downloadLimit{5000};
}

TradeUtils_p *TradeUtils_p::instance()
{
    static TradeUtils_p object;
    return &object;
}

TradeUtils_p::TradeUtils_p()
{
    loadDefaultColors();
    m_globalQuery = new VxPresenterClass(QStringLiteral("globalQuery"), nullptr);
    m_lastEventId = DazazaEventMsgID::ZEVAL_BASE_TYPE;
    initAllGateWay();
}

TradeUtils_p::~TradeUtils_p()
{
    // Process exit: the presenter's own close runs on its thread, which may
    // already be gone; the settings objects are plain.
    delete m_futuresInfo;
    delete m_optionInfo;
    delete m_netCfg;
}

void TradeUtils_p::loadDefaultColors()
{
    const QMap<QString, QString> values =
        CDataBase::GetInstance()->GetStaticValuesBySection(QStringLiteral("DefaultDazazaColorInfo"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_colors.insert(it.key(), QColor(it.value()));
}

QColor TradeUtils_p::colorByKey(const QString &key, const QColor &fallback) const
{
    return m_colors.value(key, fallback);
}

QColor TradeUtils_p::skinColor(const QString &base) const
{
    return colorByKey(QStringLiteral("%1_%2").arg(base, HCore::instance()->getCurrentSkinId().toLower()));
}

int TradeUtils_p::eventIdByName(const QString &name)
{
    {
        QReadLocker locker(&m_eventLock);
        const auto it = m_eventIds.constFind(name);
        if (it != m_eventIds.cend())
            return it.value();
    }
    QWriteLocker locker(&m_eventLock);
    const auto it = m_eventIds.constFind(name);
    if (it != m_eventIds.cend())
        return it.value();
    const int id = ++m_lastEventId;
    m_eventIds.insert(name, id);
    qInfo().noquote() << "Dazaza Event MsgId created, msgKey: " + name + ", msgId: " + QString::number(id);
    return id;
}

void TradeUtils_p::setDownloadTimeLimit(int ms)
{
    g_downloadLimit = ms > 0 ? ms : 5000;
}

int TradeUtils_p::downloadTimeLimit()
{
    return g_downloadLimit;
}

QByteArray TradeUtils_p::downloadFromUrl(const QString &url, QString &err)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(g_downloadLimit);
    loop.exec();
    QByteArray body;
    if (timedOut) {
        qWarning() << "TradeUtils_p::downloadFromUrl" << QStringLiteral("下载文件超过最大时长5秒") << url;
        err = QStringLiteral("下载文件超时！");
        reply->abort();
    } else {
        timer.stop();
        if (reply->error() != QNetworkReply::NoError) {
            qWarning().noquote() << QStringLiteral("request found error ....code: %1 %2, errorString:%3")
                                        .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
                                        .arg(int(reply->error()))
                                        .arg(reply->errorString());
            err = QStringLiteral("请求失败，失败原因：%1").arg(reply->errorString());
        } else {
            qInfo() << "request success";
        }
        body = reply->readAll();
    }
    delete reply;
    return body;
}

// Gateways.

int TradeUtils_p::TransIpStr2IpAndPort(const QString &address, QString &ip, QString &port)
{
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        qInfo().noquote() << "TradeUtils_p::TransIpStr2IpAndPort" << QStringLiteral("传入网络地址非法：%1").arg(address);
        return 1;
    }
    ip = address.left(colon);
    port = address.mid(colon + 1);
    return 0;
}

void TradeUtils_p::loadGateWayList(const QString &section,
                                   QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>> &table)
{
    const QStringList kinds{Dazaza_Values::NetGateType::TradeGate, Dazaza_Values::NetGateType::InfoGate,
                            Dazaza_Values::NetGateType::UpdateGate};
    for (const QString &kind : kinds) {
        const QString value = CDataBase::GetInstance()->GetStaticCfgValue(section, kind);
        const QStringList entries = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &entry : entries) {
            const int last = entry.lastIndexOf(QLatin1Char(':'));
            if (last < 0)
                continue;
            NetManagerNS::NetInfoSt info;
            info.name = entry.mid(last + 1);
            if (TransIpStr2IpAndPort(entry.left(last), info.ip, info.port) != 0)
                continue;
            info.gateType = kind;
            info.isIpv6 = section == QLatin1String("IPv6");
            table[kind][info.name] = info;
        }
    }
}

void TradeUtils_p::initAllGateWay()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        qDebug() << "TradeUtils_p::initAllGateWay" << address.toString();
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isNull()
            && address != QHostAddress(QHostAddress::LocalHost))
            m_localIpv4 = address.toString();
        else if (address.protocol() == QAbstractSocket::IPv6Protocol
                 && address != QHostAddress(QHostAddress::LocalHostIPv6))
            m_localIpv6 = address.toString();
    }
    qDebug().noquote() << QStringLiteral("获取到IPv4地址：%1，IPv6地址：%2").arg(m_localIpv4, m_localIpv6);

    m_gateways.clear();
    if (!m_localIpv6.isEmpty())
        loadGateWayList(QStringLiteral("IPv6"), m_gateways);
    loadGateWayList(Dazaza_Fields::System::GatewayType, m_gateways);

    const QString path = TradeUtils::GetDefaultUserCfgFileDir() + QStringLiteral("net.cfg");
    qDebug().noquote() << QStringLiteral("首选网关地址配置文件名：%1").arg(path);
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qWarning() << QStringLiteral("首选网关地址配置文件创建失败");
    }
    m_netCfg = new QSettings(path, QSettings::IniFormat);

    const QString legacy = QStringLiteral("net");
    if (m_netCfg->contains(legacy)) {
        const QString value = m_netCfg->value(legacy).toString();
        m_netCfg->setValue(Dazaza_Values::NetGateType::TradeGate, value);
        QString ip;
        QString port;
        if (TransIpStr2IpAndPort(value, ip, port) == 0) {
            const auto infos = m_gateways.value(Dazaza_Values::NetGateType::InfoGate);
            for (const NetManagerNS::NetInfoSt &info : infos)
                if (info.ip == ip)
                    m_netCfg->setValue(Dazaza_Values::NetGateType::InfoGate, ip + QLatin1Char(':') + info.port);
        }
        m_netCfg->remove(legacy);
        m_netCfg->sync();
    }

    const QStringList keys = m_netCfg->childKeys();
    for (const QString &kind : keys) {
        if (kind == QLatin1String("AutoSelect"))
            continue;
        const QString value = m_netCfg->value(kind).toString();
        QString ip;
        QString port;
        if (TransIpStr2IpAndPort(value, ip, port) == 0) {
            const auto entries = m_gateways.value(kind);
            for (const NetManagerNS::NetInfoSt &entry : entries)
                if (entry.ip == ip)
                    SetPreferedGateWay(kind, ip, entry.port);
        }
        qDebug().noquote() << QStringLiteral("首选网关类型：%1，网关地址：%2").arg(kind, value);
    }
    if (m_netCfg->contains(QStringLiteral("AutoSelect")))
        m_autoSelect = m_netCfg->value(QStringLiteral("AutoSelect")).toBool();
}

NetManagerNS::NetInfoSt TradeUtils_p::netInfoByIp(const QString &kind, const QString &ip) const
{
    const auto entries = m_gateways.value(kind);
    for (const NetManagerNS::NetInfoSt &entry : entries)
        if (entry.ip == ip)
            return entry;
    return NetManagerNS::NetInfoSt();
}

NetManagerNS::NetInfoSt TradeUtils_p::netInfoByName(const QString &kind, const QString &name) const
{
    return m_gateways.value(kind).value(name);
}

bool TradeUtils_p::currentPrefered(const QString &kind, NetManagerNS::NetInfoSt &entry) const
{
    QReadLocker locker(&m_preferLock);
    const auto it = m_prefered.constFind(kind);
    if (it == m_prefered.cend())
        return false;
    entry = it.value();
    return true;
}

QStringList TradeUtils_p::ipPreferedGateList(const QString &ip) const
{
    QReadLocker locker(&m_preferLock);
    QStringList out;
    for (auto it = m_prefered.cbegin(); it != m_prefered.cend(); ++it)
        if (it.value().ip == ip)
            out << it.key();
    return out;
}

void TradeUtils_p::applyPrefered(const NetManagerNS::NetInfoSt &entry, bool flush)
{
    QWriteLocker locker(&m_preferLock);
    m_prefered.insert(entry.gateType, entry);
    m_netCfg->setValue(entry.gateType, TradeUtils::CombineIpAndPort2Str(entry.ip, entry.port));
    if (flush)
        m_netCfg->sync();
}

namespace {
bool markAssignMode(const QString &kind)
{
    if (kind == Dazaza_Values::NetGateType::TradeGate)
        HCore::instance()->setCommonInfo(Dazaza_Fields::System::TradeNetMode, DazazaConstants::AssignGateWayMode);
    else if (kind == Dazaza_Values::NetGateType::InfoGate)
        HCore::instance()->setCommonInfo(Dazaza_Fields::System::InfoNetMode, DazazaConstants::AssignGateWayMode);
    else
        return false;
    return true;
}
} // namespace

bool TradeUtils_p::SetPreferedGateWay(const QString &kind, const QString &ip, const QString &port)
{
    NetManagerNS::NetInfoSt entry = netInfoByIp(kind, ip);
    const bool exists = !entry.ip.isEmpty();
    qDebug().noquote() << "TradeUtils_p::SetPreferedGateWay"
                       << QStringLiteral("设置首选地址，网关类型：%1，地址：%2:%3，地址是否合法：%4，内存中地址对应端口：%5")
                              .arg(kind, ip, port, exists ? QStringLiteral("1") : QStringLiteral("0"), entry.port);
    if (!exists || entry.port != port) {
        qInfo().noquote() << "TradeUtils_p::SetPreferedGateWay"
                          << QStringLiteral("设置的首选地址不存在，网关类型：%1，地址：%2:%3").arg(kind, ip, port);
        return false;
    }
    if (!markAssignMode(kind))
        return false;
    applyPrefered(entry, true);
    qDebug() << "TradeUtils_p::SetPreferedGateWay" << kind << m_netCfg->value(kind).toString();
    return true;
}

bool TradeUtils_p::SetPreferedGateWayByName(const QString &kind, const QString &name)
{
    const NetManagerNS::NetInfoSt entry = netInfoByName(kind, name);
    if (entry.ip.isEmpty()) {
        qInfo().noquote() << "TradeUtils_p::SetPreferedGateWayByName"
                          << QStringLiteral("设置的首选地址名称不存在，网关类型：%1，地址名称：%2").arg(kind, name);
        return false;
    }
    if (!markAssignMode(kind))
        return false;
    applyPrefered(entry, true);
    return true;
}

void TradeUtils_p::setNetAutoSelect(bool on)
{
    QWriteLocker locker(&m_preferLock);
    m_autoSelect = on;
    m_netCfg->setValue(QStringLiteral("AutoSelect"), on);
    m_netCfg->sync();
}

QString TradeUtils_p::localIp(int type) const
{
    if (type == NetManagerNS::IpV4)
        return m_localIpv4;
    if (type == NetManagerNS::IpV6)
        return m_localIpv6;
    return QString();
}

// Terminal-information collectors. A collector library is loaded only from
// inside the application folder: the INI names a file, not arbitrary code.

namespace {
QString collectorPath(const QString &address)
{
    const QString app = QFileInfo(AppFolder::path()).canonicalFilePath();
    const QFileInfo info(QDir::isRelativePath(address) ? AppFolder::filePath(address) : address);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || app.isEmpty() || !canonical.startsWith(app + QLatin1Char('/')))
        return QString();
    return canonical;
}

QString latin1(const char *buffer, int length, int cap)
{
    return QString::fromLatin1(buffer, qBound(0, length, cap));
}
} // namespace

int TradeUtils_p::GetFuturesSystemInfo(const QString &kind, QString &info)
{
    QMutexLocker locker(&m_futuresLock);
    if (!m_futuresInfo)
        m_futuresInfo = new QSettings(AppFolder::filePath(QStringLiteral("res/futuresInfo.ini")), QSettings::IniFormat);
    const QString group = m_futuresInfo->childGroups().contains(kind) ? kind : QStringLiteral("121");
    m_futuresInfo->beginGroup(group);
    const QString address = m_futuresInfo->value(QStringLiteral("address")).toString();
    const QString name = m_futuresInfo->value(QStringLiteral("name")).toString();
    m_futuresInfo->endGroup();
    qDebug() << "TradeUtils_p::GetFuturesSystemInfo" << address << name;
    if (address.isEmpty() || name.isEmpty())
        return -1;
    const QString path = collectorPath(address);
    if (path.isEmpty()) {
        qWarning() << "TradeUtils_p::GetFuturesSystemInfo" << "collect dll file not exists";
        return -1;
    }
    QLibrary library(path);
    if (!library.load()) {
        qWarning().noquote() << "get WinDataCollect.dll fail: " + library.errorString();
        return -1;
    }
    using Collect = int (*)(char *, int *);
    auto collect = reinterpret_cast<Collect>(library.resolve(name.toLatin1().constData()));
    if (!collect) {
        qWarning().noquote() << "get CTP_GetSystemInfo function fail: " + library.errorString();
        return -1;
    }
    // Extra room in case the collector writes past the documented size.
    char buffer[1024];
    std::memset(buffer, 0, sizeof buffer);
    int length = 0;
    const int code = collect(buffer, &length);
    qDebug() << "ctp system info length: " << length << ", iSysInfoRet = " << code;
    info = latin1(buffer, length, 270);
    return code;
}

int TradeUtils_p::GetOptionSystemInfo(QString &info, QString &integrity)
{
    QMutexLocker locker(&m_optionLock);
    if (!m_optionInfo)
        m_optionInfo = new QSettings(AppFolder::filePath(QStringLiteral("res/optionInfo.ini")), QSettings::IniFormat);
    m_optionInfo->beginGroup(QStringLiteral("121"));
    const QString address = m_optionInfo->value(QStringLiteral("address")).toString();
    const QString cfFunc = m_optionInfo->value(QStringLiteral("cfFunc")).toString();
    const QString errorFunc = m_optionInfo->value(QStringLiteral("errorFunc")).toString();
    m_optionInfo->endGroup();
    qDebug() << "TradeUtils_p::GetOptionSystemInfo" << address << cfFunc << errorFunc;
    if (address.isEmpty() || cfFunc.isEmpty() || errorFunc.isEmpty())
        return -1;
    const QString path = collectorPath(address);
    if (path.isEmpty()) {
        qWarning() << "TradeUtils_p::GetOptionSystemInfo" << "collect dll file not exists";
        return -1;
    }
    QLibrary library(path);
    if (!library.load()) {
        qWarning() << "TradeUtils_p::GetOptionSystemInfo" << path << library.errorString();
        return -1;
    }
    using Collect = int (*)(char *, int *, char *, int *);
    using Explain = int (*)(char *, char *, int *);
    auto collect = reinterpret_cast<Collect>(library.resolve(cfFunc.toLatin1().constData()));
    auto explain = reinterpret_cast<Explain>(library.resolve(errorFunc.toLatin1().constData()));
    if (!collect) {
        qWarning() << "TradeUtils_p::GetOptionSystemInfo" << cfFunc << library.errorString();
        return -1;
    }
    char infoBuffer[1024];
    char integrityBuffer[1024];
    std::memset(infoBuffer, 0, sizeof infoBuffer);
    std::memset(integrityBuffer, 0, sizeof integrityBuffer);
    int infoLength = 0;
    int integrityLength = 0;
    const int code = collect(infoBuffer, &infoLength, integrityBuffer, &integrityLength);
    qDebug() << "option system info length:" << infoLength << "ret:" << code;
    qDebug() << "option integrity length:" << integrityLength;
    info = latin1(infoBuffer, infoLength, 500);
    integrity = latin1(integrityBuffer, integrityLength, 300);
    if (code != 0) {
        if (explain) {
            char text[512];
            std::memset(text, 0, sizeof text);
            int length = 0;
            const int failed = explain(integrityBuffer, text, &length);
            text[150] = '\0';
            qDebug() << "option error length:" << qBound(0, length, 150) << "failed:" << (failed != 0)
                     << QString::fromLatin1(text);
        } else {
            qWarning() << "TradeUtils_p::GetOptionSystemInfo" << errorFunc << library.errorString();
        }
    }
    return code;
}

// GB18030 byte structure: one byte 00-7F; two bytes 81-FE then 40-7E or
// 80-FE; four bytes 81-FE, 30-39, 81-FE, 30-39.
bool TradeUtils_p::isValidGb18030(const QByteArray &bytes)
{
    const int n = bytes.size();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    int i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c <= 0x7f) {
            ++i;
            continue;
        }
        if (c < 0x81 || c > 0xfe || i + 1 >= n)
            return false;
        const unsigned char d = b[i + 1];
        if ((d >= 0x40 && d <= 0x7e) || (d >= 0x80 && d <= 0xfe)) {
            i += 2;
            continue;
        }
        if (d >= 0x30 && d <= 0x39 && i + 3 < n && b[i + 2] >= 0x81 && b[i + 2] <= 0xfe && b[i + 3] >= 0x30
            && b[i + 3] <= 0x39) {
            i += 4;
            continue;
        }
        return false;
    }
    return true;
}

QString TradeUtils_p::ChargeFileCodec(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("不支持的文件编码格式，文件名：%1").arg(fileName);
        return QString();
    }
    const QByteArray bytes = file.readAll();
    const QStringList candidates = QStringLiteral("UTF-8;GB18030").split(QLatin1Char(';'));
    for (const QString &name : candidates) {
        if (name == QLatin1String("UTF-8")) {
            QTextCodec::ConverterState state;
            QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
            if (state.invalidChars == 0 && state.remainingChars == 0)
                return name;
        } else if (isValidGb18030(bytes)) {
            return name;
        }
    }
    qWarning().noquote() << QStringLiteral("不支持的文件编码格式，文件名：%1").arg(fileName);
    return QString();
}

qint64 TradeUtils_p::snapToInteger(double value)
{
    return qint64(value < -1e-10 ? value - 0.000001 : value + 0.000001);
}
