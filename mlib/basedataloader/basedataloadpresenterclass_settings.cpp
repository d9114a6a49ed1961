// Dictionary, trade dates, trading times, business date and system settings.

#include "basedataloadpresenterclass.h"

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/packmessagecommon.h>

#include <QDateTime>
#include <QDebug>
#include <QSettings>

using F = Quorix_Fields;
using V = Quorix_Values;
using Record = BaseDataLoadPresenterClass::Record;

namespace {

bool isSuccess(const Record &head)
{
    return head.value(F::System::requestExeStatus).toString() == V::RequestExeStatus::success;
}

QVariant packedRow(const QList<QPair<QString, QVariant>> &fields)
{
    CPackMessageCommon pack;
    for (const auto &f : fields)
        pack.AddVaule(f.first, f.second);
    return pack.GetPackedMsg(false);
}

} // namespace

void BaseDataLoadPresenterClass::dictionaryRequest_Callback(const QList<Record> &rows)
{
    markDone(m_dictionaryDone);
    if (rows.isEmpty() || !isSuccess(rows.first()))
        return;
    const int count = rows.first().value(F::System::subGroupNumber).toInt();
    if (count > 0) {
        QStringList sections, keys, values;
        for (int r = 1; r <= count && r < rows.size(); ++r) {
            sections << rows.at(r).value(F::System::dictEntry).toString();
            keys << rows.at(r).value(F::System::subEntry).toString();
            values << rows.at(r).value(F::System::dictPrompt).toString();
        }
        CDataBase::GetInstance()->SetStaticCfgValueList(sections, keys, values, true);
    }
    qInfo() << "request Dictionary and save to db sucess, size =  " << count;
}

void BaseDataLoadPresenterClass::onTradeDate(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    if (!isSuccess(head)) {
        qWarning() << "getSysMarketInfoRequest failed" << head.value(F::System::textDescription).toString();
    } else {
        HCore *core = HCore::instance();
        for (int r = 1; r < rows.size(); ++r) {
            const QString exchange = rows.at(r).value(F::UserAccount::securityExchange).toString();
            const QString server = rows.at(r).value(F::UserAccount::tradeDate).toString();
            const QString local = core->settings(exchange, Constants::SYSMARKETTRADEDATE).toString();
            qDebug() << "securityExchange = " << exchange << "local tradeDate = " << local << "server tradeDate = " << server;
            if (local == server)
                continue;
            qWarning() << "current tradeDate changed  securityExchange = " << exchange << local << server;
            core->saveSetting(exchange, server, Constants::SYSMARKETTRADEDATE);
            if (m_tradeDateDone)
                postEvent(EventMsgID::SYSTRADEDATECHANGED,
                          packedRow({{F::UserAccount::securityExchange, exchange}, {F::UserAccount::tradeDate, server}}),
                          pluginPid());
        }
    }
    markDone(m_tradeDateDone);
}

void BaseDataLoadPresenterClass::onTradeTime(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    if (isSuccess(head)) {
        QVariantList list;
        for (int r = 1; r < rows.size(); ++r)
            list.append(QVariantMap(rows.at(r)));
        CBusinessDataBase::GetInstance()->SetCacheData(Constants::SYSMARKET_TRADETIME, list);
    } else {
        qWarning() << "getTradeTimeRequest failed" << head.value(F::System::textDescription).toString();
    }
    markDone(m_tradeTimeDone);
}

void BaseDataLoadPresenterClass::onBusinessDate(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    if (!isSuccess(head)) {
        qWarning() << "getSysArgsResponse failed" << head.value(F::System::textDescription).toString();
        if (m_businessDateDone)
            return;
        m_businessDateDone = true;
        setCurrentLoadingStatus();
        onBusinessDateFallback();
        return;
    }
    const qint64 ms = head.value(F::System::businessDate).toLongLong();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
    if (m_businessDateDone) {
        cache->setCurrentBusinessDateTime(at);
        qInfo() << "businessDate update " << ms << at;
        postEvent(EventMsgID::BUSINESSDATETIMEUPDATE, packedRow({{F::System::businessDate, ms}}), pluginPid());
        return;
    }
    m_businessDateDone = true;
    setCurrentLoadingStatus();
    cache->setCurrentBusinessDateTime(at);
    qInfo() << "businessDate init " << ms << at;
    postEvent(EventMsgID::BUSINESSDATETIMEINITED, packedRow({{F::System::businessDate, ms}}), pluginPid());
}

void BaseDataLoadPresenterClass::onBusinessDateFallback()
{
    const QDateTime now = QDateTime::currentDateTime();
    CBusinessDataBase::GetInstance()->setCurrentBusinessDateTime(now);
    postEvent(EventMsgID::BUSINESSDATETIMEINITED, packedRow({{F::System::businessDate, now.toMSecsSinceEpoch()}}),
              pluginPid());
}

void BaseDataLoadPresenterClass::onSysConfig(const QList<Record> &rows)
{
    const Record head = rows.value(0);
    qDebug() << "query sys config return:" << rows;
    if (!isSuccess(head)) {
        qWarning() << "query sys config failed " << head.value(F::System::textDescription).toString();
        return;
    }
    if (head.value(F::System::subGroupNumber).toInt() < 1 || rows.size() < 2)
        return;
    const Record row = rows.at(1);
    const QString key = row.value(F::System::sysConfigKey).toString();
    const QVariant value = row.value(F::System::sysConfigValue);
    if (key == Constants::ZEVAL_FASTDB_VERSION_KEY) {
        HCore::instance()->saveSetting(Constants::ZEVAL_FASTDB_VERSION, value.toString());
    } else if (key == QLatin1String("security.bonds.scales")) {
        HCore::instance()->saveSetting(QStringLiteral("ConvertBondChange"), value.isValid() ? value.toBool() : true);
    } else if (key == QLatin1String("zeval.system.autoupdate")) {
        // "./res/config_ex.ini" of the working folder: the application folder's.
        QSettings ini(AppFolder::filePath(QStringLiteral("res/config_ex.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Update/ignore"), !(value.isValid() ? value.toBool() : true));
        ini.sync();
    }
}

void BaseDataLoadPresenterClass::onSysConfigTimeout(const Record &head, int code)
{
    qWarning() << "get sys config time out";
    const QString id = head.value(F::System::clientMsgID).toString();
    QString key;
    if (id == m_bondsScaleRequestId)
        key = QStringLiteral("security.bonds.scales");
    else if (id == m_autoUpdateRequestId)
        key = QStringLiteral("zeval.system.autoupdate");
    else
        return;
    postEvent(EventMsgID::CLIENT_INFO_UPLOAD,
              QVariantMap{{F::System::itemType, QStringLiteral("3")},
                          {F::System::itemValue, QStringLiteral("sysConfig")},
                          {F::System::itemValueEx, key},
                          {F::System::operType, code}},
              pluginPid());
}
