#pragma once

#include "../widgetparts_global.h"

#include <QString>

// Where the quote tables' column files live: templates in the config
// folder of the application directory, the user's files in the user's
// settings folder. A name from a caller stays inside its folder: a name
// with a separator or "..", or an empty one, gives an empty path (no file).
namespace RkConfigFiles {
WIDGETPARTS_EXPORT bool isPlainFileName(const QString &name);
WIDGETPARTS_EXPORT QString templatePath(const QString &name);
WIDGETPARTS_EXPORT QString userPath(const QString &name);
} // namespace RkConfigFiles
