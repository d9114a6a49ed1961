#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <widgetparts/rktabledata.h>

// Sample data of the widget gallery: what a trader sees on an ordinary
// morning, so that every widget is judged with realistic content.
namespace gallery {

using Record = QMap<int, QVariantMap>;
using RecordList = QList<Record>;

// One cell: the text shown and the value kept; a valid colour paints the text.
QVariantMap cell(const QVariant &value, const QString &text = QString(), const QColor &colour = QColor());

// Head lists and rows of the order and trade tables; the trade table groups
// its price, quantity and amount under one caption.
QList<QVariantMap> orderHeads();
RecordList orders(const QColor &buy, const QColor &sell);
QList<QVariantMap> tradeHeads();
RecordList trades(const QColor &buy, const QColor &sell);

// Algorithm instances under their algorithms, linked by field 2.
QList<QVariantMap> algoHeads();
RecordList algoTree();

// Rows of the data terminal's quote table (the stock template's columns).
QList<_TableData> quoteRows();

// The parameter descriptions of an order form.
QList<QVariantMap> orderFormDescriptions();

} // namespace gallery
