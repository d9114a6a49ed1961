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
