#include "vxmodelindex.h"

#include "vxtablemodel.h"
#include "vxtreemodel.h"

#include <QAbstractItemView>

namespace {

int tableTerms(const VxTableModel *model)
{
    int terms = 0;
    if (static_cast<int>(model->serialNumberColumnPropety()) > 1)
        ++terms;
    if (model->isCheckBoxShow())
        ++terms;
    return terms;
}

// Number of leading columns a table or tree view shows, or -1 for an object
// that is neither. The views hand their check-box and serial-number settings
// to the models of their inner views, so the settings are read there; the
// view classes are found by class name so that this file does not depend on
// them.
int leadingColumnsOfView(QObject *view)
{
    if (!view)
        return -1;
    const bool table = view->inherits("VxTableView");
    const bool tree = !table && view->inherits("VxTreeView");
    if (!table && !tree)
        return -1;
    const auto inner = view->findChildren<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractItemView *itemView : inner) {
        QAbstractItemModel *model = itemView->model();
        if (table) {
            if (auto *tableModel = qobject_cast<VxTableModel *>(model))
                return tableTerms(tableModel);
        } else if (auto *treeModel = qobject_cast<VxTreeModel *>(model)) {
            return treeModel->isCheckBoxShow() ? 1 : 0;
        }
    }
    return 0;
}

} // namespace

VxModelIndex::VxModelIndex()
    : QObject(nullptr)
{
}

int VxModelIndex::column(const QModelIndex &index)
{
    int c = index.column();
    const QAbstractItemModel *model = index.model();
    if (auto *tableModel = qobject_cast<const VxTableModel *>(model))
        return c - tableTerms(tableModel);
    if (auto *treeModel = qobject_cast<const VxTreeModel *>(model)) {
        if (treeModel->isCheckBoxShow())
            --c;
    }
    return c;
}

int VxModelIndex::row(const QModelIndex &index)
{
    return index.row();
}

QVariant VxModelIndex::data(const QModelIndex &index, int role)
{
    return index.data(role);
}

Qt::ItemFlags VxModelIndex::flags(const QModelIndex &index)
{
    return index.flags();
}

QModelIndex VxModelIndex::parent(const QModelIndex &index)
{
    return index.parent();
}

quint64 VxModelIndex::internalId(const QModelIndex &index)
{
    return index.internalId();
}

void *VxModelIndex::internalPointer(const QModelIndex &index)
{
    return index.internalPointer();
}

QVariant VxModelIndex::columnHeadData(const QModelIndex &index, Qt::Orientation orientation, int role)
{
    const QAbstractItemModel *model = index.model();
    if (qobject_cast<const VxTableModel *>(model) || qobject_cast<const VxTreeModel *>(model))
        return model->headerData(index.column(), orientation, role);
    return QVariant();
}

int VxModelIndex::getRealColumn(int viewColumn, QObject *view)
{
    const int terms = leadingColumnsOfView(view);
    return terms < 0 ? -1 : viewColumn - terms;
}

int VxModelIndex::getLogicColumn(int dataColumn, QObject *view)
{
    const int terms = leadingColumnsOfView(view);
    return terms < 0 ? -1 : dataColumn + terms;
}
