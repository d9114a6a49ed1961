#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>

namespace VxTesting {

class ScriptedBackEnd;

// Starts the trading frame the way the start-up code does, with a scripted
// back end on the bus in place of the network and the login screen's part
// played here: Init, the login request and its answer, the menu
// configuration (n menus, every leaf a test page), the base data, and the
// main frame shown. A login screen only has to take over the login part.
class FrameStarter : public QObject
{
    Q_OBJECT
public:
    // menus: the number of menus of the configuration (groups of three).
    explicit FrameStarter(int menus, const QString &pluginFolder, QObject *parent = nullptr);
    ~FrameStarter() override;

    // Runs Init and the login; shown() follows once the frame is up.
    void start(const QString &userId = QStringLiteral("demo"));
    qint64 elapsedMs() const { return m_timer.elapsed(); }
    ScriptedBackEnd *backEnd() const { return m_backEnd.get(); }

signals:
    void shown(qint64 ms);

private:
    int m_menus;
    QString m_pluginFolder;
    QElapsedTimer m_timer;
    std::unique_ptr<ScriptedBackEnd> m_backEnd;
    struct Services;
    std::unique_ptr<Services> m_services;
};

} // namespace VxTesting
