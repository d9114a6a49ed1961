#include "clientmenulayout.h"

#include "layoutmath.h"

#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>

#include <QDebug>

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

QMap<QString, ClientMenuLayoutClass *> sysMenuLayoutMap;
QMap<QString, ClientMenuLayoutClass *> customMenuLayoutMap;
QMap<QString, int> layoutIdCounterMap;
QMap<QString, ClientMenuClass *> sysMenuMap;
QMap<QString, ClientMenuClass *> customMenuMap;
QMap<QString, QVariantMap> webMenuUrlMap;

namespace {

const QString kLayoutType = QStringLiteral("LayoutType");
const QString kChildLayout = QStringLiteral("ChildLayout");
const QString kAreaIndex = QStringLiteral("AreaIndex");
const QString kSplitterLayout = QStringLiteral("SplitterLayout");
const QString kVerSplitter = QStringLiteral("VerSplitter");
const QString kHorSplitter = QStringLiteral("HorSplitter");
const QString kSplitterContainer = QStringLiteral("SplitterContainer");

// "As an integer": a decimal string or a number; 0 otherwise.
int asInt(const QVariant &v)
{
    if (v.type() == QVariant::String)
        return v.toString().toInt();
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : 0;
}

QString asText(const QVariant &v)
{
    if (v.type() == QVariant::Double) {
        const double d = v.toDouble();
        if (d == qint64(d))
            return QString::number(qint64(d));
    }
    return v.toString();
}

QVariantMap asMap(const QVariant &v)
{
    return v.type() == QVariant::Map ? v.toMap() : QVariantMap();
}

QVariantList asList(const QVariant &v)
{
    return v.type() == QVariant::List ? v.toList() : QVariantList();
}

QVariantMap intListMapToRecord(const QMap<QString, QList<int>> &map)
{
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), LayoutMath::joinInts(it.value()));
    return out;
}

QMap<QString, QList<int>> intListMapFromRecord(const QVariant &v)
{
    QMap<QString, QList<int>> out;
    const QVariantMap map = asMap(v);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString text = asText(it.value());
        if (!text.isEmpty())
            out.insert(it.key(), LayoutMath::splitInts(text));
    }
    return out;
}

QVariantMap instanceRecord(const ClientPluginInstanceDetailClass *p)
{
    QVariantMap r;
    r.insert(PluginPropety::MENUID, p->menuId);
    r.insert(PluginPropety::CONTAINERID, p->containerId);
    r.insert(PluginPropety::PLUGIN_ID, p->pluginId);
    r.insert(PluginPropety::PLUGININSTANCE_ID, p->pluginInstanceId);
    r.insert(PluginPropety::PLUGININDEX, QString::number(p->pluginIndex));
    r.insert(PluginPropety::PLUGINWIDGET_MAXWIDTH, p->maximumSize.width());
    r.insert(PluginPropety::PLUGINWIDGET_MAXHIGHT, p->maximumSize.height());
    r.insert(PluginPropety::PLUGINWIDGET_MINWIDTH, p->minimumSize.width());
    r.insert(PluginPropety::PLUGINWIDGET_MINHIGHT, p->minimumSize.height());
    if (!p->viewVisibleProperty.isEmpty())
        r.insert(PluginPropety::PLUGINVIEWVISIABLEPROPERTITY, intListMapToRecord(p->viewVisibleProperty));
    if (!p->viewHeadIndexOrderProperty.isEmpty())
        r.insert(PluginPropety::PLUGINVIEWHEADINDEXORDERPROPERTITY,
                 intListMapToRecord(p->viewHeadIndexOrderProperty));
    r.insert(PluginPropety::PLUGINCUSTOMPROPERTITY, p->customProperty);
    return r;
}

} // namespace

void noteLayoutId(const QString &menuId, const QString &id)
{
    const int n = LayoutMath::idSuffixNumber(id);
    if (n >= layoutIdCounterMap.value(menuId, 0))
        layoutIdCounterMap[menuId] = n + 1;
}

ClientMenuClass *findMenuRecord(const QString &menuId)
{
    if (ClientMenuClass *menu = sysMenuMap.value(menuId))
        return menu;
    return customMenuMap.value(menuId);
}

// ---------------------------------------------------------------- records

ClientMenuClass::ClientMenuClass(bool collect)
    : isCollect(collect)
{
}

ClientContainerLayoutBaseClass::ClientContainerLayoutBaseClass(const QString &menuId)
    : menuId(menuId)
{
}

ClientContainerLayoutBaseClass::~ClientContainerLayoutBaseClass() = default;

ClientMenuSplitterContainerClass::ClientMenuSplitterContainerClass(const QString &menuId)
    : ClientContainerLayoutBaseClass(menuId)
{
}

ClientMenuSplitterContainerClass::~ClientMenuSplitterContainerClass()
{
    delete splitterLayout;
}

ClientPluginInstanceDetailClass::ClientPluginInstanceDetailClass(
    QString menuId, QString containerId, QString pluginId, QString pluginInstanceId,
    QMap<QString, QList<int>> viewVisibleProperty, QVariantMap customProperty,
    QMap<QString, QList<int>> viewHeadIndexOrderProperty, QString addType)
    : menuId(std::move(menuId))
    , containerId(std::move(containerId))
    , pluginId(std::move(pluginId))
    , pluginInstanceId(std::move(pluginInstanceId))
    , addType(std::move(addType))
    , viewVisibleProperty(std::move(viewVisibleProperty))
    , customProperty(std::move(customProperty))
    , viewHeadIndexOrderProperty(std::move(viewHeadIndexOrderProperty))
{
}

// ---------------------------------------------------------------- container

ClientPluginContainerLayoutClass::ClientPluginContainerLayoutClass(QString menuId, QString containerId)
    : ClientContainerLayoutBaseClass(menuId)
    , containerId(std::move(containerId))
{
}

ClientPluginContainerLayoutClass::~ClientPluginContainerLayoutClass()
{
    qDeleteAll(pluginInstanceMap);
}

QString ClientPluginContainerLayoutClass::newPluginInstanceId(QString pluginId)
{
    const int n = layoutIdCounterMap.value(menuId, 0);
    layoutIdCounterMap[menuId] = n + 1;
    return menuId + QLatin1Char('#') + pluginId + QLatin1Char('#') + QString::number(n);
}

void ClientPluginContainerLayoutClass::addPluginInstance(ClientPluginInstanceDetailClass *instance)
{
    if (!instance || pluginInstanceMap.contains(instance->pluginInstanceId))
        return;
    noteLayoutId(menuId, instance->pluginInstanceId);
    pluginInstanceMap.insert(instance->pluginInstanceId, instance);
    if (instance->pluginIndex == -1)
        instance->pluginIndex = nextPluginIndex++;
    else if (instance->pluginIndex >= nextPluginIndex)
        nextPluginIndex = instance->pluginIndex + 1;
    qDebug() << "ClientPluginContainerLayoutClass::addPluginInstance" << this << containerId
             << pluginInstanceMap.size();
}

void ClientPluginContainerLayoutClass::removePluginInstance(QString instanceId)
{
    qDebug() << "ClientPluginContainerLayoutClass::removePluginInstance" << containerId << instanceId;
    delete pluginInstanceMap.take(instanceId);
}

void ClientPluginContainerLayoutClass::removeAllPluginInstanceNotDel()
{
    qDebug() << "ClientPluginContainerLayoutClass::removeAllPluginInstanceNotDel" << containerId;
    pluginInstanceMap.clear();
}

QList<ClientPluginInstanceDetailClass *> ClientPluginContainerLayoutClass::getPluginInstanceList() const
{
    qDebug() << "ClientPluginContainerLayoutClass::getPluginInstanceList" << this << containerId
             << pluginInstanceMap.size();
    // By index, then by id: two instances of one index (only in records
    // written elsewhere) are both kept, so neither drops out of the next
    // save.
    QList<ClientPluginInstanceDetailClass *> list = pluginInstanceMap.values();
    std::stable_sort(list.begin(), list.end(), [](const ClientPluginInstanceDetailClass *a,
                                                  const ClientPluginInstanceDetailClass *b) {
        return a->pluginIndex < b->pluginIndex;
    });
    return list;
}

QVariantList ClientPluginContainerLayoutClass::instanceRecords() const
{
    QVariantList records;
    for (ClientPluginInstanceDetailClass *p : getPluginInstanceList())
        if (p->addType != PluginPropety::PLUGIN_ADDTYPE_POP)
            records.append(instanceRecord(p));
    return records;
}

// ---------------------------------------------------------------- splitter

ClientMenuSplitterLayoutClass::ClientMenuSplitterLayoutClass(const QString &type, const QString &menuId)
    : menuId(menuId)
{
    if (type == kVerSplitter)
        orientation = Qt::Vertical;
    else if (type == kHorSplitter)
        orientation = Qt::Horizontal;
    else if (!type.isEmpty())
        qWarning() << "ClientMenuSplitterLayoutClass::ClientMenuSplitterLayoutClass"
                   << "invalid splitter layout type:" << type;
}

ClientMenuSplitterLayoutClass::~ClientMenuSplitterLayoutClass()
{
    qDeleteAll(childLayoutMap);
    childLayoutMap.clear();
}

void ClientMenuSplitterLayoutClass::insertChildLayout(const QString &areaIndex,
                                                      ClientContainerLayoutBaseClass *node)
{
    ClientContainerLayoutBaseClass *old = childLayoutMap.value(areaIndex);
    if (old && old != node)
        delete old;
    childLayoutMap.insert(areaIndex, node);
}

QStringList ClientMenuSplitterLayoutClass::areaKeys() const
{
    return LayoutMath::numericKeyOrder(childLayoutMap.keys());
}

QList<ClientContainerLayoutBaseClass *> ClientMenuSplitterLayoutClass::getChildLayoutList() const
{
    QList<ClientContainerLayoutBaseClass *> out;
    for (const QString &key : areaKeys())
        out << childLayoutMap.value(key);
    return out;
}

ClientPluginContainerLayoutClass *
ClientMenuSplitterLayoutClass::findPluginContainerLayout(const QString &containerId) const
{
    for (ClientContainerLayoutBaseClass *node : getChildLayoutList()) {
        if (auto *c = dynamic_cast<ClientPluginContainerLayoutClass *>(node)) {
            if (c->containerId == containerId)
                return c;
        } else if (auto *s = dynamic_cast<ClientMenuSplitterContainerClass *>(node)) {
            if (s->splitterLayout)
                if (auto *hit = s->splitterLayout->findPluginContainerLayout(containerId))
                    return hit;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- layout

ClientMenuLayoutClass::ClientMenuLayoutClass(QString menuId)
    : menuId(std::move(menuId))
{
    layoutIdCounterMap[this->menuId] = 1;
}

ClientMenuLayoutClass::~ClientMenuLayoutClass()
{
    clear();
}

void ClientMenuLayoutClass::clear()
{
    qDeleteAll(pluginContainerMap);
    pluginContainerMap.clear();
    delete rootSplitterLayout;
    rootSplitterLayout = nullptr;
}

QString ClientMenuLayoutClass::newContainerId()
{
    const int n = layoutIdCounterMap.value(menuId, 0);
    layoutIdCounterMap[menuId] = n + 1;
    return menuId + QLatin1Char('#') + Constants::PLUGIN_CONTAINER + QLatin1Char('#') + QString::number(n);
}

void ClientMenuLayoutClass::addPluginContainerLayout(ClientPluginContainerLayoutClass *container)
{
    if (!container || pluginContainerMap.contains(container->containerId))
        return;
    pluginContainerMap.insert(container->containerId, container);
    noteLayoutId(menuId, container->containerId);
}

void ClientMenuLayoutClass::removePluginContainerLayout(QString containerId)
{
    delete pluginContainerMap.take(containerId);
}

ClientPluginContainerLayoutClass *ClientMenuLayoutClass::findPluginContainerLayout(const QString &containerId) const
{
    if (pluginContainerMap.contains(containerId))
        return pluginContainerMap.value(containerId);
    return rootSplitterLayout ? rootSplitterLayout->findPluginContainerLayout(containerId) : nullptr;
}

void ClientMenuLayoutClass::assembleLayout(QVariantList &records)
{
    QVariantMap root;
    QStringList ids;
    assembleSplitterLayout(rootSplitterLayout, root, ids);
    qDebug() << "ClientMenuLayoutClass::assembleLayout" << root << ids;
    if (!root.isEmpty())
        records.append(root);
    for (ClientPluginContainerLayoutClass *c : qAsConst(pluginContainerMap)) {
        if (!c || ids.contains(c->containerId))
            continue;
        for (ClientPluginInstanceDetailClass *p : c->getPluginInstanceList()) {
            if (p->addType == PluginPropety::PLUGIN_ADDTYPE_POP)
                continue;
            QVariantMap r = instanceRecord(p);
            r.insert(PluginPropety::MENUSCREENWIDTH, QString::number(c->screenWidth));
            r.insert(PluginPropety::MENUSCREENHEIGHT, QString::number(c->screenHeight));
            r.insert(PluginPropety::PLUGINWIDGET_GEOMETRY, LayoutMath::geometryText(c->geometry));
            records.append(r);
        }
    }
}

QString ClientMenuLayoutClass::assembleLayoutJson()
{
    QVariantList records;
    assembleLayout(records);
    qDebug() << "ClientMenuLayoutClass::assembleLayoutJson" << records.size();
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(records)).toJson(QJsonDocument::Compact));
}

void ClientMenuLayoutClass::assembleSplitterLayout(ClientMenuSplitterLayoutClass *splitter, QVariantMap &record,
                                                   QStringList &containerIds)
{
    qDebug() << "ClientMenuLayoutClass::assembleSplitterLayout" << splitter << containerIds;
    if (!splitter)
        return;
    if (splitter->orientation == Qt::Vertical)
        record.insert(kLayoutType, kVerSplitter);
    else if (splitter->orientation == Qt::Horizontal)
        record.insert(kLayoutType, kHorSplitter);
    record.insert(PluginPropety::MENUID, menuId);
    QVariantList areas;
    for (const QString &key : splitter->areaKeys()) {
        ClientContainerLayoutBaseClass *node = splitter->childLayoutMap.value(key);
        QVariantMap area;
        if (auto *s = dynamic_cast<ClientMenuSplitterContainerClass *>(node)) {
            area.insert(kLayoutType, kSplitterContainer);
            QVariantMap nested;
            assembleSplitterLayout(s->splitterLayout, nested, containerIds);
            if (!nested.isEmpty())
                area.insert(kSplitterLayout, nested);
        } else if (auto *c = dynamic_cast<ClientPluginContainerLayoutClass *>(node)) {
            containerIds.append(c->containerId);
            area.insert(kChildLayout, c->instanceRecords());
        } else {
            qWarning() << "ClientMenuLayoutClass::assembleSplitterLayout" << "can not find container:" << key;
            continue;
        }
        area.insert(kAreaIndex, key);
        area.insert(PluginPropety::PLUGINWIDGET_GEOMETRY, LayoutMath::geometryText(node->geometry));
        area.insert(PluginPropety::MENUSCREENWIDTH, QString::number(node->screenWidth));
        area.insert(PluginPropety::MENUSCREENHEIGHT, QString::number(node->screenHeight));
        areas.append(area);
    }
    record.insert(kChildLayout, areas);
}

ClientMenuSplitterLayoutClass *ClientMenuLayoutClass::extractSplitterMenuLayoutInfo(const QVariantMap &record,
                                                                                    QStringList &pluginIds)
{
    auto *splitter = new ClientMenuSplitterLayoutClass(asText(record.value(kLayoutType)),
                                                       asText(record.value(PluginPropety::MENUID)));
    const QVariantList areas = asList(record.value(kChildLayout));
    qDebug() << "ClientMenuLayoutClass::extractSplitterMenuLayoutInfo" << "child layout:" << areas.size();
    for (const QVariant &v : areas) {
        const QVariantMap area = asMap(v);
        const QString type = asText(area.value(kLayoutType));
        const QString index = asText(area.value(kAreaIndex));
        if (index.isEmpty()) {
            qWarning() << "ClientMenuLayoutClass::extractSplitterMenuLayoutInfo" << "invalid area index:" << area;
            continue;
        }
        ClientContainerLayoutBaseClass *node = nullptr;
        if (type == kSplitterContainer) {
            auto *s = new ClientMenuSplitterContainerClass(splitter->menuId);
            const QVariantMap nested = asMap(area.value(kSplitterLayout));
            if (!nested.isEmpty())
                s->splitterLayout = extractSplitterMenuLayoutInfo(nested, pluginIds);
            node = s;
        } else {
            ClientPluginContainerLayoutClass *c = nullptr;
            QStringList instanceIds;
            for (const QVariant &child : asList(area.value(kChildLayout)))
                c = extraPluginContainerLayoutInfo(c, asMap(child), pluginIds, instanceIds);
            node = c;
        }
        if (!node)
            continue;
        node->geometry = LayoutMath::geometryFromText(asText(area.value(PluginPropety::PLUGINWIDGET_GEOMETRY)));
        node->screenWidth = asInt(area.value(PluginPropety::MENUSCREENWIDTH));
        node->screenHeight = asInt(area.value(PluginPropety::MENUSCREENHEIGHT));
        splitter->insertChildLayout(index, node);
    }
    return splitter;
}

ClientPluginContainerLayoutClass *ClientMenuLayoutClass::extraPluginContainerLayoutInfo(
    ClientPluginContainerLayoutClass *container, const QVariantMap &record, QStringList &pluginIds,
    QStringList &instanceIds)
{
    const QString pluginId = asText(record.value(PluginPropety::PLUGIN_ID));
    const QString instanceId = asText(record.value(PluginPropety::PLUGININSTANCE_ID));
    if (!pluginIds.contains(pluginId))
        pluginIds.append(pluginId);
    if (!instanceIds.contains(instanceId))
        instanceIds.append(instanceId);
    const QString menuId = asText(record.value(PluginPropety::MENUID));
    const QString containerId = asText(record.value(PluginPropety::CONTAINERID));
    if (!container) {
        container = new ClientPluginContainerLayoutClass(menuId, containerId);
        container->geometry = LayoutMath::geometryFromText(asText(record.value(PluginPropety::PLUGINWIDGET_GEOMETRY)));
        container->screenWidth = asInt(record.value(PluginPropety::MENUSCREENWIDTH));
        container->screenHeight = asInt(record.value(PluginPropety::MENUSCREENHEIGHT));
    }
    auto *p = new ClientPluginInstanceDetailClass(
        menuId, containerId, pluginId, instanceId,
        intListMapFromRecord(record.value(PluginPropety::PLUGINVIEWVISIABLEPROPERTITY)),
        asMap(record.value(PluginPropety::PLUGINCUSTOMPROPERTITY)),
        intListMapFromRecord(record.value(PluginPropety::PLUGINVIEWHEADINDEXORDERPROPERTITY)),
        PluginPropety::PLUGIN_ADDTYPE_ADD);
    p->pluginIndex = asInt(record.value(PluginPropety::PLUGININDEX));
    p->maximumSize = QSize(asInt(record.value(PluginPropety::PLUGINWIDGET_MAXWIDTH)),
                           asInt(record.value(PluginPropety::PLUGINWIDGET_MAXHIGHT)));
    p->minimumSize = QSize(asInt(record.value(PluginPropety::PLUGINWIDGET_MINWIDTH)),
                           asInt(record.value(PluginPropety::PLUGINWIDGET_MINHIGHT)));
    qDebug() << "ClientMenuLayoutClass::extraPluginContainerLayoutInfo" << "add plugin instance:"
             << container->containerId << instanceId;
    const int before = container->pluginInstanceMap.size();
    container->addPluginInstance(p);
    if (container->pluginInstanceMap.size() == before)
        delete p; // a second record of the same instance id
    return container;
}

bool ClientMenuLayoutClass::parseRecordList(const QString &text, QVariantList &records)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    records = doc.array().toVariantList();
    return true;
}

void ClientMenuLayoutClass::readRecord(const QVariantMap &record, int position, const char *reader,
                                       QStringList *instanceIds)
{
    const QString type = asText(record.value(kLayoutType));
    if (type == kVerSplitter || type == kHorSplitter) {
        QStringList pluginIds;
        ClientMenuSplitterLayoutClass *root = extractSplitterMenuLayoutInfo(record, pluginIds);
        delete rootSplitterLayout;
        rootSplitterLayout = root;
    } else if (type == kSplitterContainer) {
        qWarning() << reader << "invalid menu layout info" << position << record;
    } else {
        QStringList pluginIds, ids;
        ClientPluginContainerLayoutClass *found =
            findPluginContainerLayout(asText(record.value(PluginPropety::CONTAINERID)));
        ClientPluginContainerLayoutClass *c = extraPluginContainerLayoutInfo(found, record, pluginIds, ids);
        if (instanceIds)
            *instanceIds << ids;
        if (c && !pluginContainerMap.contains(c->containerId)) {
            if (c == found) {
                // Found in the tree: it stays there.
            } else {
                addPluginContainerLayout(c);
            }
        }
    }
}

void readMenuLayouts(const QString &text, QMap<QString, ClientMenuLayoutClass *> &table, const char *reader)
{
    QVariantList records;
    if (!ClientMenuLayoutClass::parseRecordList(text, records))
        return;
    for (int i = 0; i < records.size(); ++i) {
        const QVariantMap record = asMap(records.at(i));
        const QString menuId = asText(record.value(PluginPropety::MENUID));
        ClientMenuLayoutClass *layout = table.value(menuId);
        if (!layout) {
            layout = new ClientMenuLayoutClass(menuId);
            table.insert(menuId, layout);
        }
        layout->readRecord(record, i, reader);
    }
}
