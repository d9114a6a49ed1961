#include "vxmediaplayer.h"

#include "vxcommonutils.h"
#include "vxthread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QMutex>

static_assert(int(VxMediaBackend::StoppedState) == int(QMediaPlayer::StoppedState)
                  && int(VxMediaBackend::PlayingState) == int(QMediaPlayer::PlayingState)
                  && int(VxMediaBackend::PausedState) == int(QMediaPlayer::PausedState),
              "the back end states are QMediaPlayer's");

namespace {

// The default back end: a QMediaPlayer (child of the sound player object)
// playing from its own playlist, in Qt's default sequential mode.
class QtMediaBackend : public VxMediaBackend
{
public:
    explicit QtMediaBackend(QObject *owner)
        : m_player(new QMediaPlayer(owner))
    {
        m_player->setPlaylist(new QMediaPlaylist(m_player));
        QObject::connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), m_player,
                         [player = m_player](QMediaPlayer::Error error) {
                             qDebug() << Q_FUNC_INFO << error << player->errorString();
                         },
                         Qt::DirectConnection);
    }
    ~QtMediaBackend() override { delete m_player; }

    bool isAudioAvailable() const override { return m_player->isAudioAvailable(); }
    bool isMuted() const override { return m_player->isMuted(); }
    State state() const override { return State(m_player->state()); }
    void clearQueue() override { m_player->playlist()->clear(); }
    void appendToQueue(const QUrl &media) override { m_player->playlist()->addMedia(QMediaContent(media)); }
    void play() override { m_player->play(); }

private:
    QMediaPlayer *m_player;
};

// The player thread may be asked for from a worker thread (the frame's start
// task) while the application object is going away: starting it and stopping
// it with the application are serialised, and it never starts once the
// application closes.
QMutex g_lifeLock;
bool g_stopped = false;

} // namespace

VxMediaBackend::~VxMediaBackend() = default;

VxMediaPlayer *VxMediaPlayer::getInstance()
{
    static VxMediaPlayer instance;
    return &instance;
}

VxMediaPlayer::VxMediaPlayer()
    : QObject(nullptr)
    , m_factory([](QObject *owner) { return new QtMediaBackend(owner); })
{
}

VxMediaPlayer::~VxMediaPlayer()
{
    if (m_thread) {
        m_thread->quit();
        // The back end goes with the thread; do not free it under a running one.
        m_thread->wait(1000);
    }
}

// The media back end needs the multimedia library's globals, which are gone by
// static destruction: the player thread ends, and frees the back end, when the
// application object does. The wait has no bound: the thread may still be
// creating the back end (loading the media plug-ins, slow on a busy machine),
// and going on would free those globals under it.
void VxMediaPlayer::stopWithApplication()
{
    QMutexLocker locker(&g_lifeLock);
    g_stopped = true;
    VxMediaPlayer *player = getInstance();
    if (player->m_thread) {
        player->m_thread->quit();
        player->m_thread->wait();
    }
}

void VxMediaPlayer::setBackendFactory(BackendFactory factory)
{
    m_factory = std::move(factory);
}

void VxMediaPlayer::initMediaPlay()
{
    QMutexLocker locker(&g_lifeLock);
    // Too late once the application is going away: its post routines, which
    // stop the thread, may have run already.
    if (m_thread || g_stopped || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    auto *thread = new VxThread;
    thread->setObjectName(QStringLiteral("VxMediaPlayer"));
    moveToThread(thread);
    connect(thread, &QThread::started, this, &VxMediaPlayer::slotInitData);
    // The back end lives in the player thread: free it there when it ends.
    connect(thread, &QThread::finished, this, [this]() { m_player.reset(); }, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_thread = thread;
    qAddPostRoutine(&VxMediaPlayer::stopWithApplication);
    thread->start(QThread::InheritPriority);
}

void VxMediaPlayer::playSignalMusic(const QString &fileName)
{
    emit signalPlaySignalMusic(fileName);
}

void VxMediaPlayer::slotInitData()
{
    m_player.reset(m_factory(this));
    connect(this, &VxMediaPlayer::signalPlaySignalMusic, this, &VxMediaPlayer::slotPlaySignalMusic);
}

void VxMediaPlayer::slotPlaySignalMusic(const QString &fileName)
{
    if (!m_player)
        return;
    qDebug() << "audio available = " << m_player->isAudioAvailable() << Qt::endl;
    qDebug() << "audio isMuted = " << m_player->isMuted() << Qt::endl;
    if (!VxCommonUtils::isFileExist(fileName)) {
        qDebug() << "VxMediaPlayer play music filed, file is not exist" << fileName;
        return;
    }
    const VxMediaBackend::State state = m_player->state();
    qDebug() << "current play status = " << QMediaPlayer::State(state);
    const QUrl media = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    if (state == VxMediaBackend::PlayingState) {
        m_player->appendToQueue(media);
    } else {
        m_player->clearQueue();
        m_player->appendToQueue(media);
        m_player->play();
    }
}
