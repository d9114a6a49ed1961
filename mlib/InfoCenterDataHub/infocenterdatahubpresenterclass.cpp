#include "infocenterdatahubpresenterclass.h"

#include <vxdefine/quorix_fields.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxmutex.h>

#include <QDebug>

#define VX_LOCK(m) VxMutex::lock(&(m), QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO))

using F = Quorix_Fields;

namespace {

const QString kIndustryRequest = QStringLiteral("189007");

// Field ids of the record's members, in member order.
const QStringList &recordFields()
{
    static const QStringList fields{
        F::Security::securityID, QStringLiteral("36073"), QStringLiteral("36074"), QStringLiteral("11429"),
        F::UserAccount::securityExchange, QStringLiteral("167"), QStringLiteral("36075"), QStringLiteral("36076"),
        QStringLiteral("36010"), QStringLiteral("36077"), QStringLiteral("36078"), QStringLiteral("36079"),
        QStringLiteral("36080"), QStringLiteral("36081"), QStringLiteral("36082"), QStringLiteral("36083"),
        QStringLiteral("36084"), QStringLiteral("36085"), F::UserAccount::organCode,
    };
    return fields;
}

} // namespace

InfoCenterDataHubPresenterClass::InfoCenterDataHubPresenterClass(const QString &instanceId, QObject *owner)
    : VxPresenterClass(instanceId)
{
    Q_UNUSED(owner)
    connect(this, &InfoCenterDataHubPresenterClass::signalPutEventMsg, this,
            &InfoCenterDataHubPresenterClass::slotPutEventMsg);
}

InfoCenterDataHubPresenterClass::~InfoCenterDataHubPresenterClass() = default;

void InfoCenterDataHubPresenterClass::ProcEventMsg(QString, QVariant, QVariant) {}
void InfoCenterDataHubPresenterClass::ProcQuotationMsg(QString, QVariant, QVariant) {}

void InfoCenterDataHubPresenterClass::ProcAsyncCallBack(int code, QString text, QVariant type, QVariant body)
{
    VxPresenterClass::ProcAsyncCallBack(code, text, type, body);
}

void InfoCenterDataHubPresenterClass::slotInit() {}

getCompanyIndustryResponseChild InfoCenterDataHubPresenterClass::recordFromRow(const QMap<QString, QVariant> &row)
{
    const QStringList &f = recordFields();
    auto text = [&row, &f](int i) { return row.value(f.at(i)).toString(); };
    return getCompanyIndustryResponseChild{text(0),  text(1),  text(2),  text(3),  text(4),  text(5),  text(6),
                                           text(7),  text(8),  text(9),  text(10), text(11), text(12), text(13),
                                           text(14), text(15), text(16), text(17), text(18)};
}

QString InfoCenterDataHubPresenterClass::securityKey(const getCompanyIndustryResponseChild &record)
{
    // The exchange travels as the text of a number ("101.0"); an empty or
    // unreadable one gives 0.
    const qint64 exchange = static_cast<qint64>(record.securityExchange.toDouble());
    return record.securityID + QLatin1Char('_') + QString::number(exchange);
}

void InfoCenterDataHubPresenterClass::fileRecord(const QMap<QString, QVariant> &row)
{
    const getCompanyIndustryResponseChild record = recordFromRow(row);
    companyIndustryInfo[record.firstLevelCode].insert(record.secLevelCode, record);
    companyIndustryCode[securityKey(record)].insert(record.classifyScheme, record);
    symbolIndustryInfo[record.secLevelCode][record.triLevelCode].insert(record.securityID, record);
    if (!secLevelCodeAndName.contains(record.secLevelCode))
        secLevelCodeAndName.insert(record.secLevelCode, record.secLevelName);
    if (!triLevelCodeAndName.contains(record.triLevelCode))
        triLevelCodeAndName.insert(record.triLevelCode, record.triLevelName);
}

IndustryRecordMap InfoCenterDataHubPresenterClass::querygetCompanyIndustryResponse(int pageSize, QString scheme)
{
    VX_LOCK(mutex);
    if (loaded) {
        const IndustryRecordMap copy = companyIndustryInfo;
        VxMutex::unlock(&mutex);
        return copy;
    }
    if (pageSize < 1) {
        // An empty answer would equal such a page size: the paging would never end.
        VxMutex::unlock(&mutex);
        qWarning() << "InfoCenterDataHub: industry classification page size must be at least 1, got" << pageSize;
        return companyIndustryInfoCopy();
    }
    companyIndustryInfo.clear();
    companyIndustryCode.clear();
    symbolIndustryInfo.clear();
    VxMutex::unlock(&mutex);

    int received = 0;
    for (int page = 0;; ++page) {
        CPackMessageCommon pack;
        pack.AddVaule(F::System::msgType, kIndustryRequest);
        pack.AddVaule(F::System::pageNo, page);
        pack.AddVaule(F::System::pageSize, pageSize);
        pack.AddVaule(QStringLiteral("36074"), QStringLiteral("1001"));
        pack.AddVaule(QStringLiteral("36075"), scheme);
        auto *msg = new CMessageCommon;
        msg->SetSrcid(pluginPid());
        msg->SetType(kIndustryRequest);
        msg->SetMsg(pack.GetPackedMsg(false));
        qInfo() << "发起行业分类请求";

        QVariant answer;
        const int result = sendRequest_Sync(msg, answer);
        if (result != 0) {
            qInfo() << "行业分类请求超时：" << result;
            return companyIndustryInfoCopy();
        }
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(answer, false);
        unpack.SetCurrentRow(0);
        const int status = unpack.GetValue(F::System::requestExeStatus, QString()).toInt();
        if (status != 0) {
            qInfo() << "查询行业分类请求失败:" << unpack.GetValue(F::System::textDescription, QString()).toString();
            return companyIndustryInfoCopy();
        }

        const int rows = unpack.GetRowCount();
        VX_LOCK(mutex);
        for (int i = 1; i < rows; ++i) {
            unpack.SetCurrentRow(i);
            fileRecord(unpack.GetRowValue());
        }
        VxMutex::unlock(&mutex);
        received += qMax(0, rows - 1);
        qInfo() << "查询行业分类请求成功";

        if (rows - 1 != pageSize) {
            VX_LOCK(mutex);
            loaded = !companyIndustryInfo.isEmpty();
            const IndustryRecordMap copy = companyIndustryInfo;
            VxMutex::unlock(&mutex);
            qDebug() << "查询到的行业分类的条数为:" << received << copy.size();
            return copy;
        }
    }
}

IndustryRecordMap InfoCenterDataHubPresenterClass::companyIndustryInfoCopy()
{
    VX_LOCK(mutex);
    const IndustryRecordMap copy = companyIndustryInfo;
    VxMutex::unlock(&mutex);
    return copy;
}

IndustryRecordMap InfoCenterDataHubPresenterClass::companyIndustryCodeCopy()
{
    VX_LOCK(mutex);
    const IndustryRecordMap copy = companyIndustryCode;
    VxMutex::unlock(&mutex);
    return copy;
}

SymbolIndustryMap InfoCenterDataHubPresenterClass::symbolIndustryInfoCopy()
{
    VX_LOCK(mutex);
    const SymbolIndustryMap copy = symbolIndustryInfo;
    VxMutex::unlock(&mutex);
    return copy;
}

QMap<QString, QString> InfoCenterDataHubPresenterClass::secLevelCodeAndNameCopy()
{
    VX_LOCK(mutex);
    const QMap<QString, QString> copy = secLevelCodeAndName;
    VxMutex::unlock(&mutex);
    return copy;
}

QMap<QString, QString> InfoCenterDataHubPresenterClass::triLevelCodeAndNameCopy()
{
    VX_LOCK(mutex);
    const QMap<QString, QString> copy = triLevelCodeAndName;
    VxMutex::unlock(&mutex);
    return copy;
}

void InfoCenterDataHubPresenterClass::slotPutEventMsg(int id, const QVariant &eventData)
{
    auto *event = new CEventMessageCommon;
    event->SetSrcid(pluginPid());
    event->SetType(QVariant(id));
    event->SetMsg(eventData);
    qInfo() << "InfoCenterDataHubPresenterClass::slotPutEventMsg" << "put slotPutEventMsg info" << id;
    PutEvent(pluginPid(), event);
}
