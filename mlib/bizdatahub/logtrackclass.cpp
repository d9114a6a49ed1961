#include "logtrackclass.h"

#include <usagetrackkit/usagetrackkit.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxlog/logredact.h>
#include <vxutils/vxthread.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMutex>

#include <mutex>

// Owns the process's tracking object; at process end the thread is stopped
// before the object goes.
struct LogTrackHolder
{
    LogTrackClass *object = nullptr;
    ~LogTrackHolder()
    {
        if (object && object->workerThread) {
            object->workerThread->quit();
            object->workerThread->wait();
            delete object->workerThread;
            object->workerThread = nullptr;
        }
    }
};

namespace {
LogTrackHolder g_holder;
std::once_flag g_once;
QMutex g_startLock;
} // namespace

LogTrackClass *LogTrackClass::instance()
{
    std::call_once(g_once, [] {
        g_holder.object = new LogTrackClass;
        // Whichever thread asks first, the object starts out in the main
        // thread, from which start() moves it into its own.
        if (QCoreApplication *app = QCoreApplication::instance())
            g_holder.object->moveToThread(app->thread());
    });
    return g_holder.object;
}

LogTrackClass::LogTrackClass()
{
    // The event maps cross into the tracking thread as queued calls.
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
}

LogTrackClass::~LogTrackClass() = default;

void LogTrackClass::start()
{
    QMutexLocker locker(&g_startLock);
    if (workerThread)
        return;
    workerThread = new VxThread;
    workerThread->setObjectName(QStringLiteral("LogTrackClass"));
    moveToThread(workerThread);
    connect(workerThread, &QThread::started, this, &LogTrackClass::slotInitLogTrackClass);
    workerThread->start(QThread::InheritPriority);
}

void LogTrackClass::slotInitLogTrackClass()
{
    const QString id = usagetrackkit::genDistinctID();
    const bool ok = usagetrackkit::init(id, QStringLiteral("res/logtrack_conf.ini"));
    qDebug() << "usagetrackkit::init, ret =" << ok;
    usagetrackkit::setUserId(CBusinessDataBase::GetInstance()->GetLoginAccount());
    connect(this, &LogTrackClass::signalTrackEvent, this, &LogTrackClass::slotTrackEvent);
    connect(this, &LogTrackClass::signalLogTrackFlush, this, [] { usagetrackkit::flush(); });
}

void LogTrackClass::slotTrackEvent(const QMap<QString, QString> &map1)
{
    // Values are masked before they are logged or recorded.
    QVariantMap record;
    for (auto it = map1.cbegin(); it != map1.cend(); ++it)
        record.insert(it.key(), it.value());
    const QVariantMap redacted = VxLog::redactRecord(record);
    QMap<QString, QString> masked;
    for (auto it = redacted.cbegin(); it != redacted.cend(); ++it)
        masked.insert(it.key(), it.value().toString());
    qDebug() << "TrackEvent, event: " << masked;
    usagetrackkit::trackEvent(QDateTime::currentDateTime(), masked);
    usagetrackkit::flush();
}

void LogTrackClass::slotLogTrackFlush()
{
    usagetrackkit::flush();
}
