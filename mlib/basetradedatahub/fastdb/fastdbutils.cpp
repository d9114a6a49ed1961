#include "fastdbutils.h"

#include "vxfastdbmgr.h"

#include <vxappfolder/appfolder.h>

#include <QDebug>
#include <QMutex>
#include <QSettings>
#include <QSqlRecord>

#include <cstring>

namespace {

// Filled once during start-up, read afterwards.
QHash<QString, QMap<QString, QString>> g_fieldKeys;
QHash<QString, QHash<QString, DBFieldInfo>> g_fieldInfos;
QString g_configFile;

struct DeclareVersionTable
{
    DeclareVersionTable() { dbDatabase::declareTable(DataVersionModel::descriptor()); }
} g_declareVersionTable;

} // namespace

const QString DataVersionModel::tableName = QStringLiteral("DataVersionModel");

dbTableDescriptor DataVersionModel::descriptor()
{
    return dbTableDescriptor{QStringLiteral("DataVersionModel"),
                             {dbFieldDescriptor{QStringLiteral("dataType"), tpString, dbHashed},
                              dbFieldDescriptor{QStringLiteral("version"), tpString, dbNoIndex}}};
}

// dbCursor -------------------------------------------------------------------------

dbCursor::dbCursor(dbCursorType type, bool endTransaction)
    : m_type(type)
    , m_endTransaction(endTransaction)
{
    VxFastDBMgr::instance()->lock()->lockForRead();
    m_db = VxFastDBMgr::instance()->database();
}

dbCursor::~dbCursor()
{
    m_query = QSqlQuery();
    if (m_endTransaction && m_selected)
        VxFastDBMgr::instance()->precommit();
    VxFastDBMgr::instance()->lock()->unlock();
}

bool dbCursor::isOpen() const
{
    return m_db != nullptr;
}

int dbCursor::select(const QString &sql, const QVariantList &values)
{
    m_rows.clear();
    m_columns.clear();
    m_row = -1;
    if (!m_db || !VxFastDBMgr::instance()->attach())
        return -1;
    if (m_type == dbCursorForUpdate && !m_db->beginTransaction())
        return -1;
    m_selected = true;
    if (!m_db->exec(m_query, sql, values))
        return -1;
    const QSqlRecord record = m_query.record();
    for (int i = 0; i < record.count(); ++i)
        m_columns.append(record.fieldName(i));
    while (m_query.next()) {
        QVector<QVariant> row(record.count());
        for (int i = 0; i < record.count(); ++i)
            row[i] = m_query.value(i);
        m_rows.append(row);
    }
    m_query.finish();
    return m_rows.size();
}

bool dbCursor::exec(const QString &sql, const QVariantList &values)
{
    if (!m_db || !VxFastDBMgr::instance()->attach())
        return false;
    if (!m_db->beginTransaction())
        return false;
    const bool ok = m_db->exec(m_query, sql, values);
    m_query.finish();
    return ok;
}

bool dbCursor::next()
{
    if (m_row + 1 >= m_rows.size())
        return false;
    ++m_row;
    return true;
}

QVariant dbCursor::value(int column) const
{
    if (m_row < 0 || m_row >= m_rows.size() || column < 0 || column >= m_rows.at(m_row).size())
        return QVariant();
    return m_rows.at(m_row).at(column);
}

QVariant dbCursor::value(const QString &field) const
{
    return value(m_columns.indexOf(field));
}

// FastdbUtils ----------------------------------------------------------------------

void FastdbUtils::setConfigFile(const QString &path)
{
    g_configFile = path;
}

QString FastdbUtils::configFile()
{
    return g_configFile.isEmpty() ? AppFolder::resPath(QStringLiteral("FastDBTables.ini")) : g_configFile;
}

void FastdbUtils::loadDBFieldKeyConfig()
{
    QSettings ini(configFile(), QSettings::IniFormat);
    for (const QString &table : ini.childGroups()) {
        qDebug() << "begin parser table" << table;
        ini.beginGroup(table);
        for (const QString &field : ini.childKeys()) {
            const QString key = ini.value(field).toString();
            g_fieldKeys[table].insert(field, key);
            qDebug() << table << field << key;
        }
        ini.endGroup();
    }
}

void FastdbUtils::initDBTables(dbDatabase *db)
{
    loadDBFieldKeyConfig();
    if (!db)
        return;
    for (const dbTableDescriptor &table : db->tables()) {
        qDebug() << "table name:" << table.name;
        const QMap<QString, QString> keys = g_fieldKeys.value(table.name);
        for (const dbFieldDescriptor &field : table.fields) {
            const QString key = keys.value(field.name);
            if (!key.isEmpty())
                g_fieldInfos[table.name].insert(key, DBFieldInfo{field.name, field.type, field.indexType});
        }
    }
}

bool FastdbUtils::getFieldInfoFromQuorixField(const QString &table, const QString &key, DBFieldInfo &out)
{
    auto t = g_fieldInfos.constFind(table);
    if (t == g_fieldInfos.cend()) {
        qWarning().noquote() << "can not find table:" << table << key
                             << QStringLiteral("(%1)").arg(QStringList(g_fieldInfos.keys()).join(QStringLiteral(", ")));
        return false;
    }
    auto f = t->constFind(key);
    if (f == t->cend()) {
        qWarning().noquote() << "can not find table field info:" << table << key
                             << QStringLiteral("(%1)").arg(QStringList(t->keys()).join(QStringLiteral(", ")));
        return false;
    }
    out = *f;
    return true;
}

QString FastdbUtils::getDbFieldName(const QString &table, const QString &field)
{
    return g_fieldKeys.value(table).value(field);
}

char *FastdbUtils::toDbString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    char *p = VxFastDBMgr::threadPool().allocate(utf8.size() + 1);
    if (!p)
        return nullptr;
    std::memcpy(p, utf8.constData(), static_cast<size_t>(utf8.size()));
    p[utf8.size()] = '\0';
    return p;
}

QString FastdbUtils::getDataVersion(const QString &dataType)
{
    if (dataType.isEmpty())
        return QString();
    VxFastDBMgr::instance()->attach();
    QString version;
    bool found = false;
    {
        dbCursor cursor(dbCursorViewOnly);
        if (cursor.isOpen()
            && cursor.select(QStringLiteral("SELECT version FROM DataVersionModel WHERE dataType = ?"), {dataType})
                > 0) {
            cursor.next();
            version = cursor.value(0).toString();
            found = true;
        }
        VxFastDBMgr::instance()->precommit();
    }
    if (found) {
        qDebug() << "FastdbUtils::getDataVersion" << dataType << version;
        return version;
    }
    qDebug() << "can not find data version:" << dataType;
    return QString();
}

bool FastdbUtils::setDataVersion(const QString &dataType, const QString &version)
{
    if (dataType.isEmpty())
        return false;
    VxFastDBMgr::instance()->attach();
    {
        dbCursor cursor(dbCursorForUpdate);
        if (cursor.isOpen()) {
            if (cursor.select(QStringLiteral("SELECT rowid FROM DataVersionModel WHERE dataType = ?"), {dataType})
                > 0) {
                cursor.next();
                cursor.exec(QStringLiteral("UPDATE DataVersionModel SET version = ? WHERE rowid = ?"),
                            {version, cursor.value(0)});
            } else {
                cursor.exec(QStringLiteral("INSERT INTO DataVersionModel (dataType, version) VALUES (?, ?)"),
                            {dataType, version});
            }
        }
        VxFastDBMgr::instance()->commit();
    }
    return true;
}
