#include "unpackmessagecommon.h"

#include "groupcodec_p.h"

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

    const QVariantList list = body.toList();
    m_rows.reserve(m_rows.size() + list.size());
    for (const QVariant &element : list) {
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

QVariant CUnPackMessageCommon::GetValue(QString key, QVariant defaultValue) const
{
    if (m_currentRow >= m_rows.size())
        return defaultValue;
    const QMap<QString, QVariant> &row = m_rows.at(m_currentRow);
    auto it = row.constFind(key);
    return it == row.cend() ? defaultValue : it.value();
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

bool CUnPackMessageCommon::ContainsValue(QString key) const
{
    return m_currentRow < m_rows.size() && m_rows.at(m_currentRow).contains(key);
}
