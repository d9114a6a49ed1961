#pragma once

#include "vxutils_global.h"

#include "vxmutexmanager.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class VxThread;

// Placed on the stack of a function that may run long: while it lives, the
// watchdog counts its seconds and reports it once when it outlives its limit.
// Its life is logged at debug level. Diagnostics only: nothing is interrupted.
class VXUTILS_EXPORT VxFunctionGuard : public QObject
{
    Q_OBJECT
public:
    // seconds <= 0 means the watchdog's default limit.
    VxFunctionGuard(QString first, QString second, bool flag, int seconds);
    ~VxFunctionGuard() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The function guard watchdog, running in its own thread "VxFuctionGuardManager"
// with one pass a second.
class VXUTILS_EXPORT VxFunctionGuardManager : public QObject
{
    Q_OBJECT
public:
    static VxFunctionGuardManager *getInstance();

    void start();

    void FuctionGuardAdd(QObject *obj, QString text, int iTime);
    void FuctionGuardDelete(QObject *obj);

    // The default limit in passes (60) and the time between passes in ms
    // (1000); set before start().
    void setLimit(int passes);
    int limit() const;
    void setInterval(int msec);
    int interval() const;

signals:
    void signalFuctionGuardAdd(QObject *obj, QString text, int iTime);
    void signalFuctionGuardDelete(QObject *obj);

public slots:
    void initManger();

private slots:
    void slotFuctionGuardAdd(QObject *obj, QString text, int iTime);
    void slotFuctionGuardDelete(QObject *obj);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    VxFunctionGuardManager();
    ~VxFunctionGuardManager() override;
    Q_DISABLE_COPY(VxFunctionGuardManager)

    // Touched only in the watchdog thread.
    QMap<QObject *, WatchRecord> m_guards;
    int m_limit = 60;
    QPointer<VxThread> m_thread;
    int m_interval = 1000;
    int m_timerId = 0;
};
