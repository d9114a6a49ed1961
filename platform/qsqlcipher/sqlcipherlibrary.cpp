#include "sqlcipherlibrary_p.h"

#include <dlfcn.h>

#ifndef QSQLCIPHER_SONAME
#  define QSQLCIPHER_SONAME "libsqlcipher.so.0"
#endif

namespace qsqlcipher {
namespace Internal {

namespace {

// RTLD_LOCAL keeps SQLCipher's symbols out of the global scope, so a system
// SQLite loaded later still binds to itself; RTLD_DEEPBIND makes SQLCipher's
// own internal calls bind to SQLCipher even when the system SQLite was loaded
// first. The sanitizer runtimes refuse RTLD_DEEPBIND, so sanitizer builds do
// without it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#  define QSQLCIPHER_SANITIZED 1
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#    define QSQLCIPHER_SANITIZED 1
#  endif
#endif

int openFlags()
{
    int flags = RTLD_NOW | RTLD_LOCAL;
#if defined(RTLD_DEEPBIND) && !defined(QSQLCIPHER_SANITIZED)
    flags |= RTLD_DEEPBIND;
#endif
    return flags;
}

template <typename Fn>
void resolve(void *handle, const char *name, Fn &target, QStringList *missing)
{
    target = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!target && missing)
        missing->append(QString::fromLatin1(name));
}

SqlCipherLibrary load()
{
    SqlCipherLibrary lib;
    void *handle = dlopen(QSQLCIPHER_SONAME, openFlags());
    if (!handle) {
        const char *why = dlerror();
        lib.loadError = QStringLiteral("Cannot load %1: %2")
                            .arg(QLatin1String(QSQLCIPHER_SONAME),
                                 why ? QString::fromLocal8Bit(why) : QString());
        return lib;
    }

    QStringList missing;
#define QSQLCIPHER_RESOLVE(fn) resolve(handle, "sqlite3_" #fn, lib.fn, &missing)
    QSQLCIPHER_RESOLVE(open_v2);
    QSQLCIPHER_RESOLVE(close_v2);
    QSQLCIPHER_RESOLVE(key);
    QSQLCIPHER_RESOLVE(busy_timeout);
    QSQLCIPHER_RESOLVE(errmsg);
    QSQLCIPHER_RESOLVE(errcode);
    QSQLCIPHER_RESOLVE(prepare_v2);
    QSQLCIPHER_RESOLVE(finalize);
    QSQLCIPHER_RESOLVE(reset);
    QSQLCIPHER_RESOLVE(step);
    QSQLCIPHER_RESOLVE(clear_bindings);
    QSQLCIPHER_RESOLVE(bind_parameter_count);
    QSQLCIPHER_RESOLVE(bind_null);
    QSQLCIPHER_RESOLVE(bind_int64);
    QSQLCIPHER_RESOLVE(bind_double);
    QSQLCIPHER_RESOLVE(bind_text);
    QSQLCIPHER_RESOLVE(bind_blob);
    QSQLCIPHER_RESOLVE(bind_zeroblob);
    QSQLCIPHER_RESOLVE(column_count);
    QSQLCIPHER_RESOLVE(column_name);
    QSQLCIPHER_RESOLVE(column_decltype);
    QSQLCIPHER_RESOLVE(column_type);
    QSQLCIPHER_RESOLVE(column_int64);
    QSQLCIPHER_RESOLVE(column_double);
    QSQLCIPHER_RESOLVE(column_text);
    QSQLCIPHER_RESOLVE(column_blob);
    QSQLCIPHER_RESOLVE(column_bytes);
    QSQLCIPHER_RESOLVE(changes);
    QSQLCIPHER_RESOLVE(total_changes);
    QSQLCIPHER_RESOLVE(last_insert_rowid);
#undef QSQLCIPHER_RESOLVE
    resolve(handle, "sqlite3_column_table_name", lib.column_table_name, nullptr);

    if (!missing.isEmpty()) {
        lib = SqlCipherLibrary();
        lib.loadError = QStringLiteral("%1 lacks %2")
                            .arg(QLatin1String(QSQLCIPHER_SONAME), missing.join(QLatin1String(", ")));
        // The handle stays open: unloading a library that may have started
        // threads or registered handlers is not worth the risk.
    }
    return lib;
}

} // namespace

const SqlCipherLibrary &SqlCipherLibrary::instance()
{
    static const SqlCipherLibrary library = load();
    return library;
}

} // namespace Internal
} // namespace qsqlcipher
