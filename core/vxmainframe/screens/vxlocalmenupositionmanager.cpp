#include "vxlocalmenupositionmanager.h"

#include "../layout/layoutmath.h"

#include <vxappfolder/appfolder.h>
#include <vxdefine/pluginid.h>
#include <vxutils/vxcommonutils.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QTextCodec>

QDataStream &operator<<(QDataStream &out, const stSingleMenuPosition &p)
{
    return out << p.menuId << p.containerId << p.pluginId << p.geometry << p.pluginInstanceId << p.pluginIndex
               << qint32(p.screenWidth) << qint32(p.screenHeight) << p.customProp;
}

QDataStream &operator>>(QDataStream &in, stSingleMenuPosition &p)
{
    qint32 w = 0, h = 0;
    in >> p.menuId >> p.containerId >> p.pluginId >> p.geometry >> p.pluginInstanceId >> p.pluginIndex >> w >> h
        >> p.customProp;
    p.screenWidth = w;
    p.screenHeight = h;
    return in;
}

QDataStream &operator<<(QDataStream &out, const stMenuPosition &p)
{
    return out << p.menuId << p.reserved << p.positions;
}

QDataStream &operator>>(QDataStream &in, stMenuPosition &p)
{
    return in >> p.menuId >> p.reserved >> p.positions;
}

VxLocalMenuPositionManager *VxLocalMenuPositionManager::getInstance()
{
    static VxLocalMenuPositionManager *instance = new VxLocalMenuPositionManager;
    return instance;
}

QString VxLocalMenuPositionManager::jsonFilePath()
{
    return AppFolder::resPath(QStringLiteral("menuPosition.json"));
}

QString VxLocalMenuPositionManager::cfgFilePath()
{
    return AppFolder::resPath(QStringLiteral("menuPos.cfg"));
}

VxLocalMenuPositionManager::VxLocalMenuPositionManager(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<stSingleMenuPosition>("stSingleMenuPosition");
    qRegisterMetaType<stMenuPosition>("stMenuPosition");
    qRegisterMetaType<QList<stSingleMenuPosition>>("QList<stSingleMenuPosition>");
    qRegisterMetaTypeStreamOperators<stSingleMenuPosition>("stSingleMenuPosition");
    qRegisterMetaTypeStreamOperators<stMenuPosition>("stMenuPosition");
    qRegisterMetaTypeStreamOperators<QList<stSingleMenuPosition>>("QList<stSingleMenuPosition>");

    settings = new QSettings(cfgFilePath(), QSettings::IniFormat, this);
    settings->setIniCodec("UTF-8");
    iniMap.clear();
    settings->beginGroup(QStringLiteral("MenuPos"));
    for (const QString &key : settings->childKeys()) {
        const QVariant value = settings->value(key);
        stMenuPosition record;
        if (value.canConvert<stMenuPosition>())
            record = value.value<stMenuPosition>();
        iniMap.insert(key, record);
        qDebug() << "VxLocalMenuPositionManager::VxLocalMenuPositionManager" << key << record.menuId
                 << record.positions.size();
    }
    settings->endGroup();

    QFile file(jsonFilePath());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        jsonMap = doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
    }
}

QString VxLocalMenuPositionManager::getMenuPositionLayout(const QString &menuId) const
{
    const auto it = iniMap.constFind(menuId);
    if (it == iniMap.cend() || it->positions.isEmpty())
        return QString();
    QVariantList list;
    for (const stSingleMenuPosition &p : it->positions) {
        QVariantMap m;
        m.insert(PluginPropety::MENUID, p.menuId);
        m.insert(PluginPropety::CONTAINERID, p.containerId);
        m.insert(PluginPropety::PLUGIN_ID, p.pluginId);
        m.insert(PluginPropety::PLUGINWIDGET_GEOMETRY, LayoutMath::geometryText(p.geometry));
        m.insert(PluginPropety::PLUGININSTANCE_ID, p.pluginInstanceId);
        m.insert(PluginPropety::PLUGININDEX, p.pluginIndex);
        m.insert(PluginPropety::PLUGIN_CUSTOMPROP, p.customProp);
        m.insert(PluginPropety::MENUSCREENHEIGHT, p.screenHeight);
        m.insert(PluginPropety::MENUSCREENWIDTH, p.screenWidth);
        list << m;
    }
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Compact));
}

void VxLocalMenuPositionManager::saveMenuPositionLayout(const QString &layoutJson)
{
    QJsonDocument doc;
    if (!VxCommonUtils::canCreateJsonDocu(doc, layoutJson) || !doc.isArray() || doc.array().isEmpty())
        return;
    const QJsonArray array = doc.array();
    const QString key = array.at(0).toObject().value(PluginPropety::MENUID).toVariant().toString();
    jsonMap.insert(key, array.toVariantList());

    // Written whole through a temporary file, so a failed write never
    // leaves a cut-off file behind.
    QDir().mkpath(QFileInfo(jsonFilePath()).absolutePath());
    QSaveFile file(jsonFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    file.write(QJsonDocument(QJsonObject::fromVariantMap(jsonMap)).toJson(QJsonDocument::Indented));
    file.commit();
}
