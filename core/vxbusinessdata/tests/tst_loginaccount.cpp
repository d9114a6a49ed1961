#include <vxbusinessdata/loginaccount.h>

#include <vxdefine/quorix_fields.h>
#include <vxtesting/testmain.h>

#include <QtTest>

using UA = Quorix_Fields::UserAccount;

namespace {

// One account row; empty texts leave the key out.
QVariantMap row(const QString &inv, const QString &prod = {}, const QString &asset = {},
                const QString &trade = {}, const QString &auth = {},
                const QString &secAcc = {}, const QString &exch = {}, const QString &main = {})
{
    QVariantMap r;
    auto put = [&r](const QString &key, const QString &value) {
        if (!value.isEmpty())
            r.insert(key, value);
    };
    put(UA::investorAccount, inv);
    put(UA::productAccount, prod);
    put(UA::assetAccount, asset);
    put(UA::tradingAccount, trade);
    put(UA::AuthorityType, auth);
    put(UA::securityAccount, secAcc);
    put(UA::securityExchange, exch);
    put(UA::isMainAccount, main);
    return r;
}

QVariantMap fund(const QString &trade, const QString &currency, const QVariantMap &values,
                 const QString &inv = QStringLiteral("I1"), const QString &prod = QStringLiteral("P1"),
                 const QString &asset = QStringLiteral("A1"))
{
    QVariantMap r = values;
    r.insert(UA::investorAccount, inv);
    r.insert(UA::productAccount, prod);
    r.insert(UA::assetAccount, asset);
    if (!trade.isEmpty())
        r.insert(UA::tradingAccount, trade);
    if (!currency.isEmpty())
        r.insert(UA::currency, currency);
    return r;
}

QStringList g_messages;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages.append(msg);
}

} // namespace

class TestLoginAccount : public QObject
{
    Q_OBJECT

private slots:
    void partialRowsGrowTheSameTree();
    void authorityTypes_data();
    void authorityTypes();
    void tradeAccountFilter_data();
    void tradeAccountFilter();
    void securityAccounts();
    void fundRecords();
    void fundRecordWithoutTradingAccountGoesToEveryAccount();
    void fundRecordsOutsideTheTreeAreDropped_data();
    void fundRecordsOutsideTheTreeAreDropped();
    void childIdUnderTwoParents();
    void loginRecordAndRights();
};

void TestLoginAccount::partialRowsGrowTheSameTree()
{
    CLoginAccount model;
    QCOMPARE(model.AddAccount(row(QString())), 0);
    QVERIFY(model.GetInvestorAccountList().isEmpty());

    QVariantMap first = row("I1", "P1");
    first.insert("note", "first");
    model.AddAccount(first);
    QCOMPARE(model.GetInvestorAccountList(), QStringList{"I1"});
    QCOMPARE(model.GetProductAccountList(), QStringList{"P1"});
    QVERIFY(model.GetAssetAccountList().isEmpty());
    QVERIFY(model.GetTradeAccountList({}).isEmpty());

    // Full paths below the same objects; the upper levels keep their first record.
    model.AddAccount(row("I1", "P1", "A2", "T2", "x"));
    model.AddAccount(row("I1", "P1", "A1", "T1", "x"));
    model.AddAccount(row("I1", "P1", "A1", "T0", "x"));
    QCOMPARE(model.GetInvestorAccountList(), QStringList{"I1"});
    QCOMPARE(model.GetAccountDetailsByInvestAccount("I1").value("note").toString(), QString("first"));
    QCOMPARE(model.GetAccountDetailsByProductAccount("P1").value("note").toString(), QString("first"));
    QCOMPARE(model.GetAssetAccountListByProductAccount("P1"), (QStringList{"A1", "A2"}));
    QCOMPARE(model.GetTradeAccountListByAssetAccount("A1", {}), (QStringList{"T0", "T1"}));
    QCOMPARE(model.GetTradeAccountList({}), (QStringList{"T0", "T1", "T2"}));
    QCOMPARE(model.GetAccountDetailsByTradinngAccount("T1").value(UA::assetAccount).toString(),
             QString("A1"));
    QCOMPARE(model.GetAccountDetailsByAssertAccount("A2").value(UA::tradingAccount).toString(),
             QString("T2"));

    // Unknown ids give empty answers.
    QVERIFY(model.GetProductAccountListByInvestorAccount("nope").isEmpty());
    QVERIFY(model.GetAssetAccountListByProductAccount("nope").isEmpty());
    QVERIFY(model.GetTradeAccountListByAssetAccount("nope", {}).isEmpty());
    QVERIFY(model.GetAccountDetailsByTradinngAccount("nope").isEmpty());
    QVERIFY(model.GetTradeAccountAuthorityTypeList("nope").isEmpty());
}

void TestLoginAccount::authorityTypes_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two types in order") << QStringList{"B", "A"} << QStringList{"B", "A"};
    QTest::newRow("repeat adds nothing") << QStringList{"A", "B", "A"} << QStringList{"A", "B"};
    QTest::newRow("case-sensitive") << QStringList{"a", "A"} << QStringList{"a", "A"};
    QTest::newRow("missing type kept once") << QStringList{"A", "", ""} << QStringList{"A", ""};
}

void TestLoginAccount::authorityTypes()
{
    QFETCH(QStringList, types);
    QFETCH(QStringList, expected);
    CLoginAccount model;
    for (const QString &t : types)
        model.AddAccount(row("I", "P", "A", "T", t));
    QCOMPARE(model.GetTradeAccountAuthorityTypeList("T"), expected);
}

void TestLoginAccount::tradeAccountFilter_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QStringList>("underA1");
    QTest::newRow("empty filter") << QStringList{} << QStringList{"T1", "T2", "T3"}
                                  << QStringList{"T1", "T2"};
    QTest::newRow("shared type") << QStringList{"A"} << QStringList{"T1"} << QStringList{"T1"};
    QTest::newRow("second type") << QStringList{"B"} << QStringList{"T1", "T3"} << QStringList{"T1"};
    QTest::newRow("no match") << QStringList{"C"} << QStringList{} << QStringList{};
    QTest::newRow("any of several") << QStringList{"C", "D"} << QStringList{"T2"}
                                    << QStringList{"T2"};
}

void TestLoginAccount::tradeAccountFilter()
{
    QFETCH(QStringList, filter);
    QFETCH(QStringList, all);
    QFETCH(QStringList, underA1);
    CLoginAccount model;
    model.AddAccount(row("I", "P", "A1", "T1", "A"));
    model.AddAccount(row("I", "P", "A1", "T1", "B"));
    model.AddAccount(row("I", "P", "A1", "T2", "D"));
    model.AddAccount(row("I", "P", "A2", "T3", "B"));
    QCOMPARE(model.GetTradeAccountList(filter), all);
    QCOMPARE(model.GetTradeAccountListByAssetAccount("A1", filter), underA1);
}

void TestLoginAccount::securityAccounts()
{
    CLoginAccount model;
    model.AddAccount(row("I", "P", "A", "T", "x", "S2", "SH", "0"));
    model.AddAccount(row("I", "P", "A", "T", "x", "S1", "SH", "false"));
    model.AddAccount(row("I", "P", "A", "T", "x", "S1", "SZ"));
    model.AddAccount(row("I", "P", "A", "T", "x", "S9", QString()));   // no exchange: ignored
    QVariantMap later = row("I", "P", "A", "T", "x", "S1", "SZ", "1");
    later.insert("note", "later");
    model.AddAccount(later);

    auto ids = [](const QList<QVariantMap> &records) {
        QStringList out;
        for (const QVariantMap &r : records)
            out << r.value(UA::securityAccount).toString() + "." + r.value(UA::securityExchange).toString();
        return out;
    };
    QCOMPARE(ids(model.GetSecurityAccountListByTradeAccount("T", {})),
             (QStringList{"S1.SH", "S1.SZ", "S2.SH"}));
    QCOMPARE(ids(model.GetSecurityAccountListByTradeAccount("T", "SH")), (QStringList{"S1.SH", "S2.SH"}));
    QVERIFY(model.GetSecurityAccountListByTradeAccount("unknown", {}).isEmpty());

    // The later row replaced the record of S1.SZ and marks it main.
    QCOMPARE(model.GetSecurityAccountDetailByTradeAccount("T", "S1", "SZ").value("note").toString(),
             QString("later"));
    QCOMPARE(model.GetMainSecurityAccountListByTradeAccount("T", "SZ").value("note").toString(),
             QString("later"));
    QVERIFY(model.GetMainSecurityAccountListByTradeAccount("T", "SH").isEmpty());
    QCOMPARE(model.GetMainSecurityAccountListByTradeAccount("T", {}).value(UA::securityExchange).toString(),
             QString("SZ"));

    // Without exchange the first key in order with that id answers.
    QCOMPARE(model.GetSecurityAccountDetailByTradeAccount("T", "S1", {}).value(UA::securityExchange).toString(),
             QString("SH"));
    QVERIFY(model.GetSecurityAccountDetailByTradeAccount("T", "S1", "BJ").isEmpty());
    QVERIFY(model.GetSecurityAccountDetailByTradeAccount("T", "S9", {}).isEmpty());

    model.AddAccount(row("I", "P", "A", "T", "x", "S2", "SH", "True"));
    QCOMPARE(model.GetMainSecurityAccountListByTradeAccount("T", "SH").value(UA::securityAccount).toString(),
             QString("S2"));
}

void TestLoginAccount::fundRecords()
{
    CLoginAccount model;
    model.AddAccount(row("I1", "P1", "A1", "T1"));
    const QVariantMap cny = fund("T1", "CNY", {{"avail", "100"}, {"frozen", "5"}});

    QCOMPARE(model.AddTradeAccountParam(cny), true);
    QCOMPARE(model.AddTradeAccountParam(cny), false);
    QCOMPARE(model.AddTradeAccountParam(fund("T1", "CNY", {{"avail", "90"}})), true);
    QVariantMap stored = model.getTradeAccountParam("T1", "CNY");
    QCOMPARE(stored.value("avail").toString(), QString("90"));
    QCOMPARE(stored.value("frozen").toString(), QString("5"));   // kept although absent

    QCOMPARE(model.AddTradeAccountParam(fund("T1", "HKD", {{"avail", "1"}})), true);
    QCOMPARE(model.AddTradeAccountParam(fund("T1", QString(), {{"avail", "1"}})), false);
    const QList<QVariantMap> all = model.getTradeAccountParam("T1");
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).value(UA::currency).toString(), QString("CNY"));
    QCOMPARE(all.at(1).value(UA::currency).toString(), QString("HKD"));
    QVERIFY(model.getTradeAccountParam("T1", "USD").isEmpty());

    model.ClearFundAccount();
    QVERIFY(model.getTradeAccountParam("T1").isEmpty());
    QCOMPARE(model.AddTradeAccountParam(cny), true);
    QCOMPARE(model.GetTradeAccountList({}), QStringList{"T1"});   // accounts stay
}

void TestLoginAccount::fundRecordWithoutTradingAccountGoesToEveryAccount()
{
    CLoginAccount model;
    model.AddAccount(row("I1", "P1", "A1", "T1"));
    model.AddAccount(row("I1", "P1", "A1", "T2"));
    model.AddAccount(row("I1", "P1", "A2", "T3"));

    QCOMPARE(model.AddTradeAccountParam(fund("T2", "CNY", {{"avail", "1"}})), true);
    // T2 already holds this value, T1 does not: still a change.
    QCOMPARE(model.AddTradeAccountParam(fund(QString(), "CNY", {{"avail", "1"}})), true);
    QCOMPARE(model.AddTradeAccountParam(fund(QString(), "CNY", {{"avail", "1"}})), false);
    QCOMPARE(model.getTradeAccountParam("T1", "CNY").value(UA::tradingAccount).toString(), QString("T1"));
    QCOMPARE(model.getTradeAccountParam("T2", "CNY").value(UA::tradingAccount).toString(), QString("T2"));
    QVERIFY(model.getTradeAccountParam("T3").isEmpty());

    // An asset account without trading accounts changes nothing.
    model.AddAccount(row("I1", "P1", "A9"));
    QCOMPARE(model.AddTradeAccountParam(fund(QString(), "CNY", {}, "I1", "P1", "A9")), false);
}

void TestLoginAccount::fundRecordsOutsideTheTreeAreDropped_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::newRow("unknown investor") << fund("T1", "CNY", {}, "I9");
    QTest::newRow("no investor") << fund("T1", "CNY", {}, QString());
    QTest::newRow("unknown product") << fund("T1", "CNY", {}, "I1", "P9");
    QTest::newRow("asset of another product") << fund("T1", "CNY", {}, "I1", "P2", "A1");
    QTest::newRow("unknown trading account") << fund("T9", "CNY", {});
    QTest::newRow("trading account of another asset") << fund("T3", "CNY", {});
}

void TestLoginAccount::fundRecordsOutsideTheTreeAreDropped()
{
    QFETCH(QVariantMap, record);
    CLoginAccount model;
    model.AddAccount(row("I1", "P1", "A1", "T1"));
    model.AddAccount(row("I1", "P2", "A2", "T3"));
    QCOMPARE(model.AddTradeAccountParam(record), false);
    QVERIFY(model.getTradeAccountParam("T1").isEmpty());
    QVERIFY(model.getTradeAccountParam("T3").isEmpty());
}

void TestLoginAccount::childIdUnderTwoParents()
{
    CLoginAccount model;
    QVariantMap a = row("I1", "P", "A1");
    a.insert("note", "under I1");
    QVariantMap b = row("I2", "P", "A2");
    b.insert("note", "under I2");
    model.AddAccount(a);
    model.AddAccount(b);
    QCOMPARE(model.GetProductAccountList(), QStringList{"P"});
    QCOMPARE(model.GetAccountDetailsByProductAccount("P").value("note").toString(), QString("under I2"));
    QCOMPARE(model.GetAssetAccountListByProductAccount("P"), QStringList{"A2"});
    QCOMPARE(model.GetProductAccountListByInvestorAccount("I1"), QStringList{"P"});
    // The first product keeps its own subtree.
    QCOMPARE(model.GetAssetAccountList(), (QStringList{"A1", "A2"}));
}

void TestLoginAccount::loginRecordAndRights()
{
    CLoginAccount model;
    model.AddAccount(row("I1", "P1", "A1", "T1"));   // before the login record: allowed
    QVERIFY(model.GetLoginAccount().isEmpty());

    const QVariantMap login{{UA::userID, "u01"}, {UA::userType, "02"},
                            {"10002", "tok-SECRET-123"}, {"extPassword", "pw-SECRET"}};
    g_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    model.SetLoginAccount(login);
    qInstallMessageHandler(previous);
    QCOMPARE(model.GetLoginAccount(), QString("u01"));
    QCOMPARE(model.GetLoginAccountType(), QString("02"));
    QCOMPARE(model.GetLoginAccountDetail(), login);
    QCOMPARE(g_messages.size(), 1);
    QVERIFY(g_messages.first().startsWith("login detal "));
    QVERIFY(g_messages.first().contains("u01"));
    QVERIFY2(!g_messages.first().contains("SECRET"), qPrintable(g_messages.first()));
    QCOMPARE(model.GetTradeAccountList({}), QStringList{"T1"});

    model.addUserPluginRights({"p2", "p1", "p2"});
    model.addUserPluginRights({"P1", "p1", "p3"});
    QCOMPARE(model.getUserPluginRights(), (QStringList{"p2", "p1", "P1", "p3"}));
    QVERIFY(model.getUserRights().isEmpty());
}

VX_TEST_GUILESS_MAIN(TestLoginAccount)
#include "tst_loginaccount.moc"
