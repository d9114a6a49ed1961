#include "queryexecuteitems.h"

NonPageQueryExecuteItem::NonPageQueryExecuteItem(QObject *parent)
    : IDazazaQueryExecuteItem(parent)
{
}

void NonPageQueryExecuteItem::processDataHeadLine(QMap<QString, QVariant> &row)
{
    headLine = row;
}

bool NonPageQueryExecuteItem::postProcessDataList(QList<QMap<QString, QVariant>> &rows)
{
    resultRows.append(rows);
    return true;
}

PageQueryExecuteItem::PageQueryExecuteItem(QObject *parent)
    : IDazazaQueryExecuteItem(parent)
{
}

bool PageQueryExecuteItem::postProcessDataList(QList<QMap<QString, QVariant>> &rows)
{
    resultRows.append(rows);
    return true;
}

PosQueryExecuteItem::PosQueryExecuteItem(QObject *parent)
    : IDazazaQueryExecuteItem(parent)
{
}

bool PosQueryExecuteItem::postProcessDataList(QList<QMap<QString, QVariant>> &rows)
{
    resultRows.append(rows);
    return true;
}

RequestSendExecuteItem::RequestSendExecuteItem(QObject *parent)
    : NonPageQueryExecuteItem(parent)
{
}

RequestListSendExecuteItem::RequestListSendExecuteItem(QObject *parent)
    : RequestSendExecuteItem(parent)
{
}
