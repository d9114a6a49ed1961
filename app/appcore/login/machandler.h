#pragma once

#include "../appcore_global.h"

#include <QMutex>
#include <QObject>
#include <QStringList>

class QThread;

// The machine's adapter (MAC) addresses, collected once on a thread of the
// handler's own: 12 hexadecimal digits each, without separators.
class APPCORE_EXPORT MacHandler : public QObject
{
    Q_OBJECT
public:
    static MacHandler *instance();
    ~MacHandler() override;

    bool startGetMac();
    bool stopGetMac();
    // The collected addresses; waits for the collection at most waitMs and
    // then gives what there is (possibly nothing).
    QStringList macList(int waitMs = 2000);

    // The collection rule: hardware addresses without ":", at most 12
    // characters, not starting with ten zeros, without repeats, in order.
    static QStringList collect(const QStringList &hardwareAddresses);
    // The login request's form: joined with ";", colons removed, whole
    // trailing entries dropped while longer than maxLength (one entry stays).
    static QString joinForRequest(const QStringList &macs, int maxLength = 250);
    // What the client tells the frame core: the gateway-recorded address,
    // then "^" and the first local address (sorted) that differs; without a
    // recorded address, the first local address and "^" and the second.
    static QString macFacts(const QString &gatewayMac, QStringList localMacs);

signals:
    void sigGetMac();

private slots:
    void slotGetMacBy();

private:
    MacHandler();

    QMutex m_lock;
    QStringList m_list;
    bool m_collected = false;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    bool m_started = false;
};
