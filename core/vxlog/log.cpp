#include "log.h"

#include "logformat.h"
#include "logredact.h"
#include "logthread.h"

#include <vxappfolder/appfolder.h>

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QSettings>
#include <QThread>

#include <atomic>

namespace {

// Library-wide state. The handler reads the level and the two flags without
// a lock; the texts are guarded by stateMutex.
std::atomic<int> g_level{0};
std::atomic<bool> g_console{false};
std::atomic<bool> g_stopped{false};
std::atomic<bool> g_writerSetUp{false};
std::atomic<bool> g_installed{false};
std::atomic<QtMessageHandler> g_previous{nullptr};

QMutex &stateMutex()
{
    static QMutex m;
    return m;
}

struct TextState
{
    QString folder;
    QString timeFormat = QStringLiteral("[yy-MM-dd hh:mm:ss.zzz]");
    QString account;
    QList<void *> loggers;
};

TextState &texts()
{
    static TextState s;
    return s;
}

// Built when the library is loaded and never destroyed, so that a message
// sent while statics are torn down still finds a writer to queue to.
VxLog::LogThread *const g_writer = new VxLog::LogThread;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_stopped.load(std::memory_order_relaxed))
        return;
    if (VxLog::levelDrops(g_level.load(std::memory_order_relaxed), type))
        return;

    const QString text = VxLog::redactText(message);
    const QString line = VxLog::formatLine(type, context, text);

    // A handler chain that leads back here must not loop.
    static thread_local int depth = 0;
    const QtMessageHandler previous = g_previous.load();
    const bool copy = depth == 0 && previous && g_console.load(std::memory_order_relaxed);

    if (type == QtFatalMsg) {
        // Qt aborts right after the handler returns: the line goes to disk first.
        g_writer->appendFatal(line);
        if (copy) {
            ++depth;
            previous(type, context, text);
            --depth;
        }
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (QThread::currentThread() == app->thread())
                QCoreApplication::exit(-1);
            else
                QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
        }
        return;
    }

    if (copy) {
        ++depth;
        previous(type, context, text);
        --depth;
    }
    g_writer->append(line);
}

void installHandler()
{
    const QtMessageHandler old = qInstallMessageHandler(messageHandler);
    g_installed.store(true);
    if (old != messageHandler)
        g_previous.store(old);
}

void readConfig()
{
    QSettings ini(AppFolder::path() + QStringLiteral("/res/config.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("LOGCONFIG"));
    VxLog::LogThread::Settings s;
    s.splitByProcess = ini.value(QStringLiteral("log_splitbyprocessid"), 0).toInt() != 0;
    s.maxSizeMiB = ini.value(QStringLiteral("log_maxsize_onefile"), 0).toInt();
    s.keepDays = ini.value(QStringLiteral("log_maxkeeptime"), 0).toInt();
    s.maxLength = ini.value(QStringLiteral("log_maxlength"), 0).toInt();
    const QStringList window = ini.value(QStringLiteral("log_zipBackLogFiles")).toString().split(QLatin1Char('-'));
    if (window.size() == 2) {
        s.windowStart = QTime::fromString(window.at(0), QStringLiteral("hh:mm"));
        s.windowEnd = QTime::fromString(window.at(1), QStringLiteral("hh:mm"));
    }
    g_writer->setSettings(s);
    // The configured level replaces the one given by the program (0 when missing).
    g_level.store(ini.value(QStringLiteral("LogLevel"), 0).toInt());
}

QString todayFolder(const QString &folder)
{
    return folder + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

Log::Log(int level, const QString &folder, const QString &timeFormat, QObject *parent)
    : QObject(parent)
    , m_ownsSetup(true)
{
    {
        QMutexLocker locker(&stateMutex());
        texts().folder = folder;
        if (!timeFormat.isEmpty())
            texts().timeFormat = timeFormat;
    }
    g_level.store(level);
    mkLogDir(todayFolder(folder));
    readConfig();
    installHandler();
    g_writer->setFolder(folder);
    g_writerSetUp.store(true);
    g_writer->startWriter();
    qDebug().noquote() << QStringLiteral("日志初始化成功！");
}

Log::Log(QObject *parent)
    : QObject(parent)
{
}

Log::~Log()
{
    if (!m_ownsSetup)
        return;
    g_writerSetUp.store(false);
    g_writer->stopWriter();
    // Give the process its previous handler back, unless another one has
    // been installed over ours since.
    const QtMessageHandler current = qInstallMessageHandler(g_previous.load());
    if (current != messageHandler)
        qInstallMessageHandler(current);
}

void Log::init(const _STLog &settings)
{
    {
        QMutexLocker locker(&stateMutex());
        texts().folder = settings.folder;
        if (!settings.timeFormat.isEmpty())
            texts().timeFormat = settings.timeFormat;
    }
    g_level.store(settings.level);
    mkLogDir(todayFolder(settings.folder));
    installHandler();
    qDebug().noquote() << QStringLiteral("日志初始化成功！");
}

void Log::setAccount(const QString &account)
{
    QMutexLocker locker(&stateMutex());
    texts().account = account;
}

void Log::mkLogDir(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    qDebug().noquote() << QStringLiteral("日志保存目录:") << dir.absolutePath();
}

extern "C" {

Log *logInit(int level, const QString &folder, const QString &timeFormat)
{
    const QString dir = folder.isEmpty() ? QDir::currentPath() + QStringLiteral("/log") : folder;
    QString format;
    {
        QMutexLocker locker(&stateMutex());
        if (!timeFormat.isEmpty())
            texts().timeFormat = timeFormat;
        format = texts().timeFormat;
    }
    static Log log(level, dir, format);
    return &log;
}

void logExit(int stop)
{
    g_stopped.store(stop != 0);
    if (stop != 0)
        g_writer->stopWriter();
    else if (g_writerSetUp.load() && !g_writer->isRunning())
        g_writer->startWriter();
}

void setLogConsleOutput(int on)
{
    g_console.store(on != 0);
}

void setLogLevel(int level)
{
    g_level.store(level);
}

int currentLogLevel()
{
    return g_level.load();
}

void addLogger(void *logger)
{
    if (!logger)
        return;
    QMutexLocker locker(&stateMutex());
    if (!texts().loggers.contains(logger))
        texts().loggers.append(logger);
}

} // extern "C"

namespace VxLog {

LogThread *logWriter()
{
    return g_writer;
}

QString logTimeFormat()
{
    QMutexLocker locker(&stateMutex());
    return texts().timeFormat;
}

bool keeps(QtMsgType type)
{
    if (!g_installed.load(std::memory_order_relaxed))
        return true;
    if (g_stopped.load(std::memory_order_relaxed))
        return false;
    return !levelDrops(g_level.load(std::memory_order_relaxed), type);
}

} // namespace VxLog
