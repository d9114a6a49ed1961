#pragma once

#include <InfoCenterDataHub/infocenterdatahub_global.h>
#include <InfoCenterDataHub/infocenterdatahubinterface.h>
#include <vxwidget/vxpresenterclass.h>

#include <QMutex>

// Keeps the company industry classification, fetched once from the back end
// page by page, in five maps: by industry, by security and scheme, by
// second and third level and security, and the two code-to-name maps.
class INFOCENTERDATAHUB_EXPORT InfoCenterDataHubPresenterClass : public VxPresenterClass
{
    Q_OBJECT
public:
    InfoCenterDataHubPresenterClass(const QString &instanceId, QObject *owner);
    ~InfoCenterDataHubPresenterClass() override;

    void ProcEventMsg(QString source, QVariant type, QVariant body) override;
    void ProcQuotationMsg(QString source, QVariant type, QVariant body) override;
    void ProcAsyncCallBack(int code, QString text, QVariant type, QVariant body) override;

    // The load, on the caller's thread; returns what is filed when it ends.
    IndustryRecordMap querygetCompanyIndustryResponse(int pageSize, QString scheme);

    IndustryRecordMap companyIndustryInfoCopy();
    IndustryRecordMap companyIndustryCodeCopy();
    SymbolIndustryMap symbolIndustryInfoCopy();
    QMap<QString, QString> secLevelCodeAndNameCopy();
    QMap<QString, QString> triLevelCodeAndNameCopy();

    // Files one answer row in the five maps (caller holds mutex).
    void fileRecord(const QMap<QString, QVariant> &row);
    // The key of a security in companyIndustryCode: "600000_101".
    static QString securityKey(const getCompanyIndustryResponseChild &record);
    static getCompanyIndustryResponseChild recordFromRow(const QMap<QString, QVariant> &row);

signals:
    void signalPutEventMsg(int id, const QVariant &eventData);

public slots:
    void slotPutEventMsg(int id, const QVariant &eventData);
    void slotInit();

private:
    IndustryRecordMap companyIndustryInfo;
    IndustryRecordMap companyIndustryCode;
    SymbolIndustryMap symbolIndustryInfo;
    QMap<QString, QString> secLevelCodeAndName;
    QMap<QString, QString> triLevelCodeAndName;
    QMutex mutex;
    // Set when a load has run to its last page with records; a load that
    // failed part-way leaves it false, so the next one starts again.
    bool loaded = false;
};
