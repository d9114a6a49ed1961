#pragma once

#include <TradeUtils/tradeutilsdefine.h>

#include <QMutex>
#include <QObject>

// Gathers items and hands them on in batches: the first item starts a
// single-shot timer; when it fires bufferTimeOut is emitted.
class TRADEUTILS_EXPORT DazazaDelayBuffer : public QObject, public IOnceTimerBase
{
    Q_OBJECT
    Q_INTERFACES(IOnceTimerBase)
public:
    explicit DazazaDelayBuffer(QObject *parent = nullptr, int interval = 1000);

    void AppendItem(const QVariant &item);
    void AppendItems(const QList<QVariant> &items);
    QList<QVariant> GetBufferItems();
    int Interval() const;
    void setInterval(int ms);
    void timeout(const QString &name) override;

signals:
    void bufferTimeOut();

private:
    QMutex m_mutex;
    int m_interval;
    QList<QVariant> m_items;
    QString m_timerName;
};
