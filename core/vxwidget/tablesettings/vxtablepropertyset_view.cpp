#include "vxtablepropertyset.h"
#include "vxtablepropertyset_p.h"

#include <vxwidget/vxtableview.h>

void VxTablePropertySet::setTableViewProperty(const VxGridSetting &setting, VxTableView *table)
{
    VxTablePropertySetDetail::configureView(setting, table);
}

void VxTablePropertySet::setViewFilterList(const VxGridSetting &setting,
                                           const QList<QMap<int, QVariantMap>> &records,
                                           VxTableView *table)
{
    VxTablePropertySetDetail::fillFilterLists(setting, records, table);
}
