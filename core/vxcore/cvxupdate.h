#pragma once

#include "vxcore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Starts the updater as a child process and ends the application once it
// runs.
class VXCORE_EXPORT CVxUpdate : public QObject
{
    Q_OBJECT

public:
    CVxUpdate();
    ~CVxUpdate() override;

    void setCmd(QString cmd);
    void addArgs(QString arg);
    void setSync(bool sync);
    void stopProcess();

public slots:
    void slotStarted();
    void slotFinished(int exitCode);
    void slotStart();

private:
    bool m_sync = false;
    QProcess *m_process = nullptr;
    QString m_cmd;
    QStringList m_args;
};
