#include "softassert.h"

#include <QByteArray>
#include <QtGlobal>

namespace Utils {

void writeAssertLocation(const char *message)
{
    // Read once per process; a developer's setting that turns every report
    // into a stop at the faulty spot.
    static const bool fatal = !qgetenv("QTC_FATAL_ASSERTS").isEmpty();
    const QMessageLogger logger("UAssert", 0, nullptr);
    if (fatal)
        logger.fatal("SOFT ASSERT made fatal: %s", message);
    else
        logger.debug("SOFT ASSERT: %s", message);
}

} // namespace Utils
