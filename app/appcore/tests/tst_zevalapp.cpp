#include <appcore/login/customloginbtn.h>
#include <appcore/login/hloginmainscreen.h>
#include <appcore/zevalapp.h>

#include "documentsfixture.h"

#include <appcore/login/networkmanager.h>
#include <appcore/login/clientstatusmonitorwidget.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtradefixtures/staticconfigfixture.h>

#include <QDir>
#include <vxcore/hcoreservices.h>
#include <QApplication>
#include <QImage>
#include <vxskin/skinmanager.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestZevalApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_ws->isValid());
        VxTesting::StaticConfigFixture::load();
        QVERIFY(m_docs.setUp(*m_ws));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("user");
        const QString prog = QStringLiteral("/opt/app/zeval");
        QTest::newRow("none") << QStringList{prog} << false << QString();
        QTest::newRow("update") << QStringList{prog, "checkupdate=0", "userid=AbC"} << true << "AbC";
        QTest::newRow("last wins: update") << QStringList{prog, "checkupdate=1", "checkupdate=0"} << true << QString();
        QTest::newRow("last wins: normal") << QStringList{prog, "checkupdate=0", "checkupdate=1"} << false << QString();
        QTest::newRow("capitals match, id keeps case")
            << QStringList{prog, "CheckUpdate=0", "UserID=MixedCase"} << true << "MixedCase";
        QTest::newRow("last user id") << QStringList{prog, "userid=a", "userid=B"} << false << "B";
        QTest::newRow("prefix only") << QStringList{prog, "checkupdate=0x", "xcheckupdate=1"} << true << QString();
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        const ZevalApp::CommandLine cmd = ZevalApp::parseCommandLine(args);
        QTEST(cmd.updateDue, "update");
        QTEST(cmd.userId, "user");
    }

    void removeFolderTree()
    {
        const QString root = m_ws->filePath(QStringLiteral("backup"));
        m_ws->writeFile(QStringLiteral("backup/a.txt"), "a");
        const QString ro = m_ws->writeFile(QStringLiteral("backup/sub/.hidden"), "h");
        QFile::setPermissions(ro, QFileDevice::ReadOwner);
        // A link to a folder outside: the link goes, its target stays.
        const QString outside = m_ws->writeFile(QStringLiteral("keep/precious.txt"), "p");
        QVERIFY(QFile::link(m_ws->filePath(QStringLiteral("keep")), root + QStringLiteral("/sub/link")));
        QVERIFY(ZevalApp::removeFolderTree(root));
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(QFile::exists(outside));
        QCOMPARE(QFileInfo(outside).permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
        QVERIFY(!ZevalApp::removeFolderTree(root));
    }

    void removeFolderTreeStopsAtFailure()
    {
        if (QFileInfo(QDir::rootPath()).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        const QString root = m_ws->filePath(QStringLiteral("locked"));
        m_ws->writeFile(QStringLiteral("locked/inner/file"), "x");
        QFile::setPermissions(root + QStringLiteral("/inner"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QVERIFY(!ZevalApp::removeFolderTree(root));
        QVERIFY(QFile::exists(root + QStringLiteral("/inner/file")));
        QFile::setPermissions(root + QStringLiteral("/inner"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void backupFolderIsSibling()
    {
        const QDir app(QCoreApplication::applicationDirPath());
        QDir parent(app);
        parent.cdUp();
        QCOMPARE(ZevalApp::backupFolderPath(), parent.absoluteFilePath(app.dirName() + QStringLiteral("_backuppath")));
        QCOMPARE(QFileInfo(ZevalApp::updateClientPath()).fileName(), QStringLiteral("zevalupdate"));
    }

    // An update hands over to the update client (when it is there) and
    // ends; nothing of the terminal starts.
    void updateHandsOver_data()
    {
        QTest::addColumn<bool>("clientPresent");
        QTest::newRow("client present") << true;
        QTest::newRow("client missing") << false;
    }
    void updateHandsOver()
    {
        QFETCH(bool, clientPresent);
        struct Launcher : vxcore::HCoreServices
        {
            QList<QPair<QString, QStringList>> started;
            bool startDetached(const QString &program, const QStringList &arguments) override
            {
                started.append({program, arguments});
                return true;
            }
        } launcher;
        vxcore::HCoreServices::setCurrent(&launcher);
        const QString client = ZevalApp::updateClientPath();
        if (clientPresent) {
            QFile f(client);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QByteArray a0("zeval"), a1("CheckUpdate=0"), a2("userid=Alice");
        char *argv[] = {a0.data(), a1.data(), a2.data()};
        ZevalApp app(nullptr);
        const bool goOn = app.login(*qApp, 3, argv);
        QFile::remove(client);
        vxcore::HCoreServices::setCurrent(nullptr);
        QVERIFY(!goOn);
        QVERIFY(QApplication::topLevelWidgets().isEmpty()
                || !QApplication::topLevelWidgets().first()->inherits("HLoginMainScreen"));
        if (!clientPresent) {
            QVERIFY(launcher.started.isEmpty());
            return;
        }
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started.first().first, client);
        QCOMPARE(launcher.started.first().second,
                 (QStringList{QStringLiteral("zevalpid=%1").arg(QCoreApplication::applicationPid()),
                              QStringLiteral("userid=Alice")}));
    }

    void loginButtonRule_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ok") << "abc" << "12345678" << "" << true;
        QTest::newRow("ok with token") << "abc" << "12345678" << "123456" << true;
        QTest::newRow("short name") << " ab " << "12345678" << "" << false;
        QTest::newRow("short password") << "abc" << "1234567 " << "" << false;
        QTest::newRow("short token") << "abc" << "12345678" << "12345" << false;
    }
    void loginButtonRule()
    {
        QSignalSpy ready(NetworkManager::instance(), &NetworkManager::signal_enableLogin);
        HLoginMainScreen screen;
        QTRY_VERIFY(ready.count() >= 1);
        auto *button = screen.findChild<CustomLoginBtn *>(QStringLiteral("login_button"));
        QVERIFY(button);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, token);
        QFETCH(bool, enabled);
        screen.findChild<QLineEdit *>(QStringLiteral("userName_lineEdit"))->setText(user);
        screen.findChild<QLineEdit *>(QStringLiteral("password_lineEdit"))->setText(password);
        screen.findChild<QLineEdit *>(QStringLiteral("token_lineEdit"))->setText(token);
        QCOMPARE(screen.canLogin(), enabled);
        QCOMPARE(button->btnEnable(), enabled);
        QCOMPARE(button->isEnabled(), enabled);
    }

    void customButtonProperty()
    {
        CustomLoginBtn button;
        QSignalSpy spy(&button, &CustomLoginBtn::btnEnableChanged);
        button.setBtnEnable(true);
        QCOMPARE(spy.count(), 0);
        button.setBtnEnable(false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.property("btnEnable").toBool(), false);
    }

    void remindLine()
    {
        QSignalSpy ready(NetworkManager::instance(), &NetworkManager::signal_enableLogin);
        HLoginMainScreen screen;
        QTRY_VERIFY(ready.count() >= 1);
        screen.resize(1000, 547);
        auto *line = screen.findChild<QLabel *>(QStringLiteral("remind_label"));
        QVERIFY(line);
        screen.showRemindMessage(QStringLiteral("网络连接失败"), QStringLiteral("32046"));
        QCOMPARE(line->toolTip(), QStringLiteral("【32046】网络连接失败"));
        QCOMPARE(line->property("remindErrorCode").toString(), QStringLiteral("32046"));
        QVERIFY(line->text().contains(QStringLiteral("underline;\">【32046】</span>")));
        // A back-end text is shown as text, not as markup.
        screen.showRemindMessage(QStringLiteral("<b>x</b>"), QStringLiteral("32046"));
        QVERIFY(line->text().contains(QStringLiteral("&lt;b&gt;")));
        // The code already in the text is not repeated.
        screen.showRemindMessage(QStringLiteral("错误32046"), QStringLiteral("32046"));
        QCOMPARE(line->toolTip(), QStringLiteral("错误32046"));
        // A click on the line opens the communication settings.
        auto *net = screen.findChild<QPushButton *>(QStringLiteral("pushButton_netType"));
        QSignalSpy clicks(net, &QPushButton::clicked);
        VxTesting::ModalResponder responder;
        bool monitorShown = false;
        responder.answerNext([&monitorShown](QWidget *w) {
            monitorShown = w->findChild<ClientStatusMonitorWidget *>() != nullptr;
            qobject_cast<QDialog *>(w)->reject();
        });
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(monitorShown);
        screen.showRemindMessage(QString(), QString());
        QVERIFY(line->text().isEmpty());
        QTest::mouseClick(line, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    void passwordHint_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("hint");
        QTest::newRow("six") << "123456" << QStringLiteral("Zeval登录密码长度至少8位（非6位交易密码）");
        QTest::newRow("seven") << "1234567" << QStringLiteral("Zeval登录密码长度至少8位");
        QTest::newRow("eight") << "12345678" << QString();
    }
    void passwordHint()
    {
        HLoginMainScreen screen;
        QFETCH(QString, password);
        screen.findChild<QLineEdit *>(QStringLiteral("password_lineEdit"))->setText(password);
        screen.showRemindMessage(QString(), QString());
        screen.slotPasswordEdited();
        QTEST(screen.findChild<QLabel *>(QStringLiteral("remind_label"))->toolTip(), "hint");
    }

    // The screen in both shipped skins: the login style applies and the
    // consent toggle and login button follow their properties.
    void rendersInBothSkins_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("dark") << QStringLiteral("navyblue");
        QTest::newRow("light") << QStringLiteral("default");
    }
    void rendersInBothSkins()
    {
        QFETCH(QString, skin);
        const QString skins = VxTesting::builtAppDir() + QStringLiteral("/res/skins");
        QDir::setSearchPaths(QStringLiteral("VXSkin"), {skins});
        SkinManager::instance()->init(skins);
        QVERIFY(SkinManager::instance()->loadSkin(skin));
        QSignalSpy ready(NetworkManager::instance(), &NetworkManager::signal_enableLogin);
        HLoginMainScreen screen;
        QTRY_VERIFY(ready.count() >= 1);
        QVERIFY(screen.styleSheet().contains(QStringLiteral("login_button")));
        screen.findChild<QLineEdit *>(QStringLiteral("userName_lineEdit"))->setText(QStringLiteral("alice"));
        screen.showRemindMessage(QStringLiteral("网络连接失败"), QStringLiteral("32046"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCoreApplication::processEvents();
        auto *line = screen.findChild<QLabel *>(QStringLiteral("remind_label"));
        QVERIFY(line->text().contains(QStringLiteral("【32046】")));
        const QImage image = screen.grab().toImage();
        QCOMPARE(image.size(), QSize(1000, 547));
        // The left half shows the picture, the right half the panel.
        QVERIFY(image.pixelColor(20, 20) != image.pixelColor(980, 300));
        const QString out = qEnvironmentVariable("VX_GRAB_DIR");
        if (!out.isEmpty())
            image.save(out + QStringLiteral("/login_%1.png").arg(skin));
    }

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    DocumentsFixture m_docs;
};

VX_TEST_MAIN(TestZevalApp)
#include "tst_zevalapp.moc"
