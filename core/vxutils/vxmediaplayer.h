#pragma once

#include "vxutils_global.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class VxThread;

// What the sound player needs of a media back end: a player with a play queue.
// Used only in the player thread.
class VXUTILS_EXPORT VxMediaBackend
{
public:
    // The values of QMediaPlayer::State.
    enum State { StoppedState, PlayingState, PausedState };

    virtual ~VxMediaBackend();
    virtual bool isAudioAvailable() const = 0;
    virtual bool isMuted() const = 0;
    virtual State state() const = 0;
    // Queue operations: the queued sounds play one after the other.
    virtual void clearQueue() = 0;
    virtual void appendToQueue(const QUrl &media) = 0;
    virtual void play() = 0;
};

// Plays notification sounds without blocking the caller: any thread asks with
// playSignalMusic; a request while a sound plays is queued behind it, otherwise
// it replaces what was queued and plays at once. Runs in the thread
// "VxMediaPlayer" started by initMediaPlay; requests made before that are lost.
class VXUTILS_EXPORT VxMediaPlayer : public QObject
{
    Q_OBJECT
public:
    // Makes the back end in the player thread; its owner is the player object.
    using BackendFactory = std::function<VxMediaBackend *(QObject *owner)>;

    static VxMediaPlayer *getInstance();

    // The default makes a QMediaPlayer with a QMediaPlaylist. Set before
    // initMediaPlay.
    void setBackendFactory(BackendFactory factory);

    void initMediaPlay();

signals:
    void signalPlaySignalMusic(const QString &fileName);

public slots:
    void playSignalMusic(const QString &fileName);

private slots:
    void slotInitData();
    void slotPlaySignalMusic(const QString &fileName);

private:
    VxMediaPlayer();
    ~VxMediaPlayer() override;
    Q_DISABLE_COPY(VxMediaPlayer)
    static void stopWithApplication();

    std::unique_ptr<VxMediaBackend> m_player;
    QPointer<VxThread> m_thread;
    BackendFactory m_factory;
};
