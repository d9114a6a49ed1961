#include "vxitemmodeldeletage_p.h"

VxItemModelDeletagePrivate::VxItemModelDeletagePrivate(VxItemModelDeletage *owner)
    : QObject(nullptr)
    , delegate(owner)
{
}

VxItemModelDeletagePrivate::~VxItemModelDeletagePrivate() = default;

void VxItemModelDeletagePrivate::setSummaryLine(bool on)
{
    summaryLine = on;
}
