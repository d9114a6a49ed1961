#pragma once

#include "qcefview_global.h"

#include <QString>
#include <QStringList>

// Settings of the embedded web engine, given to QCefContext before the
// engine starts.
class QCEFVIEW_EXPORT QCefConfig
{
public:
    QCefConfig();

    void setUserAgent(const QString &agent) { m_userAgent = agent; }
    QString userAgent() const { return m_userAgent; }

    // The engine's log severity; 99 and above turns its logging off.
    void setLogLevel(int level) { m_logLevel = level; }
    int logLevel() const { return m_logLevel; }

    // Name of the object that pages use to call the application.
    void setBridgeObjectName(const QString &name) { m_bridgeObjectName = name; }
    QString bridgeObjectName() const { return m_bridgeObjectName; }

    // 0: no remote debugging. The port is opened on loopback only.
    void setRemoteDebuggingPort(int port) { m_remoteDebuggingPort = port; }
    int remoteDebuggingPort() const { return m_remoteDebuggingPort; }

    // A switch ("--name" or "--name=value") added to the engine's command line.
    void addCommandLineSwitch(const QString &value);
    QStringList commandLineSwitches() const { return m_switches; }

private:
    QString m_userAgent;
    int m_logLevel = 0;
    QString m_bridgeObjectName = QStringLiteral("CallBridge");
    int m_remoteDebuggingPort = 0;
    QStringList m_switches;
};
