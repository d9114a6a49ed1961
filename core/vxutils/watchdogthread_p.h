#pragma once

#include "vxthread.h"

#include <QObject>
#include <QString>

namespace VxUtilsInternal {

// Moves a watchdog object onto a new VxThread named `name` and starts it.
// `started` runs on the new thread before anything else there, `finished` on
// it as it ends (where the watchdog's timers must be stopped); the thread
// deletes itself once finished.
template <typename Started, typename Finished>
VxThread *startWatchdogThread(QObject *watchdog, const QString &name, Started started, Finished finished)
{
    auto *thread = new VxThread;
    thread->setObjectName(name);
    watchdog->moveToThread(thread);
    QObject::connect(thread, &QThread::started, watchdog, started, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, watchdog, finished, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    return thread;
}

} // namespace VxUtilsInternal
