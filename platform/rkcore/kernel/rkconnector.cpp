#include "rkconnector.h"

#include <QDebug>
#include <QHash>
#include <QObject>
#include <QPointer>

namespace {

struct Entry
{
    QPointer<QObject> object;
    QByteArray slot;
};

QHash<QString, Entry> &registry()
{
    static QHash<QString, Entry> entries;
    return entries;
}

} // namespace

void RkConnector::registerSlot(QObject *object, const char *slotSignature, const QString &publicName)
{
    if (!object || !slotSignature || publicName.isEmpty())
        return;
    registry().insert(publicName, Entry{object, QByteArray(slotSignature)});
}

void RkConnector::unregisterSlot(const QString &publicName)
{
    registry().remove(publicName);
}

QObject *RkConnector::slotObject(const QString &publicName, QByteArray *slotSignature)
{
    const auto it = registry().constFind(publicName);
    if (it == registry().constEnd() || !it->object)
        return nullptr;
    if (slotSignature)
        *slotSignature = it->slot;
    return it->object;
}

bool RkConnector::connectTo(QObject *sender, const char *signalSignature, const QString &publicName,
                            Qt::ConnectionType type)
{
    QByteArray slot;
    QObject *receiver = slotObject(publicName, &slot);
    if (!sender || !receiver) {
        qWarning() << "RkConnector: nothing published as" << publicName;
        return false;
    }
    return QObject::connect(sender, signalSignature, receiver, slot.constData(), type);
}
