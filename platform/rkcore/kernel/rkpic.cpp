#include "rkpic.h"

#include "rkcore.h"

#include <QAction>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QIcon> &favicons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

QString siteOf(const QUrl &url)
{
    return url.host().isEmpty() ? url.toString() : url.host().toLower();
}

} // namespace

QIcon RkPic::icon(const QString &name, const QString &format)
{
    const QString file = format.isEmpty() ? name : name + QLatin1Char('.') + format;
    const QString path = RkCore::instance()->getCurrentSkinPath(file);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QIcon();
    return QIcon(path);
}

void RkPic::addFavicon(const QUrl &url, const QIcon &icon)
{
    if (!icon.isNull())
        favicons().insert(siteOf(url), icon);
}

QIcon RkPic::favicon(const QUrl &url, QAction *action)
{
    const QIcon icon = favicons().value(siteOf(url));
    if (action && !icon.isNull())
        action->setIcon(icon);
    return icon;
}
