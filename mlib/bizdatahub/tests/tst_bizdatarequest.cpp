// The request builders against the simulated back end: the bodies they send
// (which fields, rows, filters, paging and look-ups), their log lines, and
// what the caller gets back when the request is answered, rejected or left
// unanswered; the bottom-bar notice and the order status rule of the facade.

#include <bizdatahub/businessdatainterface.h>
#include <bizdatahub/businessdatarequest.h>

#include <simnetplugin/simbackend.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/vxpresenterclass.h>

#include <QMutex>
#include <QtTest>

#include <functional>
#include <memory>

using F = Quorix_Fields;
using Row = QMap<QString, QVariant>;
using Rows = QList<Row>;
using Texts = QMap<QString, QString>;
using Call = std::function<QString(VxPresenterClass *, bool, CUnPackMessageCommon *)>;
Q_DECLARE_METATYPE(Call)

namespace {

Texts texts(const Row &row)
{
    Texts out;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

// The simulated back end, also keeping the body of every request it gets.
class RecordingBackEnd : public VxSim::SimBackEnd
{
public:
    using SimBackEnd::SimBackEnd;
    void ProcMsg(QString source, QVariant type, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        {
            QMutexLocker locker(&lock);
            bodies.append(qMakePair(type.toString(), unpack.GetAllValue()));
        }
        SimBackEnd::ProcMsg(source, type, body);
    }
    QPair<QString, Rows> last()
    {
        QMutexLocker locker(&lock);
        return bodies.value(bodies.size() - 1);
    }
    int count()
    {
        QMutexLocker locker(&lock);
        return bodies.size();
    }
    QMutex lock;
    QList<QPair<QString, Rows>> bodies;
};

// Sends the requests and keeps the asynchronous answers.
class Client : public VxPresenterClass
{
public:
    explicit Client(const QString &name)
        : VxPresenterClass(name)
    {
    }
    void ProcAsyncCallBack(int result, QString, QVariant, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        const Rows rows = unpack.GetAllValue();
        QMutexLocker locker(&lock);
        answers.insert(rows.value(0).value(F::System::clientMsgID).toString(), qMakePair(result, rows));
    }
    QPair<int, Rows> answer(const QString &id)
    {
        QMutexLocker locker(&lock);
        return answers.value(id, qMakePair(-1, Rows()));
    }
    QMutex lock;
    QMap<QString, QPair<int, Rows>> answers;
};

// Keeps the events sent to the bottom bar.
class BottomBar : public VxPresenterClass
{
public:
    BottomBar()
        : VxPresenterClass(PluginID::BOTTOM_WIDGET)
    {
    }
    void ProcEventMsg(QString, QVariant type, QVariant body) override
    {
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(body, false);
        QMutexLocker locker(&lock);
        events.append(qMakePair(type.toInt(), unpack.GetAllValue()));
    }
    QList<QPair<int, Rows>> taken()
    {
        QMutexLocker locker(&lock);
        return events;
    }
    QMutex lock;
    QList<QPair<int, Rows>> events;
};

QStringList g_debugLines;
QtMessageHandler g_previous = nullptr;
void keepDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg && text.contains(QLatin1String("BusinessDataRequest::")))
        g_debugLines.append(text);
    g_previous(type, context, text);
}

// Every header key any builder reads, with a value of its own; the paging
// keys are numbers.
Row headerData()
{
    Row data;
    const QStringList keys{"11080", "11395", "11403", "11396", "12010", "11397", "11398", "11400", "10077", "10076",
                           "11455", "11411", "14024", "17680", "17690", "17679", "10016", "12011", "10035", "10416",
                           "11409", "11023", "11057", "11040", "11081", "10021", "11041", "11088", "10139", "11309",
                           "1301",  "48",    "10114", "11083", "54",    "10121", "11302", "10115", "11367"};
    for (const QString &key : keys)
        data.insert(key, QStringLiteral("v") + key);
    data.insert(F::System::pageNo, 2);
    data.insert(F::System::pageSize, 50);
    data.insert(F::System::subGroupNumber, 7);
    data.insert(QStringLiteral("99999"), QStringLiteral("never sent"));
    return data;
}

// Two entries: the first fills every row key of the risk builders, the
// second only the alteration type.
Rows riskEntries()
{
    Row full;
    for (const char *key : {"11080", "11411", "11395", "48",    "1301",  "11399", "12011", "10016", "11023", "17692",
                            "11453", "11380", "11381", "11456", "11457", "10127", "10458", "11415", "11382", "12010"})
        full.insert(key, QStringLiteral("r") + key);
    full.insert(QStringLiteral("99999"), QStringLiteral("never sent"));
    return {full, Row{{"11080", 3}}};
}

QByteArray dump(const Texts &t)
{
    QStringList parts;
    for (auto it = t.cbegin(); it != t.cend(); ++it)
        parts.append(it.key() + '=' + it.value());
    return parts.join(", ").toUtf8();
}

// Compares two field maps and shows both when they differ.
#define COMPARE_TEXTS(actual, expected)                                                                                \
    do {                                                                                                               \
        const Texts a_ = (actual), e_ = (expected);                                                                    \
        QVERIFY2(a_ == e_, "actual: " + dump(a_) + "\nexpected: " + dump(e_));                                         \
    } while (false)

Texts pick(const Row &from, const QStringList &keys)
{
    Texts out;
    for (const QString &key : keys)
        out.insert(key, from.value(key).toString());
    return out;
}

} // namespace

class TestBizDataRequest : public QObject
{
    Q_OBJECT

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    std::unique_ptr<RecordingBackEnd> m_sim;
    std::unique_ptr<Client> m_client;
    QStringList m_stampKeys;

    // The header row as the builder made it: without the login name, the
    // generated id and what the presenter stamps on every request.
    Texts builderHeader(const Row &header, const Texts &expected) const
    {
        Texts out = texts(header);
        for (const QString &key : m_stampKeys)
            if (!expected.contains(key))
                out.remove(key);
        return out;
    }

    QPair<QString, Rows> sendAsync(const Call &call, QString *id)
    {
        const int before = m_sim->count();
        *id = call(m_client.get(), false, nullptr);
        if (!QTest::qWaitFor([&] { return m_sim->count() > before; }, 5000))
            return {};
        return m_sim->last();
    }

    void startSim(const QList<VxSim::ScriptedFailure> &failures)
    {
        m_sim.reset();
        VxSim::SimScenario scenario;
        scenario.staticConfig[QStringLiteral("OrderStatusSwitch")].insert(QStringLiteral("1"), QStringLiteral("1|2"));
        scenario.failures = failures;
        m_sim.reset(new RecordingBackEnd(scenario));
        m_sim->start();
    }

private slots:
    void initTestCase()
    {
        m_workspace.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_workspace->isValid());
        startSim({});
        m_client.reset(new Client(QStringLiteral("Test.BizData.Client")));
        m_client->setRequestTimeOut(1);
        CBusinessDataBase::GetInstance()->AddSecurityProductInfoList({Row{{F::Security::symbol, "600000.SH"},
                                                                          {F::UserAccount::securityExchange, "1"},
                                                                          {F::Security::ExchangeSymbol, "600000"},
                                                                          {F::MDCFieldDefine::mdcSecurityType, "2"}}});
        // What every request carries besides the builder's fields.
        QString id;
        const auto sent =
            sendAsync([](VxPresenterClass *p, bool s,
                         CUnPackMessageCommon *u) { return BusinessDataRequest::getRiskManagerRequest(p, {}, s, u); },
                      &id);
        m_stampKeys = sent.second.value(0).keys();
        m_stampKeys.removeAll(F::System::msgType);
        // The system node id, which the presenter adds to requests naming accounts.
        m_stampKeys.append(QStringLiteral("11327"));
        QVERIFY(m_stampKeys.contains(F::System::clientMsgID));
        QVERIFY(m_stampKeys.contains(QStringLiteral("11440")));
        g_previous = qInstallMessageHandler(keepDebugLines);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        m_client.reset();
        m_sim.reset();
        m_workspace.reset();
    }

    // Each builder's body: the listed header keys of the caller's map, the
    // message type, and for builders with rows the count and one row per
    // entry with the listed row keys. Sent asynchronously, then again
    // synchronously to compare the simulator's answer.
    void bodies_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("msgType");
        QTest::addColumn<QStringList>("headerKeys");
        QTest::addColumn<QStringList>("rowKeys"); // empty: no rows
        QTest::addColumn<QString>("logPrefix");   // empty: no log line
        QTest::addColumn<int>("answerRows");

#define ROWS(fn)                                                                                                       \
    [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {                                                         \
        return BusinessDataInterface::fn(p, headerData(), riskEntries(), s, u);                                        \
    }
#define HEAD(fn)                                                                                                       \
    [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {                                                         \
        return BusinessDataInterface::fn(p, headerData(), s, u);                                                       \
    }
        const QString p = QStringLiteral("BusinessDataRequest::");
        QTest::newRow("configAntiKnockGroupRequest")
            << Call(ROWS(configAntiKnockGroupRequest)) << "122250"
            << QStringList{"11080", "11395", "11403", "11396", "12010", "11397", "11398", "11400", "10077"}
            << QStringList{"11080", "11395", "10016", "11023", "12011"} << p + "configAntiKnockGroupRequest" << 0;
        QTest::newRow("configBlackListRequest")
            << Call(ROWS(configBlackListRequest)) << "122254"
            << QStringList{"10076", "11080", "11395", "11403", "12010", "11397", "11396", "11398", "11400", "10077"}
            << QStringList{"11080", "11411", "11395", "48", "1301", "11399", "12011"} << p + "configBlackListRequest "
            << 0;
        QTest::newRow("configRiskAesstCombineTemplateRequest")
            << Call(ROWS(configRiskAesstCombineTemplateRequest)) << "122342"
            << QStringList{"10076", "11080", "11455", "11397", "11400", "10077"}
            << QStringList{"11080", "11411", "11395", "17692", "11453", "11380", "11381",
                           "11456", "11457", "10127", "10458", "11415", "11382"}
            << p + "configRiskAesstCombineTemplateRequest" << 0;
        QTest::newRow("configRiskManagerRequest")
            << Call(ROWS(configRiskManagerRequest)) << "122242"
            << QStringList{"11080", "11395", "12010", "11397", "11398", "11400", "10077"}
            << QStringList{"11080", "11395", "10016", "11023", "12011", "11399", "1301", "48"}
            << p + "configRiskManagerRequest" << 0;
        QTest::newRow("configRiskTypeLimitRuleRequest")
            << Call(ROWS(configRiskTypeLimitRuleRequest)) << "122328"
            << QStringList{"10076", "11080", "11395", "11455", "11396", "11397", "11398", "11400", "10077"}
            << QStringList{"11080", "11395", "12010", "12011"} << p + "configRiskTypeLimitRuleRequest" << 0;
        QTest::newRow("riskSecurityPoolReq")
            << Call(ROWS(riskSecurityPoolReq)) << "122268" << QStringList{"10076", "11080", "17679", "11400", "10077"}
            << QStringList{"11080", "11395", "48", "1301"} << p + "riskSecurityPoolReq" << 0;
        QTest::newRow("riskTypeLimitTemplateReq")
            << Call(ROWS(riskTypeLimitTemplateReq)) << "122326"
            << QStringList{"10076", "11080", "11455", "11397", "11396", "11400", "10077"}
            << QStringList{"11080", "11395", "11453", "11399", "17692"} << p + "riskTypeLimitTemplateReq" << 0;
        QTest::newRow("riskCustomTypeNoReq (list logged only)")
            << Call(ROWS(riskCustomTypeNoReq)) << "122270"
            << QStringList{"10076", "11080", "11395", "14024", "17680", "17690", "17679", "11400", "10077"}
            << QStringList() << p + "riskCustomTypeNoReq" << 0;
        QTest::newRow("getRiskCustomTypeRequest (list logged only)")
            << Call(ROWS(getRiskCustomTypeRequest)) << "122402" << QStringList{"10076", "11395", "17679"}
            << QStringList() << p + "getRiskCustomTypeRequest" << 2;
        QTest::newRow("getRskSecurityPoolRequest (list logged only)")
            << Call(ROWS(getRskSecurityPoolRequest)) << "122404" << QStringList{"10076", "17679"} << QStringList()
            << p + "getRskSecurityPoolRequest" << 2;
        QTest::newRow("getAntiKnockGroupRequest")
            << Call(HEAD(getAntiKnockGroupRequest)) << "122252"
            << QStringList{"11395", "10016", "10030", "10031", "12010", "12011", "11403", "10076", "11409"}
            << QStringList() << p + "getAntiKnockGroupRequest" << 2;
        QTest::newRow("getBlackListRequest")
            << Call(HEAD(getBlackListRequest)) << "122258" << QStringList{"11403"} << QStringList()
            << "-------------------------BusinessDataRequest::getBlackListRequest--"
               "------------------"
            << 2;
        QTest::newRow("getRiskManagerRequest (no log)")
            << Call(HEAD(getRiskManagerRequest)) << "122246" << QStringList{"11400", "11396", "11398", "10076"}
            << QStringList() << QString() << 2;
        QTest::newRow("getRiskRuleOperRecordRequest")
            << Call(HEAD(getRiskRuleOperRecordRequest)) << "122260" << QStringList{"11403", "11400", "11398"}
            << QStringList() << p + "getRiskRuleOperRecordRequest" << 2;
        QTest::newRow("getRiskTemplateRequest") << Call(HEAD(getRiskTemplateRequest)) << "122330"
                                                << QStringList{"10035", "11455", "10076", "11400", "11396"}
                                                << QStringList() << p + "getRiskTemplateRequest" << 2;
        QTest::newRow("getRiskTypeLimitRuleRequest")
            << Call(HEAD(getRiskTypeLimitRuleRequest)) << "122332" << QStringList{"10035", "11403", "10076"}
            << QStringList() << p + "getRiskTypeLimitRuleRequest" << 2;
        QTest::newRow("getRiskTypeLimitTemplateDetailsRequest")
            << Call(HEAD(getRiskTypeLimitTemplateDetailsRequest)) << "122334" << QStringList{"10035", "11455", "10076"}
            << QStringList() << p + "getRiskTypeLimitTemplateDetailsRequest" << 2;
        QTest::newRow("queryRiskAesstCombineTemplateRequest")
            << Call(HEAD(queryRiskAesstCombineTemplateRequest)) << "122344" << QStringList{"10035", "11455", "10076"}
            << QStringList() << p + "queryRiskAesstCombineTemplateRequest" << 2;
        QTest::newRow("queryRiskInterceptionRequest")
            << Call(HEAD(queryRiskInterceptionRequest)) << "150025" << QStringList{"11396", "10030", "10031", "10416"}
            << QStringList() << p + "queryRiskInterceptionRequest" << 2;

        // Portfolios, strategies and quotas (header forms; paging by the
        // positive test unless said otherwise).
        QTest::newRow("AlterPortfolioRequest")
            << Call(HEAD(AlterPortfolioRequest)) << "122032"
            << QStringList{"11080", "10016", "11081", "11023", "11057", "11040", "10021"} << QStringList() << QString()
            << 0;
        QTest::newRow("AlterStrategyRequest")
            << Call(HEAD(AlterStrategyRequest)) << "122030"
            << QStringList{"11080", "10016", "11081", "11041", "11088", "10139", "10021"} << QStringList() << QString()
            << 0;
        QTest::newRow("DeletePortfolioBatchRequest")
            << Call(HEAD(DeletePortfolioBatchRequest)) << "122092" << QStringList{"11309", "11023"} << QStringList()
            << QString() << 0;
        QTest::newRow("DeletePortfolioDetailRequest (row count from the map)")
            << Call(HEAD(DeletePortfolioDetailRequest)) << "122042" << QStringList{"10007", "1301", "48", "11023"}
            << QStringList() << QString() << 0;
        QTest::newRow("GetRskQuotaLimit")
            << Call(HEAD(GetRskQuotaLimit)) << "122220"
            << QStringList{"11023", "10016", "10114", "1301", "48", "11083", "54", "10121", "10030", "10031"}
            << QStringList() << QString() << 2;
        QTest::newRow("GetUserIDByGroupID")
            << Call(HEAD(GetUserIDByGroupID)) << "122144" << QStringList{"11302", "10030", "10031"} << QStringList()
            << QString() << 2;
        QTest::newRow("QueryPortfolioBatchRequest")
            << Call(HEAD(QueryPortfolioBatchRequest)) << "122094"
            << QStringList{"10030", "10031", "11081", "11023", "11309", "10114", "1301", "10115", "48", "10016"}
            << QStringList() << QString() << 2;
        QTest::newRow("QueryPortfolioRequest")
            << Call(HEAD(QueryPortfolioRequest)) << "122046"
            << QStringList{"11081", "11023", "11057", "11040", "10016", "10030", "10031"} << QStringList() << QString()
            << 2;
        QTest::newRow("QueryStrategyRequest")
            << Call(HEAD(QueryStrategyRequest)) << "122044"
            << QStringList{"10016", "11081", "11041", "11088", "10139", "10021", "10030", "10031"} << QStringList()
            << QString() << 2;
        QTest::newRow("StrategyPortfolioReques") << Call(HEAD(StrategyPortfolioReques)) << "122036"
                                                 << QStringList{"10016"} << QStringList() << QString() << 2;
#undef ROWS
#undef HEAD
    }
    void bodies()
    {
        QFETCH(Call, call);
        QFETCH(QString, msgType);
        QFETCH(QStringList, headerKeys);
        QFETCH(QStringList, rowKeys);
        QFETCH(QString, logPrefix);
        QFETCH(int, answerRows);

        g_debugLines.clear();
        QString id;
        const QPair<QString, Rows> sent = sendAsync(call, &id);
        QCOMPARE(sent.first, msgType);
        const Rows rows = sent.second;
        QVERIFY(!rows.isEmpty());
        // The result is the id the header row carries.
        QCOMPARE(id, rows.first().value(F::System::clientMsgID).toString());
        QVERIFY(!id.isEmpty());

        const bool withRows = !rowKeys.isEmpty();
        Texts header = pick(headerData(), headerKeys);
        header.insert(F::System::msgType, msgType);
        if (withRows)
            header.insert(F::System::subGroupNumber, QStringLiteral("2"));
        COMPARE_TEXTS(builderHeader(rows.first(), header), header);
        if (withRows) {
            QCOMPARE(rows.size(), 3);
            QCOMPARE(texts(rows.at(1)), pick(riskEntries().first(), rowKeys));
            QCOMPARE(texts(rows.at(2)), (Texts{{"11080", "3"}}));
        } else {
            QCOMPARE(rows.size(), 1);
        }

        // The debug lines: the header map, and the list where one is taken.
        if (logPrefix.isEmpty()) {
            QVERIFY2(g_debugLines.isEmpty(), qPrintable(g_debugLines.join('\n')));
        } else {
            QVERIFY(!g_debugLines.isEmpty());
            QVERIFY2(g_debugLines.first().startsWith(logPrefix + " : data="), qPrintable(g_debugLines.first()));
            const bool takesList = withRows || QString(QTest::currentDataTag()).contains("logged only");
            QCOMPARE(g_debugLines.size(), takesList ? 2 : 1);
            if (takesList)
                QVERIFY(g_debugLines.at(1).startsWith(logPrefix + " : listData="));
        }

        // The asynchronous answer reaches the presenter under that id.
        QTRY_COMPARE_WITH_TIMEOUT(m_client->answer(id).first, 0, 5000);

        // Synchronously: empty result, the answer's rows in the reader.
        CUnPackMessageCommon reader;
        QCOMPARE(call(m_client.get(), true, &reader), QString());
        const Rows answer = reader.GetAllValue();
        QCOMPARE(answer.size(), 1 + answerRows);
        QCOMPARE(answer.first().value(F::System::requestExeStatus).toString(), QStringLiteral("0"));
        QCOMPARE(m_sim->last().first, msgType);
    }

    // Rejected or unanswered synchronous requests leave the reader as it
    // was; the synchronous flag without a reader sends asynchronously.
    void unanswered_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("msgType");
        const Call risk = [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
            return BusinessDataRequest::getBlackListRequest(p, {}, s, u);
        };
        const Call portfolio = [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
            return BusinessDataRequest::QueryPortfolioRequest(p, {}, s, u);
        };
        const Call rows = [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
            return BusinessDataRequest::AlertRskQuotaLimit(p, {}, {}, s, u);
        };
        QTest::newRow("risk rejected") << "reject" << risk << "122258";
        QTest::newRow("risk silent") << "silence" << risk << "122258";
        QTest::newRow("portfolio rejected") << "reject" << portfolio << "122046";
        QTest::newRow("portfolio silent") << "silence" << portfolio << "122046";
        QTest::newRow("quota rejected") << "reject" << rows << "122218";
    }
    void unanswered()
    {
        QFETCH(QString, mode);
        QFETCH(Call, call);
        QFETCH(QString, msgType);
        VxSim::ScriptedFailure failure;
        failure.type = msgType;
        failure.mode = mode;
        failure.text = QStringLiteral("refused");
        startSim({failure});
        CPackMessageCommon before;
        before.AddVaule(QStringLiteral("sentinel"), QStringLiteral("kept"));
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(before.GetPackedMsg(false), false);
        QCOMPARE(call(m_client.get(), true, &reader), QString());
        const Rows rows = reader.GetAllValue();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("sentinel")).toString(), QStringLiteral("kept"));
        QCOMPARE(m_sim->last().first, msgType);

        // Without a reader the flag is not enough: sent asynchronously.
        const int sent = m_sim->count();
        const QString id = call(m_client.get(), true, nullptr);
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->count() > sent, 5000);
        QCOMPARE(m_sim->last().second.value(0).value(F::System::clientMsgID).toString(), id);
    }

    // Header copy: empty texts are left out, 0 is sent, the caller's id
    // replaces the generated one and is returned.
    void headerCopy()
    {
        QString id;
        const auto sent = sendAsync(
            [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                return BusinessDataRequest::getRiskRuleOperRecordRequest(
                    p, {{"10029", "CALLER-1"}, {"11403", ""}, {"11400", 0}, {"11398", QVariant()}}, s, u);
            },
            &id);
        QCOMPARE(id, QStringLiteral("CALLER-1"));
        const Texts expected{{"10029", "CALLER-1"}, {"11400", "0"}, {"35", "122260"}};
        QCOMPARE(builderHeader(sent.second.value(0), expected), expected);
    }

    // Rows of the portfolio and quota lists: the filter key, the row count
    // of every entry, the tests of each key and the security-id look-up.
    void listRows_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<Texts>("header");
        QTest::addColumn<QList<Texts>>("rows");

        const Rows portfolios{{{"11023", "P1"}}, {{"48", "x"}}, {{"11023", "P2"}, {"10016", "u"}}, {}, {{"11023", 3}}};
        QTest::newRow("DeletePortfolioRequest: five entries, two without the filter key")
            << Call([portfolios](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                   return BusinessDataInterface::DeletePortfolioRequest(p, {{"11023", "ignored"}}, portfolios, s, u);
               })
            << Texts{{"35", "122040"}, {"10007", "5"}}
            << QList<Texts>{{{"11023", "P1"}}, {{"11023", "P2"}}, {{"11023", "3"}}};
        QTest::newRow("DeleteStrategyRequest") << Call([](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
            return BusinessDataInterface::DeleteStrategyRequest(p, {}, {{{"11081", "S1"}}, {{"11023", "P"}}}, s, u);
        }) << Texts{{"35", "122038"}, {"10007", "2"}}
                                               << QList<Texts>{{{"11081", "S1"}}};
        const Rows quotas{{{"11083", ""}, {"10016", "u1"}, {"54", "1"}, {"99999", "x"}},
                          {{"11083", QVariant()}, {"10114", "T1"}},
                          {{"10016", "no filter key"}},
                          {{"11083", 500}, {"10115", "A1"}, {"10121", "note"}}};
        QTest::newRow("AlertRskQuotaLimit: an empty quantity is sent, a null one is not")
            << Call([quotas](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                   return BusinessDataInterface::AlertRskQuotaLimit(
                       p, {{"11080", "1"}, {"11367", "M"}, {"11023", "P1"}, {"10016", "not a header key"}}, quotas, s,
                       u);
               })
            << Texts{{"35", "122218"}, {"10007", "4"}, {"11080", "1"}, {"11367", "M"}, {"11023", "P1"}}
            << QList<Texts>{{{"11083", ""}, {"10016", "u1"}, {"54", "1"}},
                            {{"10114", "T1"}},
                            {{"11083", "500"}, {"10115", "A1"}, {"10121", "note"}}};
        const Rows details{{{"48", "600000.SH"}, {"11082", 0.5}, {"11083", 200}, {"10160", "1"}},
                           {{"48", "UNKNOWN"}, {"11082", 0}, {"11083", "0"}, {"10114", "T1"}},
                           {{"48", "600000.SH"}, {"11082", "abc"}, {"11086", "A"}},
                           {{"11023", "no filter key"}}};
        QTest::newRow("AlterPortfolioDetailRequest: look-up, weight and quantity tests")
            << Call([details](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                   return BusinessDataInterface::AlterPortfolioDetailRequest(p, {{"11080", "2"}, {"11023", "P9"}},
                                                                             details, s, u);
               })
            << Texts{{"35", "122034"}, {"10007", "4"}, {"11080", "2"}, {"11023", "P9"}}
            << QList<Texts>{{{"48", "600000"}, {"11082", "0.5"}, {"11083", "200"}, {"10160", "1"}},
                            {{"48", "UNKNOWN"}, {"10114", "T1"}},
                            {{"48", "600000"}, {"11086", "A"}}};
        QTest::newRow("QueryPortfolioDetailRequest: pages of 5000")
            << Call([](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                   return BusinessDataInterface::QueryPortfolioDetailRequest(p, {{"10031", 100}, {"10030", 0}}, s, u);
               })
            << Texts{{"35", "122048"}, {"10031", "5000"}} << QList<Texts>();
        QTest::newRow("QueryPortfolioBatchRequest: page 0 is sent")
            << Call([](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                   return BusinessDataInterface::QueryPortfolioBatchRequest(p, {{"10030", "0"}}, s, u);
               })
            << Texts{{"35", "122094"}, {"10030", "0"}} << QList<Texts>();
        QTest::newRow("QueryPortfolioRequest: page 0 is not")
            << Call([](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                   return BusinessDataInterface::QueryPortfolioRequest(p, {{"10030", 0}, {"10031", -1}}, s, u);
               })
            << Texts{{"35", "122046"}} << QList<Texts>();
    }
    void listRows()
    {
        QFETCH(Call, call);
        QFETCH(Texts, header);
        QFETCH(QList<Texts>, rows);
        QString id;
        const auto sent = sendAsync(call, &id);
        COMPARE_TEXTS(builderHeader(sent.second.value(0), header), header);
        QCOMPARE(id, sent.second.value(0).value(F::System::clientMsgID).toString());
        QCOMPARE(sent.second.size(), rows.size() + 1);
        for (int i = 0; i < rows.size(); ++i)
            COMPARE_TEXTS(texts(sent.second.at(i + 1)), rows.at(i));
    }

    void quotaLogLines()
    {
        g_debugLines.clear();
        QString id;
        sendAsync(
            [](VxPresenterClass *p, bool s, CUnPackMessageCommon *u) {
                return BusinessDataRequest::AlertRskQuotaLimit(p, {{"554", "secret"}}, {{{"11083", 1}}}, s, u);
            },
            &id);
        QCOMPARE(g_debugLines.size(), 2);
        QVERIFY(g_debugLines.at(0).startsWith("BusinessDataRequest::AlertRskQuotaLimit : data="));
        QVERIFY(!g_debugLines.at(0).contains("secret"));
        QVERIFY(g_debugLines.at(1).startsWith("BusinessDataRequest::AlertRskQuotaLimit : listData="));
    }

    // Sends nothing, a fresh id each time.
    void alterPortfolioBatchIdOnly()
    {
        const int sent = m_sim->count();
        const QString a = BusinessDataInterface::AlterPortfolioBatchRequest(m_client.get(), {}, false, nullptr);
        const QString b = BusinessDataInterface::AlterPortfolioBatchRequest(m_client.get(), {}, false, nullptr);
        QVERIFY(!a.isEmpty());
        QVERIFY(a != b);
        QTest::qWait(100);
        QCOMPARE(m_sim->count(), sent);
    }

    // The batch envelope: header from the first entry and the login, one
    // row per further entry with its security id looked up.
    void batchEnvelope()
    {
        QCOMPARE(BusinessDataInterface::alterPortfolioBatchRequest({}), static_cast<CMessageCommon *>(nullptr));

        const Rows list{
            {{"11080", "1"}, {"11081", "S"}, {"11023", "P"}, {"11309", "B"}, {"10016", "someone"}, {"10029", "CALLER"}},
            {{"55", "600000.SH"}, {"10114", "T1"}, {"11083", 100}, {"44", "9.5"}, {"99999", "x"}},
            {{"55", "NOPE"}, {"54", "2"}},
            {{"10115", "A"}}};
        std::unique_ptr<CMessageCommon> msg(BusinessDataInterface::alterPortfolioBatchRequest(list));
        QVERIFY(msg);
        QCOMPARE(msg->GetType().toString(), QStringLiteral("122090"));
        QVERIFY(msg->GetSrcid().isEmpty());
        CUnPackMessageCommon unpack;
        unpack.SetUnPackMsg(msg->GetMsg(), false);
        const Rows rows = unpack.GetAllValue();
        QCOMPARE(rows.size(), 4);
        Texts head = texts(rows.first());
        QVERIFY(head.take("10029") != QLatin1String("CALLER"));
        head.remove("11440");
        Texts expectedHead{{"11080", "1"}, {"11081", "S"}, {"11023", "P"},
                           {"11309", "B"}, {"10007", "3"}, {"35", "122090"}};
        // The login account, never the entry's user.
        const QString login = CBusinessDataBase::GetInstance()->GetLoginAccount();
        if (!login.isEmpty())
            expectedHead.insert("10016", login);
        QCOMPARE(head, expectedHead);
        QCOMPARE(texts(rows.at(1)), (Texts{{"48", "600000"}, {"10114", "T1"}, {"11083", "100"}, {"44", "9.5"}}));
        QCOMPARE(texts(rows.at(2)), (Texts{{"48", ""}, {"54", "2"}}));
        QCOMPARE(texts(rows.at(3)), (Texts{{"48", ""}, {"10115", "A"}}));

        std::unique_ptr<CMessageCommon> one(BusinessDataInterface::alterPortfolioBatchRequest({list.first()}));
        CUnPackMessageCommon single;
        single.SetUnPackMsg(one->GetMsg(), false);
        QCOMPARE(single.GetAllValue().size(), 1);
        QCOMPARE(single.GetAllValue().first().value("10007").toString(), QStringLiteral("0"));
    }

    // The notice reaches the bottom bar's endpoint as one event; an empty
    // record carries the id and the login name alone, a null value is
    // left out.
    void popMessage()
    {
        BottomBar bar;
        BusinessDataInterface::PopMessage({}, m_client.get());
        BusinessDataInterface::PopMessage({{"msgContents", "hello"}, {"msgTime", QDateTime()}, {"msgLevel", 2}},
                                          m_client.get());
        QTRY_COMPARE_WITH_TIMEOUT(bar.taken().size(), 2, 5000);
        const auto events = bar.taken();
        QCOMPARE(events.at(0).first, int(EventMsgID::CLIENT_BOTTOMMESSGE));
        QCOMPARE(QSet<QString>(events.at(0).second.value(0).keyBegin(), events.at(0).second.value(0).keyEnd()),
                 (QSet<QString>{"10029", "11440"}));
        const Row second = events.at(1).second.value(0);
        QCOMPARE(second.value("msgContents").toString(), QStringLiteral("hello"));
        QCOMPARE(second.value("msgLevel").toString(), QStringLiteral("2"));
        QVERIFY(!second.contains("msgTime"));
    }

    void canOrderStatusSwitch_data()
    {
        QTest::addColumn<QString>("oldStatus");
        QTest::addColumn<double>("oldQty");
        QTest::addColumn<QString>("newStatus");
        QTest::addColumn<double>("newQty");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("same status, same quantity") << "1" << 100.0 << "1" << 100.0 << false;
        QTest::newRow("same status, more filled") << "1" << 100.0 << "1" << 200.0 << true;
        QTest::newRow("allowed status, quantity down") << "1" << 100.0 << "2" << 50.0 << false;
        QTest::newRow("not a successor") << "1" << 100.0 << "4" << 100.0 << false;
    }
    void canOrderStatusSwitch()
    {
        QFETCH(QString, oldStatus);
        QFETCH(double, oldQty);
        QFETCH(QString, newStatus);
        QFETCH(double, newQty);
        QFETCH(bool, allowed);
        QCOMPARE(BusinessDataInterface::canOrderStatusSwitch(oldStatus, oldQty, newStatus, newQty), allowed);
    }
};

VX_TEST_MAIN(TestBizDataRequest)
#include "tst_bizdatarequest.moc"
