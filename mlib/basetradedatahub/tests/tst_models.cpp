#include "storefixture.h"

#include <vxdefine/quorix_values.h>
#include <vxtesting/testmain.h>

#include <cstring>

using DBModels::EntrustModel;
using DBModels::ExecutionModel;
using F = Quorix_Fields;

namespace {

QVariantMap stored(const dbReference<EntrustModel> &ref)
{
    QVariantMap record;
    dbCursor<EntrustModel> cursor;
    if (cursor.at(ref))
        DazazaDBModels::assembleEntrustData(cursor, record, false);
    return record;
}

EntrustModel storedRow(const dbReference<EntrustModel> &ref, QByteArrayList &texts)
{
    // Copies the texts out of the cursor before it goes.
    dbCursor<EntrustModel> cursor;
    EntrustModel row{};
    if (cursor.at(ref)) {
        row = *cursor.get();
        for (const char *p : {row.ordStatus, row.cumQty, row.mdcSecurityType, row.mdcSecuritySubType})
            texts.append(QByteArray(p));
    }
    return row;
}

const QVariantMap kOrder{{F::Security::orderID, "O1"},
                         {F::Security::clOrdID, "C1"},
                         {F::Security::symbol, "600000"},
                         {F::UserAccount::tradingAccount, "T1"},
                         {F::Security::orderStatus, "2"},
                         {F::Security::orderQty, "1000"},
                         {F::Security::cumQty, "0"},
                         {F::System::createTime, "1700000000123"},
                         {F::System::positionStr, "0005"},
                         {F::Security::ExchangeSymbol, "600000"},
                         {F::Security::lastQty, "100"},
                         {F::Security::lastPx, "10.5"}};

} // namespace

class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { StoreFixture::clearTables(); }

    void newRowFromOrderIdOnly();
    void rowFromExecutionHidesStatus();
    void finished_data();
    void finished();
    void numbers_data();
    void numbers();
    void updateKeepsWhatTheRecordLacks();
    void stationKeys();
    void securityTypes();
    void assembleRules();
    void roundTrip();
    void executions();
    void greatestPositionIsTextual();

private:
    QTemporaryDir m_dir;
};

void TestModels::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(StoreFixture::openDatabase(m_dir));
    StoreFixture::addSecurity("600000", "ST", "SUB", QString::fromUtf8("\xe6\xb5\xa6\xe5\x8f\x91"));
    StoreFixture::addSecurity("510300", "FUND", "ETF", "ETF300");
}

void TestModels::cleanupTestCase()
{
    StoreFixture::closeDatabase();
}

void TestModels::newRowFromOrderIdOnly()
{
    EntrustModel row;
    std::memset(&row, 0x5a, sizeof row);
    QVERIFY(DazazaDBModels::newEntrustRecord(row, {{F::Security::orderID, "O9"}}, false));
    QCOMPARE(QByteArray(row.orderId), QByteArray("O9"));
    for (const char *p : {row.symbol, row.clOrdId, row.ordStatus, row.position, row.assetAccount, row.userRef2})
        QCOMPARE(QByteArray(p), QByteArray());
    QCOMPARE(row.createTime, 0);
    QCOMPARE(row.batchNo, 0);
    QCOMPARE(row.orderStationKey, -1);
    QCOMPARE(int(row.finished), 0);
    QCOMPARE(row.elapseTime, 0);
    QCOMPARE(row.lastDealTime, 0);
}

void TestModels::rowFromExecutionHidesStatus()
{
    EntrustModel row;
    QVariantMap execution = kOrder;
    execution.insert(F::Security::orderStatus, "8");
    execution.insert(F::System::textDescription, "x");
    DazazaDBModels::newEntrustRecord(row, execution, true);
    QCOMPARE(QByteArray(row.ordStatus), QByteArray("0"));
    QCOMPARE(QByteArray(row.position), QByteArray());
    QCOMPARE(row.errCode, 0);
    QCOMPARE(int(row.finished), 0);
    QCOMPARE(QByteArray(row.symbol), QByteArray("600000"));
}

void TestModels::finished_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("cancelled");
    QTest::addColumn<QString>("cum");
    QTest::addColumn<int>("finished");
    QTest::newRow("5 complete") << "5" << "300" << "700" << 1;
    QTest::newRow("5 short") << "5" << "300" << "699.99" << 0;
    QTest::newRow("5 no number") << "5" << "abc" << "1000" << 1;
    QTest::newRow("E") << "E" << "" << "" << 1;
    QTest::newRow("6") << "6" << "" << "" << 1;
    QTest::newRow("8") << "8" << "" << "" << 1;
    QTest::newRow("9") << "9" << "" << "" << 1;
    QTest::newRow("7") << "7" << "" << "" << 0;
    QTest::newRow("4") << "4" << "" << "" << 0;
}

void TestModels::finished()
{
    QFETCH(QString, status);
    QFETCH(QString, cancelled);
    QFETCH(QString, cum);
    QFETCH(int, finished);
    QVariantMap record = kOrder;
    record.insert(F::Security::orderStatus, status);
    record.insert(F::Security::cancelledQty, cancelled);
    record.insert(F::Security::cumQty, cum);
    EntrustModel row;
    DazazaDBModels::newEntrustRecord(row, record, false);
    QCOMPARE(int(row.finished), finished);
}

void TestModels::numbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("fraction dropped") << QVariant("12.7") << qint64(12);
    QTest::newRow("negative toward zero") << QVariant("-12.7") << qint64(-12);
    QTest::newRow("no number") << QVariant("abc") << qint64(0);
    QTest::newRow("millisecond fraction") << QVariant("1700000000123.9") << qint64(1700000000123);
    QTest::newRow("integer value") << QVariant(qlonglong(1700000000124)) << qint64(1700000000124);
}

void TestModels::numbers()
{
    QFETCH(QVariant, value);
    QFETCH(qint64, stored);
    EntrustModel row;
    DazazaDBModels::newEntrustRecord(row, {{F::System::createTime, value}, {"11309", value}}, false);
    QCOMPARE(row.createTime, stored);
    if (qAbs(stored) < 1000)
        QCOMPARE(qint64(row.batchNo), stored);
}

void TestModels::updateKeepsWhatTheRecordLacks()
{
    QVariantMap record = kOrder;
    record.insert(F::Security::orderStatus, "8");
    record.insert(F::Security::orderStation, "desk-1");
    record.insert(F::ClientSystem::C2CElapseTime, 1500);
    const dbReference<EntrustModel> ref = StoreFixture::insertOrder(record);
    {
        dbCursor<EntrustModel> cursor(dbCursorForUpdate, true);
        QVERIFY(cursor.at(ref));
        DazazaDBModels::updateEntrustRecord(cursor, {{F::Security::cumQty, "1000"}});
        QVERIFY(cursor.update());
    }
    QByteArrayList texts;
    const EntrustModel row = storedRow(ref, texts);
    QCOMPARE(texts, (QByteArrayList{"8", "1000", "ST", "SUB"}));
    QCOMPARE(int(row.finished), 1);
    QVERIFY(row.orderStationKey >= 0);
    QCOMPARE(row.elapseTime, 1500);
    QCOMPARE(row.createTime, 1700000000123);
    QCOMPARE(stored(ref).value(F::Security::orderID).toString(), QStringLiteral("O1"));
}

void TestModels::stationKeys()
{
    const dbReference<EntrustModel> none = StoreFixture::insertOrder(kOrder);
    QVariantMap withStation = kOrder;
    withStation.insert(F::Security::orderStation, "desk-A");
    const dbReference<EntrustModel> a1 = StoreFixture::insertOrder(withStation);
    const dbReference<EntrustModel> a2 = StoreFixture::insertOrder(withStation);
    QVERIFY(!stored(none).contains(F::Security::orderStation));
    QCOMPARE(stored(a1).value(F::Security::orderStation).toString(), QStringLiteral("desk-A"));

    QByteArrayList unused;
    const int keyA = storedRow(a1, unused).orderStationKey;
    QCOMPARE(storedRow(a2, unused).orderStationKey, keyA);
    QCOMPARE(DazazaDBModels::getOrderStationKey("desk-A", false), keyA);
    QCOMPARE(DazazaDBModels::getOrderStationKey("desk-unknown", false), -1);
    QCOMPARE(DazazaDBModels::getOrderStationByKey(keyA + 1000), QString());

    // An update fills a missing key in and never replaces one.
    for (const auto &ref : {none, a1}) {
        dbCursor<EntrustModel> cursor(dbCursorForUpdate, true);
        QVERIFY(cursor.at(ref));
        DazazaDBModels::updateEntrustRecord(cursor, {{F::Security::orderStation, "desk-B"}});
        cursor.update();
    }
    QCOMPARE(stored(none).value(F::Security::orderStation).toString(), QStringLiteral("desk-B"));
    QCOMPARE(stored(a1).value(F::Security::orderStation).toString(), QStringLiteral("desk-A"));
    QVERIFY(DazazaDBModels::getOrderStationKey("desk-B", false) > keyA);
}

void TestModels::securityTypes()
{
    // A sub-type given: kept, with the given type.
    QVariantMap given = kOrder;
    given.insert(F::MDCFieldDefine::mdcSecurityType, "T");
    given.insert(F::MDCFieldDefine::mdcSubSecurityType, "S");
    EntrustModel row;
    DazazaDBModels::newEntrustRecord(row, given, false);
    QCOMPARE(QByteArray(row.mdcSecurityType), QByteArray("T"));
    QCOMPARE(QByteArray(row.mdcSecuritySubType), QByteArray("S"));
    // No sub-type: both from the security dazaza, the given type replaced.
    given.remove(F::MDCFieldDefine::mdcSubSecurityType);
    DazazaDBModels::newEntrustRecord(row, given, false);
    QCOMPARE(QByteArray(row.mdcSecurityType), QByteArray("ST"));
    QCOMPARE(QByteArray(row.mdcSecuritySubType), QByteArray("SUB"));
    // An unknown symbol: empty types.
    given.insert(F::Security::symbol, "999999");
    DazazaDBModels::newEntrustRecord(row, given, false);
    QCOMPARE(QByteArray(row.mdcSecurityType), QByteArray());
}

void TestModels::assembleRules()
{
    QVariantMap record = kOrder;
    record.insert(F::Security::clOrdID, "");
    record.insert(F::Security::ExchangeSymbol, "");
    const dbReference<EntrustModel> ref = StoreFixture::insertOrder(record);
    const QVariantMap out = stored(ref);
    QVERIFY(!out.contains(F::Security::clOrdID));
    QVERIFY(out.contains(F::Security::securityID));
    QCOMPARE(out.value(F::Security::securityID).toString(), QString());
    QVERIFY(!out.contains(F::Security::orderStation));
    QCOMPARE(out.value(F::ClientSystem::C2CElapseTime).toLongLong(), 0);
    QVERIFY(out.contains(F::Security::chineseName));
    QCOMPARE(out.value(F::Security::chineseName).toString(),
             CBusinessDataBase::GetInstance()->GetSecurityChineseName("600000"));
    QCOMPARE(out.value(F::System::createTime).type(), QVariant::LongLong);

    // For an execution the execution's last fill stays.
    QVariantMap execution{{F::Security::lastQty, "7"}, {F::Security::lastPx, "9.9"}, {F::Security::orderID, "X"}};
    dbCursor<EntrustModel> cursor;
    QVERIFY(cursor.at(ref));
    DazazaDBModels::assembleEntrustData(cursor, execution, true);
    QCOMPARE(execution.value(F::Security::lastQty).toString(), QStringLiteral("7"));
    QCOMPARE(execution.value(F::Security::lastPx).toString(), QStringLiteral("9.9"));
    QCOMPARE(execution.value(F::Security::orderID).toString(), QStringLiteral("O1"));
}

void TestModels::roundTrip()
{
    QVariantMap record = kOrder;
    record.insert(F::Security::orderStation, "desk-R");
    record.insert(F::ClientSystem::C2CElapseTime, 42);
    const QVariantMap first = stored(StoreFixture::insertOrder(record));
    const QVariantMap second = stored(StoreFixture::insertOrder(first));
    QCOMPARE(second, first);
}

void TestModels::executions()
{
    const dbReference<EntrustModel> order = StoreFixture::insertOrder(kOrder);
    QVariantMap record{{F::CustomField::ExecutionID, "E1"}, {F::Security::execID, "X1"},
                       {F::Security::lastQty, "100"},   {F::Security::lastPx, "10.1"},
                       {F::System::positionStr, "0007"}, {StoreFixture::executionTimeKey(), 1700000000999LL},
                       {F::Security::securityID, "S48"}, {F::Security::symbol, "510300"}};

    ExecutionModel untouched{};
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("invalid execution record"));
    DazazaDBModels::newExecutionRecord(untouched, record, dbReference<EntrustModel>());
    QCOMPARE(untouched.execTime, 0);

    ExecutionModel row;
    DazazaDBModels::newExecutionRecord(row, record, order);
    QCOMPARE(QByteArray(row.securityId), QByteArray());
    QVERIFY(!insert(row).isNull());
    VxFastDBMgr::instance()->precommit();

    QVariantMap out;
    {
        dbCursor<ExecutionModel> cursor;
        QCOMPARE(cursor.select(), 1);
        DazazaDBModels::assembleExecutionData(cursor, out);
    }
    QCOMPARE(out.value(F::Security::lastQty).toString(), QStringLiteral("100"));
    // The order's values replace the execution's under the same keys.
    QCOMPARE(out.value(F::System::positionStr).toString(), QStringLiteral("0005"));
    QCOMPARE(out.value(StoreFixture::executionTimeKey()).toLongLong(), 1700000000999LL);
    // The order completes the record: its symbol and account.
    QCOMPARE(out.value(F::Security::symbol).toString(), QStringLiteral("600000"));
    QCOMPARE(out.value(F::UserAccount::tradingAccount).toString(), QStringLiteral("T1"));

    // ETF creation or redemption: the execution's own security.
    QVariantMap etf = kOrder;
    etf.insert(F::Security::orderID, "O2");
    etf.insert(F::UserAccount::entrustProp, Quorix_Values::EntrustProp::etfClaimforredemption);
    const dbReference<EntrustModel> etfOrder = StoreFixture::insertOrder(etf);
    record.insert(F::UserAccount::entrustProp, Quorix_Values::EntrustProp::etfClaimforredemption);
    record.insert(F::CustomField::ExecutionID, "E2");
    DazazaDBModels::newExecutionRecord(row, record, etfOrder);
    QCOMPARE(QByteArray(row.securityId), QByteArray("S48"));
    insert(row);
    VxFastDBMgr::instance()->precommit();
    out.clear();
    {
        dbCursor<ExecutionModel> cursor;
        dbQuery q;
        q.append("clientExecutionId=").add(QByteArray("E2"));
        QCOMPARE(cursor.select(q), 1);
        DazazaDBModels::assembleExecutionData(cursor, out);
    }
    QCOMPARE(out.value(F::Security::symbol).toString(), QStringLiteral("510300"));
    QCOMPARE(out.value(F::Security::chineseName).toString(),
             CBusinessDataBase::GetInstance()->GetSecurityChineseName("510300"));
    QCOMPARE(out.value(F::Security::securityID).toString(), QStringLiteral("S48"));

    // A position update touches the position alone.
    {
        dbCursor<ExecutionModel> cursor(dbCursorForUpdate, true);
        dbQuery q;
        q.append("clientExecutionId=").add(QByteArray("E2"));
        QCOMPARE(cursor.select(q), 1);
        DazazaDBModels::updateExecutionPosition(cursor, {{F::Security::lastQty, "1"}});
        QCOMPARE(QByteArray(cursor->position), QByteArray("0007"));
        DazazaDBModels::updateExecutionPosition(cursor, {{F::System::positionStr, "0009"}});
        cursor.update();
    }
    QCOMPARE(DazazaDBModels::getMaxExecutionPositionStr("T1"), QStringLiteral("0009"));

    DBFieldInfo info;
    QVERIFY(DazazaDBModels::getExecutionRefFieldInfoFromQuorixField(F::UserAccount::tradingAccount, info));
    QCOMPARE(info.fieldName, QStringLiteral("entrustRef.tradingAccount"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("can not find table field info"));
    QVERIFY(!DazazaDBModels::getExecutionRefFieldInfoFromQuorixField("424242", info));
}

void TestModels::greatestPositionIsTextual()
{
    QCOMPARE(DazazaDBModels::getMaxEntrustPositionStr("T1"), QString());
    for (const char *position : {"10", "9", "100"}) {
        QVariantMap record = kOrder;
        record.insert(F::Security::orderID, QString("P") + position);
        record.insert(F::System::positionStr, position);
        StoreFixture::insertOrder(record);
    }
    QCOMPARE(DazazaDBModels::getMaxEntrustPositionStr("T1"), QStringLiteral("9"));
    QCOMPARE(DazazaDBModels::getMaxEntrustPositionStr("T2"), QString());
}

VX_TEST_MAIN(TestModels)
#include "tst_models.moc"
