#include "rkrequestmenudata.h"

#include "../http/rktreebuilder.h"
#include "../http/webapilog.h"

#include <vxappfolder/appfolder.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

struct MenuTraits
{
    static QString parent(const _FunctionMenuNode &n) { return n.parentMenuId; }
    static QString code(const _FunctionMenuNode &n) { return n.menuId; }
    static bool equal(const _FunctionMenuNode &a, const _FunctionMenuNode &b) { return a == b; }
    static uint hash(const _FunctionMenuNode &n) { return uint(n.menuSn) * 31u + uint(n.menuId.size()); }
    static int sn(const _FunctionMenuNode &n) { return n.menuSn; }
};

QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

} // namespace

bool _FunctionMenuNode::operator==(const _FunctionMenuNode &o) const
{
    return menuId == o.menuId && menuCaption == o.menuCaption && menuImage == o.menuImage && menuCfg == o.menuCfg
        && menuType == o.menuType && parentMenuId == o.parentMenuId && menuUrl == o.menuUrl && hotKey == o.hotKey
        && rsCode == o.rsCode && hintInfo == o.hintInfo && menuTypeText == o.menuTypeText && auth == o.auth
        && menuSn == o.menuSn;
}

RkRequestMenuData *RkRequestMenuData::instance()
{
    static RkRequestMenuData *menu = new RkRequestMenuData;
    return menu;
}

void RkRequestMenuData::request()
{
    QFile file(AppFolder::filePath(QStringLiteral("config/") + mFileName));
    if (!file.exists()) {
        qCDebug(lcWebApi) << Q_FUNC_INFO << "file is not exists";
    } else if (file.open(QIODevice::ReadOnly)) {
        readJason(file.readAll());
    }
    if (!mSystemMenu.isEmpty())
        emit sigRequestFinished(true);
}

void RkRequestMenuData::readJason(const QByteArray &data)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("state")).toInt() != 1)
        return;
    QList<_FunctionMenuNode> pool;
    for (const QJsonValue &value : root.value(QStringLiteral("data")).toArray()) {
        const QJsonObject o = value.toObject();
        _FunctionMenuNode node;
        node.menuId = text(o, "MENU_ID");
        node.menuCaption = text(o, "MENU_CPTN");
        node.menuImage = text(o, "MENU_IMA");
        node.menuCfg = text(o, "MENU_CFG");
        const QJsonDocument cfg = QJsonDocument::fromJson(node.menuCfg.toUtf8());
        if (cfg.isArray() && !cfg.array().isEmpty())
            node.menuCfg = cfg.array().first().toObject().value(QStringLiteral("bgcolor")).toVariant().toString();
        node.menuType = text(o, "MENU_TYP");
        node.parentMenuId = text(o, "P_MENU_ID");
        node.menuUrl = text(o, "MENU_URL");
        node.hotKey = text(o, "hot_key");
        node.rsCode = text(o, "RS_CODE");
        node.hintInfo = text(o, "HINT_INFO");
        node.menuTypeText = node.menuType;
        node.auth = o.value(QStringLiteral("AUTH")).toVariant().toBool();
        node.menuSn = int(o.value(QStringLiteral("MENU_SN")).toDouble());
        pool.append(node);
    }
    // A good read replaces both menus: a changed entry does not stay beside
    // its old version.
    mFunctionMenu.clear();
    mSystemMenu.clear();
    findRootMenuData(pool);
}

void RkRequestMenuData::findRootMenuData(QList<_FunctionMenuNode> &pool)
{
    RkTree::Builder<_FunctionMenuNode, MenuTraits> builder(pool);
    builder.orderChildren(&MenuTraits::sn);
    builder.place(mFunctionMenu, QStringLiteral("U_ENTAPP"));
    builder.place(mSystemMenu, QStringLiteral("ENTAPP"));
}

void RkRequestMenuData::findChildData(QList<_FunctionMenuNode> &parents, QList<_FunctionMenuNode> &pool)
{
    RkTree::attachChildren<_FunctionMenuNode, MenuTraits>(parents, pool);
}

void RkRequestMenuData::removeResolvedNode(QList<_FunctionMenuNode> &placed, QList<_FunctionMenuNode> &pool)
{
    RkTree::removeResolved(placed, pool);
}

void RkRequestMenuData::sortData(QList<_FunctionMenuNode> &list)
{
    std::sort(list.begin(), list.end(),
              [](const _FunctionMenuNode &a, const _FunctionMenuNode &b) { return a.menuSn < b.menuSn; });
    for (_FunctionMenuNode &node : list)
        sortData(node.children);
}
