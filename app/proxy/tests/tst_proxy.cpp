// The proxy settings (file, window, start-up, the login library's record)
// and the proxy test dialog against loopback peers.

#include <proxy/rkbuf.h>
#include <proxy/rkproxy.h>
#include <proxy/rkproxyview.h>
#include <proxy/rktestproxydlg.h>

#include <finance/rkframecodec.h>
#include <rkcore/rkcfg.h>
#include <vxappfolder/appfolder.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <webapiclient/rksimplecrypt.h>

#include <QAbstractButton>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFrame>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using namespace VxTesting;

Q_DECLARE_METATYPE(QNetworkProxy::ProxyType)

namespace {

QString cipher(const QString &plain)
{
    RkSimpleCrypt crypt(RkProxy::passwordKey());
    return crypt.encryptToString(plain);
}

QString decipher(const QString &text)
{
    RkSimpleCrypt crypt(RkProxy::passwordKey());
    return crypt.decryptToString(text);
}

void saveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VX_SHOTS");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// A market-data server on 127.0.0.1 that records what each connection sends
// and answers by hand.
class LoopbackPeer : public QTcpServer
{
public:
    LoopbackPeer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                clients.append(s);
                received.append(QByteArray());
                const int index = clients.size() - 1;
                connect(s, &QTcpSocket::readyRead, this, [this, s, index] { received[index] += s->readAll(); });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QTcpSocket *last() const { return clients.isEmpty() ? nullptr : clients.last(); }
    QByteArray lastReceived() const { return received.isEmpty() ? QByteArray() : received.last(); }

    QList<QTcpSocket *> clients;
    QList<QByteArray> received;
};

} // namespace

class TestProxy : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;

    QString proxyFile() const { return m_ws->appFilePath(QStringLiteral("config/proxy.ini")); }
    void writeProxyFile(const QByteArray &text)
    {
        QFile::remove(proxyFile());
        m_ws->writeFile(QStringLiteral("app/config/proxy.ini"), text);
    }
    QString log(RkTestProxyDlg &dialog) const
    {
        return child<QPlainTextEdit>(&dialog, "plainTextEdit")->toPlainText();
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        QVERIFY(m_ws->isValid());
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        qunsetenv("http_proxy");
        qunsetenv("all_proxy");
        qunsetenv("HTTP_PROXY");
        qunsetenv("ALL_PROXY");
    }

    void init()
    {
        QFile::remove(proxyFile());
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void cleanupTestCase() { m_ws.reset(); }

    // ---- the login library's record

    void loginRecord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("infos");
        QTest::addColumn<QNetworkProxy::ProxyType>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("password");

        const QJsonObject data{{"ip", "10.1.2.3"}, {"port", 1080}, {"userName", "ann"},
                               {"pwd", cipher(QStringLiteral("pw1"))}, {"filed", "x"}, {"type", 1}};
        const QByteArray record = QJsonDocument(QJsonObject{{"data", data}}).toJson();
        QTest::newRow("PROXY 0") << 0 << record << QNetworkProxy::NoProxy << QString() << 0 << QString();
        QTest::newRow("PROXY 1: HTTP") << 1 << record << QNetworkProxy::HttpProxy << "10.1.2.3" << 1080 << "pw1";
        QTest::newRow("PROXY 2: SOCKS5") << 2 << record << QNetworkProxy::Socks5Proxy << "10.1.2.3" << 1080 << "pw1";
        QTest::newRow("PROXY 3: system") << 3 << record << QNetworkProxy::DefaultProxy << "10.1.2.3" << 1080 << "pw1";
        QTest::newRow("bad JSON") << 2 << QByteArray("{\"data\":{\"ip\":") << QNetworkProxy::NoProxy << QString() << 0
                                  << QString();
        QTest::newRow("empty INFOS") << 2 << QByteArray() << QNetworkProxy::NoProxy << QString() << 0 << QString();
        QTest::newRow("not an object") << 1 << QByteArray("[1,2]") << QNetworkProxy::HttpProxy << QString() << 0
                                       << QString();
        QTest::newRow("plain pwd reads empty")
            << 2 << QByteArray("{\"data\":{\"ip\":\"h\",\"port\":9,\"pwd\":\"plain\"}}") << QNetworkProxy::Socks5Proxy << "h"
            << 9 << QString();
    }

    void loginRecord()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, infos);
        QFETCH(QNetworkProxy::ProxyType, type);
        const QNetworkProxy proxy = RkProxy::proxyFromLoginRecord(kind, infos);
        QCOMPARE(proxy.type(), type);
        if (type == QNetworkProxy::NoProxy)
            return;
        QTEST(proxy.hostName(), "host");
        QTEST(int(proxy.port()), "port");
        QTEST(proxy.password(), "password");
        if (!proxy.hostName().isEmpty() && proxy.port() == 1080)
            QCOMPARE(proxy.user(), QStringLiteral("ann"));
    }

    void loginRecordApplied()
    {
        // Through the framework configuration, as QSettings writes the JSON.
        RkGlobalSpaceScope global;
        const QString path = RkCfg::instance()->path(QStringLiteral("Proxy.ini"));
        m_ws->writeFile(QDir(m_ws->path()).relativeFilePath(path),
                        "[General]\nPROXY=2\n"
                        "INFOS=\"{\\\"data\\\":{\\\"ip\\\":\\\"proxy.lan\\\",\\\"port\\\":3128}}\"\n");
        RkProxy::applyLoginRecord();
        const QNetworkProxy applied = QNetworkProxy::applicationProxy();
        QCOMPARE(applied.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(applied.hostName(), QStringLiteral("proxy.lan"));
        QCOMPARE(applied.port(), quint16(3128));

        QFile::remove(path);
        RkProxy::applyLoginRecord();
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void passwordKeySetting()
    {
        const quint64 builtIn = RkProxy::passwordKey();
        const QString stored = cipher(QStringLiteral("pw9"));
        m_ws->writeFile(QStringLiteral("cfg/global/proxy.ini"), "[Security]\npasswordKey=0x1234abcd\n");
        QCOMPARE(RkProxy::passwordKey(), Q_UINT64_C(0x1234abcd));
        // A password ciphered under another key is not read as the password.
        const QByteArray infos = "{\"data\":{\"ip\":\"h\",\"pwd\":\"" + stored.toUtf8() + "\"}}";
        QCOMPARE(RkProxy::proxyFromLoginRecord(1, infos).password(), QString());
        m_ws->writeFile(QStringLiteral("cfg/global/proxy.ini"), "[Security]\npasswordKey=nonsense\n");
        QCOMPARE(RkProxy::passwordKey(), builtIn);
        QCOMPARE(RkProxy::proxyFromLoginRecord(1, infos).password(), QStringLiteral("pw9"));
        QFile::remove(m_ws->filePath(QStringLiteral("cfg/global/proxy.ini")));
    }

    // ---- start-up and the settings file

    void initAppliesStoredKind_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QNetworkProxy::ProxyType>("type");
        QTest::addColumn<QString>("host");

        QTest::newRow("no file") << QByteArray() << QNetworkProxy::NoProxy << QString();
        QTest::newRow("socks") << QByteArray("[General]\ncurrentProxyType=Sock5Proxy\n[Sock5Proxy]\nhostName=s.lan\nport=1080\n")
                               << QNetworkProxy::Socks5Proxy << "s.lan";
        QTest::newRow("unknown kind: HTTP from its section")
            << QByteArray("[General]\ncurrentProxyType=Office\n[Office]\nhostName=o.lan\nport=8080\n")
            << QNetworkProxy::HttpProxy << "o.lan";
    }

    void initAppliesStoredKind()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, host);
        if (!file.isEmpty())
            writeProxyFile(file);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("before"), 1));
        RkProxy::init();
        QTest::qWait(500);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("before"));
        QTRY_COMPARE_WITH_TIMEOUT(QNetworkProxy::applicationProxy().hostName(), host, 2000);
        QTEST(QNetworkProxy::applicationProxy().type(), "type");
    }

    void untouchedWindowWritesNoProxy()
    {
        QDir(m_ws->appFilePath(QStringLiteral("config"))).removeRecursively();
        RkProxyView view;
        QVERIFY(child<QRadioButton>(&view, "rbNoProxy")->isChecked());
        QVERIFY(!child<QFrame>(&view, "fmSetting")->isEnabled());
        saveShot(&view, QStringLiteral("proxyview"));
        QTest::mouseClick(child<QPushButton>(&view, "pbOk"), Qt::LeftButton);
        QFile file(proxyFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().trimmed(), QByteArray("[General]\ncurrentProxyType=NoProxy"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void kindsKeepTheirSections()
    {
        writeProxyFile("[General]\ncurrentProxyType=HttpProxy\n"
                       "[HttpProxy]\nhostName=h.lan\nport=8080\nuser=hu\npassword=" + cipher("hpw").toUtf8() + "\n"
                       "[Sock5Proxy]\nhostName=s.lan\nport=0\nuser=su\npassword=" + cipher("spw").toUtf8() + "\n");
        RkProxyView view;
        auto *host = child<QLineEdit>(&view, "leHostName");
        auto *port = child<QLineEdit>(&view, "lePort");
        auto *user = child<QLineEdit>(&view, "leUser");
        auto *password = child<QLineEdit>(&view, "lePassword");
        QVERIFY(child<QRadioButton>(&view, "rbHttp")->isChecked());
        QVERIFY(child<QFrame>(&view, "fmSetting")->isEnabled());
        QCOMPARE(host->text(), QStringLiteral("h.lan"));
        QCOMPARE(port->text(), QStringLiteral("8080"));
        QCOMPARE(password->text(), QStringLiteral("hpw"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);

        // Unsaved edits of one kind are lost when switching; port 0 shows empty.
        host->setText(QStringLiteral("edited"));
        child<QRadioButton>(&view, "rbSock5")->click();
        QCOMPARE(host->text(), QStringLiteral("s.lan"));
        QCOMPARE(port->text(), QString());
        QCOMPARE(user->text(), QStringLiteral("su"));
        QCOMPARE(password->text(), QStringLiteral("spw"));
        child<QRadioButton>(&view, "rbHttp")->click();
        QCOMPARE(host->text(), QStringLiteral("h.lan"));

        // Saving the system kind keeps both sections.
        child<QRadioButton>(&view, "rbSystem")->click();
        QVERIFY(!child<QFrame>(&view, "fmSetting")->isEnabled());
        QTest::mouseClick(child<QPushButton>(&view, "pbOk"), Qt::LeftButton);
        QSettings file(proxyFile(), QSettings::IniFormat);
        QCOMPARE(file.value("currentProxyType").toString(), QStringLiteral("SystemProxy"));
        QCOMPARE(file.value("HttpProxy/hostName").toString(), QStringLiteral("h.lan"));
        QCOMPARE(file.value("Sock5Proxy/hostName").toString(), QStringLiteral("s.lan"));

        RkProxyView again;
        QVERIFY(again.findChild<QRadioButton *>("rbSystem")->isChecked());
        again.findChild<QRadioButton *>("rbHttp")->click();
        QCOMPARE(again.findChild<QLineEdit *>("leHostName")->text(), QStringLiteral("h.lan"));
    }

    void saveFromForm()
    {
        // A plain password of an older file is used and ciphered at the next
        // OK; an empty port is saved as 0; the other section stays.
        writeProxyFile("[General]\ncurrentProxyType=Sock5Proxy\n"
                       "[Sock5Proxy]\nhostName=s.lan\nport=1080\nuser=su\npassword=plainpw\n"
                       "[HttpProxy]\nhostName=h.lan\nport=8080\n");
        RkProxyView view;
        QCOMPARE(view.findChild<QLineEdit *>("lePassword")->text(), QStringLiteral("plainpw"));
        QCOMPARE(RkProxyView::proxyForType(QStringLiteral("Sock5Proxy")).password(), QStringLiteral("plainpw"));
        view.findChild<QLineEdit *>("lePort")->clear();
        view.findChild<QLineEdit *>("leUser")->setText(QStringLiteral(" spaced "));
        QTest::mouseClick(view.findChild<QPushButton *>("pbOk"), Qt::LeftButton);

        QSettings file(proxyFile(), QSettings::IniFormat);
        const QString stored = file.value("Sock5Proxy/password").toString();
        QVERIFY(stored != QLatin1String("plainpw"));
        QCOMPARE(decipher(stored), QStringLiteral("plainpw"));
        QCOMPARE(file.value("Sock5Proxy/port").toInt(), 0);
        QCOMPARE(file.value("Sock5Proxy/user").toString(), QStringLiteral(" spaced "));
        QCOMPARE(file.value("HttpProxy/port").toInt(), 8080);
        const QNetworkProxy applied = QNetworkProxy::applicationProxy();
        QCOMPARE(applied.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(applied.password(), QStringLiteral("plainpw"));
        QCOMPARE(applied.port(), quint16(0));
    }

    void unknownKindChecksNothing()
    {
        writeProxyFile("[General]\ncurrentProxyType=Office\n[Office]\nhostName=o.lan\n");
        RkProxyView view;
        QVERIFY(view.findChild<QRadioButton *>("rbNoProxy")->isChecked());
        QVERIFY(!view.findChild<QFrame *>("fmSetting")->isEnabled());
        QCOMPARE(view.findChild<QLineEdit *>("leHostName")->text(), QString());
    }

    void systemKind()
    {
        RkProxyView view;
        auto *system = view.findChild<QRadioButton *>("rbSystem");
        qputenv("http_proxy", "http://sys.lan:3130");
        system->click();
        QCOMPARE(view.findChild<QLineEdit *>("leHostName")->text(), QStringLiteral("sys.lan"));
        QCOMPARE(view.findChild<QLineEdit *>("lePort")->text(), QStringLiteral("3130"));
        QTest::mouseClick(view.findChild<QPushButton *>("pbOk"), Qt::LeftButton);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("sys.lan"));
        qunsetenv("http_proxy");

        // Without a system proxy the fields stay empty and nothing is proxied.
        RkProxyView other;
        other.findChild<QRadioButton *>("rbSystem")->click();
        QCOMPARE(other.findChild<QLineEdit *>("leHostName")->text(), QString());
        QTest::mouseClick(other.findChild<QPushButton *>("pbOk"), Qt::LeftButton);
        QVERIFY(QNetworkProxy::applicationProxy().hostName().isEmpty());
        QVERIFY(QNetworkProxy::applicationProxy().type() == QNetworkProxy::NoProxy
                || QNetworkProxy::applicationProxy().type() == QNetworkProxy::DefaultProxy);
    }

    void windowsAndCancel()
    {
        // Two windows are independent; the one confirmed last decides.
        RkProxy::showSettingsView();
        RkProxy::showSettingsView();
        QList<RkProxyView *> views;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *v = qobject_cast<RkProxyView *>(w))
                views.append(v);
        }
        QCOMPARE(views.size(), 2);
        QPointer<RkProxyView> first = views.at(0), second = views.at(1);
        QCOMPARE(first->windowTitle(), QStringLiteral("代理设置"));
        first->findChild<QRadioButton *>("rbHttp")->click();
        first->findChild<QLineEdit *>("leHostName")->setText(QStringLiteral("first.lan"));
        second->findChild<QRadioButton *>("rbSock5")->click();
        second->findChild<QLineEdit *>("leHostName")->setText(QStringLiteral("second.lan"));
        QTest::mouseClick(second->findChild<QPushButton *>("pbOk"), Qt::LeftButton);
        QTest::mouseClick(first->findChild<QPushButton *>("pbOk"), Qt::LeftButton);
        QTRY_VERIFY(!first && !second); // deleted on close
        QCOMPARE(RkProxyView::readProxyType(), QStringLiteral("HttpProxy"));
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("first.lan"));

        // Cancel and the test button change neither the file nor the proxy.
        const QByteArray before = [&] { QFile f(proxyFile()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        RkProxyView view;
        view.findChild<QRadioButton *>("rbSock5")->click();
        view.findChild<QLineEdit *>("leHostName")->setText(QStringLiteral("tested.lan"));
        ModalResponder responder;
        QString tested;
        responder.answerNext([&](QWidget *w) {
            auto *dialog = qobject_cast<RkTestProxyDlg *>(w);
            if (dialog) {
                tested = dialog->proxy().hostName();
                saveShot(dialog, QStringLiteral("testproxydlg"));
            }
            w->close();
        });
        QTest::mouseClick(view.findChild<QPushButton *>("pbTest"), Qt::LeftButton);
        QCOMPARE(tested, QStringLiteral("tested.lan"));
        QTest::mouseClick(view.findChild<QPushButton *>("pbCancel"), Qt::LeftButton);
        const QByteArray after = [&] { QFile f(proxyFile()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        QCOMPARE(after, before);
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("first.lan"));
    }

    // ---- the test dialog

    void bufferRendersDebugText()
    {
        RkBuf buf;
        buf.debug() << "disconnect error:" << QStringLiteral("Connection refused");
        QCOMPARE(buf.text(), QByteArray("disconnect error: \"Connection refused\" "));
        buf.debug() << 7;
        QCOMPARE(buf.text(), QByteArray("disconnect error: \"Connection refused\" 7 "));
    }

    void dialogShowsProxy()
    {
        RkTestProxyDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("代理测试"));
        QCOMPARE(dialog.findChild<QLineEdit *>("leSocketPort")->text(), QStringLiteral("8110"));
        QVERIFY(!dialog.findChild<QLineEdit *>("leUrl")->text().isEmpty());
        dialog.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("p.lan"), 3128, "u", "secretpw"));
        const QString text = log(dialog);
        QVERIFY2(text.contains(QStringLiteral("user selected proxy:")) && text.contains(QStringLiteral("HttpProxy"))
                     && text.contains(QStringLiteral("p.lan")) && text.contains(QStringLiteral("3128")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("secretpw")));
        QVERIFY(text.contains(QString(54, QLatin1Char('-'))));
        dialog.findChild<QPushButton *>("pbClear")->click();
        QVERIFY(log(dialog).isEmpty());
    }

    void emptyFieldsAsk_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("url") << "leUrl" << "pbVisit" << "please input url";
        QTest::newRow("host") << "leSocketHost" << "pbConnect" << "host name or port is empty!";
        QTest::newRow("port") << "leSocketPort" << "pbConnect" << "host name or port is empty!";
    }

    void emptyFieldsAsk()
    {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, text);
        RkTestProxyDlg dialog;
        dialog.findChild<QLineEdit *>(field)->clear();
        ModalResponder responder;
        responder.clickStandardButton(QMessageBox::Ok);
        dialog.findChild<QPushButton *>(button)->click();
        QCOMPARE(responder.seenTexts(), QStringList{text});
        QCOMPARE(responder.seenTitles(), QStringList{QStringLiteral("代理测试")});
        QVERIFY(log(dialog).isEmpty());
    }

    void httpThroughLoopbackProxy()
    {
        HttpTestServer proxy; // answers absolute-form requests as an HTTP proxy would
        QVERIFY(proxy.start());
        proxy.route("GET", "http://proxied.test/page", HttpResponse::text("ok"));
        proxy.route("GET", "http://proxied.test/slow", HttpResponse::never());

        RkTestProxyDlg dialog;
        dialog.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));
        auto *url = dialog.findChild<QLineEdit *>("leUrl");
        auto *visit = dialog.findChild<QPushButton *>("pbVisit");
        url->setText(QStringLiteral("proxied.test/page")); // no scheme: http
        visit->click();
        QVERIFY(!visit->isEnabled()); // one test at a time
        QTRY_VERIFY_WITH_TIMEOUT(visit->isEnabled(), 5000);
        QVERIFY2(log(dialog).contains(QStringLiteral("visit proxied.test/page Successed!")), qPrintable(log(dialog)));
        QCOMPARE(proxy.requests().size(), 1);
        QCOMPARE(proxy.requests().first().target, QByteArray("http://proxied.test/page"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        url->setText(QStringLiteral("http://proxied.test/missing"));
        visit->click();
        QTRY_VERIFY_WITH_TIMEOUT(visit->isEnabled(), 5000);
        QVERIFY(log(dialog).contains(QStringLiteral("visit http://proxied.test/missing Error:")));

        // Closing the dialog during a test that never ends is safe.
        auto *other = new RkTestProxyDlg;
        other->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));
        other->findChild<QLineEdit *>("leUrl")->setText(QStringLiteral("http://proxied.test/slow"));
        other->findChild<QPushButton *>("pbVisit")->click();
        QTRY_COMPARE(proxy.requests().size(), 3);
        delete other;
        QTest::qWait(50);
    }

    void validationAnswer_data()
    {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("answer");
        // C = the last 24 bytes; S = C[0..16); K = text (9) + C[16..23).
        QByteArray seed;
        for (int i = 0; i < 24; ++i)
            seed.append(char(i + 1));
        QTest::newRow("24 bytes")
            << seed << QByteArray("ABCDEFGHI")
            << QByteArray::fromHex("000000180104"
                                   "0041" "0084" "00c9" "0110" "0159" "01a4" "01f1" "0240" "0291"
                                   "00aa" "00c6" "00e4" "0104" "0126" "014a" "0170");
        QTest::newRow("longer packet: its tail")
            << QByteArray(5, '\xff') + seed << QByteArray("ABCDEFGHI")
            << QByteArray::fromHex("000000180104"
                                   "0041" "0084" "00c9" "0110" "0159" "01a4" "01f1" "0240" "0291"
                                   "00aa" "00c6" "00e4" "0104" "0126" "014a" "0170");
        QTest::newRow("high bytes") << QByteArray(24, '\xff') << QByteArray("zzzzzzzzz")
                                    << QByteArray::fromHex("000000180104") + QByteArray::fromHex("7986").repeated(9)
                                           + QByteArray::fromHex("fe01").repeated(7);
    }

    void validationAnswer()
    {
        QFETCH(QByteArray, packet);
        QFETCH(QByteArray, text);
        LoopbackPeer peer;
        RkTestProxyDlg dialog;
        dialog.setVerificationText(text);
        dialog.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        dialog.findChild<QLineEdit *>("leSocketHost")->setText(QStringLiteral("127.0.0.1"));
        dialog.findChild<QLineEdit *>("leSocketPort")->setText(QString::number(peer.serverPort()));
        dialog.findChild<QPushButton *>("pbConnect")->click();
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived(), RkFinance::greeting(), 5000);
        peer.last()->write(packet);
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived().size(), 4 + 38, 5000);
        QTEST(peer.lastReceived().mid(4), "answer");
        QVERIFY(log(dialog).contains(QStringLiteral("send validate package,size:38 ==>")));
    }

    void tcpConversation()
    {
        LoopbackPeer peer;
        RkTestProxyDlg dialog;
        dialog.setHeartbeatInterval(60);
        dialog.setVerificationText("TESTKEY09");
        dialog.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        dialog.findChild<QLineEdit *>("leSocketHost")->setText(QStringLiteral("127.0.0.1"));
        dialog.findChild<QLineEdit *>("leSocketPort")->setText(QString::number(peer.serverPort()));
        auto *connectButton = dialog.findChild<QPushButton *>("pbConnect");
        connectButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived(), RkFinance::greeting(), 5000);
        QVERIFY(log(dialog).contains(QStringLiteral("has connected")));

        // A first packet too short to hold a seed: a red line, no answer.
        peer.last()->write(QByteArray(10, 'x'));
        QTRY_VERIFY(log(dialog).contains(QStringLiteral("recv size::10 ==> ") + QString::fromLatin1(QByteArray(10, 'x').toHex())));
        QVERIFY(log(dialog).contains(QStringLiteral("too short")));
        QTest::qWait(100);
        QCOMPARE(peer.lastReceived(), RkFinance::greeting());

        // The seed: the validation answer.
        const QByteArray seed = QByteArray("0123456789abcdefghijklmnopqrstuvwx");
        peer.last()->write(seed);
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived(), RkFinance::greeting() + RkFinance::verificationAnswer(seed, "TESTKEY09"), 5000);

        // Packets that are neither the accepted frame nor a heartbeat are
        // only logged.
        peer.last()->write(QByteArray::fromHex("00000005010400000000"));
        QTRY_VERIFY(log(dialog).contains(QStringLiteral("recv size::10")));
        QTest::qWait(100);
        QCOMPARE(peer.lastReceived().size(), 4 + 38);

        // Accepted: the first heartbeat at once, then one per answered heartbeat.
        peer.received.last().clear();
        peer.last()->write(RkFinance::verificationConfirmation());
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived(), RkFinance::heartbeatFrame(), 5000);
        QVERIFY(log(dialog).contains(QStringLiteral("verfy successed")));
        QVERIFY(log(dialog).contains(QStringLiteral("send heartbeat:1")));
        peer.last()->write(RkFinance::heartbeatFrame());
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived(), RkFinance::heartbeatFrame().repeated(2), 5000);
        QVERIFY(log(dialog).contains(QStringLiteral("send heartbeat:2")));
        QTest::qWait(200); // no heartbeat without an answer
        QCOMPARE(peer.lastReceived(), RkFinance::heartbeatFrame().repeated(2));

        // A second "连接" closes the first connection and starts afresh.
        connectButton->click();
        QVERIFY(log(dialog).contains(QStringLiteral("disconnect from host...")));
        QVERIFY(log(dialog).contains(QStringLiteral("disconnected!")));
        QTRY_COMPARE_WITH_TIMEOUT(peer.clients.size(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived(), RkFinance::greeting(), 5000);
        peer.last()->write(seed);
        QTRY_COMPARE_WITH_TIMEOUT(peer.lastReceived().size(), 4 + 38, 5000);
        peer.last()->write(RkFinance::verificationConfirmation());
        QTRY_VERIFY(log(dialog).count(QStringLiteral("send heartbeat:1")) == 2);

        // The peer goes away: logged.
        peer.last()->disconnectFromHost();
        QTRY_VERIFY(log(dialog).contains(QStringLiteral("has disconnected")));
        saveShot(&dialog, QStringLiteral("testproxydlg-log"));
    }

    void connectionRefused()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        RkTestProxyDlg dialog;
        dialog.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        dialog.findChild<QLineEdit *>("leSocketHost")->setText(QStringLiteral("127.0.0.1"));
        dialog.findChild<QLineEdit *>("leSocketPort")->setText(QString::number(port));
        dialog.findChild<QPushButton *>("pbConnect")->click();
        QTRY_VERIFY_WITH_TIMEOUT(log(dialog).contains(QStringLiteral("proxy test error:")), 5000);
    }
};

VX_TEST_MAIN(TestProxy)

#include "tst_proxy.moc"
