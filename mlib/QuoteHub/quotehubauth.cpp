#include <QtCore/qglobal.h>

namespace {
// Kept in the library's own static buffer: every call returns this text.
const char kAuthText[] = VX_AUTH_TEXT;
static_assert(sizeof(kAuthText) == 22 + 1, "the proof text has 22 characters");
} // namespace

extern "C" Q_DECL_EXPORT const char *getAuthStr()
{
    return kAuthText;
}
