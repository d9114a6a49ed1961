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
QAtomicInt g_configGeneration;

// "StrInList": whether the first text is one of the comma-separated parts
// of the second (empty parts count, no trimming, case-sensitive).
QVariant strInList(const QVariantList &args)
{
    if (args.size() != 2)
        return false;
    // Runs for every row a selection reads: the parts are compared in place.
    const QString value = args.at(0).toString();
    const QString list = args.at(1).toString();
    int start = 0;
    for (;;) {
        int end = list.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = list.size();
        if (end - start == value.size() && QStringView(list).mid(start, end - start) == QStringView(value))
            return true;
        if (end == list.size())
            return false;
        start = end + 1;
    }
}

struct RegisterVersionTable
{
    RegisterVersionTable()
    {
        dbDatabase::declareTable(DataVersionModel::dbDescriptor());
        // The SQL form gives the same answers: a text with a comma is
        // never one of the parts.
        dbDatabase::registerFunction(
            QStringLiteral("StrInList"), 2, strInList,
            QStringLiteral("instr(%1, ',') = 0 AND instr(',' || %2 || ',', ',' || %1 || ',') > 0"));
    }
} g_registerVersionTable;

} // namespace

const dbTableDescriptor &DataVersionModel::dbDescriptor()
{
    static const dbTableDescriptor table{QStringLiteral("DataVersionModel"),
                                         {DB_FIELD(DataVersionModel, dataType, dbHashed),
                                          DB_FIELD(DataVersionModel, version, dbNoIndex)},
                                         {}};
    return table;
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
    g_configGeneration.fetchAndAddOrdered(1);
}

int FastdbUtils::configGeneration()
{
    return g_configGeneration.loadAcquire();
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

bool FastdbUtils::getFieldInfoFromQuorixField(const QString &table, const QString &key, DBFieldInfo &out, bool warn)
{
    auto t = g_fieldInfos.constFind(table);
    if (t == g_fieldInfos.cend()) {
        qWarning().noquote() << "can not find table:" << table << key
                             << QStringLiteral("(%1)").arg(QStringList(g_fieldInfos.keys()).join(QStringLiteral(", ")));
        return false;
    }
    auto f = t->constFind(key);
    if (f == t->cend()) {
        if (!warn)
            return false;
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
    // Texts of ASCII alone (ids, numbers, codes) go straight into the pool.
    const int size = text.size();
    const QChar *chars = text.constData();
    int ascii = 0;
    while (ascii < size && chars[ascii].unicode() < 0x80)
        ++ascii;
    if (ascii == size) {
        char *p = VxFastDBMgr::threadPool().allocate(size + 1);
        if (!p)
            return nullptr;
        for (int i = 0; i < size; ++i)
            p[i] = static_cast<char>(chars[i].unicode());
        p[size] = '\0';
        return p;
    }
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
    QString version;
    bool found = false;
    {
        dbCursor<DataVersionModel> cursor(dbCursorViewOnly, true);
        dbQuery query;
        query.append("dataType=").add(dataType.toUtf8());
        if (cursor.select(query) > 0) {
            version = QString::fromUtf8(cursor->version);
            found = true;
        }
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
    const QByteArray type = dataType.toUtf8();
    const QByteArray text = version.toUtf8();
    {
        dbCursor<DataVersionModel> cursor(dbCursorForUpdate);
        dbQuery query;
        query.append("dataType=").add(type);
        if (cursor.select(query) > 0) {
            cursor->version = text.constData();
            cursor.update();
        } else {
            DataVersionModel row{type.constData(), text.constData()};
            insert(row);
        }
    }
    VxFastDBMgr::instance()->commit();
    return true;
}
