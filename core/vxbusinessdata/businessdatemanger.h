#pragma once

// Internal to the library: the business date-time of the trading day, set by
// the base-data loader and read everywhere through CBusinessDataBase.

#include <QDateTime>
#include <QMutex>
#include <QObject>

class BusinessDateManger : public QObject
{
    Q_OBJECT
public:
    static BusinessDateManger *GetInstance();

    // Null until first set.
    QDateTime getCurrentBusinessDateTime();
    void setCurrentBusinessDateTime(const QDateTime &dateTime);

private:
    BusinessDateManger() = default;
    Q_DISABLE_COPY(BusinessDateManger)

    QDateTime m_dateTime;
    QMutex m_mutex;
};
