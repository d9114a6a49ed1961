#pragma once

#include "../rkcore_global.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

class QObject;

// Calls an invokable method (slot or Q_INVOKABLE) of an object by name with
// arguments collected beforehand, each under the type name the method
// declares, and can read a typed result:
//
//     InvokerBase invoker;
//     invoker.addArg("QString", text).addArg("QString", prefix);
//     invoker.setReturnType("QUrl");
//     if (invoker.invoke(mainWindow, "getCanVisiteUrl"))
//         url = invoker.result().toUrl();
//
// The call is synchronous for an object of the calling thread. For an
// object of another thread it is queued without a result, and blocks until
// the method has run when a result is wanted. At most ten arguments.
class RKCORE_EXPORT InvokerBase
{
public:
    InvokerBase();
    ~InvokerBase();

    // Appends an argument; the value is converted to the named type.
    InvokerBase &addArg(const char *typeName, const QVariant &value);
    template<typename T>
    InvokerBase &arg(const char *typeName, const T &value)
    {
        return addArg(typeName, QVariant::fromValue(value));
    }
    void clearArgs();

    // The result's type name; empty (the default) reads no result.
    void setReturnType(const char *typeName);
    // The result of the last successful invoke(), or invalid.
    QVariant result() const;

    // False when the object is null, has no such method for the collected
    // types, or an argument could not be converted.
    bool invoke(QObject *target, const char *method);

private:
    struct Arg
    {
        QByteArray typeName;
        QVariant value;
    };
    QList<Arg> m_args;
    QByteArray m_returnType;
    QVariant m_result;
};
