#include "rkclock.h"

#include <QElapsedTimer>

namespace {
RkClock::WallSource &wallSource()
{
    static RkClock::WallSource source;
    return source;
}

RkClock::MonotonicSource &monotonicSource()
{
    static RkClock::MonotonicSource source;
    return source;
}
} // namespace

QDateTime RkClock::now()
{
    return wallSource() ? wallSource()() : QDateTime::currentDateTime();
}

qint64 RkClock::monotonicMs()
{
    if (monotonicSource())
        return monotonicSource()();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void RkClock::setWallSource(const WallSource &source)
{
    wallSource() = source;
}

void RkClock::setMonotonicSource(const MonotonicSource &source)
{
    monotonicSource() = source;
}
