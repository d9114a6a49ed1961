#pragma once

#include "../vxmainframe_global.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariantMap>

class QSettings;

// One plug-in instance of a locally kept menu layout.
struct VXMAINFRAME_EXPORT stSingleMenuPosition
{
    QString menuId;
    QString containerId;
    QString pluginId;
    QRect geometry;
    QString pluginInstanceId;
    QString pluginIndex;
    QVariantMap customProp;
    int screenHeight = 0;
    int screenWidth = 0;
};

// The local layout of one menu.
struct VXMAINFRAME_EXPORT stMenuPosition
{
    QString menuId;
    QString reserved;
    QList<stSingleMenuPosition> positions;
};

VXMAINFRAME_EXPORT QDataStream &operator<<(QDataStream &out, const stSingleMenuPosition &p);
VXMAINFRAME_EXPORT QDataStream &operator>>(QDataStream &in, stSingleMenuPosition &p);
VXMAINFRAME_EXPORT QDataStream &operator<<(QDataStream &out, const stMenuPosition &p);
VXMAINFRAME_EXPORT QDataStream &operator>>(QDataStream &in, stMenuPosition &p);

Q_DECLARE_METATYPE(stSingleMenuPosition)
Q_DECLARE_METATYPE(stMenuPosition)

// A local copy of the menus' layouts: "res/menuPosition.json" (menu id to
// its stored layout array, rewritten on every layout save) and
// "res/menuPos.cfg" (the packed records, read once), both in the
// application folder.
class VXMAINFRAME_EXPORT VxLocalMenuPositionManager : public QObject
{
public:
    static VxLocalMenuPositionManager *getInstance();
    explicit VxLocalMenuPositionManager(QObject *parent = nullptr);

    QString getMenuPositionLayout(const QString &menuId) const;
    void saveMenuPositionLayout(const QString &layoutJson);

    static QString jsonFilePath();
    static QString cfgFilePath();

    QSettings *settings = nullptr;
    QVariantMap jsonMap;
    QMap<QString, stMenuPosition> iniMap;
};
