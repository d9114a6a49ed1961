#pragma once

#include "proxy_global.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>

// A debug stream into memory: what Qt's debug rendering of a value gives,
// as bytes for a log line.
//
//     RkBuf buf;
//     buf.debug() << proxy;
//     log(buf.text());
class PROXY_EXPORT RkBuf : public QBuffer
{
    Q_OBJECT

public:
    RkBuf();
    ~RkBuf() override;

    QDebug &debug() { return m_debug; }
    // Everything written so far.
    QByteArray text();

private:
    QDebug m_debug;
};
