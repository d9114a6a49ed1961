#include "rkbuf.h"

RkBuf::RkBuf()
    : m_debug((open(QIODevice::WriteOnly), static_cast<QIODevice *>(this)))
{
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
