#include "id.h"
#include "hcontext.h"

#include <QHash>
#include <QReadWriteLock>
#include <QVector>

namespace {

// Text <-> number table shared by the whole process. Plug-ins register ids
// while they load on a worker thread, so it is locked.
struct IdRegistry
{
    QReadWriteLock lock;
    QHash<QByteArray, int> numbers;
    QVector<QByteArray> names{QByteArray()}; // number 0 is the invalid Id

    int lookup(const QByteArray &name)
    {
        QReadLocker locker(&lock);
        return numbers.value(name, 0);
    }

    int registerName(const QByteArray &name)
    {
        if (name.isEmpty())
            return 0;
        if (const int known = lookup(name))
            return known;
        QWriteLocker locker(&lock);
        auto it = numbers.constFind(name);
        if (it != numbers.constEnd())
            return it.value();
        const int number = names.size();
        names.append(name);
        numbers.insert(name, number);
        return number;
    }

    QByteArray nameOf(int number)
    {
        QReadLocker locker(&lock);
        return number > 0 && number < names.size() ? names.at(number) : QByteArray();
    }
};

IdRegistry &registry()
{
    static IdRegistry instance;
    return instance;
}

} // namespace

// Ids and contexts travel through queued signals (plug-ins load on a worker
// thread), so their meta types are known from the start.
static void registerVxcmMetaTypes()
{
    qRegisterMetaType<Id>("Id");
    qRegisterMetaType<HContext>("HContext");
}
Q_CONSTRUCTOR_FUNCTION(registerVxcmMetaTypes)

Id::Id(const char *name)
    : m_id(registry().registerName(QByteArray(name)))
{
}

Id::Id(const QString &name)
    : m_id(registry().registerName(name.toUtf8()))
{
}

Id::Id(const QByteArray &name)
    : m_id(registry().registerName(name))
{
}

QByteArray Id::name() const
{
    return registry().nameOf(m_id);
}

QString Id::toString() const
{
    return QString::fromUtf8(name());
}

QVariant Id::toSetting() const
{
    return QVariant(toString());
}

Id Id::fromSetting(const QVariant &setting)
{
    Id id;
    if (setting.isValid())
        id.m_id = registry().lookup(setting.toString().toUtf8());
    return id;
}
