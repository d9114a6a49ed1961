#include "classmembers.h"

#include <vxdefine/vxdefine.h>

#include <vxtesting/testmain.h>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtTest>

#include <cstring>
#include <type_traits>

namespace {

const ClassMembers *findClass(const std::vector<ClassMembers> &classes, const QString &name)
{
    for (const ClassMembers &c : classes) {
        if (name == QLatin1String(c.className))
            return &c;
    }
    return nullptr;
}

bool inFamily(const QString &className, const QStringList &families)
{
    for (const QString &family : families) {
        if (className == family || className.startsWith(family + QLatin1String("::")))
            return true;
    }
    return false;
}

} // namespace

class TestVxdefine : public QObject
{
    Q_OBJECT

private slots:
    void memberCounts_data();
    void memberCounts();
    void familyTotals_data();
    void familyTotals();
    void everyClassConstructs();
    void valuePatterns_data();
    void valuePatterns();
    void sharedValues_data();
    void sharedValues();
    void texts_data();
    void texts();
    void numbers_data();
    void numbers();
    void characterArrays();
    void databasePasswords_data();
    void databasePasswords();

private:
    const std::vector<ClassMembers> m_classes = vxdefineMembers();
};

void TestVxdefine::memberCounts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("documented");

    const QHash<QString, int> documented = vxdefineDocumentedCounts();
    for (const ClassMembers &c : m_classes) {
        const QString name = QString::fromLatin1(c.className);
        // Outer classes that only hold nested classes have no count of their own.
        if (c.count() == 0 && !documented.contains(name))
            continue;
        QTest::newRow(c.className) << name << documented.value(name, -1);
    }
}

void TestVxdefine::memberCounts()
{
    QFETCH(QString, className);
    QFETCH(int, documented);

    const ClassMembers *c = findClass(m_classes, className);
    QVERIFY(c);
    QCOMPARE(c->count(), documented);

    // Every text is built by the time a user runs: none is left a null string.
    for (const QString *text : c->texts)
        QVERIFY2(!text->isNull(), qPrintable(className));
    for (const char *array : c->characterArrays)
        QVERIFY(std::strlen(array) > 0);
}

void TestVxdefine::familyTotals_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("characterArrays");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("total");

    const QStringList frame = {"CERT_STATUS", "Constants", "DictionaryKey", "EventMsgID", "EventStruct",
                               "Kovarc", "KovarcGRPC", "MenuOperatorType", "NET_STATE", "PluginData",
                               "PluginID", "PluginPropety", "Portiva", "Quorix_ErrorCode",
                               "tagMessageField", "tagMessageValue", "Teliq", "VersionType"};
    // -1: the split is not documented, only the total.
    QTest::newRow("frame vocabulary") << frame << -1 << -1 << -1 << 564;
    QTest::newRow("Constants") << QStringList{"Constants"} << 217 << 37 << 4 << 258;
    QTest::newRow("Quorix_Fields") << QStringList{"Quorix_Fields"} << 730 << 0 << 0 << 730;
    QTest::newRow("Quorix_Values") << QStringList{"Quorix_Values"} << 592 << 0 << 9 << 601;
    QTest::newRow("Quorix_MsgType") << QStringList{"Quorix_MsgType"} << 291 << 0 << 0 << 291;
}

void TestVxdefine::familyTotals()
{
    QFETCH(QStringList, families);
    QFETCH(int, texts);
    QFETCH(int, characterArrays);
    QFETCH(int, numbers);
    QFETCH(int, total);

    int t = 0, a = 0, n = 0, l = 0;
    for (const ClassMembers &c : m_classes) {
        if (!inFamily(QString::fromLatin1(c.className), families))
            continue;
        t += int(c.texts.size());
        a += int(c.characterArrays.size());
        n += int(c.numbers.size());
        l += int(c.lists.size());
    }
    QCOMPARE(l, 0);
    QCOMPARE(t + a + n, total);
    if (texts >= 0) {
        QCOMPARE(t, texts);
        QCOMPARE(a, characterArrays);
        QCOMPARE(n, numbers);
    }
}

void TestVxdefine::everyClassConstructs()
{
    // Constructors and assignment operators are exported; a class whose special
    // members were not would fail to link here.
    QCOMPARE(constructVxdefineClasses(), int(m_classes.size()));
    static_assert(std::is_copy_assignable<Quorix_Values::ClinetInfoUpload::ClientErrorType>::value, "");
    static_assert(std::is_move_assignable<Quorix_Values::ClinetInfoUpload::ClientErrorType>::value, "");
}

void TestVxdefine::valuePatterns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("matching");
    QTest::addColumn<QStringList>("others");

    // Field keys: decimal numbers without leading zero, apart from two letter codes.
    QTest::newRow("field keys") << "Quorix_Fields" << "[1-9][0-9]{0,5}" << 728 << QStringList{"c", "r"};
    // Sub-security types keep their leading zeros: always five digits.
    QTest::newRow("sub-security types") << "Quorix_Values::MdcSubSecurityType" << "[0-9]{5}" << 73
                                        << QStringList();
    // Message types: three short numbers, the rest six digits.
    QTest::newRow("message types, six digits") << "Quorix_MsgType" << "[1-9][0-9]{5}" << 288
                                               << QStringList{"11", "100", "200"};
}

void TestVxdefine::valuePatterns()
{
    QFETCH(QString, family);
    QFETCH(QString, pattern);
    QFETCH(int, matching);
    QFETCH(QStringList, others);

    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    int matched = 0;
    QStringList rest;
    for (const ClassMembers &c : m_classes) {
        if (!inFamily(QString::fromLatin1(c.className), {family}))
            continue;
        for (const QString *text : c.texts) {
            if (re.match(*text).hasMatch())
                ++matched;
            else
                rest << *text;
        }
    }
    rest.sort();
    others.sort();
    QCOMPARE(matched, matching);
    QCOMPARE(rest, others);
}

void TestVxdefine::sharedValues_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("value");

    QTest::newRow("address keys") << QString::fromLatin1(Constants::NET_ADDR) << Constants::UPDATE_ADDR << "ADDR";
    QTest::newRow("quote kit switches") << QString::fromLatin1(Constants::H5SDK_USING)
                                        << QString::fromLatin1(Constants::H5N_USING) << "isUsing";
    QTest::newRow("parameter value keys") << Constants::STRATEGYPARAM_PARAMVALUE << Constants::STRATEGYPARAM_USERROLE
                                          << "value";
    QTest::newRow("template name") << PluginPropety::NAME << PluginPropety::PLUGINTEMPLETE_NAME << "Name";
    QTest::newRow("custom properties") << PluginPropety::PLUGINCUSTOMPROPERTITY << PluginPropety::PLUGIN_CUSTOMPROP
                                       << "CustomProp";
    QTest::newRow("k-line page") << PluginID::TKLINECHARTWIDGET << PluginID::QUORIX_TKLINEWIDGET
                                 << "VXApp.TKlineChartWidget";
    QTest::newRow("connected and sound certificate") << NET_STATE::CONNECTED << CERT_STATUS::OK << "0";
    QTest::newRow("operator and user id") << Quorix_Fields::RiskControl::OperatorNo
                                          << Quorix_Fields::UserAccount::userID << "10016";
    QTest::newRow("external password key") << Quorix_Fields::extPassword << Quorix_Fields::UserAccount::extPassword
                                           << "10091";
    QTest::newRow("close position, credit open") << Quorix_Values::EntrustType::ClosePosition
                                                 << Quorix_Values::EntrustType::creditOpen << "8";
    QTest::newRow("cancel, by letter case") << Quorix_Values::EntrustType::CancelOrder
                                            << Quorix_Values::EntrustType::cancelOrder << "2";
    QTest::newRow("alter user request and answer") << Quorix_MsgType::alterUserRequest
                                                   << Quorix_MsgType::alterUserResponse << "122054";
    QTest::newRow("topic subscription on two classes") << Quorix_MsgType::subscribeTopicRequest
                                                       << Quorix_MsgType::RiskControl::subscribeTopicRequest
                                                       << QStringLiteral("161001");
}

void TestVxdefine::sharedValues()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, value);

    QCOMPARE(first, value);
    QCOMPARE(second, value);

    // A row written under one name is read under the other.
    QVariantMap row;
    row.insert(first, 1);
    row.insert(second, 2);
    QCOMPARE(row.size(), 1);
    QCOMPARE(row.value(first).toInt(), 2);
}

void TestVxdefine::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("connecting, Chinese") << NET_STATE::CONNECTTING << QStringLiteral("连接中");
    QTest::newRow("not connected") << NET_STATE::NOCONNECT << "NOCONNECT";
    QTest::newRow("symbol search separator: two blanks") << Constants::SymbolSearch_Split << "  ";
    QTest::newRow("password out of date") << Quorix_ErrorCode::CIAM::passwordOutOfDate << "ff3000104";
    QTest::newRow("message type key") << Quorix_Fields::System::msgType << "35";
    QTest::newRow("researcher config add") << Quorix_Fields::quant::researcherConfigAlterTypeAdd << "c";
    QTest::newRow("researcher config remove") << Quorix_Fields::quant::researcherConfigAlterTypeDel << "r";
    QTest::newRow("researcher group") << Quorix_Fields::quant::researcherGroupId << "1";
    QTest::newRow("dish: 1, 0, apostrophe") << Quorix_Values::OrderType::dish << "10'";
    QTest::newRow("limit order none") << Quorix_Values::LimitOrdType::none << "00";
    QTest::newRow("limit order sell") << Quorix_Values::LimitOrdType::sell << "01";
    QTest::newRow("Asia index") << Quorix_Values::MdcSubSecurityType::AsiaIndex << "01002";
    QTest::newRow("bid conditions skip G") << Quorix_Values::ContingentCondition::bidPriceLesserEqualStopPrice << "H";
    QTest::newRow("bid condition F") << Quorix_Values::ContingentCondition::bidPriceLesserThanStopPrice << "F";
    QTest::newRow("success is a digit") << Quorix_Values::RequestExeStatus::success << "0";
    QTest::newRow("failure is a word") << Quorix_Values::RequestExeStatus::fail << "fail";
    QTest::newRow("strategy query skips 6 and 7") << Quorix_Values::StrategyInstruction::query << "8";
    QTest::newRow("risk interception, outer class") << Quorix_MsgType::queryRiskInterceptionRequest << "150025";
    QTest::newRow("risk interception, risk control") << Quorix_MsgType::RiskControl::queryRiskInterceptionRequest
                                                     << "262009";
    QTest::newRow("risk interception answer") << Quorix_MsgType::RiskControl::queryRiskInterceptionResponse
                                              << "262010";
    QTest::newRow("heartbeat") << Quorix_MsgType::heartBeat << "11";
    QTest::newRow("business reject") << Quorix_MsgType::bussinessMsgReject << "100";
    QTest::newRow("network endpoint") << PluginID::PLUGINNET_GLOBALID << "VXAPP/NetCom/NetPlugin";
    QTest::newRow("application database") << Constants::CDB_NAME << "res/vxapp.db";
}

void TestVxdefine::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestVxdefine::numbers_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");

    QTest::newRow("T0 manager: add portfolio") << EventMsgID::T0_MANAGER_ADD_PORTFOLIO << 0x34009;
    QTest::newRow("T0 manager: delete portfolio after a gap") << EventMsgID::T0_MANAGER_DEL_PORTFOLIO << 0x34010;
    QTest::newRow("first frame event") << EventMsgID::POP_NEWPLUGIN << 65537;
    QTest::newRow("order range base") << EventMsgID::QUORIX_MSG_BASE << 0x30000;
    QTest::newRow("system message type") << tagMessageValue::systemMsgType << 1;
    QTest::newRow("important level, same number") << tagMessageValue::importantLevel << 1;
    QTest::newRow("urgency level") << tagMessageValue::urgencyLevel << 3;
    QTest::newRow("unfreeze") << Quorix_Values::InstructionOperateType::unFreeze << 0;
    QTest::newRow("freeze") << Quorix_Values::InstructionOperateType::forzen << 1;
    QTest::newRow("show main page") << Constants::SHOWMAINPAGE << 2;
    QTest::newRow("plug-in data yes") << PluginData::PluginDataValue::ValueYES << 1;
}

void TestVxdefine::numbers()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void TestVxdefine::characterArrays()
{
    // Users build the text at the point of use; the length is that up to the NUL.
    static_assert(sizeof(Constants::NET_SSL) == 4, "three characters and the NUL");
    QCOMPARE(std::strlen(Constants::NET_SSL), size_t(3));
    QCOMPARE(QString::fromLatin1(Constants::PORTIVA_GATEWAY), QStringLiteral("PORTIVA"));
    // The quote kit's key names hold names only, never a key.
    QCOMPARE(QString::fromLatin1(Constants::H5SDK_APPKEY), QStringLiteral("APPKEY"));
    QCOMPARE(QString::fromLatin1(Constants::H5SDK_SECRETKEY), QStringLiteral("SECRETKEY"));
}

void TestVxdefine::databasePasswords_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("builtIn");

    QTest::newRow("application") << Constants::CDB_PASSWORD << "VX_CDB_PASSWORD" << QStringLiteral("qzmp!PLMK%&");
    QTest::newRow("static information") << Constants::CSTATICINFODB_PASSWORD << "VX_CSTATICINFODB_PASSWORD"
                                        << QStringLiteral("QrBasicStore!PLMK%&");
    QTest::newRow("work") << Constants::CWORKDB_PASSWORD << "VX_CWORKDB_PASSWORD"
                          << QStringLiteral("QrTaskInfo!PLMK%&");
}

void TestVxdefine::databasePasswords()
{
    QFETCH(QString, password);
    QFETCH(QString, variable);
    QFETCH(QString, builtIn);

    const QString fromEnvironment = qEnvironmentVariable(variable.toLatin1().constData());
    if (!fromEnvironment.isEmpty()) {
        // The run started below: the deployment's password replaces the default.
        QCOMPARE(password, fromEnvironment);
        return;
    }
    QCOMPARE(password, builtIn);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, QStringLiteral("deployment-choice"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("databasePasswords:%1").arg(QString::fromLatin1(QTest::currentDataTag()))});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

VX_TEST_GUILESS_MAIN(TestVxdefine)

#include "tst_vxdefine.moc"
