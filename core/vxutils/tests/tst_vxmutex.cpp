#include <vxtesting/testmain.h>

#include <vxutils/vxmutex.h>
#include <vxutils/vxmutexmanager.h>
#include <vxutils/vxthread.h>

#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

#include <csignal>
#include <exception>
#include <memory>

namespace {

// Passes are short here: a hold is reported after Limit passes of Interval ms.
constexpr int Limit = 5;
constexpr int Interval = 30;
constexpr int ShortHoldMs = 10;
constexpr int LongHoldMs = Limit * Interval * 3;

QMutex g_messagesMutex;
QStringList g_warnings;

void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtWarningMsg)
        return;
    QMutexLocker locker(&g_messagesMutex);
    g_warnings << message;
}

int countWarnings(const QString &text)
{
    QMutexLocker locker(&g_messagesMutex);
    int count = 0;
    for (const QString &warning : qAsConst(g_warnings))
        count += warning.contains(text) ? 1 : 0;
    return count;
}

QString expectedReport(const QString &file, int line, const QString &function)
{
    return QStringLiteral("mutex lock time out , please check it \"%1        %2        %3\"")
        .arg(file).arg(line).arg(function);
}

enum class Hold { Lock, TryLock, MutexGuard, Read, Write, TryRead, TryWrite, ReadGuard, WriteGuard };

// Takes one lock in the given way and releases it when destroyed.
class Holder
{
public:
    Holder(Hold how, QMutex *mutex, QReadWriteLock *rw, const QString &file, int line, const QString &function)
        : m_how(how), m_mutex(mutex), m_rw(rw)
    {
        switch (how) {
        case Hold::Lock: VxMutex::lock(mutex, file, line, function); break;
        case Hold::TryLock: QVERIFY(VxMutex::trylock(mutex, 100, file, line, function)); break;
        case Hold::MutexGuard: m_mutexGuard.reset(new VxMutexLocker(mutex, file, line, function)); break;
        case Hold::Read: VxMutex::lockForRead(rw, file, line, function); break;
        case Hold::Write: VxMutex::lockForWrite(rw, file, line, function); break;
        case Hold::TryRead: QVERIFY(VxMutex::tryLockForRead(rw, 100, file, line, function)); break;
        case Hold::TryWrite: QVERIFY(VxMutex::tryLockForWrite(rw, file, line, function)); break;
        case Hold::ReadGuard: m_readGuard.reset(new VxReadLocker(rw, file, line, function)); break;
        case Hold::WriteGuard: m_writeGuard.reset(new VxWriteLocker(rw, file, line, function)); break;
        }
    }
    ~Holder()
    {
        switch (m_how) {
        case Hold::Lock:
        case Hold::TryLock: VxMutex::unlock(m_mutex); break;
        case Hold::Read:
        case Hold::Write:
        case Hold::TryRead:
        case Hold::TryWrite: VxMutex::unlockReadWrite(m_rw); break;
        default: break; // the guards release themselves
        }
    }
    bool watched() const
    {
        return m_mutex ? VxMutexManager::getInstance()->containsMutex(m_mutex)
                       : VxMutexManager::getInstance()->containsReadWriteMutex(m_rw);
    }

private:
    Hold m_how;
    QMutex *m_mutex;
    QReadWriteLock *m_rw;
    std::unique_ptr<VxMutexLocker> m_mutexGuard;
    std::unique_ptr<VxReadLocker> m_readGuard;
    std::unique_ptr<VxWriteLocker> m_writeGuard;
};

bool isMutexHold(Hold how)
{
    return how == Hold::Lock || how == Hold::TryLock || how == Hold::MutexGuard;
}

} // namespace

Q_DECLARE_METATYPE(Hold)

class TestVxMutex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threadInstallsCrashHandlersFirst();
    void holdReports_data();
    void holdReports();
    void lockBeforeStartIsNotWatched();
    void readersShareOneRecord();
    void failedTryRecordsNothing_data();
    void failedTryRecordsNothing();
    void nullGuardsHoldNothing();
    void locksExcludeAcrossThreads();
    void recordsByNotification();
    void cleanupTestCase();

private:
    QMutex m_early;
};

void TestVxMutex::initTestCase()
{
    qInstallMessageHandler(captureWarnings);
    VxMutexManager *manager = VxMutexManager::getInstance();
    QCOMPARE(manager->limit(), 60);
    QCOMPARE(manager->interval(), 1000);
    // Taken before the watchdog runs: never watched.
    VxMutex::lock(&m_early, QStringLiteral("early.cpp"), 1, QStringLiteral("void early()"));
    manager->setLimit(Limit);
    manager->setInterval(Interval);
    manager->start();
    QMutex probe;
    // The watchdog is up once a lock leaves a record.
    QTRY_VERIFY_WITH_TIMEOUT(([&probe]() {
        VxMutexLocker locker(&probe, QStringLiteral("probe.cpp"), 1, QStringLiteral("void probe()"));
        return VxMutexManager::getInstance()->containsMutex(&probe);
    }()), 5000);
}

void TestVxMutex::threadInstallsCrashHandlersFirst()
{
    // The watchdog thread installed them already: put a stand-in back first.
    const std::terminate_handler standIn = []() { std::abort(); };
    const std::terminate_handler installed = std::set_terminate(standIn);
    VxThread thread;
    // Written by the new thread while this one polls: atomics, the flag
    // stored before the handler that announces it.
    std::atomic<bool> altStackReady{false};
    std::atomic<std::terminate_handler> inThread{nullptr};
    // Connected after construction: runs after the thread's own set-up.
    connect(&thread, &QThread::started, &thread, [&]() {
        stack_t stack;
        altStackReady = sigaltstack(nullptr, &stack) == 0 && !(stack.ss_flags & SS_DISABLE);
        inThread = std::get_terminate();
    }, Qt::DirectConnection);
    thread.start();
    QVERIFY(QTest::qWaitFor([&]() { return inThread.load() != nullptr; }, 5000));
    QVERIFY(altStackReady.load());
    thread.quit();
    QVERIFY(thread.wait(5000));
    QVERIFY(inThread.load() == installed);
    QCOMPARE(thread.metaObject(), &QThread::staticMetaObject);
}

void TestVxMutex::holdReports_data()
{
    QTest::addColumn<Hold>("how");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("reports");

    const struct { const char *name; Hold how; } ways[] = {
        {"lock", Hold::Lock},           {"trylock", Hold::TryLock},
        {"VxMutexLocker", Hold::MutexGuard}, {"lockForRead", Hold::Read},
        {"lockForWrite", Hold::Write},  {"tryLockForRead", Hold::TryRead},
        {"tryLockForWrite", Hold::TryWrite}, {"VxReadLocker", Hold::ReadGuard},
        {"VxWriteLocker", Hold::WriteGuard},
    };
    for (const auto &way : ways) {
        QTest::addRow("%s released early", way.name) << way.how << ShortHoldMs << 0;
        QTest::addRow("%s held too long", way.name) << way.how << LongHoldMs << 1;
    }
}

void TestVxMutex::holdReports()
{
    QFETCH(Hold, how);
    QFETCH(int, holdMs);
    QFETCH(int, reports);

    QMutex mutex;
    QReadWriteLock rw;
    const QString file = QStringLiteral("orders/%1.cpp").arg(QTest::currentDataTag());
    const QString function = QStringLiteral("void OrderBook::apply(const QVariantMap &)");
    const int line = -7;
    {
        Holder holder(how, isMutexHold(how) ? &mutex : nullptr, isMutexHold(how) ? nullptr : &rw,
                      file, line, function);
        QVERIFY(holder.watched());
        QTest::qWait(holdMs);
        // A reported hold is forgotten, the lock itself stays held.
        QCOMPARE(holder.watched(), reports == 0);
        if (isMutexHold(how))
            QVERIFY(!mutex.tryLock());
        else
            QVERIFY(!rw.tryLockForWrite());
    }
    QTest::qWait(Limit * Interval * 2);
    QCOMPARE(countWarnings(expectedReport(file, line, function)), reports);
    QVERIFY(!VxMutexManager::getInstance()->containsMutex(&mutex));
    QVERIFY(!VxMutexManager::getInstance()->containsReadWriteMutex(&rw));
}

void TestVxMutex::lockBeforeStartIsNotWatched()
{
    QVERIFY(!VxMutexManager::getInstance()->containsMutex(&m_early));
    QTest::qWait(Limit * Interval * 3);
    VxMutex::unlock(&m_early);
    QCOMPARE(countWarnings(QStringLiteral("early.cpp")), 0);
}

void TestVxMutex::readersShareOneRecord()
{
    QReadWriteLock rw;
    VxMutexManager *manager = VxMutexManager::getInstance();
    VxMutex::lockForRead(&rw, QStringLiteral("first.cpp"), 1, QStringLiteral("void first()"));
    QSemaphore secondHolds, release;
    std::unique_ptr<QThread> second(QThread::create([&]() {
        VxReadLocker locker(&rw, QStringLiteral("second.cpp"), 2, QStringLiteral("void second()"));
        secondHolds.release();
        release.acquire();
    }));
    second->start();
    QVERIFY(secondHolds.tryAcquire(1, 5000));
    QVERIFY(manager->containsReadWriteMutex(&rw));
    // The first release drops the shared record: the second reader goes unwatched.
    VxMutex::unlockReadWrite(&rw);
    QVERIFY(!manager->containsReadWriteMutex(&rw));
    QTest::qWait(Limit * Interval * 3);
    release.release();
    QVERIFY(second->wait(5000));
    QCOMPARE(countWarnings(QStringLiteral("first.cpp")), 0);
    QCOMPARE(countWarnings(QStringLiteral("second.cpp")), 0);
}

void TestVxMutex::failedTryRecordsNothing_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("trylock") << 0;
    QTest::newRow("tryLockForRead with timeout") << 1;
    QTest::newRow("tryLockForRead") << 2;
    QTest::newRow("tryLockForWrite with timeout") << 3;
    QTest::newRow("tryLockForWrite") << 4;
}

void TestVxMutex::failedTryRecordsNothing()
{
    QFETCH(int, operation);
    QMutex mutex;
    QReadWriteLock rw;
    QSemaphore held, release;
    // Another thread holds both locks without going through VxMutex.
    std::unique_ptr<QThread> other(QThread::create([&]() {
        mutex.lock();
        rw.lockForWrite();
        held.release();
        release.acquire();
        rw.unlock();
        mutex.unlock();
    }));
    other->start();
    QVERIFY(held.tryAcquire(1, 5000));

    const QString file = QStringLiteral("try.cpp");
    const QString function = QStringLiteral("bool tryIt()");
    bool taken = true;
    switch (operation) {
    case 0: taken = VxMutex::trylock(&mutex, 20, file, 1, function); break;
    case 1: taken = VxMutex::tryLockForRead(&rw, 20, file, 1, function); break;
    case 2: taken = VxMutex::tryLockForRead(&rw, file, 1, function); break;
    case 3: taken = VxMutex::tryLockForWrite(&rw, 20, file, 1, function); break;
    case 4: taken = VxMutex::tryLockForWrite(&rw, file, 1, function); break;
    }
    QVERIFY(!taken);
    QVERIFY(!VxMutexManager::getInstance()->containsMutex(&mutex));
    QVERIFY(!VxMutexManager::getInstance()->containsReadWriteMutex(&rw));
    release.release();
    QVERIFY(other->wait(5000));
}

void TestVxMutex::nullGuardsHoldNothing()
{
    {
        VxMutexLocker mutexGuard(nullptr, QStringLiteral("null.cpp"), 1, QString());
        VxReadLocker readGuard(nullptr, QStringLiteral("null.cpp"), 2, QString());
        VxWriteLocker writeGuard(nullptr, QStringLiteral("null.cpp"), 3, QString());
    }
    QVERIFY(!VxMutexManager::getInstance()->containsMutex(nullptr));
    QVERIFY(!VxMutexManager::getInstance()->containsReadWriteMutex(nullptr));
}

// The guards and operations must exclude as the plain Qt locks do, and leave
// no record behind once everything is released.
void TestVxMutex::locksExcludeAcrossThreads()
{
    QMutex mutex;
    QReadWriteLock rw;
    int mutexCounter = 0;
    int rwCounter = 0;
    constexpr int Threads = 4;
    constexpr int Rounds = 5000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back(QThread::create([&, t]() {
            for (int i = 0; i < Rounds; ++i) {
                if ((i + t) % 2) {
                    VxMutexLocker locker(&mutex, QStringLiteral(__FILE__), __LINE__, QStringLiteral("worker"));
                    ++mutexCounter;
                } else {
                    VxMutex::lock(&mutex, QStringLiteral(__FILE__), __LINE__, QStringLiteral("worker"));
                    ++mutexCounter;
                    VxMutex::unlock(&mutex);
                }
                if (i % 3 == 0) {
                    VxReadLocker reader(&rw, QStringLiteral(__FILE__), __LINE__, QStringLiteral("reader"));
                    Q_UNUSED(rwCounter)
                } else {
                    VxWriteLocker writer(&rw, QStringLiteral(__FILE__), __LINE__, QStringLiteral("writer"));
                    ++rwCounter;
                }
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));
    QCOMPARE(mutexCounter, Threads * Rounds);
    QCOMPARE(rwCounter, Threads * (Rounds - (Rounds + 2) / 3));
    QVERIFY(!VxMutexManager::getInstance()->containsMutex(&mutex));
    QVERIFY(!VxMutexManager::getInstance()->containsReadWriteMutex(&rw));
}

// Holders announced by notification reach the table through the watchdog
// thread and are reported like any other.
void TestVxMutex::recordsByNotification()
{
    QMutex mutex;
    QReadWriteLock rw;
    VxMutexManager *manager = VxMutexManager::getInstance();
    manager->mutexLock(&mutex, QStringLiteral("announced mutex"));
    manager->readWriteMutexLock(&rw, QStringLiteral("announced rw"));
    QTRY_VERIFY_WITH_TIMEOUT(manager->containsMutex(&mutex) && manager->containsReadWriteMutex(&rw), 5000);
    manager->mutexUnLock(&mutex);
    QTRY_VERIFY_WITH_TIMEOUT(!manager->containsMutex(&mutex), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(countWarnings(QStringLiteral("mutex lock time out , please check it \"announced rw\"")),
                              1, 5000);
    QVERIFY(!manager->containsReadWriteMutex(&rw));
    QCOMPARE(countWarnings(QStringLiteral("announced mutex")), 0);
}

void TestVxMutex::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

VX_TEST_GUILESS_MAIN(TestVxMutex)
#include "tst_vxmutex.moc"
