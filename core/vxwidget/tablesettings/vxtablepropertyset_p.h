#pragma once

// The view-facing half of VxTablePropertySet, written once for any table
// view type that offers the column calls used below.

#include "vxgridsetting.h"
#include "vxtablefilterparse.h"
#include "vxtablepropertyset.h"

#include <vxwidget/vxtabledefine.h>

#include <vxdatabase/database.h>

namespace VxTablePropertySetDetail {

template <class View>
void configureView(const VxGridSetting &setting, View *table)
{
    if (!table)
        return;
    const QList<VxFieldSetting> fields = setting.getFieldSetList();
    QList<QVariantMap> heads;
    QList<int> keyColumns;
    // Each column shows the cells stored under its field's Index, so the
    // column of a field is found by its place in the grid, whatever the ids.
    for (const VxFieldSetting &field : fields) {
        heads << QVariantMap{{VxTableKeys::HeadDisplayRole, field.TitleName},
                             {VxTableKeys::HeadUserRole, QString::number(field.Index)},
                             {VxTableKeys::HeadColumnIndex, field.Index}};
        if (field.KeyColumn)
            keyColumns << field.Index;
    }
    table->setHeadList(heads);
    table->setKeyColumn(keyColumns);
    for (const VxFieldSetting &field : fields)
        table->setColumnFilterable(field.Index, field.Filterable);
    for (int position = 0; position < fields.size(); ++position) {
        const VxFieldSetting &field = fields.at(position);
        table->setColumnWidth(position, field.ColumnWidth);
        if (field.ColumnAlignment != 0)
            table->setColumnTextAlignment(field.Index, field.ColumnAlignment);
    }
}

template <class View>
void fillFilterLists(const VxGridSetting &setting, const QList<QMap<int, QVariantMap>> &records,
                     View *table)
{
    if (!table)
        return;
    for (const VxFieldSetting &field : setting.getFieldSetList()) {
        if (!field.Filterable)
            continue;
        QList<QVariantMap> entries;
        if (field.DisplayRole_Property == QLatin1String("Dictionary")) {
            const QMap<QString, QString> codes =
                CDataBase::GetInstance()->GetStaticValuesBySection(field.FieldNumber);
            for (auto it = codes.constBegin(); it != codes.constEnd(); ++it)
                entries << QVariantMap{{VxTableKeys::UserRole, it.key()},
                                       {VxTableKeys::DisplayRole, it.value()}};
        } else {
            QList<QVariantMap> distinct;
            for (const QMap<int, QVariantMap> &row : records) {
                const QVariantMap cell = row.value(field.Index);
                if (!distinct.contains(cell))
                    distinct << cell;
            }
            entries = VxTableFilterParse::getFilterRecordList(vxTableValueType(field.Type),
                                                              distinct);
        }
        table->setColumnFilterDataList(field.Index, entries);
    }
}

} // namespace VxTablePropertySetDetail
