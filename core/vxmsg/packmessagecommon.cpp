#include "packmessagecommon.h"

#include "groupcodec_p.h"

#include <vxdefine/quorix_fields.h>
#include <vxutils/vxuuid.h>

#include <QRandomGenerator>
#include <QVector>

#include <cmath>

namespace {

// Key of the login name in row 0 (the business vocabulary's
// System::loginName, which this library does not link).
const QString kLoginNameKey = QStringLiteral("11440");

// ---- scalar texts ------------------------------------------------------------
//
// Packing turns numbers, bools and characters into the text QVariant::toString
// gives them. The same texts are made here without the detour through the
// variant's converter, and small integers (flags, codes, lot counts) come from
// a table of shared strings, so packing a typical row allocates little.

constexpr int kSmallMin = -128;
constexpr int kSmallMax = 1023;

const QString *smallIntegerTexts()
{
    static const QVector<QString> texts = [] {
        QVector<QString> t;
        t.reserve(kSmallMax - kSmallMin + 1);
        for (int i = kSmallMin; i <= kSmallMax; ++i)
            t.append(QString::number(i));
        return t;
    }();
    return texts.constData();
}

QString unsignedText(quint64 value, bool negative)
{
    ushort buffer[21];
    ushort *end = buffer + 21;
    ushort *p = end;
    do {
        *--p = ushort('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (negative)
        *--p = ushort('-');
    return QString(reinterpret_cast<const QChar *>(p), int(end - p));
}

QString integerText(qint64 value)
{
    if (value >= kSmallMin && value <= kSmallMax)
        return smallIntegerTexts()[value - kSmallMin];
    if (value < 0)
        return unsignedText(quint64(0) - quint64(value), true);
    return unsignedText(quint64(value), false);
}

QString scalarText(const QVariant &value)
{
    const void *data = value.constData();
    switch (value.userType()) {
    case QMetaType::Bool: {
        static const QString yes = QStringLiteral("true");
        static const QString no = QStringLiteral("false");
        return *static_cast<const bool *>(data) ? yes : no;
    }
    case QMetaType::Int:
        return integerText(*static_cast<const int *>(data));
    case QMetaType::UInt:
        return integerText(*static_cast<const uint *>(data));
    case QMetaType::LongLong:
        return integerText(*static_cast<const qlonglong *>(data));
    case QMetaType::ULongLong: {
        const qulonglong v = *static_cast<const qulonglong *>(data);
        return v <= qulonglong(kSmallMax) ? integerText(qint64(v)) : unsignedText(v, false);
    }
    case QMetaType::Double: {
        // Whole numbers below a million print as integers in Qt's shortest
        // form ("-0" as "0"); everything else takes Qt's own conversion.
        const double d = *static_cast<const double *>(data);
        if (d > -1e6 && d < 1e6 && d == double(qint64(d)))
            return integerText(qint64(d));
        return value.toString();
    }
    case QMetaType::QChar:
        return QString(*static_cast<const QChar *>(data));
    default:
        return value.toString();
    }
}

// "-" and a random (version 4) UUID in 32 lower-case hex digits, the tail
// CVxUUID::GetUuid puts after the login name. The bits come from the
// process's seeded generator rather than the system source, which costs a
// microsecond a draw on the path of every request.
QString idTail()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    uchar bytes[16];
    for (int i = 0; i < 4; ++i) {
        for (int b = 0; b < 4; ++b)
            bytes[i * 4 + b] = uchar(words[i] >> (24 - 8 * b));
    }
    bytes[6] = uchar((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = uchar((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char hex[] = "0123456789abcdef";
    QString text(33, Qt::Uninitialized);
    QChar *out = text.data();
    out[0] = QLatin1Char('-');
    for (int i = 0; i < 16; ++i) {
        out[1 + 2 * i] = QLatin1Char(hex[bytes[i] >> 4]);
        out[2 + 2 * i] = QLatin1Char(hex[bytes[i] & 0x0F]);
    }
    return text;
}

// QString::number(value, 'f', precision). A value that precision decimals
// hold exactly (prices, amounts: value * 10^precision comes out a whole
// number well inside a double's integer range) is written out directly; the
// rest take Qt's conversion. Inside that range the product is within an
// eighth of the whole number, so both round to the same digits.
QString fixedText(double value, int precision)
{
    static const double scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr double kLimit = 1125899906842624.0; // 2^50
    if (precision >= 0 && precision <= 9 && !std::signbit(value)) {
        const double scaled = value * scales[precision];
        if (scaled < kLimit && scaled == std::floor(scaled)) {
            ushort buffer[32];
            ushort *end = buffer + 32;
            ushort *p = end;
            quint64 n = quint64(scaled);
            int digits = 0;
            do {
                if (digits == precision && precision > 0)
                    *--p = ushort('.');
                *--p = ushort('0' + n % 10);
                n /= 10;
                ++digits;
            } while (n != 0 || digits <= precision);
            return QString(reinterpret_cast<const QChar *>(p), int(end - p));
        }
    }
    return QString::number(value, 'f', precision);
}

enum class PackAction { Keep, Drop, Text, Group };

inline PackAction packAction(const QVariant &value, bool groupFlag)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return PackAction::Drop;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
        return PackAction::Text;
    case QMetaType::QVariantList:
        return groupFlag ? PackAction::Group : PackAction::Keep;
    default:
        return PackAction::Keep;
    }
}

using Row = QVector<QPair<QString, QVariant>>;

// QString's own order (UTF-16 code units, then length), inline: field keys
// are short, and a call per comparison would cost more than the comparison.
inline bool keyLess(const QString &a, const QString &b)
{
    const QChar *p = a.constData();
    const QChar *q = b.constData();
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        if (p[i] != q[i])
            return p[i].unicode() < q[i].unicode();
    }
    return a.size() < b.size();
}

// Position of the first entry whose key is not less than key. A key that
// follows the one written last (keys written in ascending order) is placed
// with two comparisons.
int lowerBound(const Row &row, const QString &key, int hint = -1)
{
    int low = 0;
    int high = row.size();
    if (hint >= 0 && hint < high && keyLess(row.at(hint).first, key)) {
        if (hint + 1 == high || !keyLess(row.at(hint + 1).first, key))
            return hint + 1;
        low = hint + 1;
    } else if (high > 0 && keyLess(row.at(high - 1).first, key)) {
        return high;
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (keyLess(row.at(middle).first, key))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool holds(const Row &row, int at, const QString &key)
{
    return at < row.size() && !keyLess(key, row.at(at).first);
}

// Sets key in row; returns where the entry is, a hint for the next write.
int setEntry(Row &row, const QString &key, const QVariant &value, int hint = -1)
{
    const int at = lowerBound(row, key, hint);
    if (holds(row, at, key))
        row[at].second = value;
    else
        row.insert(at, qMakePair(key, value));
    return at;
}

// Room for a typical row, so filling it does not grow it step by step.
Row newRow()
{
    Row row;
    row.reserve(24);
    return row;
}

// The packed form of one row, laid out in key order (each entry goes in
// after the last one, without a search).
QVariantMap packRow(const Row &row, bool groupFlag)
{
    QVariantMap out;
    for (const auto &entry : row) {
        const QVariant &value = entry.second;
        switch (packAction(value, groupFlag)) {
        case PackAction::Keep:
            out.insert(out.cend(), entry.first, value);
            break;
        case PackAction::Drop:
            break;
        case PackAction::Text:
            out.insert(out.cend(), entry.first, scalarText(value));
            break;
        case PackAction::Group: {
            const QVariantList list = value.toList();
            if (!list.isEmpty())
                out.insert(out.cend(), entry.first, vxmsg::encodeGroup(entry.first, list));
            break;
        }
        }
    }
    return out;
}

} // namespace

CPackMessageCommon::CPackMessageCommon()
    : m_currentRow(0)
    , m_idPending(true)
    , m_idLogin(CVxUUID::GetInstance()->getLoginName())
{
    m_rows.append(newRow());
    m_rows.first().append(qMakePair(kLoginNameKey, QVariant(m_idLogin)));
}

// A copy carries the same id as its original.
CPackMessageCommon::CPackMessageCommon(const CPackMessageCommon &other)
    : m_currentRow(other.m_currentRow)
    , m_idPending(false)
    , m_idLogin(other.m_idLogin)
{
    other.stampId();
    m_rows = other.m_rows;
}

CPackMessageCommon &CPackMessageCommon::operator=(const CPackMessageCommon &other)
{
    if (this != &other) {
        other.stampId();
        m_currentRow = other.m_currentRow;
        m_rows = other.m_rows;
        m_idPending = false;
        m_idLogin = other.m_idLogin;
    }
    return *this;
}

CPackMessageCommon::~CPackMessageCommon() = default;

// The id names the login of the packer's construction, as a stamp made then
// would.
void CPackMessageCommon::stampId() const
{
    if (!m_idPending)
        return;
    m_idPending = false;
    setEntry(m_rows.first(), Quorix_Fields::System::clientMsgID, m_idLogin + idTail());
}

void CPackMessageCommon::keyWritten(const QString &key)
{
    if (m_idPending && m_currentRow == 0 && key.size() == Quorix_Fields::System::clientMsgID.size()
        && key == Quorix_Fields::System::clientMsgID)
        m_idPending = false;
}

int CPackMessageCommon::AddRow()
{
    m_rows.append(newRow());
    ++m_currentRow;
    return 0;
}

int CPackMessageCommon::AddVaule(QString key, QVariant value)
{
    if (value.isNull())
        return -1;
    keyWritten(key);
    m_lastAt = setEntry(m_rows[m_currentRow], key, value, m_lastAt);
    return 0;
}

int CPackMessageCommon::AddVaule(QString key, double value, int precision)
{
    return AddVaule(key, QVariant(fixedText(value, precision)));
}

int CPackMessageCommon::AddRowVaule(const QMap<QString, QVariant> &row)
{
    Row &current = m_rows[m_currentRow];
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        keyWritten(it.key());
        m_lastAt = setEntry(current, it.key(), it.value(), m_lastAt);
    }
    return 0;
}

bool CPackMessageCommon::SetCurrentRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    m_currentRow = row;
    return true;
}

QVariant CPackMessageCommon::GetValue(QString key) const
{
    if (m_idPending && m_currentRow == 0 && key == Quorix_Fields::System::clientMsgID)
        stampId();
    const Row &row = m_rows.at(m_currentRow);
    const int at = lowerBound(row, key);
    return holds(row, at, key) ? row.at(at).second : QVariant(0);
}

int CPackMessageCommon::GetRowCount() const
{
    return m_rows.size();
}

void CPackMessageCommon::delValue(const QString &key)
{
    keyWritten(key);
    Row &row = m_rows[m_currentRow];
    const int at = lowerBound(row, key);
    if (holds(row, at, key))
        row.remove(at);
}

const QVariant CPackMessageCommon::GetPackedMsg(bool groupFlag) const
{
    stampId();
    QVariantList packed;
    packed.reserve(m_rows.size());
    for (const Row &row : qAsConst(m_rows))
        packed.append(packRow(row, groupFlag));
    return packed;
}
