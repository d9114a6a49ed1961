#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QVariantMap>

// Builds the choices a filterable column offers in its header from the cells
// the column holds: distinct texts for text columns, up to a handful of value
// ranges for numeric columns and calendar-aligned periods for date and time
// columns. A range or period entry holds only its label under "0", "lower —
// upper"; a text entry holds the label under "0" and the cell's "256".
class VXWIDGET_EXPORT VxTableFilterParse
{
public:
    VxTableFilterParse();

    // `type` is the column's variant type id; an unhandled type, or cells
    // with nothing to divide, give an empty list.
    static QList<QVariantMap> getFilterRecordList(int type, const QList<QVariantMap> &cells);

private:
    static void getDateFilterRecord(int type, const QList<QVariantMap> &cells,
                                    QList<QVariantMap> &records);
    static bool getMaxAndMinDate(int type, const QList<QVariantMap> &cells, QDateTime &minDate,
                                 QDateTime &maxDate);
    static void appendDateRecord(const QDateTime &start, const QDateTime &end, int type,
                                 QList<QVariantMap> &records);

    static void accordingMinuteSplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                         int parts, int type, QList<QVariantMap> &records);
    static void accordingHourSplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                       int parts, int type, QList<QVariantMap> &records);
    static void accordingDaySplitDate(QDateTime &start, QDateTime &end, qint64 amount, int parts,
                                      int type, QList<QVariantMap> &records);
    static void according10DaySplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                        int parts, int type, QList<QVariantMap> &records);
    static void according15DaySplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                        int parts, int type, QList<QVariantMap> &records);
    static void accordingMonthSplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                        int parts, int type, QList<QVariantMap> &records);
    static void accordingYearSplitDate(QDateTime &start, QDateTime &end, qint64 amount,
                                       int parts, int type, QList<QVariantMap> &records);
};
