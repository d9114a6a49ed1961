#pragma once

#include <QIcon>
#include <QString>
#include <QUrl>

class QAction;

// Site icons of the search engines: the icon RkPic already knows for a
// host, else the cached "<host>.ico" of the favicon folder, else one
// download of "/favicon.ico" from the site, kept in memory and in the
// folder. A failed download falls back to the program's own ":/<host>.ico"
// and is not tried again in this process.
class RkSiteIcons
{
public:
    // The favicon cache folder; when empty at first use, "favicon" in the
    // user's cache location.
    static QString mWebFaviconCachePath;

    // Gives the action the site's icon now or when it arrives (while the
    // action lives).
    static void favicon(const QUrl &siteUrl, QAction *action);
    // The cache file of a host; empty for a host that cannot be a file name.
    static QString cacheFile(const QString &host);
};
