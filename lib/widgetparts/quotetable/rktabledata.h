#pragma once

#include "../widgetparts_global.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// Sort direction of a quote-table column.
enum RkHeaderSort {
    SortNone = 0,
    SortAsc = 1,
    SortDesc = 2,
};

// One row of the quote table: one security with its display texts.
struct WIDGETPARTS_EXPORT _TableData
{
    int tag = -1;
    QString id;
    QString code;
    QString name;
    int market = 0;
    int riseFall = 2; // 0 up, 1 down, anything else neither
    QMap<QString, QString> values;

    // Same security: id, code and market all equal.
    bool sameRow(const _TableData &other) const
    {
        return market == other.market && code == other.code && id == other.id;
    }
    // "code-market", the key of a quote subscription.
    QString subscriptionKey() const;
};
typedef _TableData TableData;

// A request of the table to its owner: a window of rows to subscribe, or
// the whole list in a new order.
struct WIDGETPARTS_EXPORT _SubPageData
{
    int start = 0;
    int count = 0;
    QString blockId;
    QString feild;
    int sort = SortNone;
};
typedef _SubPageData SubPageData;

// Next direction of a clicked header: none and descending go ascending,
// ascending goes descending; other values stay.
WIDGETPARTS_EXPORT int rkNextHeaderSort(int state);

Q_DECLARE_METATYPE(TableData)
Q_DECLARE_METATYPE(SubPageData)
