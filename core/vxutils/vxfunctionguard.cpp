#include "vxfunctionguard.h"

#include "vxthread.h"
#include "watchdogthread_p.h"

#include <QDateTime>
#include <QDebug>
#include <QTimerEvent>

struct VxFunctionGuard::Private
{
    QString first;
    QString second;
    qint64 start = 0;
    bool flag = false;
};

VxFunctionGuard::VxFunctionGuard(QString first, QString second, bool flag, int seconds)
    : QObject(nullptr), d(new Private)
{
    d->first = std::move(first);
    d->second = std::move(second);
    d->flag = flag;
    qDebug() << "VxFuctionGuard enter" << d->first << d->second << this;
    d->start = QDateTime::currentMSecsSinceEpoch();
    static const QLatin1String separator("        ");
    VxFunctionGuardManager::getInstance()->FuctionGuardAdd(this, d->first + separator + separator + d->second,
                                                           seconds);
}

VxFunctionGuard::~VxFunctionGuard()
{
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - d->start;
    qDebug() << "~VxFuctionGuard exit , time elapsed " << elapsed << d->first << d->second << this;
    VxFunctionGuardManager::getInstance()->FuctionGuardDelete(this);
}

VxFunctionGuardManager *VxFunctionGuardManager::getInstance()
{
    static VxFunctionGuardManager instance;
    return &instance;
}

VxFunctionGuardManager::VxFunctionGuardManager()
    : QObject(nullptr)
{
}

VxFunctionGuardManager::~VxFunctionGuardManager()
{
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
    m_guards.clear();
}

void VxFunctionGuardManager::start()
{
    if (m_thread)
        return;
    // The pass timer belongs to the watchdog thread: stop it there.
    m_thread = VxUtilsInternal::startWatchdogThread(
        this, QStringLiteral("VxFuctionGuardManager"), [this]() { initManger(); },
        [this]() {
            if (m_timerId) {
                killTimer(m_timerId);
                m_timerId = 0;
            }
        });
}

void VxFunctionGuardManager::initManger()
{
    connect(this, &VxFunctionGuardManager::signalFuctionGuardAdd, this,
            &VxFunctionGuardManager::slotFuctionGuardAdd);
    connect(this, &VxFunctionGuardManager::signalFuctionGuardDelete, this,
            &VxFunctionGuardManager::slotFuctionGuardDelete);
    m_timerId = startTimer(m_interval, Qt::CoarseTimer);
}

void VxFunctionGuardManager::FuctionGuardAdd(QObject *obj, QString text, int iTime)
{
    emit signalFuctionGuardAdd(obj, text, iTime);
}

void VxFunctionGuardManager::FuctionGuardDelete(QObject *obj)
{
    emit signalFuctionGuardDelete(obj);
}

void VxFunctionGuardManager::setLimit(int passes)
{
    m_limit = passes;
}

int VxFunctionGuardManager::limit() const
{
    return m_limit;
}

void VxFunctionGuardManager::setInterval(int msec)
{
    m_interval = msec;
}

int VxFunctionGuardManager::interval() const
{
    return m_interval;
}

void VxFunctionGuardManager::slotFuctionGuardAdd(QObject *obj, QString text, int iTime)
{
    if (m_guards.contains(obj))
        return;
    WatchRecord record;
    record.remaining = iTime > 0 ? iTime : m_limit;
    record.text = std::move(text);
    m_guards.insert(obj, record);
}

void VxFunctionGuardManager::slotFuctionGuardDelete(QObject *obj)
{
    m_guards.remove(obj);
}

void VxFunctionGuardManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    QList<QObject *> expired;
    for (auto it = m_guards.begin(); it != m_guards.end(); ++it) {
        if (--it->remaining < 0)
            expired.append(it.key());
    }
    for (QObject *obj : qAsConst(expired)) {
        const QString text = m_guards.take(obj).text;
        // Only the address: the guard may be gone already.
        qWarning() << static_cast<const void *>(obj) << "fuctionGuard is over" << m_limit
                   << "seconds, please check it" << text;
    }
}
