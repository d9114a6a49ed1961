#pragma once

#include "../widgetparts_global.h"

#include <QDateTime>

#include <functional>

// The clock of the widget kit: the wall clock for what the user reads (the
// calendar's today, the world clock) and a monotonic clock for what is timed
// (the scheduler's due times, flashes). Tests replace either source.
class WIDGETPARTS_EXPORT RkClock
{
public:
    using WallSource = std::function<QDateTime()>;
    using MonotonicSource = std::function<qint64()>;

    static QDateTime now();
    static QDate today() { return now().date(); }
    static QDateTime nowUtc() { return now().toUTC(); }
    // Milliseconds of a clock that never goes back.
    static qint64 monotonicMs();

    // An empty source goes back to the system clock.
    static void setWallSource(const WallSource &source);
    static void setMonotonicSource(const MonotonicSource &source);
};
