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
