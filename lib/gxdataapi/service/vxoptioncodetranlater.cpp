#include "vxoptioncodetranlater.h"
#include "gxservices.h"

#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QUrl>

#include <atomic>

namespace GXDataApi {

namespace {

// The published tables; replaced whole, never changed in place.
QMutex g_snapshotMutex;
std::atomic<bool> g_loadStarted{false};

QByteArray toBinary(const QJsonDocument &doc)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return doc.toBinaryData();
    QT_WARNING_POP
}

QJsonDocument fromBinary(const QByteArray &data)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument::fromBinaryData(data, QJsonDocument::Validate);
    QT_WARNING_POP
}

} // namespace

void VXBasicInfoService::getSecurityBasicInfos(HttpJsonResult &result, const QString &text, int first, int second)
{
    const QString tpl = GXApiConfig().basicInfoUrl;
    const QStringList values{QString::fromUtf8(QUrl::toPercentEncoding(text)), QString::number(first),
                             QString::number(second)};
    // One pass: a value is never searched for markers again.
    QString address;
    for (int i = 0; i < tpl.size(); ++i) {
        const QChar c = tpl.at(i);
        if (c == QLatin1Char('%') && i + 1 < tpl.size() && tpl.at(i + 1) >= QLatin1Char('1')
            && tpl.at(i + 1) <= QLatin1Char('3')) {
            address += values.at(tpl.at(i + 1).digitValue() - 1);
            ++i;
        } else {
            address += c;
        }
    }
    m_client.getJson(QUrl(address, QUrl::TolerantMode), result);
}

QSharedPointer<const VXOptionCodeTranlater::Tables> VXOptionCodeTranlater::snapshot()
{
    QMutexLocker lock(&g_snapshotMutex);
    QSharedPointer<const Tables> &tables = published();
    if (!tables)
        tables = QSharedPointer<const Tables>::create();
    return tables;
}

QSharedPointer<const VXOptionCodeTranlater::Tables> &VXOptionCodeTranlater::published()
{
    static QSharedPointer<const Tables> tables;
    return tables;
}

QString VXOptionCodeTranlater::dataFilePath()
{
    return AppFolder::filePath(QStringLiteral("securityBasicInfos.dat"));
}

void VXOptionCodeTranlater::resetForTest()
{
    QMutexLocker lock(&g_snapshotMutex);
    published().reset();
    g_loadStarted = false;
}

void VXOptionCodeTranlater::fillTables(const QJsonDocument &doc, Tables &tables)
{
    for (const QJsonValue &element : doc.array()) {
        const QJsonObject object = element.toObject();
        auto info = QSharedPointer<SecurityInfo>::create();
        const QString genDm = object.value(QStringLiteral("genDm")).toString();
        info->optionCode = object.value(QStringLiteral("qPLMSecurityID")).toString();
        info->quoteCode = genDm.isEmpty() ? object.value(QStringLiteral("securityID")).toString() : genDm;
        const QJsonValue market = object.value(QStringLiteral("marketId"));
        bool ok = false;
        const int marketId = market.toVariant().toInt(&ok);
        if (ok)
            info->marketId = marketId;
        else
            qCritical().noquote() << QStringLiteral("QJsonValue: %1 convert to in failed.")
                                         .arg(market.toVariant().toString());
        tables.mCodeMap.insert(info->optionCode, info);
        tables.mQuoteCodeMap.insert(info->quoteCode + QLatin1Char('-') + QString::number(info->marketId), info);
    }
}

void VXOptionCodeTranlater::loadData()
{
    Tables tables = *snapshot();
    QFile file(dataFilePath());
    if (file.open(QIODevice::ReadOnly)) {
        fillTables(fromBinary(file.readAll()), tables);
        file.close();
    }
    HttpJsonResult result;
    VXBasicInfoService service;
    service.getSecurityBasicInfos(result, QStringLiteral("0"), 0, 0);
    if (result.success) {
        fillTables(result.data, tables);
        QSaveFile out(dataFilePath());
        if (out.open(QIODevice::WriteOnly)) {
            out.write(toBinary(result.data));
            out.commit();
        }
    } else {
        qWarning() << "VXOptionCodeTranlater::loadData failed. error infor:" << result.msg;
    }
    QMutexLocker lock(&g_snapshotMutex);
    published() = QSharedPointer<const Tables>::create(std::move(tables));
}

void VXOptionCodeTranlater::init()
{
    // Once per process; a caller arriving during the load reads what is
    // published so far.
    if (!g_loadStarted.exchange(true))
        loadData();
}

VXOptionCodeTranlater::InfoPtr VXOptionCodeTranlater::findByCode(const QString &code) const
{
    return snapshot()->mCodeMap.value(code);
}

VXOptionCodeTranlater::InfoPtr VXOptionCodeTranlater::findByQuoteCode(const QString &quoteCode, int marketId) const
{
    return snapshot()->mQuoteCodeMap.value(quoteCode + QLatin1Char('-') + QString::number(marketId));
}

QString VXOptionCodeTranlater::optionCodeToQuoteCode(const QString &code)
{
    if (snapshot()->mCodeMap.isEmpty())
        init();
    const InfoPtr info = findByCode(code);
    return info ? info->quoteCode : QString();
}

QString VXOptionCodeTranlater::quoteCodeToOptionCode(const QString &key)
{
    if (snapshot()->mQuoteCodeMap.isEmpty())
        init();
    const InfoPtr info = snapshot()->mQuoteCodeMap.value(key);
    return info ? info->optionCode : QString();
}

} // namespace GXDataApi
