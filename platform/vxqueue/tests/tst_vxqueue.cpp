#include <vxqueue/concurrentqueue.h>
#include <vxtesting/testmain.h>

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class TstVxQueue : public QObject
{
    Q_OBJECT

private slots:
    void fifoOrder();
    void moveOnlyItems();
    void producersAndConsumers_data();
    void producersAndConsumers();
    void timedPop();
    void pushWakesWaiter();
    void wakeAllReleasesWaiters();
    void closeDrainsThenRefuses();
};

void TstVxQueue::fifoOrder()
{
    ConcurrentQueue<int> queue;
    int value = -1;
    QVERIFY(!queue.tryPop(value));
    QVERIFY(!queue.pop(value, 0));

    // Interleave pushes and pops so items sit in both internal lists.
    for (int i = 0; i < 10; ++i)
        QVERIFY(queue.push(i));
    QVERIFY(queue.tryPop(value));
    QCOMPARE(value, 0);
    for (int i = 10; i < 20; ++i)
        queue.push(i);
    QCOMPARE(queue.size(), std::size_t(19));
    for (int i = 1; i < 20; ++i) {
        QVERIFY(queue.pop(value, 10));
        QCOMPARE(value, i);
    }
    QVERIFY(queue.empty());
    QVERIFY(!queue.tryPop(value));
}

void TstVxQueue::moveOnlyItems()
{
    ConcurrentQueue<std::unique_ptr<int>> queue;
    queue.push(std::make_unique<int>(7));
    std::unique_ptr<int> item;
    QVERIFY(queue.pop(item, 10));
    QVERIFY(item);
    QCOMPARE(*item, 7);
}

void TstVxQueue::producersAndConsumers_data()
{
    QTest::addColumn<int>("producers");
    QTest::addColumn<int>("consumers");
    QTest::addColumn<int>("perProducer");

    QTest::newRow("1 to 1") << 1 << 1 << 300000;
    QTest::newRow("4 to 4") << 4 << 4 << 50000;
    QTest::newRow("8 to 2") << 8 << 2 << 20000;
    QTest::newRow("2 to 8") << 2 << 8 << 50000;
}

// Every item arrives exactly once, and every consumer sees the items of one
// producer in the order they were pushed.
void TstVxQueue::producersAndConsumers()
{
    QFETCH(int, producers);
    QFETCH(int, consumers);
    QFETCH(int, perProducer);

    using Item = quint64; // producer in the high half, sequence in the low half
    ConcurrentQueue<Item> queue;
    const quint64 total = quint64(producers) * quint64(perProducer);
    std::vector<std::atomic<int>> seen(total);
    for (auto &s : seen)
        s.store(0);
    std::atomic<quint64> received{0};
    std::atomic<int> orderErrors{0};

    std::vector<std::thread> threads;
    for (int c = 0; c < consumers; ++c) {
        threads.emplace_back([&] {
            std::vector<qint64> last(producers, -1);
            Item item = 0;
            while (received.load() < total) {
                if (!queue.pop(item, 20))
                    continue;
                const int p = int(item >> 32);
                const qint64 seq = qint64(item & 0xffffffffu);
                if (seq <= last[p])
                    ++orderErrors;
                last[p] = seq;
                seen[quint64(p) * quint64(perProducer) + quint64(seq)].fetch_add(1);
                received.fetch_add(1);
            }
        });
    }
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i)
                queue.push((Item(p) << 32) | Item(i));
        });
    }
    for (auto &t : threads)
        t.join();

    QCOMPARE(received.load(), total);
    QCOMPARE(orderErrors.load(), 0);
    quint64 wrong = 0;
    for (auto &s : seen)
        wrong += s.load() != 1;
    QCOMPARE(wrong, quint64(0));
    QVERIFY(queue.empty());
}

void TstVxQueue::timedPop()
{
    ConcurrentQueue<int> queue;
    int value = 0;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!queue.pop(value, 60));
    QVERIFY2(timer.elapsed() >= 55, qPrintable(QString::number(timer.elapsed())));
}

void TstVxQueue::pushWakesWaiter()
{
    ConcurrentQueue<int> queue;
    int value = 0;
    QElapsedTimer timer;
    timer.start();
    std::thread producer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        queue.push(42);
    });
    // Woken by the push, long before the timeout.
    const bool got = queue.pop(value, 20000);
    producer.join();
    QVERIFY(got);
    QCOMPARE(value, 42);
    QVERIFY(timer.elapsed() < 10000);
}

void TstVxQueue::wakeAllReleasesWaiters()
{
    ConcurrentQueue<int> queue;
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&] {
            int value = 0;
            if (!queue.pop(value, -1))
                ++released;
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    queue.wakeAll();
    for (auto &t : waiters)
        t.join();
    QCOMPARE(released.load(), 3);

    // Still open afterwards.
    QVERIFY(queue.push(5));
    int value = 0;
    QVERIFY(queue.pop(value, -1));
    QCOMPARE(value, 5);
}

void TstVxQueue::closeDrainsThenRefuses()
{
    ConcurrentQueue<int> queue;
    queue.push(1);
    queue.push(2);

    std::atomic<int> released{0};
    ConcurrentQueue<int> idle;
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) {
        waiters.emplace_back([&] {
            int value = 0;
            if (!idle.pop(value, -1))
                ++released;
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    idle.close();
    for (auto &t : waiters)
        t.join();
    QCOMPARE(released.load(), 4);
    QVERIFY(idle.isClosed());

    queue.close();
    QVERIFY(!queue.push(3));
    int value = 0;
    QVERIFY(queue.pop(value, -1));
    QCOMPARE(value, 1);
    QVERIFY(queue.pop(value, -1));
    QCOMPARE(value, 2);
    QVERIFY(!queue.pop(value, -1)); // closed and empty: no wait
    QCOMPARE(queue.size(), std::size_t(0));
}

VX_TEST_GUILESS_MAIN(TstVxQueue)
#include "tst_vxqueue.moc"
