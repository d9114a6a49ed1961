#include "rkconfigfiles.h"

#include <vxappfolder/appfolder.h>
#include <rkcore/rkcfg.h>

namespace RkConfigFiles {

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

QString templatePath(const QString &name)
{
    if (!isPlainFileName(name))
        return QString();
    return AppFolder::path() + QStringLiteral("/config/") + name;
}

QString userPath(const QString &name)
{
    if (!isPlainFileName(name))
        return QString();
    return RkCfg::instance()->path(QString()) + QLatin1Char('/') + name;
}

} // namespace RkConfigFiles
