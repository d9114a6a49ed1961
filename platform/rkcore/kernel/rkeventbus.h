#pragma once

#include "../rkcore_global.h"

#include <QEvent>
#include <QString>
#include <QVariant>

class QObject;

// A named event with a value. Its type is the event type registered for
// its name, the same number for the same name throughout the process.
class RKCORE_EXPORT RkEvent : public QEvent
{
public:
    RkEvent(const QString &name, const QVariant &value = QVariant());
    ~RkEvent() override;

    QString name() const;
    QVariant value() const;

    static int typeForStr(const QString &name);

private:
    QString m_name;
    QVariant m_value;
};

// Synchronous event bus. Subscribers get every sent event in their
// eventFilter(), with watched == RkEventBus::mEventObj, and compare the
// event's type with RkEvent::typeForStr() of the names they want:
//
//     bool eventFilter(QObject *watched, QEvent *event) override
//     {
//         if (watched == RkEventBus::mEventObj
//             && event->type() == RkEvent::typeForStr("CodeChanged"))
//             use(static_cast<RkEvent *>(event)->value());
//         return false;
//     }
//
// A filter that returns true stops the event for the remaining
// subscribers. The sender keeps the event and deletes it after send().
// Used from the GUI thread.
class RKCORE_EXPORT RkEventBus
{
public:
    // The object events are sent to; made by the first subscription or send.
    static QObject *mEventObj;

    static void addSubscriber(QObject *subscriber);
    static void removeSubscriber(QObject *subscriber);
    static void send(RkEvent *event);

    // Deletes the event object and forgets every subscriber (tests).
    static void resetInstance();
};
