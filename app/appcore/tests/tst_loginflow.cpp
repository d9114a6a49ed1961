#include <appcore/login/customloginbtn.h>
#include <appcore/login/hloginmainscreen.h>
#include <appcore/login/machandler.h>
#include <appcore/login/speeddetector.h>
#include <appcore/login/vxstatuslabel.h>
#include <appcore/logincodec.h>

#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/sessionkeys.h>
#include <vxmsg/unpackmessagecommon.h>
#include "documentsfixture.h"

#include <appcore/login/networkmanager.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxtradefixtures/scriptedbackend.h>
#include <vxtradefixtures/staticconfigfixture.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <vxcore/hcoreservices.h>
#include <vxappfolder/appfolder.h>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <appcore/login/checkfundpassword.h>
#include <vxtesting/modalresponder.h>
#include <vxwidget/itemviews/vxtableview.h>

#include <QDialog>
#include <memory>

using F = Quorix_Fields;
using Row = QVariantMap;

namespace {

// The back end as the screen sees it: each request is recorded and, when an
// answer is queued for its type, answered on the next turn of the loop.
class LoginPeer : public QObject
{
public:
    explicit LoginPeer(HLoginMainScreen *screen)
        : m_screen(screen)
    {
        connect(screen, &HLoginMainScreen::signalSendRequest, this, [this](const QVariant &packed) {
            CUnPackMessageCommon unpack;
            unpack.SetUnPackMsg(packed, false);
            unpack.SetCurrentRow(0);
            const Row row = unpack.GetRowValue();
            requests.append(row);
            const QString type = row.value(F::System::msgType).toString();
            if (!answers.contains(type))
                return;
            const auto answer = answers.take(type);
            QTimer::singleShot(0, m_screen, [this, answer] {
                m_screen->slotReceiveResponse(answer.first, VxTesting::ScriptedBackEnd::packRows(answer.second));
            });
        });
    }
    void answer(const QString &requestType, const QString &answerType, const QList<Row> &rows)
    {
        answers.insert(requestType, {answerType, rows});
    }
    QList<Row> requestsOf(const QString &type) const
    {
        QList<Row> found;
        for (const Row &r : requests)
            if (r.value(F::System::msgType).toString() == type)
                found.append(r);
        return found;
    }

    QList<Row> requests;
    QMap<QString, QPair<QString, QList<Row>>> answers;

private:
    HLoginMainScreen *m_screen;
};

const QString kLoginAnswer = QStringLiteral("110001");

Row loginOk(const QString &user, const QString &iip = QString())
{
    Row r{{F::System::requestExeStatus, QStringLiteral("0")},
          {F::UserAccount::userRequestType, QStringLiteral("1")},
          {F::UserAccount::userID, user}};
    if (!iip.isEmpty())
        r.insert(QStringLiteral("11528"), iip);
    return r;
}

} // namespace

class TestLoginFlow : public QObject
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

    void init()
    {
        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, NET_STATE::CONNECTED);
        QSignalSpy ready(NetworkManager::instance(), &NetworkManager::signal_enableLogin);
        m_screen = new HLoginMainScreen;
        m_screen->setLoginTimeout(200);
        m_peer.reset(new LoginPeer(m_screen));
        QTRY_VERIFY(ready.count() >= 1);
        m_screen->findChild<QPushButton *>(QStringLiteral("pb_selected_3"))->click();
    }
    void cleanup()
    {
        m_peer.reset();
        delete m_screen;
    }

    void loginUpToMainFrame()
    {
        QSignalSpy success(m_screen, &HLoginMainScreen::signalLoginSucessed);
        QSignalSpy rights(m_screen, &HLoginMainScreen::signalSendMenuAuth);
        QSignalSpy toFrame(m_screen, &HLoginMainScreen::signalLoginToMainFrame);
        m_peer->answer(Quorix_MsgType::userRequest, kLoginAnswer, {loginOk(QStringLiteral("alice"), "203.0.113.7:4431")});
        m_peer->answer(QStringLiteral("126155"), QStringLiteral("126156"),
                       {{{F::System::requestExeStatus, "0"}, {F::System::subGroupNumber, 3}},
                        {{F::UserAccount::tradingAccount, "T1"}, {F::UserAccount::accountStatus, "0"}, {"11492", "1"}},
                        {{F::UserAccount::tradingAccount, "T2"}, {F::UserAccount::accountStatus, "1"}, {"11492", "0"}},
                        {{F::UserAccount::tradingAccount, "T3"}, {F::UserAccount::accountStatus, "0"}, {"11492", "1"}}});
        m_peer->answer(Quorix_MsgType::menuConfigurationRequest, Quorix_MsgType::menuConfigurationResponse,
                       {{{F::System::requestExeStatus, "0"}},
                        {{F::UserAccount::menuPlugins, "VXApp.A"}},
                        {{F::UserAccount::menuId, "1"}}});
        type(QStringLiteral("  Alice "), QStringLiteral("pass word1"), QStringLiteral("123456"));
        m_screen->slotLoginBtnPressed();

        const QList<Row> sent = m_peer->requestsOf(Quorix_MsgType::userRequest);
        QCOMPARE(sent.size(), 1);
        const Row req = sent.first();
        QCOMPARE(req.value(F::UserAccount::userID).toString(), QStringLiteral("alice"));
        QCOMPARE(AppCore::decodePassword(req.value(F::UserAccount::usrPassword).toString()), QStringLiteral("pass word1"));
        QCOMPARE(req.value(F::System::dravelEncodeMethod).toString(), QStringLiteral("6"));
        QCOMPARE(req.value(F::System::otpToken).toString(), QStringLiteral("123456"));
        QCOMPARE(req.value(QStringLiteral("11362")).toString(), QStringLiteral("CheckCode"));
        QCOMPARE(req.value(F::UserAccount::userRequestType).toString(), QStringLiteral("1"));
        QCOMPARE(req.value(QStringLiteral("16101")).toString(), QStringLiteral("3"));
        QCOMPARE(req.value(QStringLiteral("16102")).toString(), QStringLiteral("5"));
        const QVariantMap facts = QJsonDocument::fromJson(req.value(QStringLiteral("11064")).toString().toUtf8()).toVariant().toMap();
        QCOMPARE(facts.keys(), (QStringList{"LIP", "OSCap", "OSVer", "SCount", "SHeight", "SInfo", "SPrime", "SWidth"}));
        // The name field shows the normalised name, the password stays.
        QCOMPARE(field("userName_lineEdit")->text(), QStringLiteral("alice"));
        QCOMPARE(field("password_lineEdit")->text(), QStringLiteral("pass word1"));

        QTRY_COMPARE_WITH_TIMEOUT(toFrame.count(), 1, 2000);
        QCOMPARE(success.count(), 1);
        QCOMPARE(success.first().at(0).toString(), QStringLiteral("alice"));
        QCOMPARE(m_screen->gatewaySeenAddress(), QStringLiteral("203.0.113.7"));
        QCOMPARE(m_screen->gatewaySeenPort(), QStringLiteral("4431"));
        // The frozen account is left out.
        QCOMPARE(m_screen->boundAccounts().size(), 2);
        QCOMPARE(m_peer->requestsOf(QStringLiteral("126155")).value(0).value(F::UserAccount::userID).toString(),
                 QStringLiteral("alice"));
        QCOMPARE(rights.count(), 1);
        QCOMPARE(rights.first().at(0).value<QList<QVariantMap>>().size(), 1);
    }

    // The trading-password check: the request carries the password as typed
    // and the account's counter system; a success marks the account checked,
    // a refusal leaves the list alone.
    void tradingPasswordCheck()
    {
        // An unchecked account opens the list window; the login goes on after it.
        VxTesting::ModalResponder responder;
        int listed = -1;
        responder.answerNext([&listed](QWidget *dialog) {
            listed = dialog->findChild<checkFundPassword *>()->table()->getViewData().size();
            qobject_cast<QDialog *>(dialog)->reject();
        });
        m_screen->slotReceiveResponse(
            QStringLiteral("126156"),
            VxTesting::ScriptedBackEnd::packRows(
                {{{F::System::requestExeStatus, "0"}, {F::System::subGroupNumber, 2}},
                 {{F::UserAccount::tradingAccount, "T1"}, {F::UserAccount::accountStatus, "0"}, {"11492", "0"},
                  {F::UserAccount::extSystemCode, "12"}, {"15807", "old"}},
                 {{F::UserAccount::tradingAccount, "T2"}, {F::UserAccount::accountStatus, "0"}, {"11492", "1"}}}));
        QCOMPARE(responder.answeredCount(), 1);
        QCOMPARE(listed, 1);
        QCOMPARE(m_peer->requestsOf(Quorix_MsgType::menuConfigurationRequest).size(), 1);
        QVERIFY(m_screen->hasAbnormalAccount());
        QSignalSpy answers(m_screen, &HLoginMainScreen::signalGetMainCheckResponse);

        m_peer->answer(QStringLiteral("122432"), QStringLiteral("122433"),
                       {{{F::System::requestExeStatus, "1"}, {F::System::textDescription, "密码错误"}}});
        m_screen->slotMainCheckPassword(QStringLiteral("T1"), QStringLiteral("0123 45"));
        const Row req = m_peer->requestsOf(QStringLiteral("122432")).value(0);
        QCOMPARE(req.value(F::UserAccount::usrPassword).toString(), QStringLiteral("0123 45"));
        QCOMPARE(req.value(F::UserAccount::tradingAccount).toString(), QStringLiteral("T1"));
        QCOMPARE(req.value(F::UserAccount::extSystemCode).toString(), QStringLiteral("12"));
        QVERIFY(req.contains(F::Security::orderStation));
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(answers.at(0).at(0).toString(), QStringLiteral("密码错误"));
        QVERIFY(answers.at(0).at(1).value<QList<VxBindAccountInfo>>().isEmpty());
        QVERIFY(m_screen->hasAbnormalAccount());

        m_peer->answer(QStringLiteral("122432"), QStringLiteral("122433"),
                       {{{F::System::requestExeStatus, "0"}, {F::UserAccount::tradingAccount, "T1"},
                         {"15807", "new"}, {F::UserAccount::AssetProp, "9"}, {F::Security::systemNodeId, "121"}}});
        m_screen->slotMainCheckPassword(QStringLiteral("T1"), QStringLiteral("1"));
        QTRY_COMPARE(answers.count(), 2);
        QCOMPARE(answers.at(1).at(0).toString(), QStringLiteral("密码校验成功！"));
        const auto list = answers.at(1).at(1).value<QList<VxBindAccountInfo>>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).accountName, QStringLiteral("new"));
        QCOMPARE(list.at(0).assetProp, QStringLiteral("9"));
        QCOMPARE(list.at(0).systemNodeId, QStringLiteral("121"));
        QVERIFY(!m_screen->hasAbnormalAccount());
        // An account without an entry in the counter-system map sends it empty.
        m_screen->slotMainCheckPassword(QStringLiteral("T9"), QStringLiteral("2"));
        QCOMPARE(m_peer->requestsOf(QStringLiteral("122432")).last().value(F::UserAccount::extSystemCode).toString(),
                 QString());
    }

    // Options accounts report once each; the last answer stops the timer. A
    // futures account whose system information cannot be collected sends
    // nothing and the user is told.
    void terminalReports()
    {
        m_screen->setReportTimeout(300);
        QVERIFY(!m_screen->findChild<QTimer *>());
        m_screen->slotReceiveResponse(
            QStringLiteral("126156"),
            VxTesting::ScriptedBackEnd::packRows(
                {{{F::System::requestExeStatus, "0"}, {F::System::subGroupNumber, 4}},
                 {{F::UserAccount::tradingAccount, "O1"}, {"10081", "F1"}, {"11492", "1"}, {F::UserAccount::AssetProp, "B"}},
                 {{F::UserAccount::tradingAccount, "O2"}, {"10081", "F2"}, {"11492", "1"}, {F::UserAccount::AssetProp, "B"}},
                 {{F::UserAccount::tradingAccount, "O2"}, {"10081", "F2"}, {"11492", "1"}, {F::UserAccount::AssetProp, "B"}},
                 {{F::UserAccount::tradingAccount, "S1"}, {"10081", "F4"}, {"11492", "1"}, {F::UserAccount::AssetProp, "0"}}}));
        const QList<Row> sent = m_peer->requestsOf(QStringLiteral("122584"));
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.first().value(QStringLiteral("64169")).toString(), QStringLiteral("pfzn_vnila_5"));
        QVERIFY(m_peer->requestsOf(QStringLiteral("271014")).isEmpty());
        QTimer *timer = m_screen->findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        const QVariant ok = VxTesting::ScriptedBackEnd::packRows({{{F::System::requestExeStatus, "0"}}});
        m_screen->slotReceiveResponse(QStringLiteral("122585"), ok);
        m_screen->slotReceiveResponse(QStringLiteral("122585"), ok);
        QVERIFY(timer->isActive());
        m_screen->slotReceiveResponse(QStringLiteral("122585"), ok);
        QVERIFY(!timer->isActive());

        // A rejection of the single outstanding report shows its text.
        m_screen->slotReceiveResponse(
            QStringLiteral("126156"),
            VxTesting::ScriptedBackEnd::packRows(
                {{{F::System::requestExeStatus, "0"}, {F::System::subGroupNumber, 2}},
                 {{F::UserAccount::tradingAccount, "O1"}, {"11492", "1"}, {F::UserAccount::AssetProp, "b"}},
                 {{F::UserAccount::tradingAccount, "O9"}, {"11492", "1"}, {F::UserAccount::AssetProp, "B"}}}));
        QVERIFY(timer->isActive());
        m_screen->slotReceiveResponse(QStringLiteral("100"),
                                      VxTesting::ScriptedBackEnd::packRows(
                                          {{{F::System::refMsgType, "122584"}, {F::System::textDescription, "上报被拒绝"}}}));
        QVERIFY(!timer->isActive());
        QVERIFY(m_screen->findChild<QLabel *>(QStringLiteral("remind_label"))->text().contains(QStringLiteral("上报被拒绝")));

        // No collector for the futures counter here: nothing is sent.
        m_screen->slotReceiveResponse(
            QStringLiteral("126156"),
            VxTesting::ScriptedBackEnd::packRows(
                {{{F::System::requestExeStatus, "0"}, {F::System::subGroupNumber, 1}},
                 {{F::UserAccount::tradingAccount, "U1"}, {"11492", "1"}, {F::UserAccount::AssetProp, "9"}, {"10083", "7"}}}));
        QVERIFY(m_peer->requestsOf(QStringLiteral("271014")).isEmpty());
    }

    // A newer version restarts the program through the launcher instead of
    // going on, unless the user declined it in the update client.
    void updateStep_data()
    {
        QTest::addColumn<QByteArray>("latest");
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<bool>("declined");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("noUpdateAfter");
        QTest::newRow("newer version") << QByteArray("999.0.0") << false << false << true << "false";
        QTest::newRow("declined, asked again next time") << QByteArray("999.0.0") << false << true << false << "false";
        QTest::newRow("declined but ignored") << QByteArray("999.0.0") << true << true << true << "true";
        QTest::newRow("same version leaves the file") << QByteArray("0") << false << true << false << "true";
    }
    void updateStep()
    {
        QFETCH(QByteArray, latest);
        QFETCH(bool, ignore);
        QFETCH(bool, declined);
        QFETCH(bool, restart);
        struct Launcher : vxcore::HCoreServices
        {
            QList<QStringList> started;
            bool startDetached(const QString &, const QStringList &arguments) override
            {
                started.append(arguments);
                return true;
            }
        } launcher;
        vxcore::HCoreServices::setCurrent(&launcher);
        m_docs.server->route("POST", "/queryupdate",
            VxTesting::HttpResponse::text("{\"lastestVersionDetailList\":[{\"versionID\":\"" + latest + "\"}]}"));
        m_ws->writeFile(QStringLiteral("app/res/config_ex.ini"), ignore ? "[Update]\nignore=true\n" : "");
        {
            QSettings cfg(AppFolder::filePath(QStringLiteral("vxupdate.cfg")), QSettings::IniFormat);
            cfg.setValue(QStringLiteral("noUpdate"), declined);
        }
        QPointer<HLoginMainScreen> screen(m_screen);
        m_peer->answer(Quorix_MsgType::userRequest, kLoginAnswer, {loginOk(QStringLiteral("carol"))});
        m_screen->show();
        type(QStringLiteral("Carol"), QStringLiteral("pass word1"));
        m_screen->slotLoginBtnPressed();
        if (restart) {
            QTRY_COMPARE_WITH_TIMEOUT(launcher.started.size(), 1, 3000);
            QCOMPARE(launcher.started.first(), (QStringList{"checkupdate=0", "userid=carol"}));
            QVERIFY(m_peer->requestsOf(QStringLiteral("126155")).isEmpty());
            QTRY_VERIFY(screen.isNull());
            m_screen = nullptr;
            m_peer.reset();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_peer->requestsOf(QStringLiteral("126155")).size(), 1, 3000);
            QVERIFY(launcher.started.isEmpty());
        }
        vxcore::HCoreServices::setCurrent(nullptr);
        m_docs.server->route("POST", "/queryupdate", VxTesting::HttpResponse::text("", 404));
        QSettings cfg(AppFolder::filePath(QStringLiteral("vxupdate.cfg")), QSettings::IniFormat);
        QTEST(cfg.value(QStringLiteral("noUpdate")).toString(), "noUpdateAfter");
        cfg.remove(QStringLiteral("noUpdate"));
    }

    void firstLoginWithoutChangePage()
    {
        m_peer->answer(Quorix_MsgType::userRequest, kLoginAnswer,
                       {{{F::System::requestExeStatus, "3000100"}, {F::System::textDescription, QStringLiteral("首次登录请修改密码")}}});
        type(QStringLiteral("bob"), QStringLiteral("password1"));
        m_screen->slotLoginBtnPressed();
        QTRY_COMPARE_WITH_TIMEOUT(remind()->toolTip(), QStringLiteral("首次登录请修改密码"), 2000);
        QVERIFY(field("password_lineEdit")->text().isEmpty());
        QVERIFY(!field("userName_lineEdit")->isReadOnly());
        QCOMPARE(m_peer->requestsOf(QStringLiteral("126155")).size(), 0);
    }

    void refusedWithNetworkCode()
    {
        m_peer->answer(Quorix_MsgType::userRequest, kLoginAnswer,
                       {{{F::System::requestExeStatus, "32046"}, {F::System::textDescription, QStringLiteral("网关不可用")}}});
        type(QStringLiteral("bob"), QStringLiteral("password1"));
        m_screen->slotLoginBtnPressed();
        QTRY_COMPARE_WITH_TIMEOUT(remind()->toolTip(), QStringLiteral("【32046】网关不可用"), 2000);
        QCOMPARE(remind()->property("remindErrorCode").toString(), QStringLiteral("32046"));
        QSignalSpy opened(m_screen->findChild<QPushButton *>(QStringLiteral("pushButton_netType")), &QPushButton::clicked);
        VxTesting::ModalResponder responder;
        responder.answerNext([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::mouseClick(remind(), Qt::LeftButton);
        QCOMPARE(responder.answeredCount(), 1);
        QCOMPARE(opened.count(), 1);
        QVERIFY(field("password_lineEdit")->text().isEmpty());
        QVERIFY(button()->btnEnable());
    }

    void rejected()
    {
        m_peer->answer(Quorix_MsgType::userRequest, Quorix_MsgType::bussinessMsgReject,
                       {{{F::System::refMsgType, Quorix_MsgType::userRequest}, {F::System::textDescription, QStringLiteral("请求被拒绝")}}});
        type(QStringLiteral("bob"), QStringLiteral("password1"));
        m_screen->slotLoginBtnPressed();
        QTRY_COMPARE_WITH_TIMEOUT(remind()->toolTip(), QStringLiteral("请求被拒绝"), 2000);
        QVERIFY(button()->btnEnable());
        QVERIFY(!field("userName_lineEdit")->isReadOnly());
    }

    void silenceTimesOutThenLateAnswerStillLogsIn()
    {
        QSignalSpy success(m_screen, &HLoginMainScreen::signalLoginSucessed);
        type(QStringLiteral("bob"), QStringLiteral("password1"));
        m_screen->slotLoginBtnPressed();
        QVERIFY(!button()->btnEnable());
        QTRY_COMPARE_WITH_TIMEOUT(remind()->toolTip(), QStringLiteral("登录超时，请检查网络重试或联系技术支持"), 2000);
        QVERIFY(button()->btnEnable());
        m_screen->slotReceiveResponse(kLoginAnswer, VxTesting::ScriptedBackEnd::packRows({loginOk(QStringLiteral("bob"))}));
        QCOMPARE(success.count(), 1);
    }

    // The documents can be ready only after the button was pressed: the
    // login under way keeps its inputs locked until it ends.
    void documentsReadyDuringLoginKeepInputsLocked()
    {
        type(QStringLiteral("bob"), QStringLiteral("password1"));
        m_screen->slotLoginBtnPressed();
        emit NetworkManager::instance()->signal_enableLogin();
        QCoreApplication::processEvents();
        QVERIFY(!button()->btnEnable());
        QVERIFY(field("password_lineEdit")->isReadOnly());
        QTRY_VERIFY_WITH_TIMEOUT(button()->btnEnable(), 2000);
    }

    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QString>("connectState");
        QTest::addColumn<QString>("message");
        QTest::newRow("chinese") << QStringLiteral("密码password") << true << "0"
                                 << QStringLiteral("密码不可为中文或者非常用特殊字符，请重试");
        QTest::newRow("accent") << QStringLiteral("passwordé") << true << "0"
                                << QStringLiteral("密码不可为中文或者非常用特殊字符，请重试");
        QTest::newRow("no consent") << QStringLiteral("password1") << false << "0"
                                    << QStringLiteral("请勾选同意隐私政策和用户协议");
        QTest::newRow("not connected") << QStringLiteral("password1") << true << "2"
                                       << QStringLiteral("当前网络未连接或连接失败，请点击左上方“通信设置”确认网络连接后重试");
    }
    void checksBeforeSending()
    {
        QFETCH(QString, password);
        QFETCH(bool, agreed);
        QFETCH(QString, connectState);
        if (!agreed)
            m_screen->findChild<QPushButton *>(QStringLiteral("pb_selected_3"))->click();
        HCore::instance()->setCommonInfo(Portiva::ConnectStatus, connectState);
        type(QStringLiteral("bob"), password);
        m_screen->slotLoginBtnPressed();
        QTEST(remind()->toolTip(), "message");
        QCOMPARE(m_peer->requests.size(), 0);
        QVERIFY(button()->btnEnable());
    }

    void checkCodeFromModules()
    {
        // Built next to the program: both modules answer, the code is a number.
        const QString code = HLoginMainScreen::checkCodeIn(VxTesting::builtAppDir());
        bool ok = false;
        code.toInt(&ok);
        QVERIFY2(ok, qPrintable(code));
        QCOMPARE(HLoginMainScreen::checkCodeIn(VxTesting::builtAppDir()), code);
        // A folder without them gives no code.
        QVERIFY(HLoginMainScreen::checkCodeIn(m_ws->path()).isEmpty());
    }

    void noTokenNoTokenField()
    {
        type(QStringLiteral("bob"), QStringLiteral("password1"));
        m_screen->slotLoginBtnPressed();
        QCOMPARE(m_peer->requests.size(), 1);
        QVERIFY(!m_peer->requests.first().contains(F::System::otpToken));
    }

    // The document decision before a login: 1 current, 0 changed or
    // missing (the confirmation follows, inputs stay locked), 2 no answer.
    void documentDecision_data()
    {
        QTest::addColumn<QByteArray>("reportedAgreement");
        QTest::addColumn<bool>("removeFile");
        QTest::addColumn<bool>("serverDown");
        QTest::addColumn<int>("decision");
        QTest::newRow("current") << QByteArray("3") << false << false << 1;
        QTest::newRow("changed id") << QByteArray("4") << false << false << 0;
        QTest::newRow("document missing") << QByteArray("3") << true << false << 0;
        QTest::newRow("no ids") << QByteArray("") << false << false << 2;
        QTest::newRow("service silent") << QByteArray("3") << false << true << 2;
    }
    void documentDecision()
    {
        QFETCH(QByteArray, reportedAgreement);
        QFETCH(bool, removeFile);
        QFETCH(bool, serverDown);
        m_docs.reportIds(reportedAgreement, "5");
        if (serverDown)
            m_docs.server->route("GET", "/getNewVersionIDs", VxTesting::HttpResponse::never());
        const QString pdf = m_ws->appFilePath(QStringLiteral("res/pdf/privacyPolicy.pdf"));
        if (removeFile)
            QFile::rename(pdf, pdf + QStringLiteral(".away"));
        m_screen->setPolicyTimeout(300);
        QTEST(m_screen->judgePolicyVersion(), "decision");
        if (removeFile)
            QFile::rename(pdf + QStringLiteral(".away"), pdf);
        m_docs.reportIds("3", "5");
    }

    void documentVersions_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<bool>("current");
        QTest::newRow("equal") << "3" << "3" << true;
        QTest::newRow("older") << "3" << "4" << false;
        QTest::newRow("newer") << "4" << "3" << true;
        QTest::newRow("9 against 10 as numbers") << "9" << "10" << false;
        QTest::newRow("texts equal") << "v2a" << "v2a" << true;
        QTest::newRow("texts differ") << "v2b" << "v2a" << false;
        QTest::newRow("nothing recorded") << "" << "3" << false;
        QTest::newRow("nothing reported") << "3" << "" << true;
    }
    void documentVersions()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, reported);
        QTEST(NetworkManager::isCurrent(recorded, reported), "current");
    }

    void documentBodies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("kept");
        QTest::newRow("pdf") << 200 << QByteArray("%PDF-1.7 x") << true;
        QTest::newRow("error page") << 200 << QByteArray("<html>") << false;
        QTest::newRow("not 200") << 203 << QByteArray("%PDF-1.7 x") << false;
        QTest::newRow("too large") << 200 << QByteArray("%PDF-").append(QByteArray(20 * 1024 * 1024, 'x')) << false;
    }
    void documentBodies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QTEST(NetworkManager::isAcceptableDocument(status, body), "kept");
    }

    // An outdated agreement is downloaded, then the privacy policy is
    // decided; the new ids are recorded and the login enabled.
    void documentDownload()
    {
        NetworkManager docs;
        docs.setTimeout(2000);
        QSignalSpy enabled(&docs, &NetworkManager::signal_enableLogin);
        m_docs.reportIds("4", "6");
        docs.getNewVersionIDs();
        QTRY_COMPARE_WITH_TIMEOUT(enabled.count(), 1, 5000);
        QString agreement;
        QString privacy;
        NetworkManager::readLocalPolicyIDs(agreement, privacy);
        QCOMPARE(agreement, QStringLiteral("4"));
        QCOMPARE(privacy, QStringLiteral("6"));
        QFile f(m_ws->appFilePath(QStringLiteral("res/pdf/agreementLicense.pdf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 agreement"));
        // Reset what the other tests expect.
        NetworkManager::saveNewPolicyID(QStringLiteral("userAgreementID"), QStringLiteral("3"));
        NetworkManager::saveNewPolicyID(QStringLiteral("privacyPolicyID"), QStringLiteral("5"));
        m_docs.reportIds("3", "5");
    }

    // The frame has loaded: the screen hides, closes and deletes itself.
    void closesWhenFrameLoaded()
    {
        QPointer<HLoginMainScreen> screen(m_screen);
        m_screen->show();
        m_screen->slotMainFrameLoadFinished();
        QVERIFY(!m_screen->isVisible());
        QTRY_VERIFY(screen.isNull());
        m_screen = nullptr;
        m_peer.reset();
    }

    void iipSplit_data()
    {
        QTest::addColumn<QString>("iip");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::newRow("ipv4") << "203.0.113.7:4431" << "203.0.113.7" << "4431";
        QTest::newRow("ipv6 with port") << "2001:db8::1:4431" << "2001:db8::1" << "4431";
        QTest::newRow("one part") << "203.0.113.7" << "203.0.113.7" << "";
    }
    void iipSplit()
    {
        QFETCH(QString, iip);
        const auto parts = HLoginMainScreen::splitIip(iip);
        QTEST(parts.address, "address");
        QTEST(parts.port, "port");
    }

    void macFacts_data()
    {
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QString>("facts");
        QTest::newRow("gateway, two others") << "CC" << QStringList{"BB", "AA"} << "CC^AA";
        QTest::newRow("gateway among them") << "AA" << QStringList{"AA", "BB"} << "AA^BB";
        QTest::newRow("all equal the gateway") << "AA" << QStringList{"AA"} << "AA";
        QTest::newRow("no gateway, two") << "" << QStringList{"BB", "AA"} << "AA^BB";
        QTest::newRow("no gateway, one") << "" << QStringList{"AA"} << "AA";
        QTest::newRow("nothing") << "" << QStringList{} << "";
    }
    void macFacts()
    {
        QFETCH(QString, gateway);
        QFETCH(QStringList, local);
        QTEST(MacHandler::macFacts(gateway, local), "facts");
    }

    void macListCap_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");
        // 12 hex digits and a separator each: 19 fit in 250 characters.
        QTest::newRow("fits") << 19 << 19;
        QTest::newRow("too long") << 30 << 19;
        QTest::newRow("one entry stays whole") << 1 << 1;
    }
    void macListCap()
    {
        QFETCH(int, count);
        QStringList macs;
        for (int i = 0; i < count; ++i)
            macs << QStringLiteral("AA:BB:CC:DD:EE:%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        const QString joined = MacHandler::joinForRequest(macs);
        QVERIFY(!joined.contains(QLatin1Char(':')));
        QTEST(int(joined.split(QLatin1Char(';')).size()), "kept");
        QVERIFY(joined.size() <= 250);
        QCOMPARE(MacHandler::joinForRequest({QString(300, QLatin1Char('A'))}).size(), 300);
    }

    void macCollection_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("macs");
        QTest::newRow("colons removed, repeats once")
            << QStringList{"00:1A:2B:3C:4D:5E", "00:1A:2B:3C:4D:5E", ""} << QStringList{"001A2B3C4D5E"};
        QTest::newRow("long and zero addresses left out")
            << QStringList{"00:00:00:00:00:00", "00:00:00:00:00:01", "00:00:00:00:00:00:00:E0", "AA:BB:CC:DD:EE:FF"}
            << QStringList{"AABBCCDDEEFF"};
    }
    void macCollection()
    {
        QFETCH(QStringList, addresses);
        QTEST(MacHandler::collect(addresses), "macs");
    }

    void macHandlerStartsOnceAndAnswers()
    {
        MacHandler *handler = MacHandler::instance();
        QVERIFY(handler->startGetMac());
        QVERIFY(handler->startGetMac());
        QElapsedTimer t;
        t.start();
        handler->macList(2000);
        QVERIFY(t.elapsed() < 2500);
        QVERIFY(handler->stopGetMac());
        QVERIFY(handler->stopGetMac());
    }

    // The site gate: a listening loopback port answers fast, a refused one
    // counts 500 for each of the four tries.
    void speedDetector()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        SpeedDetector up(QStringLiteral("127.0.0.1"), server.serverPort());
        QSignalSpy upSpy(&up, &SpeedDetector::signalDelayDetected);
        up.run();
        QCOMPARE(upSpy.count(), 1);
        QVERIFY(upSpy.first().at(1).toInt() < 500);
        const quint16 closedPort = server.serverPort();
        server.close();
        SpeedDetector down(QStringLiteral("127.0.0.1"), closedPort);
        QSignalSpy downSpy(&down, &SpeedDetector::signalDelayDetected);
        down.run();
        QCOMPARE(downSpy.first().at(1).toInt(), 500);
        QCOMPARE(down.delay(), 500);
        QCOMPARE(SpeedDetector::averageOf({20, 20, 500, 500}), 260);
        QCOMPARE(SpeedDetector::averageOf({}), 500);
    }

    void statusLabel()
    {
        VxStatusLabel label;
        label.setStyleSheet(QStringLiteral("VxStatusLabel[status=\"0\"]{background:#00ff00;}"));
        QSignalSpy spy(&label, &VxStatusLabel::statusChanged);
        label.setStatus(QStringLiteral("0"));
        QCOMPARE(label.property("status").toString(), QStringLiteral("0"));
        QCOMPARE(spy.count(), 0);
        label.resize(12, 12);
        QCOMPARE(label.grab().toImage().pixelColor(6, 6), QColor(0, 255, 0));
    }

    void rememberedUsers()
    {
        m_ws->writeFile(QStringLiteral("app/work/alice/x.ini"), "");
        m_ws->writeFile(QStringLiteral("app/work/allusers/x.ini"), "");
        m_ws->writeFile(QStringLiteral("app/work/Bob/x.ini"), "");
        QStringList names = m_screen->getUserNameList();
        names.sort();
        QCOMPARE(names, (QStringList{"Bob", "alice"}));
    }

private:
    void type(const QString &user, const QString &password, const QString &token = QString())
    {
        field("userName_lineEdit")->setText(user);
        field("password_lineEdit")->setText(password);
        field("token_lineEdit")->setText(token);
    }
    QLineEdit *field(const char *name) const { return m_screen->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QLabel *remind() const { return m_screen->findChild<QLabel *>(QStringLiteral("remind_label")); }
    CustomLoginBtn *button() const { return m_screen->findChild<CustomLoginBtn *>(QStringLiteral("login_button")); }

    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
    DocumentsFixture m_docs;
    HLoginMainScreen *m_screen = nullptr;
    std::unique_ptr<LoginPeer> m_peer;
};

VX_TEST_MAIN(TestLoginFlow)
#include "tst_loginflow.moc"
