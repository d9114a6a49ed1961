#pragma once

#include "id.h"

#include <QList>
#include <QMetaType>

// An ordered list of context ids; the same id may stand more than once.
class VXCM_EXPORT HContext
{
public:
    using const_iterator = QList<Id>::const_iterator;

    HContext() = default;
    explicit HContext(Id c1);
    HContext(Id c1, Id c2);
    HContext(Id c1, Id c2, Id c3);

    void add(Id id);
    void add(const HContext &other); // appends all of other's ids in order
    void prepend(Id id);

    bool contains(Id id) const;
    int indexOf(Id id) const;    // -1 when absent
    Id at(int index) const;      // index must be valid
    void removeAt(int index);    // index must be valid
    int size() const;
    bool isEmpty() const;

    const_iterator begin() const;
    const_iterator end() const;

    bool operator==(const HContext &other) const;
    bool operator!=(const HContext &other) const { return !(*this == other); }

private:
    QList<Id> m_ids;
};

Q_DECLARE_METATYPE(HContext)
