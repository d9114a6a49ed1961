#include "rktabledata.h"

QString _TableData::subscriptionKey() const
{
    return code + QLatin1Char('-') + QString::number(market);
}

int rkNextHeaderSort(int state)
{
    if (state == SortNone || state == SortDesc)
        return SortAsc;
    if (state == SortAsc)
        return SortDesc;
    return state;
}

namespace {
// The names carried by queued signals, registered when the library loads.
const int s_registered = [] {
    qRegisterMetaType<TableData>("TableData");
    qRegisterMetaType<SubPageData>("SubPageData");
    qRegisterMetaType<QList<TableData>>("QList<TableData>");
    return 0;
}();
} // namespace
