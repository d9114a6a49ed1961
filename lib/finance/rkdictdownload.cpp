#include "rkdictdownload.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTextCodec>

namespace RkMarketStore {

namespace {

const char kDefaultParam[] =
    R"({"objId":538,"filter":" (u_time > [%1]) ","page":%2,"size":%3})";
const int kPageSize = 5000;

int financeTypeOfDownload(int typeCode)
{
    // The download files type code 20 under futures (7).
    return typeCode == 20 ? 7 : financeTypeOfTypeCode(typeCode);
}

} // namespace

TAG_DICT_VER_DATA dictEntryFromJson(const QJsonObject &o)
{
    TAG_DICT_VER_DATA e;
    e.secuId = o.value(QStringLiteral("SECURITY_ID")).toString();
    e.market = o.value(QStringLiteral("MARKETID")).toInt();
    e.exchangeCode = o.value(QStringLiteral("EXCHANGE_CODE")).toInt();
    e.typeCode = o.value(QStringLiteral("SECURITY_TYP_CODE_I")).toInt();
    e.financeType = financeTypeOfDownload(e.typeCode);
    e.financeCode = o.value(QStringLiteral("TRADE_NO")).toString();
    e.genCode = o.value(QStringLiteral("GEN_DM")).toString();
    e.financeName = o.value(QStringLiteral("TRADE_SHT_NAME")).toString();
    e.financeSpell = o.value(QStringLiteral("SHORT_PY")).toString();
    e.kmzCode = o.value(QStringLiteral("KMZ_CODE")).toString();
    e.tradingRange = o.value(QStringLiteral("TRADING_RANGE")).toInt();
    e.statusCode = o.value(QStringLiteral("LIST_STATUS_CODE")).toInt();
    return e;
}

RkDictDownloader::RkDictDownloader(QObject *parent) : QObject(parent) {}

void RkDictDownloader::initDictData(const QString &url, const QString &paramTemplate)
{
    if (m_appDir.isEmpty())
        m_appDir = QCoreApplication::applicationDirPath();
    if (url.isEmpty() || paramTemplate.isEmpty()) {
        const QString file = m_appDir + QStringLiteral("/config/servercfg.ini");
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("KeyboardSprite"));
        // The host is configuration only; with none, nothing is downloaded.
        const QString host = ini.value(QStringLiteral("host")).toString();
        const QString path = ini.value(QStringLiteral("path"), QStringLiteral("/bas/ds/data")).toString();
        m_url = host.isEmpty() ? QUrl() : QUrl::fromUserInput(host + path);
        m_param = ini.value(QStringLiteral("param"), QString::fromLatin1(kDefaultParam)).toString();
        qDebug() << "the url of dict manager request:" << file << "postUrl:" << m_url << "param:" << m_param;
    } else {
        m_url = QUrl::fromUserInput(url);
        m_param = paramTemplate;
    }
    m_store = Database::initance();
    m_store->setType(Database::DBType::Sqlite);
    initData();
}

QString RkDictDownloader::getSecuId(const QString &code, int market) const
{
    return m_store ? m_store->getSecuID(code, market) : QString();
}

void RkDictDownloader::initData()
{
    QSettings app(m_appDir + QStringLiteral("/app.ini"), QSettings::IniFormat);
    app.setIniCodec(QTextCodec::codecForName("UTF-8"));
    const QString dbPath = app.value(QStringLiteral("Path/dbpath"), m_appDir).toString() + QStringLiteral("/datadict");
    qDebug() << "dictionary store:" << dbPath;
    m_store->loadData(dbPath);
    QDateTime last = getLastUpdateTime();
    if (!last.isValid()) {
        qDebug() << "last update is invaild!";
        last = QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0));
    }
    requestNewData(last.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 1, kPageSize);
}

QDateTime RkDictDownloader::getLastUpdateTime() const
{
    if (!m_store || m_store->data().isEmpty())
        return QDateTime();
    return QDateTime::fromString(m_store->lastUpdateDate(), QStringLiteral("yyyyMMddhhmmss"));
}

void RkDictDownloader::requestNewData(const QString &lastUpdate, int page, int size)
{
    qDebug() << " requestNewData and last date is :" << lastUpdate;
    if (!m_url.isValid() || m_url.isEmpty()) {
        qWarning() << "no dictionary service address configured";
        emit downloadFinished(false);
        return;
    }
    const QByteArray body =
        m_param.arg(lastUpdate, QString::number(page), QString::number(size)).toUtf8();
    qDebug() << "post data:" << body;
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("kmz-language", "zh_cn");
    request.setTransferTimeout(m_timeoutMs);
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, [this, manager, lastUpdate](QNetworkReply *reply) {
        if (reply->error() != QNetworkReply::NoError)
            qWarning() << "some error:" << reply->errorString();
        processNewDataReply(reply->readAll(), lastUpdate);
        manager->deleteLater();
    });
    manager->post(request, body);
}

void RkDictDownloader::processNewDataReply(const QByteArray &body, const QString &lastUpdate)
{
    if (body.isEmpty()) {
        emit downloadFinished(false);
        return;
    }
    qDebug() << "recive size:" << body.size();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "----error----processNewDataReply-----";
        emit downloadFinished(false);
        return;
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("state")).toInt() != 1) {
        qWarning() << root.value(QStringLiteral("msg")).toString();
        emit downloadFinished(false);
        return;
    }
    const QJsonArray data = root.value(QStringLiteral("data")).toArray();
    if (data.isEmpty()) {
        qDebug() << "---no-data-------";
        emit downloadFinished(false);
        return;
    }
    DictList changes;
    for (const QJsonValue &v : data) {
        const QJsonObject o = v.toObject();
        TAG_DICT_VER_DATA e = dictEntryFromJson(o);
        const QJsonValue del = o.value(QStringLiteral("IS_DELETE"));
        if (del.isString() && del.toString() == QLatin1String("1"))
            e.operation = 3;
        else
            e.operation = m_store && m_store->hasData(e.secuId) ? 2 : 1;
        changes.append(e);
    }
    qDebug() << "receviced Data: " << changes.size();
    if (m_store)
        m_store->updataData(changes);
    const QJsonObject extend = root.value(QStringLiteral("extend")).toObject();
    if (extend.isEmpty()) {
        qWarning() << "extend obj is empty";
        emit downloadFinished(false);
        return;
    }
    const qint64 page = extend.value(QStringLiteral("page")).toVariant().toLongLong();
    const qint64 size = extend.value(QStringLiteral("size")).toVariant().toLongLong();
    const qint64 total = extend.value(QStringLiteral("total")).toVariant().toLongLong();
    qDebug() << "page:" << page << "size:" << size << "total:" << total;
    // A page of size 0 could never reach the total.
    if (size > 0 && page * size < total) {
        qDebug() << "request net page data,page:" << page + 1;
        requestNewData(lastUpdate, int(page + 1), int(size));
        return;
    }
    if (m_store)
        m_store->updateLatestDate();
    qDebug() << "processNewDataReply ok";
    emit downloadFinished(true);
}

} // namespace RkMarketStore
