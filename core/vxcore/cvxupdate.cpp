#include "cvxupdate.h"
#include "vxconnectmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>

namespace {
const int kStartTimeoutMs = 30000;
}

CVxUpdate::CVxUpdate() = default;

CVxUpdate::~CVxUpdate()
{
    stopProcess();
}

void CVxUpdate::setCmd(QString cmd)
{
    m_cmd = std::move(cmd);
}

void CVxUpdate::addArgs(QString arg)
{
    m_args.append(std::move(arg));
}

void CVxUpdate::setSync(bool sync)
{
    m_sync = sync;
}

void CVxUpdate::slotStart()
{
    qInfo() << "starting process " << m_cmd << "......";
    m_process = new QProcess;
    m_process->setProgram(m_cmd);
    if (!m_args.isEmpty())
        m_process->setArguments(m_args);
    connect(m_process, &QProcess::started, this, &CVxUpdate::slotStarted);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus) { slotFinished(exitCode); });
    m_process->start(QIODevice::ReadWrite);
    if (m_process->waitForStarted(kStartTimeoutMs)) {
        qInfo() << QStringLiteral("启动更新程序成功");
        QCoreApplication::quit();
        return;
    }
    qInfo() << QStringLiteral("启动更新程序失败");
    qDebug() << QStringLiteral("失败原因:") + m_process->errorString();
    m_process->deleteLater();
    m_process = nullptr;
}

void CVxUpdate::slotStarted()
{
    qDebug() << m_cmd << " started....";
}

void CVxUpdate::slotFinished(int exitCode)
{
    Q_UNUSED(exitCode)
    qDebug() << m_cmd << " finished....";
    stopProcess();
}

void CVxUpdate::stopProcess()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->close();
    m_process->deleteLater();
    m_process = nullptr;
}

VxConnectManager *VxConnectManager::m_connectManager = nullptr;

VxConnectManager::VxConnectManager(QObject *parent)
    : QObject(parent)
{
}

VxConnectManager::~VxConnectManager()
{
    if (m_connectManager == this)
        m_connectManager = nullptr;
}

VxConnectManager *VxConnectManager::getInstance()
{
    if (!m_connectManager)
        m_connectManager = new VxConnectManager;
    return m_connectManager;
}

void VxConnectManager::sendAskBidOperateSignal(const QVariantMap &data)
{
    if (m_connectManager)
        emit m_connectManager->signal_AskBidOperate(data);
}
