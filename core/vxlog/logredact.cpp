#include "logredact.h"

#include <QRegularExpression>
#include <QVariantHash>
#include <QVariantList>

namespace {

// Field keys whose values are secrets.
const char *const kSecretFieldKeys[] = {
    "554",   // user password (sent encoded)
    "925",   // new password
    "10091", // password of the external system
    "10002", // session token
    "10039", // one-time password token
    "11392", // verification code sent by SMS
    "64600", // verification code
    "64170", // access key secret
};

// Parts of key names that mark a secret (compared in lower case).
const char *const kSecretNameParts[] = {"password", "passwd", "pwd", "token", "secret"};

// Short prefixes used by the quick scan: "passw" covers password and passwd.
const char *const kQuickWords[] = {"passw", "pwd", "token", "secret"};

inline ushort lowerAscii(ushort c)
{
    return (c >= 'A' && c <= 'Z') ? ushort(c + ('a' - 'A')) : c;
}

bool matchesAt(const QChar *data, int size, int pos, const char *word)
{
    for (int i = 0; word[i]; ++i) {
        if (pos + i >= size || lowerAscii(data[pos + i].unicode()) != ushort(word[i]))
            return false;
    }
    return true;
}

// A cheap test that lets the common log line pass without any regular
// expression: true when some secret key could occur in the text.
bool mayContainSecret(const QString &text)
{
    const QChar *data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const ushort c = lowerAscii(data[i].unicode());
        if (c == 'p' || c == 't' || c == 's') {
            for (const char *w : kQuickWords) {
                if (ushort(w[0]) == c && matchesAt(data, size, i, w))
                    return true;
            }
        } else if (c >= '0' && c <= '9') {
            for (const char *k : kSecretFieldKeys) {
                if (ushort(k[0]) == c && matchesAt(data, size, i, k))
                    return true;
            }
        }
    }
    return false;
}

bool isValueTerminator(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case ',': case ';': case '&': case '}': case ']': case ')':
    case '"': case '\'': case '<': case '>': case '\\':
        return true;
    default:
        return false;
    }
}

// Finds the value that starts at pos. Returns false when there is nothing to
// mask there; otherwise [begin, end) is the value's content (inside quotes
// when quoted) and next is where scanning goes on.
bool findValue(const QString &text, int pos, int *begin, int *end, int *next)
{
    const int size = text.size();
    if (pos >= size)
        return false;
    const QChar c = text.at(pos);
    if (c == QLatin1Char('\\') && pos + 1 < size && text.at(pos + 1) == QLatin1Char('"')) {
        // an escaped quote inside a quoted text: the value ends at the next \"
        const int close = text.indexOf(QLatin1String("\\\""), pos + 2);
        *begin = pos + 2;
        *end = close < 0 ? size : close;
        *next = close < 0 ? size : close + 2;
        return true;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        int j = pos + 1;
        while (j < size && text.at(j) != c) {
            if (c == QLatin1Char('"') && text.at(j) == QLatin1Char('\\'))
                ++j;
            ++j;
        }
        *begin = pos + 1;
        *end = qMin(j, size);
        *next = qMin(j + 1, size);
        return true;
    }
    if (c == QLatin1Char('{') || c == QLatin1Char('[') || c == QLatin1Char('('))
        return false; // structured value: its members are scanned on their own
    int j = pos;
    while (j < size && !isValueTerminator(text.at(j)))
        ++j;
    if (j == pos)
        return false;
    *begin = pos;
    *end = j;
    *next = j;
    return true;
}

const QRegularExpression &keyExpression()
{
    // 1: a key in Qt's debug form of a map entry, ("key", QVariant(Type, value
    // 2: a key before "=" or ":", optionally quoted (also with escaped quotes)
    static const QRegularExpression re(QStringLiteral(
        "\\(\\s*\"([^\"\\\\]{1,64})\"\\s*,\\s*(?:QVariant\\(\\s*[^,()]{1,40},\\s*)?"
        "|(?<![A-Za-z0-9_.\\-])([A-Za-z0-9_.\\-]{1,64})(?:\\\\?[\"'])?\\s*[:=]\\s*"));
    return re;
}

QVariant redactValue(const QVariant &value);

QVariantList redactList(const QVariantList &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const QVariant &v : list)
        out.append(redactValue(v));
    return out;
}

QVariantHash redactHash(const QVariantHash &hash)
{
    QVariantHash out;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        out.insert(it.key(), VxLog::isSecretKey(it.key()) ? QVariant(VxLog::redactionMask())
                                                          : redactValue(it.value()));
    return out;
}

QVariant redactValue(const QVariant &value)
{
    switch (int(value.type())) {
    case QVariant::Map:
        return VxLog::redactRecord(value.toMap());
    case QVariant::Hash:
        return redactHash(value.toHash());
    case QVariant::List:
        return redactList(value.toList());
    case QVariant::String:
        return VxLog::redactText(value.toString());
    default:
        return value;
    }
}

} // namespace

namespace VxLog {

QString redactionMask()
{
    return QStringLiteral("******");
}

bool isSecretKey(const QString &key)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return false;
    for (const char *f : kSecretFieldKeys) {
        if (k == QLatin1String(f))
            return true;
    }
    for (const char *part : kSecretNameParts) {
        if (k.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QVariantMap redactRecord(const QVariantMap &record)
{
    QVariantMap out;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        out.insert(it.key(), isSecretKey(it.key()) ? QVariant(redactionMask()) : redactValue(it.value()));
    return out;
}

QString redactText(const QString &text)
{
    if (!mayContainSecret(text))
        return text;

    const QRegularExpression &re = keyExpression();
    const QString mask = redactionMask();
    QString out;
    int copied = 0; // text before this position is already in out
    int pos = 0;
    while (pos < text.size()) {
        const QRegularExpressionMatch m = re.match(text, pos);
        if (!m.hasMatch())
            break;
        const QString key = m.capturedLength(1) > 0 ? m.captured(1) : m.captured(2);
        pos = m.capturedEnd();
        int begin = 0, end = 0, next = 0;
        if (!isSecretKey(key) || !findValue(text, pos, &begin, &end, &next))
            continue;
        if (out.isEmpty())
            out.reserve(text.size() + mask.size());
        out.append(text.midRef(copied, begin - copied));
        out.append(mask);
        copied = end;
        pos = qMax(next, pos);
    }
    if (copied == 0)
        return text;
    out.append(text.midRef(copied));
    return out;
}

} // namespace VxLog
