#pragma once

#include <TradeUtils/tradeutilsdefine.h>

class DazazaSettings;

// Screens, font zoom and operating-system facts.
class TRADEUTILS_EXPORT DazazaSystemDetector
{
public:
    // Machine facts by kind, each one line of text (empty when unknown):
    // 0 system type, 1 manufacturer, 2 user name, 3 caption and version
    // separated by two blanks.
    enum SystemInfo { SystemType = 0, Manufacturer = 1, UserName = 2, CaptionVersion = 3 };
    static QString GetSystemInfoStr(SystemInfo kind);

    static DazazaSystemDetector *instance();

    QList<SysScreenInfo> screens() const { return m_screens; }
    DazazaSettings *settings() const { return m_settings; }
    // Where the machine facts come from; tests point them at fixtures.
    static void setSystemRoots(const QString &proc, const QString &sys, const QString &etc);
    static QString procRoot();
    static QString sysRoot();
    static QString etcRoot();

private:
    DazazaSystemDetector();
    QList<SysScreenInfo> m_screens;
    DazazaSettings *m_settings = nullptr;
};
