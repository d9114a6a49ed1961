#include <vxbusinessdata/dbsecurityinfo.h>
#include <vxbusinessdata/dbstaticinfomanager.h>
#include <vxbusinessdata/securityproductinfomanager.h>

#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxtesting/testmain.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;
using Row = QMap<QString, QVariant>;

namespace {

const QString kDeleted = Quorix_Fields::System::deleteFlag;

// A back-end row: symbol, exchange, exchange symbol (the code before the dot
// unless given), type and sub-type, plus any further fields.
Row sec(const QString &symbol, const QString &exchange, const QString &type = QStringLiteral("2"),
        const QString &subType = QStringLiteral("20"), const Row &more = {})
{
    Row r{{Sec::symbol, symbol},
          {UA::securityExchange, exchange},
          {Sec::ExchangeSymbol, symbol.section(QLatin1Char('.'), 0, 0)},
          {Sec::chineseName, QStringLiteral("name-") + symbol},
          {Sec::spellCode, QStringLiteral("SP") + symbol.left(3)}};
    if (!type.isNull())
        r.insert(MDC::mdcSecurityType, type);
    if (!subType.isNull())
        r.insert(MDC::mdcSubSecurityType, subType);
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

Row deleted(Row r, const QVariant &flag = QStringLiteral("1"))
{
    r.insert(kDeleted, flag);
    return r;
}

struct StaticValue
{
    StaticValue(const QString &key, const QString &value)
        : key(key)
    {
        CDataBase::GetInstance()->SetStaticCfgValue(Constants::UNLOADDATATYPE, key, value, false);
    }
    ~StaticValue() { CDataBase::GetInstance()->RemoveStaticCfgValue(Constants::UNLOADDATATYPE, key); }
    QString key;
};

} // namespace

class TestSecurityProductInfo : public QObject
{
    Q_OBJECT

private slots:
    // Cache: loading, indexing and supplements.
    void derivedIdentifiers_data();
    void derivedIdentifiers();
    void updateReindexesInPlace();
    void identifierConversion_data();
    void identifierConversion();
    void deletedFlag_data();
    void deletedFlag();
    void supplements();
    void limitPricesOfDetails();
    void timeVersionAndLocalLoad();
    void handsWorkingCopiesToLoader();
    void pendingSupplementsDroppedByLocalLoadSetting_data();
    void pendingSupplementsDroppedByLocalLoadSetting();

    // Queries.
    void filters_data();
    void filters();
    void queryCacheFollowsRecords();
    void searchItemsAndLookups();
    void precision_data();
    void precision();
};

void TestSecurityProductInfo::derivedIdentifiers_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("givenId");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<QString>("expectedSuffix");
    QTest::newRow("code and suffix") << "600000.SH" << QString() << "600000" << "SH";
    QTest::newRow("no dot") << "ABC" << QString() << "ABC" << "ABC";
    QTest::newRow("last dot") << "a.b.HK" << QString() << "a.b" << "HK";
    QTest::newRow("given id kept") << "600000.SH" << "X600000" << "X600000" << "SH";
}

void TestSecurityProductInfo::derivedIdentifiers()
{
    QFETCH(QString, symbol);
    QFETCH(QString, givenId);
    QFETCH(QString, expectedId);
    QFETCH(QString, expectedSuffix);
    CSecurityProductInfoManager m;
    Row r = sec(symbol, "1");
    if (!givenId.isEmpty())
        r.insert(Sec::securityID, givenId);
    QCOMPARE(m.AddSecurityProductInfoList({r}), 0);
    const Row stored = m.GetSecurityProductInfoBySymbolAndExchange(symbol, "1");
    QCOMPARE(stored.value(Sec::securityID).toString(), expectedId);
    QCOMPARE(stored.value(UA::SymbolPost).toString(), expectedSuffix);
    QCOMPARE(m.getSymbolBySecurityIDAndExchange(expectedId, "1", "Quorix"), symbol);
    QCOMPARE(m.GetSymbolListByType(QString(), QString(), expectedSuffix, false, {}), QStringList{symbol});

    QCOMPARE(m.AddSecurityProductInfoList({}), -1);
    QCOMPARE(m.UpdateSecurityProductInfoList({}), -1);
}

void TestSecurityProductInfo::updateReindexesInPlace()
{
    CSecurityProductInfoManager m;
    Row a = sec("600000.SH", "1", "2", "20",
                {{Sec::ISIN, "OLDISIN"}, {Sec::LotSize, "100"}, {Sec::TickSize, "0.01"}});
    m.AddSecurityProductInfoList({a, sec("600000.SH", "2", "2", "21")});
    QCOMPARE(m.GetSymbolListByType("2", "20", QString(), false, {}), QStringList{"600000.SH"});

    // Same exchange symbol and exchange: the record changes in place.
    Row update = sec("600000.SH", "1", "3", "30", {{Sec::ISIN, "NEWISIN"}, {Sec::RIC, "R1"}});
    update.remove(Sec::chineseName);
    m.AddSecurityProductInfoList({update});

    const QList<Row> rows = m.GetSecurityProductInfoBySymbol("600000.SH");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).value(UA::securityExchange).toString(), QString("2"));
    QCOMPARE(rows.at(1).value(UA::securityExchange).toString(), QString("1"));   // moved to the end
    QCOMPARE(rows.at(1).value(Sec::chineseName).toString(), QString("name-600000.SH"));
    QCOMPARE(rows.at(1).value(Sec::LotSize).toString(), QString());
    QCOMPARE(rows.at(1).value(MDC::mdcSecurityType).toString(), QString("3"));
    QCOMPARE(m.GetSecurityTypeBySymbol("600000.SH"), QString("2"));   // first listed is now the other one

    QCOMPARE(m.getSymbolBySecurityIDAndExchange("OLDISIN", "1", "3"), QString());
    QCOMPARE(m.getSymbolBySecurityIDAndExchange("NEWISIN", "1", "3"), QString("600000.SH"));
    QCOMPARE(m.getSecurityIDBySymbol("600000.SH", "1", "4"), QString("R1"));
    QVERIFY(m.GetSymbolListByType("2", "20", QString(), false, {}).isEmpty());
    QCOMPARE(m.GetSymbolListByType("3", QString(), QString(), false, {}), QStringList{"600000.SH"});
}

void TestSecurityProductInfo::identifierConversion_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("security id") << "Quorix" << "600000";
    QTest::newRow("RIC") << "4" << "600000.SS";
    QTest::newRow("Bloomberg") << "A" << "600000 CH";
    QTest::newRow("SEDOL") << "2" << "S1";
    QTest::newRow("ISIN") << "3" << "CNE000001R84";
    QTest::newRow("exchange symbol") << "501" << "600000";
    QTest::newRow("CUSIP") << "1" << "C1";
    QTest::newRow("terminal symbol") << "5" << "600000.SH";
    QTest::newRow("unknown source") << "Z" << QString();
}

void TestSecurityProductInfo::identifierConversion()
{
    QFETCH(QString, source);
    QFETCH(QString, identifier);
    CSecurityProductInfoManager m;
    m.AddSecurityProductInfoList({sec("600000.SH", "1", "2", "20",
                                      {{Sec::RIC, "600000.SS"}, {Sec::BBG, "600000 CH"},
                                       {Sec::SEDOL, "S1"}, {Sec::ISIN, "CNE000001R84"},
                                       {Sec::CUSIP, "C1"}})});
    QCOMPARE(m.getSecurityIDBySymbol("600000.SH", "1", source), identifier);
    QCOMPARE(m.getSecurityIDBySymbol("600000.SH", QString(), source), identifier);
    QCOMPARE(m.getSecurityIDBySymbol("600000.SH", "2", source), QString());
    if (!identifier.isEmpty())
        QCOMPARE(m.getSymbolBySecurityIDAndExchange(identifier, "1", source), QString("600000.SH"));
    if (source != "5")
        QCOMPARE(m.getSymbolBySecurityIDAndExchange(identifier, "2", source), QString());
    // The terminal symbol converts to itself, known or not.
    QCOMPARE(m.getSymbolBySecurityIDAndExchange("anything", "9", "5"), QString("anything"));
}

void TestSecurityProductInfo::deletedFlag_data()
{
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<int>("validation");
    QTest::newRow("1") << QVariant("1") << 2;
    QTest::newRow("true") << QVariant("true") << 2;
    QTest::newRow("TRUE") << QVariant("TRUE") << 2;
    QTest::newRow("bool true") << QVariant(true) << 2;
    QTest::newRow("0") << QVariant("0") << 0;
    QTest::newRow("false") << QVariant("False") << 0;
    QTest::newRow("empty") << QVariant("") << 0;
    QTest::newRow("absent") << QVariant() << 0;
}

void TestSecurityProductInfo::deletedFlag()
{
    QFETCH(QVariant, flag);
    QFETCH(int, validation);
    CSecurityProductInfoManager m;
    QCOMPARE(m.CheckSymbolValidation("600000.SH"), 1);
    Row r = sec("600000.SH", "1");
    if (flag.isValid())
        r.insert(kDeleted, flag);
    m.AddSecurityProductInfoList({r});
    QCOMPARE(m.CheckSymbolValidation("600000.SH"), validation);
    QCOMPARE(m.GetSymbolListByType(QString(), QString(), QString(), false, {}).size(), validation ? 0 : 1);
    QCOMPARE(m.GetSymbolListByType(QString(), QString(), QString(), true, {}).size(), 1);

    // A deleted record comes back to life when a later row clears the flag.
    m.AddSecurityProductInfoList({deleted(r, "0")});
    QCOMPARE(m.CheckSymbolValidation("600000.SH"), 0);
}

void TestSecurityProductInfo::supplements()
{
    CSecurityProductInfoManager m;
    // Before the record: kept until it comes.
    m.UpdateSecurityProductInfoList({{{Sec::symbol, "600000.SH"}, {"preClose", 9.5}}});
    m.AddSecurityProductInfoList({sec("600000.SH", "1"), sec("600000.SH", "2")});
    m.AddSecurityProductInfoList({sec("000001.SZ", "2")});
    QCOMPARE(m.GetSecurityDetailsBySymbol("600000.SH").value("preClose").toString(), QString("9.5"));

    // On known records the whole supplementary map is replaced.
    m.UpdateSecurityProductInfoList({{{Sec::symbol, "600000.SH"}, {"open", "9.6"}}});
    Row details = m.GetSecurityDetailsBySymbol("600000.SH");
    QCOMPARE(details.value("open").toString(), QString("9.6"));
    QVERIFY(!details.contains("preClose"));

    // Supplement fields never override the record's own fields.
    m.UpdateSecurityProductInfoList({{{Sec::symbol, "000001.SZ"}, {Sec::chineseName, "other"}}});
    QCOMPARE(m.GetSecurityDetailsBySymbol("000001.SZ").value(Sec::chineseName).toString(),
             QString("name-000001.SZ"));

    // After the end of the back-end load, supplements for unknown symbols are lost.
    m.UpdateSecurityProductInfoList({{{Sec::symbol, "300001.SZ"}, {"x", "1"}}});
    m.SecurityProductQueryFinished();
    m.UpdateSecurityProductInfoList({{{Sec::symbol, "688001.SH"}, {"y", "1"}}});
    m.AddSecurityProductInfoList({sec("300001.SZ", "2"), sec("688001.SH", "1")});
    QVERIFY(!m.GetSecurityDetailsBySymbol("300001.SZ").contains("x"));
    QVERIFY(!m.GetSecurityDetailsBySymbol("688001.SH").contains("y"));
    QVERIFY(m.GetSecurityDetailsBySymbol("unknown").isEmpty());
}

void TestSecurityProductInfo::limitPricesOfDetails()
{
    const Row limits{{Sec::highLimitPrice, "11.0"}, {Sec::lowLimitPrice, "9.0"}};
    const Row supplement{{Sec::symbol, "600000.SH"}, {Sec::highLimitPrice, "12.5"}};
    {
        CSecurityProductInfoManager m;   // default: limits come from market data
        m.AddSecurityProductInfoList({sec("600000.SH", "1", "2", "20", limits)});
        Row details = m.GetSecurityDetailsBySymbol("600000.SH");
        QVERIFY(!details.contains(Sec::highLimitPrice));
        QVERIFY(!details.contains(Sec::lowLimitPrice));
        m.UpdateSecurityProductInfoList({supplement});
        details = m.GetSecurityDetailsBySymbol("600000.SH");
        QCOMPARE(details.value(Sec::highLimitPrice), QVariant("12.5"));
        // The row forms always carry the record's own limits.
        const Row row = m.GetSecurityProductInfoBySymbolAndExchange("600000.SH", "1");
        QCOMPARE(row.value(Sec::highLimitPrice), QVariant(11.0));
        QCOMPARE(row.value(Sec::lowLimitPrice), QVariant(9.0));
        QCOMPARE(row.value(Sec::priceLimitType), QVariant(false));
        QCOMPARE(row.value(kDeleted), QVariant(false));
    }
    {
        StaticValue source("limitpxsrc", "0");
        CSecurityProductInfoManager m;
        m.AddSecurityProductInfoList({sec("600000.SH", "1", "2", "20", limits)});
        m.UpdateSecurityProductInfoList({supplement});
        const Row details = m.GetSecurityDetailsBySymbol("600000.SH");
        QCOMPARE(details.value(Sec::highLimitPrice), QVariant(11.0));
        QCOMPARE(details.value(Sec::lowLimitPrice), QVariant(9.0));
    }
}

void TestSecurityProductInfo::timeVersionAndLocalLoad()
{
    CSecurityProductInfoManager m;
    QCOMPARE(m.getMaxTimeVersion(), Constants::EMPTY);
    QVERIFY(!m.isLoaclLoaded());
    // Digits sort before letters: numeric versions do not raise "empty".
    m.AddSecurityProductInfoList({sec("600000.SH", "1", "2", "20", {{Sec::TimeVersion, "10"}})});
    QCOMPARE(m.getMaxTimeVersion(), Constants::EMPTY);

    QList<Row> local{sec("600000.SH", "1", "9", "90", {{Sec::TimeVersion, "5"}}),   // present: ignored
                     sec("000001.SZ", "2", "2", "20", {{Sec::TimeVersion, "3"}}),
                     {{Sec::symbol, "NOEXCH"}}};
    m.updateAllSecurityProductInfoList(local);
    QVERIFY(m.isLoaclLoaded());
    QCOMPARE(m.getMaxTimeVersion(), QString("3"));
    QVERIFY(local.at(2).contains(UA::securityExchange));   // null keys added to the caller's rows
    QVERIFY(local.at(2).value(UA::securityExchange).isNull());
    QCOMPARE(m.GetSecurityTypeBySymbol("600000.SH"), QString("2"));
    QCOMPARE(m.GetSecurityTypeBySymbol("000001.SZ"), QString("2"));
    // No derived security id in the local load.
    QCOMPARE(m.getSecurityIDBySymbol("000001.SZ", "2", "Quorix"), QString());

    m.AddSecurityProductInfoList({sec("000002.SZ", "2", "2", "20", {{Sec::TimeVersion, "10"}})});
    QCOMPARE(m.getMaxTimeVersion(), QString("3"));   // text order: "3" > "10"
    m.AddSecurityProductInfoList({sec("000002.SZ", "2", "2", "20", {{Sec::TimeVersion, "9"}})});
    QCOMPARE(m.getMaxTimeVersion(), QString("9"));

    CSecurityProductInfoManager empty;
    QList<Row> none;
    empty.updateAllSecurityProductInfoList(none);
    QCOMPARE(empty.getMaxTimeVersion(), QString());
    QCOMPARE(empty.GetLoadLocalStaticDbRecordCount(), 0);
    QVERIFY(empty.GetStaticInfoDbErrorInfo().isEmpty());
}

void TestSecurityProductInfo::handsWorkingCopiesToLoader()
{
    VxTesting::TestWorkspace workspace;
    CDBStaticInfoManager db;
    QCOMPARE(db.openDB(), 0);
    CSecurityProductInfoManager m;
    {
        CDBSecurityInfo loader(nullptr, &db, &m);
        QTRY_VERIFY(m.isLoaclLoaded());
        m.setDBSecurityInfo(&loader);
        QSignalSpy saves(&loader, &CDBSecurityInfo::signalAddSecurityProductInfoToDB);

        m.AddSecurityProductInfoList({sec("600000.SH", "1"), deleted(sec("000001.SZ", "2"))});
        QCOMPARE(saves.count(), 1);
        const auto rows = saves.at(0).at(0).value<QList<QVariantMap>>();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(Sec::securityID).toString(), QString("600000"));
        QCOMPARE(rows.at(0).value(UA::SymbolPost).toString(), QString("SH"));
        QCOMPARE(rows.at(1).value(kDeleted).toString(), QString("1"));   // withdrawn rows are stored too

        m.AddSecurityProductInfoList({sec("600000.SH", "1", "3")});   // updates go alike
        QCOMPARE(saves.count(), 2);
        m.UpdateSecurityProductInfoList({{{Sec::symbol, "600000.SH"}, {"preClose", "1"}}});
        QCOMPARE(saves.count(), 2);   // supplements are never stored
        QCOMPARE(m.GetLoadLocalStaticDbRecordCount(), 0);
        m.setDBSecurityInfo(nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSecurityProductInfo::pendingSupplementsDroppedByLocalLoadSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("kept");
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("2") << "2" << false;
}

void TestSecurityProductInfo::pendingSupplementsDroppedByLocalLoadSetting()
{
    QFETCH(QString, setting);
    QFETCH(bool, kept);
    std::unique_ptr<StaticValue> value;
    if (!setting.isNull())
        value.reset(new StaticValue(Constants::PRODUCTINFO, setting));
    CSecurityProductInfoManager m;
    m.UpdateSecurityProductInfoList({{{Sec::symbol, "600000.SH"}, {"preClose", "9.5"}},
                                     {{Sec::symbol, "000001.SZ"}, {"preClose", "1.5"}}});
    QList<Row> local{sec("600000.SH", "1")};
    m.updateAllSecurityProductInfoList(local);
    // A record of the local table picks its supplement up during the load.
    QCOMPARE(m.GetSecurityDetailsBySymbol("600000.SH").value("preClose").toString(), QString("9.5"));
    m.AddSecurityProductInfoList({sec("000001.SZ", "2")});
    QCOMPARE(m.GetSecurityDetailsBySymbol("000001.SZ").contains("preClose"), kept);
}

// ---------------------------------------------------------------- queries

namespace {

// Fixture of the filter table.
void addFixture(CSecurityProductInfoManager &m)
{
    m.AddSecurityProductInfoList({
        sec("600000.SH", "1", "2", "20"),
        sec("600001.SH", "1", "2", "21"),
        sec("600002.SH", "1", "2", "22"),
        deleted(sec("600003.SH", "1", "2", "20")),
        sec("000001.SZ", "2", "2", "20"),
        sec("510050.SH", "1", "3", "30"),
        sec("159001.SZ", "2", "3", "20"),
        sec("000300.SH", "1", "1", "10"),
    });
}

} // namespace

void TestSecurityProductInfo::filters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("subTypes");
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<bool>("includeDeleted");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("type") << "2" << none << none << false << none
                          << QStringList{"000001.SZ", "600000.SH", "600001.SH", "600002.SH"};
    QTest::newRow("type with deleted") << "2" << none << none << true << none
                                       << QStringList{"000001.SZ", "600000.SH", "600001.SH", "600002.SH", "600003.SH"};
    QTest::newRow("type and sub-types") << "2" << QStringList{"21", "20"} << none << false << none
                                        << QStringList{"000001.SZ", "600000.SH", "600001.SH"};
    QTest::newRow("type, sub-type, suffix") << "2" << QStringList{"20"} << QStringList{"SH"} << false
                                            << none << QStringList{"600000.SH"};
    QTest::newRow("sub-type of any type") << QString() << QStringList{"20"} << none << false << none
                                          << QStringList{"000001.SZ", "159001.SZ", "600000.SH"};
    QTest::newRow("suffixes only") << QString() << none << QStringList{"SZ"} << false << none
                                   << QStringList{"000001.SZ", "159001.SZ"};
    QTest::newRow("excluded with type") << "2" << none << none << false << QStringList{"20", "22"}
                                        << QStringList{"600001.SH"};
    QTest::newRow("excluded ignored with sub-types") << "2" << QStringList{"20"} << none << false
                                                     << QStringList{"20"} << QStringList{"000001.SZ", "600000.SH"};
    QTest::newRow("excluded ignored without type") << QString() << none << QStringList{"SZ"} << false
                                                   << QStringList{"20"} << QStringList{"000001.SZ", "159001.SZ"};
    QTest::newRow("unknown type") << "7" << none << none << false << none << QStringList{};
    QTest::newRow("no filter, live") << QString() << none << none << false << QStringList{"20"}
                                     << QStringList{"000001.SZ", "000300.SH", "159001.SZ", "510050.SH",
                                                    "600000.SH", "600001.SH", "600002.SH"};
    QTest::newRow("no filter, all") << QString() << none << none << true << none
                                    << QStringList{"000001.SZ", "000300.SH", "159001.SZ", "510050.SH",
                                                   "600000.SH", "600001.SH", "600002.SH", "600003.SH"};
}

void TestSecurityProductInfo::filters()
{
    QFETCH(QString, type);
    QFETCH(QStringList, subTypes);
    QFETCH(QStringList, suffixes);
    QFETCH(bool, includeDeleted);
    QFETCH(QStringList, excluded);
    QFETCH(QStringList, expected);
    CSecurityProductInfoManager m;
    addFixture(m);
    // Twice: the second answer comes from the result cache.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(m.GetSymbolListByTypeList(type, subTypes, suffixes, includeDeleted, excluded), expected);
        QStringList items = m.GetAllSymbolByTypeList(type, subTypes, suffixes, includeDeleted, excluded);
        QCOMPARE(items.size(), expected.size());
        for (int i = 0; i < items.size(); ++i)
            QVERIFY(items.at(i).startsWith(expected.at(i) + "  name-"));
    }
}

void TestSecurityProductInfo::queryCacheFollowsRecords()
{
    CSecurityProductInfoManager m;
    addFixture(m);
    const QStringList before{"000001.SZ", "600000.SH", "600001.SH"};
    QCOMPARE(m.GetSymbolListByTypeList("2", {"20", "21"}, {}, false, {}), before);
    QCOMPARE(m.GetSymbolListByTypeList("2", {"21", "20"}, {}, true, {}).size(), 4);
    QCOMPARE(m.GetSymbolListByTypeList({}, {"20"}, {}, false, {}).size(), 3);

    // Exclusions apply to the answer, never to the cached set.
    QCOMPARE(m.GetSymbolListByTypeList("3", {}, {}, false, {"30"}), QStringList{"159001.SZ"});
    QCOMPARE(m.GetSymbolListByTypeList("3", {}, {}, false, {}), (QStringList{"159001.SZ", "510050.SH"}));

    // A new live record of a cached condition shows at once.
    m.AddSecurityProductInfoList({sec("600010.SH", "1", "2", "21"), sec("900001.SH", "1", "9", "20")});
    QCOMPARE(m.GetSymbolListByTypeList("2", {"21", "20"}, {}, false, {}),
             (QStringList{"000001.SZ", "600000.SH", "600001.SH", "600010.SH"}));
    QVERIFY(m.GetSymbolListByTypeList({}, {"20"}, {}, false, {}).contains("900001.SH"));

    // Withdrawn: gone without deleted ones, kept with them.
    m.AddSecurityProductInfoList({deleted(sec("600010.SH", "1", "2", "21"))});
    QCOMPARE(m.GetSymbolListByTypeList("2", {"20", "21"}, {}, false, {}), before);
    QVERIFY(m.GetSymbolListByTypeList("2", {"20", "21"}, {}, true, {}).contains("600010.SH"));
    QCOMPARE(m.CheckSymbolValidation("600010.SH"), 2);

    // A record that changes its type leaves the cached results of the old one.
    m.AddSecurityProductInfoList({sec("600001.SH", "1", "3", "21")});
    QCOMPARE(m.GetSymbolListByTypeList("2", {"20", "21"}, {}, false, {}),
             (QStringList{"000001.SZ", "600000.SH"}));
    QCOMPARE(m.GetSymbolListByTypeList("3", {"21"}, {}, false, {}), QStringList{"600001.SH"});
}

void TestSecurityProductInfo::searchItemsAndLookups()
{
    CSecurityProductInfoManager m;
    m.AddSecurityProductInfoList({deleted(sec("600000.SH", "1", "2", "20")),
                                  sec("600000.SH", "2", "2", "21"),
                                  sec("000001.SZ", "2", "2", "20", {{Sec::chineseName, "Pingan"}})});
    // One item per symbol although the symbol has two records.
    QCOMPARE(m.GetAllSymbolByType("2", QString(), QString(), true, {}),
             (QStringList{"000001.SZ  Pingan  SP000", "600000.SH  name-600000.SH  SP600"}));
    QCOMPARE(m.GetAllSymbolByType(QString(), QString(), QString(), true, {}).size(), 2);
    QCOMPARE(m.GetSecurityProductInfoBySymbol("600000.SH").size(), 2);
    QVERIFY(m.GetSecurityProductInfoBySymbol("600000").isEmpty());   // used unchanged

    // Symbol-only lookups use the first-listed record, which is deleted.
    QCOMPARE(m.CheckSymbolValidation("600000.SH"), 2);
    QCOMPARE(m.GetSecuritySubTypeBySymbol("600000.SH"), QString("20"));
    QCOMPARE(m.GetSecuritySubTypeBySymbol("nope"), QString());
    QCOMPARE(m.GetSecurityChineseName("000001.SZ", QString()), QString("Pingan"));
    QCOMPARE(m.GetSecurityChineseName("000001.SZ", "2"), QString("Pingan"));
    QCOMPARE(m.GetSecurityChineseName("000001.SZ", "1"), QString());
    QVERIFY(m.GetSecurityProductInfoBySymbolAndExchange("000001.SZ", "1").isEmpty());
    QCOMPARE(m.GetSecurityProductInfoBySymbolAndExchange("600000.SH", "2")
                 .value(MDC::mdcSubSecurityType).toString(), QString("21"));
}

void TestSecurityProductInfo::precision_data()
{
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("expected");
    QTest::newRow("cent") << "0.01" << "600000.SH" << 0.01;
    QTest::newRow("whole") << "1" << "600000.SH" << 1.0;
    QTest::newRow("not numeric") << "abc" << "600000.SH" << 0.0;
    QTest::newRow("unknown symbol") << "0.01" << "999999.SH" << 2.0;
}

void TestSecurityProductInfo::precision()
{
    QFETCH(QString, tick);
    QFETCH(QString, symbol);
    QFETCH(double, expected);
    CSecurityProductInfoManager m;
    m.AddSecurityProductInfoList({sec("600000.SH", "1", "2", "20", {{Sec::TickSize, tick}})});
    QCOMPARE(m.getSecurityPrecisionBySymbol(symbol), expected);
}

VX_TEST_GUILESS_MAIN(TestSecurityProductInfo)
#include "tst_securityproductinfo.moc"
