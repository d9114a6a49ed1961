// The data terminal's login form, its remembered-user store, the
// verification strip and the login dialog, against the loopback HTTP server.

#include <login/rklogindialog.h>
#include <login/rkloginsettings.h>
#include <login/rkloginui.h>
#include <login/rkloopwidget.h>
#include <login/rkverifycodeframe.h>

#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>
#include <webapiclient/rksimplecrypt.h>
#include <widgetparts/rkanimationstackedwidget.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace VxTesting;

namespace {

const char kAppKey[] = "K3Y0123456789ABCDEFGHIJKLMNOPQRS";

QByteArray pngBytes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

template<typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

class TestLoginForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    RkCore *core() const { return RkCore::instance(); }
    QVariant stored(const QString &name, const char *key) const
    {
        RkGlobalSpaceScope global;
        return core()->value(login::userInfoKey(name, QLatin1String(key)));
    }
    // A remembered user as an earlier successful login left it.
    void remember(const QString &name, const QByteArray &prikey, bool savepwd, bool autoLogin)
    {
        RkCfg::instance()->toGlobalSpace();
        core()->loginSucess(name);
        core()->setValue(login::userInfoKey(name, "username"), name);
        core()->setValue(login::userInfoKey(name, "prikey"), prikey);
        core()->setValue(login::userInfoKey(name, "savepwd"), savepwd);
        core()->setValue(login::userInfoKey(name, "auto"), autoLogin);
    }
    void setRebootFlag(const QString &name, bool flag)
    {
        RkCfg::instance()->toUserSpace(name);
        core()->setValue(QStringLiteral("UserInfo.ini:reboot/flag"), flag);
        RkCfg::instance()->toGlobalSpace();
    }
    bool rebootFlag(const QString &name)
    {
        RkCfg::instance()->toUserSpace(name);
        const bool flag = core()->value(QStringLiteral("UserInfo.ini:reboot/flag"), false).toBool();
        RkCfg::instance()->toGlobalSpace();
        return flag;
    }
    void clearStore()
    {
        RkCfg::instance()->toGlobalSpace();
        QDir(RkCfg::instance()->rootPath()).removeRecursively();
    }
    void fetchToken()
    {
        RkAppConfig *config = RkAppConfig::instance();
        if (!config->getAppToken().isEmpty())
            return;
        m_server.route("POST", "/user/access/token",
                       HttpResponse::text(R"({"result":{"data":{"token":"APPTOKEN1","duration":600}}})", 200,
                                          "application/json"));
        QSignalSpy changed(config, &RkAppConfig::signalAppTokenChanged);
        config->requestAppToken();
        QVERIFY(changed.wait(5000));
    }
    static void fill(RkLoginUI &form, const QString &user, const QString &password)
    {
        child<QLineEdit>(&form, "userNameEd")->setText(user);
        child<QLineEdit>(&form, "password")->setText(password);
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        const QByteArray host = "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
        m_ws->writeFile(QStringLiteral("app/res/rkcfg/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n[User]\nhost=" + host + "\n[Mode]\ndebug=true\n"
                              "[UserInfo]\nparam=\"{\\\"userId\\\":\\\"%1\\\",\\\"prodId\\\":\\\"%2\\\"}\"\n"
                              "[COMPOSITEBOARD_LIST]\npath=/pad/list\n");
        RkServiceConfig::instance()->setTransferTimeout(2000);
        RkAppConfig::instance()->setRetryDelays(600000, 600000);
    }
    void cleanupTestCase()
    {
        m_ws.reset();
    }
    void init()
    {
        clearStore();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    // Checking auto login checks remember-password; unchecking remember
    // unchecks auto login and forgets the password. Flags are written only
    // for a remembered login name.
    void boxFlags_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("written");
        QTest::newRow("remembered name") << "ann" << true;
        QTest::newRow("other case") << "Ann" << false;
        QTest::newRow("new name") << "bob" << false;
    }
    void boxFlags()
    {
        QFETCH(QString, typed);
        QFETCH(bool, written);
        remember(QStringLiteral("ann"), login::encipherPassword(QStringLiteral("pw1")), true, false);
        RkLoginUI form;
        fill(form, typed, QStringLiteral("pw1"));
        auto *autoBox = child<QCheckBox>(&form, "autologinCheck");
        auto *saveBox = child<QCheckBox>(&form, "saveCheck");
        saveBox->setChecked(false);
        autoBox->click();
        QVERIFY(autoBox->isChecked());
        QVERIFY(saveBox->isChecked());
        QCOMPARE(stored("ann", "auto").toBool(), written);
        saveBox->click();
        QVERIFY(!saveBox->isChecked());
        QVERIFY(!autoBox->isChecked());
        QCOMPARE(stored("ann", "savepwd").toBool(), !written);
        QCOMPARE(login::rememberedPassword(QStringLiteral("ann")).isEmpty(), written);
    }

    // A successful answer saves the login under the service's login name;
    // the password only while it is to be remembered.
    void saveLogin_data()
    {
        QTest::addColumn<bool>("savePassword");
        QTest::addColumn<bool>("autoLogin");
        QTest::newRow("remember, auto") << true << true;
        QTest::newRow("remember") << true << false;
        QTest::newRow("forget") << false << false;
    }
    void saveLogin()
    {
        QFETCH(bool, savePassword);
        QFETCH(bool, autoLogin);
        // An earlier remembered password is replaced or removed.
        remember(QStringLiteral("ann01"), login::encipherPassword(QStringLiteral("old")), true, false);
        RkCfg::instance()->toUserSpace(QStringLiteral("ann01"));
        RkCfg::instance()->setValue(QStringLiteral("webversion"), QStringLiteral("3"));
        RkCfg::instance()->toGlobalSpace();
        RkLoginUI form;
        fill(form, QStringLiteral(" Ann "), QStringLiteral(" s3cret "));
        child<QCheckBox>(&form, "saveCheck")->setChecked(savePassword);
        child<QCheckBox>(&form, "autologinCheck")->setChecked(autoLogin);
        QSignalSpy ok(&form, &RkLoginUI::signalLoginOK);
        USERINFO user;
        user.logName = QStringLiteral("ann01");
        user.userSts = 0;
        form.slotDisposeLoginRes(user, QString());
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first().first().value<USERINFO>().logName, QStringLiteral("ann01"));
        QCOMPARE(RkCfg::instance()->spaceName(), QStringLiteral("ann01"));
        QCOMPARE(stored("ann01", "username").toString(), QStringLiteral("Ann"));
        QCOMPARE(stored("ann01", "auto").toBool(), autoLogin);
        QCOMPARE(stored("ann01", "savepwd").toBool(), savePassword);
        QCOMPARE(stored("ann01", "prikey").isValid(), savePassword);
        QCOMPARE(RkCfg::instance()->value(QStringLiteral("webversion")).toString(), QString());
        QCOMPARE(login::rememberedPassword(QStringLiteral("ann01")),
                 savePassword ? QStringLiteral("s3cret") : QString());
    }

    // Return runs the login even while the button is disabled; without an
    // application token the login client answers with its failure text.
    void returnBeforeToken()
    {
        QVERIFY(RkAppConfig::instance()->getAppToken().isEmpty());
        RkLoginDialog dialog;
        RkLoginUI *form = dialog.loginUi();
        fill(*form, QStringLiteral("ann"), QStringLiteral("pw"));
        QVERIFY(!child<QPushButton>(form, "login_btn")->isEnabled());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(form, Qt::Key_Return);
        QCOMPARE(child<QLabel>(form, "errorLabel")->text(), QString::fromUtf8("登录失败，稍后再试..."));
    }

    // restore: what the form shows, whether it logs in by itself (at most
    // once per form, from restore or from the first token change after it)
    // and the reboot flag afterwards. Rows without a token come first: the
    // token, once fetched, stays for the process.
    void restore_data()
    {
        QTest::addColumn<bool>("tokenBefore");
        QTest::addColumn<int>("prikey"); // 0 none, 1 own key, 2 another key
        QTest::addColumn<bool>("savepwd");
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QList<int>>("logins"); // after restore, 1st and 2nd token change
        QTest::addColumn<bool>("rebootAfter");
        QTest::newRow("auto, token after") << false << 1 << true << true << false << true << QList<int>{0, 1, 1} << false;
        QTest::newRow("auto, reboot") << false << 1 << true << true << true << true << QList<int>{0, 0, 0} << false;
        QTest::newRow("not remembered") << false << 1 << false << true << true << false << QList<int>{0, 0, 0} << true;
        QTest::newRow("no auto") << false << 1 << true << false << false << true << QList<int>{0, 0, 0} << false;
        QTest::newRow("foreign key") << false << 2 << true << true << false << false << QList<int>{0, 0, 0} << false;
        QTest::newRow("no password") << false << 0 << true << true << false << false << QList<int>{0, 0, 0} << false;
        QTest::newRow("auto, token before") << true << 1 << true << true << false << true << QList<int>{1, 1, 1} << false;
    }
    void restore()
    {
        QFETCH(bool, tokenBefore);
        QFETCH(int, prikey);
        QFETCH(bool, savepwd);
        QFETCH(bool, autoLogin);
        QFETCH(bool, reboot);
        QFETCH(bool, filled);
        QFETCH(QList<int>, logins);
        QFETCH(bool, rebootAfter);
        if (tokenBefore)
            fetchToken();
        QCOMPARE(RkAppConfig::instance()->getAppToken().isEmpty(), !tokenBefore);
        RkSimpleCrypt foreign(Q_UINT64_C(0x1122334455667788));
        const QByteArray cipher = prikey == 0 ? QByteArray()
            : prikey == 1                     ? login::encipherPassword(QStringLiteral("pw1"))
                                              : foreign.encryptToByteArray(QByteArray("pw1"));
        remember(QStringLiteral("old"), login::encipherPassword(QStringLiteral("x")), true, true);
        remember(QStringLiteral("ann"), cipher, savepwd, autoLogin);
        setRebootFlag(QStringLiteral("ann"), reboot);

        RkLoginUI form;
        QSignalSpy requests(&form, &RkLoginUI::signalLogining);
        form.restore();
        QCOMPARE(RkCfg::instance()->isGlobalSpace(), true);
        QCOMPARE(child<QLineEdit>(&form, "userNameEd")->text(), QStringLiteral("ann"));
        QCOMPARE(child<QLineEdit>(&form, "password")->text(), filled ? QStringLiteral("pw1") : QString());
        QCOMPARE(child<QCheckBox>(&form, "saveCheck")->isChecked(), filled && savepwd);
        QCOMPARE(child<QCheckBox>(&form, "autologinCheck")->isChecked(), filled && autoLogin);
        QCOMPARE(requests.count(), logins.at(0));
        emit RkAppConfig::instance()->signalAppTokenChanged();
        QCOMPARE(requests.count(), logins.at(1));
        emit RkAppConfig::instance()->signalAppTokenChanged();
        QCOMPARE(requests.count(), logins.at(2));
        if (!requests.isEmpty()) {
            const LOGIN sent = requests.first().first().value<LOGIN>();
            QCOMPARE(sent.account, QStringLiteral("ann"));
            QCOMPARE(sent.password, QStringLiteral("pw1"));
            QCOMPARE(sent.verifyCode, QString());
            QCOMPARE(sent.spareNumber, -1);
        }
        QCOMPARE(rebootFlag(QStringLiteral("ann")), rebootAfter);
    }

    // A refusal shows the service's message for a while, clears the password
    // and keeps the user name; a second press while busy sends nothing.
    void refusalAndBusy()
    {
        RkLoginUI form;
        form.setErrorDisplayTime(150);
        emit RkAppConfig::instance()->signalAppTokenChanged();
        fill(form, QStringLiteral("ann"), QStringLiteral("pw"));
        auto *button = child<QPushButton>(&form, "login_btn");
        QVERIFY(button->isEnabled());
        QSignalSpy requests(&form, &RkLoginUI::signalLogining);
        button->click();
        QVERIFY(form.isBusy());
        QCOMPARE(button->text(), QString::fromUtf8("正在登录"));
        QVERIFY(!button->isEnabled());
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(requests.count(), 1);

        form.show();
        USERINFO refused;
        refused.userSts = 3;
        form.slotDisposeLoginRes(refused, QStringLiteral("wrong password"));
        auto *error = child<QLabel>(&form, "errorLabel");
        QCOMPARE(error->text(), QStringLiteral("wrong password"));
        QVERIFY(error->isVisible());
        QCOMPARE(child<QLineEdit>(&form, "userNameEd")->text(), QStringLiteral("ann"));
        QCOMPARE(child<QLineEdit>(&form, "password")->text(), QString());
        QCOMPARE(button->text(), QString::fromUtf8("登录"));
        QVERIFY(!button->isEnabled());
        QVERIFY(!form.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!error->isVisible(), 2000);
        QVERIFY(stored("ann", "username").isNull());
    }

    // The form applies the login record's proxy to the whole application.
    void networkProxy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("infos");
        QTest::addColumn<int>("type");
        const QByteArray record = R"({"data":{"ip":"127.0.0.9","port":1080,"userName":"u1"}})";
        QTest::newRow("socks5") << 2 << record << int(QNetworkProxy::Socks5Proxy);
        QTest::newRow("http") << 1 << record << int(QNetworkProxy::HttpProxy);
        QTest::newRow("none") << 0 << record << int(QNetworkProxy::NoProxy);
        QTest::newRow("empty record") << 2 << QByteArray() << int(QNetworkProxy::NoProxy);
    }
    void networkProxy()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, infos);
        QFETCH(int, type);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("stale"), 1));
        RkCfg::instance()->toGlobalSpace();
        core()->setValue(QStringLiteral("Proxy.ini:PROXY"), kind);
        core()->setValue(QStringLiteral("Proxy.ini:INFOS"), QString::fromUtf8(infos));
        RkLoginUI form;
        form.setNetworkProxy();
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(int(proxy.type()), type);
        if (type != QNetworkProxy::NoProxy) {
            QCOMPARE(proxy.hostName(), QStringLiteral("127.0.0.9"));
            QCOMPARE(proxy.port(), quint16(1080));
            QCOMPARE(proxy.user(), QStringLiteral("u1"));
        }
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    void verifyStrip()
    {
        RkVerifyCodeFrame frame;
        auto *edit = child<QLineEdit>(&frame, "codeEdit");
        QTest::keyClicks(edit, QStringLiteral("abcde"));
        QCOMPARE(edit->text(), QStringLiteral("abcd"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Code"));
        QSignalSpy urls(&frame, &RkVerifyCodeFrame::signalVerifyUrlChanged);
        frame.getVerifyCode();
        frame.getVerifyCode();
        QCOMPARE(urls.count(), 2);
        QCOMPARE(edit->text(), QString());
        const QUrl url = urls.last().first().toUrl();
        QCOMPARE(url.path(), QStringLiteral("/getVerifyCode"));
        QCOMPARE(url.port(), int(m_server.serverPort()));
        QCOMPARE(url.query(), QStringLiteral("t=%1").arg(frame.requestTime()));

        auto *picture = child<RkVerifyCodeLabel>(&frame, "codeLabel");
        QCOMPARE(picture->width(), 100);
        frame.resize(284, 32);
        frame.show();
        QTest::mouseClick(picture, Qt::RightButton);
        QCOMPARE(urls.count(), 2);
        QTest::mousePress(picture, Qt::LeftButton);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(500, 500));
        QCOMPARE(urls.count(), 3);

        picture->updateImage("not an image");
        QVERIFY(picture->image().isNull());
        picture->updateImage(pngBytes(200, 60));
        QCOMPARE(picture->image().size(), QSize(200, 60));
    }

    // The dialog fetches the picture named by the strip; with the strip
    // shown, the typed code travels with the login.
    void verifyPictureAndCodeLogin()
    {
        m_ws->writeFile(QStringLiteral("cfg/global/login.ini"), "[Login]\nshowOtherMenu=false\n");
        const QByteArray picture = pngBytes(120, 40);
        m_server.route("GET", "/getVerifyCode", HttpResponse::text(picture, 200, "image/png").setCookie("SID", "sid77"));
        m_server.route("POST", "/login",
                       HttpResponse::text(R"({"statusCode":"200","msg":"ok","result":{"TOKEN":"T9","userInfo":{"account":"ann","userId":"u1"}}})",
                                          200, "application/json"));
        m_server.clearRequests();
        RkLoginDialog dialog;
        RkLoginUI *form = dialog.loginUi();
        QVERIFY(form->isVerifyCodeVisible());
        auto *label = child<RkVerifyCodeLabel>(form, "codeLabel");
        QTRY_COMPARE_WITH_TIMEOUT(label->image().size(), QSize(120, 40), 5000);
        fill(*form, QStringLiteral("ann"), QStringLiteral("pw"));
        QTest::keyClicks(child<QLineEdit>(form, "codeEdit"), QStringLiteral("7x3k"));
        QSignalSpy ok(form, &RkLoginUI::signalLoginOK);
        child<QPushButton>(form, "login_btn")->click();
        QVERIFY(ok.wait(5000));
        const HttpRequest sent = m_server.requests().last();
        QCOMPARE(sent.path, QByteArray("/login"));
        QCOMPARE(sent.cookie("SID"), QByteArray("sid77"));
        QVERIFY(sent.body.contains("7x3k"));
    }

    void dialogSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("contacts");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("verify");
        QTest::newRow("defaults") << QByteArray() << true << true << false;
        QTest::newRow("no other menu") << QByteArray("showOtherMenu=false\n") << false << false << true;
        QTest::newRow("no contacts") << QByteArray("showconantsbtn=false\n") << false << true << false;
    }
    void dialogSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, contacts);
        QFETCH(bool, settings);
        QFETCH(bool, verify);
        m_ws->writeFile(QStringLiteral("cfg/global/login.ini"), "[Login]\ntitle=Terminal\n" + ini);
        m_ws->writeFile(QStringLiteral("app/crkupdate.cfg"), "[RKVERSION]\nversion=4.5.6\n");
        RkLoginDialog dialog;
        dialog.show();
        QCOMPARE(child<QPushButton>(&dialog, "conantsBtn")->isVisible(), contacts);
        QCOMPARE(child<QPushButton>(&dialog, "settingsBtn")->isVisible(), settings);
        auto *strip = child<QWidget>(&dialog, "verifyCodeFrame");
        QCOMPARE(strip->isVisible(), verify);
        QCOMPARE(strip->height(), verify ? 32 : 1);
        QCOMPARE(child<QCheckBox>(&dialog, "autologinCheck")->isEnabled(), !verify);
        QCOMPARE(child<QLabel>(&dialog, "nfAppTitle")->text(), QStringLiteral("Terminal"));
        QVERIFY(child<QLabel>(&dialog, "mVersionLabel")->text().endsWith(QStringLiteral(" V4.5.6")));
        QCOMPARE(dialog.loginUi()->pos(), QPoint(800 - dialog.loginUi()->width() - 93, 166));
        QFile::remove(m_ws->appFilePath(QStringLiteral("crkupdate.cfg")));
        QCOMPARE(RkLoginDialog::clientVersion(), QStringLiteral("0.0.0"));
    }

    // The advertisement folder: non-empty jpg and png files only; the
    // built-in pair without any. Pages cycle from the last to the first.
    void loopImages()
    {
        const QString folder = m_ws->filePath(QStringLiteral("ads"));
        RkLoopWidget loop;
        loop.setLoopImagesPath(folder);
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(loop.imagePaths(), (QStringList{":/ads/1.jpg", ":/ads/2.jpg"}));
        QImage(8, 8, QImage::Format_RGB32).save(folder + "/a.png");
        m_ws->writeFile(QStringLiteral("ads/empty.jpg"), QByteArray());
        m_ws->writeFile(QStringLiteral("ads/notes.txt"), "x");
        loop.setLoopImagesPath(folder);
        QCOMPARE(loop.imagePaths().size(), 1);
        QCOMPARE(loop.stackedWidget()->count(), 1);
        loop.changeImage();
        QCOMPARE(loop.stackedWidget()->currentIndex(), 0);
        QImage(8, 8, QImage::Format_RGB32).save(folder + "/b.png");
        QImage(8, 8, QImage::Format_RGB32).save(folder + "/c.jpg");
        loop.setLoopImagesPath(folder);
        QCOMPARE(loop.stackedWidget()->count(), 3);
        QCOMPARE(loop.timer()->interval(), 8000);
        loop.resize(800, 400);
        loop.show();
        QList<int> seen;
        for (int i = 0; i < 4; ++i) {
            loop.changeImage();
            QTRY_VERIFY_WITH_TIMEOUT(!loop.stackedWidget()->isAnimating(), 5000);
            seen.append(loop.stackedWidget()->currentIndex());
        }
        QCOMPARE(seen, (QList<int>{1, 2, 0, 1}));
    }

    // The whole data-terminal login: the dialog's client logs in, the
    // composite-panel list is answered (here with a failure) and the dialog
    // reports the logged-in record.
    void dataTerminalLogin()
    {
        fetchToken();
        m_server.route("POST", "/user/login",
                       HttpResponse::text(R"({"success":true,"result":{"success":true,"msg":"","data":{"token":"USERTOKEN9",
                           "userInfo":{"userId":"u1","logName":"ann","userName":"Ann","userSts":0}}}})",
                                          200, "application/json"));
        m_server.route("POST", "/user/info", HttpResponse::text(R"({"state":1,"data":{"userInfoSup":{}}})"));
        m_server.route("POST", "/pad/list", HttpResponse::text("{}", 500));
        m_server.clearRequests();
        RkLoginDialog dialog;
        RkLoginUI *form = dialog.loginUi();
        fill(*form, QStringLiteral("ann"), QStringLiteral("s3cret"));
        child<QCheckBox>(form, "saveCheck")->setChecked(true);
        QSignalSpy done(&dialog, &RkLoginDialog::signalClick);
        child<QPushButton>(form, "login_btn")->click();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().value<USERINFO>().userId, QStringLiteral("u1"));
        QStringList paths;
        for (const HttpRequest &r : m_server.requests()) {
            if (r.path == "/user/login" || r.path == "/user/info" || r.path == "/pad/list")
                paths.append(QString::fromLatin1(r.path));
        }
        QCOMPARE(paths, (QStringList{"/user/login", "/user/info", "/pad/list"}));
        for (const HttpRequest &r : m_server.requests()) {
            if (r.path == "/user/login")
                QCOMPARE(r.header("kmz-token"), QByteArray("APPTOKEN1"));
        }
        QCOMPARE(login::rememberedPassword(QStringLiteral("ann")), QStringLiteral("s3cret"));
    }

    // The dialog as the user sees it, in both modes (written beside the test
    // for a look).
    void render_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QByteArray() << "logindialog.png";
        QTest::newRow("verification") << QByteArray("showOtherMenu=false\n") << "logindialog-verify.png";
    }
    void render()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, file);
        m_ws->writeFile(QStringLiteral("cfg/global/login.ini"), "[Login]\n" + ini);
        RkLoginDialog dialog;
        dialog.resize(800, 480);
        dialog.show();
        QTest::qWait(50);
        const QImage image = dialog.grab().toImage();
        QCOMPARE(image.size(), QSize(800, 480));
        image.save(QDir(QStringLiteral(VX_TEST_BIN_DIR)).filePath(file));
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setAppId(QStringLiteral("APP1"));
    app.setAppKey(QLatin1String(kAppKey));
    app.setProductId(QStringLiteral("P1"));
    TestLoginForm tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_loginform.moc"
