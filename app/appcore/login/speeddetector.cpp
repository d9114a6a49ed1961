#include "speeddetector.h"
#include "vxstatuslabel.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QStyle>
#include <QTcpSocket>

SpeedDetector::SpeedDetector(const QString &ip, quint16 port, QObject *parent)
    : QObject(parent)
    , m_ip(ip)
    , m_port(port)
{
    setAutoDelete(false);
}

int SpeedDetector::averageOf(const QList<int> &results)
{
    int sum = 0;
    for (int i = 0; i < kTries; ++i)
        sum += i < results.size() ? results.at(i) : kFailedMs;
    return sum / kTries;
}

void SpeedDetector::run()
{
    m_delay.storeRelease(kFailedMs);
    QElapsedTimer total;
    total.start();
    QList<int> results;
    for (int i = 0; i < kTries; ++i) {
        QTcpSocket socket;
        QElapsedTimer one;
        one.start();
        socket.connectToHost(m_ip, m_port);
        if (socket.waitForConnected(kFailedMs)) {
            results.append(qMin<int>(int(one.elapsed()), kFailedMs));
            socket.abort();
        } else {
            results.append(kFailedMs);
        }
    }
    const int delay = averageOf(results);
    m_delay.storeRelease(delay);
    qDebug() << "SpeedDetector::run"
             << QStringLiteral("站点%1测速完成，延时%2，ping程序耗时：%3").arg(m_ip).arg(delay).arg(total.elapsed());
    emit signalDelayDetected(m_ip, delay);
}

VxStatusLabel::VxStatusLabel(QWidget *parent)
    : QLabel(parent)
{
}

void VxStatusLabel::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    style()->unpolish(this);
    style()->polish(this);
}
