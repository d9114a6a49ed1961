#pragma once

#include <vxcore/ihmemory.h>

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QWidget>

// Creatable classes as plug-ins register them: by value, default- and
// copy-constructible.
class TcService : public QObject
{
    Q_OBJECT
public:
    TcService() = default;
    TcService(const TcService &) : QObject() {}
    int answer = 42;
};
Q_DECLARE_METATYPE(TcService)

// A page that remembers its state through the memory interface.
class TcMemoryPage : public QWidget, public IHMemory
{
    Q_OBJECT
    Q_INTERFACES(IHMemory)
public:
    TcMemoryPage() = default;
    TcMemoryPage(const TcMemoryPage &) : QWidget(), IHMemory() {}
    void save() override { ++saves; }
    void restore() override { ++restores; }
    int saves = 0;
    int restores = 0;
};
Q_DECLARE_METATYPE(TcMemoryPage)
