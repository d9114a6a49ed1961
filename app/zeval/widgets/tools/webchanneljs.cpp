// Writes the web channel client script that Qt keeps in its resources to
// the file named on the command line.
#include <QCoreApplication>
#include <QFile>
#include <QWebChannel>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zevalwebchanneljs <output file>\n");
        return 2;
    }
    QWebChannel channel; // keeps the library, and with it its resources, loaded
    QFile in(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zevalwebchanneljs: Qt's web channel script is missing\n");
        return 1;
    }
    const QByteArray script = in.readAll();
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(script) != script.size()) {
        std::fprintf(stderr, "zevalwebchanneljs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
