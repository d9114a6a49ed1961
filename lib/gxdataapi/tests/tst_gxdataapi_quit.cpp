// A blocking data API call in a worker thread ends when the application
// starts to quit.
#include <gxdataapi/gxwebapiclient.h>

#include <rkcore/rkapplication.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    VxTesting::HttpTestServer server;
    if (!server.start())
        return 2;
    server.route("POST", "/silent", VxTesting::HttpResponse::never());
    const QUrl url = server.url("/silent");

    GXDataApi::HttpJsonResult result;
    QThread *worker = QThread::create([&] {
        GXDataApi::GXWebApiClient client;
        client.postJson(url, "{}", result);
    });
    worker->start();
    // Quit once the request has reached the server.
    QObject::connect(&server, &VxTesting::HttpTestServer::requestReceived, &app,
                     [&] { QTimer::singleShot(50, &app, &QCoreApplication::quit); });
    QTimer::singleShot(20000, &app, [] { std::fprintf(stderr, "no request\n"); std::_Exit(3); });
    app.exec();
    if (!worker->wait(5000)) {
        std::fprintf(stderr, "worker still waiting\n");
        std::_Exit(4);
    }
    delete worker;
    std::printf("success=%d msg=%s\n", int(result.success), qPrintable(result.msg));
    return !result.success && result.msg.contains(QLatin1String("cancel"), Qt::CaseInsensitive) ? 0 : 1;
}
