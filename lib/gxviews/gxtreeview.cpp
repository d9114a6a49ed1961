#include "gxtreeview.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QStandardItem>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace GXControl {

namespace {

// A value counts as true by the variant conversion: a missing key is false.
bool isTrue(const QVariantMap &record, const QString &key)
{
    return record.contains(key) && record.value(key).toBool();
}

} // namespace

// ---------------------------------------------------------------- model

GXTreeItemModel::GXTreeItemModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new QStandardItem)
{
    qRegisterMetaType<QList<QVariantMap>>("QList<QVariantMap>");
}

GXTreeItemModel::~GXTreeItemModel()
{
    delete m_root;
}

QString GXTreeItemModel::getFieldValue(const QJsonValue &value, const QString &key) const
{
    if (!value.isObject())
        return QString();
    const QJsonValue member = value.toObject().value(key);
    if (member.isString())
        return member.toString();
    if (member.isDouble())
        return QString::number(member.toDouble(), 'f', 0);
    return QString();
}

QStandardItem *GXTreeItemModel::getItem(const QModelIndex &index) const
{
    if (index.isValid())
        return static_cast<QStandardItem *>(index.internalPointer());
    return m_root;
}

void GXTreeItemModel::loadFromJson(const QJsonDocument &doc, const QString &idKey, const QString &pidKey,
                                   const QString &nameKey, const QString &tipKey, const QString &leafKey)
{
    m_idKey = idKey;
    m_pidKey = pidKey;
    m_nameKey = nameKey;
    m_tipKey = tipKey;
    m_leafKey = leafKey;
    beginResetModel();
    m_idIndex.clear();
    if (!doc.isArray()) {
        endResetModel();
        return;
    }
    const QJsonArray array = doc.array();
    QSet<QString> known;
    for (const QJsonValue &element : array)
        known.insert(getFieldValue(element, idKey));

    QList<QStandardItem *> created;
    QMap<QString, QString> parentOf; // of the indexed items
    for (const QJsonValue &element : array) {
        const QString pid = getFieldValue(element, pidKey);
        const QString id = getFieldValue(element, idKey);
        auto *item = new QStandardItem(getFieldValue(element, nameKey));
        item->setData(element.toObject().toVariantMap(), RecordRole);
        item->setData(id, IdRole);
        if (!known.contains(pid))
            m_root->appendRow(item);
        m_idIndex.insert(id, item);
        parentOf.insert(id, pid);
        created.append(item);
    }

    // Records forming a parent cycle are not linked.
    const auto inCycle = [&](const QString &id) {
        QString at = parentOf.value(id);
        for (int steps = 0; steps <= parentOf.size() && parentOf.contains(at); ++steps) {
            if (at == id)
                return true;
            at = parentOf.value(at);
        }
        return false;
    };
    for (const QJsonValue &element : array) {
        QStandardItem *parentItem = m_idIndex.value(getFieldValue(element, pidKey));
        const QString id = getFieldValue(element, idKey);
        QStandardItem *item = m_idIndex.value(id);
        if (!parentItem || !item || item->parent() || inCycle(id))
            continue;
        parentItem->appendRow(item);
    }

    // Items that did not reach the root (cycles, their descendants, earlier
    // records of a repeated id) are dropped.
    const auto reachesRoot = [this](QStandardItem *item) {
        while (item && item != m_root)
            item = item->parent();
        return item == m_root;
    };
    QList<QStandardItem *> dropped;
    for (QStandardItem *item : qAsConst(created)) {
        if (reachesRoot(item))
            continue;
        for (auto it = m_idIndex.begin(); it != m_idIndex.end();) {
            it = it.value() == item ? m_idIndex.erase(it) : std::next(it);
        }
        if (!item->parent())
            dropped.append(item);
    }
    qDeleteAll(dropped);
    endResetModel();
}

void GXTreeItemModel::setChildrenGetFunc(ChildrenGetFunc func)
{
    m_childrenFunc = std::move(func);
}

void GXTreeItemModel::clear()
{
    const int count = m_root->rowCount();
    if (count == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    m_root->removeRows(0, count);
    endRemoveRows();
}

QModelIndex GXTreeItemModel::index(int row, int column, const QModelIndex &parent) const
{
    QStandardItem *parentItem = getItem(parent);
    if (!hasIndex(row, column, parent) || !parentItem->hasChildren())
        return QModelIndex();
    return createIndex(row, 0, parentItem->child(row));
}

QModelIndex GXTreeItemModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    QStandardItem *parentItem = getItem(index)->parent();
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int GXTreeItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return getItem(parent)->rowCount();
}

int GXTreeItemModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool GXTreeItemModel::hasChildren(const QModelIndex &) const
{
    return true;
}

QVariant GXTreeItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return getItem(index)->data(role);
}

QVariant GXTreeItemModel::headerData(int, Qt::Orientation, int) const
{
    return QStringLiteral("name");
}

bool GXTreeItemModel::canFetchMore(const QModelIndex &parent) const
{
    QStandardItem *item = getItem(parent);
    qDebug() << "title: " << item->text() << "item->hasChildren(): " << item->hasChildren()
             << "item->rowCount(): " << item->rowCount();
    return item->rowCount() == 0 && m_childrenFunc
        && !isTrue(item->data(RecordRole).toMap(), m_leafKey) && !item->data(FetchedRole).toBool();
}

void GXTreeItemModel::fetchMore(const QModelIndex &parent)
{
    QStandardItem *item = getItem(parent);
    if (item->hasChildren())
        return;
    const QVariantMap record = item->data(RecordRole).toMap();
    if (!m_childrenFunc || record.isEmpty())
        return;
    startWait();
    QList<QVariantMap> children;
    if (m_childrenFunc(record, children))
        loadChilds(children, parent);
    stopWait();
}

void GXTreeItemModel::loadChilds(const QList<QVariantMap> &list, const QModelIndex &parent)
{
    if (!parent.isValid())
        return;
    QStandardItem *parentItem = getItem(parent);
    const int first = parentItem->rowCount();
    if (!list.isEmpty())
        beginInsertRows(parent, first, first + list.size() - 1);
    for (const QVariantMap &map : list) {
        auto *item = new QStandardItem(map.value(m_nameKey).toString());
        item->setData(map, RecordRole);
        item->setData(map.value(m_idKey).toString(), IdRole);
        if (!m_tipKey.isEmpty()) {
            qDebug() << "tip: " << map.value(m_tipKey);
            item->setToolTip(map.value(m_tipKey).toString());
        }
        parentItem->appendRow(item);
    }
    if (!list.isEmpty())
        endInsertRows();
    parentItem->setData(true, FetchedRole);
}

void GXTreeItemModel::startWait()
{
    if (m_waiting)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waiting = 1;
    QTimer::singleShot(60000, this, [this] {
        if (m_waiting == 1) {
            QApplication::restoreOverrideCursor();
            m_waiting = 0;
        }
    });
}

void GXTreeItemModel::stopWait()
{
    if (m_waiting == 1) {
        QApplication::restoreOverrideCursor();
        m_waiting = 0;
    }
}

// ---------------------------------------------------------------- filter

bool GXSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const int rows = sourceModel()->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        if (filterAcceptsRow(row, index))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- view

GXTreeView::GXTreeView(QWidget *parent)
    : QWidget(parent)
    , m_model(new GXTreeItemModel(this))
    , m_filter(new GXSortFilterProxyModel(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GXControl__GXTreeView"));
    resize(337, 658);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setWindowTitle(QCoreApplication::translate("GXControl::GXTreeView", "Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(1);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_searchPanel = new QWidget(this);
    m_searchPanel->setObjectName(QStringLiteral("searchPanel"));
    m_searchPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *horizontalLayout = new QHBoxLayout(m_searchPanel);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    horizontalLayout->setContentsMargins(1, 1, 1, 1);
    m_edtWord = new QLineEdit(m_searchPanel);
    m_edtWord->setObjectName(QStringLiteral("edtWord"));
    m_edtWord->setMaximumHeight(25);
    horizontalLayout->addWidget(m_edtWord);
    verticalLayout->addWidget(m_searchPanel);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("treeView"));
    verticalLayout->addWidget(m_tree);

    connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        const QModelIndex source = m_filter->mapToSource(index);
        emit clicked(source, source.data(GXTreeItemModel::RecordRole).toMap());
    });
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        const QModelIndex source = m_filter->mapToSource(index);
        emit doubleclicked(source, source.data(GXTreeItemModel::RecordRole).toMap());
    });
    connect(m_edtWord, &QLineEdit::returnPressed, this, &GXTreeView::findItems);
}

GXTreeView::~GXTreeView() = default;

void GXTreeView::loadData(const QJsonDocument &doc, const QString &idKey, const QString &pidKey,
                          const QString &nameKey, const QString &selectedId, const QString &tipKey,
                          const QString &leafKey)
{
    m_idKey = idKey;
    m_pidKey = pidKey;
    m_nameKey = nameKey;
    m_tipKey = tipKey;
    m_leafKey = leafKey;
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model->loadFromJson(doc, idKey, pidKey, nameKey, tipKey, leafKey);
    m_filter->setSourceModel(m_model);
    m_tree->setModel(m_filter);
    selectNode(selectedId);
    m_edtWord->installEventFilter(this);
}

void GXTreeView::setChildGetFunc(ChildrenGetFunc func)
{
    m_model->setChildrenGetFunc(std::move(func));
}

QVariantMap GXTreeView::recordOf(const QModelIndex &index) const
{
    return index.data(GXTreeItemModel::RecordRole).toMap();
}

void GXTreeView::emitClicked(const QModelIndex &index)
{
    m_tree->setCurrentIndex(index);
    emit clicked(index, recordOf(index));
}

QModelIndex GXTreeView::findNode(const QModelIndex &start, const QString &id) const
{
    if (!start.isValid())
        return QModelIndex();
    if (recordOf(start).value(m_idKey).toString() == id)
        return start;
    const int rows = m_filter->rowCount(start);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex found = findNode(m_filter->index(row, 0, start), id);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void GXTreeView::selectNode(const QString &id)
{
    if (!id.isEmpty()) {
        for (int row = 0; row < m_filter->rowCount(); ++row) {
            const QModelIndex hit = findNode(m_filter->index(row, 0), id);
            if (hit.isValid()) {
                emitClicked(hit);
                return;
            }
        }
    }
    if (m_autoExpandFirst)
        expandFirst(QModelIndex());
}

void GXTreeView::expandFirst(const QModelIndex &index)
{
    if (!index.isValid()) {
        if (m_filter->rowCount() == 0) {
            m_tree->setCurrentIndex(QModelIndex());
            emit clicked(QModelIndex(), QVariantMap());
            return;
        }
        expandFirst(m_filter->index(0, 0));
        return;
    }
    m_tree->expand(index);
    if (m_filter->canFetchMore(index))
        m_filter->fetchMore(index);
    if (m_filter->rowCount(index) == 0) {
        emitClicked(index);
        return;
    }
    expandFirst(m_filter->index(0, 0, index));
}

void GXTreeView::expandNode(const QString &pid, const QString &cid)
{
    if (pid.isEmpty())
        return;
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QModelIndex parent = findNode(m_filter->index(row, 0), pid);
        if (!parent.isValid())
            continue;
        expandFirst(parent);
        const int rows = m_filter->rowCount(parent);
        for (int r = 0; r < rows; ++r) {
            const QModelIndex child = m_filter->index(r, 0, parent);
            if (QString::number(recordOf(child).value(m_idKey).toLongLong()) == cid) {
                m_tree->setCurrentIndex(child);
                m_tree->scrollTo(child);
                emit clicked(child, recordOf(child));
                return;
            }
        }
    }
}

void GXTreeView::clear()
{
    m_model->clear();
}

void GXTreeView::setAutoExpandFirstNode(bool on)
{
    m_autoExpandFirst = on;
}

void GXTreeView::setCustomKeywordQuery(bool on)
{
    m_customKeywordQuery = on;
    if (on)
        m_edtWord->setReadOnly(true);
}

void GXTreeView::setFindItemVisible(bool visible)
{
    m_edtWord->setVisible(visible);
}

void GXTreeView::findItems()
{
    const QString text = m_edtWord->text();
    m_filter->setFilterRegularExpression(text);
    if (!text.isEmpty())
        m_tree->expandAll();
}

bool GXTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edtWord && event->type() == QEvent::MouseButtonPress && m_customKeywordQuery)
        emit keywordFocus(mapToGlobal(m_edtWord->pos()));
    return QWidget::eventFilter(watched, event);
}

} // namespace GXControl
