#include "unpackmessagecommon.h"

#include "groupcodec_p.h"
#include "rowmap_p.h"

CUnPackMessageCommon::CUnPackMessageCommon()
    : m_currentRow(0)
    , m_lastFound(nullptr)
{
}

CUnPackMessageCommon::CUnPackMessageCommon(const CUnPackMessageCommon &other)
    : m_currentRow(other.m_currentRow)
    , m_rows(other.m_rows)
    , m_lastFound(nullptr)
{
}

CUnPackMessageCommon &CUnPackMessageCommon::operator=(const CUnPackMessageCommon &other)
{
    m_currentRow = other.m_currentRow;
    m_rows = other.m_rows;
    m_lastFound.store(nullptr, std::memory_order_relaxed);
    return *this;
}

CUnPackMessageCommon::~CUnPackMessageCommon() = default;

void CUnPackMessageCommon::SetUnPackMsg(const QVariant &body, bool groupFlag)
{
    if (body.isNull())
        return;
    m_lastFound.store(nullptr, std::memory_order_relaxed);

    // A body is as a rule a list of maps: those are shared, not converted.
    const QVariantList converted = body.userType() == QMetaType::QVariantList ? QVariantList() : body.toList();
    const QVariantList &list = body.userType() == QMetaType::QVariantList
        ? *static_cast<const QVariantList *>(body.constData())
        : converted;
    m_rows.reserve(m_rows.size() + list.size());
    for (const QVariant &element : list) {
        if (!groupFlag && element.userType() == QMetaType::QVariantMap) {
            m_rows.append(*static_cast<const QVariantMap *>(element.constData()));
            continue;
        }
        QMap<QString, QVariant> row = element.toMap();
        if (groupFlag) {
            // Group texts become their parsed objects; decoding follows
            // below. The row is only written (and so copied) when one is found.
            QList<QPair<QString, QVariantMap>> groups;
            for (auto it = row.cbegin(); it != row.cend(); ++it) {
                QVariantMap group;
                if (vxmsg::parseGroupText(it.value().toString(), group))
                    groups.append(qMakePair(it.key(), group));
            }
            for (const auto &group : qAsConst(groups))
                row.insert(group.first, group.second);
        }
        m_rows.append(row);
    }

    if (groupFlag)
        vxmsg::decodeGroups(m_rows);
}

int CUnPackMessageCommon::GetRowCount() const
{
    return m_rows.size();
}

bool CUnPackMessageCommon::SetCurrentRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    m_currentRow = row;
    m_lastFound.store(nullptr, std::memory_order_relaxed);
    return true;
}

const QVariant *CUnPackMessageCommon::find(const QString &key) const
{
    if (m_currentRow >= m_rows.size())
        return nullptr;
    const QVariantMap &row = m_rows.at(m_currentRow);
    const QMapNodeBase *last = m_lastFound.load(std::memory_order_relaxed);
    const vxmsg::RowNode *next = last ? vxmsg::nextNode(row, last) : vxmsg::firstNode(row);
    if (next && vxmsg::sameKey(next->key, key)) {
        m_lastFound.store(next, std::memory_order_relaxed);
        return &next->value;
    }
    const vxmsg::RowNode *node = vxmsg::findNode(row, key);
    if (node)
        m_lastFound.store(node, std::memory_order_relaxed);
    return node ? &node->value : nullptr;
}

QVariant CUnPackMessageCommon::GetValue(const QString &key, const QVariant &defaultValue) const
{
    const QVariant *value = find(key);
    return value ? *value : defaultValue;
}

QMap<QString, QVariant> CUnPackMessageCommon::GetRowValue() const
{
    if (m_currentRow >= m_rows.size())
        return QMap<QString, QVariant>();
    return m_rows.at(m_currentRow);
}

QList<QMap<QString, QVariant>> CUnPackMessageCommon::GetAllValue() const
{
    return m_rows;
}

bool CUnPackMessageCommon::ContainsValue(const QString &key) const
{
    return find(key) != nullptr;
}
