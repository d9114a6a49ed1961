#pragma once

#include "../webapiclient_global.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One news entry; the list neither reads, sorts nor checks its fields.
struct Item
{
    QString text1;
    QString text2;
    QDateTime time;
};
using RkBaseItem = Item;
Q_DECLARE_METATYPE(RkBaseItem)

// The in-memory list of latest news, newest first.
class WEBAPICLIENT_EXPORT RkLatestNews : public QObject
{
    Q_OBJECT

public:
    RkLatestNews();
    static RkLatestNews *instance();

    void setNewsList(const QList<Item> &list);
    void addNewsList(const QList<Item> &list);
    void clearNewsList();
    const QList<Item> &getNewsList() const { return m_list; }

signals:
    void signalSetNewsList();
    void signalAddNews(const QList<RkBaseItem> &list);
    void signalClearNews();

private:
    QList<Item> m_list;
};
