// The login library's dialogs: check dialog, user card, contact dialog and
// the password change against the loopback HTTP server.

#include <login/rkchangepwdui.h>
#include <login/rkcheckdialog.h>
#include <login/rkcontactdialog.h>
#include <login/rkloginsettings.h>
#include <login/rkuserinfoview.h>

#include <appcfgstore/rkappconfig.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkbasedlg.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <vxhttpserver/httptestserver.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testworkspace.h>

#include <QDesktopServices>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace VxTesting;

namespace {

void saveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VX_SHOTS");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList slotNames(const QMetaObject *meta)
{
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        names << QString::fromLatin1(meta->method(i).name());
    return names;
}

// Receives the addresses QDesktopServices would open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestLoginDialogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestWorkspace> m_ws;
    HttpTestServer m_server;

    QList<HttpRequest> changeRequests() const
    {
        QList<HttpRequest> out;
        for (const HttpRequest &r : m_server.requests()) {
            if (r.path == "/user/updatePwdByToken")
                out.append(r);
        }
        return out;
    }

    void answerChange(int state, const QByteArray &msg)
    {
        m_server.route("POST", "/user/updatePwdByToken",
                       HttpResponse::text("{\"result\":{\"state\":" + QByteArray::number(state) + ",\"msg\":\"" + msg
                                              + "\"}}",
                                          200, "application/json"));
    }

    static void fill(RkChangePwdUI &page, const QString &oldPass, const QString &newPass, const QString &repeat)
    {
        page.findChild<QLineEdit *>("oldPassLineEdit")->setText(oldPass);
        page.findChild<QLineEdit *>("newPassLineEdit")->setText(newPass);
        page.findChild<QLineEdit *>("newPassLineEdit2")->setText(repeat);
    }
    static QString message(RkChangePwdUI &page)
    {
        auto *label = page.findChild<QLabel *>("errorLabel");
        return label && label->isVisible() ? label->text() : QString();
    }
    static void remember(const QString &loginName, const QString &password, bool savepwd)
    {
        login::storeRememberedPassword(loginName, password, savepwd);
        RkGlobalSpaceScope global;
        RkCore::instance()->setValue(login::userInfoKey(loginName, QStringLiteral("savepwd")), savepwd);
    }

private slots:
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkspace>();
        RkCfg::instance()->setRootPath(m_ws->filePath(QStringLiteral("cfg")));
        QVERIFY(m_server.start());
        m_ws->writeFile(QStringLiteral("cfg/global/servercfg.ini"),
                        "[Global]\nhost=http://127.0.0.1\nport=" + QByteArray::number(m_server.serverPort())
                            + "\n[ChangePwd]\nparam=\"{\\\"oldPwd\\\":\\\"%1\\\",\\\"newPwd\\\":\\\"%2\\\"}\"\n"
                              "[Contact]\ntel=010-5555-0100\nemail=desk@example.org\n");
        // The logged-in user's token is renewed from time to time.
        m_server.route("*", "/user/token/refreshUserToken",
                       HttpResponse::text("{\"result\":{\"data\":{\"token\":\"USERTOKEN3\",\"duration\":600}}}", 200,
                                          "application/json"));
        USERINFO user;
        user.logName = QStringLiteral("ann");
        user.userId = QStringLiteral("u42");
        user.token = QStringLiteral("USERTOKEN3");
        user.userSts = 0;
        RkAppConfig::instance()->setUserInfo(user);
    }

    void cleanupTestCase() { m_ws.reset(); }

    // ---- check dialog

    void checkDialogForm()
    {
        RkCheckDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("RkCheckDialog"));
        QCOMPARE(dialog.size(), QSize(280, 188));
        QCOMPARE(dialog.findChild<QLabel *>("closeTips")->text(), QStringLiteral("关闭提示"));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("确定退出终端?"));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton_2")->text(), QStringLiteral("是"));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("否"));
        QCOMPARE(dialog.findChild<QPushButton *>("closeBtnInGXCheckDlg")->size(), QSize(15, 15));
        QVERIFY(!(dialog.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(slotNames(&RkCheckDialog::staticMetaObject),
                 (QStringList{"on_pushButton_clicked", "on_pushButton_2_clicked", "on_closeBtnInGXCheckDlg_clicked"}));
        QCOMPARE(static_cast<IRkSkin *>(dialog.qt_metacast("net.pelidata.RkPlugin.IRkSkin")), &dialog);
        QCOMPARE(static_cast<IRkSkin *>(dialog.qt_metacast("IRkSkin")), &dialog);
        QCOMPARE(dialog.widget(), &dialog);

        dialog.loadSkin(QStringLiteral("QLabel { color: red; }"));
        dialog.loadSkin(QVariant());
        QCOMPARE(dialog.styleSheet(), QStringLiteral("QLabel { color: red; }"));

        auto margins = [&] { return dialog.findChild<QGridLayout *>("gridLayout")->contentsMargins(); };
        QCOMPARE(margins(), QMargins(9, 9, 9, 26));
        dialog.adustContentsMargin(5);
        QCOMPARE(margins(), QMargins(14, 9, 14, 31));
        dialog.adustContentsMargin(-7);
        QCOMPARE(margins(), QMargins(7, 9, 7, 24));
    }

    void showCheckDialog_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << "pushButton_2" << true;
        QTest::newRow("no") << "pushButton" << false;
        QTest::newRow("close button") << "closeBtnInGXCheckDlg" << false;
        QTest::newRow("escape") << QString() << false;
    }

    void showCheckDialog()
    {
        QFETCH(QString, press);
        ModalResponder responder;
        QString title, text;
        bool bothVisible = false;
        Qt::WindowFlags flags;
        responder.answerNext([&](QWidget *w) {
            title = w->findChild<QLabel *>("closeTips")->text();
            text = w->findChild<QLabel *>("label")->text();
            bothVisible = w->findChild<QPushButton *>("pushButton_2")->isVisible()
                          && w->findChild<QPushButton *>("pushButton")->isVisible();
            flags = w->windowFlags();
            if (press.isEmpty())
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->findChild<QPushButton *>(press)->click();
        });
        const bool answer = RkCheckDialog::showCheckDialog(nullptr, press.isEmpty() ? QString() : QStringLiteral("退出"),
                                                           press.isEmpty() ? QString() : QStringLiteral("确定注销?"));
        QTEST(answer, "answer");
        QCOMPARE(responder.answeredCount(), 1);
        QVERIFY(bothVisible);
        QCOMPARE(int(flags & (Qt::Dialog | Qt::FramelessWindowHint)), 0x803);
        QCOMPARE(title, press.isEmpty() ? QString() : QStringLiteral("退出"));
        QCOMPARE(text, press.isEmpty() ? QString() : QStringLiteral("确定注销?"));
    }

    void oneButtonNotice_data()
    {
        QTest::addColumn<bool>("tipState");
        QTest::newRow("setTipDlgState") << true;
        QTest::newRow("setters") << false;
    }

    void oneButtonNotice()
    {
        QFETCH(bool, tipState);
        RkCheckDialog dialog;
        if (tipState) {
            dialog.setTipDlgState();
        } else {
            dialog.setTextContents(QStringLiteral("提示"), QStringLiteral("已保存"));
            dialog.setCancelBtnVisible(false);
            dialog.setOkBtnText(QStringLiteral("确定"));
        }
        ModalResponder responder;
        QStringList visible;
        responder.answerNext([&](QWidget *w) {
            for (QPushButton *b : w->findChildren<QPushButton *>()) {
                if (b->isVisible() && !b->text().isEmpty())
                    visible << b->text();
            }
            saveShot(w, tipState ? QStringLiteral("checkdialog-tip") : QStringLiteral("checkdialog-notice"));
            w->findChild<QPushButton *>("pushButton_2")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(visible, QStringList{tipState ? QStringLiteral("关闭") : QStringLiteral("确定")});
    }

    void moveToCenter()
    {
        QCOMPARE(RkCheckDialog::centeredPosition(QRect(0, 0, 1920, 1080), QSize(280, 188)), QPoint(820, 446));
        QCOMPARE(RkCheckDialog::centeredPosition(QRect(1920, 0, 1280, 1024), QSize(280, 188)), QPoint(2420, 418));
        // Halves truncate toward zero.
        QCOMPARE(RkCheckDialog::centeredPosition(QRect(-3, -3, 3, 3), QSize(5, 5)), QPoint(-4, -4));

        RkCheckDialog dialog;
        QWidget reference;
        reference.setGeometry(100, 50, 801, 601);
        dialog.moveToCenter(&reference);
        QCOMPARE(dialog.pos(), QPoint(100 + 400 - 140, 50 + 300 - 94));

        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        dialog.moveToCenter(nullptr);
        QCOMPARE(dialog.pos(), QPoint((desktop.width() - 280) / 2, (desktop.height() - 188) / 2));
        dialog.setTextContents(QStringLiteral("关闭提示"), QStringLiteral("确定退出终端?"));
        saveShot(&dialog, QStringLiteral("checkdialog"));
    }

    // ---- user card

    void userCard_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shownDate");
        QTest::newRow("trial") << 2 << "2027-01-31" << "试用账号" << "2027-01-31";
        QTest::newRow("level 0") << 0 << "2027-01-31" << "正式账号" << "2027-01-31";
        QTest::newRow("level 1") << 1 << "" << "正式账号" << "yyyy-MM-dd";
        QTest::newRow("level 3") << 3 << "" << "正式账号" << "yyyy-MM-dd";
    }

    void userCard()
    {
        QFETCH(int, level);
        QFETCH(QString, endDate);
        RkUserInfoView card;
        QCOMPARE(card.size(), QSize(220, 294));
        QCOMPARE(card.findChild<QLabel *>("lbPeriodOfService")->text(), QStringLiteral("2019-06-19"));
        USERINFO info;
        info.logName = QStringLiteral("ann");
        info.userProdLvl = level;
        info.userProdEndDt = endDate;
        card.setUserInfo(info);
        QCOMPARE(card.findChild<QLabel *>("userNameLb")->text(), QStringLiteral("ann"));
        QTEST(card.findChild<QLabel *>("lbActType")->text(), "kind");
        QTEST(card.findChild<QLabel *>("lbPeriodOfService")->text(), "shownDate");
        // No manager: the defaults stay.
        QCOMPARE(card.findChild<QLabel *>("lbActManager")->text(), QStringLiteral("----"));
        QCOMPARE(card.findChild<QLabel *>("lbActManagerPhone")->text(), QStringLiteral("-----------"));
    }

    void userCardManagerAndButtons()
    {
        RkUserInfoView card;
        QCOMPARE(slotNames(&RkUserInfoView::staticMetaObject),
                 (QStringList{"signalLogout", "signalChangpwd", "on_loginout_clicked", "on_changpwdBtn_clicked"}));
        USERINFO info;
        info.logName = QStringLiteral("ann");
        info.userProdLvl = 2;
        info.userProdEndDt = QStringLiteral("2027-06-30");
        info.custMgrName = QStringLiteral("Lee");
        info.custMgrContact = QStringLiteral("021-5555-0199");
        card.setUserInfo(info);
        saveShot(&card, QStringLiteral("userinfoview"));
        info.custMgrName.clear();
        info.custMgrContact.clear();
        card.setUserInfo(info);
        QCOMPARE(card.findChild<QLabel *>("lbActManager")->text(), QStringLiteral("Lee"));
        QCOMPARE(card.findChild<QLabel *>("lbActManagerPhone")->text(), QStringLiteral("021-5555-0199"));

        QSignalSpy logout(&card, &RkUserInfoView::signalLogout);
        QSignalSpy change(&card, &RkUserInfoView::signalChangpwd);
        card.findChild<QPushButton *>("loginout")->click();
        card.findChild<QPushButton *>("changpwdBtn")->click();
        card.findChild<QPushButton *>("changpwdBtn")->click();
        QCOMPARE(logout.count(), 1);
        QCOMPARE(change.count(), 2);
        card.setVolidRect(QRect(1, 2, 3, 4));
        QCOMPARE(card.volidRect(), QRect(1, 2, 3, 4));
    }

    // ---- contact dialog

    void contactDialog()
    {
        UrlSink sink;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &sink, "open");
        RkContactDialog dialog;
        auto *tel = dialog.findChild<QLineEdit *>("callNumberLd");
        auto *email = dialog.findChild<QPushButton *>("emailButton");
        QCOMPARE(tel->text(), QStringLiteral("010-5555-0100"));
        QVERIFY(tel->isReadOnly());
        QCOMPARE(email->text(), QStringLiteral("desk@example.org"));
        QCOMPARE(email->height(), 32);
        QCOMPARE(dialog.findChild<QLabel *>("contactTitle")->text(), QStringLiteral("联系我们"));
        QVERIFY(dialog.findChild<QFrame *>("emialFrame"));
        QVERIFY(dialog.findChild<QLabel *>("emaiLine"));

        auto *body = dialog.findChild<QVBoxLayout *>("verticalLayout");
        QCOMPARE(body->contentsMargins(), QMargins(0, 10, 0, 0));
        dialog.growBodyMargins(10);
        QCOMPARE(body->contentsMargins(), QMargins(10, 20, 10, 10));
        dialog.setFixedSize(326, 215);
        saveShot(&dialog, QStringLiteral("contactdialog"));

        ModalResponder responder;
        responder.answerNext([](QWidget *w) { w->findChild<QPushButton *>("closeBtn")->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        RkContactDialog mailing;
        responder.answerNext([](QWidget *w) { w->findChild<QPushButton *>("emailButton")->click(); });
        QCOMPARE(mailing.exec(), int(QDialog::Accepted));
        QCOMPARE(sink.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:desk@example.org"))});
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

        // Without a mail program the dialog still closes with Accepted.
        RkContactDialog second;
        responder.answerNext([](QWidget *w) { w->findChild<QPushButton *>("emailButton")->click(); });
        QCOMPARE(second.exec(), int(QDialog::Accepted));
    }

    // ---- password change

    void passwordRules_data()
    {
        QTest::addColumn<QString>("newPass");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("refusal");
        const QString rule = QStringLiteral("8~20位字符,大小写,数字,下划线");
        QTest::newRow("empty new") << "" << "abc" << "密码不能为空";
        QTest::newRow("empty repeat") << "abcdefg1" << "" << "密码不能为空";
        QTest::newRow("mismatch") << "abcdefg1" << "abcdefg2" << "新密码重复密码不一致";
        QTest::newRow("one kind") << "abcdefgh" << "abcdefgh" << rule;
        QTest::newRow("lower and digit") << "abcdefg1" << "abcdefg1" << "";
        QTest::newRow("too short") << "abcde1" << "abcde1" << rule;
        QTest::newRow("21 long") << "abcdefghijklmnopqrst1" << "abcdefghijklmnopqrst1" << rule;
        QTest::newRow("20 long") << "abcdefghijklmnopqrs1" << "abcdefghijklmnopqrs1" << "";
        QTest::newRow("upper and underscore") << "ABCDEFG_" << "ABCDEFG_" << "";
        QTest::newRow("others count in length only") << "abc!@#$%" << "abc!@#$%" << rule;
        QTest::newRow("others with two kinds") << "ab!@#$%1" << "ab!@#$%1" << "";
        QTest::newRow("digits only") << "12345678" << "12345678" << rule;
        QTest::newRow("non-ASCII letters are no kind") << "ÄÖÜäöüß1" << "ÄÖÜäöüß1" << rule;
    }

    void passwordRules()
    {
        QFETCH(QString, newPass);
        QFETCH(QString, repeat);
        QTEST(RkChangePwdUI::checkNewPassword(newPass, repeat), "refusal");
    }

    void passwordPageForm()
    {
        RkChangePwdUI page;
        QCOMPARE(page.size(), QSize(470, 284));
        auto *button = page.findChild<QPushButton *>("stepTwoFinishBtn");
        QVERIFY(!button->isEnabled());
        for (QLineEdit *edit : page.findChildren<QLineEdit *>()) {
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
        }
        fill(page, QStringLiteral("o"), QStringLiteral("n"), QString());
        QVERIFY(!button->isEnabled());
        page.findChild<QLineEdit *>("newPassLineEdit2")->setText(QStringLiteral(" "));
        QVERIFY(button->isEnabled()); // untrimmed
        QCOMPARE(slotNames(&RkChangePwdUI::staticMetaObject),
                 (QStringList{"signalCloseWindow", "requestChangePassword", "slotDisposeChangePwdResult",
                              "on_stepTwoFinishBtn_clicked", "setBtnEnable", "slotCloseWindow"}));
    }

    void localRefusals_data()
    {
        QTest::addColumn<QString>("oldPass");
        QTest::addColumn<QString>("newPass");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong old") << "Wrong_1" << "abcdefg1" << "abcdefg1" << "原密码错误!";
        QTest::newRow("rule") << "Old_pass1" << "abcdefgh" << "abcdefgh" << "8~20位字符,大小写,数字,下划线";
        QTest::newRow("mismatch") << "Old_pass1" << "abcdefg1" << "abcdefg2" << "新密码重复密码不一致";
        QTest::newRow("blank repeat") << "Old_pass1" << "abcdefg1" << "   " << "密码不能为空";
    }

    void localRefusals()
    {
        remember(QStringLiteral("ann"), QStringLiteral("Old_pass1"), true);
        m_server.clearRequests();
        RkChangePwdUI page;
        page.show();
        QFETCH(QString, oldPass);
        QFETCH(QString, newPass);
        QFETCH(QString, repeat);
        fill(page, oldPass, newPass, repeat);
        auto *button = page.findChild<QPushButton *>("stepTwoFinishBtn");
        button->click();
        QTEST(message(page), "shown");
        saveShot(&page, QStringLiteral("changepwd-refused"));
        // The new fields are emptied, the old one kept; the button waits.
        QCOMPARE(page.findChild<QLineEdit *>("oldPassLineEdit")->text(), oldPass);
        QVERIFY(page.findChild<QLineEdit *>("newPassLineEdit")->text().isEmpty());
        QVERIFY(page.findChild<QLineEdit *>("newPassLineEdit2")->text().isEmpty());
        QVERIFY(!button->isEnabled());
        QTest::qWait(200);
        QVERIFY(changeRequests().isEmpty());
    }

    void changeAgainstServer()
    {
        remember(QStringLiteral("ann"), QStringLiteral("Old_pass1"), true);
        m_server.clearRequests();
        answerChange(1, "changed");
        RkChangePwdUI page;
        page.show();
        QSignalSpy closing(&page, &RkChangePwdUI::signalCloseWindow);
        // Both new fields are trimmed before comparison; the old one is sent
        // as typed.
        fill(page, QStringLiteral(" Old_pass1 "), QStringLiteral("  New_pass2 "), QStringLiteral("New_pass2"));
        page.findChild<QPushButton *>("stepTwoFinishBtn")->click();
        // What is typed while the request runs is not what gets remembered.
        page.findChild<QLineEdit *>("newPassLineEdit")->setText(QStringLiteral("typed_later1"));
        QTRY_COMPARE_WITH_TIMEOUT(changeRequests().size(), 1, 5000);
        const HttpRequest sent = changeRequests().first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.header("kmz-token"), QByteArray("USERTOKEN3"));
        QCOMPARE(sent.header("kmz-format"), QByteArray("json"));
        QCOMPARE(sent.header("userId"), QByteArray("u42"));
        QCOMPARE(sent.header("prodId"), QByteArray("P7"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
        QCOMPARE(body.value("oldPwd").toString(), QStringLiteral(" Old_pass1 "));
        QCOMPARE(body.value("newPwd").toString(), QStringLiteral("New_pass2"));

        QTRY_COMPARE_WITH_TIMEOUT(message(page), QStringLiteral("changed"), 5000);
        QCOMPARE(login::rememberedPassword(QStringLiteral("ann")), QStringLiteral("New_pass2"));
        QVERIFY(closing.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, 3000);
        // The message line hides itself three seconds after it was shown.
        QTRY_VERIFY_WITH_TIMEOUT(message(page).isEmpty(), 3000);
    }

    void successWithoutRemembering()
    {
        // Not remembering: the old password is not compared here, and the
        // new one is not stored.
        remember(QStringLiteral("ann"), QString(), false);
        m_server.clearRequests();
        answerChange(1, "changed");
        RkChangePwdUI page;
        page.show();
        QSignalSpy closing(&page, &RkChangePwdUI::signalCloseWindow);
        fill(page, QStringLiteral("anything"), QStringLiteral("New_pass5"), QStringLiteral("New_pass5"));
        page.findChild<QPushButton *>("stepTwoFinishBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(message(page), QStringLiteral("changed"), 5000);
        QCOMPARE(changeRequests().size(), 1);
        QCOMPARE(login::rememberedPassword(QStringLiteral("ann")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, 3000);
    }

    void refusedAndUnremembered()
    {
        // The service refuses: a message, the dialog stays, nothing stored.
        remember(QStringLiteral("ann"), QString(), false);
        m_server.clearRequests();
        answerChange(0, "old password wrong");
        RkChangePwdUI page;
        page.show();
        QSignalSpy closing(&page, &RkChangePwdUI::signalCloseWindow);
        fill(page, QStringLiteral("anything"), QStringLiteral("New_pass2"), QStringLiteral("New_pass2"));
        page.findChild<QPushButton *>("stepTwoFinishBtn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(message(page), QStringLiteral("modified error Please Check!!!"), 5000);
        QCOMPARE(changeRequests().size(), 1);
        QTest::qWait(2300);
        QVERIFY(closing.isEmpty());
        QCOMPARE(login::rememberedPassword(QStringLiteral("ann")), QString());
    }

    void modifiedDialog()
    {
        ModalResponder responder;
        QString title;
        QSize size, pageSize;
        int titleHeight = 0;
        responder.answerNext([&](QWidget *w) {
            auto *dialog = qobject_cast<RkBaseDlg *>(w);
            QVERIFY(dialog);
            title = dialog->centerWidget()->windowTitle();
            pageSize = dialog->centerWidget()->size();
            titleHeight = dialog->titleBar()->height();
            size = dialog->size();
            saveShot(dialog, QStringLiteral("modifieddlg"));
            // The page asks to close: the dialog ends.
            QMetaObject::invokeMethod(dialog->centerWidget(), "slotCloseWindow");
        });
        RkModifiedDlg().exec(nullptr);
        QCOMPARE(responder.answeredCount(), 1);
        QCOMPARE(title, QStringLiteral("重置密码"));
        QCOMPARE(size, QSize(pageSize.width() + 11, titleHeight + pageSize.height() + 10));
    }
};

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    RkApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setProductId(QStringLiteral("P7"));
    // The skins draw these windows with 12-pixel text.
    QFont font = app.font();
    font.setPixelSize(12);
    app.setFont(font);
    TestLoginDialogs tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_logindialogs.moc"
