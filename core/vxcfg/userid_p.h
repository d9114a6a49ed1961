#pragma once

#include <QString>

namespace vxcfg {

// A user id becomes a folder name ("work/<id>/", the per-user INI stores), so
// it must be exactly one path component: not empty, not "." or "..", and
// without separators or NUL characters.
inline bool isSafeUserId(const QString &user)
{
    if (user.isEmpty() || user == QLatin1String(".") || user == QLatin1String(".."))
        return false;
    for (const QChar c : user) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    }
    return true;
}

} // namespace vxcfg
