#pragma once

// The vocabulary of the framework's tables: keys of a column map in a head
// list, role keys of a cell map, the field ids of the leading columns and the
// serial-number setting.
//
// A head list is a QList<QVariantMap>, one map per column in shown order. A
// record (one row) is a QMap<int, QVariantMap> from field id to cell map; a
// cell map is keyed by the decimal text of Qt item-role numbers.

#include <QtCore/QString>

namespace VxTableKeys {

// Keys of a column map.
inline const QString HeadDisplayRole = QStringLiteral("Head_DisplayRole");
inline const QString HeadUserRole = QStringLiteral("Head_UserRole");
inline const QString HeadShowRole = QStringLiteral("Head_ShowRole");
inline const QString HeadColumnIndex = QStringLiteral("Head_ColumnIndex");
inline const QString HeadGroupId = QStringLiteral("Head_GroupId");
inline const QString HeadGroupName = QStringLiteral("Head_GroupName");

// Role keys of a cell map.
inline const QString DisplayRole = QStringLiteral("0");     // the value shown
inline const QString ToolTipRole = QStringLiteral("3");     // tooltip text
inline const QString UserRole = QStringLiteral("256");      // the raw value
inline const QString CustomRole = QStringLiteral("257");    // a further value
inline const QString ExportViewRole = QStringLiteral("259"); // the value exported
inline const QString EnabledRole = QStringLiteral("262");   // check-box cell: enabled flag
inline const QString SortRole = QStringLiteral("263");      // the sort value

// Names of the cell roles in column files, each standing for the role key
// above of the same name.
inline const QString ITEM_DISPLAYROLE = QStringLiteral("ITEM_DISPLAYROLE");
inline const QString ITEM_USERROLE = QStringLiteral("ITEM_USERROLE");
inline const QString ITEM_CUSTOMROLE = QStringLiteral("ITEM_CUSTOMROLE");
inline const QString ITEM_EXPORTVIEWROLE = QStringLiteral("ITEM_EXPORTVIEWROLE");

// Field ids of the leading columns and of the check-box cell of a record.
constexpr int CheckBoxColumnId = -2;
constexpr int SerialNumberColumnId = -1;
constexpr int CheckBoxCellId = -1;

} // namespace VxTableKeys

namespace VxViewModel {

// Whether and how a table numbers its rows in a leading column. Values below
// SerialNumAscending show no serial-number column.
enum SerialNumColumnOrder {
    SerialNumNone = 1,
    SerialNumAscending = 2,
    SerialNumDescending = 3
};

} // namespace VxViewModel
