#include "rkscriptmanager.h"

#include <rkcore/rkcfg.h>
#include <vxappfolder/appfolder.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

const QString Marker = QStringLiteral("%1");
const QString HeaderEnd = QStringLiteral("==/UserScript==");
const QString StampFormat = QStringLiteral("yyyyMMddhhmmss");

struct State
{
    QString channelCode;
    QString cacheFolder;
    QWebEngineScriptCollection *scripts = nullptr;
};

State &state()
{
    static State s;
    return s;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "file Open failed:" << file.errorString() << " filePath:" << path;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

void inject(const QString &source)
{
    if (!state().scripts)
        return;
    QWebEngineScript script;
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    state().scripts->insert(script);
}

} // namespace

QString RkScriptManager::channelCode(const QString &webChannelScript)
{
    QString code = QStringLiteral("\n\r\n\t\n\r") + webChannelScript;
    code += QStringLiteral(
        "\n\n"
        "function addLoadEvent(func){var oldonload=window.onload;"
        "if(typeof window.onload!='function'){window.onload=func;}"
        "else{window.onload=function(){oldonload();func();}}}\n"
        "function mainScriptCode(){if(typeof RkCore==='undefined'&&typeof qt!=='undefined'){"
        "new QWebChannel(qt.webChannelTransport,function(channel){"
        "window.RkCore=channel.objects.RkCore;\n%1;\n});}}\n"
        "(()=>{try{if(document.readyState==='complete'){mainScriptCode();}"
        "else{addLoadEvent(mainScriptCode);}}catch(e){}})();\n"
        "\n\n");
    code += QString(27, QLatin1Char(' '));
    return code;
}

QString RkScriptManager::compose(const QString &userScript, const QString &channelCode)
{
    const int end = userScript.indexOf(HeaderEnd);
    const int split = end < 0 ? 0 : qMin(end + HeaderEnd.size() + 1, userScript.size());
    QString composed = channelCode;
    const int at = composed.lastIndexOf(Marker);
    if (at >= 0)
        composed.replace(at, Marker.size(), userScript.mid(split));
    return userScript.left(split) + composed;
}

void RkScriptManager::init()
{
    QString folder = RkCfg::instance()->stdPath(QStringLiteral("userscripts"));
    if (folder.isEmpty())
        folder = AppFolder::path() + QStringLiteral("/js/user");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                          + QStringLiteral("/userscripts");
    init(folder, cache, QWebEngineProfile::defaultProfile()->scripts());
}

void RkScriptManager::init(const QString &scriptFolder, const QString &cacheFolder,
                           QWebEngineScriptCollection *scripts)
{
    State &s = state();
    s.cacheFolder = cacheFolder;
    s.scripts = scripts;
    QFile channel(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (channel.open(QIODevice::ReadOnly | QIODevice::Text))
        s.channelCode = channelCode(QString::fromUtf8(channel.readAll()));
    else
        qWarning() << "open file qwebchannel.js failed:" << channel.error();

    const QDir dir(scriptFolder);
    const QStringList entries =
        dir.entryList({QStringLiteral("*.user.js")}, QDir::NoFilter, QDir::Name | QDir::IgnoreCase);
    qDebug() << "scan user scripts in path:" << scriptFolder << " result:" << entries;
    for (const QString &entry : entries) {
        const QString path = dir.absoluteFilePath(entry);
        qDebug() << "load user script file:" << path;
        loadScripts(path);
    }
}

void RkScriptManager::loadScripts(const QString &path)
{
    const State &s = state();
    const QFileInfo script(path);
    QDir cacheDir(s.cacheFolder);
    const QStringList caches =
        cacheDir.entryList({script.fileName() + QStringLiteral(".cache.*")},
                           QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    qDebug() << script.fileName() << "'s cahce file:" << caches;
    if (!caches.isEmpty()) {
        const QString newest = caches.last();
        for (const QString &older : caches.mid(0, caches.size() - 1))
            cacheDir.remove(older);
        const QDateTime stamp = QDateTime::fromString(newest.right(14), StampFormat);
        if (stamp.isValid() && script.lastModified() < stamp) {
            const QString cached = readText(cacheDir.filePath(newest));
            if (!cached.isEmpty()) {
                inject(cached);
                return;
            }
        } else {
            cacheDir.remove(newest);
        }
    }
    const QString text = readText(path);
    if (text.isEmpty())
        return;
    const QString composed = compose(text, s.channelCode);
    cacheDir.mkpath(QStringLiteral("."));
    QSaveFile cache(cacheDir.filePath(script.fileName() + QStringLiteral(".cache.")
                                      + QDateTime::currentDateTime().toString(StampFormat)));
    if (cache.open(QIODevice::WriteOnly)) {
        cache.write(composed.toUtf8());
        cache.commit();
    }
    inject(composed);
}
