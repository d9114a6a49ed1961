// The menu configuration answer: the local menu table, the shared menu
// tables, the menu tree, the plug-in lists and the web pages of menus.

#include "presenterclass.h"
#include "vxmainframeinterface.h"

#include "../layout/clientmenulayout.h"
#include "../screens/vxlocalmenupositionmanager.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxbusinessdata/dbworkinfomanager.h>
#include <vxdatabase/database.h>
#include <vxdatabase/hsqlquery.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QJsonDocument>
#include <QMutexLocker>

using F = Quorix_Fields;

namespace {

const QString kWebGroup = QStringLiteral("网络设置");

QVariant parseJson(const QString &text, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    *ok = !text.isEmpty() && error.error == QJsonParseError::NoError && !doc.isNull();
    return *ok ? doc.toVariant() : QVariant();
}

// Every "PluginID" named anywhere in a layout text.
void collectPluginIds(const QVariant &value, QStringList &ids)
{
    if (value.type() == QVariant::Map) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.key() == PluginPropety::PLUGIN_ID) {
                const QString id = it.value().toString();
                if (!id.isEmpty() && !ids.contains(id))
                    ids.append(id);
            } else {
                collectPluginIds(it.value(), ids);
            }
        }
    } else if (value.type() == QVariant::List) {
        for (const QVariant &v : value.toList())
            collectPluginIds(v, ids);
    }
}

void runStatement(const QString &text)
{
    HSqlQuery q;
    q.prepare(text);
    CDBWorkInfoManager::getInstance()->executeUpdate(q);
}

} // namespace

void PresenterClass::readLayoutItems(const QString &layoutText, QMap<QString, ClientMenuLayoutClass *> &registry,
                                     bool grantRights, const char *label)
{
    bool ok = false;
    const QVariant items = parseJson(layoutText, &ok);
    if (!ok)
        return;
    const QVariantList list = items.toList();
    for (const QVariant &item : list) {
        const QString menuId = item.toMap().value(PluginPropety::MENUID).toString();
        if (!registry.contains(menuId))
            layoutIdCounterMap[menuId] = qMax(layoutIdCounterMap.value(menuId), 1);
    }
    readMenuLayouts(layoutText, registry, label);
    if (grantRights) {
        QStringList ids;
        collectPluginIds(items, ids);
        if (!ids.isEmpty())
            CBusinessDataBase::GetInstance()->addUserPluginRights(ids);
    }
}

void PresenterClass::extractSysMenuLayoutInfo(const QString &layoutText)
{
    readLayoutItems(layoutText, sysMenuLayoutMap, true, "PresenterClass::extractSysMenuLayoutInfo");
}

void PresenterClass::ProcessMenuUrl(const QString &layoutText, const QString &menuId)
{
    if (layoutText.isEmpty()) {
        qDebug() << "PresenterClass::ProcessMenuUrl" << "menuposition is empty";
        return;
    }
    bool ok = false;
    const QVariant items = parseJson(layoutText, &ok);
    if (!ok)
        return;
    QVariantMap record{{QStringLiteral("MenuID"), menuId}};
    QString address;
    for (const QVariant &item : items.toList()) {
        const QVariantMap map = item.toMap();
        if (!map.contains(PluginPropety::PLUGINCUSTOMPROPERTITY))
            continue;
        const QVariantMap custom = map.value(PluginPropety::PLUGINCUSTOMPROPERTITY).toMap();
        if (!custom.contains(kWebGroup))
            continue;
        const QVariantMap web = custom.value(kWebGroup).toMap();
        if (web.contains(PluginPropety::PLUGIN_URL))
            address = web.value(PluginPropety::PLUGIN_URL).toString();
        if (web.contains(PluginPropety::PLUGIN_preLoad)) {
            const QString preLoad = web.value(PluginPropety::PLUGIN_preLoad).toString();
            record.insert(QStringLiteral("preLoad"), preLoad);
            QMutexLocker locker(&m_lock);
            if (preLoad == QLatin1String("true") && !m_preloadUrls.contains(address))
                m_preloadUrls.append(address);
        }
        break;
    }
    if (!address.isEmpty())
        webMenuUrlMap.insert(address, record);
}

QStringList PresenterClass::preloadUrlList() const
{
    QMutexLocker locker(&m_lock);
    return m_preloadUrls;
}

void PresenterClass::ProcessMenuResponse(QVariant type, QVariant body)
{
    // The menu tables belong to the GUI thread: an answer that arrives on a
    // delivery thread is handed over first.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [this, type, body] { ProcessMenuResponse(type, body); }, Qt::QueuedConnection);
        return;
    }
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    unpack.SetCurrentRow(0);
    if (unpack.GetValue(F::System::requestExeStatus, QString()).toString() != Quorix_Values::RequestExeStatus::success)
        return;
    runStatement(QStringLiteral("drop table ") + Constants::SYS_MENU_TABLE);
    runStatement(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + Constants::SYS_MENU_TABLE
                 + QStringLiteral("(menuid PRIMARY KEY ON CONFLICT REPLACE, menushortcut, menucaption, menuhint, "
                                  "menuposition, menusite, menuiconcaption, menuversion, menuproperties, "
                                  "menuplugins, menudepends)"));
    const QString keys[11] = {F::UserAccount::menuId,         F::UserAccount::shortcut,    F::UserAccount::menuCaption,
                              F::UserAccount::menuHint,       F::UserAccount::menuPosition, F::UserAccount::menuSite,
                              F::UserAccount::iconName,       F::UserAccount::menuVersion,
                              F::UserAccount::menuProperties, F::UserAccount::menuPlugins,
                              F::UserAccount::menuDepends};
    QStringList columns[11];
    const int n = unpack.GetValue(F::System::subGroupNumber, 0).toInt();
    for (int r = 1; r <= n; ++r) {
        if (!unpack.SetCurrentRow(r))
            break;
        QString v[11];
        for (int c = 0; c < 11; ++c)
            v[c] = unpack.GetValue(keys[c], QString()).toString();
        if (v[9] == QLatin1String("1"))
            continue;
        const QString serverLayout = v[4];
        const QString local = VxLocalMenuPositionManager::getInstance()->getMenuPositionLayout(v[0]);
        if (!local.isEmpty())
            v[4] = local;
        else
            qWarning() << "PresenterClass::ProcessMenuResponse"
                       << QStringLiteral("发现菜单%1-%2本地菜单布局丢失！").arg(v[0], v[2]);
        auto *menu = new ClientMenuClass(true);
        menu->menuId = v[0];
        menu->shortcut = v[1];
        menu->menuCaption = v[2];
        menu->menuHint = v[3];
        menu->menuSite = v[5];
        menu->iconName = v[6];
        menu->menuVersion = v[7];
        menu->menuProperties = QJsonDocument::fromJson(v[8].toUtf8()).toVariant().toMap();
        delete sysMenuMap.value(menu->menuId);
        sysMenuMap.insert(menu->menuId, menu);
        for (int c = 0; c < 11; ++c)
            columns[c].append(v[c]);
        if (!v[4].isEmpty()) {
            // The layout may come from the local copy; the plug-in rights
            // come from the server's answer only.
            readLayoutItems(v[4], sysMenuLayoutMap, false, "PresenterClass::extractSysMenuLayoutInfo");
            bool ok = false;
            QStringList ids;
            collectPluginIds(parseJson(serverLayout, &ok), ids);
            if (!ids.isEmpty())
                CBusinessDataBase::GetInstance()->addUserPluginRights(ids);
            ProcessMenuUrl(v[4], v[0]);
        }
    }
    emit signalPreLoadUrl(preloadUrlList());

    QMap<QString, QString> siteToId;
    for (ClientMenuClass *menu : qAsConst(sysMenuMap))
        siteToId.insert(menu->menuSite, menu->menuId);
    for (ClientMenuClass *menu : qAsConst(sysMenuMap)) {
        if (menu->menuSite.size() <= 1)
            continue;
        const QString parentId = siteToId.value(menu->menuSite.left(menu->menuSite.size() - 1));
        ClientMenuClass *parent = sysMenuMap.value(parentId);
        if (!parent)
            continue;
        menu->parentMenuId = parentId;
        if (!parent->childMenuMap.contains(menu->menuId))
            parent->childMenuMap.insert(menu->menuId, menu);
    }

    qDebug() << "signalLoadPlugins";
    if (CDataBase::GetInstance()->GetStaticCfgValue(Constants::LAYOUTSAVE_DEPENDS, Constants::LAYOUTSAVE_DEPENDS).toInt()
        == 1) {
        QStringList load, depends;
        if (CBusinessDataBase::GetInstance()->GetLoginAccountType() != Quorix_Values::UserType::sysAdmin) {
            auto gather = [](const QStringList &texts, const QString &key, QStringList &out) {
                for (const QString &text : texts) {
                    bool ok = false;
                    const QVariant list = parseJson(text, &ok);
                    if (!ok)
                        continue;
                    for (const QVariant &e : list.toList()) {
                        const QString id = e.toMap().value(key).toString();
                        if (!id.isEmpty() && !out.contains(id))
                            out.append(id);
                    }
                }
            };
            gather(columns[9], PluginPropety::NAME, load);
            gather(columns[10], PluginPropety::PLUGIN_ID, depends);
        }
        emit signalLoadPlugins(load);
        VxMainFrameInterface::GetInstance()->setBaseLoadPluginList(depends);
    }

    HSqlQuery insert;
    insert.prepare(QStringLiteral("insert into ") + Constants::SYS_MENU_TABLE
                   + QStringLiteral(" (menuid , menushortcut, menucaption, menuhint, menuposition, menusite, "
                                    "menuiconcaption, menuversion, menuproperties, menuplugins, menudepends) "
                                    "values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QStringList &column : columns)
        insert.addBindValue(column);
    CDBWorkInfoManager::getInstance()->executeUpdate(insert);
}
