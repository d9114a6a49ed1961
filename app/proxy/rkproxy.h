#pragma once

#include "proxy_global.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>

class QJsonObject;

// The login library's stored proxy record (member "data" of Proxy.ini's
// INFOS document); a missing key gives an empty text or 0.
struct PROXY_EXPORT TAG_PROXY
{
    QString ip;
    int port = 0;
    QString userName;
    QString pwd; // ciphered, Base64
    QString filed;
    int type = 0;

    static TAG_PROXY fromJson(const QJsonObject &data);
};

// The process-wide network proxy: applied from config/proxy.ini one second
// after start-up, changed in the settings window. Every operation is static.
class PROXY_EXPORT RkProxy
{
public:
    // Applies the stored proxy once the event loop has run for a second.
    static void init();
    // Opens a new settings window (not modal); it deletes itself on close.
    static void showSettingsView();

    // The 64-bit key of the proxy passwords in config/proxy.ini and in the
    // login library's Proxy.ini record: the setting
    // "proxy.ini:Security/passwordKey" (decimal or 0x hexadecimal; usually
    // shipped in res/rkcfg/proxy.ini), else the built-in default.
    static quint64 passwordKey();

    // The login library's older record: kind index ("Proxy.ini:PROXY",
    // 0 none, 1 HTTP, 2 SOCKS5, 3 and above the system's choice) and the JSON
    // document of "Proxy.ini:INFOS" whose member "data" holds "ip", "port",
    // "userName" and "pwd" (ciphered, Base64). An empty or unreadable
    // document, or a kind below 1, gives no proxy; a password that does not
    // decipher gives an empty one.
    static QNetworkProxy proxyFromLoginRecord(int kind, const QByteArray &infos);
    // Reads that record through the framework core's configuration and makes
    // it the application proxy.
    static void applyLoginRecord();
};
