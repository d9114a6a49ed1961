#include <vxtesting/testmain.h>

#include <vxutils/vxfunctionguard.h>

#include <QMutex>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Short passes: a guard with limit N is reported on pass N + 1.
constexpr int DefaultLimit = 4;
constexpr int Interval = 30;

QMutex g_mutex;
QStringList g_debug;
QStringList g_warnings;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&g_mutex);
    if (type == QtDebugMsg)
        g_debug << message;
    else if (type == QtWarningMsg)
        g_warnings << message;
}

QStringList warningsWith(const QString &text)
{
    QMutexLocker locker(&g_mutex);
    return g_warnings.filter(text);
}

QStringList debugWith(const QString &text)
{
    QMutexLocker locker(&g_mutex);
    return g_debug.filter(text);
}

QString address(const void *object)
{
    QString text;
    QDebug(&text).nospace() << object;
    return text;
}

} // namespace

class TestVxFunctionGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void guardBeforeStartIsNotWatched();
    void reports_data();
    void reports();
    void logsEnterAndExit();
    void firstRegistrationStays();
    void cleanupTestCase();

private:
    std::unique_ptr<VxFunctionGuard> m_early;
};

void TestVxFunctionGuard::initTestCase()
{
    qInstallMessageHandler(capture);
    VxFunctionGuardManager *manager = VxFunctionGuardManager::getInstance();
    QCOMPARE(manager->limit(), 60);
    QCOMPARE(manager->interval(), 1000);
    m_early.reset(new VxFunctionGuard(QStringLiteral("early"), QStringLiteral("guard"), false, 1));
    manager->setLimit(DefaultLimit);
    manager->setInterval(Interval);
    manager->start();
    // Watching once a guard with limit 1 gets reported.
    QTRY_VERIFY_WITH_TIMEOUT(([]() {
        VxFunctionGuard probe(QStringLiteral("probe"), QString(), false, 1);
        QTest::qWait(Interval * 4);
        return !warningsWith(QStringLiteral("probe")).isEmpty();
    }()), 5000);
}

void TestVxFunctionGuard::guardBeforeStartIsNotWatched()
{
    QTest::qWait(Interval * 6);
    m_early.reset();
    QVERIFY(warningsWith(QStringLiteral("early")).isEmpty());
}

void TestVxFunctionGuard::reports_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("lifeMs");
    QTest::addColumn<bool>("reported");

    QTest::newRow("ends within its limit") << 4 << 20 << false;
    QTest::newRow("outlives its limit") << 2 << Interval * 12 << true;
    QTest::newRow("limit 0 ends within the default") << 0 << 20 << false;
    QTest::newRow("limit 0 outlives the default") << 0 << Interval * 15 << true;
    QTest::newRow("negative limit outlives the default") << -5 << Interval * 15 << true;
    QTest::newRow("long limit not reached") << 20 << Interval * 6 << false;
}

void TestVxFunctionGuard::reports()
{
    QFETCH(int, limit);
    QFETCH(int, lifeMs);
    QFETCH(bool, reported);

    const QString first = QStringLiteral("OrderDesk::send");
    const QString second = QString::fromLatin1(QTest::currentDataTag());
    QString guardAddress;
    {
        VxFunctionGuard guard(first, second, true, limit);
        guardAddress = address(&guard);
        QTest::qWait(lifeMs);
    }
    QTest::qWait(Interval * 3);
    const QStringList reports = warningsWith(QStringLiteral("        ") + second + QStringLiteral("\""));
    QCOMPARE(reports.size(), reported ? 1 : 0);
    if (reported) {
        // The manager's default limit is named, whatever the guard's own.
        QCOMPARE(reports.first(), QStringLiteral("%1 fuctionGuard is over %2 seconds, please check it \"%3%4%5\"")
                                      .arg(guardAddress).arg(DefaultLimit)
                                      .arg(first, QString(16, QLatin1Char(' ')), second));
    }
}

void TestVxFunctionGuard::logsEnterAndExit()
{
    {
        VxFunctionGuard guard(QStringLiteral("enter-exit"), QStringLiteral("two"), false, 5);
        QTest::qWait(25);
    }
    const QStringList enter = debugWith(QStringLiteral("VxFuctionGuard enter \"enter-exit\" \"two\" VxFunctionGuard("));
    QCOMPARE(enter.size(), 1);
    const QStringList exit = debugWith(QStringLiteral("\"enter-exit\" \"two\""));
    QCOMPARE(exit.size(), 2);
    const QRegularExpressionMatch elapsed = QRegularExpression(
        QStringLiteral("^~VxFuctionGuard exit , time elapsed  (\\d+) \"enter-exit\" \"two\" VxFunctionGuard\\("))
        .match(exit.last());
    QVERIFY2(elapsed.hasMatch(), qPrintable(exit.last()));
    QVERIFY(elapsed.captured(1).toLongLong() >= 25);
}

void TestVxFunctionGuard::firstRegistrationStays()
{
    QObject watched;
    VxFunctionGuardManager *manager = VxFunctionGuardManager::getInstance();
    manager->FuctionGuardAdd(&watched, QStringLiteral("first registration"), 12);
    manager->FuctionGuardAdd(&watched, QStringLiteral("second registration"), 1);
    QTest::qWait(Interval * 6);
    QVERIFY(warningsWith(QStringLiteral("registration")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(warningsWith(QStringLiteral("first registration")).size(), 1, 5000);
    QVERIFY(warningsWith(QStringLiteral("second registration")).isEmpty());
    manager->FuctionGuardDelete(&watched);
}

void TestVxFunctionGuard::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

VX_TEST_GUILESS_MAIN(TestVxFunctionGuard)
#include "tst_vxfunctionguard.moc"
