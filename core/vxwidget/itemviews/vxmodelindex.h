#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QModelIndex>
#include <QObject>
#include <QVariant>

// Translates between the columns a table or tree shows and the data columns
// of its head list. A table may lead with a check-box column and a
// serial-number column, a tree with a check-box column; these carry no field
// and are taken away (or added back) here. Cell delegates call column() for
// every cell they paint, so its arithmetic must not change.
class VXWIDGET_EXPORT VxModelIndex : public QObject
{
    Q_OBJECT

public:
    VxModelIndex();

    // Data column of the index: negative for the leading columns, the
    // index's own column for models that are neither table nor tree models.
    static int column(const QModelIndex &index);
    static int row(const QModelIndex &index);
    static QVariant data(const QModelIndex &index, int role);
    static Qt::ItemFlags flags(const QModelIndex &index);
    static QModelIndex parent(const QModelIndex &index);
    static quint64 internalId(const QModelIndex &index);
    static void *internalPointer(const QModelIndex &index);
    // Header data of the index's model column; invalid for other models.
    static QVariant columnHeadData(const QModelIndex &index, Qt::Orientation orientation, int role);

    // The view is the table or tree view widget itself (not its inner Qt
    // view); anything else gives -1.
    static int getRealColumn(int viewColumn, QObject *view);
    static int getLogicColumn(int dataColumn, QObject *view);
};
