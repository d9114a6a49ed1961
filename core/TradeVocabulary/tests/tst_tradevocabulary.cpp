#include "classmembers.h"

#include <TradeVocabulary/sharedtexts.h>
#include <TradeVocabulary/tradevocabulary.h>

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>

#include <vxtesting/testmain.h>

#include <QtCore/QRegularExpression>
#include <QtTest>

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

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

QStringList codes(const char *commaSeparated)
{
    return QString::fromLatin1(commaSeparated).split(QLatin1Char(','));
}

// The classes that extend a frame vocabulary class, each with its base.
static_assert(std::is_base_of<Quorix_MsgType, Dazaza_MsgType>::value, "");
static_assert(std::is_base_of<Quorix_Fields::Security, Dazaza_Fields::Security>::value, "");
static_assert(std::is_base_of<Quorix_Fields::System, Dazaza_Fields::System>::value, "");
static_assert(std::is_base_of<Quorix_Fields::UserAccount, Dazaza_Fields::UserAccount>::value, "");
static_assert(std::is_base_of<Quorix_Values::ClinetInfoUpload, Dazaza_Values::ClinetInfoUpload>::value, "");
static_assert(std::is_base_of<Quorix_Values::EntrustProp, Dazaza_Values::EntrustProp>::value, "");
static_assert(std::is_base_of<Quorix_Values::EntrustProp, Dazaza_Values::EntrustProp::NegotiateBasis>::value, "");
static_assert(std::is_base_of<Quorix_Values::EntrustType, Dazaza_Values::EntrustType>::value, "");
static_assert(std::is_base_of<Quorix_Values::Exchange, Dazaza_Values::Exchange>::value, "");
static_assert(std::is_base_of<Quorix_Values::MdcSubSecurityType, Dazaza_Values::MdcSubSecurityType>::value, "");
static_assert(std::is_base_of<Quorix_Values::PriceType, Dazaza_Values::PriceType>::value, "");
static_assert(std::is_base_of<Quorix_Values::RequestExeStatus, Dazaza_Values::RequestExeStatus>::value, "");
static_assert(std::is_base_of<Quorix_Values::SymbolPost, Dazaza_Values::SymbolPost>::value, "");
static_assert(std::is_base_of<Quorix_Values::SystemButtonName, Dazaza_Values::SystemButtonName>::value, "");

static_assert(std::is_same<decltype(PolicyVersionNet::POLICYNUM), const int>::value, "a number, not a text");

} // namespace

class TestTradeVocabulary : public QObject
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
    void inheritedMembers();
    void codeLists_data();
    void codeLists();
    void sharedValues_data();
    void sharedValues();
    void texts_data();
    void texts();
    void numbers_data();
    void numbers();

private:
    const std::vector<ClassMembers> m_classes = tradeVocabularyMembers();
};

void TestTradeVocabulary::memberCounts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("documented");

    const QHash<QString, int> documented = tradeVocabularyDocumentedCounts();
    for (const ClassMembers &c : m_classes) {
        const QString name = QString::fromLatin1(c.className);
        // Outer classes and the empty setting group have no members of their own.
        if (c.count() == 0 && !documented.contains(name))
            continue;
        QTest::newRow(c.className) << name << documented.value(name, -1);
    }
}

void TestTradeVocabulary::memberCounts()
{
    QFETCH(QString, className);
    QFETCH(int, documented);

    const ClassMembers *c = findClass(m_classes, className);
    QVERIFY(c);
    QCOMPARE(c->count(), documented);
    QVERIFY(c->characterArrays.empty());

    // Every text is built before a user runs, and the lists hold built codes only:
    // a list made before one of its elements would hold a null or empty text.
    for (const QString *text : c->texts)
        QVERIFY2(!text->isNull(), qPrintable(className));
    for (const QStringList *list : c->lists) {
        QVERIFY(!list->isEmpty());
        for (const QString &code : *list)
            QVERIFY2(!code.isEmpty(), qPrintable(className));
    }
}

void TestTradeVocabulary::familyTotals_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("lists");

    QTest::newRow("Dazaza_MsgType") << QStringList{"Dazaza_MsgType"} << 641 << 0 << 0;
    QTest::newRow("Dazaza_Fields") << QStringList{"Dazaza_Fields"} << 1284 << 0 << 0;
    QTest::newRow("Dazaza_Values") << QStringList{"Dazaza_Values"} << 515 << 50 << 32;
    QTest::newRow("Zeval_Keys") << QStringList{"Zeval_Keys"} << 279 << 0 << 0;
    QTest::newRow("Zeval_Values") << QStringList{"Zeval_Values"} << 21 << 15 << 0;
    QTest::newRow("DazazaEventMsgID") << QStringList{"DazazaEventMsgID"} << 0 << 9 << 0;
    QTest::newRow("DazazaConstants") << QStringList{"DazazaConstants"} << 246 << 0 << 0;
    QTest::newRow("client constants") << QStringList{"DazazaConstants", "DazazaPluginID", "Dazaza_PluginInterfaceProp",
                                                     "Dazaza_PluginBusinessProp", "PolicyVersionNet",
                                                     "InstructionSetting"}
                                      << 286 << 1 << 0;
    QTest::newRow("Algo_Fields") << QStringList{"Algo_Fields"} << 204 << 0 << 0;
    QTest::newRow("Algo_Values") << QStringList{"Algo_Values"} << 210 << 0 << 0;
    QTest::newRow("Multi_Fields") << QStringList{"Multi_Fields"} << 108 << 0 << 0;
    QTest::newRow("Multi_Values") << QStringList{"Multi_Values"} << 14 << 0 << 0;
    QTest::newRow("AutoPlanField") << QStringList{"AutoPlanField"} << 48 << 0 << 0;
}

void TestTradeVocabulary::familyTotals()
{
    QFETCH(QStringList, families);
    QFETCH(int, texts);
    QFETCH(int, numbers);
    QFETCH(int, lists);

    int t = 0, n = 0, l = 0;
    for (const ClassMembers &c : m_classes) {
        if (!inFamily(QString::fromLatin1(c.className), families))
            continue;
        t += int(c.texts.size());
        n += int(c.numbers.size());
        l += int(c.lists.size());
    }
    QCOMPARE(t, texts);
    QCOMPARE(n, numbers);
    QCOMPARE(l, lists);
}

void TestTradeVocabulary::everyClassConstructs()
{
    // Constructors and assignment operators are exported; a class whose special
    // members were not would fail to link here.
    QCOMPARE(constructTradeVocabularyClasses(), int(m_classes.size()));
}

void TestTradeVocabulary::valuePatterns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("matching");
    QTest::addColumn<int>("chinese");

    // Function numbers have six digits; three members hold the empty text.
    QTest::newRow("function numbers") << "Dazaza_MsgType" << "([1-9][0-9]{5})?" << 641 << 0;
    QTest::newRow("business field keys are ASCII") << "Dazaza_Fields" << ".*" << 1284 << 0;
    QTest::newRow("algorithm keys") << "Algo_Fields" << ".*" << 204 << 103;
    QTest::newRow("algorithm values") << "Algo_Values" << ".*" << 210 << 97;
    QTest::newRow("multi-leg names") << "Multi_Fields" << ".*" << 108 << 97;
    QTest::newRow("multi-leg values") << "Multi_Values" << "[A-Za-z]+" << 14 << 0;
    QTest::newRow("auto-plan keys: numbers but one")
        << "AutoPlanField" << "[1-9][0-9]*|algo_strategyName" << 48 << 0;
}

void TestTradeVocabulary::valuePatterns()
{
    QFETCH(QString, family);
    QFETCH(QString, pattern);
    QFETCH(int, matching);
    QFETCH(int, chinese);

    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    int matched = 0;
    int nonAscii = 0;
    for (const ClassMembers &c : m_classes) {
        if (!inFamily(QString::fromLatin1(c.className), {family}))
            continue;
        for (const QString *text : c.texts) {
            if (re.match(*text).hasMatch())
                ++matched;
            if (!isAscii(*text))
                ++nonAscii;
        }
    }
    QCOMPARE(matched, matching);
    QCOMPARE(nonAscii, chinese);
}

void TestTradeVocabulary::inheritedMembers()
{
    // Reached through the extending class, a base member is the base's own object.
    QCOMPARE(&Dazaza_Fields::Security::symbol, &Quorix_Fields::Security::symbol);
    QCOMPARE(Dazaza_Fields::Security::symbol, QStringLiteral("55"));
    QCOMPARE(&Dazaza_MsgType::newOrderSingle, &Quorix_MsgType::newOrderSingle);
    QCOMPARE(Dazaza_MsgType::RiskControl::subscribeTopicRequest, Quorix_MsgType::RiskControl::subscribeTopicRequest);
    QCOMPARE(Dazaza_Values::PriceType::sell5, QStringLiteral("19"));
    QCOMPARE(Dazaza_Fields::UserAccount::userID, QStringLiteral("10016"));

    // Members declared again keep the base's value.
    QVERIFY(&Dazaza_Fields::System::dataKey != &Quorix_Fields::System::dataKey);
    QCOMPARE(Dazaza_Fields::System::dataKey, Quorix_Fields::System::dataKey);
    QCOMPARE(Dazaza_Fields::Security::STFlag, QStringLiteral("11950"));
    QCOMPARE(Quorix_Fields::Security::STFlag, QStringLiteral("11950"));
    QCOMPARE(Dazaza_Values::ClinetInfoUpload::ClientErrorInfo, Quorix_Values::ClinetInfoUpload::ClientErrorInfo);
    QCOMPARE(Dazaza_Values::ClinetInfoUpload::ClientErrorInfo, QStringLiteral("7"));

    // The one text built as a copy of a frame constant.
    QCOMPARE(Dazaza_Values::Exchange::bj, Quorix_Values::Exchange::tza);
    QCOMPARE(Dazaza_Values::Exchange::bj, QStringLiteral("9"));
}

void TestTradeVocabulary::codeLists_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Shanghai market prices") << Dazaza_Values::PriceType::MarketPriceSH << codes("a,b,e,d");
    QTest::newRow("STAR market: a copy of Shanghai") << Dazaza_Values::PriceType::MarketPriceKC << codes("a,b,e,d");
    QTest::newRow("all market prices, repeats kept")
        << Dazaza_Values::PriceType::MarketPriceTypeList << codes("a,b,e,d,f,c,a,d,e,b,a,d,e,0");
    QTest::newRow("best five") << Dazaza_Values::PriceType::handicapList5 << codes("19,18,17,16,15,5,6,7,8,9");
    QTest::newRow("levels two to five") << Dazaza_Values::PriceType::handicapList4 << codes("19,18,17,16,6,7,8,9");
    QTest::newRow("best ten") << Dazaza_Values::PriceType::handicapList10
                              << codes("24,23,22,21,20,19,18,17,16,15,5,6,7,8,9,10,11,12,13,14");
    QTest::newRow("report sides, lists expanded")
        << Dazaza_Values::SideUnion::ReportSideList
        << codes("1,2,3,4,A,D,MBR,MSR,E,H,TB,TS,F,G,RB,RS,BPB,BPS,BC,BS,NP,BTB,BTS,PFPB,PFPS,FITB,FITS,"
                 "FITSZB,FITSZS,BBTB,BBTS");
    QTest::newRow("bonds but repurchase")
        << Dazaza_Values::MdcSubSecurityType::AllBondNoRepurchaseTypeList
        << codes("04005,04004,04006,04010,04013,04001,04002,04003,04007,04008,04009,04011,04012");
    QTest::newRow("pledge repo properties")
        << Dazaza_Values::SideUnion::PledgeAgreementRepoPropList
        << codes("BPA,BPB,BPC,BPD,BPE,BPF,BPG,BPH,BPI,BPJ,BPK,BPL,BPM,BPO,BPP,BPQ,BPS");
}

void TestTradeVocabulary::codeLists()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, expected);
    QCOMPARE(list, expected);
}

void TestTradeVocabulary::sharedValues_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("value");

    QTest::newRow("no function number") << Dazaza_MsgType::FuturePositionDetailPushMsg
                                        << Dazaza_MsgType::FuturePositionDetailQueryResponse << "";
    QTest::newRow("patch and log pushes") << Dazaza_MsgType::ClientPatchInfoPush << Dazaza_MsgType::PullLogPushMsg
                                          << "126255";
    QTest::newRow("T0 charge and account authority") << Dazaza_MsgType::getT0ChargeRequest
                                                     << Dazaza_MsgType::queryAccountAuthorityRequest << "129404";
    QTest::newRow("new order, own and inherited") << Dazaza_MsgType::NewOrderSingle << Dazaza_MsgType::newOrderSingle
                                                  << "210000";
    QTest::newRow("alter algorithm strategy") << Dazaza_MsgType::AlterAlgoStrategyRequest
                                              << Dazaza_MsgType::alterAlgoStrategyRequest << "220001";
    QTest::newRow("party id") << Dazaza_Fields::CubeMMTrade::SendPartyID << Dazaza_Fields::CubeMMTrade::ResponsePartyID
                              << "448";
    QTest::newRow("order quantity") << Dazaza_Fields::CubeMMTrade::SendOrderQty
                                    << Dazaza_Fields::CubeMMTrade::ResponseSTradeCashAmt << "38";
    QTest::newRow("plan parameters") << Dazaza_Fields::AutoPlan::paramFormat << Dazaza_Fields::AutoPlan::planOtherParam
                                     << "64114";
    QTest::newRow("unreturned quantity") << Dazaza_Fields::Margin::realtimeCompactQuantity
                                         << Dazaza_Fields::Margin::unreturnQty << "12578";
    QTest::newRow("compact and contract") << Dazaza_Fields::SecurityProvideLoan::CompactNo
                                          << Dazaza_Fields::SecurityProvideLoan::ContractNo << "12500";
    QTest::newRow("term") << Dazaza_Fields::SecurityProvideLoan::RefTerm << Dazaza_Fields::SecurityProvideLoan::term
                          << "60200";
    QTest::newRow("expire date, by letter case") << Dazaza_Fields::SecurityProvideLoan::ExpireDate
                                                 << Dazaza_Fields::SecurityProvideLoan::expireDate << "12513";
    QTest::newRow("parties") << Dazaza_Fields::UserAccount::Parties << Dazaza_Fields::UserAccount::PartyIDs << "453";
    QTest::newRow("bond pledge buy: side and entrust property")
        << Dazaza_Values::SideUnion::BondPledgeBuy << Dazaza_Values::EntrustProp::NegotiateBasis::DealOrder << "BPB";
    QTest::newRow("invalid side and all sides") << Dazaza_Values::SideUnion::invalidSide << Dazaza_Values::OrderSide::all
                                                << "0";
    QTest::newRow("credit account names") << Dazaza_Values::FundAccountTypeName::Credit
                                          << Dazaza_Values::FundAccountTypeName::CreditSpecial
                                          << QStringLiteral("信用");
    QTest::newRow("algorithm changed: bus and linkage")
        << Zeval_Keys::EventMsgName::ALGO_INSTANCE_CHANGED << Zeval_Keys::LinkageEventMsgName::ALGO_INSTANCE_CHANGED
        << QStringLiteral("ALGO_INSTANCE_CHANGED");
    QTest::newRow("business date formats") << DazazaConstants::DateTimeFormatString::SYS_BUSI_DATE_FORMAT
                                           << DazazaConstants::DateTimeFormatString::TRANS_DATE_FROMAT << "yyyyMMdd";
    QTest::newRow("algorithm start time, content and parameter id")
        << Algo_Fields::AlgoInstContentInfo::AlgoStartTime << Algo_Values::AlgoParamId::algoStartTime
        << QStringLiteral("算法开始时间");
    QTest::newRow("algorithm start time, import column")
        << Algo_Fields::ImportField::startTime << Algo_Values::AlgoParamId::algoStartTime
        << QStringLiteral("算法开始时间");
    QTest::newRow("financing buy and sell-bond return")
        << Algo_Values::entrustProp::financingBuy << Algo_Values::entrustProp::sellBondReturnMoney << "6";
    QTest::newRow("no opening at the price limits")
        << Multi_Fields::MulitStrDetailInfo::BanOpen << Multi_Fields::MulitStrDetailInfo::NoOpenAtMinMax
        << QStringLiteral("启用涨跌停禁止开仓");
    QTest::newRow("plan remark") << AutoPlanField::BaseField::remark << AutoPlanField::Instruction::remark << "10121";
    QTest::newRow("futures desk under both names") << DazazaPluginID::FUTUTESDESKPANEL
                                                   << DazazaPluginID::FUTUTESTRADEPANEL << "futuresdeskpanel";
    QTest::newRow("futures quote list under both names") << DazazaPluginID::FUTUTESQUOTELIST
                                                         << DazazaPluginID::FUTUTESQUOTATIONVIEW
                                                         << "VXApp.FuturesQuoteList";
}

void TestTradeVocabulary::sharedValues()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, value);

    QCOMPARE(first, value);
    QCOMPARE(second, value);

    // A row filled under one name is read under the other.
    QVariantMap row;
    row.insert(first, 1);
    row.insert(second, 2);
    QCOMPARE(row.size(), 1);
    QCOMPARE(row.value(first).toInt(), 2);
}

void TestTradeVocabulary::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trade relieve status: empty") << Dazaza_Fields::Security::TradeRelieveStatus << "";
    QTest::newRow("position rsp below its req") << Dazaza_MsgType::TradingPositionQueryRsp << "215980";
    QTest::newRow("position req") << Dazaza_MsgType::TradingPositionQueryReq << "215981";
    QTest::newRow("asset fund rsp") << Dazaza_MsgType::AssetFundQueryRsp << "215982";
    QTest::newRow("close direction default") << Dazaza_Fields::FuturesCloseDirection::defaultValue << "0";
    QTest::newRow("close today") << Dazaza_Fields::FuturesCloseDirection::closeToday << "1";
    QTest::newRow("credential user name") << Dazaza_Fields::AWSRela::UserName << "553";
    QTest::newRow("annual report user name") << Dazaza_Fields::AnnualReport::UserName << "12024";
    QTest::newRow("MAC key is a word") << Dazaza_Fields::System::MacAddr << "MAC";
    QTest::newRow("frame MAC key is a number") << Quorix_Fields::System::macAddr << "10005";
    QTest::newRow("buy entrust type") << Dazaza_Fields::Strategy::buyEntrustType << "11067_1";
    QTest::newRow("sell entrust type") << Dazaza_Fields::Strategy::sellEntrustType << "11067_2";
    QTest::newRow("unlimited price") << Dazaza_Values::PriceType::UnlimitPrice << "-1";
    QTest::newRow("event text differs from name") << Zeval_Keys::EventMsgName::StrategyEngine_FileRecord_ADD
                                                  << "StrategyEngine_FileRecord_DELETED";
    QTest::newRow("portfolio added") << Zeval_Keys::EventMsgName::PORT_PORT_ADD << "PORT_PORTINFO_ADD";
    QTest::newRow("portfolio altered") << Zeval_Keys::EventMsgName::PORT_PORT_ALTERED << "PORT_PORTINFO_ALTERED";
    QTest::newRow("financial futures exchange") << Zeval_Values::Zeval_SecurityExchange::ZJS << "M";
    QTest::newRow("CFE") << Zeval_Values::Zeval_SecurityExchange::CFE << "CFE";
    QTest::newRow("fee settings") << DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeSettings
                                  << "EtfTrade_NewFeeSettings";
    QTest::newRow("down stocks") << DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DownStocksNotBuy
                                 << "EtfTrade_DownStocksBuy";
    QTest::newRow("misspelt key kept") << DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandPrcieType
                                       << "BackHandPrcieType";
    QTest::newRow("skin first set") << DazazaConstants::SettingFieldName::SystemSetting::SKIN_FRIST_SET
                                    << "SKIN_FRIST_SET";
    QTest::newRow("adjust units, lower case first")
        << DazazaConstants::SettingFieldName::BaseTradeSetting::AdjustUnitList << "adjustUnitList";
    QTest::newRow("side union section") << DazazaConstants::DictionaryKey::sideUnionKey << "SideUnion";
    QTest::newRow("date and time") << DazazaConstants::DateTimeFormatString::STD_DATE_TIME_FORMAT
                                   << "yyyy-MM-dd hh:mm:ss";
    QTest::newRow("export date and time") << DazazaConstants::DateTimeFormatString::EXPORT_DATE_TIME_FORMAT
                                          << "yyyyMMddhhmmss";
    QTest::newRow("sell bond, full-width parentheses") << Algo_Values::AlgoParamOptions::sellBond
                                                       << QStringLiteral("融券卖出（专项）");
    QTest::newRow("sell bond, ASCII parentheses") << Algo_Values::AlgoParamOptions::sellBond_2
                                                  << QStringLiteral("融券卖出(专项)");
    QTest::newRow("unknown algorithm kind") << Algo_Values::AlgoGlobalType::unknown << "-1";
    QTest::newRow("all algorithm kinds") << Algo_Values::AlgoGlobalType::all << "all";
    QTest::newRow("false, as spelt") << Algo_Values::Ret::isFlase << "false";
    QTest::newRow("bond return, algorithm") << Algo_Values::entrustProp::buyBondReturnBond << "8";
    QTest::newRow("bond return, T0") << Algo_Values::T0EntrustPropValue::buyBondReturnBond << "7";
    QTest::newRow("linux") << Algo_Values::AlgoOsTypeName::linux << QStringLiteral("Linux");
    QTest::newRow("forward open key") << Multi_Fields::MulitStrBasis::ForwardOpen << "forwardOpen";
    QTest::newRow("forward open threshold") << Multi_Fields::MulitStrBasis::ForwardOpenValue
                                            << QStringLiteral("正向开仓基差阈值");
    QTest::newRow("strategy symbol") << Multi_Fields::MulitStrDetailInfo::StrategyID
                                     << QStringLiteral("策略标的");
    QTest::newRow("fill and kill") << Multi_Values::OrderProperty::FAK << "FAK";
    QTest::newRow("speculation") << Multi_Values::InvestType::Speculation << "Speculation";
    QTest::newRow("cumulative quantity tag") << AutoPlanField::Progress::cumQty << "14";
    QTest::newRow("strategy name, the one word key") << AutoPlanField::BaseField::algoStrategyName
                                                     << "algo_strategyName";
    QTest::newRow("shared digit") << TradeSharedTexts::Digit7 << "7";
    QTest::newRow("shared index code") << TradeSharedTexts::Mdi1010Code << "MDI1010.VX";
}

void TestTradeVocabulary::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestTradeVocabulary::numbers_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");

    QTest::newRow("all fund kinds: 255, not the sum") << Zeval_Values::Zeval_InnerFundProp::allTrade << 255;
    QTest::newRow("event id base") << DazazaEventMsgID::ZEVAL_BASE_TYPE << 0x90000;
    QTest::newRow("first fixed event id") << DazazaEventMsgID::SYMBOL_TRANS_EVENT << 0x90800;
    QTest::newRow("last fixed event id") << DazazaEventMsgID::CLIPBOARD_CLICK_EVENT << 0x90807;
    QTest::newRow("policy documents") << PolicyVersionNet::POLICYNUM << 2;
    QTest::newRow("deepest automatic level") << Zeval_Values::PortPriceLevel::AutoHandicapMaxLevel << 5;
}

void TestTradeVocabulary::numbers()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

VX_TEST_GUILESS_MAIN(TestTradeVocabulary)

#include "tst_tradevocabulary.moc"
