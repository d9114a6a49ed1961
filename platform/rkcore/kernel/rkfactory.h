#pragma once

#include "../rkcore_global.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// A table from class name to a creator taking the parent widget, from which
// composite pages make their components. Libraries enter their classes
// when they are loaded:
//
//     static const bool registered = [] {
//         RkFactory<QWidget>::constructors().insert("RkWebPane",
//             [](QWidget *parent) -> QWidget * { return new RkWebPane(parent); });
//         return true;
//     }();
//
// The table of RkFactory<QWidget> lives in rkcore, so every library sees
// the same one. Used from the GUI thread.
template<typename T>
class RkFactory
{
public:
    using Creator = std::function<T *(QWidget *parent)>;

    static QHash<QByteArray, Creator> &constructors();

    static QList<QByteArray> keys() { return constructors().keys(); }

    // A new object of the named class, or null for an unknown name.
    static T *create(const QString &name, QWidget *parent = nullptr)
    {
        const auto it = constructors().constFind(name.toUtf8());
        if (it == constructors().constEnd() || !*it)
            return nullptr;
        return (*it)(parent);
    }
};

template<typename T>
QHash<QByteArray, typename RkFactory<T>::Creator> &RkFactory<T>::constructors()
{
    static QHash<QByteArray, Creator> table;
    return table;
}

template<>
RKCORE_EXPORT QHash<QByteArray, RkFactory<QWidget>::Creator> &RkFactory<QWidget>::constructors();
