#include <vxcm/hcontext.h>
#include <vxcm/icontext.h>
#include <vxcm/id.h>
#include <vxtesting/testmain.h>

#include <QHash>
#include <QSet>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class FixedContext : public IContext
{
public:
    explicit FixedContext(const HContext &context) : m_context(context) {}
    HContext context() const override { return m_context; }
    QWidget *widget() const override { return nullptr; }

private:
    HContext m_context;
};

QList<Id> idsOf(const HContext &context)
{
    QList<Id> ids;
    for (Id id : context)
        ids.append(id);
    return ids;
}

} // namespace

class TstVxcm : public QObject
{
    Q_OBJECT

private slots:
    void idFromText_data();
    void idFromText();
    void fromSettingOfUnknownText_data();
    void fromSettingOfUnknownText();
    void distinctTextsAndHashing();
    void registrationFromManyThreads();
    void idInVariant();
    void contextList();
    void contextObject();
};

void TstVxcm::idFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plug-in id") << QByteArray("VXApp.TestPage") << true;
    QTest::newRow("non-ASCII") << QByteArray("VXApp.\xe8\xa1\x8c\xe6\x83\x85") << true;
    QTest::newRow("single char") << QByteArray("x") << true;
    QTest::newRow("empty") << QByteArray() << false;
}

// Every way of making an Id from a text gives the same Id, and the setting
// form reads back to it.
void TstVxcm::idFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);

    const Id fromChars(text.isNull() ? nullptr : text.constData());
    const Id fromString(QString::fromUtf8(text));
    const Id fromBytes(text);

    QCOMPARE(fromChars.isValid(), valid);
    QCOMPARE(fromChars.uniqueIdentifier() != 0, valid);
    QVERIFY(fromChars == fromString);
    QVERIFY(fromChars == fromBytes);
    QCOMPARE(fromChars.name(), valid ? text : QByteArray());
    QCOMPARE(fromChars.toString(), QString::fromUtf8(text));

    const QVariant setting = fromChars.toSetting();
    QCOMPARE(setting.toString(), QString::fromUtf8(text));
    const Id back = Id::fromSetting(setting);
    QCOMPARE(back.isValid(), valid);
    QVERIFY(back == fromChars);
}

void TstVxcm::fromSettingOfUnknownText_data()
{
    QTest::addColumn<QVariant>("setting");

    QTest::newRow("unknown text") << QVariant(QStringLiteral("VXApp.NeverPublished"));
    QTest::newRow("case differs") << QVariant(QStringLiteral("vxapp.knownid"));
    QTest::newRow("number") << QVariant(424242);
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("invalid variant") << QVariant();
}

void TstVxcm::fromSettingOfUnknownText()
{
    QFETCH(QVariant, setting);
    const Id known("VXApp.KnownId");
    QVERIFY(known.isValid());

    const Id id = Id::fromSetting(setting);
    QVERIFY(!id.isValid());
    QVERIFY(id == Id());
    QVERIFY(id.toString().isEmpty());
    // A look-up does not register the text.
    QVERIFY(!Id::fromSetting(setting).isValid());
}

void TstVxcm::distinctTextsAndHashing()
{
    QHash<Id, int> byId;
    QSet<Id> set;
    for (int i = 0; i < 500; ++i) {
        const Id id(QStringLiteral("VXApp.Hash%1").arg(i));
        byId.insert(id, i);
        set.insert(id);
    }
    QCOMPARE(byId.size(), 500);
    QCOMPARE(set.size(), 500);
    for (int i = 0; i < 500; ++i) {
        const Id again = Id::fromSetting(QStringLiteral("VXApp.Hash%1").arg(i));
        QCOMPARE(byId.value(again, -1), i);
        QCOMPARE(qHash(again), qHash(Id(QStringLiteral("VXApp.Hash%1").arg(i))));
    }
    QVERIFY(Id("VXApp.a") != Id("VXApp.A"));
    QVERIFY(!byId.contains(Id()));
}

// Plug-ins register ids from a loading thread while the GUI thread reads
// them: every thread must get the same number for a text.
void TstVxcm::registrationFromManyThreads()
{
    constexpr int kThreads = 8;
    constexpr int kNames = 300;
    std::vector<std::vector<int>> numbers(kThreads, std::vector<int>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &numbers] {
            for (int n = 0; n < kNames; ++n) {
                // Each thread starts at a different name.
                const int k = (n + t * 37) % kNames;
                const QByteArray name = "VXApp.Thread" + QByteArray::number(k);
                numbers[t][k] = Id(name).uniqueIdentifier();
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    QSet<int> distinct;
    for (int n = 0; n < kNames; ++n) {
        for (int t = 1; t < kThreads; ++t)
            QCOMPARE(numbers[t][n], numbers[0][n]);
        QVERIFY(numbers[0][n] != 0);
        distinct.insert(numbers[0][n]);
        QCOMPARE(Id::fromSetting(QStringLiteral("VXApp.Thread%1").arg(n)).uniqueIdentifier(),
                 numbers[0][n]);
    }
    QCOMPARE(distinct.size(), kNames);
}

void TstVxcm::idInVariant()
{
    const Id id("VXApp.Variant");
    const QVariant v = QVariant::fromValue(id);
    QVERIFY(v.value<Id>() == id);
    QVERIFY(QMetaType::type("Id") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("HContext") != QMetaType::UnknownType);
}

void TstVxcm::contextList()
{
    const Id a("Ctx.A"), b("Ctx.B"), c("Ctx.C"), d("Ctx.D");

    HContext context;
    QVERIFY(context.isEmpty());
    QCOMPARE(context.indexOf(a), -1);

    context.add(b);
    context.add(HContext(c, a));
    context.prepend(a);
    context.add(b); // duplicates are kept
    QCOMPARE(idsOf(context), (QList<Id>{a, b, c, a, b}));
    QCOMPARE(context.size(), 5);
    QCOMPARE(context.at(2), c);
    QCOMPARE(context.indexOf(a), 0); // first occurrence
    QCOMPARE(context.indexOf(b), 1);
    QVERIFY(context.contains(c));
    QVERIFY(!context.contains(d));

    context.removeAt(context.indexOf(a));
    QCOMPARE(idsOf(context), (QList<Id>{b, c, a, b}));
    context.removeAt(context.size() - 1);
    QCOMPARE(idsOf(context), (QList<Id>{b, c, a}));

    HContext other(b, c, a);
    QVERIFY(context == other);
    other.add(HContext());
    QVERIFY(context == other);
    other.prepend(d);
    QVERIFY(context != other);
}

void TstVxcm::contextObject()
{
    const FixedContext object(HContext(Id("Ctx.Editor")));
    const QObject *plain = &object;
    const IContext *context = qobject_cast<const IContext *>(plain);
    QVERIFY(context);
    QCOMPARE(context->context(), HContext(Id("Ctx.Editor")));
    QVERIFY(!context->widget());
}

VX_TEST_GUILESS_MAIN(TstVxcm)
#include "tst_vxcm.moc"
