#include "warningreportmanager.h"
#include "warningreportmanager_p.h"

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>

using Alarm = Quorix_Fields::OmbrelAlarm;
using Level = Quorix_Values::OmbrelAlarmLevel;

namespace {

// A login name becomes a folder: it must be exactly one path segment.
bool isOneSegment(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    return true;
}

} // namespace

WarningReportManagerPrivate::WarningReportManagerPrivate(Clock clock, Sender sender)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_sender(std::move(sender))
{
    m_windowStart = m_clock();
    m_reportDir = reportDirFor(CBusinessDataBase::GetInstance()->GetLoginAccount());
    if (m_reportDir.isEmpty())
        qWarning() << "WarningReportManager: the login name cannot name a folder, alarms are not filed";
    else if (!QDir().mkpath(m_reportDir))
        qWarning() << "WarningReportManager: cannot create" << m_reportDir;
}

QString WarningReportManagerPrivate::reportDirFor(const QString &loginAccount)
{
    if (!isOneSegment(loginAccount))
        return QString();
    return AppFolder::path() + QStringLiteral("/work/") + loginAccount + QStringLiteral("/OmbrelReportWarning/");
}

QString WarningReportManagerPrivate::reportFile(const QDate &date) const
{
    if (m_reportDir.isEmpty())
        return QString();
    return m_reportDir + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
}

void WarningReportManagerPrivate::setPresenter(VxPresenterClass *presenter)
{
    m_presenter = presenter;
}

QString WarningReportManagerPrivate::forwardedText(const QVariantMap &alarm) const
{
    HCore *core = HCore::instance();
    return m_clientTag
           + QStringLiteral("[%1-%2-%3]")
                 .arg(CBusinessDataBase::GetInstance()->GetLoginAccount(), core->getCurrentInternetIP(),
                      core->getCurrentConnectIP())
           + alarm.value(Alarm::OmbrelAlarmInfo).toString();
}

void WarningReportManagerPrivate::ReportWarning(const QVariantMap &alarm)
{
    std::lock_guard<std::mutex> serialised(m_mutex);
    const QDateTime now = m_clock();
    const qint64 elapsed = m_windowStart.msecsTo(now);
    const QString info = alarm.value(Alarm::OmbrelAlarmInfo).toString();
    if (elapsed < m_flowWindowMs) {
        if (m_windowInfos.contains(info))
            return;
        m_windowInfos.append(info);
        ++m_currentCount;
        if (m_currentCount > m_flowLimit) {
            qWarning().noquote() << QStringLiteral("Ombrel ReportWarning Triggered Flow Control !! [time "
                                                   "elapsed(%1 msecs),  currentCount(%2),  FlowLimit(%3)]")
                                        .arg(elapsed)
                                        .arg(m_currentCount)
                                        .arg(m_flowLimit);
            writeToFile(alarm, now);
            return;
        }
    } else {
        m_windowStart = now;
        m_currentCount = 1;
        m_windowInfos = QStringList{info};
    }
    if (m_presenter && HCore::instance()->getCommonInfo(Teliq::ConnectStatus).toString() == NET_STATE::CONNECTED)
        send(alarm);
    else
        writeToFile(alarm, now);
}

void WarningReportManagerPrivate::send(const QVariantMap &alarm)
{
    VxPresenterClass *presenter = m_presenter.data();
    CPackMessageCommon pack;
    pack.AddRowVaule(alarm);
    pack.AddVaule(Alarm::OmbrelAlarmInfo, forwardedText(alarm));
    pack.AddVaule(Quorix_Fields::System::msgType, Quorix_MsgType::OmbrelAlarm);
    auto *msg = new CMessageCommon;
    msg->SetSrcid(presenter->pluginPid());
    msg->SetType(Quorix_MsgType::OmbrelAlarm);
    msg->SetMsg(pack.GetPackedMsg(false));
    if (m_sender)
        m_sender(presenter, msg);
    else
        presenter->sendRequest_Async(msg);
}

void WarningReportManagerPrivate::writeToFile(const QVariantMap &alarm, const QDateTime &now)
{
    const QString level = alarm.value(Alarm::OmbrelAlarmLevel).toString();
    if (level != Level::LEVEL_3 && level != Level::LEVEL_4)
        return;
    const QString path = reportFile(now.date());
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setCodec("utf-8");
    const QString separator = QStringLiteral("   |   ");
    out << alarm.value(Alarm::OmbrelAlarmType).toString() << separator << level << separator << forwardedText(alarm)
        << separator << alarm.value(Alarm::OmbrelAlarmDescription).toString() << '\n';
    out.flush();
    file.close();
}

WarningReportManager *WarningReportManager::instance()
{
    // Made once, even when several threads ask at the same time; destroyed
    // at process exit.
    static WarningReportManager reporter;
    return &reporter;
}

WarningReportManager::WarningReportManager()
    : QObject(nullptr)
    , d(new WarningReportManagerPrivate)
{
}

WarningReportManager::~WarningReportManager() = default;

void WarningReportManager::ReportWarning(const QVariantMap &alarm)
{
    d->ReportWarning(alarm);
}

void WarningReportManager::setPresenter(VxPresenterClass *presenter)
{
    d->setPresenter(presenter);
}
