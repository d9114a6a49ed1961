// The manager's order database across runs (each run a process of its own):
// a file is kept after a clean close and discarded after a crash or a
// database error; one that cannot be removed is moved aside.

#include <vxtesting/testmain.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run
{
    QString name;
    QString log;
};

ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestHubStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString userFolder() const { return m_dir.filePath(QStringLiteral("app/work/u01")); }
    QString dbFile(const QString &name, const QString &suffix = QString()) const
    {
        return userFolder() + '/' + name + suffix + QStringLiteral(".fdb");
    }
    QVariant setting(const QString &key) const
    {
        return QSettings(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat).value(key);
    }
    Run run(const QString &mode)
    {
        QProcess peer;
        peer.start(QStringLiteral(VX_TEST_BIN_DIR "/tst_hubstart_peer"),
                   {m_dir.path(), mode, QStringLiteral(TST_FASTDB_TABLES)});
        if (!peer.waitForFinished(20000))
            peer.kill();
        return {QString::fromUtf8(peer.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(peer.readAllStandardError())};
    }

private slots:
    void acrossRuns();
};

void TestHubStart::acrossRuns()
{
    QVERIFY(m_dir.isValid());

    // First run: nothing to discard (both attempts fail and are logged), the
    // user folder is made, the flags are set.
    Run first = run(QStringLiteral("clean"));
    QVERIFY2(!first.name.isEmpty(), qPrintable(first.log));
    const QString name = first.name;
    QVERIFY(first.log.contains(QLatin1String("delete file failed")));
    QVERIFY(first.log.contains(QLatin1String("discard file failed")));
    QVERIFY(QFileInfo::exists(dbFile(name)));
    QCOMPARE(setting(name).toInt(), 0);
    QCOMPARE(setting(name + "_exitFlag").toInt(), 1);

    // After a clean close the file is kept. A second name of the file keeps
    // its inode taken, so a new file cannot get the same number.
    const QString marker = m_dir.filePath(QStringLiteral("marker"));
    QCOMPARE(::link(QFile::encodeName(dbFile(name)).constData(), QFile::encodeName(marker).constData()), 0);
    const ino_t kept = inodeOf(marker);
    Run second = run(QStringLiteral("crash"));
    QCOMPARE(second.name, name);
    QVERIFY(!second.log.contains(QLatin1String("delete damaged db file")));
    QCOMPARE(inodeOf(dbFile(name)), kept);
    QCOMPARE(setting(name + "_exitFlag").toInt(), 0);

    // After a crash it is discarded.
    Run third = run(QStringLiteral("error"));
    QVERIFY(third.log.contains(QLatin1String("delete damaged db file")));
    QVERIFY(!third.log.contains(QLatin1String("delete file failed")));
    QVERIFY(inodeOf(dbFile(name)) != kept);
    QCOMPARE(setting(name).toInt(), 7);
    QCOMPARE(setting(name + "_exitFlag").toInt(), 1);

    // After a database error, although the close was clean, too; a file that
    // cannot be removed goes aside, under the next free name.
    QVERIFY(QFile::remove(dbFile(name)));
    QVERIFY(QDir().mkpath(dbFile(name)));
    Run fourth = run(QStringLiteral("crash"));
    QVERIFY(fourth.log.contains(QLatin1String("delete file failed")));
    QVERIFY(QFileInfo(dbFile(name, "_delete")).isDir());
    QVERIFY(QFileInfo(dbFile(name)).isFile());
    QCOMPARE(setting(name).toInt(), 0);

    for (const char *aside : {"_delete_0", "_delete_1"}) {
        QVERIFY(QFile::remove(dbFile(name)));
        QVERIFY(QDir().mkpath(dbFile(name)));
        run(QStringLiteral("crash"));
        QVERIFY2(QFileInfo(dbFile(name, aside)).isDir(), aside);
        QVERIFY(QFileInfo(dbFile(name)).isFile());
    }
    QCOMPARE(setting(name + "_exitFlag").toInt(), 0);
}

VX_TEST_MAIN(TestHubStart)

#include "tst_hubstart.moc"
