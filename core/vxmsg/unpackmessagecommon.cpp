#include "unpackmessagecommon.h"

#include "groupcodec_p.h"
#include "rowmap_p.h"

CUnPackMessageCommon::CUnPackMessageCommon()
    : m_currentRow(0)
{
}

CUnPackMessageCommon::CUnPackMessageCommon(const CUnPackMessageCommon &other) = default;

CUnPackMessageCommon &CUnPackMessageCommon::operator=(const CUnPackMessageCommon &other) = default;

CUnPackMessageCommon::~CUnPackMessageCommon() = default;

void CUnPackMessageCommon::SetUnPackMsg(const QVariant &body, bool groupFlag)
{
    if (body.isNull())
        return;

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
    return true;
}

const QVariant *CUnPackMessageCommon::find(const QString &key) const
{
    if (m_currentRow >= m_rows.size())
        return nullptr;
    return vxmsg::findValue(m_rows.at(m_currentRow), key);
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
