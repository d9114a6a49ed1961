// The demo installation's loopback peer: serves res/demo/httppeer.json of
// the application folder until it is stopped.

#include "demopeer.h"

#include <vxappfolder/appfolder.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Route file inside the application folder."),
                              QStringLiteral("file"), QStringLiteral("res/demo/httppeer.json"));
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("HTTP port (default: the route file's)."),
                            QStringLiteral("port"));
    parser.addOption(config);
    parser.addOption(port);
    parser.process(app);

    VxTesting::DemoPeer peer;
    QString error;
    if (!peer.load(AppFolder::filePath(parser.value(config)), AppFolder::path(), &error)) {
        qCritical().noquote() << error;
        return 1;
    }
    if (!peer.start(parser.isSet(port) ? parser.value(port).toInt() : -1, nullptr, &error)) {
        qCritical().noquote() << error;
        return 1;
    }
    qInfo().noquote() << QStringLiteral("demo peer on 127.0.0.1:%1").arg(peer.httpPort());
    return app.exec();
}
