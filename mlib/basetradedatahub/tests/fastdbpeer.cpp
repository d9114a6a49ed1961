// A second terminal: opens the order database in the folder given, prints
// the chosen name and keeps the database open until a line arrives on stdin.

#include <basetradedatahub/vxfastdbmgr.h>
#include <vxtesting/testworkspace.h>

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    VxFastDBMgr::instance()->init(QStringLiteral("zeval_order"), nullptr, QString::fromLocal8Bit(argv[1]));
    std::printf("%s\n", VxFastDBMgr::instance()->currentDbName().toUtf8().constData());
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    VxFastDBMgr::instance()->exit();
    return 0;
}
