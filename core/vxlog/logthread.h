#pragma once

#include "vxlog_global.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <QWaitCondition>

#include <functional>
#include <memory>

namespace VxLog {

// The log writer: producers append finished lines to an in-memory queue, and
// this thread writes them in batches to dated, numbered files:
//   <folder>/<yyyy-MM-dd>/<organisation>_<yyyy-MM-dd>-[<pid>-]<NNN>.txt
// It rotates files by size and by day, removes day folders older than the
// kept days at start, clears earlier days' files in a daily window and writes
// a resource report at start and on every tick.
//
// The queue is bounded: when it is full a new line is dropped (the caller is
// never blocked) and the writer records how many were dropped. Fatal lines
// are always accepted and are on disk before appendFatal returns.
class VXLOG_EXPORT LogThread : public QThread
{
    Q_OBJECT
public:
    struct Settings
    {
        bool splitByProcess = false;  // log_splitbyprocessid
        int maxSizeMiB = 0;           // log_maxsize_onefile, 0 = no limit
        int keepDays = 0;             // log_maxkeeptime, 0 = keep all
        int maxLength = 0;            // log_maxlength, 0 = no cut
        QTime windowStart = QTime(16, 0); // log_zipBackLogFiles
        QTime windowEnd = QTime(17, 0);
    };

    static constexpr int DefaultQueueCapacity = 200000;
    static constexpr int DefaultTickMs = 60000;
    static constexpr int DefaultStopWaitMs = 10000;
    static constexpr int GatherMs = 2;

    explicit LogThread(QObject *parent = nullptr);
    // Stops the writer after it has drained the queue (bounded wait).
    ~LogThread() override;

    // Configuration; set before the thread starts.
    void setSettings(const Settings &settings);
    Settings settings() const;
    void setFolder(const QString &folder);
    QString folder() const;
    qint64 processId() const { return m_pid; }

    // Seams with the production values as defaults.
    void setClock(std::function<QDateTime()> clock);
    void setTickInterval(int ms);
    void setQueueCapacity(int lines);
    void setResourceReport(bool on);

    // Producer side, any thread. Returns false when the line was dropped
    // because the queue is full.
    bool append(const QString &line);
    // Queues the line whatever the queue holds and returns once it is written
    // and flushed; when the writer cannot do that in time (or is not running,
    // or is the caller) the line is appended to the current file directly.
    void appendFatal(const QString &line, int timeoutMs = 3000);

    // Starts (or restarts) the writer. File names use the organisation name
    // the application has at this call (or at construction before any start).
    void startWriter();
    // Asks the writer to write what is queued, flush and end; waits at most
    // timeoutMs. Returns whether the writer ended.
    bool stopWriter(int timeoutMs = DefaultStopWaitMs);

    // The file currently open (empty before the first one is opened).
    QString currentFilePath() const;
    // File name for a day and index, by the naming rules above.
    QString fileName(const QString &date, int index) const;
    // Lines dropped so far because the queue was full.
    qint64 droppedLines() const;

protected:
    void run() override;

private:
    struct CleanupState;

    QDateTime now() const;
    QString prepareLine(QString line) const;
    QString dayFolder(const QString &date) const;
    QString namePrefix(const QString &date) const;
    int highestIndex(const QString &date) const;
    bool openNext();
    bool writeBatch(const QStringList &lines, const QStringList &notes);
    void pruneOldFolders(const QDate &today);
    void startBackLogCleanup(const QDate &today);
    void writeDirect(const QString &line);

    // configuration (written before start, read by both sides)
    Settings m_settings;
    QString m_folder;
    const qint64 m_pid;
    std::function<QDateTime()> m_clock;
    int m_tickMs = DefaultTickMs;
    int m_capacity = DefaultQueueCapacity;
    bool m_report = true;

    // shared, guarded by m_mutex
    mutable QMutex m_mutex;
    QWaitCondition m_wake;     // producer -> writer: lines or stop
    QWaitCondition m_written;  // writer -> fatal callers: a batch is on disk
    QStringList m_producer;
    int m_backlog = 0;         // lines the writer holds but has not written
    quint64 m_appendedSeq = 0;
    quint64 m_writtenSeq = 0;
    qint64 m_droppedPending = 0;
    qint64 m_droppedTotal = 0;
    bool m_stop = false;
    bool m_idle = false;    // the writer waits for lines
    bool m_urgent = false;  // a fatal line waits to be written
    QString m_currentPath;
    // The organisation part of file names, taken on the starting thread so
    // that the writer never reads the application's name while it changes.
    QString m_organisation;
    std::shared_ptr<CleanupState> m_cleanup;

    // writer thread only
    QStringList m_consumer;
    QFile m_file;
    int m_index = 1;
    QString m_openDate;
    bool m_retentionDone = false;
};

} // namespace VxLog
