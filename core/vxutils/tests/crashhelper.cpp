// Installs the crash handlers as the application does and then fails in the
// way named by its argument. Started by tst_crashhandler.
#include <vxutils/completeexceptionhandler.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include <unistd.h>

extern "C" {

[[gnu::noinline]] void crashHelperSegv()
{
    volatile int *volatile target = nullptr;
    *target = 1;
}

[[gnu::noinline]] void crashHelperAbort()
{
    // Called through a pointer so this frame stays on the stack.
    void (*volatile abortNow)() = std::abort;
    abortNow();
    std::fputs("not reached\n", stderr);
}

[[gnu::noinline]] int crashHelperDivide(int divisor)
{
    volatile int dividend = 7;
    return dividend / divisor;
}

[[gnu::noinline]] void crashHelperThrow()
{
    throw std::runtime_error("nobody catches this");
}

} // extern "C"

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    set_process_exception_handlers();
    set_thread_exception_handlers();
    // The report folder disappears after the handlers noted it.
    char folder[4096];
    if (argc > 2 && std::string(argv[2]) == "remove-folder" && ::getcwd(folder, sizeof(folder)))
        ::rmdir(folder);
    // Reports into a chosen folder.
    if (argc > 2 && std::string(argv[2]).rfind("folder=", 0) == 0)
        set_crash_dump_folder(argv[2] + 7);
    const std::string mode = argv[1];
    if (mode == "segv") {
        crashHelperSegv();
    } else if (mode == "abort") {
        crashHelperAbort();
    } else if (mode == "fpe") {
        volatile int zero = 0;
        return crashHelperDivide(zero);
    } else if (mode == "terminate") {
        crashHelperThrow();
    } else if (mode == "new") {
        try {
            void *p = ::operator new(std::size_t(1) << 62);
            ::operator delete(p);
        } catch (const std::bad_alloc &) {
            std::fputs("allocation failed as usual\n", stdout);
            return 0;
        }
        return 3;
    }
    return 2;
}
