#include "rkjsontemplate.h"
#include "rkserviceconfig.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

const QLoggingCategory &appcfgstoreLog()
{
    static const QLoggingCategory category("appcfgstore");
    return category;
}

namespace RkRequestText {

QString escapeJsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString fill(const QString &tpl, const QStringList &values)
{
    QString out;
    out.reserve(tpl.size() + 64);
    bool inString = false;
    for (int i = 0; i < tpl.size(); ++i) {
        const QChar c = tpl.at(i);
        if (c == QLatin1Char('"')) {
            // A quote counts unless an odd run of backslashes precedes it.
            int slashes = 0;
            for (int j = i - 1; j >= 0 && tpl.at(j) == QLatin1Char('\\'); --j)
                ++slashes;
            if (slashes % 2 == 0)
                inString = !inString;
            out += c;
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < tpl.size() && tpl.at(i + 1).isDigit()) {
            int number = tpl.at(i + 1).digitValue();
            int length = 1;
            if (i + 2 < tpl.size() && tpl.at(i + 2).isDigit()) {
                const int two = number * 10 + tpl.at(i + 2).digitValue();
                if (two >= 1 && two <= values.size()) {
                    number = two;
                    length = 2;
                }
            }
            if (number >= 1 && number <= values.size()) {
                const QString &value = values.at(number - 1);
                out += inString ? escapeJsonString(value) : value;
                i += length;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString maskJsonMembers(const QByteArray &json, const QStringList &members)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return QStringLiteral("<%1 bytes>").arg(json.size());
    QJsonObject object = doc.object();
    for (const QString &member : members) {
        if (object.contains(member))
            object.insert(member, QStringLiteral("***"));
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool isSecretHeader(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    return lower.contains("token") || lower == "cookie" || lower == "set-cookie"
        || lower == "authorization";
}

bool isSafeForSecrets(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void prepare(QNetworkRequest &request)
{
    request.setSslConfiguration(RkServiceConfig::instance()->getSslConfig());
    request.setTransferTimeout(RkServiceConfig::instance()->transferTimeout());
}

} // namespace RkRequestText
