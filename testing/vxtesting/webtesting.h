#pragma once

// Helpers for tests of web pages (label "web"); header-only, for tests that
// link the web engine.

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace VxTesting {

// Puts the recording stand-in for the chart library (web/fakecharts.js)
// into every later load of the page.
inline bool installFakeCharts(QWebEnginePage *page)
{
    QFile file(QStringLiteral(VX_TESTING_WEB_DIR "/fakecharts.js"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QWebEngineScript script;
    script.setName(QStringLiteral("fakecharts"));
    script.setSourceCode(QString::fromUtf8(file.readAll()));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
    return true;
}

// Runs a script and waits (at most timeoutMs) for its result.
inline QVariant runScript(QWebEnginePage *page, const QString &script, int timeoutMs = 10000)
{
    QVariant result;
    QEventLoop loop;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    return result;
}

} // namespace VxTesting
