// The terminal information reports that futures and options accounts send
// after the login, their answers, rejections and time-outs.
#include "hloginmainscreen.h"

#include "packrequest.h"

#include <TradeUtils/kernel/tradeutils.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxlog/logredact.h>
#include <vxmsg/packmessagecommon.h>

#include <QDebug>
#include <QMap>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>

namespace {

using F = Quorix_Fields;
const QString kFutureKind = QStringLiteral("9");
const QString kOptionKind = QStringLiteral("B");
const QString kFuturesReport = QStringLiteral("271014");
const QString kOptionsReport = QStringLiteral("122584");
const QString kPort = QStringLiteral("11852");
const QString kSysInfo = QStringLiteral("15546");
const QString kSysInfoLen = QStringLiteral("15547");
const QString kIntegrity = QStringLiteral("15551");
const QString kIsClient = QStringLiteral("15552");
const QString kAbnormalType = QStringLiteral("15553");
const QString kClientAppId = QStringLiteral("64169");
const QString kFundAccount = QStringLiteral("15806");
const QString kOmsFailed = QStringLiteral("400");
const QString kFallbackNode = QStringLiteral("121");
constexpr int kReportTimeoutMs = 40000;

QVariant packReport(const QVariantMap &head, const QVariantMap &second)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(head);
    pack.AddRowVaule(second);
    return pack.GetPackedMsg(false);
}

} // namespace

QString HLoginMainScreen::reportAddress() const
{
    return m_gatewayIp.isEmpty() ? HCore::instance()->getCurrentConnectIP() : m_gatewayIp;
}

QString HLoginMainScreen::reportPort() const
{
    return m_gatewayPort.isEmpty() ? HCore::instance()->getCurrentConnectPort() : m_gatewayPort;
}

void HLoginMainScreen::armReport(Report &report, const QString &timeoutText)
{
    if (!report.timer) {
        report.timer = new QTimer(this);
        report.timer->setSingleShot(true);
        connect(report.timer, &QTimer::timeout, this, [this, &report, timeoutText] {
            QMutexLocker lock(&report.lock);
            if (report.pending > 0) {
                showRemindMessage(timeoutText, QString());
                unlockInputs();
            }
        });
    }
    report.timer->start(m_reportTimeoutMs);
    qDebug() << "HLoginMainScreen::report"
             << QStringLiteral("从网关获取到IP：%1，本地IP：%2，端口号：%3，环境是：%4")
                    .arg(m_gatewayIp, HCore::instance()->getCurrentConnectIP(), m_gatewayPort,
                         HCore::instance()->IsLocalNet() ? QStringLiteral("内网") : QStringLiteral("外网"));
}

int HLoginMainScreen::superviseMsgSubmitReq()
{
    QMap<QString, QPair<QString, QString>> accounts; // trading account -> node, node id
    QSet<QString> nodes;
    for (const VxBindAccountInfo &a : qAsConst(m_bindAccounts)) {
        if (a.assetProp != kFutureKind)
            continue;
        accounts.insert(a.tradingAccount, {a.systemNode, a.systemNodeId});
        nodes.insert(a.systemNode);
    }
    if (accounts.isEmpty())
        return 0;
    QStringList sortedNodes = nodes.values();
    sortedNodes.sort();
    QMap<QString, QString> infoByNode;
    for (const QString &node : qAsConst(sortedNodes)) {
        QString info;
        if (TradeUtils::GetFuturesSystemInfo(node, info) != 0)
            return 2;
        infoByNode.insert(node, info);
    }
    QMutexLocker lock(&m_futuresReport.lock);
    m_futuresReport.pending = accounts.size();
    armReport(m_futuresReport, QStringLiteral("期货账号看穿式上报超时或失败，请尝试重新登录解决或联系技术支持"));
    const QString user = CBusinessDataBase::GetInstance()->GetLoginAccount();
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
        QString info = infoByNode.value(it->first);
        if (info.isEmpty())
            info = infoByNode.value(kFallbackNode);
        const QString encoded = QString::fromLatin1(info.toLatin1().toBase64());
        qDebug() << "HLoginMainScreen::superviseMsgSubmitReq" << info.size() << encoded.size();
        const QVariantMap head{{F::UserAccount::loginUserId, user},
                               {F::System::ip, reportAddress()},
                               {kPort, reportPort()},
                               {kSysInfo, encoded},
                               {kSysInfoLen, info.size()},
                               {kClientAppId, QStringLiteral("ycvw_upczq_8.8")},
                               {F::System::subGroupNumber, 1},
                               {F::Security::systemNodeId, it->second},
                               {F::System::msgType, kFuturesReport},
                               {F::UserAccount::securityExchange, QStringLiteral("M")}};
        emit signalSendRequest(packReport(head, {{F::UserAccount::tradingAccount, it.key()}}));
    }
    return 1;
}

int HLoginMainScreen::OptionSuperviseMsgSubmitReq()
{
    QList<VxBindAccountInfo> accounts;
    for (const VxBindAccountInfo &a : qAsConst(m_bindAccounts)) {
        if (a.assetProp == kOptionKind)
            accounts.append(a);
    }
    qDebug() << "HLoginMainScreen::OptionSuperviseMsgSubmitReq" << accounts.size();
    if (accounts.isEmpty())
        return 0;
    QString info;
    QString integrity;
    QString third;
    const int code = TradeUtils::GetOptionSystemInfo(info, integrity, third);
    qDebug() << "HLoginMainScreen::OptionSuperviseMsgSubmitReq" << "GetOptionSystemInfo finished";
    QMutexLocker lock(&m_optionsReport.lock);
    m_optionsReport.pending = accounts.size();
    armReport(m_optionsReport, QStringLiteral("期权账号看穿式上报超时或失败，请尝试重新登录解决或联系技术支持"));
    const QString user = CBusinessDataBase::GetInstance()->GetLoginAccount();
    for (const VxBindAccountInfo &a : qAsConst(accounts)) {
        const QVariantMap head{{F::UserAccount::loginUserId, user},
                               {F::System::ip, reportAddress()},
                               {kPort, reportPort()},
                               {kSysInfo, info},
                               {kIntegrity, integrity},
                               {kIsClient, 1},
                               {kAbnormalType, QString::number(code)},
                               {kClientAppId, QStringLiteral("pfzn_vnila_5")},
                               {F::System::subGroupNumber, 1},
                               {F::System::msgType, kOptionsReport}};
        emit signalSendRequest(packReport(head, {{kFundAccount, a.fundAccount}}));
    }
    return 1;
}

void HLoginMainScreen::handleReportAnswer(bool futures, const QVariantMap &row)
{
    Report &report = futures ? m_futuresReport : m_optionsReport;
    const QString status = row.value(F::System::requestExeStatus).toString();
    QString text = row.value(F::System::textDescription).toString();
    if (!futures)
        qInfo() << "HLoginMainScreen::slotReceiveResponse" << VxLog::redactRecord(row);
    QMutexLocker lock(&report.lock);
    --report.pending;
    if (status == kOmsFailed) {
        showRemindMessage(text, QString());
        report.status = kOmsFailed;
    } else if (status != Quorix_Values::RequestExeStatus::success
               && report.status == Quorix_Values::RequestExeStatus::success) {
        if (futures && text.isEmpty())
            text = QStringLiteral("期货交易终端信息上报柜台失败，请及时联系ZEVAL技术人员排查原因");
        report.status = text;
    }
    if (report.pending > 0)
        return;
    if (report.timer)
        report.timer->stop();
    if (report.status == kOmsFailed) {
        unlockInputs();
        report.status = Quorix_Values::RequestExeStatus::success;
    } else if (futures && !report.status.isEmpty() && report.status != Quorix_Values::RequestExeStatus::success) {
        qInfo() << "HLoginMainScreen::slotReceiveResponse" << VxLog::redactText(report.status);
    }
}

bool HLoginMainScreen::handleReportRejection(const QVariantMap &row)
{
    const QString ref = row.value(F::System::refMsgType).toString();
    if (ref != kFuturesReport && ref != kOptionsReport)
        return false;
    Report &report = ref == kFuturesReport ? m_futuresReport : m_optionsReport;
    QMutexLocker lock(&report.lock);
    --report.pending;
    report.status = row.value(F::System::textDescription).toString();
    if (report.pending <= 0) {
        showRemindMessage(report.status, QString());
        unlockInputs();
        report.status = Quorix_Values::RequestExeStatus::success;
        if (report.timer)
            report.timer->stop();
    }
    return true;
}
