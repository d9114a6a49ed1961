#include "../demopeer.h"

#include <vxtesting/testmain.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest>

namespace {

const QString kAppFolder = QStringLiteral(VX_TEST_SOURCE_DIR "/../..");

struct Answer
{
    int status = 0;
    QByteArray body;
};

Answer fetch(QNetworkAccessManager &net, const QByteArray &method, const QUrl &url,
             const QList<QPair<QByteArray, QByteArray>> &headers = {})
{
    QNetworkRequest request(url);
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    QNetworkReply *reply = net.sendCustomRequest(request, method, method == "POST" ? QByteArray("{}") : QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    Answer a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return a;
}

} // namespace

class TestDemoPeer : public QObject
{
    Q_OBJECT

    VxTesting::DemoPeer m_peer;
    QNetworkAccessManager m_net;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_peer.load(kAppFolder + QStringLiteral("/res/demo/httppeer.json"), kAppFolder, &error),
                 qPrintable(error));
        const QList<quint16> anyPorts{0, 0};
        QVERIFY2(m_peer.start(0, &anyPorts, &error), qPrintable(error));
        QVERIFY(m_peer.httpPort() != 0);
    }

    void routes_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withHeader");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("version ids") << QByteArray("GET") << "/getNewVersionIDs" << false << 200 << QByteArray("\"privacyPolicyID\":\"1\"");
        QTest::newRow("user agreement") << QByteArray("GET") << "/downloadUserAgreement" << false << 200 << QByteArray("%PDF-");
        QTest::newRow("privacy policy") << QByteArray("GET") << "/downloadPrivacyPolicy" << false << 200 << QByteArray("%%EOF");
        QTest::newRow("update query") << QByteArray("POST") << "/queryupdate" << true << 200 << QByteArray("lastestVersionDetailList");
        QTest::newRow("update query without its header") << QByteArray("POST") << "/queryupdate" << false << 400 << QByteArray();
        QTest::newRow("internet address") << QByteArray("GET") << "/ip" << false << 200 << QByteArray("203.0.113.7");
        QTest::newRow("menus") << QByteArray("GET") << "/menus" << false << 200 << QByteArray("MENU_ID");
        QTest::newRow("unknown path") << QByteArray("GET") << "/nothing" << false << 404 << QByteArray();
        QTest::newRow("wrong method") << QByteArray("POST") << "/ip" << false << 404 << QByteArray();
    }
    void routes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, withHeader);
        QFETCH(int, status);
        QFETCH(QByteArray, contains);
        QList<QPair<QByteArray, QByteArray>> headers;
        if (withHeader)
            headers.append(qMakePair(QByteArray("requestBody"), QByteArray("{\"versionID\":\"2.0.0\"}")));
        const Answer a = fetch(m_net, method, m_peer.http()->url(path), headers);
        QCOMPARE(a.status, status);
        QVERIFY(a.body.contains(contains));
    }

    void listensOnLoopbackOnly()
    {
        QCOMPARE(m_peer.http()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(m_peer.gatewayPorts().size(), 2);
        for (quint16 port : m_peer.gatewayPorts()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(socket.waitForConnected(2000));
        }
    }

    void filesOutsideTheApplicationFolderAreRefused()
    {
        QTemporaryDir dir;
        QFile config(dir.filePath(QStringLiteral("peer.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"routes":[{"path":"/x","file":"../../etc/passwd"}]})");
        config.close();
        VxTesting::DemoPeer peer;
        QString error;
        QVERIFY(!peer.load(config.fileName(), dir.path(), &error));
        QVERIFY(error.contains(QStringLiteral("inside the application folder")));
    }
};

VX_TEST_GUILESS_MAIN(TestDemoPeer)
#include "tst_demopeer.moc"
