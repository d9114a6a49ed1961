#pragma once

#include "../vxmainframe_global.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class ClientMenuSplitterLayoutClass;

// One menu of the frame (system or custom). Filled by the menu loaders of
// the main frame and, for new custom menus, by the client container.
class VXMAINFRAME_EXPORT ClientMenuClass
{
public:
    explicit ClientMenuClass(bool collect = true);

    QString menuId;
    QString menuSite;
    QString menuCaption;
    QString shortcut;
    QString menuHint;
    QString menuVersion;
    QString iconName;
    QString actionId;
    QVariantMap menuProperties;
    bool isCollect = true;
    QString parentMenuId;
    QMap<QString, ClientMenuClass *> childMenuMap; // not owned
    bool isGlobalMenu = false;
};

// A node that fills a splitter area: a nested splitter or a plug-in container.
class VXMAINFRAME_EXPORT ClientContainerLayoutBaseClass
{
public:
    explicit ClientContainerLayoutBaseClass(const QString &menuId);
    virtual ~ClientContainerLayoutBaseClass();

    QString menuId;
    QRect geometry = QRect(0, 0, 0, 0);
    int screenWidth = 0;
    int screenHeight = 0;
};

class VXMAINFRAME_EXPORT ClientMenuSplitterContainerClass : public ClientContainerLayoutBaseClass
{
public:
    explicit ClientMenuSplitterContainerClass(const QString &menuId);
    ~ClientMenuSplitterContainerClass() override;

    ClientMenuSplitterLayoutClass *splitterLayout = nullptr; // owned
};

// One plug-in page instance of a container.
class VXMAINFRAME_EXPORT ClientPluginInstanceDetailClass
{
public:
    ClientPluginInstanceDetailClass(QString menuId, QString containerId, QString pluginId,
                                    QString pluginInstanceId, QMap<QString, QList<int>> viewVisibleProperty,
                                    QVariantMap customProperty,
                                    QMap<QString, QList<int>> viewHeadIndexOrderProperty, QString addType);

    QString menuId;
    QString containerId;
    QString pluginId;
    QString pluginInstanceId;
    int pluginIndex = -1;
    QString addType;
    QMap<QString, QList<int>> viewVisibleProperty;
    QVariantMap customProperty;
    QMap<QString, QList<int>> viewHeadIndexOrderProperty;
    QSize minimumSize = QSize(0, 0);
    QSize maximumSize = QSize(0, 0);
};

// One plug-in container, shown as one dock.
class VXMAINFRAME_EXPORT ClientPluginContainerLayoutClass : public ClientContainerLayoutBaseClass
{
public:
    ClientPluginContainerLayoutClass(QString menuId, QString containerId);
    ~ClientPluginContainerLayoutClass() override;

    QString newPluginInstanceId(QString pluginId);
    void addPluginInstance(ClientPluginInstanceDetailClass *instance);
    void removePluginInstance(QString instanceId);
    void removeAllPluginInstanceNotDel();
    QList<ClientPluginInstanceDetailClass *> getPluginInstanceList() const;
    // The stored records of the instances, in index order, popped-out
    // instances left out.
    QVariantList instanceRecords() const;

    QString containerId;
    int nextPluginIndex = 0;
    QMap<QString, ClientPluginInstanceDetailClass *> pluginInstanceMap; // owned
};

// One splitter; its areas are keyed by their index as decimal text.
class VXMAINFRAME_EXPORT ClientMenuSplitterLayoutClass
{
public:
    ClientMenuSplitterLayoutClass(const QString &type, const QString &menuId);
    virtual ~ClientMenuSplitterLayoutClass();

    void insertChildLayout(const QString &areaIndex, ClientContainerLayoutBaseClass *node);
    // The areas in numeric index order.
    QList<ClientContainerLayoutBaseClass *> getChildLayoutList() const;
    QStringList areaKeys() const;
    ClientPluginContainerLayoutClass *findPluginContainerLayout(const QString &containerId) const;

    QString menuId;
    Qt::Orientation orientation = Qt::Horizontal;
    QMap<QString, ClientContainerLayoutBaseClass *> childLayoutMap; // owned
};

// The layout of one menu page.
class VXMAINFRAME_EXPORT ClientMenuLayoutClass
{
public:
    explicit ClientMenuLayoutClass(QString menuId);
    ~ClientMenuLayoutClass();

    QString newContainerId();
    void addPluginContainerLayout(ClientPluginContainerLayoutClass *container);
    void removePluginContainerLayout(QString containerId);
    ClientPluginContainerLayoutClass *findPluginContainerLayout(const QString &containerId) const;
    // Deletes every free container and the splitter tree.
    void clear();

    // Stored form.
    void assembleLayout(QVariantList &records);
    QString assembleLayoutJson();
    void assembleSplitterLayout(ClientMenuSplitterLayoutClass *splitter, QVariantMap &record,
                                QStringList &containerIds);
    static ClientMenuSplitterLayoutClass *extractSplitterMenuLayoutInfo(const QVariantMap &record,
                                                                       QStringList &pluginIds);
    static ClientPluginContainerLayoutClass *extraPluginContainerLayoutInfo(
        ClientPluginContainerLayoutClass *container, const QVariantMap &record, QStringList &pluginIds,
        QStringList &instanceIds);
    // Reads one record of a stored list into this layout (a splitter record
    // becomes the root, a free instance record joins its container). The
    // reader's name and the record's position go into the warnings.
    void readRecord(const QVariantMap &record, int position, const char *reader,
                    QStringList *instanceIds = nullptr);
    // Parses a stored text as a JSON array; false (and no records) when it
    // is not one.
    static bool parseRecordList(const QString &text, QVariantList &records);

    QString menuId;
    QMap<QString, ClientPluginContainerLayoutClass *> pluginContainerMap; // owned
    ClientMenuSplitterLayoutClass *rootSplitterLayout = nullptr;         // owned
};

// Process-wide tables (GUI thread only).
VXMAINFRAME_EXPORT extern QMap<QString, ClientMenuLayoutClass *> sysMenuLayoutMap;
VXMAINFRAME_EXPORT extern QMap<QString, ClientMenuLayoutClass *> customMenuLayoutMap;
VXMAINFRAME_EXPORT extern QMap<QString, int> layoutIdCounterMap;
// The menu tables are the main frame's; the layout engine reads them and
// adds custom menus.
VXMAINFRAME_EXPORT extern QMap<QString, ClientMenuClass *> sysMenuMap;
VXMAINFRAME_EXPORT extern QMap<QString, ClientMenuClass *> customMenuMap;
VXMAINFRAME_EXPORT extern QMap<QString, QVariantMap> webMenuUrlMap;

// Raises a menu's id counter above the number of an id.
VXMAINFRAME_EXPORT void noteLayoutId(const QString &menuId, const QString &id);
// The record of a menu: the system table first, then the custom one.
VXMAINFRAME_EXPORT ClientMenuClass *findMenuRecord(const QString &menuId);
// Reads a stored list of several menus into a layout table, creating the
// layout of each record's menu when missing.
VXMAINFRAME_EXPORT void readMenuLayouts(const QString &text, QMap<QString, ClientMenuLayoutClass *> &table,
                                        const char *reader);
