#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testmain.h>

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

using namespace VxTesting;

namespace {

struct Reply
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentRange;
};

Reply fetch(QNetworkAccessManager &manager, QNetworkRequest request,
            const QByteArray &method = "GET", const QByteArray &body = QByteArray())
{
    // A GET goes out as a plain get: a custom verb carries an upload body, and
    // the manager may send such a request twice on a kept-alive connection.
    QNetworkReply *reply = method == "GET" && body.isEmpty()
                               ? manager.get(request)
                               : manager.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    Reply r;
    r.error = reply->error();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        r.body = reply->readAll();
    r.contentRange = reply->rawHeader("Content-Range");
    reply->deleteLater();
    return r;
}

} // namespace

class TestHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void routesAndRecording();
    void range_data();
    void range();
    void redirectIsFollowed();
    void answerShapes_data();
    void answerShapes();
    void stallAfterPartOfTheBody();
    void silentRouteMeetsClientTimeout();
    void httpsNeedsTheTestAuthority();
    void cookiesAndMultipart();
};

void TestHttpServer::routesAndRecording()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpResponse created = HttpResponse::text("{\"ok\":1}", 201, "application/json");
    created.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sid=42")));
    server.route("POST", "/api/login", created);
    server.route("GET", "/api/login", HttpResponse::text("get", 200));

    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/api/login?x=1")));
    request.setRawHeader("userId", "u-7");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const Reply post = fetch(manager, request, "POST", "{\"name\":\"a\"}");
    QCOMPARE(post.status, 201);
    QCOMPARE(post.body, QByteArray("{\"ok\":1}"));

    const Reply get = fetch(manager, QNetworkRequest(server.url(QStringLiteral("/api/login"))));
    QCOMPARE(get.body, QByteArray("get"));
    const Reply missing = fetch(manager, QNetworkRequest(server.url(QStringLiteral("/nothing"))));
    QCOMPARE(missing.status, 404);

    const QList<HttpRequest> seen = server.requests();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0).method, QByteArray("POST"));
    QCOMPARE(seen.at(0).path, QByteArray("/api/login"));
    QCOMPARE(seen.at(0).target, QByteArray("/api/login?x=1"));
    QCOMPARE(seen.at(0).header("userid"), QByteArray("u-7"));
    QCOMPARE(seen.at(0).body, QByteArray("{\"name\":\"a\"}"));
    QCOMPARE(seen.at(1).method, QByteArray("GET"));
    QVERIFY(seen.at(1).body.isEmpty());
}

void TestHttpServer::range_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::newRow("first four") << QByteArray("bytes=0-3") << 206 << QByteArray("0123")
                                << QByteArray("bytes 0-3/10");
    QTest::newRow("open end") << QByteArray("bytes=7-") << 206 << QByteArray("789")
                              << QByteArray("bytes 7-9/10");
    QTest::newRow("suffix") << QByteArray("bytes=-2") << 206 << QByteArray("89")
                            << QByteArray("bytes 8-9/10");
    QTest::newRow("end past body") << QByteArray("bytes=8-100") << 206 << QByteArray("89")
                                   << QByteArray("bytes 8-9/10");
    QTest::newRow("beyond body") << QByteArray("bytes=10-12") << 416 << QByteArray()
                                 << QByteArray("bytes */10");
}

void TestHttpServer::range()
{
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentRange);
    HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/file.bin", HttpResponse::text("0123456789", 200, "application/octet-stream"));
    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/file.bin")));
    request.setRawHeader("Range", range);
    const Reply r = fetch(manager, request);
    QCOMPARE(r.status, status);
    QCOMPARE(r.body, body);
    QCOMPARE(r.contentRange, contentRange);
}

void TestHttpServer::answerShapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasLength");
    QTest::newRow("Range ignored") << "ignore" << 200 << true;
    QTest::newRow("no Content-Length") << "nolength" << 200 << false;
    QTest::newRow("slow body, ranged") << "slow" << 206 << true;
}

void TestHttpServer::answerShapes()
{
    QFETCH(QString, shape);
    QFETCH(int, status);
    QFETCH(bool, hasLength);
    const QByteArray body(3000, 'x');
    HttpResponse response = HttpResponse::text(body, 200, "application/octet-stream");
    response.ignoreRange = shape == "ignore";
    response.noContentLength = shape == "nolength";
    if (shape == "slow") {
        response.chunkSize = 500;
        response.chunkIntervalMs = 10;
    }
    HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/b", response);
    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/b")));
    if (shape != "nolength")
        request.setRawHeader("Range", "bytes=1000-2999");
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->hasRawHeader("Content-Length"), hasLength);
    QCOMPARE(reply->readAll().size(), status == 206 ? 2000 : 3000);
    if (shape == "slow")
        QVERIFY(clock.elapsed() >= 30);
    reply->deleteLater();
}

void TestHttpServer::stallAfterPartOfTheBody()
{
    HttpResponse response = HttpResponse::text(QByteArray(1000, 'y'), 200, "application/octet-stream");
    response.stallAfter = 100;
    HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/s", response);
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(server.url(QStringLiteral("/s"))));
    QByteArray got;
    connect(reply, &QIODevice::readyRead, reply, [&] { got += reply->readAll(); });
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), 100, 5000);
    QTest::qWait(200);
    QVERIFY(!reply->isFinished());
    QCOMPARE(got.size(), 100);
    reply->abort();
    reply->deleteLater();
}

void TestHttpServer::redirectIsFollowed()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/old", HttpResponse::redirect("/new"));
    server.route("GET", "/new", HttpResponse::text("moved here"));
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    const Reply r = fetch(manager, QNetworkRequest(server.url(QStringLiteral("/old"))));
    QCOMPARE(r.body, QByteArray("moved here"));
    // Qt's client now and then sends the first request twice on its kept-alive
    // connection; what counts is that the redirect was followed once.
    const QList<HttpRequest> requests = server.requests();
    QVERIFY(requests.size() >= 2);
    QCOMPARE(requests.first().path, QByteArray("/old"));
    QCOMPARE(requests.last().path, QByteArray("/new"));
    int followed = 0;
    for (const HttpRequest &q : requests)
        followed += q.path == "/new" ? 1 : 0;
    QCOMPARE(followed, 1);
}

void TestHttpServer::silentRouteMeetsClientTimeout()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.route("GET", "/silent", HttpResponse::never());
    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/silent")));
    request.setTransferTimeout(300);
    QElapsedTimer timer;
    timer.start();
    const Reply r = fetch(manager, request);
    QVERIFY(r.error != QNetworkReply::NoError);
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(server.requests().size(), 1);
}

void TestHttpServer::httpsNeedsTheTestAuthority()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestCertificate certificate;
    QString error;
    QVERIFY2(certificate.generate(dir.path(), &error), qPrintable(error));

    HttpTestServer server;
    server.setTls(certificate.certificate(), certificate.privateKey());
    QVERIFY(server.start());
    server.route("GET", "/secure", HttpResponse::text("secret"));
    QCOMPARE(server.url().scheme(), QStringLiteral("https"));

    QNetworkAccessManager manager;
    QNetworkRequest plain(server.url(QStringLiteral("/secure")));
    const Reply refused = fetch(manager, plain);
    QCOMPARE(refused.error, QNetworkReply::SslHandshakeFailedError);
    QVERIFY(refused.body.isEmpty());
    QVERIFY(server.requests().isEmpty());

    QNetworkRequest trusted(server.url(QStringLiteral("/secure")));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(certificate.caCertificate());
    trusted.setSslConfiguration(config);
    // A manager of its own: a manager keeps the outcome of its first
    // handshake with a peer.
    QNetworkAccessManager trustingManager;
    const Reply accepted = fetch(trustingManager, trusted);
    QCOMPARE(accepted.error, QNetworkReply::NoError);
    QCOMPARE(accepted.body, QByteArray("secret"));
    QCOMPARE(server.requests().size(), 1);
}

void TestHttpServer::cookiesAndMultipart()
{
    HttpTestServer server;
    QVERIFY(server.start());
    HttpResponse picture = HttpResponse::text("PNG", 200, "image/png");
    picture.setCookie("SID", "s1");
    server.route("GET", "/pic", picture);
    server.route("POST", "/upload", HttpResponse::text("ok"));

    QNetworkAccessManager manager;
    QCOMPARE(fetch(manager, QNetworkRequest(server.url(QStringLiteral("/pic")))).body, QByteArray("PNG"));
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"userId\""));
    field.setBody("u1");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"files\";filename=\"a.log\""));
    file.setBody("line\r\n--not a boundary\r\n");
    multi->append(field);
    multi->append(file);
    QNetworkReply *reply = manager.post(QNetworkRequest(server.url(QStringLiteral("/upload"))), multi);
    multi->setParent(reply);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    reply->deleteLater();

    const HttpRequest upload = server.requests().last();
    QCOMPARE(upload.cookie("SID"), QByteArray("s1"));
    QCOMPARE(upload.cookie("none"), QByteArray());
    const QList<HttpPart> parts = upload.parts();
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0).name, QByteArray("userId"));
    QCOMPARE(parts.at(0).body, QByteArray("u1"));
    QCOMPARE(parts.at(1).fileName, QByteArray("a.log"));
    QCOMPARE(parts.at(1).body, QByteArray("line\r\n--not a boundary\r\n"));
    QVERIFY(server.requests().first().parts().isEmpty());
}

VX_TEST_GUILESS_MAIN(TestHttpServer)
#include "tst_vxhttpserver.moc"
