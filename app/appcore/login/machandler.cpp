#include "machandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QThread>

MacHandler *MacHandler::instance()
{
    static MacHandler handler;
    return &handler;
}

MacHandler::MacHandler()
    : m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("MacHandler"));
}

MacHandler::~MacHandler()
{
    stopGetMac();
    delete m_thread;
}

bool MacHandler::startGetMac()
{
    if (m_started)
        return true;
    m_started = true;
    m_thread->start(QThread::InheritPriority);
    // The collection runs in the handler's thread through a context object
    // living there; the handler itself stays with its creator.
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    connect(this, &MacHandler::sigGetMac, m_context, [this] { slotGetMacBy(); });
    emit sigGetMac();
    return true;
}

bool MacHandler::stopGetMac()
{
    if (!m_started)
        return true;
    m_thread->quit();
    m_thread->wait();
    // The thread has ended: its context object goes with it, deleted here
    // because no event loop is left to run a deferred delete.
    delete m_context;
    m_context = nullptr;
    m_started = false;
    return true;
}

QStringList MacHandler::collect(const QStringList &hardwareAddresses)
{
    QStringList result;
    for (const QString &address : hardwareAddresses) {
        if (address.isEmpty())
            continue;
        const QString mac = QString(address).remove(QLatin1Char(':'));
        if (!result.contains(mac) && mac.size() <= 12 && !mac.startsWith(QLatin1String("0000000000")))
            result.append(mac);
    }
    return result;
}

void MacHandler::slotGetMacBy()
{
    QStringList addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : interfaces)
        addresses.append(ni.hardwareAddress());
    const QStringList result = collect(addresses);
    qDebug() << "最终获取到MAC地址：" << result;
    QMutexLocker locker(&m_lock);
    m_list.append(result);
    m_collected = true;
}

QStringList MacHandler::macList(int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        {
            QMutexLocker locker(&m_lock);
            if (!m_list.isEmpty() || m_collected || timer.elapsed() >= waitMs)
                return m_list;
        }
        QThread::msleep(10);
    }
}

QString MacHandler::joinForRequest(const QStringList &macs, int maxLength)
{
    QString text = macs.join(QLatin1Char(';')).remove(QLatin1Char(':'));
    while (text.size() > maxLength) {
        const int cut = text.lastIndexOf(QLatin1Char(';'));
        if (cut < 0)
            break;
        text.truncate(cut);
    }
    return text;
}

QString MacHandler::macFacts(const QString &gatewayMac, QStringList localMacs)
{
    localMacs.sort();
    if (!gatewayMac.isEmpty()) {
        for (const QString &m : qAsConst(localMacs)) {
            if (m != gatewayMac)
                return gatewayMac + QLatin1Char('^') + m;
        }
        return gatewayMac;
    }
    if (localMacs.isEmpty())
        return QString();
    if (localMacs.size() == 1)
        return localMacs.first();
    return localMacs.at(0) + QLatin1Char('^') + localMacs.at(1);
}
