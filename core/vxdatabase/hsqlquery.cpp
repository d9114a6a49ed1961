#include "hsqlquery.h"

class HSqlQueryPrivate
{
public:
    QString text;
    QList<QVariant> values;
};

namespace {

const int hsqlQueryTypeId = qRegisterMetaType<HSqlQuery>("HSqlQuery");
const int hsqlQueryListTypeId = qRegisterMetaType<QList<HSqlQuery>>("QList<HSqlQuery>");

} // namespace

HSqlQuery::HSqlQuery()
    : d(new HSqlQueryPrivate)
{
    Q_UNUSED(hsqlQueryTypeId)
    Q_UNUSED(hsqlQueryListTypeId)
}

HSqlQuery::HSqlQuery(const HSqlQuery &other)
    : d(new HSqlQueryPrivate(*other.d))
{
}

HSqlQuery::HSqlQuery(HSqlQuery &&other)
    : d(new HSqlQueryPrivate)
{
    d.swap(other.d);
}

HSqlQuery::~HSqlQuery() = default;

HSqlQuery &HSqlQuery::operator=(const HSqlQuery &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

HSqlQuery &HSqlQuery::operator=(HSqlQuery &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool HSqlQuery::prepare(const QString &text)
{
    d->text = text;
    return true;
}

void HSqlQuery::addBindValue(const QVariant &value)
{
    d->values.append(value);
}

QList<QVariant> HSqlQuery::boundValues() const
{
    return d->values;
}

QString HSqlQuery::lastQuery() const
{
    return d->text;
}
