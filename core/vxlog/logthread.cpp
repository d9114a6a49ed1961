#include "logthread.h"

#include "logformat.h"
#include "resourcereport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>

namespace VxLog {

namespace {

const char kDateFormat[] = "yyyy-MM-dd";

QString dateText(const QDate &date)
{
    return date.toString(QLatin1String(kDateFormat));
}

// A day folder the writer may delete or clean: a real folder (not a link)
// named like a date, directly inside the log folder once links are resolved.
bool isOwnDayFolder(const QFileInfo &entry, const QString &canonicalBase)
{
    if (!entry.isDir() || entry.isSymLink())
        return false;
    static const QRegularExpression dayName(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!dayName.match(entry.fileName()).hasMatch())
        return false;
    const QString canonical = entry.canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(canonical).path() == canonicalBase;
}

} // namespace

struct LogThread::CleanupState
{
    QMutex mutex;
    bool running = false;
};

LogThread::LogThread(QObject *parent)
    : QThread(parent)
    , m_pid(QCoreApplication::applicationPid())
    , m_cleanup(std::make_shared<CleanupState>())
{
    m_organisation = QCoreApplication::organizationName();
    setObjectName(QStringLiteral("VxLogThread"));
}

LogThread::~LogThread()
{
    stopWriter();
}

void LogThread::setSettings(const Settings &settings)
{
    m_settings = settings;
}

LogThread::Settings LogThread::settings() const
{
    return m_settings;
}

void LogThread::setFolder(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    m_folder = folder;
}

QString LogThread::folder() const
{
    QMutexLocker locker(&m_mutex);
    return m_folder;
}

void LogThread::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void LogThread::setTickInterval(int ms)
{
    m_tickMs = qMax(1, ms);
}

void LogThread::setQueueCapacity(int lines)
{
    QMutexLocker locker(&m_mutex);
    m_capacity = qMax(1, lines);
}

void LogThread::setResourceReport(bool on)
{
    m_report = on;
}

QDateTime LogThread::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool LogThread::append(const QString &line)
{
    QMutexLocker locker(&m_mutex);
    if (m_producer.size() + m_backlog >= m_capacity) {
        ++m_droppedPending;
        ++m_droppedTotal;
        return false;
    }
    m_producer.append(line);
    ++m_appendedSeq;
    if (m_idle) {
        // Only the first line after the writer went idle wakes it.
        m_idle = false;
        m_wake.wakeOne();
    }
    return true;
}

void LogThread::appendFatal(const QString &line, int timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    if (isRunning() && QThread::currentThread() != this && !m_stop) {
        m_producer.append(line);
        const quint64 seq = ++m_appendedSeq;
        m_urgent = true;
        m_wake.wakeOne();
        const QDeadlineTimer deadline(timeoutMs);
        while (m_writtenSeq < seq && isRunning()) {
            if (!m_written.wait(&m_mutex, deadline))
                break;
        }
        if (m_writtenSeq >= seq)
            return;
    }
    // No writer that could take it in time: append it to the file ourselves.
    locker.unlock();
    writeDirect(line);
}

void LogThread::writeDirect(const QString &line)
{
    QString path = currentFilePath();
    if (path.isEmpty()) {
        const QString date = dateText(now().date());
        QDir().mkpath(dayFolder(date));
        path = dayFolder(date) + QLatin1Char('/') + fileName(date, qMax(1, highestIndex(date)));
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(prepareLine(line).toUtf8() + '\n');
        file.flush();
    }
}

void LogThread::startWriter()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = false;
        m_organisation = QCoreApplication::organizationName();
    }
    start();
}

bool LogThread::stopWriter(int timeoutMs)
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    if (QThread::currentThread() == this)
        return false;
    return wait(QDeadlineTimer(timeoutMs));
}

QString LogThread::currentFilePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_currentPath;
}

qint64 LogThread::droppedLines() const
{
    QMutexLocker locker(&m_mutex);
    return m_droppedTotal;
}

QString LogThread::namePrefix(const QString &date) const
{
    QString prefix;
    {
        QMutexLocker locker(&m_mutex);
        prefix = m_organisation;
    }
    prefix += QLatin1Char('_') + date + QLatin1Char('-');
    if (m_settings.splitByProcess)
        prefix += QString::number(m_pid) + QLatin1Char('-');
    return prefix;
}

QString LogThread::fileName(const QString &date, int index) const
{
    return namePrefix(date) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')) + QStringLiteral(".txt");
}

QString LogThread::dayFolder(const QString &date) const
{
    return folder() + QLatin1Char('/') + date;
}

int LogThread::highestIndex(const QString &date) const
{
    const QString prefix = namePrefix(date);
    const QString suffix = QStringLiteral(".txt");
    int highest = 0;
    const QFileInfoList entries = QDir(dayFolder(date)).entryInfoList(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &fi : entries) {
        const QString name = fi.fileName();
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        bool ok = false;
        const int n = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&ok, 10);
        if (ok && n > highest)
            highest = n;
    }
    return highest;
}

bool LogThread::openNext()
{
    m_file.close();
    const QString dir = dayFolder(m_openDate);
    const QString path = dir + QLatin1Char('/') + fileName(m_openDate, m_index);
    ++m_index;
    {
        QMutexLocker locker(&m_mutex);
        m_currentPath = path;
    }
    m_file.setFileName(path);
    QDir().mkpath(dir);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

QString LogThread::prepareLine(QString line) const
{
    if (m_settings.maxLength > 0 && line.size() > m_settings.maxLength)
        line.truncate(m_settings.maxLength);
    line.replace(QLatin1String("\\\""), QLatin1String("\""));
    return line;
}

bool LogThread::writeBatch(const QStringList &lines, const QStringList &notes)
{
    QByteArray out;
    for (const QStringList *list : {&lines, &notes}) {
        for (const QString &line : *list) {
            out += prepareLine(line).toUtf8();
            out += '\n';
        }
    }
    return m_file.write(out) == out.size() && m_file.flush();
}

void LogThread::pruneOldFolders(const QDate &today)
{
    const QString base = QFileInfo(folder()).canonicalFilePath();
    if (base.isEmpty())
        return;
    const QFileInfoList entries = QDir(base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    if (entries.size() <= 1)
        return;
    for (const QFileInfo &entry : entries) {
        if (!isOwnDayFolder(entry, base))
            continue;
        const QDate day = QDate::fromString(entry.fileName(), QLatin1String(kDateFormat));
        if (!day.isValid() || day.daysTo(today) <= m_settings.keepDays)
            continue;
        const QString path = entry.canonicalFilePath();
        qDebug().noquote() << QStringLiteral("VxCommonUtils::DelDir") << path;
        // removeRecursively does not follow links inside the folder.
        QDir(path).removeRecursively();
    }
}

void LogThread::startBackLogCleanup(const QDate &today)
{
    {
        QMutexLocker locker(&m_cleanup->mutex);
        if (m_cleanup->running)
            return;
        m_cleanup->running = true;
    }
    const std::shared_ptr<CleanupState> state = m_cleanup;
    const QString base = QFileInfo(folder()).canonicalFilePath();
    const int keepDays = m_settings.keepDays;
    QThreadPool::globalInstance()->start([state, base, keepDays, today]() {
        qDebug().noquote() << QStringLiteral("zipBackLogFiles begin");
        for (int n = 1; n <= keepDays && !base.isEmpty(); ++n) {
            const QFileInfo day(base + QLatin1Char('/') + dateText(today.addDays(-n)));
            if (!isOwnDayFolder(day, base))
                continue;
            const QFileInfoList files = QDir(day.filePath())
                                            .entryInfoList({QStringLiteral("*.txt")},
                                                           QDir::Files | QDir::NoSymLinks | QDir::Hidden);
            for (const QFileInfo &f : files)
                QFile::remove(f.filePath());
        }
        {
            QMutexLocker locker(&state->mutex);
            state->running = false;
        }
        qDebug().noquote() << QStringLiteral("zipBackLogFiles end");
    });
}

void LogThread::run()
{
    if (m_report)
        printUsage(true);

    // Continue the highest numbered file of today (of this process when split).
    m_openDate = dateText(now().date());
    m_index = qMax(1, highestIndex(m_openDate));
    openNext();
    m_retentionDone = false;

    QElapsedTimer tick;
    tick.start();
    int retryMs = 1;

    for (;;) {
        // 1. periodic report and the daily clean-up window
        if (tick.elapsed() >= m_tickMs) {
            if (m_report)
                printUsage(false);
            tick.restart();
            const QTime t = now().time();
            const QTime sec(t.hour(), t.minute(), t.second());
            const Settings &s = m_settings;
            if (s.windowStart.isValid() && s.windowEnd.isValid() && s.windowStart < sec && sec < s.windowEnd)
                startBackLogCleanup(now().date());
        }

        // 2. retention, once per run
        if (m_settings.keepDays > 0 && !m_retentionDone) {
            m_retentionDone = true;
            pruneOldFolders(now().date());
        }

        // 3. size rotation (64-bit limit)
        if (m_settings.maxSizeMiB > 0 && m_file.isOpen()
            && m_file.size() > qint64(m_settings.maxSizeMiB) * 1048576) {
            openNext();
            continue;
        }

        const QString today = dateText(now().date());
        if (today != m_openDate) {
            // 5. a new day: a new folder and numbering from 001
            m_index = 1;
            m_openDate = today;
            openNext();
            continue;
        }

        // 4. take what the producers queued
        bool stopping = false;
        qint64 dropped = 0;
        quint64 batchSeq = 0;
        {
            QMutexLocker locker(&m_mutex);
            if (m_consumer.isEmpty())
                m_consumer.swap(m_producer);
            else {
                m_consumer.append(m_producer); // keep lines not yet written first
                m_producer.clear();
            }
            m_backlog = m_consumer.size();
            batchSeq = m_appendedSeq;
            dropped = m_droppedPending;
            m_droppedPending = 0;
            stopping = m_stop;
            m_urgent = false;
            if (m_consumer.isEmpty() && dropped == 0) {
                if (stopping)
                    break;
                // Idle: wait for the next line, a stop or the next tick.
                const qint64 left = qMax<qint64>(1, m_tickMs - tick.elapsed());
                m_idle = true;
                m_wake.wait(&m_mutex, QDeadlineTimer(left));
                m_idle = false;
                // Let a burst gather, so that a busy producer costs one
                // wake-up per batch rather than one per line. A fatal line
                // or a stop ends the pause.
                if (!m_producer.isEmpty() && !m_stop && !m_urgent)
                    m_wake.wait(&m_mutex, QDeadlineTimer(GatherMs));
                continue;
            }
        }

        QStringList notes;
        if (dropped > 0) {
            notes << formatLine(QtWarningMsg, QMessageLogContext(),
                                QStringLiteral("log queue full, %1 lines dropped").arg(dropped));
        }

        if (!m_file.isOpen() || !writeBatch(m_consumer, notes)) {
            // The file could not be opened or written (no folder, disk full):
            // keep the lines, wait a little longer each time (at most one
            // second) and open the file again.
            if (dropped > 0) {
                QMutexLocker locker(&m_mutex);
                m_droppedPending += dropped;
            }
            if (stopping && retryMs >= 64)
                break; // give up on the way out rather than hang
            {
                QMutexLocker locker(&m_mutex);
                if (!m_stop)
                    m_wake.wait(&m_mutex, QDeadlineTimer(retryMs));
            }
            retryMs = qMin(retryMs * 2, 1000);
            m_file.close();
            QDir().mkpath(dayFolder(m_openDate));
            m_file.setFileName(currentFilePath());
            m_file.open(QIODevice::WriteOnly | QIODevice::Append);
            continue;
        }
        retryMs = 1;
        m_consumer.clear();
        QMutexLocker locker(&m_mutex);
        m_backlog = 0;
        m_writtenSeq = batchSeq;
        m_written.wakeAll();
    }

    m_file.close();
    QMutexLocker locker(&m_mutex);
    m_written.wakeAll();
}

} // namespace VxLog
