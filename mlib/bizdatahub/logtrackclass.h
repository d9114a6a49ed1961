#pragma once

#include <bizdatahub/bizdatahub_global.h>

#include <QMap>
#include <QObject>
#include <QString>

class VxThread;

// Keeps an object from being copied.
class noncopyable
{
protected:
    noncopyable() = default;
    ~noncopyable() = default;

public:
    noncopyable(const noncopyable &) = delete;
    noncopyable &operator=(const noncopyable &) = delete;
};

// Usage tracking: the process's one object that hands usage events to the
// tracking library in a thread of its own. Until start, nothing receives
// signalTrackEvent and events are dropped; once started it stays on until the
// process ends.
class BIZDATAHUB_EXPORT LogTrackClass : public QObject, private noncopyable
{
    Q_OBJECT
public:
    // The one object, made on first use (thread-safe).
    static LogTrackClass *instance();
    // Starts the tracking thread once; later calls do nothing.
    void start();
    // The tracking thread (null before start).
    VxThread *trackThread() const { return workerThread; }

signals:
    void signalTrackEvent(QMap<QString, QString> map1);
    void signalLogTrackFlush();

private slots:
    void slotInitLogTrackClass();
    void slotTrackEvent(const QMap<QString, QString> &map1);
    void slotLogTrackFlush();

private:
    LogTrackClass();
    ~LogTrackClass() override;
    friend struct LogTrackHolder;

    VxThread *workerThread = nullptr;
};
