#include <vxtesting/testmain.h>

#include <vxutils/vxmediaplayer.h>

#include <QMutex>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Records what the player asks of its back end; plays until told otherwise.
class FakeBackend : public VxMediaBackend
{
public:
    ~FakeBackend() override
    {
        // A real back end cannot outlive the application's globals.
        if (!QCoreApplication::instance()) {
            std::fputs("media back end outlived the application\n", stderr);
            std::abort();
        }
    }
    bool isAudioAvailable() const override { return true; }
    bool isMuted() const override { return false; }
    VxMediaBackend::State state() const override
    {
        QMutexLocker locker(&mutex);
        return m_state;
    }
    void clearQueue() override
    {
        QMutexLocker locker(&mutex);
        calls << QStringLiteral("clear");
        queue.clear();
        threads << QThread::currentThread()->objectName();
    }
    void appendToQueue(const QUrl &media) override
    {
        QMutexLocker locker(&mutex);
        calls << QStringLiteral("append ") + media.fileName();
        queue << media;
        threads << QThread::currentThread()->objectName();
    }
    void play() override
    {
        QMutexLocker locker(&mutex);
        calls << QStringLiteral("play");
        m_state = VxMediaBackend::PlayingState;
    }

    void setState(VxMediaBackend::State state)
    {
        QMutexLocker locker(&mutex);
        m_state = state;
    }
    QStringList takeCalls()
    {
        QMutexLocker locker(&mutex);
        const QStringList taken = calls;
        calls.clear();
        return taken;
    }
    QList<QUrl> queued()
    {
        QMutexLocker locker(&mutex);
        return queue;
    }
    QStringList threadNames()
    {
        QMutexLocker locker(&mutex);
        return threads;
    }

    mutable QMutex mutex;
    QStringList calls;
    QStringList threads;
    QList<QUrl> queue;
    VxMediaBackend::State m_state = VxMediaBackend::StoppedState;
};

FakeBackend *g_backend = nullptr;

QMutex g_debugMutex;
QStringList g_debug;

void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        return;
    QMutexLocker locker(&g_debugMutex);
    g_debug << message;
}

QStringList debugLines()
{
    QMutexLocker locker(&g_debugMutex);
    return g_debug;
}

} // namespace

Q_DECLARE_METATYPE(VxMediaBackend::State)

class TestVxMediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsBeforeStartAreLost();
    void queuesWhilePlaying();
    void replacesWhenNotPlaying_data();
    void replacesWhenNotPlaying();
    void missingFileChangesNothing();

private:
    // Waits until the player thread has handled everything sent before.
    void settle();

    VxTesting::TestWorkspace m_workspace;
    QString m_a, m_b, m_c, m_d;
};

void TestVxMediaPlayer::initTestCase()
{
    qInstallMessageHandler(captureDebug);
    m_a = m_workspace.writeFile(QStringLiteral("res/music/a.wav"), "RIFF");
    m_b = m_workspace.writeFile(QStringLiteral("res/music/b.wav"), "RIFF");
    m_c = m_workspace.writeFile(QStringLiteral("res/music/c.wav"), "RIFF");
    m_d = m_workspace.writeFile(QStringLiteral("res/music/d.wav"), "RIFF");
    VxMediaPlayer::getInstance()->setBackendFactory([](QObject *) {
        g_backend = new FakeBackend;
        return g_backend;
    });
}

void TestVxMediaPlayer::settle()
{
    // A request for a missing file reaches the player thread after all earlier
    // ones and leaves a debug line once handled.
    static int round = 0;
    const QString marker = m_workspace.filePath(QStringLiteral("missing-%1.wav").arg(++round));
    VxMediaPlayer::getInstance()->playSignalMusic(marker);
    QTRY_VERIFY_WITH_TIMEOUT(debugLines().contains(
        QStringLiteral("VxMediaPlayer play music filed, file is not exist \"%1\"").arg(marker)), 5000);
}

void TestVxMediaPlayer::requestsBeforeStartAreLost()
{
    VxMediaPlayer::getInstance()->playSignalMusic(m_a);
    VxMediaPlayer::getInstance()->initMediaPlay();
    QTRY_VERIFY_WITH_TIMEOUT(g_backend != nullptr, 5000);
    settle();
    QVERIFY(g_backend->takeCalls().isEmpty());
}

void TestVxMediaPlayer::queuesWhilePlaying()
{
    g_backend->setState(VxMediaBackend::StoppedState);
    for (const QString &file : {m_a, m_b, m_c})
        VxMediaPlayer::getInstance()->playSignalMusic(file);
    QTRY_COMPARE_WITH_TIMEOUT(g_backend->queued().size(), 3, 5000);
    QCOMPARE(g_backend->takeCalls(), QStringList({"clear", "append a.wav", "play", "append b.wav", "append c.wav"}));
    QCOMPARE(g_backend->queued(), QList<QUrl>({QUrl::fromLocalFile(m_a), QUrl::fromLocalFile(m_b),
                                               QUrl::fromLocalFile(m_c)}));
    QVERIFY(debugLines().contains(QStringLiteral("current play status =  QMediaPlayer::StoppedState")));
    QVERIFY(debugLines().contains(QStringLiteral("current play status =  QMediaPlayer::PlayingState")));
    for (const QString &name : g_backend->threadNames())
        QCOMPARE(name, QStringLiteral("VxMediaPlayer"));
}

void TestVxMediaPlayer::replacesWhenNotPlaying_data()
{
    QTest::addColumn<VxMediaBackend::State>("state");
    QTest::newRow("paused") << VxMediaBackend::PausedState;
    QTest::newRow("stopped") << VxMediaBackend::StoppedState;
}

void TestVxMediaPlayer::replacesWhenNotPlaying()
{
    QFETCH(VxMediaBackend::State, state);
    g_backend->setState(VxMediaBackend::PlayingState);
    VxMediaPlayer::getInstance()->playSignalMusic(m_a);
    settle();
    QCOMPARE(g_backend->takeCalls(), QStringList({"append a.wav"}));
    // Not playing: what was queued (or paused) is dropped for the new sound.
    g_backend->setState(state);
    VxMediaPlayer::getInstance()->playSignalMusic(m_d);
    settle();
    QCOMPARE(g_backend->takeCalls(), QStringList({"clear", "append d.wav", "play"}));
    QCOMPARE(g_backend->queued(), QList<QUrl>({QUrl::fromLocalFile(m_d)}));
}

void TestVxMediaPlayer::missingFileChangesNothing()
{
    g_backend->setState(VxMediaBackend::StoppedState);
    const QList<QUrl> before = g_backend->queued();
    settle();
    QVERIFY(g_backend->takeCalls().isEmpty());
    QCOMPARE(g_backend->queued(), before);
}

VX_TEST_GUILESS_MAIN(TestVxMediaPlayer)
#include "tst_vxmediaplayer.moc"
