#include "packmessagecommon.h"

#include "groupcodec_p.h"

#include <vxdefine/quorix_fields.h>
#include <vxutils/vxuuid.h>

#include <QVector>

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

// The packed form of one row. A row that needs no change is handed out as
// it is (implicitly shared); otherwise a copy is changed in place.
QVariantMap packRow(const QMap<QString, QVariant> &row, bool groupFlag)
{
    auto it = row.cbegin();
    for (; it != row.cend(); ++it) {
        if (packAction(it.value(), groupFlag) != PackAction::Keep)
            break;
    }
    if (it == row.cend())
        return row;

    QVariantMap out = row;
    for (auto o = out.begin(); o != out.end();) {
        switch (packAction(o.value(), groupFlag)) {
        case PackAction::Keep:
            ++o;
            break;
        case PackAction::Drop:
            o = out.erase(o);
            break;
        case PackAction::Text:
            o.value() = scalarText(o.value());
            ++o;
            break;
        case PackAction::Group: {
            const QVariantList list = o.value().toList();
            if (list.isEmpty()) {
                o = out.erase(o);
            } else {
                o.value() = vxmsg::encodeGroup(o.key(), list);
                ++o;
            }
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
    QMap<QString, QVariant> first;
    first.insert(kLoginNameKey, m_idLogin);
    m_rows.append(first);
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
    const QString id = CVxUUID::GetInstance()->GetUuid();
    m_rows.first().insert(Quorix_Fields::System::clientMsgID, m_idLogin + id.mid(id.size() - 33));
}

void CPackMessageCommon::keyWritten(const QString &key)
{
    if (m_idPending && m_currentRow == 0 && key == Quorix_Fields::System::clientMsgID)
        m_idPending = false;
}

int CPackMessageCommon::AddRow()
{
    m_rows.append(QMap<QString, QVariant>());
    ++m_currentRow;
    return 0;
}

int CPackMessageCommon::AddVaule(QString key, QVariant value)
{
    if (value.isNull())
        return -1;
    keyWritten(key);
    m_rows[m_currentRow].insert(key, value);
    return 0;
}

int CPackMessageCommon::AddVaule(QString key, double value, int precision)
{
    return AddVaule(key, QVariant(QString::number(value, 'f', precision)));
}

int CPackMessageCommon::AddRowVaule(const QMap<QString, QVariant> &row)
{
    QMap<QString, QVariant> &current = m_rows[m_currentRow];
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        keyWritten(it.key());
        current.insert(it.key(), it.value());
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
    return m_rows.at(m_currentRow).value(key, QVariant(0));
}

int CPackMessageCommon::GetRowCount() const
{
    return m_rows.size();
}

void CPackMessageCommon::delValue(const QString &key)
{
    keyWritten(key);
    m_rows[m_currentRow].remove(key);
}

const QVariant CPackMessageCommon::GetPackedMsg(bool groupFlag) const
{
    stampId();
    QVariantList packed;
    packed.reserve(m_rows.size());
    for (const QMap<QString, QVariant> &row : m_rows)
        packed.append(packRow(row, groupFlag));
    return packed;
}
