// The frame presenter against a scripted back end on the bus: the login
// answer, the menu configuration, profile load and save, unlock, business
// rejections and menu layout alterations.

#include "shellfixture.h"

#include <vxmainframe/clientlockwidget.h>
#include <vxmainframe/clientmenulayout.h>

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/dbworkinfomanager.h>
#include <vxcfg/configmanager.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdatabase/hsqlquery.h>
#include <vxdefine/sessionkeys.h>
#include <vxtesting/testmain.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <thread>

using namespace ShellFixture;
using VxTesting::ScriptedBackEnd;

class TestFramePresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void loginAnswerOpensTheSessionOnce();
    void menuConfigurationFillsTablesAndWorkDatabase();
    void menuAnswerThatFailedChangesNothing();
    void menuAnswerFromAnotherThreadWaitsForTheGuiThread();
    void profileLoad();
    void profileSaveKeepsTypesAndDecidesPerKey();
    void unlockAnswers_data();
    void unlockAnswers();
    void lockWidgetFiveAttempts();
    void businessRejections();
    void layoutAlterationAnswer();

private:
    QList<Row> lastBody() { return m_backEnd->requestBodies().last(); }

    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    ScriptedBackEnd *m_backEnd = nullptr;
    PresenterClass *m_presenter = nullptr;
};

void TestFramePresenter::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());
    AppFolder::setPath(m_workspace->appPath());
    m_backEnd = new ScriptedBackEnd;
    m_presenter = PresenterClass::instance();
    m_presenter->setRequestTimeOut(1);
    m_presenter->initSubscriptions();
    QCOMPARE(m_presenter->pluginPid(), QStringLiteral("VXApp.Frame.MainFrame"));
}

void TestFramePresenter::cleanupTestCase()
{
    delete m_backEnd;
    // The menu tables belong to the left bar in the frame; no left bar here.
    qDeleteAll(sysMenuMap);
    sysMenuMap.clear();
    qDeleteAll(sysMenuLayoutMap);
    sysMenuLayoutMap.clear();
    AppFolder::setPath(QString());
}

void TestFramePresenter::loginAnswerOpensTheSessionOnce()
{
    // A stray user answer (not to a login request) opens nothing.
    m_backEnd->queueAnswer(Quorix_MsgType::userResponse, {loginAnswer(QStringLiteral("intruder"))});
    QSignalSpy responses(m_presenter, &PresenterClass::signalReceiveResponse);
    sendOther(Quorix_MsgType::userRequest);
    QTRY_COMPARE(responses.count(), 1);
    QVERIFY(!m_presenter->isSessionOpen());
    QVERIFY(CBusinessDataBase::GetInstance()->GetLoginAccount().isEmpty());

    // The answer to a login of "u1" that names another user opens nothing.
    m_backEnd->queueAnswer(Quorix_MsgType::userResponse, {loginAnswer(QStringLiteral("u2"))});
    sendLogin(QStringLiteral("u1"));
    QTRY_COMPARE(responses.count(), 2);
    QVERIFY(!m_presenter->isSessionOpen());

    // The right answer opens the work database and the settings store.
    m_backEnd->queueAnswer(Quorix_MsgType::userResponse, {loginAnswer(QStringLiteral("u1"))});
    sendLogin(QStringLiteral("u1"));
    QTRY_VERIFY(m_presenter->isSessionOpen());
    QTRY_COMPARE(CBusinessDataBase::GetInstance()->GetLoginAccount(), QStringLiteral("u1"));
    QTRY_COMPARE(responses.count(), 3);
    QCOMPARE(ConfigManager::instance()->currentUserName(), QStringLiteral("u1"));
    HSqlQuery q;
    q.prepare(QStringLiteral("select count(*) as n from sqlite_master where name = 'sys_version_table'"));
    QCOMPARE(CDBWorkInfoManager::getInstance()->executeQuery(q).value(0).toMap().value("n").toInt(), 1);

    // Once per session: a later login answer replaces nothing.
    m_backEnd->queueAnswer(Quorix_MsgType::userResponse, {loginAnswer(QStringLiteral("u9"))});
    sendLogin(QStringLiteral("u9"));
    QTRY_COMPARE(responses.count(), 4);
    QCOMPARE(CBusinessDataBase::GetInstance()->GetLoginAccount(), QStringLiteral("u1"));
}

void TestFramePresenter::menuConfigurationFillsTablesAndWorkDatabase()
{
    QVERIFY(m_presenter->isSessionOpen());
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::LAYOUTSAVE_DEPENDS, Constants::LAYOUTSAVE_DEPENDS,
                                                QStringLiteral("1"), false);
    const QString web = QStringLiteral(
        "[{\"MenuID\":\"104\",\"ContainerID\":\"104#7\",\"PluginID\":\"VXApp.Web\",\"PluginInstanceID\":\"104#VXApp.Web#1\","
        "\"CustomProp\":{\"网络设置\":{\"Url\":\"https://example.test/p\",\"preLoad\":\"true\"}}}]");
    const QList<Row> menus{
        menuRow("100", "1", "交易"),
        menuRow("101", "11", "下单", pageLayout("101"), "[{\"Name\":\"plugA\"},{\"Name\":\"plugA\"}]",
                "[{\"PluginID\":\"dep1\"}]"),
        menuRow("102", "111", "深层", QString(), "[{\"Name\":\"plugB\"}]"),
        menuRow("103", "12", "隐藏", pageLayout("103"), "1"),
        menuRow("104", "2", "网页", web),
    };
    QSignalSpy loads(m_presenter, &PresenterClass::signalLoadPlugins);
    QSignalSpy preload(m_presenter, &PresenterClass::signalPreLoadUrl);
    m_backEnd->queueAnswer(Quorix_MsgType::menuConfigurationResponse, menuAnswer(menus));
    sendOther(QStringLiteral("122000"));
    QTRY_COMPARE(loads.count(), 1);

    QCOMPARE(sysMenuMap.keys(), (QStringList{"100", "101", "102", "104"}));
    QCOMPARE(sysMenuMap.value("101")->parentMenuId, QStringLiteral("100"));
    QCOMPARE(sysMenuMap.value("102")->parentMenuId, QStringLiteral("101"));
    QVERIFY(sysMenuMap.value("100")->parentMenuId.isEmpty());
    QCOMPARE(sysMenuMap.value("100")->menuProperties.value("k").toString(), QStringLiteral("v"));
    QVERIFY(sysMenuLayoutMap.contains("101"));
    QVERIFY(!sysMenuLayoutMap.contains("103"));
    QCOMPARE(loads.first().first().toStringList(), (QStringList{"plugA", "plugB"}));
    QCOMPARE(VxMainFrameInterface::GetInstance()->baseLoadPluginList(), QStringList{"dep1"});
    QCOMPARE(preload.last().first().toStringList(), QStringList{"https://example.test/p"});
    QCOMPARE(webMenuUrlMap.value("https://example.test/p").value("MenuID").toString(), QStringLiteral("104"));
    QVERIFY(CBusinessDataBase::GetInstance()->getUserPluginRights().contains("VXApp.TestPage"));

    HSqlQuery q;
    q.prepare(QStringLiteral("select menuid, menucaption from table_sysmenu order by menuid"));
    const QList<QVariant> rows = CDBWorkInfoManager::getInstance()->executeQuery(q);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1).toMap().value("menucaption").toString(), QStringLiteral("下单"));
}

void TestFramePresenter::menuAnswerThatFailedChangesNothing()
{
    const int before = sysMenuMap.size();
    QSignalSpy loads(m_presenter, &PresenterClass::signalLoadPlugins);
    m_presenter->ProcessMenuResponse(Quorix_MsgType::menuConfigurationResponse,
                                     ScriptedBackEnd::packRows({{{F::System::requestExeStatus, "fail"},
                                                                 {F::System::subGroupNumber, 1}},
                                                                menuRow("900", "9", "x")}));
    QCOMPARE(sysMenuMap.size(), before);
    QCOMPARE(loads.count(), 0);
}

void TestFramePresenter::menuAnswerFromAnotherThreadWaitsForTheGuiThread()
{
    const QVariant body = ScriptedBackEnd::packRows(menuAnswer({menuRow("950", "95", "线程")}));
    std::thread worker([this, body] { m_presenter->ProcessMenuResponse(Quorix_MsgType::menuConfigurationResponse, body); });
    worker.join();
    QVERIFY(!sysMenuMap.contains("950")); // not touched from the worker
    QTRY_VERIFY(sysMenuMap.contains("950"));
}

void TestFramePresenter::profileLoad()
{
    QSignalSpy settings(m_presenter, &PresenterClass::signalUserSettingsLoadFinished);
    const QByteArray binary("\x00\x01\xff", 3);
    m_backEnd->queueAnswer(Quorix_MsgType::getUserProfileDataResponse,
                           {{{F::System::requestExeStatus, "0"}},
                            {{F::System::profileKey, "user_settings:grp:k1"}, {F::System::profileData, binary}},
                            {{F::System::profileKey, "user_settings:k2"}, {F::System::profileData, 12}}});
    m_presenter->sendLoadUserSettingsRequest();
    QTRY_COMPARE(settings.count(), 1);
    const QVariantMap loaded = settings.first().at(1).toMap();
    QCOMPARE(loaded.value("user_settings:grp:k1").toByteArray(), binary);
    QCOMPARE(loaded.value("user_settings:k2").toInt(), 12);

    QSignalSpy layouts(m_presenter, &PresenterClass::signalCustomMenuLayoutLoadFinished);
    m_backEnd->queueAnswer(Quorix_MsgType::getUserProfileDataResponse,
                           {{{F::System::requestExeStatus, "0"}},
                            {{F::System::profileKey, "user_customlayout:user_custommenu"}, {F::System::profileData, "[1]"}},
                            {{F::System::profileKey, "user_customlayout:user_custommenulayout"}, {F::System::profileData, "[2]"}},
                            {{F::System::profileKey, "nocolon"}, {F::System::profileData, "[3]"}}});
    m_presenter->sendLoadCustomLayoutRequest();
    QTRY_COMPARE(layouts.count(), 1);
    QCOMPARE(layouts.first().at(1).toString(), QStringLiteral("[1]"));
    QCOMPARE(layouts.first().at(2).toString(), QStringLiteral("[2]"));

    // No answer: the time-out reaches the listener.
    m_backEnd->queue(1);
    m_presenter->sendLoadUserSettingsRequest();
    QTRY_COMPARE_WITH_TIMEOUT(settings.count(), 2, 5000);
    QCOMPARE(settings.last().first().toMap().value(F::System::requestExeStatus).toInt(), 1);
    QCOMPARE(settings.last().first().toMap().value(F::System::textDescription).toString(), QStringLiteral("请求超时"));
}

void TestFramePresenter::profileSaveKeepsTypesAndDecidesPerKey()
{
    const QByteArray geometry("\x01\x00\x02", 3);
    HCore::instance()->saveSetting(QStringLiteral("geom"), geometry, QStringLiteral("grp"));
    HCore::instance()->saveSetting(QStringLiteral("empty"), QString(), QStringLiteral("grp"));

    QSignalSpy updated(m_presenter, &PresenterClass::signalUserSettingsUpdateFinished);
    m_backEnd->queueAnswer(Quorix_MsgType::getUserProfileDataResponse,
                           {{{F::System::requestExeStatus, "0"}},
                            {{F::System::profileKey, "USER_SETTINGS:grp:geom"}},
                            {{F::System::profileKey, "user_settings:gone"}}});
    m_backEnd->queue(0, {{{F::System::requestExeStatus, "0"}}});
    m_presenter->slotSaveUserSettings();
    QTRY_COMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().toMap().value(F::System::requestExeStatus).toString(), QStringLiteral("0"));
    const QList<Row> alter = lastBody();
    QCOMPARE(alter.first().value(F::System::msgType).toString(), Quorix_MsgType::alterUserProfileDataRequest);
    QCOMPARE(alter.first().value(F::System::subGroupNumber).toInt(), alter.size() - 1);
    QMap<QString, Row> byKey;
    for (const Row &r : alter.mid(1))
        byKey.insert(r.value(F::System::profileKey).toString(), r);
    QCOMPARE(byKey.value("user_settings:grp:geom").value(F::Security::alterType).toString(), QStringLiteral("u"));
    QCOMPARE(byKey.value("user_settings:grp:geom").value(F::System::profileData).toByteArray(), geometry);
    QCOMPARE(byKey.value("user_settings:gone").value(F::Security::alterType).toString(), QStringLiteral("r"));
    QVERIFY(!byKey.contains("user_settings:grp:empty"));

    // Custom layouts: update for the key the server holds, create for the other.
    QSignalSpy layoutUpdated(m_presenter, &PresenterClass::signalCustomMenuLayoutUpdateFinished);
    m_backEnd->queueAnswer(Quorix_MsgType::getUserProfileDataResponse,
                           {{{F::System::requestExeStatus, "0"}}, {{F::System::profileKey, "user_customlayout:user_custommenu"}}});
    m_backEnd->queue(0, {{{F::System::requestExeStatus, "0"}}});
    m_presenter->slotSaveUserCustomlayout(QStringLiteral("[m]"), QStringLiteral("[l]"));
    QTRY_COMPARE(layoutUpdated.count(), 1);
    const QList<Row> layoutAlter = lastBody();
    QCOMPARE(layoutAlter.size(), 3);
    QCOMPARE(layoutAlter.at(1).value(F::Security::alterType).toString(), QStringLiteral("u"));
    QCOMPARE(layoutAlter.at(2).value(F::Security::alterType).toString(), QStringLiteral("c"));
    QCOMPARE(layoutAlter.at(2).value(F::System::profileData).toString(), QStringLiteral("[l]"));

    // A refused query sends no alteration.
    const int sent = m_backEnd->requests().size();
    m_backEnd->queue(0, {ScriptedBackEnd::failure("no")});
    m_presenter->slotSaveUserSettings();
    QTRY_COMPARE(updated.count(), 2);
    QCOMPARE(updated.last().first().toMap().value(F::System::requestExeStatus).toInt(), 1);
    QCOMPARE(m_backEnd->requests().size(), sent + 1);
}

void TestFramePresenter::unlockAnswers_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("step"); // -1 nothing sent, 0 answered, 1 no answer
    QTest::addColumn<QString>("answerStatus");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese") << QStringLiteral("ab中") << -1 << "" << "fail" << QStringLiteral("密码中不能包含中文字符！");
    QTest::newRow("tab") << QStringLiteral("a\tb") << -1 << "" << "fail" << QStringLiteral("密码中不能包含中文字符！");
    QTest::newRow("empty") << QString() << -1 << "" << "fail" << QStringLiteral("密码中不能包含中文字符！");
    QTest::newRow("timeout") << QStringLiteral("secret1") << 1 << "" << "1" << QStringLiteral("密码验证超时！");
    QTest::newRow("right") << QStringLiteral("secret1") << 0 << "0" << "0" << QStringLiteral("用户密码验证成功！");
    QTest::newRow("wrong") << QStringLiteral("secret1") << 0 << "3000103" << "3000103" << QStringLiteral("密码错误");
}

void TestFramePresenter::unlockAnswers()
{
    QFETCH(QString, password);
    QFETCH(int, step);
    QFETCH(QString, answerStatus);
    QFETCH(QString, status);
    QFETCH(QString, text);
    const int sent = m_backEnd->requests().size();
    if (step == 1)
        m_backEnd->queue(1);
    else if (step == 0)
        m_backEnd->queue(0, {{{F::System::requestExeStatus, answerStatus}, {F::System::textDescription, "密码错误"}}});
    QSignalSpy answers(m_presenter, &PresenterClass::signalUnlockReponse);
    QMetaObject::invokeMethod(m_presenter, "sendUnLockRequest", Qt::QueuedConnection,
                              Q_ARG(QVariantMap, (QVariantMap{{F::UserAccount::userID, "u1"},
                                                              {F::UserAccount::usrPassword, password}})));
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 5000);
    const QVariantMap answer = answers.first().first().toMap();
    QCOMPARE(answer.value(F::System::requestExeStatus).toString(), status);
    QCOMPARE(answer.value(F::System::textDescription).toString(), text);
    QCOMPARE(m_backEnd->requests().size(), sent + (step < 0 ? 0 : 1));
    if (step >= 0) {
        // Only the encoded form travels.
        const Row request = m_backEnd->requests().last();
        QCOMPARE(request.value(F::UserAccount::usrPassword).toString(), PresenterClass::encodePassword(password));
        QVERIFY(request.value(F::UserAccount::usrPassword).toString() != password);
        QCOMPARE(request.value(F::UserAccount::userRequestType).toString(), QStringLiteral("6"));
    }
}

void TestFramePresenter::lockWidgetFiveAttempts()
{
    ClientLockWidget lock;
    connect(&lock, &ClientLockWidget::sendUnLockRequest, m_presenter, &PresenterClass::sendUnLockRequest);
    connect(m_presenter, &PresenterClass::signalUnlockReponse, &lock, &ClientLockWidget::slotUnlockReponse);
    QSignalSpy reload(&lock, &ClientLockWidget::signalReload);
    auto *edit = lock.findChild<QLineEdit *>("lineEdit");
    auto *error = lock.findChild<QLabel *>("label_error");
    auto *ok = lock.findChild<QPushButton *>("pushButton");
    QVERIFY(edit && error && ok);

    ok->click();
    QCOMPARE(error->text(), QStringLiteral("请输入密码！"));

    const QStringList expected{QStringLiteral("密码错误，请重新输入！"), QStringLiteral("密码错误，还剩3次输入机会！"),
                               QStringLiteral("密码错误，还剩2次输入机会！"), QStringLiteral("密码错误，还剩1次输入机会！"),
                               QStringLiteral("服务端说明")};
    for (int i = 0; i < 5; ++i) {
        m_backEnd->queue(0, {{{F::System::requestExeStatus, Quorix_ErrorCode::CIAM::wrongPassword},
                              {F::System::textDescription, "服务端说明"}}});
        edit->setText(QStringLiteral("bad"));
        ok->click();
        QTRY_COMPARE(error->text(), expected.at(i));
    }
    QCOMPARE(reload.count(), 1);

    // A right password resets the count.
    m_backEnd->queue(0, {{{F::System::requestExeStatus, "0"}}});
    edit->setText(QStringLiteral("good"));
    ok->click();
    QTRY_VERIFY(edit->text().isEmpty());
    QCOMPARE(lock.wrongPasswords(), 0);
}

void TestFramePresenter::businessRejections()
{
    QSignalSpy rejects(m_presenter, &PresenterClass::signalBusinessMessageReject);
    QSignalSpy responses(m_presenter, &PresenterClass::signalReceiveResponse);
    for (const char *reason : {"11", "6"})
        m_backEnd->push(Quorix_MsgType::bussinessMsgReject,
                        {{{F::System::msgType, Quorix_MsgType::bussinessMsgReject},
                          {F::System::businessRejectReason, QString::fromLatin1(reason)},
                          {F::System::textDescription, "refused"}}});
    QTRY_COMPARE(rejects.count(), 2);
    QCOMPARE(rejects.at(0).first().toMap().value(F::System::businessRejectReason).toString(), QStringLiteral("11"));
    QCOMPARE(rejects.at(1).first().toMap().value(F::System::businessRejectReason).toString(), QStringLiteral("6"));
    QCOMPARE(responses.count(), 2);
}

void TestFramePresenter::layoutAlterationAnswer()
{
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::LAYOUTSAVE_DEPENDS, Constants::LAYOUTSAVE_DEPENDS,
                                                QStringLiteral("0"), false);
    QSignalSpy answers(m_presenter, &PresenterClass::signalMenuAlterReponse);
    m_backEnd->queueAnswer(Quorix_MsgType::alterMenuResponse,
                           {{{F::System::requestExeStatus, "-1"}, {F::System::textDescription, "locked"}}});
    m_presenter->sendAlterMenuRequest({{F::UserAccount::menuId, "101"},
                                       {F::UserAccount::menuPosition, "[]"},
                                       {F::UserAccount::menuPlugins, "[{}]"},
                                       {F::UserAccount::menuHint, ""}});
    QTRY_COMPARE(answers.count(), 1);
    QCOMPARE(answers.first().first().toMap().value(F::System::requestExeStatus).toString(), QStringLiteral("-1"));
    const Row sent = m_backEnd->requests().last();
    QCOMPARE(sent.value(F::System::msgType).toString(), Quorix_MsgType::alterMenuRequest);
    QVERIFY(!sent.contains(F::UserAccount::menuPlugins));
    QVERIFY(!sent.contains(F::UserAccount::menuHint));
    QCOMPARE(sent.value(F::Security::alterType).toString(), QStringLiteral("u"));
}

VX_TEST_MAIN(TestFramePresenter)
#include "tst_frameshell_presenter.moc"
