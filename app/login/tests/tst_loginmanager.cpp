// The login manager: the hand-over to the trading application object and
// its completion, the account menu, the banner relay, the advertisement
// refresh on a new token and the data terminal's own login window.

#include <login/rkloginmanager.h>
#include <login/rkloginstackwidget.h>
#include <login/rkuserinfoview.h>

#include <appcore/zevalapp.h>
#include <appcfgstore/rkappconfig.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxappfolder/appfolder.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testworkspace.h>
#include <webapiclient/rkloginapi.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

using namespace VxTesting;

class TestLoginManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    RkLoginManager *manager() const { return RkLoginManager::instance(); }
    // Requests for the login page's advertisement images.
    int adsRequests() const
    {
        int n = 0;
        for (const HttpRequest &r : m_server.requests())
            n += r.path == "/user/production/configuration" && r.body.contains("INDEX_SLIDING_DATA");
        return n;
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
                            + "\n[User]\nhost=" + host + "\n[Data]\nhost=" + host
                            + "\n[SlideImage]\nparam=\"{\\\"prodId\\\":\\\"%1\\\",\\\"type\\\":\\\"%2\\\"}\"\n");
        m_server.route("POST", "/user/production/configuration", HttpResponse::text("[]"));
        RkServiceConfig::instance()->setTransferTimeout(2000);
        QVERIFY(manager());
        manager()->restore();
    }
    void cleanupTestCase()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            w->close();
        QTest::qWait(50);
        m_ws.reset();
    }

    // The application object hands over to the update client: a warning,
    // false, and no completion is wired.
    void zevalLoginDeclined()
    {
        QByteArray a0("zeval"), a1("checkupdate=0");
        char *argv[] = {a0.data(), a1.data()};
        QSignalSpy success(manager(), &RkLoginManager::signalLoginSuccess);
        QTest::ignoreMessage(QtWarningMsg, "ZevalApp call failed.");
        QVERIFY(!manager()->zevalLogin(*qApp, 2, argv));
        emit manager()->zevalApp()->loginFinished(QStringLiteral("acc"));
        QCOMPARE(success.count(), 0);
    }

    // After a login the trading frame's completion gives one
    // loginFinishedMain, then one signalLoginSuccess with the empty record
    // and no cookies, for every completion.
    void zevalLoginCompletion()
    {
        QByteArray a0("zeval");
        char *argv[] = {a0.data()};
        QVERIFY(manager()->zevalLogin(*qApp, 1, argv));
        QStringList order;
        QList<USERINFO> users;
        QList<int> cookies;
        QMetaObject::Connection c1 = connect(manager()->zevalApp(), &ZevalApp::loginFinishedMain, this,
                                             [&] { order << QStringLiteral("main"); }, Qt::DirectConnection);
        QMetaObject::Connection c2 = connect(
            manager(), &RkLoginManager::signalLoginSuccess, this,
            [&](const UserInfo &user, const QList<QNetworkCookie> &list) {
                order << QStringLiteral("success");
                users << user;
                cookies << list.size();
            },
            Qt::DirectConnection);
        emit manager()->zevalApp()->loginFinished(QStringLiteral("acc"));
        QCOMPARE(order, (QStringList{"main", "success"}));
        emit manager()->zevalApp()->loginFinished(QStringLiteral("acc"));
        QCOMPARE(order, (QStringList{"main", "success", "main", "success"}));
        QCOMPARE(users.first().userSts, -1);
        QCOMPARE(users.first().userProdLvl, -1);
        QVERIFY(users.first().logName.isEmpty() && users.first().token.isEmpty());
        QCOMPARE(cookies, (QList<int>{0, 0}));
        // The signal's types are known by name; a cookie list iterates as a sequence.
        QVERIFY(QMetaType::type("UserInfo") != QMetaType::UnknownType);
        const QVariant list = QVariant::fromValue(QList<QNetworkCookie>{QNetworkCookie("a", "1")});
        QCOMPARE(QMetaType::type("QList<QNetworkCookie>"), list.userType());
        QVERIFY(list.canConvert(qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));
        QCOMPARE(list.value<QSequentialIterable>().size(), 1);
        disconnect(c1);
        disconnect(c2);

        // The menu rights reach the framework core.
        const QList<QVariantMap> rights{{{QStringLiteral("menuId"), QStringLiteral("m1")}}};
        emit manager()->zevalApp()->sendMenuAuth(rights);
        QCOMPARE(RkCore::instance()->menuList(), rights);
    }

    void bannerRelayedOnce()
    {
        QSignalSpy finished(manager(), &RkLoginManager::sigBannerFinished);
        manager()->requestBannerSlide();
        manager()->requestBannerSlide();
        emit manager()->loginApi()->signalBannerSlideFinished();
        QCOMPARE(finished.count(), 1);
        emit manager()->loginApi()->signalBannerSlideFinished();
        QCOMPARE(finished.count(), 2);
    }

    void accountMenus()
    {
        USERINFO user;
        user.logName = QStringLiteral("ann");
        user.userSts = 0;
        RkAppConfig::instance()->setUserInfo(user);
        std::unique_ptr<QMenu> first(manager()->createAccountMenu());
        user.logName = QStringLiteral("bob");
        RkAppConfig::instance()->setUserInfo(user);
        std::unique_ptr<QMenu> second(manager()->createAccountMenu());
        QVERIFY(first && second && first != second);
        auto viewOf = [](QMenu *menu) {
            auto *action = qobject_cast<QWidgetAction *>(menu->actions().value(0));
            return action ? qobject_cast<RkUserInfoView *>(action->defaultWidget()) : nullptr;
        };
        RkUserInfoView *a = viewOf(first.get());
        RkUserInfoView *b = viewOf(second.get());
        QVERIFY(a && b && a != b);
        QVERIFY(a->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(a->findChild<QLabel *>(QStringLiteral("userNameLb"))->text(), QStringLiteral("ann"));
        QCOMPARE(b->findChild<QLabel *>(QStringLiteral("userNameLb"))->text(), QStringLiteral("bob"));
        // The menu owns its view.
        QPointer<RkUserInfoView> view(a);
        first.reset();
        QVERIFY(!view);
    }

    // Every new application token asks for new advertisement images, with or
    // without a login window.
    void adsOnTokenChange()
    {
        QTest::qWait(300); // earlier requests settle
        m_server.clearRequests();
        emit RkAppConfig::instance()->signalAppTokenChanged();
        QTRY_VERIFY_WITH_TIMEOUT(adsRequests() >= 1, 5000);
        QTest::qWait(300);
        const int afterFirst = adsRequests();
        emit RkAppConfig::instance()->signalAppTokenChanged();
        QTRY_VERIFY_WITH_TIMEOUT(adsRequests() > afterFirst, 5000);
    }

    // The data terminal's own window: shadowed, frameless; its completion
    // records the login, sets up the local crash folder, hands the record
    // and cookies on and closes the window.
    void dataTerminalWindow()
    {
        manager()->showLoginUi();
        RkLoginStackWidget *stack = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *s = w->findChild<RkLoginStackWidget *>())
                stack = s;
        }
        QVERIFY(stack);
        QVERIFY(stack->qt_metacast("IRkSkin"));
        QCOMPARE(static_cast<IRkSkin *>(stack->qt_metacast(RK_IID_SKIN)), qobject_cast<IRkSkin *>(stack));
        QCOMPARE(stack->size(), QSize(800, 480));
        QPointer<QWidget> window(stack->window());
        QVERIFY(window->isVisible());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(window->size(), QSize(806, 486));
        window->grab().save(QDir(QStringLiteral(VX_TEST_BIN_DIR)).filePath(QStringLiteral("loginwindow.png")));

        // The title-bar buttons: contact dialog (shadowed, 326 x 215, run
        // modally), the close confirmation (declined), proxy settings and
        // minimize.
        ModalResponder responder;
        QSize contactSize;
        QString contactClass;
        responder.answerNext([&](QWidget *w) {
            contactSize = w->size();
            contactClass = QString::fromLatin1(w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
        });
        QTest::ignoreMessage(QtDebugMsg, "Rejected----------------");
        stack->findChild<QPushButton *>(QStringLiteral("conantsBtn"))->click();
        QCOMPARE(contactSize, QSize(326, 215));
        QCOMPARE(contactClass, QStringLiteral("RkContactDialog"));
        responder.rejectNext();
        QTest::ignoreMessage(QtDebugMsg, "Rejected----------------");
        stack->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
        QCOMPARE(responder.answeredCount(), 2);
        QVERIFY(window);
        stack->findChild<QPushButton *>(QStringLiteral("settingsBtn"))->click();
        QWidget *proxyView = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("RkProxyView") && w->isVisible())
                proxyView = w;
        }
        QVERIFY(proxyView);
        proxyView->close();
        stack->findChild<QPushButton *>(QStringLiteral("minBtn"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->windowState() & Qt::WindowMinimized, 2000);

        QSignalSpy success(manager(), &RkLoginManager::signalLoginSuccess);
        USERINFO user;
        user.logName = QStringLiteral("carol");
        user.userSts = 0;
        stack->slotLoginToMainView(user);
        QCOMPARE(success.count(), 1);
        QCOMPARE(success.first().first().value<USERINFO>().logName, QStringLiteral("carol"));
        QCOMPARE(RkCore::instance()->loginNameSortByTime().value(0), QStringLiteral("carol"));
        QVERIFY(QFileInfo(RkLoginManager::crashFolder()).isDir());
        QCOMPARE(RkLoginManager::crashFolder(), AppFolder::filePath(QStringLiteral("crashes")));
        QTRY_VERIFY_WITH_TIMEOUT(!window, 2000);
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setProductId(QStringLiteral("P1"));
    TestLoginManager tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_loginmanager.moc"
