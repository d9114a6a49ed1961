// Record text (compact JSON), order-station details and record filters.

#include <TradeUtils/tradeutils.h>

#include <TradeVocabulary/dazaza_fields.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

QString TradeUtils::TransMap2Str(QVariantMap record, QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromVariant(record);
    if (doc.isNull()) {
        text.clear();
        return QStringLiteral("信息错误，无法转换成指定格式。");
    }
    text = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    return QString();
}

QString TradeUtils::TransStr2Map(QString text, QVariantMap &record)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "TradeUtils_p::TransStr2Map" << "error" << text << error.errorString();
        return QStringLiteral("字符串转换错误");
    }
    if (doc.isNull())
        return QStringLiteral("字符串转化后为空");
    record = doc.toVariant().toMap();
    return QString();
}

QString TradeUtils::TransStr2Variant(const QString &text, QVariant &value)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull()) {
        qInfo() << "TradeUtils_p::TransStr2Variant" << text << error.errorString();
        return QStringLiteral("字符串转换错误");
    }
    value = doc.toVariant();
    return QString();
}

QVariantMap TradeUtils::GetOpDetailFromOpString(QString s)
{
    QVariantMap out;
    const int at = s.indexOf(QLatin1Char('@'));
    const QString head = at < 0 ? s : s.left(at);
    const QString tail = at < 0 ? QString() : s.mid(at + 1);
    if (!head.isEmpty()) {
        const QStringList items = head.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (const QString &item : items) {
            QChar sep;
            if (item.contains(QLatin1Char('=')))
                sep = QLatin1Char('=');
            else if (item.contains(QLatin1Char(':')))
                sep = QLatin1Char(':');
            if (sep.isNull()) {
                out.insert(Dazaza_Fields::System::TerminalType, item.trimmed());
                continue;
            }
            const QStringList parts = item.split(sep, Qt::KeepEmptyParts);
            out.insert(parts.value(0).trimmed(), parts.value(1).trimmed());
        }
    }
    if (!tail.isEmpty()) {
        if (tail.startsWith(Dazaza_Fields::System::VersionInfo)) {
            const QStringList parts = tail.split(QLatin1Char('='), Qt::KeepEmptyParts);
            if (parts.size() >= 2) {
                const QString v = parts.at(1);
                out.insert(Dazaza_Fields::System::VersionInfo, v);
                const QStringList pieces = v.split(QLatin1Char('_'), Qt::SkipEmptyParts);
                if (pieces.size() > 1)
                    out.insert(Dazaza_Fields::System::VersionNo, pieces.at(1));
                if (pieces.size() > 2)
                    out.insert(Dazaza_Fields::System::ModuleName, pieces.at(2));
            }
        } else if (tail.contains(QLatin1Char(';'))) {
            QStringList pieces = tail.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            if (!pieces.isEmpty()) {
                out.insert(Dazaza_Fields::System::VersionInfo, tail);
                pieces.removeFirst();
                if (!pieces.isEmpty())
                    out.insert(Dazaza_Fields::System::VersionNo, pieces.takeFirst());
                if (!pieces.isEmpty())
                    out.insert(Dazaza_Fields::System::ModuleName, pieces.join(QLatin1Char(';')));
            }
        }
    }
    return out;
}

namespace {
QStringList filterTexts(const QVariant &f)
{
    if (f.type() == QVariant::String)
        return {f.toString()};
    if (f.type() == QVariant::StringList)
        return f.toStringList();
    if (f.type() == QVariant::List) {
        QStringList out;
        for (const QVariant &item : f.toList())
            out << item.toString();
        return out;
    }
    return {};
}
} // namespace

bool TradeUtils::IsMapQuatifiedByFilter(const QVariantMap &record, const QVariantMap &filter, QVariantMap &failed,
                                        const QMap<QString, CompareLike::LikeType> &likeTypes)
{
    for (auto it = filter.cbegin(); it != filter.cend(); ++it) {
        const QString &key = it.key();
        if (!record.contains(key)) {
            failed.insert(key, QVariant());
            return false;
        }
        const QVariant value = record.value(key);
        const QStringList texts = filterTexts(it.value());
        bool pass = false;
        if (texts.isEmpty()) {
            pass = value == it.value();
        } else if (texts.size() == 1 && likeTypes.contains(key)) {
            const QString v = value.toString();
            switch (likeTypes.value(key)) {
            case CompareLike::LikeContains: pass = v.contains(texts.first()); break;
            case CompareLike::LikeStartsWith: pass = v.startsWith(texts.first()); break;
            case CompareLike::LikeEndsWith: pass = v.endsWith(texts.first()); break;
            default: pass = false; break;
            }
        } else {
            pass = texts.contains(value.toString());
        }
        if (!pass) {
            failed.insert(key, value);
            return false;
        }
    }
    return true;
}
