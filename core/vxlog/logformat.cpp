#include "logformat.h"

#include <QDateTime>
#include <QThread>

#include <cstdio>
#include <ctime>

namespace VxLog {

QString levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("DEBUG");
    case QtWarningMsg: return QStringLiteral("WAR");
    case QtCriticalMsg: return QStringLiteral("ERR");
    case QtFatalMsg: return QStringLiteral("FAT");
    case QtInfoMsg: return QStringLiteral("INF");
    }
    return QString();
}

bool levelDrops(int level, QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return level >= 1 && level <= 4;
    case QtInfoMsg: return level >= 2 && level <= 4;
    case QtWarningMsg: return level == 3 || level == 4;
    case QtCriticalMsg: return level == 4;
    case QtFatalMsg: return false;
    }
    return false;
}

QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Local time without QDateTime, which re-reads the time zone on every
    // call; localtime_r uses the zone loaded once.
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm lt;
    localtime_r(&ts.tv_sec, &lt);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d %02d:%02d:%02d.%03d", (lt.tm_year + 1900) % 100,
                  lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec, int(ts.tv_nsec / 1000000));

    QString file = context.file ? QString::fromUtf8(context.file) : QString();
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QThread *thread = QThread::currentThread();
    const QString threadName = thread ? thread->objectName() : QString();
    const quintptr tid = reinterpret_cast<quintptr>(QThread::currentThreadId());

    // Built by concatenation: the message text may itself hold "%1".
    QString line;
    line.reserve(80 + file.size() + threadName.size() + text.size());
    line += QLatin1Char('[');
    line += QLatin1String(stamp);
    line += QLatin1String("][");
    line += levelName(type);
    line += QLatin1String("][");
    line += QString::number(tid);
    line += QLatin1String("][");
    line += threadName;
    line += QLatin1String("][");
    line += file;
    line += QLatin1String("][");
    line += QString::number(context.line);
    line += QLatin1Char(']');
    line += text;
    line += QLatin1Char(' ');
    return line;
}

} // namespace VxLog
