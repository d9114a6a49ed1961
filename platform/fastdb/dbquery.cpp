#include "dbquery.h"

#include <QHash>
#include <QStringList>

dbQuery &dbQuery::append(const char *text)
{
    m_elements.append(Element{Element::Text, QByteArray(text ? text : ""), QVariant(), QVariantList()});
    return *this;
}

dbQuery &dbQuery::append(const QString &text)
{
    m_elements.append(Element{Element::Text, text.toUtf8(), QVariant(), QVariantList()});
    return *this;
}

dbQuery &dbQuery::add(std::int32_t value)
{
    m_elements.append(Element{Element::Value, QByteArray(), QVariant(value), QVariantList()});
    return *this;
}

dbQuery &dbQuery::add(std::int64_t value)
{
    m_elements.append(Element{Element::Value, QByteArray(), QVariant(static_cast<qlonglong>(value)), QVariantList()});
    return *this;
}

dbQuery &dbQuery::add(double value)
{
    m_elements.append(Element{Element::Value, QByteArray(), QVariant(value), QVariantList()});
    return *this;
}

dbQuery &dbQuery::add(const char *text)
{
    return add(QByteArray(text ? text : ""));
}

dbQuery &dbQuery::add(const QByteArray &utf8)
{
    m_elements.append(Element{Element::Value, QByteArray(), QVariant(QString::fromUtf8(utf8)), QVariantList()});
    return *this;
}

dbQuery &dbQuery::add(const QVector<std::int32_t> &values)
{
    QVariantList list;
    for (std::int32_t v : values)
        list.append(v);
    m_elements.append(Element{Element::Array, QByteArray(), QVariant(), list});
    return *this;
}

dbQuery &dbQuery::add(const QVector<std::int64_t> &values)
{
    QVariantList list;
    for (std::int64_t v : values)
        list.append(static_cast<qlonglong>(v));
    m_elements.append(Element{Element::Array, QByteArray(), QVariant(), list});
    return *this;
}

dbQuery &dbQuery::add(const QStringList &texts)
{
    QVariantList list;
    for (const QString &text : texts)
        list.append(text);
    m_elements.append(Element{Element::Array, QByteArray(), QVariant(), list});
    return *this;
}

void dbQuery::reset()
{
    m_elements.clear();
}

namespace {

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isIdentPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

const QStringList &keywords()
{
    static const QStringList words{QStringLiteral("and"),  QStringLiteral("or"),   QStringLiteral("not"),
                                   QStringLiteral("in"),   QStringLiteral("order"), QStringLiteral("by"),
                                   QStringLiteral("asc"),  QStringLiteral("desc"), QStringLiteral("like"),
                                   QStringLiteral("is"),   QStringLiteral("null"), QStringLiteral("between"),
                                   QStringLiteral("true"), QStringLiteral("false")};
    return words;
}

} // namespace

bool dbQuery::toSql(const dbTableDescriptor &table, QString &fromWhereOrder, QVariantList &values, QString *error) const
{
    QString orderBy;
    if (!toSql(table, fromWhereOrder, orderBy, values, error))
        return false;
    if (!orderBy.isEmpty())
        fromWhereOrder += QLatin1Char(' ') + orderBy;
    return true;
}

bool dbQuery::toSql(const dbTableDescriptor &table, QString &fromWhere, QString &orderBy, QVariantList &values,
                    QString *error) const
{
    // Output tokens; an operand token may be wrapped by a pending infix call.
    QStringList out;
    QStringList joins;
    QHash<QString, QString> joinAlias;
    QString pendingInfix;
    QString pendingForm;
    QString infixLeft;
    values.clear();

    auto emitOperand = [&](const QString &operand) {
        if (!pendingInfix.isEmpty()) {
            // The SQL form names the left operand more than once: only a
            // field (no bound value) may stand there.
            if (!pendingForm.isEmpty() && !infixLeft.contains(QLatin1Char('?')))
                out.append(QLatin1Char('(') + pendingForm.arg(infixLeft, operand) + QLatin1Char(')'));
            else
                out.append(pendingInfix + QLatin1Char('(') + infixLeft + QStringLiteral(", ") + operand
                           + QLatin1Char(')'));
            pendingInfix.clear();
            pendingForm.clear();
            infixLeft.clear();
        } else {
            out.append(operand);
        }
    };
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    auto columnOf = [&](const QString &ident, QString &sql) -> bool {
        const int dot = ident.indexOf(QLatin1Char('.'));
        if (dot < 0) {
            if (table.fieldIndex(ident) < 0)
                return fail(QStringLiteral("unknown field %1 of %2").arg(ident, table.name));
            sql = QStringLiteral("t.") + dbDatabase::quoteName(ident);
            return true;
        }
        const QString ref = ident.left(dot);
        const QString field = ident.mid(dot + 1);
        const int refIndex = table.fieldIndex(ref);
        if (refIndex < 0 || table.fields.at(refIndex).type != tpReference)
            return fail(QStringLiteral("unknown reference %1 of %2").arg(ref, table.name));
        dbTableDescriptor target;
        if (!dbDatabase::findTable(table.fields.at(refIndex).refTable, target) || target.fieldIndex(field) < 0)
            return fail(QStringLiteral("unknown field %1").arg(ident));
        QString alias = joinAlias.value(ref);
        if (alias.isEmpty()) {
            alias = QStringLiteral("r%1").arg(joinAlias.size());
            joinAlias.insert(ref, alias);
            joins.append(QStringLiteral(" LEFT JOIN %1 %2 ON %2.rowid = t.%3")
                             .arg(dbDatabase::quoteName(target.name), alias, dbDatabase::quoteName(ref)));
        }
        sql = alias + QLatin1Char('.') + dbDatabase::quoteName(field);
        return true;
    };

    for (const Element &e : m_elements) {
        if (e.kind == Element::Value) {
            values.append(e.value);
            emitOperand(QStringLiteral("?"));
            continue;
        }
        if (e.kind == Element::Array) {
            QStringList marks;
            for (const QVariant &v : e.array) {
                values.append(v);
                marks.append(QStringLiteral("?"));
            }
            emitOperand(QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
            continue;
        }
        const QString text = QString::fromUtf8(e.text);
        int i = 0;
        while (i < text.size()) {
            const QChar c = text.at(i);
            if (c.isSpace()) {
                ++i;
            } else if (isIdentStart(c)) {
                int j = i + 1;
                while (j < text.size() && isIdentPart(text.at(j)))
                    ++j;
                const QString ident = text.mid(i, j - i);
                i = j;
                if (keywords().contains(ident.toLower())) {
                    out.append(ident.toUpper());
                } else if (dbDatabase::isInfixFunction(ident, &pendingForm)) {
                    if (out.isEmpty())
                        return fail(QStringLiteral("%1 without a left operand").arg(ident));
                    infixLeft = out.takeLast();
                    pendingInfix = ident;
                } else {
                    QString column;
                    if (!columnOf(ident, column))
                        return false;
                    emitOperand(column);
                }
            } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < text.size() && text.at(i + 1).isDigit()
                                       && (out.isEmpty() || !out.last().at(0).isLetterOrNumber()))) {
                int j = i + 1;
                while (j < text.size() && (text.at(j).isDigit() || text.at(j) == QLatin1Char('.')))
                    ++j;
                emitOperand(text.mid(i, j - i));
                i = j;
            } else if (c == QLatin1Char('\'')) {
                int j = i + 1;
                QString literal;
                while (j < text.size()) {
                    if (text.at(j) == QLatin1Char('\'')) {
                        if (j + 1 < text.size() && text.at(j + 1) == QLatin1Char('\'')) {
                            literal += QLatin1Char('\'');
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    literal += text.at(j++);
                }
                if (j >= text.size())
                    return fail(QStringLiteral("unterminated text in query"));
                values.append(literal);
                emitOperand(QStringLiteral("?"));
                i = j + 1;
            } else {
                static const QStringList twoChar{QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                 QStringLiteral("!=")};
                const QString two = text.mid(i, 2);
                if (twoChar.contains(two)) {
                    out.append(two);
                    i += 2;
                } else if (QStringLiteral("=<>()+-*/,").contains(c)) {
                    out.append(QString(c));
                    ++i;
                } else {
                    return fail(QStringLiteral("unexpected character %1 in query").arg(c));
                }
            }
        }
    }
    if (!pendingInfix.isEmpty())
        return fail(QStringLiteral("%1 without a right operand").arg(pendingInfix));

    int orderAt = -1;
    for (int k = 0; k + 1 < out.size(); ++k) {
        if (out.at(k) == QLatin1String("ORDER") && out.at(k + 1) == QLatin1String("BY")) {
            orderAt = k;
            break;
        }
    }
    const QStringList where = orderAt < 0 ? out : out.mid(0, orderAt);
    fromWhere = QStringLiteral("FROM ") + dbDatabase::quoteName(table.name) + QStringLiteral(" t")
                + joins.join(QString());
    if (!where.isEmpty())
        fromWhere += QStringLiteral(" WHERE ") + where.join(QLatin1Char(' '));
    orderBy = orderAt >= 0 ? out.mid(orderAt).join(QLatin1Char(' ')) : QString();
    return true;
}
