#include "rklatestnews.h"

RkLatestNews::RkLatestNews()
{
    qRegisterMetaType<RkBaseItem>("RkBaseItem");
    qRegisterMetaType<QList<RkBaseItem>>("QList<RkBaseItem>");
}

RkLatestNews *RkLatestNews::instance()
{
    static RkLatestNews news;
    return &news;
}

void RkLatestNews::setNewsList(const QList<Item> &list)
{
    m_list.clear();
    if (list.isEmpty())
        return;
    m_list = list;
    emit signalSetNewsList();
}

void RkLatestNews::addNewsList(const QList<Item> &list)
{
    emit signalAddNews(list);
    for (int i = list.size() - 1; i >= 0; --i)
        m_list.prepend(list.at(i));
}

void RkLatestNews::clearNewsList()
{
    m_list.clear();
    emit signalClearNews();
}
