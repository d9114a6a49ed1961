#include "invokerbase.h"

#include <QDebug>
#include <QMetaObject>
#include <QMetaType>
#include <QObject>
#include <QThread>

InvokerBase::InvokerBase() = default;
InvokerBase::~InvokerBase() = default;

InvokerBase &InvokerBase::addArg(const char *typeName, const QVariant &value)
{
    m_args.append(Arg{QByteArray(typeName), value});
    return *this;
}

void InvokerBase::clearArgs()
{
    m_args.clear();
}

void InvokerBase::setReturnType(const char *typeName)
{
    m_returnType = typeName;
}

QVariant InvokerBase::result() const
{
    return m_result;
}

bool InvokerBase::invoke(QObject *target, const char *method)
{
    m_result = QVariant();
    if (!target || !method || m_args.size() > 10)
        return false;

    // Every argument as a variant of exactly its declared type.
    QList<QVariant> values;
    QGenericArgument args[10];
    for (int i = 0; i < m_args.size(); ++i) {
        const Arg &a = m_args.at(i);
        const int type = QMetaType::type(a.typeName.constData());
        if (type == QMetaType::UnknownType) {
            qWarning() << "InvokerBase: unknown argument type" << a.typeName;
            return false;
        }
        QVariant v = a.value;
        if (v.userType() != type && !v.convert(type)) {
            qWarning() << "InvokerBase: argument" << i << "is no" << a.typeName;
            return false;
        }
        values.append(v);
    }
    for (int i = 0; i < values.size(); ++i)
        args[i] = QGenericArgument(m_args.at(i).typeName.constData(), values.at(i).constData());

    const bool sameThread = target->thread() == QThread::currentThread();
    Qt::ConnectionType connection = Qt::AutoConnection;
    QVariant result;
    QGenericReturnArgument ret;
    if (!m_returnType.isEmpty()) {
        const int type = QMetaType::type(m_returnType.constData());
        if (type == QMetaType::UnknownType) {
            qWarning() << "InvokerBase: unknown result type" << m_returnType;
            return false;
        }
        result = QVariant(type, nullptr);
        ret = QGenericReturnArgument(m_returnType.constData(), result.data());
        connection = sameThread ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    }
    const bool ok = QMetaObject::invokeMethod(target, method, connection, ret,
                                              args[0], args[1], args[2], args[3], args[4],
                                              args[5], args[6], args[7], args[8], args[9]);
    if (!ok)
        qWarning() << "InvokerBase: cannot invoke" << method << "on" << target;
    else if (!m_returnType.isEmpty())
        m_result = result;
    return ok;
}
