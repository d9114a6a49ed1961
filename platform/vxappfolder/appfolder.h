#pragma once

#include "vxappfolder_global.h"

#include <QString>

// The application folder: where the programs, libraries, plug-ins and res/
// live. It is the folder of the running program unless a test (or the
// environment variable VX_APP_DIR) names another one.
class VXAPPFOLDER_EXPORT AppFolder
{
public:
    static QString path();
    // Joins a relative path onto the application folder with "/".
    static QString filePath(const QString &relative);
    static QString resPath(const QString &relative = QString());

    // An empty path goes back to the default.
    static void setPath(const QString &path);
};
