#include "dbstaticinfomanager.h"
#include "dbstaticinfomanager_p.h"
#include "localdatabase_p.h"

#include <qsqlcipher/qsqlcipherdriver.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>
#include <QTextStream>

using namespace vxbusinessdata::Internal;

namespace {

const char kFolder[] = "./work";
const char kMarkerName[] = "sqlError";
const char kErrorListPath[] = "./res/sqliteErrors.ini";

QStringList readLines(QFile &file)
{
    QStringList lines;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// Whether any line of the marker contains one of the fatal texts. Reading
// stops at the first match.
bool markerMatches(QFile &marker, const QStringList &fatalTexts)
{
    QTextStream stream(&marker);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        for (const QString &text : fatalTexts) {
            if (line.contains(text, Qt::CaseSensitive))
                return true;
        }
    }
    return false;
}

QString notOpenedText()
{
    return QStringLiteral("%1 is not opened").arg(Constants::CSTATICINFODB_NAME);
}

} // namespace

CDBStaticInfoManager *CDBStaticInfoManager::getInstance()
{
    // Never destroyed: the connection stays usable until the process ends, and
    // Qt's connection table may be gone before function-local statics are.
    static CDBStaticInfoManager *const instance = new CDBStaticInfoManager;
    return instance;
}

CDBStaticInfoManager::CDBStaticInfoManager(QObject *parent)
    : QObject(parent)
    , d(new CDBStaticInfoManagerPrivate)
{
    QFile list(QString::fromLatin1(kErrorListPath));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text))
        d->errorTexts = readLines(list);
}

CDBStaticInfoManager::~CDBStaticInfoManager()
{
    if (!d->database.isValid())
        return;
    d->database.close();
    d->database = QSqlDatabase();
    QSqlDatabase::removeDatabase(Constants::CSTATICINFODB_USERNAME);
}

int CDBStaticInfoManager::openDB()
{
    QDir folder(QString::fromLatin1(kFolder));
    if (!folder.exists())
        QDir().mkpath(folder.absolutePath());
    const QString dbPath = folder.path() + QLatin1Char('/') + Constants::CSTATICINFODB_NAME;
    const QString markerPath = folder.path() + QDir::separator() + QLatin1String(kMarkerName);

    QFile marker(markerPath);
    if (marker.exists() && marker.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const bool damaged = markerMatches(marker, d->errorTexts);
        marker.close();
        marker.remove();
        if (damaged) {
            qInfo() << "CDBStaticInfoManagerPrivate::openDB"
                    << QStringLiteral("检查到本地产品库有错误，删除本地产品库重查！");
            // Only the database file itself; never a folder or anything else.
            const QFileInfo dbInfo(dbPath);
            if (dbInfo.exists() && !dbInfo.isDir() && !QFile::remove(dbPath)) {
                qWarning() << "CDBStaticInfoManagerPrivate::openDB"
                           << QStringLiteral("删除产品库失败：%1").arg(dbPath);
            }
        }
    }

    if (!d->database.isValid())
        d->database = QSqlDatabase::addDatabase(QSqlCipherDriver::driverName(),
                                                Constants::CSTATICINFODB_USERNAME);
    d->database.setDatabaseName(dbPath);
    if (!QFileInfo::exists(dbPath))
        setUpNewKey(d->database, dbPath, Constants::CSTATICINFODB_USERNAME,
                    Constants::CSTATICINFODB_PASSWORD);
    d->database.setPassword(Constants::CSTATICINFODB_PASSWORD);
    d->opened = d->database.open();

    if (d->opened) {
        QSqlQuery pragma(d->database);
        pragma.exec(QStringLiteral("PRAGMA synchronous = OFF; "));
        qInfo() << QString(QStringLiteral("open ") + dbPath
                           + QStringLiteral("  database success!!!        "));
        return 0;
    }
    qCritical() << QString(QStringLiteral("error open ") + dbPath
                           + QStringLiteral(" database,exit!!!        "))
                << d->database.lastError().text();
    return -1;
}

QList<QVariantMap> CDBStaticInfoManager::executeQuery(const QString &statement)
{
    QList<QVariantMap> rows;
    if (!d->opened) {
        qWarning() << Constants::CSTATICINFODB_NAME << " is not opened";
        return rows;
    }
    QSqlQuery query(d->database);
    query.setForwardOnly(true);
    if (!query.prepare(statement) || !query.exec()) {
        qCritical() << query.lastError().text() << query.lastQuery();
        return rows;
    }
    while (query.next())
        rows << currentRowMap(query);
    return rows;
}

int CDBStaticInfoManager::executeUpdate(const HSqlQuery &statement)
{
    if (!d->opened) {
        qWarning() << Constants::CSTATICINFODB_NAME << " is not opened";
        return -1;
    }
    QSqlQuery query(d->database);
    bool batch = false;
    if (!prepareStatement(query, statement.lastQuery(), statement.boundValues(), &batch)
        || !execPrepared(query, batch)) {
        qCritical() << query.lastError().text() << query.lastQuery();
        return -2;
    }
    return 0;
}

int CDBStaticInfoManager::executeUpdate(const QList<HSqlQuery> &statements,
                                        QMap<QString, int> &errors)
{
    if (statements.isEmpty())
        return 0;
    if (!d->opened) {
        const QString text = notOpenedText();
        qWarning() << text;
        errors[text] += 1;
        return -1;
    }

    QSqlQuery query(d->database);
    query.exec(QStringLiteral("begin"));
    QStringList texts;
    texts.reserve(statements.size());
    for (const HSqlQuery &statement : statements) {
        texts << statement.lastQuery();
        bool batch = false;
        if (!prepareStatement(query, statement.lastQuery(), statement.boundValues(), &batch)
            || !execPrepared(query, batch)) {
            qCritical() << query.lastError().text() << query.lastQuery();
            errors[query.lastError().text()] += 1;
        }
    }
    QString commitError;
    if (!commitBatch(query, texts, &commitError)) {
        errors[commitError] += 1;
        return -2;
    }
    return 0;
}

void CDBStaticInfoManager::recordSqlErrors(const QStringList &errors)
{
    if (errors.isEmpty())
        return;
    QFile marker(QString::fromLatin1(kFolder) + QLatin1Char('/') + QLatin1String(kMarkerName));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    for (const QString &text : errors) {
        marker.write(text.toUtf8());
        marker.write("\n");
    }
    marker.close();
}
