#pragma once

#include <fastdb/dbdatabase.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cstdint>

// A selection in the database's query language: text elements and bound
// values, in order. Text elements name fields ("orderId="), join
// conditions ("and"), compare with literals ("finished=0"), use "in" with an
// integer or text array, a registered two-argument function as an infix
// operator ("symbol StrInList" followed by a text) and end with "order by
// <field> [asc|desc]". "<reference>.<field>" reaches a field of the
// referenced table. Bound values are copied when they are added.
class FASTDB_EXPORT dbQuery
{
public:
    dbQuery() = default;
    explicit dbQuery(const char *text) { append(text); }

    dbQuery &operator=(const char *text)
    {
        reset();
        return append(text);
    }
    dbQuery &append(const char *text);
    dbQuery &append(const QString &text);

    dbQuery &add(std::int32_t value);
    dbQuery &add(std::int64_t value);
    dbQuery &add(long long value) { return add(static_cast<std::int64_t>(value)); }
    dbQuery &add(double value);
    // A text, bound whole (of any length).
    dbQuery &add(const char *text);
    dbQuery &add(const QByteArray &utf8);
    dbQuery &add(const QVector<std::int32_t> &values);
    dbQuery &add(const QVector<std::int64_t> &values);
    // Texts for "in", each bound whole.
    dbQuery &add(const QStringList &texts);

    dbQuery &operator,(const char *text) { return append(text); }
    dbQuery &operator,(std::int32_t value) { return add(value); }
    dbQuery &operator,(std::int64_t value) { return add(value); }
    dbQuery &operator,(double value) { return add(value); }
    dbQuery &operator,(const QByteArray &utf8) { return add(utf8); }
    dbQuery &operator,(const QVector<std::int32_t> &values) { return add(values); }
    dbQuery &operator,(const QVector<std::int64_t> &values) { return add(values); }

    void reset();
    bool isEmpty() const { return m_elements.isEmpty(); }

    // The selection as SQL over the table: "FROM ... [JOIN ...] [WHERE ...]
    // [ORDER BY ...]" with "t" the table's alias, and its bound values.
    // False (with the reason) when the text names an unknown field.
    bool toSql(const dbTableDescriptor &table, QString &fromWhereOrder, QVariantList &values, QString *error) const;
    // The same with the "ORDER BY ..." clause apart (empty without one).
    bool toSql(const dbTableDescriptor &table, QString &fromWhere, QString &orderBy, QVariantList &values,
               QString *error) const;

private:
    struct Element
    {
        enum Kind { Text, Value, Array } kind;
        QByteArray text;
        QVariant value;
        QVariantList array;
    };
    QVector<Element> m_elements;
};
