// The registration and password-recovery dialogs: input checks, the records
// they send through the frame (seen by a scripted back end on the bus), the
// code-button countdown, the watchdog and the answers.

#include <appcore/login/accountdialogs.h>
#include <appcore/login/customloginbtn.h>
#include <appcore/logincodec.h>

#include <TradeVocabulary/dazaza_fields.h>
#include <vxappfolder/appfolder.h>
#include <vxdefine/quorix_fields.h>
#include <vxmainframe/presenterclass.h>
#include <vxmainframe/vxmainframeinterface.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using F = Quorix_Fields;
using VxTesting::ScriptedBackEnd;

namespace {

// Reaches the countdown timer of a dialog to drive its ticks.
template<class Dialog>
struct Probe : Dialog
{
    void tick()
    {
        QTimerEvent event(this->m_countdownTimerId);
        QCoreApplication::sendEvent(this, &event);
    }
    bool counting() const { return this->m_countdownTimerId != 0; }
    CustomLoginBtn *codeButton() const { return this->m_codeButton; }
    CustomLoginBtn *submit() const { return this->m_submit; }
    QString error() const { return this->m_error->text(); }
};

void fill(QDialog &d, const QString &phone, const QString &code, const QString &password, const QString &repeat)
{
    // Typed text passes the fields' validators; set it directly so the
    // checks of the button are what is tested.
    d.findChild<QLineEdit *>(QStringLiteral("lineEdit_telephone"))->setText(phone);
    d.findChild<QLineEdit *>(QStringLiteral("lineEdit_verificationCode"))->setText(code);
    d.findChild<QLineEdit *>(QStringLiteral("password_lineEdit"))->setText(password);
    d.findChild<QLineEdit *>(QStringLiteral("password_lineEdit_2"))->setText(repeat);
}

QVariant answer(const QString &status, const QString &text = QString())
{
    return ScriptedBackEnd::packRows({{{F::System::requestExeStatus, status}, {F::System::textDescription, text}}});
}

// Answers the next warning dialog with its confirm or its close button and
// records its text.
void answerWarning(VxTesting::ModalResponder &responder, QStringList *texts, bool confirm)
{
    responder.answerNext([texts, confirm](QWidget *w) {
        if (auto *label = w->findChild<QLabel *>(QStringLiteral("label_text")))
            texts->append(label->text());
        const QString button = confirm ? QStringLiteral("pushButton_ensure") : QStringLiteral("pushButton_exit");
        w->findChild<QPushButton *>(button)->click();
    });
}

} // namespace

class TestAccountDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_ws->isValid());
        AppFolder::setPath(m_ws->appPath());
        m_backEnd = new ScriptedBackEnd;
        m_backEnd->setUnanswered({QStringLiteral("110000")});
        PresenterClass::instance()->initSubscriptions();
    }
    void cleanupTestCase()
    {
        delete m_backEnd;
        AppFolder::setPath(QString());
    }

    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three classes, 8") << "Abcdefg1" << true;
        QTest::newRow("two classes") << "abcdefg1" << false;
        QTest::newRow("four classes, 7") << "Ab1!xyz" << false;
        QTest::newRow("special counts") << "abcdef1&" << true;
        QTest::newRow("20 is the most") << "Abcdefghij1234567890" << true;
        QTest::newRow("21 too long") << "Abcdefghij12345678901" << false;
        QTest::newRow("blank not allowed") << "Abc defg1" << false;
    }
    void passwordRule()
    {
        QFETCH(QString, password);
        RegisterAccount d;
        QTEST(d.passwordValidator(password), "valid");
    }

    // The submit checks in their order; nothing is sent when one fails.
    void submitChecks_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("error");
        QTest::newRow("short phone") << false << "1381234567" << "123" << "Abcdefg1" << "Abcdefg1" << true << "请输入真实手机号";
        QTest::newRow("phone 12...") << false << "12812345678" << "123" << "Abcdefg1" << "Abcdefg1" << true << "请输入真实手机号";
        QTest::newRow("no code") << false << "13812345678" << " " << "Abcdefg1" << "Abcdefg1" << true << "请输入验证码";
        QTest::newRow("bad code") << false << "13812345678" << "12a" << "Abcdefg1" << "Abcdefg1" << true << "请输入正确的验证码";
        QTest::newRow("weak password") << false << "13812345678" << "123" << "abcdefg1" << "abcdefg1" << true << "请输入符合条件的密码";
        QTest::newRow("mismatch") << false << "13812345678" << "123" << "Abcdefg1" << "Abcdefg2" << true << "密码不一致";
        QTest::newRow("no consent") << false << "13812345678" << "123" << "Abcdefg1" << "Abcdefg1" << false << "请勾选同意隐私政策和用户协议";
        QTest::newRow("recovery needs none") << true << "13812345678" << "123" << "Abcdefg1" << "Abcdefg1" << false << "";
    }
    void submitChecks()
    {
        QFETCH(bool, recovery);
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(bool, tick);
        QFETCH(QString, error);
        std::unique_ptr<AccountFormDialog> d;
        if (recovery)
            d.reset(new ForgetPassword);
        else
            d.reset(new RegisterAccount);
        fill(*d, phone, code, password, repeat);
        if (tick)
            d->findChild<QPushButton *>(QStringLiteral("pb_selected"))->click();
        QCOMPARE(d->findChild<QWidget *>(QStringLiteral("wid_permission"))->isHidden(), recovery);
        const int before = m_backEnd->requests().size();
        d->findChild<QPushButton *>(QStringLiteral("login_button"))->click();
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("la_error"))->text(), error);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("label_errorIcon"))->property("error").toBool(), !error.isEmpty());
        if (!error.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(m_backEnd->requests().size(), before);
        }
    }

    // The records on the wire: both code requests, the registration and the
    // password reset.
    void requestRecords()
    {
        RegisterAccount reg;
        fill(reg, QStringLiteral(" 13812345678 "), QStringLiteral("123456"), QStringLiteral("Abcdefg1"),
             QStringLiteral("Abcdefg1"));
        reg.findChild<QPushButton *>(QStringLiteral("pb_selected"))->click();
        reg.on_pushButton_getVerigicationCode_clicked();
        reg.on_login_button_clicked();
        ForgetPassword reset;
        fill(reset, QStringLiteral("13912345678"), QStringLiteral("654321"), QStringLiteral("Zyxwvut9"),
             QStringLiteral("Zyxwvut9"));
        reset.on_pushButton_getVerigicationCode_clicked();
        reset.on_login_button_clicked();
        // The bus may deliver them in any order: find each by its kind.
        auto find = [this](const QString &phone, const QString &kind) {
            for (const ScriptedBackEnd::Row &row : m_backEnd->requests()) {
                if (row.value("11332").toString() == phone && row.value("924").toString() == kind)
                    return row;
            }
            return ScriptedBackEnd::Row();
        };
        QTRY_VERIFY(!find(QStringLiteral("13912345678"), QStringLiteral("10")).isEmpty());
        QTRY_VERIFY(!find(QStringLiteral("13812345678"), QStringLiteral("9")).isEmpty());
        const ScriptedBackEnd::Row regCode = find(QStringLiteral("13812345678"), QStringLiteral("7"));
        const ScriptedBackEnd::Row registration = find(QStringLiteral("13812345678"), QStringLiteral("9"));
        const ScriptedBackEnd::Row resetCode = find(QStringLiteral("13912345678"), QStringLiteral("7"));
        const ScriptedBackEnd::Row resetting = find(QStringLiteral("13912345678"), QStringLiteral("10"));

        QCOMPARE(regCode.value("35").toString(), QStringLiteral("110000"));
        QCOMPARE(regCode.value("17612").toString(), QStringLiteral("1"));

        QCOMPARE(registration.value("11392").toString(), QStringLiteral("123456"));
        QCOMPARE(registration.value("554").toString(), AppCore::encodePassword(QStringLiteral("Abcdefg1")));
        QVERIFY(registration.value("554").toString() != QStringLiteral("Abcdefg1"));
        QCOMPARE(registration.value("10036").toString(), QStringLiteral("6"));
        QVERIFY(registration.contains("64270"));
        QVERIFY(registration.contains("16101") && registration.contains("16102"));

        QCOMPARE(resetCode.value("17612").toString(), QStringLiteral("2"));
        QCOMPARE(resetting.value("554").toString(), AppCore::encodePassword(QStringLiteral("Zyxwvut9")));
        QVERIFY(!resetting.contains("64270") && !resetting.contains("16101"));
    }

    // The code button counts 59S … 0S and is released at the 61st tick; the
    // recovery dialog starts counting only when the back end accepts.
    void countdown()
    {
        Probe<RegisterAccount> reg;
        fill(reg, QStringLiteral("13812345678"), QString(), QString(), QString());
        reg.on_pushButton_getVerigicationCode_clicked();
        QVERIFY(reg.counting());
        QVERIFY(!reg.codeButton()->btnEnable());
        reg.tick();
        QCOMPARE(reg.codeButton()->text(), QStringLiteral("59S"));
        for (int i = 2; i <= 60; ++i)
            reg.tick();
        QCOMPARE(reg.codeButton()->text(), QStringLiteral("0S"));
        reg.tick();
        QCOMPARE(reg.codeButton()->text(), QStringLiteral("获取验证码"));
        QVERIFY(reg.codeButton()->btnEnable());
        QVERIFY(!reg.counting());

        Probe<ForgetPassword> reset;
        fill(reset, QStringLiteral("13812345678"), QString(), QString(), QString());
        reset.on_pushButton_getVerigicationCode_clicked();
        QVERIFY(!reset.counting());
        QVERIFY(reset.codeButton()->btnEnable());
        reset.slotReceiveResponse(QStringLiteral("110002"), answer(QStringLiteral("0")));
        QVERIFY(reset.counting());
        QVERIFY(!reset.codeButton()->btnEnable());
    }

    // A failed code answer shows the back end's text and restarts at 59; an
    // unregistered phone on recovery gets its own notice.
    void codeRefusals()
    {
        Probe<RegisterAccount> reg;
        fill(reg, QStringLiteral("13812345678"), QString(), QString(), QString());
        reg.on_pushButton_getVerigicationCode_clicked();
        for (int i = 0; i < 5; ++i)
            reg.tick();
        reg.slotReceiveResponse(QStringLiteral("110002"), answer(QStringLiteral("-1"), QStringLiteral("发送过于频繁")));
        QCOMPARE(reg.error(), QStringLiteral("发送过于频繁"));
        QCOMPARE(reg.countdown(), 59);

        Probe<ForgetPassword> reset;
        VxTesting::ModalResponder responder;
        QStringList texts;
        answerWarning(responder, &texts, true);
        reset.slotReceiveResponse(QStringLiteral("110002"),
                                  answer(QStringLiteral("-1"), QStringLiteral("请输入已注册的手机号")));
        QCOMPARE(texts, QStringList{QStringLiteral("请输入已注册的手机号！")});
        QVERIFY(reset.codeButton()->btnEnable());
        QCOMPARE(reset.error(), QString());
    }

    // With no answer the dialog warns once per request and gives the button
    // back; a second request waits its own full time.
    void watchdog()
    {
        Probe<RegisterAccount> reg;
        reg.setAnswerTimeout(100);
        fill(reg, QStringLiteral("13812345678"), QStringLiteral("1234"), QStringLiteral("Abcdefg1"),
             QStringLiteral("Abcdefg1"));
        reg.findChild<QPushButton *>(QStringLiteral("pb_selected"))->click();
        VxTesting::ModalResponder responder;
        QStringList texts;
        answerWarning(responder, &texts, true);
        answerWarning(responder, &texts, true);
        QElapsedTimer clock;
        for (int round = 1; round <= 2; ++round) {
            clock.start();
            reg.on_login_button_clicked();
            QVERIFY(!reg.submit()->btnEnable());
            QTRY_COMPARE_WITH_TIMEOUT(texts.size(), round, 2000);
            QVERIFY(clock.elapsed() >= 90);
            QVERIFY(reg.submit()->btnEnable());
        }
        QCOMPARE(texts.first(), QStringLiteral("网络延迟，请重新注册!"));
        // An answer stops the wait.
        reg.on_login_button_clicked();
        reg.slotReceiveResponse(QStringLiteral("110003"), answer(QStringLiteral("-1"), QStringLiteral("验证码错误")));
        QTest::qWait(200);
        QCOMPARE(texts.size(), 2);
    }

    // Answers to the submit: success confirmed deletes the dialog; an
    // already-registered phone closes it when its notice is confirmed; the
    // recovery dialog ignores a registration answer.
    void submitAnswers_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<bool>("deleted");
        const QString phone = QStringLiteral("13812345678");
        QTest::newRow("registered, confirmed") << false << "110003" << "0" << "" << true
                                               << QStringList{QStringLiteral("注册成功！用户名即手机号：") + phone} << true;
        QTest::newRow("registered, closed") << false << "110003" << "0" << "" << false
                                            << QStringList{QStringLiteral("注册成功！用户名即手机号：") + phone} << false;
        QTest::newRow("already registered") << false << "110003" << "-1" << "该手机账号已注册，请登录" << true
                                            << QStringList{QStringLiteral("该手机账号已注册！")} << true;
        QTest::newRow("refused") << false << "110003" << "-1" << "验证码错误" << true << QStringList{} << false;
        QTest::newRow("reset done") << true << "110004" << "0" << "" << true
                                    << QStringList{QStringLiteral("密码修改成功！")} << true;
        QTest::newRow("reset ignores 110003") << true << "110003" << "0" << "" << true << QStringList{} << false;
    }
    void submitAnswers()
    {
        QFETCH(bool, recovery);
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        QFETCH(QStringList, notices);
        QFETCH(bool, deleted);
        QPointer<AccountFormDialog> d = recovery ? static_cast<AccountFormDialog *>(new ForgetPassword)
                                                 : static_cast<AccountFormDialog *>(new RegisterAccount);
        fill(*d, QStringLiteral("13812345678"), QStringLiteral("1234"), QString(), QString());
        VxTesting::ModalResponder responder;
        QStringList texts;
        answerWarning(responder, &texts, confirm);
        // Through the frame's signal, as answers arrive.
        emit VxMainFrameInterface::GetInstance()->signalReceiveResponse(type, answer(status, text));
        QCOMPARE(texts, notices);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(d.isNull(), deleted);
        if (!deleted && status != QLatin1String("0"))
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("la_error"))->text(), text);
        delete d.data();
    }

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    ScriptedBackEnd *m_backEnd = nullptr;
};

VX_TEST_MAIN(TestAccountDialogs)
#include "tst_accountdialogs.moc"
