#pragma once

#include "../http/rkhttpresult.h"
#include "../webapiclient_global.h"

#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkReply;
struct _HttpInfo;

// One bookmark or folder.
struct tagBookMarksItem
{
    qint64 id = -1;
    QString bmName;
    QUrl bmUrl;
    QString bmDes;
    qint64 pId = -1;
    QString bmTyp;
    bool isCat = false;
    qint64 updTime = 0;
    qint64 grdTime = 0;
    qint32 sn = -1;
};
using BookMarksItem = tagBookMarksItem;
Q_DECLARE_METATYPE(BookMarksItem)

enum BOOKMARKS_OPTION {
    BOOKMARKS_GET_LIST = 0,
    BOOKMARKS_UPDATE = 1,
    BOOKMARKS_SAVE_LIST = 2,
    BOOKMARKS_SAVE = 3,
    BOOKMARKS_DELETE = 4,
    BOOKMARKS_SORT = 5,
    BOOKMARKS_GET = 6
};
Q_DECLARE_METATYPE(BOOKMARKS_OPTION)

enum HTTP_REQ_TYPE { HTTP_REQ_ENDPOINT = 0, HTTP_REQ_SERVICE = 1 };

// The bookmark client: list, read, save, update, delete and move
// bookmarks on the user service; every answer is one signalResultData.
// The older way (list and delete) carries the application token in its
// query and goes to https addresses only (http on loopback).
class WEBAPICLIENT_EXPORT RkBookMarksApi : public QObject
{
    Q_OBJECT

public:
    explicit RkBookMarksApi(QObject *parent = nullptr);

    void getBookmarkList(const QString &type, const QString &range, bool endpoint = false);
    void getBookmark(const QString &id);
    void addBookmarkItem(const tagBookMarksItem &item);
    void updateBookmark(const tagBookMarksItem &item);
    void saveBookmarkList(const QList<tagBookMarksItem> &items);
    void delBookmark(const QStringList &ids);
    void sortBookmark(const tagBookMarksItem &item, const QString &first, const QString &second);
    void setHttpWay(HTTP_REQ_TYPE way) { m_way = way; }

    void execNewPostData(const QUrl &url, const QString &body, BOOKMARKS_OPTION type);
    void execPostData(const QUrl &url, const QString &query, BOOKMARKS_OPTION type);
    void execPostData(const QUrl &url, const QMap<QString, QString> &fields, BOOKMARKS_OPTION type);
    static QByteArray getQrandMd5();

signals:
    void signalBooksHttpresult(const QByteArray &data);
    void signalResultData(BOOKMARKS_OPTION type, const tag_HttpResut &httpResult);

public slots:
    void readHttpJson(const QByteArray &data, const BOOKMARKS_OPTION &type);
    void slotReplyData(QNetworkReply *reply, const BOOKMARKS_OPTION &type);

private:
    QUrl getFixedUrl(const QString &service) const;
    void write(const QList<tagBookMarksItem> &items, QString &out) const;
    void postTemplate(const _HttpInfo &http, const QStringList &values, BOOKMARKS_OPTION type);

    QNetworkAccessManager m_manager;
    HTTP_REQ_TYPE m_way = HTTP_REQ_ENDPOINT;
};
