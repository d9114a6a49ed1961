#include "rkbuf.h"

RkBuf::RkBuf()
    : m_debug(static_cast<QIODevice *>(this))
{
    open(QIODevice::WriteOnly);
}

RkBuf::~RkBuf()
{
    close();
}

QByteArray RkBuf::text()
{
    // The debug stream flushes its text on the device's about-to-close.
    emit aboutToClose();
    return data();
}
