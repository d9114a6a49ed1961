#pragma once

#include "../rkcore_global.h"

#include <QByteArray>
#include <QString>

class QObject;

// Publishes slots under plain names, so that other libraries reach them
// without knowing the object: a library registers
//
//     RkConnector::registerSlot(window, SLOT(open(QUrl)), "open");
//
// and another connects a signal of its own to the name. An entry goes away
// with its object. Used from the GUI thread.
class RKCORE_EXPORT RkConnector
{
public:
    // A later registration of the same name replaces the earlier one.
    static void registerSlot(QObject *object, const char *slotSignature, const QString &publicName);
    static void unregisterSlot(const QString &publicName);
    // The object and slot signature published under a name; null when none.
    static QObject *slotObject(const QString &publicName, QByteArray *slotSignature = nullptr);
    // Connects a signal (SIGNAL() text) to the slot published under a name.
    static bool connectTo(QObject *sender, const char *signalSignature, const QString &publicName,
                          Qt::ConnectionType type = Qt::AutoConnection);
};
