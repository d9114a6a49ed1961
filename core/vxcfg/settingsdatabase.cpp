#include "settingsdatabase.h"

#include <vxlog/logredact.h>
#include <qsqlcipher/qsqlcipherdriver.h>

#include <QDebug>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace vxcfg {

const QString kConnectionName = QStringLiteral("settings");

class SettingsDatabasePrivate
{
public:
    QMap<QString, QVariant> cache;
    QStringList groups;
    QSqlDatabase db;

    bool isOpen() const { return db.isOpen(); }

    // Runs a statement whose values are all bound; failures are not reported.
    bool exec(const QString &sql, const QVariantList &values, QSqlQuery *out = nullptr)
    {
        QSqlQuery query(db);
        if (!query.prepare(sql))
            return false;
        for (const QVariant &v : values)
            query.addBindValue(v);
        const bool ok = query.exec();
        if (out)
            *out = query;
        return ok;
    }
};

namespace {

void registerDriverOnce()
{
    static const bool registered = [] {
        QSqlCipherDriver::registerDriver();
        return true;
    }();
    Q_UNUSED(registered)
}

// What the "Stored:" line shows of a value: secrets never reach the log.
QVariant loggedValue(const QString &fullKey, const QVariant &value)
{
    const int cut = fullKey.lastIndexOf(QLatin1Char('/'));
    const QString name = cut < 0 ? fullKey : fullKey.mid(cut + 1);
    if (VxLog::isSecretKey(name) || VxLog::isSecretKey(fullKey))
        return VxLog::redactionMask();
    if (value.type() == QVariant::String)
        return VxLog::redactText(value.toString());
    return value;
}

} // namespace

} // namespace vxcfg

using vxcfg::SettingsDatabasePrivate;

SettingsDatabase::SettingsDatabase(const QString &path, const QString &name, QObject *parent)
    : QObject(parent)
    , d(new SettingsDatabasePrivate)
{
    QDir().mkpath(path);
    QString fileName = path;
    if (!fileName.endsWith(QLatin1Char('/')))
        fileName += QLatin1Char('/');
    fileName += name + QStringLiteral(".db");

    vxcfg::registerDriverOnce();
    d->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), vxcfg::kConnectionName);
    d->db.setDatabaseName(fileName);
    if (!d->db.open()) {
        qWarning() << QStringLiteral("Warning: Failed to open settings database at ") + fileName
                          + QStringLiteral(" (") + d->db.lastError().driverText() + QStringLiteral(")");
    }

    QSqlQuery create(d->db);
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings (key PRIMARY KEY ON CONFLICT REPLACE, value)"))) {
        qWarning() << QStringLiteral("Warning: Failed to prepare settings database! (")
                          + create.lastError().driverText() + QStringLiteral(")");
    }

    QSqlQuery rows(d->db);
    rows.setForwardOnly(true);
    if (rows.exec(QStringLiteral("SELECT key,value FROM settings"))) {
        while (rows.next())
            d->cache.insert(rows.value(0).toString(), rows.value(1));
    }

    QSqlQuery pragma(d->db);
    pragma.exec(QStringLiteral("PRAGMA synchronous = OFF;"));
}

SettingsDatabase::~SettingsDatabase()
{
    if (d->db.isOpen())
        d->db.close();
    d.reset();
    QSqlDatabase::removeDatabase(vxcfg::kConnectionName);
}

void SettingsDatabase::beginGroup(const QString &group)
{
    d->groups.append(group);
}

void SettingsDatabase::endGroup()
{
    if (!d->groups.isEmpty())
        d->groups.removeLast();
}

QString SettingsDatabase::group() const
{
    return d->groups.join(QLatin1Char('/'));
}

QString SettingsDatabase::fullKey(const QString &key) const
{
    const QString g = group();
    if (g.isEmpty())
        return key;
    if (key.isEmpty())
        return g;
    return g + QLatin1Char('/') + key;
}

void SettingsDatabase::setValue(const QString &key, const QVariant &value)
{
    const QString full = fullKey(key);
    d->cache.insert(full, value);
    if (d->isOpen()) {
        d->exec(QStringLiteral("INSERT INTO settings VALUES (?, ?)"), {full, value});
        qDebug() << "Stored:" << full << "=" << vxcfg::loggedValue(full, value);
    }
}

QVariant SettingsDatabase::value(const QString &key, const QVariant &defaultValue)
{
    const QString full = fullKey(key);
    const auto cached = d->cache.constFind(full);
    if (cached != d->cache.constEnd() && cached.value().isValid())
        return cached.value();

    QVariant result = defaultValue;
    if (d->isOpen()) {
        QSqlQuery query(d->db);
        if (d->exec(QStringLiteral("SELECT value FROM settings WHERE key = ?"), {full}, &query) && query.next())
            result = query.value(0);
    }
    // An invalid result is not cached: the cache holds only real values, so
    // contains() and the pair list never report a key that was only asked for.
    if (result.isValid())
        d->cache.insert(full, result);
    return result;
}

bool SettingsDatabase::contains(const QString &key) const
{
    return d->cache.contains(fullKey(key));
}

QStringList SettingsDatabase::childKeys() const
{
    QStringList keys;
    const QString g = group();
    if (g.isEmpty()) {
        for (auto it = d->cache.constBegin(); it != d->cache.constEnd(); ++it) {
            if (!it.key().contains(QLatin1Char('/')))
                keys << it.key();
        }
        return keys;
    }
    const QString prefix = g + QLatin1Char('/');
    for (auto it = d->cache.lowerBound(prefix); it != d->cache.constEnd() && it.key().startsWith(prefix); ++it) {
        const QString rest = it.key().mid(prefix.size());
        if (!rest.contains(QLatin1Char('/')))
            keys << rest;
    }
    return keys;
}

void SettingsDatabase::remove(const QString &key)
{
    const QString full = fullKey(key);
    const QString below = full + QLatin1Char('/');
    for (auto it = d->cache.begin(); it != d->cache.end();) {
        if (it.key() == full || it.key().startsWith(below))
            it = d->cache.erase(it);
        else
            ++it;
    }
    if (d->isOpen()) {
        // Keys below are those from "<full>/" up to, not including, "<full>0"
        // ('0' follows '/'): an exact, case-sensitive prefix match, whatever
        // characters the key holds.
        const QString end = full + QLatin1Char('0');
        d->exec(QStringLiteral("DELETE FROM settings WHERE key = ? OR (key >= ? AND key < ?)"), {full, below, end});
    }
}

void SettingsDatabase::clearAll()
{
    d->cache.clear();
    if (d->isOpen())
        d->exec(QStringLiteral("DELETE FROM settings WHERE key is not null"), {});
}

void SettingsDatabase::beginTransaction()
{
    if (d->isOpen())
        d->exec(QStringLiteral("BEGIN TRANSACTION;"), {});
}

void SettingsDatabase::endTransaction()
{
    if (d->isOpen())
        d->exec(QStringLiteral("END TRANSACTION;"), {});
}

void SettingsDatabase::sync()
{
}

QMap<QString, QVariant> SettingsDatabase::getAlleffectiveKeyAndValues() const
{
    return d->cache;
}

void SettingsDatabase::getGroupAndKey(const QString &fullKey, QString &key, QString &group)
{
    const QStringList parts = fullKey.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        group = parts.at(0);
        key = parts.at(1);
    } else {
        key = parts.at(0);
        group.clear();
    }
}
