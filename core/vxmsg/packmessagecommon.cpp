#include "packmessagecommon.h"

#include "groupcodec_p.h"
#include "rowmap_p.h"

#include <vxdefine/quorix_fields.h>
#include <vxutils/vxuuid.h>

#include <QRandomGenerator>
#include <QVector>

#include <cmath>
#include <vector>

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

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Writes n / 10^decimals ("-" in front when negative) in fixed notation.
QString decimalText(quint64 n, int decimals, bool negative)
{
    ushort buffer[32];
    ushort *end = buffer + 32;
    ushort *p = end;
    int digits = 0;
    do {
        if (digits == decimals && decimals > 0)
            *--p = ushort('.');
        *--p = ushort('0' + n % 10);
        n /= 10;
        ++digits;
    } while (n != 0 || digits <= decimals);
    if (negative)
        *--p = ushort('-');
    return QString(reinterpret_cast<const QChar *>(p), int(end - p));
}

// Qt's shortest text of a double (QVariant::toString) for the values rows
// mostly hold: at most nine decimals and a magnitude from 0.0001 up to a
// million, which Qt writes in fixed notation. The shortest text is the one
// with the fewest decimals that reads back as the same double: n / 10^k for
// the first k at which the division (exact operands, one rounding, as a
// parser rounds) gives the value back. Below 10^6 with k <= 9 only one n per
// k can do so, so it is the nearest one Qt's conversion picks. Other values
// are left to Qt (false).
bool shortDecimalText(double value, QString &text)
{
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    if (!(magnitude >= 1e-4 && magnitude < 1e6))
        return false;
    for (int k = 1; k <= 9; ++k) {
        const double n = std::nearbyint(magnitude * kPowersOfTen[k]);
        if (n / kPowersOfTen[k] == magnitude) {
            text = decimalText(quint64(n), k, negative);
            return true;
        }
    }
    return false;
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
        QString text;
        if (shortDecimalText(d, text))
            return text;
        return value.toString();
    }
    case QMetaType::QChar:
        return QString(*static_cast<const QChar *>(data));
    default:
        return value.toString();
    }
}

// The login name, "-" and a random (version 4) UUID in 32 lower-case hex
// digits, the form CVxUUID::GetUuid gives. The bits come from a generator of
// the thread's own, seeded once from the process's seeded generator: the
// system source costs a microsecond a draw on the path of every request, and
// the process's generator a lock.
QString clientId(const QString &login)
{
    thread_local QRandomGenerator generator = [] {
        quint32 seed[16];
        QRandomGenerator::global()->fillRange(seed);
        return QRandomGenerator(seed, 16);
    }();
    quint32 words[4];
    generator.fillRange(words);
    uchar bytes[16];
    for (int i = 0; i < 4; ++i) {
        for (int b = 0; b < 4; ++b)
            bytes[i * 4 + b] = uchar(words[i] >> (24 - 8 * b));
    }
    bytes[6] = uchar((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = uchar((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char hex[] = "0123456789abcdef";
    QString text(login.size() + 33, Qt::Uninitialized);
    QChar *out = std::copy(login.cbegin(), login.cend(), text.data());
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
    constexpr double kLimit = 1125899906842624.0; // 2^50
    if (precision >= 0 && precision <= 9 && !std::signbit(value)) {
        const double scaled = value * kPowersOfTen[precision];
        if (scaled < kLimit && scaled == std::floor(scaled))
            return decimalText(quint64(scaled), precision, false);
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
using vxmsg::keyLess;
using vxmsg::sameKey;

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

// Whether the entry at the lower bound of key is key's own.
bool holds(const Row &row, int at, const QString &key)
{
    return at < row.size() && sameKey(row.at(at).first, key);
}

// Sets key in row; returns where the entry is, a hint for the next write.
int setEntry(Row &row, QString &&key, QVariant &&value, int hint = -1)
{
    const int at = lowerBound(row, key, hint);
    if (holds(row, at, key))
        row[at].second = std::move(value);
    else
        row.insert(at, qMakePair(std::move(key), std::move(value)));
    return at;
}

// Room for a typical row, so filling it does not grow it step by step.
Row newRow()
{
    Row row;
    row.reserve(24);
    return row;
}

// ---- packed rows -------------------------------------------------------------
//
// A packed row is a QVariantMap. Its entries come out of a row already in key
// order, so the map's tree is built in one pass, balanced, without the search
// and the rebalancing each insert would cost: the node for the middle entry
// of every range is the root of that range. Every level is then full except
// perhaps the deepest; its nodes are red, the others black, which gives every
// path the same number of black nodes, as the map's own inserts and removals
// expect.

using vxmsg::RowData;
using vxmsg::RowNode;

// An entry of a row on its way into the packed map.
struct PackedEntry
{
    const QString *key;
    const QVariant *value;
    PackAction action;
};

// A variant holding text, which is moved in rather than copied (a copy and
// the release of the original are two atomic count changes).
QVariant textVariant(QString &&text)
{
    QVariant variant(QMetaType::QString, nullptr);
    static_cast<QString *>(variant.data())->swap(text);
    return variant;
}

QVariant packedValue(const PackedEntry &entry)
{
    switch (entry.action) {
    case PackAction::Text:
        return textVariant(scalarText(*entry.value));
    case PackAction::Group:
        return vxmsg::encodeGroup(*entry.key, *static_cast<const QVariantList *>(entry.value->constData()));
    default:
        return *entry.value;
    }
}

RowNode *buildTree(RowData *d, const PackedEntry *entries, int count, int depth, int redDepth)
{
    if (count == 0)
        return nullptr;
    const int middle = count / 2;
    auto *node = static_cast<RowNode *>(
        d->QMapDataBase::createNode(sizeof(RowNode), Q_ALIGNOF(RowNode), nullptr, false));
    new (&node->key) QString(*entries[middle].key);
    new (&node->value) QVariant(packedValue(entries[middle]));
    node->left = buildTree(d, entries, middle, depth + 1, redDepth);
    if (node->left)
        node->left->setParent(node);
    node->right = buildTree(d, entries + middle + 1, count - middle - 1, depth + 1, redDepth);
    if (node->right)
        node->right->setParent(node);
    node->setColor(depth == redDepth && depth > 0 ? QMapNodeBase::Red : QMapNodeBase::Black);
    return node;
}

// The map of count entries in ascending key order.
QVariantMap mapOfEntries(const PackedEntry *entries, int count)
{
    if (count == 0)
        return QVariantMap();
    RowData *d = RowData::create();
    int deepest = 0; // the depth of the last level: floor(log2(count))
    while ((2 << deepest) <= count)
        ++deepest;
    d->header.left = buildTree(d, entries, count, 0, deepest);
    d->header.left->setParent(&d->header);
    d->recalcMostLeftNode();
    return vxmsg::adoptRowData(d);
}

// The packed form of one row: its values as the wire has them (see
// packAction), the dropped ones left out.
QVariantMap packRow(const Row &row, bool groupFlag)
{
    constexpr int kInline = 64;
    PackedEntry inlineEntries[kInline];
    std::vector<PackedEntry> spill;
    PackedEntry *entries = inlineEntries;
    if (row.size() > kInline) {
        spill.resize(size_t(row.size()));
        entries = spill.data();
    }

    int count = 0;
    for (const auto &entry : row) {
        const PackAction action = packAction(entry.second, groupFlag);
        if (action == PackAction::Drop)
            continue;
        if (action == PackAction::Group && static_cast<const QVariantList *>(entry.second.constData())->isEmpty())
            continue;
        entries[count++] = PackedEntry{&entry.first, &entry.second, action};
    }
    return mapOfEntries(entries, count);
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
    setEntry(m_rows.first(), QString(Quorix_Fields::System::clientMsgID), textVariant(clientId(m_idLogin)));
}

// Inline: on the path of every write (an exported member is otherwise
// called through the library's symbol table).
inline void CPackMessageCommon::keyWritten(const QString &key)
{
    if (m_idPending && m_currentRow == 0 && sameKey(key, Quorix_Fields::System::clientMsgID))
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
    m_lastAt = setEntry(m_rows[m_currentRow], std::move(key), std::move(value), m_lastAt);
    return 0;
}

int CPackMessageCommon::AddVaule(QString key, double value, int precision)
{
    return AddVaule(std::move(key), textVariant(fixedText(value, precision)));
}

int CPackMessageCommon::AddRowVaule(const QMap<QString, QVariant> &row)
{
    Row &current = m_rows[m_currentRow];
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        keyWritten(it.key());
        m_lastAt = setEntry(current, QString(it.key()), QVariant(it.value()), m_lastAt);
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

QVariant CPackMessageCommon::GetValue(const QString &key) const
{
    if (m_idPending && m_currentRow == 0 && sameKey(key, Quorix_Fields::System::clientMsgID))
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
