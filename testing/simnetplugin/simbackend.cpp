#include "simbackend.h"

#include <TradeUtils/tradeutils.h>
#include <TradeVocabulary/dazaza_values.h>
#include <appcore/logincodec.h>
#include <vxbase/messagecenter.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/sessionkeys.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QDebug>
#include <QRegularExpression>

using F = Quorix_Fields;

namespace VxSim {

namespace {

const QString kSubscribeRequest = QStringLiteral("SubscribeRequest");
const QString kCodeTableRequest = QStringLiteral("CodeTableRequest");
const QString kCodeTableResponse = QStringLiteral("CodeTableResponse");
const QString kSuccess = QStringLiteral("0");

QVariant fill(const QVariant &value, const Row &request)
{
    if (value.type() != QVariant::String)
        return value;
    static const QRegularExpression field(QStringLiteral("\\$\\{([^}]+)\\}"));
    QString text = value.toString();
    if (!text.contains(QLatin1String("${")))
        return value;
    QRegularExpressionMatch m;
    int from = 0;
    while ((m = field.match(text, from)).hasMatch()) {
        const QString replacement = request.value(m.captured(1)).toString();
        text.replace(m.capturedStart(), m.capturedLength(), replacement);
        from = m.capturedStart() + replacement.size();
    }
    return text;
}

Row fillRow(const Row &row, const Row &request)
{
    Row out;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        out.insert(it.key(), fill(it.value(), request));
    return out;
}

// Named account fields of the scenario to the wire keys of 126156.
const QList<QPair<QString, QString>> &accountKeys()
{
    static const QList<QPair<QString, QString>> keys{
        {QStringLiteral("fundAccount"), QStringLiteral("10081")},
        {QStringLiteral("name"), QStringLiteral("15807")},
        {QStringLiteral("assetProp"), QStringLiteral("10138")},
        {QStringLiteral("tradingAccount"), QStringLiteral("10114")},
        {QStringLiteral("passStatus"), QStringLiteral("11492")},
        {QStringLiteral("systemCode"), QStringLiteral("10078")},
    };
    return keys;
}

} // namespace

SimBackEnd::SimBackEnd(const SimScenario &scenario, QObject *parent)
    : IMessageInterface(parent)
    , m_scenario(scenario)
{
    m_tickTimer.setInterval(m_scenario.tickIntervalMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &SimBackEnd::emitTicks);
}

SimBackEnd::~SimBackEnd()
{
    UnReg(PluginID::PLUGINNET_GLOBALID);
}

QString SimBackEnd::expectedCheckCode()
{
    return AppCore::checkCodeOf(QStringLiteral(VX_QUOTEHUB_AUTH_TEXT VX_BASEDATAMGR_AUTH_TEXT),
                                AppCore::checkCodeModulus());
}

void SimBackEnd::start()
{
    CDataBase *db = CDataBase::GetInstance();
    for (auto s = m_scenario.staticConfig.cbegin(); s != m_scenario.staticConfig.cend(); ++s)
        for (auto k = s.value().cbegin(); k != s.value().cend(); ++k)
            db->SetStaticCfgValue(s.key(), k.key(), k.value(), false);

    CMessageCenter::GetInstance()->Start();
    Reg(PluginID::PLUGINNET_GLOBALID, this);
    // Broadcasts such as the code-table request reach this endpoint through
    // their network mark, like every request.
    publishConnectState();

    HCore::instance()->setCommonInfo(Kovarc::ConnectStatus, m_scenario.marketState);
    postEvent(EventMsgID::MARKET_GRPCCONNECTSTATE, m_scenario.marketState);
    runScript();
}

void SimBackEnd::publishConnectState()
{
    QString address = m_scenario.tradeAddress;
    NetManagerNS::NetInfoSt preferred;
    if (TradeUtils::GetCurrentPreferedGateWay(Dazaza_Values::NetGateType::TradeGate, preferred) && !preferred.ip.isEmpty())
        address = TradeUtils::CombineIpAndPort2Str(preferred.ip, preferred.port);
    QString ip;
    QString port;
    TradeUtils::TransIpStr2IpAndPort(address, ip, port);

    HCore *core = HCore::instance();
    core->setCurrentConnectIP(ip);
    core->setCurrentConnectPort(port);
    core->setCommonInfo(Portiva::ConnectAddr, address);
    core->setCommonInfo(Portiva::ConnectStatus, NET_STATE::CONNECTED);
    core->setCommonInfo(Portiva::CertStatus,
                        QVariantMap{{CERT_STATUS::OK, m_scenario.text(QStringLiteral("certOk"), QStringLiteral("certificate valid"))}});
    core->setCommonInfo(Teliq::ConnectAddr, m_scenario.infoAddress);
    core->setCommonInfo(Teliq::ConnectStatus, NET_STATE::CONNECTED);
    postEvent(EventMsgID::SYSTEM_CONNECTSTATE, NET_STATE::CONNECTED);
}

void SimBackEnd::postEvent(int id, const QVariant &body)
{
    auto *event = new CEventMessageCommon;
    event->SetType(id);
    event->SetSrcid(PluginID::PLUGINNET_GLOBALID);
    event->SetMsg(body);
    PutEvent(PluginID::PLUGINNET_GLOBALID, event);
}

void SimBackEnd::ProcMsg(QString source, QVariant type, QVariant body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    const QList<Row> rows = unpack.GetAllValue();
    const QString t = type.toString();
    QMetaObject::invokeMethod(this, [this, source, t, rows] { handle(source, t, rows); }, Qt::QueuedConnection);
}

void SimBackEnd::ProcEventMsg(QString, QVariant eventId, QVariant body)
{
    const int id = eventId.toInt();
    if (id == EventMsgID::LOGIN_USERID_PASSWROD) {
        // Carries the login's password: only the user id is kept, nothing is logged.
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        unpack.SetCurrentRow(0);
        const QString user = unpack.GetValue(F::UserAccount::userID, QString()).toString().trimmed().toLower();
        QMetaObject::invokeMethod(this, [this, user] {
            if (!user.isEmpty())
                m_user = user;
        }, Qt::QueuedConnection);
    } else if (id == EventMsgID::SWITCH_PORTIVA_MODE) {
        QMetaObject::invokeMethod(this, [this] { publishConnectState(); }, Qt::QueuedConnection);
    }
}

QString SimBackEnd::answerTypeOf(const QString &requestType) const
{
    return m_scenario.answers.value(requestType).type;
}

void SimBackEnd::handle(const QString &source, const QString &type, const QList<Row> &rows, bool scripted)
{
    const Row request = rows.value(0);
    qDebug() << "simulated back end: request" << type << "from" << source;
    if (scripted)
        ++m_requestCounts[type];

    if (type == kCodeTableRequest) {
        answerCodeTable(source, rows);
        return;
    }

    for (int i = 0; scripted && i < m_scenario.failures.size(); ++i) {
        ScriptedFailure &f = m_scenario.failures[i];
        if (f.type != type)
            continue;
        const ScriptedFailure script = f;
        if (f.times > 0 && --f.times == 0)
            m_scenario.failures.removeAt(i);
        if (script.mode == QLatin1String("silence"))
            return;
        if (script.mode == QLatin1String("reject")) {
            reject(source, type, request, script.text, script.reason);
            return;
        }
        if (script.mode == QLatin1String("status")) {
            QString answerType = type == Quorix_MsgType::userRequest ? Quorix_MsgType::userResponse : answerTypeOf(type);
            if (answerType.isEmpty())
                answerType = type;
            sendStatus(source, answerType, request, script.status, script.text);
            return;
        }
        // A delay: the normal answer, later.
        QTimer::singleShot(script.delayMs, this, [this, source, type, rows] { handle(source, type, rows, false); });
        return;
    }

    if (answerProductInfo(source, type, rows) || answerTradingBook(source, type, rows))
        return;
    if (answerBizData(source, type, rows))
        return;
    if (type == Quorix_MsgType::userRequest) {
        answerLogin(source, rows);
    } else if (type == QLatin1String("126155")) {
        answerAccountStates(source, rows);
    } else if (type == kSubscribeRequest && !m_scenario.ticks.isEmpty()) {
        subscribe(rows);
    } else if (m_scenario.trade.handles(type)) {
        for (CMessageCommon *msg : m_scenario.trade.answer(source, type, rows))
            PutNetMsg(PluginID::PLUGINNET_GLOBALID, msg);
    } else if (m_scenario.answers.contains(type)) {
        const CannedAnswer &canned = m_scenario.answers[type];
        if (type == Quorix_MsgType::getProductInfoByVersionRequest)
            answerProducts(source, canned, rows);
        else
            answerCanned(source, canned, rows);
    } else {
        reject(source, type, request, m_scenario.text(QStringLiteral("unknownRequest"), QStringLiteral("request type not supported")),
               QString());
    }
}

void SimBackEnd::answerLogin(const QString &source, const QList<Row> &rows)
{
    const Row request = rows.value(0);
    const QString userId = request.value(F::UserAccount::userID).toString().trimmed().toLower();
    const auto user = m_scenario.users.constFind(userId);
    // The password is compared in its typed form, never logged.
    const QString typed = AppCore::decodePassword(request.value(F::UserAccount::usrPassword).toString());
    if (user == m_scenario.users.cend() || typed.isEmpty() || typed != user->password) {
        sendStatus(source, Quorix_MsgType::userResponse, request,
                   m_scenario.text(QStringLiteral("badLoginStatus"), QStringLiteral("1001")),
                   m_scenario.text(QStringLiteral("badLogin"), QStringLiteral("wrong user name or password")));
        return;
    }
    if (request.value(QStringLiteral("11363")).toString() != expectedCheckCode()) {
        sendStatus(source, Quorix_MsgType::userResponse, request,
                   m_scenario.text(QStringLiteral("badCheckCodeStatus"), QStringLiteral("1002")),
                   m_scenario.text(QStringLiteral("badCheckCode"), QStringLiteral("client check failed")));
        return;
    }
    m_user = userId;
    Row head = fillRow(user->loginFields, request);
    head.insert(F::UserAccount::userID, userId);
    head.insert(F::UserAccount::userRequestType, request.value(F::UserAccount::userRequestType, QStringLiteral("1")));
    sendAnswer(source, Quorix_MsgType::userResponse, request, head, {});
}

void SimBackEnd::answerAccountStates(const QString &source, const QList<Row> &rows)
{
    const Row request = rows.value(0);
    QString userId = request.value(F::UserAccount::userID).toString().trimmed().toLower();
    if (!m_scenario.users.contains(userId))
        userId = m_user;
    QList<Row> data;
    for (const Row &account : m_scenario.users.value(userId).accounts) {
        Row row;
        for (auto it = account.cbegin(); it != account.cend(); ++it) {
            QString key = it.key();
            for (const auto &named : accountKeys())
                if (named.first == key)
                    key = named.second;
            if (key == QLatin1String("frozen")) {
                if (it.value().toBool())
                    row.insert(QStringLiteral("10118"), QStringLiteral("1"));
                continue;
            }
            row.insert(key, key == QLatin1String("11492") ? QVariant(it.value().toInt()) : it.value());
        }
        data.append(row);
    }
    sendAnswer(source, QStringLiteral("126156"), request, {}, data);
}

void SimBackEnd::answerProducts(const QString &source, const CannedAnswer &canned, const QList<Row> &rows)
{
    // Paged by version and position: rows newer than the asked version, from
    // the position on, at most the asked number.
    const Row request = rows.value(0);
    const QString version = request.value(F::Security::TimeVersion).toString();
    const qint64 position = request.value(F::System::Position).toLongLong();
    const int count = qMax(1, request.value(F::System::requestNumber, 1000).toInt());
    QList<Row> newer;
    for (const Row &row : canned.rows)
        if (row.value(F::Security::TimeVersion).toString() > version)
            newer.append(fillRow(row, request));
    const QList<Row> page = newer.mid(int(position), count);
    Row head = canned.head;
    if (!head.contains(F::System::number))
        head.insert(F::System::number, newer.size());
    head.insert(F::System::Position, position + page.size());
    sendAnswer(source, canned.type, request, head, page);
}

void SimBackEnd::answerCanned(const QString &source, const CannedAnswer &canned, const QList<Row> &rows)
{
    const Row request = rows.value(0);
    QList<Row> data;
    for (const Row &row : canned.rows)
        data.append(fillRow(row, request));
    Row head = fillRow(canned.head, request);
    if (canned.paged) {
        const int pageNo = qMax(1, request.value(F::System::pageNo, 1).toInt());
        const int pageSize = qMax(1, request.value(F::System::pageSize, 1000).toInt());
        head.insert(F::System::pageNo, pageNo);
        head.insert(F::System::pageSize, pageSize);
        head.insert(F::System::totalSize, data.size());
        data = data.mid((pageNo - 1) * pageSize, pageSize);
    }
    sendAnswer(source, canned.type, request, head, data);
}

void SimBackEnd::sendAnswer(const QString &source, const QString &type, const Row &request, Row head,
                            const QList<Row> &data)
{
    head.insert(F::System::clientMsgID, request.value(F::System::clientMsgID));
    if (!head.contains(F::System::requestExeStatus))
        head.insert(F::System::requestExeStatus, kSuccess);
    if (!head.contains(F::System::subGroupNumber))
        head.insert(F::System::subGroupNumber, data.size());
    head.insert(F::System::hasFollowup, 0);
    auto *msg = new CMessageCommon;
    msg->SetType(type);
    msg->SetDstid(source);
    msg->SetMsg(VxTesting::ScriptedBackEnd::packRows(QList<Row>{head} + data));
    PutNetMsg(PluginID::PLUGINNET_GLOBALID, msg);
}

void SimBackEnd::sendStatus(const QString &source, const QString &type, const Row &request, const QString &status,
                            const QString &text)
{
    sendAnswer(source, type, request,
               {{F::System::requestExeStatus, status}, {F::System::textDescription, text}}, {});
}

void SimBackEnd::reject(const QString &source, const QString &requestType, const Row &request, const QString &text,
                        const QString &reason)
{
    Row head{{F::System::refMsgType, requestType}, {F::System::textDescription, text}};
    if (!reason.isEmpty())
        head.insert(F::System::businessRejectReason, reason);
    head.insert(F::System::requestExeStatus, QStringLiteral("fail"));
    sendAnswer(source, Quorix_MsgType::bussinessMsgReject, request, head, {});
}

void SimBackEnd::subscribe(const QList<Row> &rows)
{
    for (const Row &row : rows) {
        const QString symbol = row.value(QStringLiteral("Symbol")).toString();
        if (symbol.isEmpty())
            continue;
        if (row.value(QStringLiteral("ActionType")).toString() == QLatin1String("2"))
            m_subscribed.remove(symbol);
        else
            m_subscribed.insert(symbol);
    }
    if (m_subscribed.isEmpty())
        m_tickTimer.stop();
    else if (!m_tickTimer.isActive())
        m_tickTimer.start();
}

void SimBackEnd::emitTicks()
{
    ++m_tickCount;
    for (const Row &tmpl : qAsConst(m_scenario.ticks)) {
        if (!m_subscribed.contains(tmpl.value(QStringLiteral("Symbol")).toString()))
            continue;
        Row row = tmpl;
        const QString record = row.take(QStringLiteral("record")).toString();
        // A small deterministic walk around the template's last price.
        const double last = row.value(QStringLiteral("LastPx")).toDouble();
        const double step = row.take(QStringLiteral("step")).toDouble();
        const int phase = m_tickCount % 8;
        row.insert(QStringLiteral("LastPx"), last + step * (phase < 4 ? phase : 8 - phase));
        auto *msg = new CMessageCommon;
        msg->SetType(record);
        msg->SetMsg(VxTesting::ScriptedBackEnd::packRows({row}));
        PutQuotationMsg(PluginID::PLUGINNET_GLOBALID, msg);
    }
}

void SimBackEnd::answerCodeTable(const QString &source, const QList<Row> &rows)
{
    const QStringList markets = rows.value(0).value(QStringLiteral("MarketID")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &market : markets) {
        QList<Row> table = m_scenario.codeTable.value(market);
        if (table.isEmpty())
            table.append(Row());
        table[0].insert(QStringLiteral("MarketID"), market);
        table[0].insert(F::System::requestExeStatus, kSuccess);
        auto *msg = new CMessageCommon;
        msg->SetType(kCodeTableResponse);
        msg->SetDstid(source);
        msg->SetMsg(VxTesting::ScriptedBackEnd::packRows(table));
        PutQuotationMsg(PluginID::PLUGINNET_GLOBALID, msg);
    }
}

} // namespace VxSim
