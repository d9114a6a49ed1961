#include "vxthread.h"

#include "completeexceptionhandler.h"

VxThread::VxThread(QObject *parent)
    : QThread(parent)
{
    // Direct: runs in the new thread, first among the started() receivers.
    connect(this, &QThread::started, this, &VxThread::slotInitThreadData, Qt::DirectConnection);
}

VxThread::~VxThread() = default;

void VxThread::slotInitThreadData()
{
    set_thread_exception_handlers();
}

VxThread *moveToWorkerThread(QObject *worker, QObject *parent, const QString &name)
{
    auto *thread = new VxThread(parent);
    thread->setObjectName(name);
    worker->moveToThread(thread);
    // Deferred deletions of a finishing thread run before it ends.
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (parent) {
        QObject::connect(parent, &QObject::destroyed, thread, [thread]() {
            thread->setParent(nullptr);
            thread->quit();
        }, Qt::DirectConnection);
    }
    return thread;
}
