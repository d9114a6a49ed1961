#pragma once

#include "../appcore_global.h"

#include <QStringList>

// The machine's MAC addresses: hardware addresses of the interfaces that
// are up, not loopback, not all zero; upper-case, colon-separated, sorted,
// without repeats.
class APPCORE_EXPORT MacHandler
{
public:
    static QStringList macList();
    // The login request's form: joined with ";", colons removed, whole
    // trailing entries dropped while longer than maxLength (one entry stays).
    static QString joinForRequest(const QStringList &macs, int maxLength = 250);
    // What the client tells the frame core: the gateway-recorded address,
    // then "^" and the first local address that differs; without a recorded
    // address, the first local address and "^" and the second.
    static QString macFacts(const QString &gatewayMac, QStringList localMacs);
};
