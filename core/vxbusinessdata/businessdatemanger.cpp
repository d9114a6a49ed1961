#include "businessdatemanger.h"

#include <QMutexLocker>

BusinessDateManger *BusinessDateManger::GetInstance()
{
    static BusinessDateManger instance;
    return &instance;
}

QDateTime BusinessDateManger::getCurrentBusinessDateTime()
{
    QMutexLocker locker(&m_mutex);
    return m_dateTime;
}

void BusinessDateManger::setCurrentBusinessDateTime(const QDateTime &dateTime)
{
    QMutexLocker locker(&m_mutex);
    m_dateTime = dateTime;
}
