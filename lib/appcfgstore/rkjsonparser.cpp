#include "rkjsonparser.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The "result" object of a successful answer, or an empty object.
QJsonObject resultOf(const QByteArray &data, const char *operation)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << operation << error.errorString();
        return QJsonObject();
    }
    if (!doc.isObject())
        return QJsonObject();
    const QJsonObject top = doc.object();
    if (!top.value(QStringLiteral("succeeded")).toBool()) {
        qDebug() << operation << top.value(QStringLiteral("cause")).toVariant().toString();
        return QJsonObject();
    }
    return top.value(QStringLiteral("result")).toObject();
}

QDateTime msToLocal(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

} // namespace

RkJsonParser::RkJsonParser(QObject *parent)
    : QObject(parent)
{
}

void RkJsonParser::clear()
{
    m_items.clear();
    m_pageCount = 0;
    m_totalCount = 0;
}

void RkJsonParser::readData(const QByteArray &data)
{
    clear();
    const QJsonObject result = resultOf(data, "RkJsonParser::readData");
    if (result.isEmpty())
        return;
    parseDataObject(result);
    parseExtendObject(result);
}

void RkJsonParser::parseDataObject(const QJsonObject &result)
{
    const QJsonValue data = result.value(QStringLiteral("data"));
    if (!data.isArray())
        return;
    for (const QJsonValue &element : data.toArray()) {
        if (element.isObject())
            m_items.append(parseItemObject(element.toObject()));
    }
}

void RkJsonParser::parseExtendObject(const QJsonObject &result)
{
    const QJsonValue extend = result.value(QStringLiteral("extend"));
    if (!extend.isObject()) {
        qDebug() << "RkJsonParser::parseExtendObject" << "error";
        return;
    }
    m_pageCount = extend.toObject().value(QStringLiteral("PAGESIZE")).toInt();
    m_totalCount = extend.toObject().value(QStringLiteral("TOTALCOUNT")).toInt();
}

RkInforDef::tag_BaseItem RkJsonParser::parseItemObject(const QJsonObject &object) const
{
    RkInforDef::tag_BaseItem item;
    item.title = object.value(QStringLiteral("title")).toString();
    item.description = object.value(QStringLiteral("description")).toString();
    item.origId = object.value(QStringLiteral("orig_id")).toString();
    item.pubDate = utcTimeTrans(object.value(QStringLiteral("pub_date")));
    item.esTime = utcTimeTrans(object.value(QStringLiteral("es_time")));
    item.updTime = utcTimeTrans(object.value(QStringLiteral("upd_time")));
    item.authors = parseAuthors(object.value(QStringLiteral("authors")));
    item.files = parseFiles(object.value(QStringLiteral("files")));
    item.images = parseImages(object.value(QStringLiteral("images")));
    item.sourceCode = object.value(QStringLiteral("source_code")).toString();
    item.sourceName = object.value(QStringLiteral("source_name")).toString();
    return item;
}

QList<RkInforDef::Author> RkJsonParser::parseAuthors(const QJsonValue &value) const
{
    QList<RkInforDef::Author> list;
    for (const QJsonValue &element : value.toArray())
        list.append(parseSingleAuthor(element));
    return list;
}

QList<RkInforDef::File> RkJsonParser::parseFiles(const QJsonValue &value) const
{
    QList<RkInforDef::File> list;
    for (const QJsonValue &element : value.toArray())
        list.append(parseSingleFile(element));
    return list;
}

QList<RkInforDef::File> RkJsonParser::parseImages(const QJsonValue &value) const
{
    QList<RkInforDef::File> list;
    for (const QJsonValue &element : value.toArray())
        list.append(parseSingleImage(element));
    return list;
}

RkInforDef::Author RkJsonParser::parseSingleAuthor(const QJsonValue &value) const
{
    const QJsonObject o = value.toObject();
    return {o.value(QStringLiteral("author_code")).toString(), o.value(QStringLiteral("author_name")).toString()};
}

RkInforDef::File RkJsonParser::parseSingleFile(const QJsonValue &value) const
{
    const QJsonObject o = value.toObject();
    return {o.value(QStringLiteral("file_id")).toString(), o.value(QStringLiteral("fileurl")).toString(),
            o.value(QStringLiteral("filename")).toString()};
}

RkInforDef::File RkJsonParser::parseSingleImage(const QJsonValue &value) const
{
    const QJsonObject o = value.toObject();
    return {o.value(QStringLiteral("image_id")).toString(), o.value(QStringLiteral("imageurl")).toString(),
            o.value(QStringLiteral("imagename")).toString()};
}

QDateTime RkJsonParser::utcTimeTrans(const QJsonValue &value) const
{
    const qint64 ms = qint64(value.toDouble());
    if (ms <= 0)
        return QDateTime();
    return msToLocal(ms - ms % 1000);
}

RkInforDetailJsonParser::RkInforDetailJsonParser(QObject *parent)
    : QObject(parent)
{
}

void RkInforDetailJsonParser::readData(const QByteArray &data)
{
    m_item = RkNewDetails::Item();
    const QJsonObject result = resultOf(data, "RkInforDetailJsonParser::readData");
    if (result.isEmpty())
        return;
    const QJsonValue detail = result.value(QStringLiteral("data"));
    if (detail.isObject())
        parseDataObject(detail.toObject());
}

void RkInforDetailJsonParser::parseDataObject(const QJsonObject &data)
{
    m_item.author = data.value(QStringLiteral("aut")).toString();
    m_item.content = data.value(QStringLiteral("cont")).toString();
    m_item.publishTime = msToLocal(qint64(data.value(QStringLiteral("pub_dt")).toDouble()));
    m_item.updateTime = msToLocal(qint64(data.value(QStringLiteral("upd_time")).toDouble()));
    m_item.title = data.value(QStringLiteral("tit")).toString();
    m_item.source.clear();
    m_item.summary.clear();
}
