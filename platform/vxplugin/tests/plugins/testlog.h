#pragma once

// Shared by the test plug-ins: they report what the manager made them do to
// the test's log object, which the test puts into the object pool.

#include <vxplugin/pluginmanager.h>

#include <QMetaObject>
#include <QObject>
#include <QString>

inline void vxptLog(const QString &entry)
{
    for (QObject *object : PluginManager::allObjects()) {
        if (object->objectName() == QLatin1String("vxpt.log")) {
            QMetaObject::invokeMethod(object, "log", Qt::DirectConnection, Q_ARG(QString, entry));
            return;
        }
    }
}

// A plug-in that logs each call it receives under its name.
#define VXPT_LOGGED_CALLS(name)                                           \
    void extensionsInitialized() override { vxptLog("ext:" name); }       \
    ShutdownFlag aboutToShutdown() override                               \
    {                                                                     \
        vxptLog("shutdown:" name);                                        \
        return SynchronousShutdown;                                       \
    }
