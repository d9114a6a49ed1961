#include "dazazadelaybuffer.h"

#include <TradeUtils/tradeutils.h>

#include <QDebug>

DazazaDelayBuffer::DazazaDelayBuffer(QObject *parent, int interval)
    : QObject(parent)
    , m_interval(interval > 0 ? interval : 1000)
{
    setObjectName(QStringLiteral("DazazaDelayBuffer_") + (parent ? parent->objectName() : QString()));
}

void DazazaDelayBuffer::AppendItem(const QVariant &item)
{
    TradeUtils::OnceTimer(m_interval, this, m_timerName);
    QMutexLocker locker(&m_mutex);
    m_items.append(item);
}

void DazazaDelayBuffer::AppendItems(const QList<QVariant> &items)
{
    TradeUtils::OnceTimer(m_interval, this, m_timerName);
    QMutexLocker locker(&m_mutex);
    m_items.append(items);
}

QList<QVariant> DazazaDelayBuffer::GetBufferItems()
{
    QMutexLocker locker(&m_mutex);
    QList<QVariant> out;
    out.swap(m_items);
    return out;
}

int DazazaDelayBuffer::Interval() const
{
    return m_interval;
}

void DazazaDelayBuffer::setInterval(int ms)
{
    m_interval = ms;
}

void DazazaDelayBuffer::timeout(const QString &)
{
    qDebug() << "DazazaDelayBuffer::timeout" << objectName();
    emit bufferTimeOut();
}
