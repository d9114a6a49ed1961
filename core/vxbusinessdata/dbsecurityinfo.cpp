#include "dbsecurityinfo.h"
#include "dbstaticinfomanager.h"
#include "securityproductinfomanager.h"

#include <vxdatabase/hsqlquery.h>
#include <vxdefine/quorix_fields.h>
#include <vxutils/vxthread.h>

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

namespace {

const char kTable[] = "tab_securityproductinfo";

enum class ColumnKind { Key, Text, Flag };

struct Column
{
    const char *name;
    const QString *key; // null for the row key
    ColumnKind kind;
};

// The table's columns in their stored order, with the record keys they hold.
const QList<Column> &columns()
{
    using Sec = Quorix_Fields::Security;
    using UA = Quorix_Fields::UserAccount;
    using MDC = Quorix_Fields::MDCFieldDefine;
    using Sys = Quorix_Fields::System;
    static const QList<Column> list{
        {"symbolandexchange", nullptr, ColumnKind::Key},
        {"ExchangeSymbol", &Sec::ExchangeSymbol, ColumnKind::Text},
        {"SecurityExchange", &UA::securityExchange, ColumnKind::Text},
        {"TotalCapital", &Sec::totalCapital, ColumnKind::Text},
        {"NegotiateCapital", &Sec::negotiateCapital, ColumnKind::Text},
        {"MDCSecurityType", &MDC::mdcSecurityType, ColumnKind::Text},
        {"MDCSubSecurityType", &MDC::mdcSubSecurityType, ColumnKind::Text},
        {"Currency", &UA::currency, ColumnKind::Text},
        {"MarginTradingFlag", &Sec::MarginTradingFlag, ColumnKind::Text},
        {"symbol", &Sec::symbol, ColumnKind::Text},
        {"symbolPost", &UA::SymbolPost, ColumnKind::Text},
        {"securityID", &Sec::securityID, ColumnKind::Text},
        {"RIC", &Sec::RIC, ColumnKind::Text},
        {"Bloomberg", &Sec::BBG, ColumnKind::Text},
        {"SEDOL", &Sec::SEDOL, ColumnKind::Text},
        {"ISIN", &Sec::ISIN, ColumnKind::Text},
        {"CUSIP", &Sec::CUSIP, ColumnKind::Text},
        {"ShortSellEligibility", &Sec::ShortSellEligibility, ColumnKind::Text},
        {"LotSize", &Sec::LotSize, ColumnKind::Text},
        {"TickSize", &Sec::TickSize, ColumnKind::Text},
        {"localTotalShare", &Sec::localTotalShare, ColumnKind::Text},
        {"localListedShare", &Sec::localListedShare, ColumnKind::Text},
        {"TradingPhaseCode", &Sec::TradingPhaseCode, ColumnKind::Text},
        {"chineseName", &Sec::chineseName, ColumnKind::Text},
        {"STFlag", &Sec::STFlag, ColumnKind::Text},
        {"spellCode", &Sec::spellCode, ColumnKind::Text},
        {"TimeVersion", &Sec::TimeVersion, ColumnKind::Text},
        {"IssuePrice", &Sec::issuePrice, ColumnKind::Text},
        {"deleteFlag", &Sys::deleteFlag, ColumnKind::Flag},
        {"highLimitPrice", &Sec::highLimitPrice, ColumnKind::Text},
        {"lowLimitPrice", &Sec::lowLimitPrice, ColumnKind::Text},
        {"priceLimitType", &Sec::priceLimitType, ColumnKind::Flag},
    };
    return list;
}

QString table()
{
    return QString::fromLatin1(kTable);
}

QString createStatement()
{
    QStringList definitions;
    for (const Column &column : columns()) {
        QString definition = QString::fromLatin1(column.name);
        if (column.kind == ColumnKind::Key)
            definition += QStringLiteral(" PRIMARY KEY ON CONFLICT REPLACE");
        else if (column.kind == ColumnKind::Flag)
            definition += QStringLiteral(" INTEGER");
        definitions << definition;
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + table() + QLatin1Char('(')
        + definitions.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString insertStatement()
{
    QStringList names;
    QStringList placeholders;
    for (const Column &column : columns()) {
        names << QString::fromLatin1(column.name);
        placeholders << QStringLiteral("?");
    }
    return QStringLiteral("insert into ") + table() + QStringLiteral(" (") + names.join(QLatin1Char(','))
        + QStringLiteral(") values (") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString rowKey(const QVariantMap &row)
{
    return row.value(Quorix_Fields::Security::ExchangeSymbol).toString() + QLatin1Char('_')
        + row.value(Quorix_Fields::UserAccount::securityExchange).toString();
}

HSqlQuery fixedStatement(const QString &text)
{
    HSqlQuery query;
    query.prepare(text);
    return query;
}

const int variantMapTypeId = qRegisterMetaType<QVariantMap>("QMap<QString, QVariant>");
const int rowListTypeId = qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");

} // namespace

CDBSecurityInfo::CDBSecurityInfo(QObject *parent, CDBStaticInfoManager *database,
                                 CSecurityProductInfoManager *dazaza)
    : QObject(parent)
    , m_thread(new VxThread(parent))
    , m_localRecordCount(0)
    , m_database(database)
    , m_dazaza(dazaza)
{
    Q_UNUSED(variantMapTypeId)
    Q_UNUSED(rowListTypeId)
    m_thread->setObjectName(QStringLiteral("DBSecurityInfoThread"));
    qRegisterMetaType<QVariantMap>("QMap<QString, QVariant>");
    qRegisterMetaType<QList<QVariantMap>>();
    moveToThread(m_thread);
    connect(m_thread, &QThread::started, this, &CDBSecurityInfo::initDBSecurityInfo,
            Qt::DirectConnection);
    // Connected here rather than when the worker starts, so that a request
    // made before the start-up work is done waits in the worker's queue and
    // is stored afterwards instead of being lost.
    connect(this, &CDBSecurityInfo::signalAddSecurityProductInfoToDB, this,
            &CDBSecurityInfo::slotUpdateSecurityProductInfoList);
    connect(this, &CDBSecurityInfo::signalDeleteSecurityProductInfoToDB, this,
            &CDBSecurityInfo::slotDeleteSecurityProductInfoToDB);
    m_thread->start();
}

CDBSecurityInfo::~CDBSecurityInfo()
{
    QStringList texts;
    {
        QMutexLocker locker(&m_mutex);
        texts = m_errors.keys();
    }
    database()->recordSqlErrors(texts);
    m_thread->quit();
    m_thread->wait();
    m_thread->deleteLater();
}

bool CDBSecurityInfo::endWorker(int timeoutMs)
{
    // Queued behind the start-up load and the saves already asked for.
    VxThread *thread = m_thread;
    QMetaObject::invokeMethod(this, [thread] { thread->quit(); }, Qt::QueuedConnection);
    if (m_thread->wait(QDeadlineTimer(timeoutMs)))
        return true;
    qWarning() << "DBSecurityInfoThread still running after" << timeoutMs << "ms";
    return false;
}

CDBStaticInfoManager *CDBSecurityInfo::database() const
{
    return m_database ? m_database : CDBStaticInfoManager::getInstance();
}

void CDBSecurityInfo::AddSecurityProductInfoToDB(const QList<QMap<QString, QVariant>> &data)
{
    if (data.isEmpty()) {
        qDebug() << "AddSecurityProductInfoToDB data is empty";
        return;
    }
    emit signalAddSecurityProductInfoToDB(data);
    qDebug() << "signalAddSecurityProductInfoToDB" << data.size();
}

int CDBSecurityInfo::GetLoadLocalStaticDbRecordCount()
{
    return m_localRecordCount.loadAcquire();
}

QMap<QString, int> CDBSecurityInfo::GetStaticInfoDbErrorInfo()
{
    QMutexLocker locker(&m_mutex);
    database()->recordSqlErrors(m_errors.keys());
    QMap<QString, int> errors;
    errors.swap(m_errors);
    return errors;
}

void CDBSecurityInfo::initDBSecurityInfo()
{
    CDBStaticInfoManager *db = database();
    QStringList names;
    const QList<QVariantMap> layout =
        db->executeQuery(QStringLiteral(" PRAGMA table_info([") + table() + QStringLiteral("])"));
    for (const QVariantMap &row : layout) {
        const QString name = row.value(QStringLiteral("name")).toString();
        if (!name.isEmpty())
            names << name;
    }
    qDebug() << "CDBSecurityInfo::initDBSecurityInfo"
             << "tabIndexName list = " << names;

    const QStringList required{QStringLiteral("spellCode"), QStringLiteral("deleteFlag"),
                               QStringLiteral("IssuePrice"), QStringLiteral("highLimitPrice")};
    bool upToDate = true;
    for (const QString &name : required)
        upToDate = upToDate && names.contains(name);
    if (!upToDate) {
        int result = db->executeUpdate(fixedStatement(QStringLiteral(" drop table ") + table()));
        qDebug() << "CDBSecurityInfo::initDBSecurityInfo"
                 << "drop table tab_securityproductinfo" << result;
        result = db->executeUpdate(fixedStatement(QStringLiteral(" drop table  tab_securityinfo")));
        qDebug() << "CDBSecurityInfo::initDBSecurityInfo"
                 << "drop table  tab_securityinfo" << result;
        result = db->executeUpdate(fixedStatement(QStringLiteral(" VACUUM ")));
        qDebug() << "CDBSecurityInfo::initDBSecurityInfo"
                 << "VACUUM" << result;
    }
    db->executeUpdate(fixedStatement(createStatement()));

    qDebug() << "begin to load security product  info from loacl db";
    QList<QMap<QString, QVariant>> rows = getAllSecurityProductInfo();
    CSecurityProductInfoManager *dazaza =
        m_dazaza ? m_dazaza : CSecurityProductInfoManager::GetInstance();
    dazaza->updateAllSecurityProductInfoList(rows);
    m_localRecordCount.storeRelease(rows.size());
    qDebug() << "end load security product  info from loacl db";
}

QList<QMap<QString, QVariant>> CDBSecurityInfo::getAllSecurityProductInfo()
{
    const QList<QVariantMap> answer = database()->executeQuery(
        QStringLiteral(" select * from ") + table()
        + QStringLiteral(" where symbolandexchange is not null"));
    QList<QMap<QString, QVariant>> rows;
    rows.reserve(answer.size());
    for (const QVariantMap &stored : answer) {
        QMap<QString, QVariant> row;
        for (const Column &column : columns()) {
            if (column.kind == ColumnKind::Key)
                continue;
            const QVariant value = stored.value(QString::fromLatin1(column.name));
            if (column.key == &Quorix_Fields::System::deleteFlag)
                row.insert(*column.key, QVariant(value.toBool()));
            else
                row.insert(*column.key, value);
        }
        rows << row;
    }
    qDebug() << "load security product  info from loacl db size = " << rows.size();
    return rows;
}

void CDBSecurityInfo::slotUpdateSecurityProductInfoList(const QList<QVariantMap> &data)
{
    const QString text = insertStatement();
    QList<HSqlQuery> batch;
    batch.reserve(data.size());
    for (const QVariantMap &row : data) {
        const QVariant exchangeSymbol = row.value(Quorix_Fields::Security::ExchangeSymbol);
        if (!exchangeSymbol.isValid()) {
            qWarning() << "info[QString::Security::ExchangeSymbol].isValid()" << exchangeSymbol;
            continue;
        }
        if (exchangeSymbol.toString().isEmpty()) {
            qWarning() << "info[Quorix_Fields::Security::ExchangeSymbol].toString().isEmpty()"
                       << exchangeSymbol;
            continue;
        }
        if (row.value(Quorix_Fields::Security::TimeVersion).toString().isEmpty())
            continue;

        HSqlQuery insert;
        insert.prepare(text);
        for (const Column &column : columns()) {
            switch (column.kind) {
            case ColumnKind::Key:
                insert.addBindValue(rowKey(row));
                break;
            case ColumnKind::Text:
                insert.addBindValue(row.value(*column.key).toString());
                break;
            case ColumnKind::Flag:
                insert.addBindValue(row.value(*column.key).toBool() ? 1 : 0);
                break;
            }
        }
        batch << insert;
    }
    qDebug() << "slotUpdateSecurityProductInfoList" << batch.size();

    QMap<QString, int> errors;
    database()->executeUpdate(batch, errors);
    if (errors.isEmpty())
        return;
    QMutexLocker locker(&m_mutex);
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        m_errors[it.key()] += it.value();
}

void CDBSecurityInfo::slotDeleteSecurityProductInfoToDB(const QVariantMap &data)
{
    const QVariant exchangeSymbol = data.value(Quorix_Fields::Security::ExchangeSymbol);
    if (!exchangeSymbol.isValid()) {
        qWarning() << "info[QString::Security_ExchangeSymbol].isValid()"
                   << data.value(Quorix_Fields::Security::symbol);
        return;
    }
    if (exchangeSymbol.toString().isEmpty()) {
        qWarning() << "info[Quorix_Fields::Security::ExchangeSymbol].toString().isEmpty()"
                   << data.value(Quorix_Fields::Security::symbol);
        return;
    }
    HSqlQuery remove;
    remove.prepare(QStringLiteral("delete from ") + table()
                   + QStringLiteral(" where symbolandexchange = ?"));
    remove.addBindValue(rowKey(data));
    database()->executeUpdate(remove);
}
