#include "vxpasswordcodec.h"

namespace VxPasswordCodec {

namespace {

constexpr int kFirst = 32;
constexpr int kCount = 95;

const char kDefaultTable[] =
    "k;Q5]x`Z-w3G!rT~N8e{V0oJ?a@Ls=6Cg}Y(b/Hf1^Up*n9.IcDm'tR<h4_Kq2|z,A>XvS+i%$O7&u\"#jEPy)W:[BMlF d\\";
static_assert(sizeof(kDefaultTable) == kCount + 1, "the table holds 95 characters");

bool isPermutation(const QByteArray &candidate)
{
    if (candidate.size() != kCount)
        return false;
    bool seen[kCount] = {};
    for (char c : candidate) {
        const int code = static_cast<unsigned char>(c) - kFirst;
        if (code < 0 || code >= kCount || seen[code])
            return false;
        seen[code] = true;
    }
    return true;
}

} // namespace

QByteArray defaultTable()
{
    return QByteArray(kDefaultTable, kCount);
}

QByteArray table(const QString &configured)
{
    const QByteArray candidate = configured.toLatin1();
    return configured.size() == kCount && isPermutation(candidate) ? candidate : defaultTable();
}

QString encode(const QString &password, const QByteArray &table)
{
    if (table.size() != kCount)
        return QString();
    QByteArray bytes;
    bytes.reserve(password.size());
    for (QChar c : password) {
        const int code = c.unicode();
        if (code < kFirst || code >= kFirst + kCount)
            return QString();
        bytes.append(table.at(code - kFirst));
    }
    return QString::fromLatin1(bytes.toBase64());
}

QString decode(const QString &wire, const QByteArray &table)
{
    if (table.size() != kCount || wire.isEmpty())
        return QString();
    const auto parsed = QByteArray::fromBase64Encoding(wire.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!parsed || parsed.decoded.isEmpty())
        return QString();
    QString text;
    text.reserve(parsed.decoded.size());
    for (char b : parsed.decoded) {
        const int index = table.indexOf(b);
        if (index < 0)
            return QString();
        text.append(QChar(kFirst + index));
    }
    return text;
}

} // namespace VxPasswordCodec
