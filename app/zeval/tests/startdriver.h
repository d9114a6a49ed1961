#pragma once

// Drives the terminal's real start in this process on the demo
// installation: a temporary application folder with the built resources,
// the demo peer on a free loopback port, the simulated back end, the login
// screen filled in and sent as a user does it. Shared by the start test and
// the start benchmark.

#include <QObject>
#include <QStringList>

#include <memory>

class HLoginMainScreen;
class QWidget;
class RkApplication;
class RkMainWindow;

namespace VxTesting {
class DemoPeer;
class TestWorkspace;
}

namespace ZevalTesting {

class StartDriver
{
public:
    StartDriver();
    ~StartDriver();

    // The application folder, peer and configuration; false with a reason.
    bool prepare(QString *error);
    QString appFolder() const;
    quint16 peerPort() const;

    // The simulator's requests, in order (from its log lines).
    static void recordSimulatorRequests();
    static QStringList simulatorRequests();

    // The login screen once shown, or null.
    static HLoginMainScreen *loginScreen();
    // Types the demo account, ticks the consent and presses Enter.
    static bool login(HLoginMainScreen *screen, const QString &user, const QString &password);
    // The data terminal's main window once open, or null.
    static RkMainWindow *mainWindow();
    // The trading main frame, or null.
    static QWidget *mainFrame();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    std::unique_ptr<VxTesting::DemoPeer> m_peer;
    struct Services;
    std::unique_ptr<Services> m_services;
};

} // namespace ZevalTesting
