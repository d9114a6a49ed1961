#pragma once

#include <basetradedatahub/dazazadbmodels.h>

#include <QStringList>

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
