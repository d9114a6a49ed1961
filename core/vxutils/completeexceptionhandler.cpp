#include "completeexceptionhandler.h"

#include <QDebug>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <new>

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// How the Windows hooks map onto Linux:
//  - SetUnhandledExceptionFilter(catched_seh_handler): sigaction for SIGSEGV,
//    SIGBUS and SIGILL.
//  - signal(SIGABRT) and signal(SIGFPE): sigaction with catched_sigabrt_handler
//    and catched_sigfpe_handler; the runtime's __pxcptinfoptrs becomes the
//    siginfo_t the kernel hands over. Every SIGFPE on Linux is a hardware fault
//    (what Windows raises as a structured exception), so it writes a report too.
//  - set_terminate and _set_new_handler: std::set_terminate and
//    std::set_new_handler.
//  - _set_purecall_handler (catched_pure_call_handler): a pure virtual call
//    ends in std::terminate, which catched_terminate_handler reports.
//  - _set_invalid_parameter_handler (catched_invalid_parameter_handler) and
//    _set_abort_behavior(_CALL_REPORTFAULT): glibc's checked functions abort,
//    which catched_sigabrt_handler reports; there is no system fault reporting.
//  - set_unexpected (catched_unexpected_handler): C++17 has no dynamic
//    exception specifications, so nothing could call it.
//  - signal(SIGINT) (catched_sigint_handler): not taken over; an interrupt ends
//    the process as usual.
//  - The minidump becomes a text report; StackWalk64 with
//    SymFunctionTableAccess64, SymGetModuleBase64, SymGetSymFromAddr64,
//    SymGetLineFromAddr64 and SymGetModuleInfo64 filling CallStackFrame records
//    becomes backtrace() and backtrace_symbols_fd(), which print each frame's
//    module, symbol and offset.
//
// Signal handlers may only make async-signal-safe calls: everything below that
// runs in a handler writes with write(2) into fixed buffers, and whatever needs
// the C library's locks (working folder, time zone, loading libgcc for the
// unwinder) is done once when the handlers are installed.

namespace CompleteExceptionHandler {
namespace {

constexpr int MaxFrames = 128;
constexpr int KeptDumpFiles = 6;
constexpr unsigned NonContinuable = 1;
constexpr size_t AltStackSize = 64 * 1024;

const char DumpPrefix[] = "kestrun_dump-";
const char DumpSuffix[] = ".dmp";

struct ExceptionRecord
{
    unsigned code = 0;
    quintptr address = 0;
    unsigned flags = 0;
};

struct ExceptionPointers
{
    ExceptionRecord record;
};

std::once_flag g_prepareOnce;
char g_dumpFolder[PATH_MAX] = ".";
long g_utcOffsetSeconds = 0;
std::atomic<long> g_reportingThread{0};
void *g_frames[MaxFrames];

// ------------------------------------------------ async-signal-safe output

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        size -= size_t(written);
    }
}

// A text in a fixed buffer; longer texts are cut.
class Text
{
public:
    Text &add(const char *text)
    {
        while (*text && m_size < sizeof(m_buffer) - 1)
            m_buffer[m_size++] = *text++;
        m_buffer[m_size] = '\0';
        return *this;
    }
    Text &addDecimal(long long value, int minDigits = 1)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        unsigned long long magnitude = negative ? 0ULL - (unsigned long long)value : (unsigned long long)value;
        do {
            digits[count++] = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0 || count < minDigits);
        if (negative)
            add("-");
        char out[24];
        for (int i = 0; i < count; ++i)
            out[i] = digits[count - 1 - i];
        out[count] = '\0';
        return add(out);
    }
    const char *data() const { return m_buffer; }
    size_t size() const { return m_size; }
    void writeTo(int fd) const { writeAll(fd, m_buffer, m_size); }

private:
    char m_buffer[PATH_MAX + 256] = {};
    size_t m_size = 0;
};

long currentThreadId()
{
    return long(::syscall(SYS_gettid));
}

// One report at a time: a second crashing thread waits (up to five seconds)
// for the first; a crash inside the report of the same thread skips it.
class ReportGuard
{
public:
    ReportGuard()
    {
        const long self = currentThreadId();
        for (int attempt = 0; attempt < 500; ++attempt) {
            long expected = 0;
            if (g_reportingThread.compare_exchange_strong(expected, self)) {
                m_owned = true;
                return;
            }
            if (expected == self)
                return;
            const timespec pause{0, 10 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ~ReportGuard()
    {
        if (m_owned)
            g_reportingThread.store(0);
    }
    bool owned() const { return m_owned; }

private:
    bool m_owned = false;
};

// ------------------------------------------------ report parts

void hex8(unsigned value, char out[9])
{
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 7; i >= 0; --i) {
        out[i] = digits[value & 0xF];
        value >>= 4;
    }
    out[8] = '\0';
}

// Code, address (its low 32 bits) and flags as "%08X".
void DescribeExceptionRecord(const ExceptionRecord &record, char code[9], char address[9], char flags[9])
{
    hex8(record.code, code);
    hex8(unsigned(record.address & 0xFFFFFFFFu), address);
    hex8(record.flags, flags);
}

// For handlers that get no exception details: a record naming the caller.
[[gnu::noinline]] ExceptionPointers MakeExceptionPointers(unsigned code)
{
    ExceptionPointers pointers;
    pointers.record.code = code;
    pointers.record.flags = NonContinuable;
    pointers.record.address = quintptr(__builtin_return_address(0));
    return pointers;
}

int WalkCallStack(void **frames, int maxFrames)
{
    return ::backtrace(frames, maxFrames);
}

void writeEventLine(int fd, const char *text)
{
    Text line;
    line.add("EXCEPTION ").add(text).add("\n");
    line.writeTo(fd);
}

void writeDescription(int fd, const ExceptionPointers &pointers, void *const *frames, int frameCount)
{
    char code[9], address[9], flags[9];
    DescribeExceptionRecord(pointers.record, code, address, flags);
    Text head;
    head.add("\nErrorCode: ").add(code).add("\n");
    head.add("Address: ").add(address).add("\n");
    head.add("Flags: ").add(flags).add("\n");
    head.add("CallStack: \n");
    head.writeTo(fd);
    for (int i = 0; i < frameCount; ++i) {
        writeAll(fd, "    at ", 7);
        ::backtrace_symbols_fd(const_cast<void *const *>(&frames[i]), 1, fd);
    }
}

// Local civil time from the offset taken at installation (localtime_r is not
// async-signal-safe).
void appendDumpTime(Text &text)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long local = (long long)now.tv_sec + g_utcOffsetSeconds;
    long long days = local / 86400;
    long long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    text.addDecimal(year, 4).addDecimal(month, 2).addDecimal(day, 2);
    text.addDecimal(seconds / 3600, 2).addDecimal(seconds / 60 % 60, 2).addDecimal(seconds % 60, 2);
}

bool isDumpFileName(const char *name)
{
    const char *dot = std::strrchr(name, '.');
    return dot && std::strcmp(dot + 1, "dmp") == 0;
}

struct DumpFile
{
    char name[NAME_MAX + 1];
    struct timespec modified;
};

bool newerThan(const DumpFile &a, const DumpFile &b)
{
    if (a.modified.tv_sec != b.modified.tv_sec)
        return a.modified.tv_sec > b.modified.tv_sec;
    if (a.modified.tv_nsec != b.modified.tv_nsec)
        return a.modified.tv_nsec > b.modified.tv_nsec;
    return std::strcmp(a.name, b.name) > 0;
}

// Keeps the six newest ".dmp" files of the dump folder (by modification time)
// and deletes the others; deletion errors are ignored. Walks the folder with
// getdents64 and keeps only the six newest seen so far, so it needs no memory
// beyond this frame.
void RemoveOldDumpFiles()
{
    const int dir = ::open(g_dumpFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    DumpFile newest[KeptDumpFiles + 1];
    int kept = 0;
    alignas(8) char buffer[4096];
    for (;;) {
        const ssize_t got = ::getdents64(dir, buffer, sizeof(buffer));
        if (got <= 0)
            break;
        for (ssize_t offset = 0; offset < got;) {
            const auto *entry = reinterpret_cast<const struct dirent64 *>(buffer + offset);
            offset += entry->d_reclen;
            if (!isDumpFileName(entry->d_name))
                continue;
            struct stat info;
            if (::fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
                continue;
            DumpFile file;
            size_t length = 0;
            while (entry->d_name[length] && length < sizeof(file.name) - 1) {
                file.name[length] = entry->d_name[length];
                ++length;
            }
            file.name[length] = '\0';
            file.modified = info.st_mtim;
            // Insert into the list ordered newest first.
            int at = kept;
            while (at > 0 && newerThan(file, newest[at - 1])) {
                newest[at] = newest[at - 1];
                --at;
            }
            newest[at] = file;
            if (++kept > KeptDumpFiles) {
                ::unlinkat(dir, newest[KeptDumpFiles].name, 0);
                kept = KeptDumpFiles;
            }
        }
    }
    ::close(dir);
}

// Creates a new report file; two reports in one second get distinct names.
int createDumpFile(int &error)
{
    Text stem;
    stem.add(g_dumpFolder).add("/").add(DumpPrefix);
    appendDumpTime(stem);
    stem.add("-").addDecimal(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        Text path = stem;
        if (attempt > 0)
            path.add("-").addDecimal(attempt);
        path.add(DumpSuffix);
        const int fd = ::open(path.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return fd;
        error = errno;
        if (error != EEXIST)
            return -1;
    }
    return -1;
}

// Writes the report file (when writeDump is set) and the description of the
// exception with the call stack. Returns whether the description was written.
bool HandleException(const ExceptionPointers *pointers, bool writeDump, const char *eventText)
{
    ReportGuard guard;
    if (!guard.owned())
        return false;
    const int frameCount = pointers ? WalkCallStack(g_frames, MaxFrames) : 0;
    if (writeDump) {
        int error = 0;
        const int fd = createDumpFile(error);
        if (fd < 0) {
            Text line;
            line.add("EXCEPTION ");
            line.add("创建dump文件失败，原因：");
            line.addDecimal(error).add("\n");
            line.writeTo(STDERR_FILENO);
            return false;
        }
        writeEventLine(fd, eventText);
        if (pointers)
            writeDescription(fd, *pointers, g_frames, frameCount);
        ::close(fd);
        RemoveOldDumpFiles();
    }
    if (!pointers)
        return false;
    writeDescription(STDERR_FILENO, *pointers, g_frames, frameCount);
    return true;
}

// ------------------------------------------------ handlers

void restoreDefault(int signalNumber)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

// Reports, then hands the signal back to its default action, so the process
// still ends with it once the handler returns.
void handleFatalSignal(int signalNumber, const siginfo_t *info, const char *text)
{
    const int savedErrno = errno;
    writeEventLine(STDERR_FILENO, text);
    ExceptionPointers pointers;
    pointers.record.code = unsigned(signalNumber);
    if (info) {
        pointers.record.flags = unsigned(info->si_code);
        if (info->si_code > 0) // raised by the kernel: si_addr is the faulting address
            pointers.record.address = quintptr(info->si_addr);
    }
    HandleException(&pointers, true, text);
    restoreDefault(signalNumber);
    errno = savedErrno;
    ::raise(signalNumber);
}

void catched_seh_handler(int signalNumber, siginfo_t *info, void *)
{
    handleFatalSignal(signalNumber, info, "catch seh exception");
}

void catched_sigabrt_handler(int signalNumber, siginfo_t *info, void *)
{
    handleFatalSignal(signalNumber, info, "catch signal abort exception");
}

void catched_sigfpe_handler(int signalNumber, siginfo_t *info, void *)
{
    handleFatalSignal(signalNumber, info, "catch signal fpe exception");
}

void catched_terminate_handler()
{
    static const char text[] = "catch terminate exception";
    qWarning() << "EXCEPTION" << text;
    const ExceptionPointers pointers = MakeExceptionPointers(0);
    HandleException(&pointers, true, text);
    // The runtime aborts when this returns; the report is written already.
    restoreDefault(SIGABRT);
}

// Reports and lets the allocation fail as it would without a handler.
void catched_new_handler()
{
    static thread_local bool busy = false;
    if (busy)
        throw std::bad_alloc();
    struct Busy
    {
        Busy() { busy = true; }
        ~Busy() { busy = false; }
    } markBusy;
    static const char text[] = "catch new exception";
    qWarning() << "EXCEPTION" << text;
    const ExceptionPointers pointers = MakeExceptionPointers(0);
    HandleException(&pointers, false, text);
    throw std::bad_alloc();
}

void installSignalHandler(int signalNumber, void (*handler)(int, siginfo_t *, void *))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

// Settles, once per process, what the handlers need later: the dump folder,
// the local time offset, and the unwinder (backtrace loads libgcc on its first
// call, which must not happen inside a handler).
void prepare()
{
    std::call_once(g_prepareOnce, []() {
        if (!::getcwd(g_dumpFolder, sizeof(g_dumpFolder)))
            std::strcpy(g_dumpFolder, ".");
        const time_t now = ::time(nullptr);
        struct tm local;
        if (::localtime_r(&now, &local))
            g_utcOffsetSeconds = local.tm_gmtoff;
        void *frames[4];
        ::backtrace(frames, 4);
    });
}

// A stack of the thread's own for the signal handlers, so that a stack
// overflow is reported too; freed when the thread ends.
struct AltStack
{
    void *memory = nullptr;

    void install()
    {
        stack_t current;
        if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
            return;
        memory = std::malloc(AltStackSize);
        if (!memory)
            return;
        stack_t stack;
        stack.ss_sp = memory;
        stack.ss_size = AltStackSize;
        stack.ss_flags = 0;
        if (::sigaltstack(&stack, nullptr) != 0) {
            std::free(memory);
            memory = nullptr;
        }
    }
    ~AltStack()
    {
        if (!memory)
            return;
        stack_t stack;
        std::memset(&stack, 0, sizeof(stack));
        stack.ss_flags = SS_DISABLE;
        ::sigaltstack(&stack, nullptr);
        std::free(memory);
    }
};

thread_local AltStack t_altStack;

} // namespace
} // namespace CompleteExceptionHandler

using namespace CompleteExceptionHandler;

extern "C" void set_process_exception_handlers()
{
    prepare();
    installSignalHandler(SIGSEGV, catched_seh_handler);
    installSignalHandler(SIGBUS, catched_seh_handler);
    installSignalHandler(SIGILL, catched_seh_handler);
    installSignalHandler(SIGABRT, catched_sigabrt_handler);
    std::set_new_handler(catched_new_handler);
}

extern "C" void set_thread_exception_handlers()
{
    prepare();
    t_altStack.install();
    std::set_terminate(catched_terminate_handler);
    installSignalHandler(SIGFPE, catched_sigfpe_handler);
}

extern "C" void set_crash_dump_folder(const char *folder)
{
    prepare();
    if (!folder || !*folder || std::strlen(folder) >= sizeof(g_dumpFolder))
        return;
    std::strcpy(g_dumpFolder, folder);
}
