#pragma once

#include "appcfgstore_global.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

namespace RkInforDef {

struct Author
{
    QString authorCode;
    QString authorName;
};

struct File
{
    QString fileId;
    QString fileUrl;
    QString fileName;
};

struct DetailRow
{
    QString text1, text2, text3, text4, text5, text6;
};

struct tag_BaseItem
{
    qint64 itemNo = -1;
    QString origId;
    QString title;
    QString description;
    QList<Author> authors;
    QList<File> files;
    QList<File> images;
    QList<QPair<QString, QString>> codePairs;
    QList<DetailRow> detailRows;
    QDateTime pubDate;
    QDateTime updTime;
    QDateTime esTime;
    QString sourceName;
    QString sourceCode;
};

} // namespace RkInforDef

namespace RkNewDetails {

struct Item
{
    QString author;
    QString title;
    QString content;
    QString source;
    QString summary;
    QDateTime publishTime;
    QDateTime updateTime;
};

} // namespace RkNewDetails

// Reads a list answer of the information services.
class APPCFGSTORE_EXPORT RkJsonParser : public QObject
{
    Q_OBJECT

public:
    explicit RkJsonParser(QObject *parent = nullptr);

    void readData(const QByteArray &data);
    QList<RkInforDef::tag_BaseItem> items() const { return m_items; }
    int pageCount() const { return m_pageCount; }
    int totalCount() const { return m_totalCount; }

private:
    void clear();
    void parseDataObject(const QJsonObject &result);
    void parseExtendObject(const QJsonObject &result);
    RkInforDef::tag_BaseItem parseItemObject(const QJsonObject &object) const;
    QList<RkInforDef::Author> parseAuthors(const QJsonValue &value) const;
    QList<RkInforDef::File> parseFiles(const QJsonValue &value) const;
    QList<RkInforDef::File> parseImages(const QJsonValue &value) const;
    RkInforDef::Author parseSingleAuthor(const QJsonValue &value) const;
    RkInforDef::File parseSingleFile(const QJsonValue &value) const;
    RkInforDef::File parseSingleImage(const QJsonValue &value) const;
    QDateTime utcTimeTrans(const QJsonValue &value) const;

    QList<RkInforDef::tag_BaseItem> m_items;
    int m_pageCount = -1;
    int m_totalCount = -1;
};

// Reads a detail answer of the information services.
class APPCFGSTORE_EXPORT RkInforDetailJsonParser : public QObject
{
    Q_OBJECT

public:
    explicit RkInforDetailJsonParser(QObject *parent = nullptr);

    void readData(const QByteArray &data);
    RkNewDetails::Item getDetails() const { return m_item; }

private:
    void parseDataObject(const QJsonObject &data);

    RkNewDetails::Item m_item;
};
