#pragma once

// Shared set-up of the frame shell tests: a scripted back end on the bus,
// the login through the frame interface, and a menu configuration answer.

#include <vxmainframe/presenterclass.h>
#include <vxmainframe/vxmainframeinterface.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/packmessagecommon.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QJsonDocument>
#include <QtTest>

namespace ShellFixture {

using Row = VxTesting::ScriptedBackEnd::Row;
using F = Quorix_Fields;

// Sends a login request as the login screen does.
inline void sendLogin(const QString &userId)
{
    CPackMessageCommon pack;
    pack.AddRowVaule({{F::UserAccount::userID, userId},
                      {F::UserAccount::userRequestType, Quorix_Values::UserRequestType::logon},
                      {F::System::msgType, Quorix_MsgType::userRequest}});
    VxMainFrameInterface::GetInstance()->slotSendRequest(pack.GetPackedMsg(false));
}

// Sends a request of the login screen of another kind.
inline void sendOther(const QString &msgType)
{
    CPackMessageCommon pack;
    pack.AddRowVaule({{F::System::msgType, msgType}});
    VxMainFrameInterface::GetInstance()->slotSendRequest(pack.GetPackedMsg(false));
}

inline Row loginAnswer(const QString &userId, const QString &type = QStringLiteral("01"))
{
    return {{F::System::requestExeStatus, QStringLiteral("0")},
            {F::UserAccount::userID, userId},
            {F::UserAccount::userType, type},
            {F::UserAccount::userName, QStringLiteral("Tester")}};
}

// A stored layout with one container holding one test page.
inline QString pageLayout(const QString &menuId, const QString &pluginId = QStringLiteral("VXApp.TestPage"))
{
    const QVariantList items{QVariantMap{{"MenuID", menuId},
                                         {"ContainerID", menuId + "#1"},
                                         {"LayoutType", "PluginContainer"},
                                         {"PluginID", pluginId},
                                         {"PluginInstanceID", menuId + "#" + pluginId + "#1"},
                                         {"PluginIndex", "0"},
                                         {"CustomProp", QVariantMap()}}};
    return QString::fromUtf8(QJsonDocument::fromVariant(items).toJson(QJsonDocument::Compact));
}

inline Row menuRow(const QString &id, const QString &site, const QString &caption, const QString &layout = QString(),
                   const QString &plugins = QString(), const QString &depends = QString())
{
    return {{F::UserAccount::menuId, id},           {F::UserAccount::menuSite, site},
            {F::UserAccount::menuCaption, caption}, {F::UserAccount::menuPosition, layout},
            {F::UserAccount::menuPlugins, plugins}, {F::UserAccount::menuDepends, depends},
            {F::UserAccount::menuProperties, QStringLiteral("{\"k\":\"v\"}")}};
}

inline QList<Row> menuAnswer(const QList<Row> &menus)
{
    QList<Row> rows{{{F::System::requestExeStatus, QStringLiteral("0")}, {F::System::subGroupNumber, menus.size()}}};
    return rows + menus;
}

// A menu tree of n top-level menus with two leaves each, every leaf with
// a test page layout.
inline QList<Row> menuTree(int groups)
{
    QList<Row> menus;
    for (int g = 0; g < groups; ++g) {
        const QString site = QString(QChar('A' + g % 26)) + QString::number(g / 26);
        const QString gid = QString::number(1000 + g * 10);
        menus.append(menuRow(gid, site.left(1) + QString::number(g), QStringLiteral("组%1").arg(g)));
        for (int l = 1; l <= 2; ++l) {
            const QString id = QString::number(1000 + g * 10 + l);
            menus.append(menuRow(id, site.left(1) + QString::number(g) + QString::number(l),
                                 QStringLiteral("菜单%1").arg(id), pageLayout(id)));
        }
    }
    return menus;
}

} // namespace ShellFixture
