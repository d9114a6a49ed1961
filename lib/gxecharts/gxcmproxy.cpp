#include "gxcmproxy.h"

#include <QDebug>

namespace GXEcharts {

#define CHART_PROXY GXCMProxy
#include <econcharts/chartproxyimpl.h>

} // namespace GXEcharts
