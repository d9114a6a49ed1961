#pragma once

#include "vxgridsetting.h"

#include <vxwidget/vxwidget_global.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVariantMap>

class VxTableView;

// Applies a grid setting to a table: configures the view's columns, turns
// records (field key -> value) into row maps (column Index -> cell map keyed
// by role number text) with typed, display and export values, builds a row's
// key text and fills the header filter lists of filterable columns.
class VXWIDGET_EXPORT VxTablePropertySet
{
public:
    VxTablePropertySet();

    static void setTableViewProperty(const VxGridSetting &setting, VxTableView *table);
    // Appends one row map per record to `rows`; rows already there stay.
    static void setTableRecordData(const VxGridSetting &setting, const QList<QVariantMap> &records,
                                   QList<QMap<int, QVariantMap>> &rows);
    static void setTableSingleRecordData(const VxGridSetting &setting, const QVariantMap &record,
                                         QMap<int, QVariantMap> &row);
    // The typed values of the key columns, in grid order, joined with nothing.
    static QString getRecordKeyString(const VxGridSetting &setting,
                                      const QMap<int, QVariantMap> &row);
    static void setViewFilterList(const VxGridSetting &setting,
                                  const QList<QMap<int, QVariantMap>> &records,
                                  VxTableView *table);

private:
    static QString getRealRole(const QString &role);
    static int translateValueType(const QString &type);
    static void handleMsgValueTypeAndProperty(const QVariant &value, QVariantMap &cell,
                                              const VxFieldSetting &field);
    static void handleDisplayMsgValueProperty(QString &display, QVariantMap &cell,
                                              const VxFieldSetting &field);
    static void handleUserQStringMsgValueProperty(const QVariant &value, QVariantMap &cell,
                                                  const VxFieldSetting &field);
    static void handleUserIntMsgValueProperty(const QVariant &value, QVariantMap &cell,
                                              const VxFieldSetting &field);
    static void handleUserDoubleMsgValueProperty(const QVariant &value, QVariantMap &cell,
                                                 const VxFieldSetting &field);
    static void handleUserLongLongMsgValueProperty(const QVariant &value, QVariantMap &cell,
                                                   const VxFieldSetting &field);
    static void handleExportViewRoleProperty(const QString &display, const QVariant &value,
                                             QVariantMap &cell, const VxFieldSetting &field);
};

// The variant type id a column's Type text stands for (text when unknown).
VXWIDGET_EXPORT int vxTableValueType(const QString &type);
