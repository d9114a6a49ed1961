#pragma once

#include "vxutils_global.h"

#include <QThread>

// The thread class of every framework thread. It installs the per-thread crash
// handlers in the new thread as soon as it starts, before any other slot
// connected to started() and before the event loop runs. Not subclassed, it
// runs Qt's event loop; subclasses may override run() as with QThread.
class VXUTILS_EXPORT VxThread : public QThread
{
public:
    explicit VxThread(QObject *parent = nullptr);
    ~VxThread() override;

private:
    void slotInitThreadData();
};

// Moves `worker`, an object without parent, into a new VxThread named `name`
// whose parent is `parent`; the thread is not started yet. When the thread
// finishes, the worker is deleted in it and the thread object once it has
// finished, never while it runs; a parent going away lets the thread go and
// ends it. A worker ends its job with thread()->quit().
VXUTILS_EXPORT VxThread *moveToWorkerThread(QObject *worker, QObject *parent, const QString &name);
