#pragma once

#include <vxmsg/vxmsg_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <atomic>

// Reads a packed body (CPackMessageCommon::GetPackedMsg): one or more bodies
// are appended with SetUnPackMsg, then the rows are walked with
// SetCurrentRow and read with GetValue.
//
// With the group flag, text values that are group JSON come back as lists of
// rows (nested groups as nested lists); every other value stays as it came.
// Unpacking never fails: a body or row of the wrong type gives fewer or empty
// rows.
class VXMSG_EXPORT CUnPackMessageCommon
{
public:
    CUnPackMessageCommon();
    CUnPackMessageCommon(const CUnPackMessageCommon &other);
    CUnPackMessageCommon &operator=(const CUnPackMessageCommon &other);
    ~CUnPackMessageCommon();

    // Appends the rows of body to those already held; the current row stays.
    void SetUnPackMsg(const QVariant &body, bool groupFlag);

    int GetRowCount() const;

    // Makes row current when it exists; false (cursor unchanged) otherwise.
    bool SetCurrentRow(int row);

    // The current row's value of key; defaultValue when the key is absent or
    // there is no current row.
    QVariant GetValue(const QString &key, const QVariant &defaultValue) const;

    // A copy of the current row; empty when there is no current row.
    QMap<QString, QVariant> GetRowValue() const;

    QList<QMap<QString, QVariant>> GetAllValue() const;

    bool ContainsValue(const QString &key) const;

private:
    // The current row's value of key; null when absent or no row is current.
    const QVariant *find(const QString &key) const;

    int m_currentRow;
    QList<QMap<QString, QVariant>> m_rows;
    // The node of the current row found last (null: none yet). Fields are
    // often read in key order, so the one after it is tried first. Reset by
    // everything that changes the rows or the cursor; atomic so that const
    // reads from several threads stay safe.
    mutable std::atomic<const QMapNodeBase *> m_lastFound;
};
