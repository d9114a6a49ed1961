#pragma once

#include "vxdatabase_global.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

class HSqlQueryPrivate;

// A deferred SQL statement: its text and its positional bound values, built by
// one component and run by a database manager elsewhere, possibly on another
// thread. Values from outside always travel as bound values, never inside the
// text. A plain value type: copies are independent.
class VXDATABASE_EXPORT HSqlQuery
{
public:
    HSqlQuery();
    HSqlQuery(const HSqlQuery &other);
    HSqlQuery(HSqlQuery &&other);
    ~HSqlQuery();

    HSqlQuery &operator=(const HSqlQuery &other);
    HSqlQuery &operator=(HSqlQuery &&other) noexcept;

    // Stores the statement text (with "?" placeholders); always true.
    bool prepare(const QString &text);
    // Appends the value of the next placeholder.
    void addBindValue(const QVariant &value);

    QList<QVariant> boundValues() const;
    QString lastQuery() const;

private:
    std::unique_ptr<HSqlQueryPrivate> d;
};

Q_DECLARE_METATYPE(HSqlQuery)
