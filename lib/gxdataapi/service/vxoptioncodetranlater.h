#pragma once

#include "../gxdataapi_global.h"
#include "../client/gxwebapiclient.h"

#include <QJsonDocument>
#include <QMap>
#include <QSharedPointer>
#include <QString>

namespace GXDataApi {

struct SecurityInfo
{
    QString optionCode;
    QString quoteCode;
    qint32 marketId = 0;
};

// Queries the basic-information service.
class GXDATAAPI_EXPORT VXBasicInfoService
{
public:
    // Blocking GET of "basic_info_url" with %1, %2 and %3 filled.
    void getSecurityBasicInfos(HttpJsonResult &result, const QString &text, int first, int second);

private:
    GXWebApiClient m_client;
};

// Maps option codes to quote codes and market ids. The tables are loaded
// once per process, from "securityBasicInfos.dat" in the application's
// folder and then from the service, and published as an immutable snapshot:
// the finders never block and never load.
class GXDATAAPI_EXPORT VXOptionCodeTranlater
{
public:
    using InfoPtr = QSharedPointer<const SecurityInfo>;

    VXOptionCodeTranlater() = default;
    VXOptionCodeTranlater(const VXOptionCodeTranlater &) {}
    VXOptionCodeTranlater(VXOptionCodeTranlater &&) noexcept {}
    VXOptionCodeTranlater &operator=(const VXOptionCodeTranlater &) { return *this; }
    VXOptionCodeTranlater &operator=(VXOptionCodeTranlater &&) noexcept { return *this; }

    void init();
    InfoPtr findByCode(const QString &code) const;
    InfoPtr findByQuoteCode(const QString &quoteCode, int marketId) const;
    QString optionCodeToQuoteCode(const QString &code);
    QString quoteCodeToOptionCode(const QString &key);

    // The data file's path.
    static QString dataFilePath();
    // Tests: empties the tables and allows another load.
    static void resetForTest();

private:
    struct Tables
    {
        QMap<QString, InfoPtr> mCodeMap;
        QMap<QString, InfoPtr> mQuoteCodeMap;
    };

    void loadData();
    static void fillTables(const QJsonDocument &doc, Tables &tables);
    static QSharedPointer<const Tables> snapshot();
    // The published tables, guarded by a lock.
    static QSharedPointer<const Tables> &published();
};

} // namespace GXDataApi
