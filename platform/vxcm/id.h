#pragma once

#include "vxcm_global.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

// A process-wide identifier for a text such as "VXApp.OrderBoard".
//
// Making an Id from a text registers the text and gives it a small number;
// the same text always gives the same number, in every library of the
// process. Number 0 is the invalid Id (the default, and the Id of an empty
// text). Ids are cheap to copy, compare and hash.
//
// fromSetting() only looks texts up: a text that no Id was ever made from
// gives the invalid Id, so a stored plug-in id that names nothing loaded is
// recognised as such.
class VXCM_EXPORT Id
{
public:
    Id() = default;
    Id(const char *name);
    explicit Id(const QString &name);
    explicit Id(const QByteArray &name);

    // The registered text; empty for the invalid Id.
    QByteArray name() const;
    QString toString() const;

    // The form stored in settings and object properties (the text).
    QVariant toSetting() const;
    // The Id of a stored text, or the invalid Id when the value is empty or
    // names a text no Id was made from.
    static Id fromSetting(const QVariant &setting);

    int uniqueIdentifier() const { return m_id; }
    bool isValid() const { return m_id != 0; }

    bool operator==(Id other) const { return m_id == other.m_id; }
    bool operator!=(Id other) const { return m_id != other.m_id; }
    // Orders by number (the order of registration), not by text.
    bool operator<(Id other) const { return m_id < other.m_id; }

private:
    int m_id = 0;
};

inline uint qHash(Id id, uint seed = 0) noexcept
{
    return ::qHash(id.uniqueIdentifier(), seed);
}

Q_DECLARE_METATYPE(Id)
