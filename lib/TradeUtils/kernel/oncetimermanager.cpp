#include "oncetimermanager.h"

#include <QDebug>

IOnceTimerBase::~IOnceTimerBase() = default;

OnceTimerManager::OnceTimerManager() = default;

OnceTimerManager *OnceTimerManager::instance()
{
    static OnceTimerManager manager;
    return &manager;
}

int OnceTimerManager::timerCount(IOnceTimerBase *receiver) const
{
    QReadLocker locker(&m_lock);
    return m_timers.value(receiver).size();
}

void OnceTimerManager::OnceTimer(int ms, IOnceTimerBase *receiver, QString &name)
{
    if (name.isEmpty()) {
        QWriteLocker locker(&m_lock);
        QObject *object = receiver ? dynamic_cast<QObject *>(receiver) : nullptr;
        if (!object) {
            qWarning() << "OnceTimerManager::OnceTimer"
                       << QStringLiteral("IOnceTimerBase的实现必须同时继承QObject或者其子类，否则无法正确新建和启用定时器");
            return;
        }
        auto *timer = new QTimer(object);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        QList<QPointer<QTimer>> &list = m_timers[receiver];
        if (list.isEmpty()) {
            // The key is the receiver's address: forget it when it goes, so a
            // later object at the same address starts afresh.
            QObject::connect(object, &QObject::destroyed, this, [this, receiver] {
                QWriteLocker gone(&m_lock);
                m_timers.remove(receiver);
            }, Qt::DirectConnection);
        }
        const QString key = QString::number(list.size());
        name = key;
        // Runs in the receiver's own thread.
        QObject::connect(timer, &QTimer::timeout, object, [object, receiver, key] {
            qDebug() << "OnceTimer timeout ,obj :" << object->objectName();
            receiver->timeout(key);
        });
        list.append(timer);
    }
    QReadLocker locker(&m_lock);
    bool ok = false;
    const int index = name.toInt(&ok);
    const QList<QPointer<QTimer>> list = m_timers.value(receiver);
    if (!ok || index < 0 || index >= list.size())
        return;
    QTimer *timer = list.at(index);
    if (timer && !timer->isActive())
        timer->start(ms);
}
