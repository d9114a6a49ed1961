#pragma once

#include "vxutils_global.h"

namespace Utils {

// Reports a failed soft assertion: logged at debug level, or fatal when the
// environment variable QTC_FATAL_ASSERTS is set to a non-empty value.
VXUTILS_EXPORT void writeAssertLocation(const char *message);

} // namespace Utils

#define VX_SOFT_ASSERT_STRINGIFY_(x) #x
#define VX_SOFT_ASSERT_STRING_(x) VX_SOFT_ASSERT_STRINGIFY_(x)
#define VX_SOFT_ASSERT_LOCATION_(cond) \
    ::Utils::writeAssertLocation("\"" cond "\" in file " __FILE__ ", line " VX_SOFT_ASSERT_STRING_(__LINE__))

// Reports and runs the action (typically a return) when the condition fails.
#define VX_SOFT_ASSERT(cond, action)             \
    if (cond) {                                  \
    } else {                                     \
        VX_SOFT_ASSERT_LOCATION_(#cond);         \
        action;                                  \
    }                                            \
    do {                                         \
    } while (0)

// Reports when the condition fails and goes on.
#define VX_SOFT_CHECK(cond)                      \
    if (cond) {                                  \
    } else {                                     \
        VX_SOFT_ASSERT_LOCATION_(#cond);         \
    }                                            \
    do {                                         \
    } while (0)
