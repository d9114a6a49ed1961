#pragma once

#include "vxlog_global.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// Settings record of the log service: folder, filter level and time format
// (the last one is used only when not empty). The frame core registers it
// with the meta-type system under the name "STLog".
struct _STLog
{
    QString folder;
    int level = 0;
    QString timeFormat;
};
typedef _STLog STLog;
Q_DECLARE_METATYPE(_STLog)

// The process's logging service. Every Qt message of the process passes the
// library's message handler, which formats one line on the caller's thread
// and hands it to the writer thread "VxLogThread".
//
// Filter levels: 0 (or anything outside 1..4) keeps everything, 1 drops
// debug, 2 drops debug and info, 3 keeps critical and fatal, 4 keeps fatal.
class VXLOG_EXPORT Log : public QObject
{
    Q_OBJECT
public:
    // Full set-up: day folder, "res/config.ini" group LOGCONFIG of the
    // application folder, message handler, writer thread.
    Log(int level, const QString &folder, const QString &timeFormat, QObject *parent = nullptr);
    // Only the QObject; sets nothing up.
    explicit Log(QObject *parent = nullptr);
    // Stops the writer (after it has written what is queued) and gives the
    // message handler back to its predecessor.
    ~Log() override;

    // Takes folder, level and (when not empty) time format from the record,
    // creates today's folder and installs the message handler. Installing
    // twice keeps the first predecessor.
    void init(const _STLog &settings);
    void setAccount(const QString &account);

    // Creates the folder with its parents when missing and logs where it is.
    static void mkLogDir(const QString &path);

private:
    bool m_ownsSetup = false;
};

extern "C" {
// Creates the one Log object on the first call (an empty folder becomes
// "<current folder>/log"); later calls return it and change nothing else.
VXLOG_EXPORT Log *logInit(int level, const QString &folder, const QString &timeFormat);
// 1: no further message is taken; the writer writes and flushes what is
// queued and ends. 0: messages are taken again and the writer restarts.
VXLOG_EXPORT void logExit(int stop);
VXLOG_EXPORT void setLogConsleOutput(int on);
VXLOG_EXPORT void setLogLevel(int level);
VXLOG_EXPORT int currentLogLevel();
VXLOG_EXPORT void addLogger(void *logger);
}

namespace VxLog {
class LogThread;
// The process's writer (for diagnostics and tests).
VXLOG_EXPORT LogThread *logWriter();
// The time format kept from logInit / Log::init.
VXLOG_EXPORT QString logTimeFormat();
// Whether a message of this type sent now would be kept: false when this
// library's handler is in place and its level drops the type, or logging is
// stopped. Lets hot paths skip building lines that would be thrown away.
VXLOG_EXPORT bool keeps(QtMsgType type);
} // namespace VxLog
