#pragma once

// The list rules of the column filter pop-up, kept apart from the widget so
// that the pop-up and its tests share one definition: which entries a column
// offers, how saved filters pre-check them, the select-all row, searching,
// and what a choice turns into (value cells or condition groups).
//
// A list row is a table-model record: field 0 holds the value cell, the check
// state is the bool at row[-1]["256"].

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

namespace VxViewFilterDetail {

using Record = QMap<int, QVariantMap>;

// The select-all caption.
VXWIDGET_EXPORT QString selectAllText();
// The text of a list row: its field-0 "256" text, else "0" text, else "257" text.
VXWIDGET_EXPORT QString entryText(const Record &row);
VXWIDGET_EXPORT bool isChecked(const Record &row);
VXWIDGET_EXPORT void setChecked(Record &row, bool checked);
// True when every entry is checked, also for no entries.
VXWIDGET_EXPORT bool allChecked(const QList<Record> &entries);
// The select-all row with a check state.
VXWIDGET_EXPORT Record selectAllRow(bool checked);
// The select-all row without a check state (shown after a search change).
VXWIDGET_EXPORT Record plainSelectAllRow();

// A column's entries: the configured rows, or the value ranges/texts of the
// distinct cells when there are none; one entry per entry text (the first),
// in candidate order, pre-checked from the current filter groups.
VXWIDGET_EXPORT QList<Record> buildEntries(int valueType, const QList<QVariantMap> &distinctCells,
                                           const QList<QList<QVariantMap>> &currentGroups,
                                           const QList<Record> &dataRows);

// Applies a check change of list row `listRow` (row number `row`) to the
// entries. Returns true when it was the select-all row (all entries changed).
VXWIDGET_EXPORT bool applyCheck(QList<Record> &entries, int row, const Record &listRow, bool checked);

// The rows a search shows: the plain select-all row and the entries whose
// display text contains `text` (all entries for an empty text).
VXWIDGET_EXPORT QList<Record> searchRows(const QList<Record> &entries, const QString &text);

// The checked entries' value cells, each with its display text as "13400".
VXWIDGET_EXPORT QList<QVariantMap> checkedValueCells(const QList<Record> &entries);
// Condition groups for the checked entries of a column of `valueType`.
VXWIDGET_EXPORT QList<QList<QVariantMap>> filterConditionGroups(int valueType, const QList<Record> &entries);

} // namespace VxViewFilterDetail
