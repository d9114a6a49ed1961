#include "rkcmproxy.h"

#define CHART_PROXY RkCMProxy
#include "chartproxyimpl.h"

void RkCMProxy::setLastCallId(int id)
{
    ChartCallBook::counter() = id;
}
