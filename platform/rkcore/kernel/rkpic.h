#pragma once

#include "../rkcore_global.h"

#include <QIcon>
#include <QString>
#include <QUrl>

class QAction;

// Pictures of the current skin and the site icons of web pages.
class RKCORE_EXPORT RkPic
{
public:
    // <name>.<format> of the current skin (see RkCore::getCurrentSkinPath);
    // a null icon when there is no such picture.
    static QIcon icon(const QString &name, const QString &format = QStringLiteral("png"));

    // Remembers a site's icon under the URL's host (the whole URL for one
    // without host). Null icons are ignored.
    static void addFavicon(const QUrl &url, const QIcon &icon);
    // The remembered icon of the URL's site, set on the action when there
    // is one and an action is given; null when none is known.
    static QIcon favicon(const QUrl &url, QAction *action = nullptr);
};
