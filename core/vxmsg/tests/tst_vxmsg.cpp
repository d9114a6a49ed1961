#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <vxdefine/quorix_fields.h>
#include <vxutils/vxuuid.h>
#include <vxtesting/testmain.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace {

const QString kMsgId = QStringLiteral("10029");
const QString kLogin = QStringLiteral("11440");

QVariantMap row(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &e : entries)
        map.insert(e.first, e.second);
    return map;
}

// Packs one value under key in a fresh packer and returns the packed row 0
// without the two stamped keys.
QVariantMap packOne(const QString &key, const QVariant &value, bool groupFlag)
{
    CPackMessageCommon packer;
    QMap<QString, QVariant> entry;
    entry.insert(key, value);
    packer.AddRowVaule(entry);
    QVariantMap packed = packer.GetPackedMsg(groupFlag).toList().value(0).toMap();
    packed.remove(kMsgId);
    packed.remove(kLogin);
    return packed;
}


// ---- records for the wire check ------------------------------------------------
//
// Each builds a packer the way senders do. The id is written by the caller
// (or removed from the body before the bytes are taken), so the bytes are
// fixed.

void orderRecord(CPackMessageCommon &packer)
{
    packer.AddVaule(kMsgId, QStringLiteral("trader7-fixed"));
    const auto key = [](int i) { return QString::number(10100 + i * 7); };
    packer.AddVaule(key(0), QStringLiteral("600000"));
    packer.AddVaule(key(1), QStringLiteral("1"));
    packer.AddVaule(key(2), QStringLiteral("A123456789"));
    packer.AddVaule(key(3), QStringLiteral("0012345678"));
    packer.AddVaule(key(4), QStringLiteral("2"));
    packer.AddVaule(key(5), QStringLiteral("CNY"));
    packer.AddVaule(key(6), QString::fromUtf8("\xe6\xb5\xa6\xe5\x8f\x91\xe9\x93\xb6\xe8\xa1\x8c"));
    packer.AddVaule(key(7), QStringLiteral("ord-20240301-000017"));
    packer.AddVaule(key(8), 100);
    packer.AddVaule(key(9), 2500);
    packer.AddVaule(key(10), Q_INT64_C(1709256600000));
    packer.AddVaule(key(11), 0);
    packer.AddVaule(key(12), 3);
    packer.AddVaule(key(13), 42);
    packer.AddVaule(key(14), 10.52);
    packer.AddVaule(key(15), 10.5, 2);
    packer.AddVaule(key(16), 0.0005);
    packer.AddVaule(key(17), 26300.0);
    packer.AddVaule(key(18), true);
    packer.AddVaule(key(19), false);
}

// Keys out of order and of mixed lengths, rewrites, removals, cursor moves,
// a map merged in with a null value.
void editedRecord(CPackMessageCommon &packer)
{
    packer.AddVaule(kMsgId, QStringLiteral("id-2"));
    for (const char *k : {"9", "100", "10", "1", "0", "99999", "b", "A", "\xc3\xa9t\xc3\xa9"})
        packer.AddVaule(QString::fromUtf8(k), QString::fromUtf8(k).size());
    packer.AddVaule(QStringLiteral("10"), QStringLiteral("rewritten"));
    packer.delValue(QStringLiteral("100"));
    packer.AddRow();
    packer.AddVaule(QStringLiteral("38"), -7);
    packer.AddVaule(QStringLiteral("44"), -3.25, 2);
    packer.AddRow();
    QMap<QString, QVariant> merged;
    merged.insert(QStringLiteral("55"), QStringLiteral("000001"));
    merged.insert(QStringLiteral("n"), QVariant(QString()));
    merged.insert(QStringLiteral("u"), QVariant());
    packer.AddRowVaule(merged);
    packer.SetCurrentRow(0);
    packer.AddRow(); // row 1 current again
    packer.AddVaule(QStringLiteral("37"), QStringLiteral("late"));
    packer.AddVaule(QStringLiteral("38"), 8);
}

// Values of every kind packing treats on its own.
void oddValuesRecord(CPackMessageCommon &packer)
{
    packer.AddVaule(kMsgId, QStringLiteral("id-3"));
    packer.AddVaule(QStringLiteral("1"), QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC));
    packer.AddVaule(QStringLiteral("2"), QByteArray("\x01\x02"));
    packer.AddVaule(QStringLiteral("3"), 1.5f);
    packer.AddVaule(QStringLiteral("4"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    packer.AddVaule(QStringLiteral("5"), row({{"x", 1}}));
    packer.AddVaule(QStringLiteral("6"), QChar(0x4e2d));
    packer.AddVaule(QStringLiteral("7"), Q_UINT64_C(18000000000000000000));
    packer.AddVaule(QStringLiteral("8"), 4000000000u);
    packer.AddVaule(QStringLiteral("9"), -0.0);
    packer.AddVaule(QStringLiteral("10"), 1e-7);
    packer.AddVaule(QStringLiteral("11"), -123456789.125);
    packer.AddVaule(QStringLiteral("12"), 0.1, 3);
    packer.AddVaule(QStringLiteral("13"), 1e20, 2);
    packer.AddVaule(QStringLiteral("14"), std::numeric_limits<double>::quiet_NaN(), 2);
    packer.AddVaule(QStringLiteral("15"), -128);
    packer.AddVaule(QStringLiteral("16"), 1024);
    packer.AddVaule(QStringLiteral("17"), QLatin1String(""));
    packer.AddVaule(QStringLiteral("18"), QVariantList());
}

// A basket: a list of legs, one with a nested list.
void basketRecord(CPackMessageCommon &packer)
{
    packer.AddVaule(kMsgId, QStringLiteral("id-4"));
    packer.AddVaule(QStringLiteral("11"), QStringLiteral("basket"));
    QVariantList legs;
    for (int i = 0; i < 3; ++i)
        legs.append(row({{"55", QString::number(600000 + i)}, {"38", 100 * (i + 1)}, {"44", 10.5 + i}}));
    legs.append(row({{"1", "a"}, {"20", QVariantList{row({{"2", true}}), QStringLiteral("loose")}}}));
    packer.AddVaule(QStringLiteral("500"), legs);
    packer.AddRow();
    packer.AddVaule(QStringLiteral("38"), 5);
}

// A fresh packer whose id is drawn; the id is taken out of the body.
void stampedRecord(CPackMessageCommon &packer)
{
    packer.AddVaule(QStringLiteral("55"), QStringLiteral("600000"));
}

template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << value;
    return bytes;
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestVxMsg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void envelopeDefaultsAndCopy();

    void newPackerIsStamped();
    void packerKeepsOneId();
    void cursorRule_data();
    void cursorRule();
    void addValue_data();
    void addValue();
    void packerCopiesAreIndependent();
    void packerTravelsInVariant();

    void packValue_data();
    void packValue();
    void packTextMatchesQt_data();
    void packTextMatchesQt();
    void fixedTextMatchesQt_data();
    void fixedTextMatchesQt();
    void groupText_data();
    void groupText();

    void unpackGroupText_data();
    void unpackGroupText();
    void roundTrip_data();
    void roundTrip();
    void unpackBodies_data();
    void unpackBodies();
    void unpackAppendsAndKeepsCursor();
    void unpackAppendedRowsAreDecodedToo();
    void emptyReader();
    void wireBytes_data();
    void wireBytes();
    void keyOrder();
    void readSequences_data();
    void readSequences();
};

void TestVxMsg::initTestCase()
{
    CVxUUID::GetInstance()->setLoginName(QStringLiteral("trader7"));
}

void TestVxMsg::envelopeDefaultsAndCopy()
{
    CMessageCommon m;
    QCOMPARE(m.GetType(), QVariant(0));
    QVERIFY(m.GetType().isValid());
    QVERIFY(m.GetSrcid().isEmpty());
    QVERIFY(m.GetDstid().isEmpty());
    QCOMPARE(m.GetSize(), 0);
    QCOMPARE(m.GetSendToNetFlag(), true);
    QVERIFY(!m.GetMsg().isValid());
    QCOMPARE(m.GetIndex(), 0);

    m.SetType(QStringLiteral("123150"));
    m.SetSrcid(QStringLiteral("M1#P#_1"));
    m.SetDstid(QStringLiteral("VXAPP/NetCom/NetPlugin"));
    m.SetSize(9);
    m.SetSendToNetFlag(false);
    m.SetMsg(QVariantList{row({{"1", "a"}})});
    m.SetIndex(42);

    CMessageCommon copy(m);
    CMessageCommon assigned;
    assigned = m;
    for (CMessageCommon *c : {&copy, &assigned}) {
        QCOMPARE(c->GetType(), QVariant(QStringLiteral("123150")));
        QCOMPARE(c->GetSrcid(), QStringLiteral("M1#P#_1"));
        QCOMPARE(c->GetDstid(), QStringLiteral("VXAPP/NetCom/NetPlugin"));
        QCOMPARE(c->GetSize(), 9);
        QCOMPARE(c->GetSendToNetFlag(), false);
        QCOMPARE(c->GetMsg(), m.GetMsg());
        QCOMPARE(c->GetIndex(), 42);
    }
    QVERIFY(m.Same(QStringLiteral("123150")));
    QVERIFY(!m.Same(QStringLiteral("123151")));
    // Qt's variant equality converts: the number equals its text.
    m.SetType(65550);
    QVERIFY(m.Same(QStringLiteral("65550")));
}

void TestVxMsg::newPackerIsStamped()
{
    CPackMessageCommon a;
    CPackMessageCommon b;
    QCOMPARE(a.GetRowCount(), 1);
    QCOMPARE(Quorix_Fields::System::clientMsgID, kMsgId);

    const QString id = a.GetValue(kMsgId).toString();
    // A random (version 4, RFC 4122 variant) UUID in 32 hex digits.
    const QRegularExpression idForm(QStringLiteral("^trader7-[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}$"));
    QVERIFY2(idForm.match(id).hasMatch(), qPrintable(id));
    QVERIFY(id != b.GetValue(kMsgId).toString());
    QSet<QString> ids;
    for (int i = 0; i < 2000; ++i) {
        const QString next = CPackMessageCommon().GetValue(kMsgId).toString();
        QVERIFY2(idForm.match(next).hasMatch(), qPrintable(next));
        ids.insert(next);
    }
    QCOMPARE(ids.size(), 2000);

    const QVariantList packed = a.GetPackedMsg(false).toList();
    QCOMPARE(packed.size(), 1);
    const QVariantMap first = packed.first().toMap();
    QCOMPARE(first.keys(), QStringList({kMsgId, kLogin}));
    QCOMPARE(first.value(kMsgId), QVariant(id));
    QCOMPARE(first.value(kLogin), QVariant(QStringLiteral("trader7")));
    QCOMPARE(first.value(kLogin).userType(), int(QMetaType::QString));
}

// The id is drawn when first needed, and then stays: a packer packed twice,
// its copies and the id read all agree; an id the caller writes or removes
// first is left as the caller made it.
void TestVxMsg::packerKeepsOneId()
{
    CPackMessageCommon a;
    const QString packedId = a.GetPackedMsg(false).toList().first().toMap().value(kMsgId).toString();
    QVERIFY(packedId.startsWith(QStringLiteral("trader7-")));
    QCOMPARE(a.GetPackedMsg(false).toList().first().toMap().value(kMsgId).toString(), packedId);
    QCOMPARE(a.GetValue(kMsgId).toString(), packedId);

    CPackMessageCommon b;
    const CPackMessageCommon copy(b);
    CPackMessageCommon assigned;
    assigned = b;
    const QString id = b.GetValue(kMsgId).toString();
    QVERIFY(id != packedId);
    QCOMPARE(copy.GetValue(kMsgId).toString(), id);
    QCOMPARE(assigned.GetValue(kMsgId).toString(), id);
    QCOMPARE(QVariant::fromValue(b).value<CPackMessageCommon>().GetValue(kMsgId).toString(), id);

    CPackMessageCommon own;
    own.AddVaule(kMsgId, QStringLiteral("mine"));
    QCOMPARE(own.GetPackedMsg(false).toList().first().toMap().value(kMsgId), QVariant(QStringLiteral("mine")));
    CPackMessageCommon none;
    none.delValue(kMsgId);
    QCOMPARE(none.GetPackedMsg(false).toList().first().toMap().keys(), QStringList{kLogin});
    // A write to a later row leaves row 0's id to be drawn.
    CPackMessageCommon later;
    later.AddRow();
    later.AddVaule(kMsgId, QStringLiteral("row1"));
    QVERIFY(later.GetPackedMsg(false).toList().first().toMap().value(kMsgId).toString().startsWith("trader7-"));
}

void TestVxMsg::cursorRule_data()
{
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("cursorBefore");
    QTest::addColumn<int>("cursorAfter");

    // AddRow moves the cursor on by one; it does not jump to the new row.
    QTest::newRow("fresh packer") << 1 << 0 << 1;
    QTest::newRow("building in sequence") << 3 << 2 << 3;
    QTest::newRow("back at row 0 of three") << 3 << 0 << 1;
    QTest::newRow("row 1 of four") << 4 << 1 << 2;
}

void TestVxMsg::cursorRule()
{
    QFETCH(int, rowsBefore);
    QFETCH(int, cursorBefore);
    QFETCH(int, cursorAfter);

    CPackMessageCommon packer;
    for (int r = 1; r < rowsBefore; ++r)
        QCOMPARE(packer.AddRow(), 0);
    for (int r = 0; r < rowsBefore; ++r) {
        QVERIFY(packer.SetCurrentRow(r));
        packer.AddVaule(QStringLiteral("row"), r);
    }
    QVERIFY(packer.SetCurrentRow(cursorBefore));

    QCOMPARE(packer.AddRow(), 0);
    QCOMPARE(packer.GetRowCount(), rowsBefore + 1);
    QCOMPARE(packer.AddVaule(QStringLiteral("mark"), QStringLiteral("x")), 0);

    const QVariantList packed = packer.GetPackedMsg(false).toList();
    for (int r = 0; r < packed.size(); ++r)
        QCOMPARE(packed.at(r).toMap().contains(QStringLiteral("mark")), r == cursorAfter);
    if (cursorAfter < rowsBefore) // an existing row was written into, not a new one
        QCOMPARE(packed.at(cursorAfter).toMap().value(QStringLiteral("row")), QVariant(QString::number(cursorAfter)));

    // The cursor never leaves the rows.
    QVERIFY(!packer.SetCurrentRow(-1));
    QVERIFY(!packer.SetCurrentRow(rowsBefore + 1));
    QCOMPARE(packer.GetValue(QStringLiteral("mark")), QVariant(QStringLiteral("x")));
}

void TestVxMsg::addValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored

    QTest::newRow("unset") << QVariant() << -1 << QVariant();
    QTest::newRow("null text") << QVariant(QString()) << -1 << QVariant();
    QTest::newRow("null bytes") << QVariant(QByteArray()) << -1 << QVariant();
    QTest::newRow("null date") << QVariant(QDate()) << -1 << QVariant();
    QTest::newRow("empty text") << QVariant(QLatin1String("")) << 0 << QVariant(QString(""));
    QTest::newRow("int") << QVariant(100) << 0 << QVariant(100);
    QTest::newRow("zero") << QVariant(0) << 0 << QVariant(0);
}

void TestVxMsg::addValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, result);
    QFETCH(QVariant, stored);

    CPackMessageCommon packer;
    QCOMPARE(packer.AddVaule(QStringLiteral("55"), value), result);
    const QVariantMap packedRow = packer.GetPackedMsg(false).toList().first().toMap();
    QCOMPARE(packedRow.contains(QStringLiteral("55")), stored.isValid());
    if (stored.isValid()) {
        QCOMPARE(packer.GetValue(QStringLiteral("55")), stored);
        QCOMPARE(packer.GetValue(QStringLiteral("55")).userType(), stored.userType());
    } else {
        QCOMPARE(packedRow.size(), 2);
        // An absent key reads as the integer 0.
        QCOMPARE(packer.GetValue(QStringLiteral("55")), QVariant(0));
    }
}

void TestVxMsg::packerCopiesAreIndependent()
{
    auto *source = new CPackMessageCommon;
    source->AddVaule(QStringLiteral("a"), QStringLiteral("1"));
    source->AddRow();
    source->AddVaule(QStringLiteral("b"), QStringLiteral("2"));

    {
        CPackMessageCommon copy(*source);
        copy.AddVaule(QStringLiteral("b"), QStringLiteral("changed"));
        copy.AddRow();
        QCOMPARE(copy.GetRowCount(), 3);
    }
    QCOMPARE(source->GetRowCount(), 2);
    QCOMPARE(source->GetValue(QStringLiteral("b")), QVariant(QStringLiteral("2")));

    CPackMessageCommon assigned;
    assigned.AddRow();
    assigned.AddRow();
    assigned = *source;
    delete source;
    QCOMPARE(assigned.GetRowCount(), 2);
    QCOMPARE(assigned.GetValue(QStringLiteral("b")), QVariant(QStringLiteral("2"))); // cursor copied
    QVERIFY(assigned.SetCurrentRow(0));
    QCOMPARE(assigned.GetValue(QStringLiteral("a")), QVariant(QStringLiteral("1")));

    // Precision overload stores fixed-decimal text; delValue removes a key.
    QCOMPARE(assigned.AddVaule(QStringLiteral("44"), 10.5, 2), 0);
    QCOMPARE(assigned.AddVaule(QStringLiteral("38"), 3.0, 0), 0);
    QCOMPARE(assigned.GetValue(QStringLiteral("44")), QVariant(QStringLiteral("10.50")));
    QCOMPARE(assigned.GetValue(QStringLiteral("38")), QVariant(QStringLiteral("3")));
    assigned.delValue(QStringLiteral("44"));
    assigned.delValue(QStringLiteral("absent"));
    QCOMPARE(assigned.GetValue(QStringLiteral("44")), QVariant(0));

    // AddRowVaule replaces existing keys and keeps null values.
    QMap<QString, QVariant> extra;
    extra.insert(QStringLiteral("a"), QStringLiteral("new"));
    extra.insert(QStringLiteral("n"), QVariant(QString()));
    QCOMPARE(assigned.AddRowVaule(extra), 0);
    QCOMPARE(assigned.GetValue(QStringLiteral("a")), QVariant(QStringLiteral("new")));
    const QVariantMap packed = assigned.GetPackedMsg(false).toList().first().toMap();
    QVERIFY(packed.contains(QStringLiteral("n")));
    QVERIFY(packed.value(QStringLiteral("n")).toString().isNull());
}

void TestVxMsg::packerTravelsInVariant()
{
    CPackMessageCommon packer;
    packer.AddVaule(QStringLiteral("55"), QStringLiteral("600000"));
    QVariant holder = QVariant::fromValue(packer);
    packer.AddVaule(QStringLiteral("55"), QStringLiteral("000001"));

    CPackMessageCommon back = holder.value<CPackMessageCommon>();
    QCOMPARE(back.GetValue(QStringLiteral("55")), QVariant(QStringLiteral("600000")));
    QCOMPARE(back.GetValue(kMsgId), packer.GetValue(kMsgId));
}

void TestVxMsg::packValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("groupFlag");
    QTest::addColumn<QVariant>("packed"); // invalid: the key is dropped

    const QDateTime when(QDate(2024, 3, 1), QTime(9, 30));
    const QVariantMap map = row({{"1", 5}});
    const QVariantList list{row({{"1", 5}})};
    const QStringList texts{QStringLiteral("a"), QStringLiteral("b")};

    for (bool flag : {false, true}) {
        const char *f = flag ? "group on" : "group off";
        QTest::addRow("int, %s", f) << QVariant(100) << flag << QVariant(QStringLiteral("100"));
        QTest::addRow("negative int, %s", f) << QVariant(-7) << flag << QVariant(QStringLiteral("-7"));
        QTest::addRow("bool true, %s", f) << QVariant(true) << flag << QVariant(QStringLiteral("true"));
        QTest::addRow("bool false, %s", f) << QVariant(false) << flag << QVariant(QStringLiteral("false"));
        QTest::addRow("uint, %s", f) << QVariant(4000000000u) << flag << QVariant(QStringLiteral("4000000000"));
        QTest::addRow("int64, %s", f) << QVariant(Q_INT64_C(-9000000000)) << flag << QVariant(QStringLiteral("-9000000000"));
        QTest::addRow("uint64, %s", f) << QVariant(Q_UINT64_C(18000000000000000000)) << flag
                                       << QVariant(QStringLiteral("18000000000000000000"));
        QTest::addRow("double shortest, %s", f) << QVariant(0.1) << flag << QVariant(QStringLiteral("0.1"));
        QTest::addRow("double whole, %s", f) << QVariant(12.0) << flag << QVariant(QStringLiteral("12"));
        QTest::addRow("double tiny, %s", f) << QVariant(1e-7) << flag << QVariant(QStringLiteral("1e-07"));
        QTest::addRow("char, %s", f) << QVariant(QChar('B')) << flag << QVariant(QStringLiteral("B"));
        QTest::addRow("text, %s", f) << QVariant(QStringLiteral("abc")) << flag << QVariant(QStringLiteral("abc"));
        QTest::addRow("null text stays, %s", f) << QVariant(QString()) << flag << QVariant(QString());
        QTest::addRow("map, %s", f) << QVariant(map) << flag << QVariant(map);
        QTest::addRow("string list, %s", f) << QVariant(texts) << flag << QVariant(texts);
        QTest::addRow("date-time, %s", f) << QVariant(when) << flag << QVariant(when);
        QTest::addRow("bytes, %s", f) << QVariant(QByteArray("\x01\x02")) << flag << QVariant(QByteArray("\x01\x02"));
        QTest::addRow("float untouched, %s", f) << QVariant(1.5f) << flag << QVariant(1.5f);
        QTest::addRow("unset, %s", f) << QVariant() << flag << QVariant();
    }
    QTest::newRow("list, group off") << QVariant(list) << false << QVariant(list);
    QTest::newRow("empty list, group off") << QVariant(QVariantList()) << false << QVariant(QVariantList());
    QTest::newRow("empty list, group on") << QVariant(QVariantList()) << true << QVariant();
    QTest::newRow("list, group on")
        << QVariant(list) << true << QVariant(QStringLiteral(R"({"group":[{"fields":{"1":"5"}}],"groupId":55})"));
}

void TestVxMsg::packValue()
{
    QFETCH(QVariant, value);
    QFETCH(bool, groupFlag);
    QFETCH(QVariant, packed);

    const QVariantMap out = packOne(QStringLiteral("55"), value, groupFlag);
    QCOMPARE(out.contains(QStringLiteral("55")), packed.isValid());
    if (packed.isValid()) {
        QCOMPARE(out.value(QStringLiteral("55")).userType(), packed.userType());
        QCOMPARE(out.value(QStringLiteral("55")), packed);
        if (packed.userType() == QMetaType::QString)
            QCOMPARE(out.value(QStringLiteral("55")).toString().isNull(), packed.toString().isNull());
    }
}

void TestVxMsg::packTextMatchesQt_data()
{
    // Scalars become exactly the text QVariant::toString gives them.
    QTest::addColumn<QVariantList>("values");

    QVariantList ints;
    for (qint64 v : {qint64(INT_MIN), qint64(INT_MIN) + 1, qint64(-129), qint64(-128), qint64(-127), qint64(-1),
                     qint64(0), qint64(9), qint64(10), qint64(1023), qint64(1024), qint64(99999), qint64(INT_MAX)})
        ints << QVariant(int(v));
    QTest::newRow("int") << ints;

    QVariantList wide;
    for (qint64 v : {std::numeric_limits<qint64>::min(), -(qint64(1) << 40), qint64(-129), qint64(-128), qint64(0),
                     qint64(1023), qint64(1024), qint64(1709256600000), std::numeric_limits<qint64>::max()})
        wide << QVariant(qlonglong(v));
    for (quint64 v : {quint64(0), quint64(1023), quint64(1024), quint64(4294967295u), std::numeric_limits<quint64>::max()})
        wide << QVariant(qulonglong(v));
    for (uint v : {0u, 1023u, 1024u, 4294967295u})
        wide << QVariant(v);
    QTest::newRow("wide and unsigned") << wide;

    QVariantList doubles;
    for (double d : {0.0, -0.0, 1.0, -1.0, 2.5, 0.1, 10.52, 0.0005, 1e-7, 12.0, 26300.0, -128.0, 1023.0, 1024.0,
                     999999.0, -999999.0, 1e6, -1e6, 1234567.0, 1e15, 123456789012345.0, 1e21, 1.5e300,
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), 999999.5, 1e6 - 0.25})
        doubles << QVariant(d);
    QTest::newRow("double") << doubles;

    // Prices, ratios and amounts with up to nine decimals, the edges of the
    // fixed-notation range and arbitrary doubles.
    QVariantList decimals;
    std::mt19937_64 random(7);
    for (int i = 0; i < 4000; ++i) {
        const int places = 1 + int(random() % 9);
        const double scale = std::pow(10.0, places);
        const double whole = double(random() % 2000000) - 1000000.0;
        decimals << QVariant((whole + double(random() % quint64(scale)) / scale) / (i % 3 == 0 ? 1.0 : 1000.0));
        decimals << QVariant(std::ldexp(double(random() >> 11), -int(random() % 80)));
    }
    for (double d : {1e-4, -1e-4, 0.00010000000000000002, 0.00009999999999999999, 999999.9999999999, 1e6 - 1e-9,
                     0.1 + 0.2, 1.0 / 3, 123456.000000001, 0.000123456789, 5e-5, 999999.999999999})
        decimals << QVariant(d);
    QTest::newRow("decimals") << decimals;

    QVariantList others{QVariant(true), QVariant(false), QVariant(QChar('x')), QVariant(QChar(0x6D66)),
                        QVariant(QChar())};
    QTest::newRow("bool and char") << others;
}

void TestVxMsg::packTextMatchesQt()
{
    QFETCH(QVariantList, values);
    for (const QVariant &v : qAsConst(values)) {
        const QVariant packed = packOne(QStringLiteral("1"), v, false).value(QStringLiteral("1"));
        QCOMPARE(packed.userType(), int(QMetaType::QString));
        QCOMPARE(packed.toString(), v.toString());
    }
}

void TestVxMsg::fixedTextMatchesQt_data()
{
    // The precision overload writes exactly what QString::number(v, 'f', p)
    // gives, on both sides of its direct path (whole scaled values below
    // 2^50, precisions 0-9, non-negative values).
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("precision");

    const QVector<double> edges{0.0, -0.0, 0.5, 0.125, 0.05, 0.005, 0.045, 1.005, 2.675, 10.5, 26300.0, 1e15,
                                1125899906842623.0, 1125899906842624.0, 1125899906842625.0, 4503599627370497.0,
                                -1.5, -2.0, -0.001, 1e-9, 1e-12, 123456789.123456789,
                                std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
    for (int precision : {0, 1, 2, 3, 4, 6, 9, 10})
        QTest::addRow("edges, %d decimals", precision) << edges << precision;

    // Prices in ticks, and arbitrary values, from a fixed seed.
    QVector<double> prices;
    for (int tick = 0; tick < 3000; ++tick)
        prices << tick * 0.01 << 9990.0 + tick * 0.001 << tick * 0.05 + 0.005;
    QVector<double> arbitrary;
    std::mt19937_64 random(20240301);
    std::uniform_real_distribution<double> spread(0.0, 1e7);
    for (int i = 0; i < 3000; ++i)
        arbitrary << spread(random) << std::round(spread(random)) / 100.0 << std::round(spread(random)) / 8.0;
    for (int precision : {0, 2, 3, 4, 8})
        QTest::addRow("values, %d decimals", precision) << (prices + arbitrary) << precision;
}

void TestVxMsg::fixedTextMatchesQt()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, precision);
    CPackMessageCommon packer;
    for (const double v : qAsConst(values)) {
        packer.AddVaule(QStringLiteral("1"), v, precision);
        const QString expected = QString::number(v, 'f', precision);
        const QString written = packer.GetValue(QStringLiteral("1")).toString();
        if (written != expected)
            QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3, Qt gives %4")
                                 .arg(v, 0, 'g', 17).arg(precision).arg(written, expected)));
    }
}

void TestVxMsg::groupText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QString>("json");

    QTest::newRow("two rows")
        << "5001" << QVariantList{row({{"1", "a"}, {"2", 100}}), row({{"3", true}, {"4", 2.5}})}
        << R"({"group":[{"fields":{"1":"a","2":"100"}},{"fields":{"3":"true","4":"2.5"}}],"groupId":5001})";
    QTest::newRow("key not a number") << "legs" << QVariantList{row({{"1", "a"}})}
                                      << R"({"group":[{"fields":{"1":"a"}}],"groupId":0})";
    QTest::newRow("key with a sign") << "-12" << QVariantList{row({{"1", "a"}})}
                                     << R"({"group":[{"fields":{"1":"a"}}],"groupId":-12})";
    QTest::newRow("plain string element") << "7" << QVariantList{QStringLiteral("x"), row({{"1", "a"}})}
                                          << R"({"group":[{},{"fields":{"1":"a"}}],"groupId":7})";
    QTest::newRow("empty and null texts stay, untexted values go")
        << "7" << QVariantList{row({{"1", QString("")}, {"2", QString()}, {"3", row({{"x", 1}})}, {"4", QVariant()}})}
        << R"({"group":[{"fields":{"1":"","2":""}}],"groupId":7})";
    QTest::newRow("only an untexted value leaves empty fields")
        << "7" << QVariantList{row({{"3", row({{"x", 1}})}})} << R"({"group":[{"fields":{}}],"groupId":7})";
    QTest::newRow("nested list becomes subGroups")
        << "9" << QVariantList{row({{"1", "a"}, {"20", QVariantList{row({{"2", "b"}}), row({{"3", 4}})}}})}
        << R"({"group":[{"fields":{"1":"a"},"subGroups":{"20":{"group":[{"fields":{"2":"b"}},{"fields":{"3":"4"}}],"groupId":20}}}],"groupId":9})";
    QTest::newRow("two levels, no fields")
        << "9" << QVariantList{row({{"20", QVariantList{row({{"30", QVariantList{row({{"1", "z"}})}}})}}})}
        << R"({"group":[{"subGroups":{"20":{"group":[{"subGroups":{"30":{"group":[{"fields":{"1":"z"}}],"groupId":30}}}],"groupId":20}}}],"groupId":9})";
    QTest::newRow("empty nested list")
        << "9" << QVariantList{row({{"20", QVariantList()}})}
        << R"({"group":[{"subGroups":{"20":{"group":[],"groupId":20}}}],"groupId":9})";
    QTest::newRow("quotes and Chinese are escaped as JSON")
        << "9" << QVariantList{row({{"58", QStringLiteral("委托\"成功\"")}})}
        << QStringLiteral(R"({"group":[{"fields":{"58":"委托\"成功\""}}],"groupId":9})");
}

void TestVxMsg::groupText()
{
    QFETCH(QString, key);
    QFETCH(QVariantList, list);
    QFETCH(QString, json);

    const QVariantMap out = packOne(key, list, true);
    QCOMPARE(out.value(key).userType(), int(QMetaType::QString));
    QCOMPARE(out.value(key).toString(), json);
}

void TestVxMsg::unpackGroupText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("group") << R"({"group":[{"fields":{"1":"a"}},{}],"groupId":5})"
                           << QVariant(QVariantList{row({{"1", "a"}}), QVariantMap()});
    QTest::newRow("blanks before the object") << " \n{\"groupId\":5,\"group\":[]}" << QVariant(QVariantList());
    QTest::newRow("group not a list") << R"({"group":"x","groupId":5})" << QVariant(QVariantList());
    QTest::newRow("json array stays text") << R"([{"group":[],"groupId":5}])"
                                           << QVariant(QStringLiteral(R"([{"group":[],"groupId":5}])"));
    QTest::newRow("no groupId stays text") << R"({"group":[]})" << QVariant(QStringLiteral(R"({"group":[]})"));
    QTest::newRow("no group stays text") << R"({"groupId":5})" << QVariant(QStringLiteral(R"({"groupId":5})"));
    QTest::newRow("broken json stays text") << R"({"group":[],"groupId":5)"
                                            << QVariant(QStringLiteral(R"({"group":[],"groupId":5)"));
    QTest::newRow("plain text") << "600000" << QVariant(QStringLiteral("600000"));
    // A document naming a key twice is refused: which value counts is
    // unclear (and Qt's parser leaks on it).
    const char *duplicates[] = {
        R"({"groupId":1,"group":[{}],"group":[{}]})",
        R"({"groupId":1,"group":[{"fields":{"1":"a","1":"b"}}]})",
        R"({"groupId":1,"group":[],"gr\u006fup":[]})",
    };
    for (const char *text : duplicates)
        QTest::addRow("duplicate key stays text: %s", text) << text << QVariant(QString::fromUtf8(text));
    QTest::newRow("same key in sibling objects")
        << R"({"group":[{"fields":{"1":"a"}},{"fields":{"1":"b"}}],"groupId":5})"
        << QVariant(QVariantList{row({{"1", "a"}}), row({{"1", "b"}})});
    QTest::newRow("key text inside a value")
        << R"({"group":[{"fields":{"1":"\"group\":[]"}}],"groupId":5})"
        << QVariant(QVariantList{row({{"1", "\"group\":[]"}})});
    QTest::newRow("empty groupId text stays a map")
        << R"({"group":[{"fields":{"1":"a"}}],"groupId":""})"
        << QVariant(row({{"group", QVariantList{row({{"fields", row({{"1", "a"}})}})}}, {"groupId", ""}}));
}

void TestVxMsg::unpackGroupText()
{
    QFETCH(QString, text);
    QFETCH(QVariant, value);

    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(QVariantList{row({{"9", text}})}, true);
    QCOMPARE(reader.GetRowCount(), 1);
    QCOMPARE(reader.GetValue(QStringLiteral("9"), QVariant()), value);

    // Without the flag every text stays as it came.
    CUnPackMessageCommon plain;
    plain.SetUnPackMsg(QVariantList{row({{"9", text}})}, false);
    QCOMPARE(plain.GetValue(QStringLiteral("9"), QVariant()), QVariant(text));
}

void TestVxMsg::roundTrip_data()
{
    QTest::addColumn<QVariantList>("legs");
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("flat rows")
        << QVariantList{row({{"55", "600000"}, {"38", 100}}), row({{"55", "000001"}, {"44", 9.87}})}
        << QVariantList{row({{"55", "600000"}, {"38", "100"}}), row({{"55", "000001"}, {"44", "9.87"}})};
    QTest::newRow("nested rows")
        << QVariantList{row({{"1", "a"}, {"20", QVariantList{row({{"2", true}}), QStringLiteral("loose")}}})}
        << QVariantList{row({{"1", "a"}, {"20", QVariantList{row({{"2", "true"}}), QVariantMap()}}})};
    QTest::newRow("untexted leaves dropped")
        << QVariantList{row({{"1", row({{"x", 1}})}, {"2", QVariant()}, {"3", "k"}})} << QVariantList{row({{"3", "k"}})};
    QTest::newRow("three levels")
        << QVariantList{row({{"20", QVariantList{row({{"30", QVariantList{row({{"1", 7}})}}})}}})}
        << QVariantList{row({{"20", QVariantList{row({{"30", QVariantList{row({{"1", "7"}})}}})}}})};
}

void TestVxMsg::roundTrip()
{
    QFETCH(QVariantList, legs);
    QFETCH(QVariantList, expected);

    CPackMessageCommon packer;
    packer.AddVaule(QStringLiteral("11"), QStringLiteral("basket"));
    packer.AddVaule(QStringLiteral("500"), legs);
    packer.AddRow();
    packer.AddVaule(QStringLiteral("38"), 5);

    const QVariant body = packer.GetPackedMsg(true);
    QCOMPARE(body.toList().first().toMap().value(QStringLiteral("500")).userType(), int(QMetaType::QString));
    // Packing leaves the rows alone: the list is still a list in the packer.
    QCOMPARE(packer.SetCurrentRow(0), true);
    QCOMPARE(packer.GetValue(QStringLiteral("500")), QVariant(legs));

    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(body, true);
    QCOMPARE(reader.GetRowCount(), 2);
    QCOMPARE(reader.GetValue(QStringLiteral("500"), QVariant()), QVariant(expected));
    QCOMPARE(reader.GetValue(QStringLiteral("11"), QVariant()), QVariant(QStringLiteral("basket")));
    QCOMPARE(reader.GetValue(kMsgId, QVariant()), packer.GetValue(kMsgId));
    QVERIFY(reader.SetCurrentRow(1));
    QCOMPARE(reader.GetValue(QStringLiteral("38"), QVariant()), QVariant(QStringLiteral("5")));
}

void TestVxMsg::unpackBodies_data()
{
    QTest::addColumn<QVariant>("body");
    QTest::addColumn<int>("rows");

    QTest::newRow("null") << QVariant() << 0;
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0;
    QTest::newRow("a map is not a list") << QVariant(row({{"1", "a"}})) << 0;
    QTest::newRow("empty list") << QVariant(QVariantList()) << 0;
    QTest::newRow("non-map elements give empty rows") << QVariant(QVariantList{1, QStringLiteral("x")}) << 2;
    QTest::newRow("two rows") << QVariant(QVariantList{row({{"1", "a"}}), row({})}) << 2;
}

void TestVxMsg::unpackBodies()
{
    QFETCH(QVariant, body);
    QFETCH(int, rows);

    for (bool flag : {false, true}) {
        CUnPackMessageCommon reader;
        reader.SetUnPackMsg(body, flag);
        QCOMPARE(reader.GetRowCount(), rows);
        QCOMPARE(reader.GetAllValue().size(), rows);
    }
}

void TestVxMsg::unpackAppendsAndKeepsCursor()
{
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(QVariantList{row({{"1", "a"}}), row({{"1", "b"}})}, false);
    QVERIFY(reader.SetCurrentRow(1));
    reader.SetUnPackMsg(QVariantList{row({{"1", "c"}})}, false);
    QCOMPARE(reader.GetRowCount(), 3);
    QCOMPARE(reader.GetValue(QStringLiteral("1"), QVariant()), QVariant(QStringLiteral("b")));
    QVERIFY(!reader.SetCurrentRow(3));
    QVERIFY(reader.SetCurrentRow(2));
    QCOMPARE(reader.GetRowValue(), row({{"1", "c"}}));
    QVERIFY(reader.ContainsValue(QStringLiteral("1")));
    QVERIFY(!reader.ContainsValue(QStringLiteral("2")));
    QCOMPARE(reader.GetValue(QStringLiteral("2"), QStringLiteral("dflt")), QVariant(QStringLiteral("dflt")));

    // A copy is independent of its source.
    CUnPackMessageCommon copy(reader);
    copy.SetUnPackMsg(QVariantList{row({})}, false);
    QCOMPARE(reader.GetRowCount(), 3);
    QCOMPARE(copy.GetRowCount(), 4);
    QCOMPARE(copy.GetValue(QStringLiteral("1"), QVariant()), QVariant(QStringLiteral("c")));
}

void TestVxMsg::unpackAppendedRowsAreDecodedToo()
{
    // Rows read earlier without the flag are decoded by a later call with it,
    // when they hold a parsed group object (a map with a groupId).
    const QVariantMap groupObject = row({{"groupId", 3}, {"group", QVariantList{row({{"fields", row({{"1", "a"}})}})}}});
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(QVariantList{row({{"7", groupObject}})}, false);
    QCOMPARE(reader.GetValue(QStringLiteral("7"), QVariant()).userType(), int(QMetaType::QVariantMap));
    reader.SetUnPackMsg(QVariantList{row({{"8", R"({"group":[],"groupId":8})"}})}, true);
    QCOMPARE(reader.GetValue(QStringLiteral("7"), QVariant()), QVariant(QVariantList{row({{"1", "a"}})}));
    QVERIFY(reader.SetCurrentRow(1));
    QCOMPARE(reader.GetValue(QStringLiteral("8"), QVariant()), QVariant(QVariantList()));
}

void TestVxMsg::emptyReader()
{
    CUnPackMessageCommon reader;
    QCOMPARE(reader.GetRowCount(), 0);
    QCOMPARE(reader.GetValue(QStringLiteral("1"), 5), QVariant(5));
    QVERIFY(reader.GetRowValue().isEmpty());
    QVERIFY(!reader.ContainsValue(QStringLiteral("1")));
    QVERIFY(!reader.SetCurrentRow(0));
    QVERIFY(reader.GetAllValue().isEmpty());
}

void TestVxMsg::wireBytes_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("groupFlag");
    // SHA-256 of the body and of the reader's rows, each streamed with
    // QDataStream (Qt 5.15 format): bytes taken from the packer and reader
    // as they were before their storage was reworked for speed.
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<QByteArray>("unpacked");

    const char *names[] = {"order row", "edited rows", "odd values", "basket", "stamped id"};
    const char *known[][2][2] = {
        {{"514333832d281b33f72696f42170d199fc28d99694f7f954aadede491f10da48",
          "3ddc303713d674c7d9d9ff7eb0915810fb40442f9a8347ec8c346865e3427e2f"},
         {"514333832d281b33f72696f42170d199fc28d99694f7f954aadede491f10da48",
          "3ddc303713d674c7d9d9ff7eb0915810fb40442f9a8347ec8c346865e3427e2f"}},
        {{"591b4dd8c7e73ab94d42503485804e387b597f5cea7ac40dc7c3a8edc72609f7",
          "6ce395b1aad466bbdb81ebe734d2c9047b0b8e80f25569ab318f4ba9e0ba97e3"},
         {"591b4dd8c7e73ab94d42503485804e387b597f5cea7ac40dc7c3a8edc72609f7",
          "6ce395b1aad466bbdb81ebe734d2c9047b0b8e80f25569ab318f4ba9e0ba97e3"}},
        {{"365be12da33498ba00671046f87b1fa083f55ee84243610ea40179e7deea4a9b",
          "574729d2ca66e6deb0a43e3c181f03988771e68a48223660ce8c1a150ad5f508"},
         {"7330e1e0f8a95ef2609f0d8c80dbda5b298715fef0237b3ea72dbd85a7c7dd06",
          "b795abd7b94c0ce5a227e319cbedf2bdb4bfc339685c30e25c8dda4dac250cb5"}},
        {{"84c68e9a5132a95d1f5b809ffb127e1adbae68143a90e924408e1b2d9296d7f0",
          "ef864a6b8e4fbf231878276a222eb11206cc8eeafbe926b89cce36ac3851a38c"},
         {"523c66c5f871583ee821199180ba852505ec050723210b31d7e2113091032056",
          "f8128ccb38dfbdb642e7a0b1bd170b6105e83b907a6014859d0242c9cfa64238"}},
        {{"dea7cea49e935e253fcb6c943a3c308344c5e508259cb99fc25bef76511b5a44",
          "e2ae8e88b4e9ffa99a5f9d7238f0ea9b4a003fecd4522b0b07eb22de43296bc4"},
         {"dea7cea49e935e253fcb6c943a3c308344c5e508259cb99fc25bef76511b5a44",
          "e2ae8e88b4e9ffa99a5f9d7238f0ea9b4a003fecd4522b0b07eb22de43296bc4"}},
    };
    for (int r = 0; r < 5; ++r) {
        for (int flag = 0; flag < 2; ++flag) {
            QTest::addRow("%s, group %s", names[r], flag ? "on" : "off")
                << r << bool(flag) << QByteArray(known[r][flag][0]) << QByteArray(known[r][flag][1]);
        }
    }
}

// The body a packer gives and what a reader makes of it are the same, byte
// for byte, as before; the reader's lookups agree with its rows.
void TestVxMsg::wireBytes()
{
    QFETCH(int, record);
    QFETCH(bool, groupFlag);
    QFETCH(QByteArray, packed);
    QFETCH(QByteArray, unpacked);

    using Builder = void (*)(CPackMessageCommon &);
    const Builder builders[] = {orderRecord, editedRecord, oddValuesRecord, basketRecord, stampedRecord};
    CPackMessageCommon packer;
    builders[record](packer);
    QVariant body = packer.GetPackedMsg(groupFlag);
    if (builders[record] == stampedRecord) {
        QVariantList rows = body.toList();
        QVariantMap first = rows.first().toMap();
        QVERIFY(first.take(kMsgId).toString().startsWith(QStringLiteral("trader7-")));
        rows.first() = first;
        body = rows;
    }

    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(body, groupFlag);
    const QList<QMap<QString, QVariant>> rows = reader.GetAllValue();
    QCOMPARE(rows.size(), body.toList().size());
    for (int r = 0; r < rows.size(); ++r) {
        QVERIFY(reader.SetCurrentRow(r));
        QCOMPARE(reader.GetRowValue(), rows.at(r));
        for (auto it = rows.at(r).cbegin(); it != rows.at(r).cend(); ++it) {
            QCOMPARE(reader.GetValue(it.key(), QStringLiteral("absent")), it.value());
            QVERIFY(reader.ContainsValue(it.key()));
        }
        for (const char *absent : {"", "0", "1000", "zzz", "10029x"}) {
            if (!rows.at(r).contains(QLatin1String(absent))) {
                QCOMPARE(reader.GetValue(QLatin1String(absent), 7), QVariant(7));
                QVERIFY(!reader.ContainsValue(QLatin1String(absent)));
            }
        }
    }

    // The packed rows are ordinary maps a receiver may search and edit.
    for (const QVariant &packedRow : body.toList()) {
        QVariantMap edited = packedRow.toMap();
        QVariantMap reference;
        for (auto it = edited.cbegin(); it != edited.cend(); ++it)
            reference.insert(it.key(), it.value());
        for (QVariantMap *map : {&edited, &reference}) {
            for (int i = 0; i < 300; ++i)
                map->insert(QString::number(i * 7919 % 1000), i);
            for (int i = 0; i < 300; i += 2)
                map->remove(QString::number(i * 7919 % 1000));
        }
        QCOMPARE(edited, reference);
        for (auto it = reference.cbegin(); it != reference.cend(); ++it)
            QCOMPARE(edited.value(it.key(), QStringLiteral("absent")), it.value());
    }

    const QByteArray packedNow = digest(streamed(body));
    const QByteArray unpackedNow = digest(streamed(rows));
    QVERIFY2(packedNow == packed, "body " + packedNow + " " + streamed(body).toHex());
    QVERIFY2(unpackedNow == unpacked, "rows " + unpackedNow);
}

// Rows keep QString's order of keys: keys that share long beginnings, differ
// beyond the fourth character, are prefixes of each other, or hold code units
// above 0x7FFF come out of the packer in the map's order, and both the map
// and the reader find each of them.
void TestVxMsg::keyOrder()
{
    QStringList keys;
    for (const char *k : {"1", "10", "100", "1000", "10000", "100000", "1000000", "10001", "100010", "10000001",
                          "1000001", "abcd", "abcde", "abcdefgh", "abcdefgi", "abcdefghi", "abce", "abcdzzzz",
                          "a", "", "0", "9", "99999999", "abcdefg", "abcdefgg"})
        keys << QString::fromLatin1(k);
    keys << QString(QChar(0xFFFF)) << (QStringLiteral("abcd") + QChar(0x8000)) << (QStringLiteral("abcd") + QChar(0x7FFF))
         << (QStringLiteral("abcdefg") + QChar(0xD800) + QChar(0xDC00)) << (QStringLiteral("abcdefg") + QChar(0x00E9));

    CPackMessageCommon packer;
    packer.AddVaule(kMsgId, QStringLiteral("id"));
    std::mt19937 random(11);
    QStringList shuffled = keys;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (int i = 0; i < shuffled.size(); ++i)
        packer.AddVaule(shuffled.at(i), i);

    QStringList expected = keys;
    expected << kMsgId << kLogin;
    expected.removeDuplicates();
    std::sort(expected.begin(), expected.end());

    const QVariantMap packed = packer.GetPackedMsg(false).toList().first().toMap();
    QCOMPARE(packed.keys(), expected);
    CUnPackMessageCommon reader;
    reader.SetUnPackMsg(QVariantList{packed}, false);
    for (int i = 0; i < shuffled.size(); ++i) {
        const QString &key = shuffled.at(i);
        if (key == kMsgId || key == kLogin)
            continue;
        QCOMPARE(packed.value(key), QVariant(QString::number(i)));
        QCOMPARE(packer.GetValue(key), QVariant(i));
        QCOMPARE(reader.GetValue(key, QVariant()), QVariant(QString::number(i)));
    }
    QVERIFY(!reader.ContainsValue(QStringLiteral("abcdefgj")));
    QVERIFY(!reader.ContainsValue(QStringLiteral("10000000")));

    // A long row, and an empty one after it.
    CPackMessageCommon wide;
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QString::number(i * 7919 % 100003);
    std::shuffle(many.begin(), many.end(), random);
    wide.AddRow();
    for (const QString &key : qAsConst(many))
        wide.AddVaule(key, key);
    wide.AddRow();
    const QVariantList rows = wide.GetPackedMsg(false).toList();
    QCOMPARE(rows.size(), 3);
    const QVariantMap long_ = rows.at(1).toMap();
    std::sort(many.begin(), many.end());
    QCOMPARE(long_.keys(), many);
    for (const QString &key : qAsConst(many))
        QCOMPARE(long_.value(key), QVariant(key));
    QVERIFY(rows.at(2).toMap().isEmpty());
}

void TestVxMsg::readSequences_data()
{
    // Keys read one after the other; "#n" makes row n current, "+" appends a
    // body read with the group flag (which rebuilds group values of earlier
    // rows), "=" goes on with a copy of the reader.
    QTest::addColumn<QStringList>("reads");

    QTest::newRow("ascending") << QStringList{"1", "10", "2", "20", "3", "7", "8", "9"};
    QTest::newRow("descending") << QStringList{"9", "8", "7", "3", "20", "2", "10", "1"};
    QTest::newRow("repeated") << QStringList{"2", "2", "20", "20", "1", "1"};
    QTest::newRow("every other") << QStringList{"1", "2", "3", "8", "10", "20", "7", "9"};
    QTest::newRow("absent keys between") << QStringList{"1", "0", "10", "15", "2", "99", "9", "zz", "1"};
    QTest::newRow("row switches") << QStringList{"1", "10", "#1", "2", "20", "#0", "2", "20", "#1", "1", "10"};
    QTest::newRow("append between") << QStringList{"1", "3", "+", "7", "8", "+", "#2", "1", "#0", "7"};
    QTest::newRow("copy between") << QStringList{"1", "10", "=", "2", "20", "#1", "=", "3", "7"};
}

// Whatever the order of reads, each gives the row's value: the reader's
// memory of where it found the last key never leads it astray.
void TestVxMsg::readSequences()
{
    QFETCH(QStringList, reads);

    const QVariantMap groupObject = row({{"groupId", 7}, {"group", QVariantList{row({{"fields", row({{"5", "x"}})}})}}});
    const QVariantList body{row({{"1", "a"}, {"10", "b"}, {"2", "c"}, {"20", "d"}, {"3", "e"}, {"7", groupObject},
                                 {"8", "f"}, {"9", "g"}}),
                            row({{"1", "h"}, {"2", "i"}, {"3", "j"}, {"7", "k"}})};
    auto reader = std::make_unique<CUnPackMessageCommon>();
    reader->SetUnPackMsg(body, false);
    int appended = 0;
    for (const QString &step : qAsConst(reads)) {
        if (step.startsWith(QLatin1Char('#'))) {
            QVERIFY(reader->SetCurrentRow(step.mid(1).toInt()));
        } else if (step == QLatin1String("+")) {
            reader->SetUnPackMsg(QVariantList{row({{"1", QString::number(++appended)}})}, true);
        } else if (step == QLatin1String("=")) {
            auto copy = std::make_unique<CUnPackMessageCommon>(*reader);
            reader = std::move(copy);
        } else {
            const QVariantMap current = reader->GetRowValue();
            QCOMPARE(reader->GetValue(step, QStringLiteral("none")), current.value(step, QStringLiteral("none")));
            QCOMPARE(reader->ContainsValue(step), current.contains(step));
        }
    }
}

VX_TEST_GUILESS_MAIN(TestVxMsg)
#include "tst_vxmsg.moc"
