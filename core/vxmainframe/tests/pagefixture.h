#pragma once

// Shared set-up of the widget tests: the test page plug-in loaded through
// the plug-in manager, a recording main frame, and stored layouts.

#include <vxmainframe/clientmenulayout.h>
#include <vxmainframe/mainframeservices.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxcore/hcoreservices.h>
#include <vxdefine/quorix_fields.h>
#include <vxplugin/pluginmanager.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QVariantMap>

class RecordingFrame : public MainFrameServices
{
public:
    void postFrameEvent(int eventId, const QVariantMap &body) override { events.append({eventId, body}); }
    void sendMenuAlterRequest(const QVariantMap &record) override { alterRequests.append(record); }
    void refreshCollectLayoutList() override { ++collectRefreshes; }

    QList<QPair<int, QVariantMap>> events;
    QList<QVariantMap> alterRequests;
    int collectRefreshes = 0;
};

// User settings in memory.
class MemorySettings : public vxcore::HCoreServices
{
public:
    QVariant settings(const QString &key, const QString &, QSettings::Scope, const QString &group) override
    {
        return store.value(group + QLatin1Char('/') + key);
    }
    void saveSetting(const QString &key, const QVariant &value, const QString &, QSettings::Scope,
                     const QString &group) override
    {
        store.insert(group + QLatin1Char('/') + key, value);
    }
    QHash<QString, QVariant> store;
};

inline bool loadTestPagePlugin()
{
    static bool loaded = false;
    if (!loaded) {
        PluginManager::setPluginIID(QStringLiteral("VXAppPlugin"));
        PluginManager::setRootPluginPaths({QStringLiteral(VXMF_PLUGIN_DIR)});
        PluginManager::loadPlugins();
        HCore::instance()->initPluginManager();
        loaded = true;
    }
    return HCore::hasType(Id("VXApp.TestPage"));
}

inline void setLoginType(const QString &type)
{
    CBusinessDataBase::GetInstance()->AddLoginAccount(
        {{Quorix_Fields::UserAccount::userID, QStringLiteral("u1")}, {Quorix_Fields::UserAccount::userType, type}});
}

// Records of the stored form, built by hand as the back end sends them.
namespace StoredLayout {

inline QVariantMap instance(const QString &menu, const QString &container, int n, int index = 0)
{
    return {{"MenuID", menu},
            {"ContainerID", container},
            {"PluginID", "VXApp.TestPage"},
            {"PluginInstanceID", menu + "#VXApp.TestPage#" + QString::number(n)},
            {"PluginIndex", QString::number(index)},
            {"CustomProp", QVariantMap()}};
}

inline QVariantMap dockArea(const QString &menu, int area, int containerNo, const QList<int> &instances,
                            const QRect &geometry = QRect(0, 0, 200, 150))
{
    const QString cid = menu + "#Container#" + QString::number(containerNo);
    QVariantList children;
    int index = 0;
    for (int n : instances)
        children << instance(menu, cid, n, index++);
    return {{"AreaIndex", QString::number(area)},
            {"ChildLayout", children},
            {"PluginInstanceGeometry", QStringLiteral("%1,%2,%3,%4").arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height())},
            {"ScreenWidth", "800"},
            {"ScreenHeight", "600"}};
}

inline QVariantMap splitter(const QString &menu, const QString &type, const QVariantList &areas)
{
    return {{"LayoutType", type}, {"MenuID", menu}, {"ChildLayout", areas}};
}

inline QVariantMap nestedArea(int area, const QVariantMap &nested, const QRect &geometry = QRect(0, 0, 300, 300))
{
    return {{"LayoutType", "SplitterContainer"},
            {"AreaIndex", QString::number(area)},
            {"SplitterLayout", nested},
            {"PluginInstanceGeometry", QStringLiteral("%1,%2,%3,%4").arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height())},
            {"ScreenWidth", "800"},
            {"ScreenHeight", "600"}};
}

inline QVariantMap freeInstance(const QString &menu, int containerNo, int n, const QRect &geometry)
{
    QVariantMap r = instance(menu, menu + "#Container#" + QString::number(containerNo), n);
    r.insert("PluginInstanceGeometry", QStringLiteral("%1,%2,%3,%4").arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height()));
    r.insert("ScreenWidth", "800");
    r.insert("ScreenHeight", "600");
    return r;
}

inline QString text(const QVariantList &records)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(records)).toJson(QJsonDocument::Compact));
}

// A horizontal root of a two-page dock and a nested vertical splitter of
// two docks, plus one free dock.
inline QString sample(const QString &menu)
{
    const QVariantMap nested = splitter(menu, "VerSplitter", {dockArea(menu, 0, 3, {4}), dockArea(menu, 1, 5, {6})});
    return text({splitter(menu, "HorSplitter", {dockArea(menu, 0, 1, {1, 2}), nestedArea(1, nested)}),
                 freeInstance(menu, 7, 8, QRect(100, 100, 200, 150))});
}

// Reads a stored text into a fresh layout.
inline ClientMenuLayoutClass *read(const QString &menu, const QString &stored)
{
    auto *layout = new ClientMenuLayoutClass(menu);
    QVariantList records;
    ClientMenuLayoutClass::parseRecordList(stored, records);
    for (int i = 0; i < records.size(); ++i)
        layout->readRecord(records.at(i).toMap(), i, "test");
    return layout;
}

} // namespace StoredLayout
