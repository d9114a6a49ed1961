#pragma once

#include "webpane_global.h"

#include <QString>

class QWebEngineScriptCollection;

// Composes the user scripts ("*.user.js" of the application's user script
// folder) with the web channel client and a loader that binds the page
// bridge to window.RkCore before the script's body runs, and injects them
// into every page of the default web profile. Composed scripts are cached
// in the cache folder, so later starts skip the composition. GUI thread.
class WEBPANE_EXPORT RkScriptManager
{
public:
    // Once, before the first web page is made.
    static void init();
    // The same with explicit folders and target (tests).
    static void init(const QString &scriptFolder, const QString &cacheFolder,
                     QWebEngineScriptCollection *scripts);

    // The loader around a user script body (one "%1" marker), built from
    // the web channel client's text.
    static QString channelCode(const QString &webChannelScript);
    // A user script's text composed with the channel code: the header up to
    // and including the character after "==/UserScript==", then the channel
    // code with the body in place of its marker. The body is inserted as it
    // is, whatever it holds.
    static QString compose(const QString &userScript, const QString &channelCode);

private:
    static void loadScripts(const QString &path);
};
