#pragma once

#include <basetradedatahub/dazazadbmodels.h>

#include <QStringList>

#include <cstdint>

// Builds the conditions of a store query over one table, joined by "and".
// Keys are message keys, found through the field configuration; on the
// execution table a key it lacks reaches the order's field through the
// execution's reference.
class StoreQueryBuilder
{
public:
    StoreQueryBuilder(const QString &table, const char *label)
        : m_table(table)
        , m_label(label)
    {
    }

    void addQueryFilter(const QString &key, const QString &value);
    void addQueryListTypeFilter(const QString &key, const QStringList &values);
    // Trading account, else asset account, else nothing; with assetAlways
    // the asset condition is added whenever the trading account is empty.
    void addAccountFilter(const QVariantMap &account, bool assetAlways = false);
    // False when no record names an account (the query must not run).
    bool addAccountListFilter(const QList<QVariantMap> &accounts);
    void addCustomKeys(const QVariantMap &keys);
    void append(const char *text);

    dbQuery &query() { return m_query; }

private:
    bool fieldOf(const QString &key, DBFieldInfo &info) const;
    void joinAnd();

    QString m_table;
    const char *m_label;
    dbQuery m_query;
};

namespace StoreQuery {

// "All rows" of a page size of -1.
constexpr int kAllRows = 10000000;

// Whether the queries ask the order service instead of the tables.
bool orderServiceMode();
// The account keys of a record that hold a text.
QVariantMap accountKeys(const QVariantMap &account);
// Whether the n-th row (from 1) falls on the page; a size below 1 takes all.
bool pageHolds(int n, int pageNo, int pageSize);

// Selects one page of a query's rows (reading only those) and gives the
// number of rows it matches; convert appends the current row. A size below
// 1 (other than -1) still gives the first row.
template<class Row, class Convert>
int selectPage(dbCursor<Row> &cursor, const dbQuery &query, int pageNo, int pageSize, Convert convert)
{
    const qint64 size = pageSize == -1 ? kAllRows : pageSize;
    const qint64 skip = static_cast<qint64>(pageNo) * size;
    const int total = cursor.selectPage(query, skip, skip < 0 ? 0 : qMax<qint64>(size, 1));
    if (cursor.isEmpty())
        return total;
    do {
        convert();
    } while (cursor.next());
    return total;
}

} // namespace StoreQuery
