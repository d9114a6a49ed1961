#include "rkeventbus.h"

#include "rkfactory.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

template<>
QHash<QByteArray, RkFactory<QWidget>::Creator> &RkFactory<QWidget>::constructors()
{
    static QHash<QByteArray, Creator> table;
    return table;
}

QObject *RkEventBus::mEventObj = nullptr;

RkEvent::RkEvent(const QString &name, const QVariant &value)
    : QEvent(QEvent::Type(typeForStr(name))), m_name(name), m_value(value)
{
}

RkEvent::~RkEvent() = default;

QString RkEvent::name() const { return m_name; }
QVariant RkEvent::value() const { return m_value; }

int RkEvent::typeForStr(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, int> types;
    QMutexLocker lock(&mutex);
    auto it = types.find(name);
    if (it == types.end())
        it = types.insert(name, QEvent::registerEventType());
    return *it;
}

namespace {

QObject *eventObject()
{
    if (!RkEventBus::mEventObj) {
        RkEventBus::mEventObj = new QObject;
        RkEventBus::mEventObj->setObjectName(QStringLiteral("RkEventBus"));
    }
    return RkEventBus::mEventObj;
}

} // namespace

void RkEventBus::addSubscriber(QObject *subscriber)
{
    if (subscriber)
        eventObject()->installEventFilter(subscriber);
}

void RkEventBus::removeSubscriber(QObject *subscriber)
{
    if (subscriber && mEventObj)
        mEventObj->removeEventFilter(subscriber);
}

void RkEventBus::send(RkEvent *event)
{
    if (event)
        QCoreApplication::sendEvent(eventObject(), event);
}

void RkEventBus::resetInstance()
{
    delete mEventObj;
    mEventObj = nullptr;
}
