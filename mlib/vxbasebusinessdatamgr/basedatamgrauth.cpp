#include <QtCore/qglobal.h>

#include <cstring>

extern "C" Q_DECL_EXPORT const char *getAuthStr()
{
    static char buffer[64];
    static_assert(sizeof(VX_AUTH_TEXT) == 17 + 1, "the proof text has 17 characters");
    std::memcpy(buffer, VX_AUTH_TEXT, sizeof(VX_AUTH_TEXT));
    return buffer;
}
