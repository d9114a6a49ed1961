#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Process-wide tables of the data-terminal window, set before main runs.

// Addresses the navigation bar never shows: hosts and schemes (replaced at
// the bar's start-up from "servercfg.ini:Fliter/hosts" and
// "servercfg.ini:Fliter/protocol"), and the function-menu addresses (the
// main window appends each menu entry's address).
extern QStringList gFilterHosts;
extern QStringList gFilterProtocols;
extern QStringList gMenuUrls;

// Display names of the skins by skin id ("default" -> "浅色", ...).
const QHash<QString, QString> &rkSkinDisplayNames();
// The display name of a skin id; empty for an unknown id.
QString rkSkinDisplayName(const QString &skinId);

// The about page's links when "aboutus.ini" gives none (rich text; %1 takes
// the link colour of the skin).
QString rkAboutDefaultUrl();
QString rkAboutDefaultMail();
QString rkAboutDefaultTel();
