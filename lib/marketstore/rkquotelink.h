#pragma once

// What the data managers need of the quote protocol client: fresh request
// ids and a way to send a request package with its record.

#include "marketstore_global.h"

#include <finance/rkrequestpackage.h>

class MARKETSTORE_EXPORT IRkQuoteLink
{
public:
    virtual ~IRkQuoteLink() = default;
    // The client's next 16-bit request id.
    virtual qint16 nextRequestId() = 0;
    // Serialises and queues the record through the package.
    virtual void send(IRequestPackage &package, void *record) = 0;
};
