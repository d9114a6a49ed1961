#include "rktableheaderdata.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSaveFile>

namespace {
const int s_registered = [] {
    qRegisterMetaType<TableHHeaderData>("TableHHeaderData");
    return 0;
}();

QMetaEnum alignmentEnum()
{
    return QMetaEnum::fromType<Qt::Alignment>();
}

QString colorName(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("#000000");
}

const char *const kColorKeys[] = {"defaultColor", "riseColor", "fallColor", "suspensionColor",
                                  "defaultBgColor", "riseBgColor", "fallBgColor"};
} // namespace

_TableHHeaderData _TableHHeaderData::fromVariant(const QVariant &value)
{
    const int type = qMetaTypeId<_TableHHeaderData>();
    if (value.userType() == type)
        return value.value<_TableHHeaderData>();
    QVariant copy = value;
    if (copy.canConvert(type) && copy.convert(type))
        return copy.value<_TableHHeaderData>();
    return _TableHHeaderData();
}

RkTableDataManager::RkTableDataManager(QObject *parent)
    : QObject(parent)
{
}

RkTableDataManager *RkTableDataManager::getInstance()
{
    static RkTableDataManager instance;
    return &instance;
}

void RkTableDataManager::setFileName(const QString &fileName)
{
    m_defaultPath = fileName;
    loadConfig(m_defaultPath, m_defaultList);
}

void RkTableDataManager::setUserFileName(const QString &fileName)
{
    m_userPath = fileName;
    loadConfig(m_userPath, m_userList);
}

QList<_TableHHeaderData> RkTableDataManager::getTableHeaderData() const
{
    return m_userList.isEmpty() ? m_defaultList : m_userList;
}

QList<_TableHHeaderData> RkTableDataManager::getTableHeaderData(const QString &fileName)
{
    QList<_TableHHeaderData> list;
    loadConfig(fileName, list);
    return list;
}

bool RkTableDataManager::saveUserConfig(const QList<_TableHHeaderData> &list)
{
    if (list.isEmpty())
        return false;
    m_userList = list;
    if (m_userPath.isEmpty())
        return false;
    QSaveFile file(m_userPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(listToJson(list)).toJson(QJsonDocument::Indented));
    return file.commit();
}

Qt::Alignment RkTableDataManager::alignmentFromText(const QString &text)
{
    const QMetaEnum meta = alignmentEnum();
    bool any = false;
    int value = 0;
    const QStringList parts = text.split(QLatin1Char('|'));
    for (const QString &part : parts) {
        bool ok = false;
        const int flag = meta.keyToValue(part.trimmed().toLatin1().constData(), &ok);
        if (!ok || part.trimmed().isEmpty())
            continue;
        value = any ? (value | flag) : flag;
        any = true;
    }
    return any ? Qt::Alignment(value) : Qt::Alignment(Qt::AlignCenter);
}

QString RkTableDataManager::alignmentToText(Qt::Alignment alignment)
{
    const QMetaEnum meta = alignmentEnum();
    if (const char *single = meta.valueToKey(int(alignment)))
        return QString::fromLatin1(single);
    return QString::fromLatin1(meta.valueToKeys(int(alignment)));
}

QList<_TableHHeaderData> RkTableDataManager::jsonToList(const QJsonObject &object)
{
    QList<_TableHHeaderData> list;
    if (object.isEmpty())
        return list;
    QMap<QString, QColor> colors;
    for (const char *key : kColorKeys) {
        const QString name = object.value(QLatin1String(key)).toString();
        colors.insert(QLatin1String(key), name.isEmpty() ? QColor() : QColor(name));
    }
    const QJsonArray header = object.value(QStringLiteral("horizontalHeader")).toArray();
    for (const QJsonValue &element : header) {
        if (!element.isObject())
            continue;
        const QJsonObject column = element.toObject();
        _TableHHeaderData record;
        record.text = column.value(QStringLiteral("text")).toString();
        record.feild = column.value(QStringLiteral("feild")).toString();
        record.isShow = column.value(QStringLiteral("isShow")).toBool(false);
        record.isChangeColor = column.value(QStringLiteral("isChangeColor")).toBool(false);
        record.alignment = alignmentFromText(column.value(QStringLiteral("alignment")).toString());
        record.defaultValue = column.value(QStringLiteral("defaultValue")).toString();
        record.riseColor = colors.value(QStringLiteral("riseColor"));
        record.fallColor = colors.value(QStringLiteral("fallColor"));
        record.suspensionColor = colors.value(QStringLiteral("suspensionColor"));
        record.riseBgColor = colors.value(QStringLiteral("riseBgColor"));
        record.fallBgColor = colors.value(QStringLiteral("fallBgColor"));
        record.defaultBgColor = colors.value(QStringLiteral("defaultBgColor"));
        if (record.feild == QLatin1String("GreenVolume"))
            record.defaultColor = colors.value(QStringLiteral("fallColor"));
        else if (record.feild == QLatin1String("RedVolume"))
            record.defaultColor = colors.value(QStringLiteral("riseColor"));
        else
            record.defaultColor = colors.value(QStringLiteral("defaultColor"));
        list.append(record);
    }
    return list;
}

QJsonObject RkTableDataManager::listToJson(const QList<_TableHHeaderData> &list)
{
    QJsonObject object;
    if (list.isEmpty())
        return object;
    const _TableHHeaderData &first = list.first();
    object.insert(QStringLiteral("defaultColor"), colorName(first.defaultColor));
    object.insert(QStringLiteral("riseColor"), colorName(first.riseColor));
    object.insert(QStringLiteral("fallColor"), colorName(first.fallColor));
    object.insert(QStringLiteral("suspensionColor"), colorName(first.suspensionColor));
    object.insert(QStringLiteral("defaultBgColor"), colorName(first.defaultBgColor));
    object.insert(QStringLiteral("riseBgColor"), colorName(first.riseBgColor));
    object.insert(QStringLiteral("fallBgColor"), colorName(first.fallBgColor));
    QJsonArray header;
    for (const _TableHHeaderData &record : list) {
        QJsonObject column;
        column.insert(QStringLiteral("text"), record.text);
        column.insert(QStringLiteral("feild"), record.feild);
        column.insert(QStringLiteral("isShow"), record.isShow);
        column.insert(QStringLiteral("isChangeColor"), record.isChangeColor);
        column.insert(QStringLiteral("alignment"), alignmentToText(record.alignment));
        column.insert(QStringLiteral("defaultValue"), record.defaultValue);
        header.append(column);
    }
    object.insert(QStringLiteral("horizontalHeader"), header);
    return object;
}

void RkTableDataManager::loadConfig(const QString &fileName, QList<_TableHHeaderData> &list)
{
    list.clear();
    if (fileName.isEmpty()) {
        qDebug() << "fileName is Empty!";
        return;
    }
    if (!QFileInfo::exists(fileName)) {
        qDebug() << "file is not exists!" << fileName;
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError) {
        qDebug() << error.errorString();
        return;
    }
    if (document.isObject())
        list = jsonToList(document.object());
}

QMap<QString, QList<_TableHHeaderData>> RkTableDataManager::jsonToMap(const QByteArray &json)
{
    QMap<QString, QList<_TableHHeaderData>> map;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return map;
    const QJsonArray blocks = document.object().value(QStringLiteral("blockData")).toArray();
    for (const QJsonValue &element : blocks) {
        if (!element.isObject())
            continue;
        const QJsonObject entry = element.toObject();
        map.insert(entry.value(QStringLiteral("rootBlockId")).toString(),
                   jsonToList(entry.value(QStringLiteral("TableHHeaderData")).toObject()));
    }
    return map;
}

QByteArray RkTableDataManager::mapToJson(const QMap<QString, QList<_TableHHeaderData>> &map)
{
    QJsonArray blocks;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QJsonObject entry;
        entry.insert(QStringLiteral("rootBlockId"), it.key());
        entry.insert(QStringLiteral("TableHHeaderData"), listToJson(it.value()));
        blocks.append(entry);
    }
    QJsonObject top;
    top.insert(QStringLiteral("blockData"), blocks);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}
