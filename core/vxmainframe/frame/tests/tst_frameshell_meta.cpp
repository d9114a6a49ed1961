// The method orders of the frame's meta-objects, which other code connects
// and invokes by name and index.

#include <vxmainframe/hmainframe.h>
#include <vxmainframe/presenterclass.h>
#include <vxmainframe/vxmainframeinterface.h>

#include <QtTest>

Q_DECLARE_METATYPE(const QMetaObject *)

class TestFrameMeta : public QObject
{
    Q_OBJECT

private slots:
    void methodOrder_data();
    void methodOrder();
};

static QStringList ownMethods(const QMetaObject &mo)
{
    QStringList list;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        list.append(QString::fromLatin1(mo.method(i).methodSignature()));
    return list;
}

void TestFrameMeta::methodOrder_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("VxMainFrameInterface")
        << &VxMainFrameInterface::staticMetaObject
        << QStringList{"signalReceiveResponse(QVariant,QVariant)",
                       "signalReceiveEvent(QVariant,QVariant)",
                       "mainFrameLoadFinished()",
                       "signalLoadNetworkPlugin()",
                       "signalPopupNewWeb(QString)",
                       "signalPreloadUrl(QStringList)",
                       "signalOpenMenu(QString)",
                       "signalOpenRkMenu(QString)",
                       "signalReboot()",
                       "signalSetMainFrameVisible(bool)",
                       "signalUploadInfo(QString,QString,QString,QString,QVariantMap)",
                       "signalUploadInfo(QString,QString,QString,QString)",
                       "signalUploadInfo(QString,QString,QString)",
                       "signalUploadInfo(QString,QString)",
                       "signalUploadInfo(QString)",
                       "slotSubMsgType(QVariant)",
                       "slotLoginToMainFrame()",
                       "slotLoginSuccessed(QString,QString)",
                       "slotSendRequest(QVariant)",
                       "slotLoginModeChanged(QString)",
                       "slotLoadPlugins(QStringList)",
                       "slotLoadPluginFinished()",
                       "slotStart()",
                       "slotSuspendedSelectPlugin()",
                       "slotCloudWidget()",
                       "slotCfgWidget()",
                       "slotSkinChanged(QString)",
                       "loadNetworkPlugin()"};
    QTest::newRow("PresenterClass")
        << &PresenterClass::staticMetaObject
        << QStringList{"signalLoadPlugins(QStringList)",
                       "signalReceiveResponse(QVariant,QVariant)",
                       "signalReceiveEvent(QVariant,QVariant)",
                       "popNewPluginInstance(QString,QVariant)",
                       "closePluginInstance(QVariant)",
                       "operatorMenu(QVariant)",
                       "operatorRkMenu(QVariant)",
                       "swithPluginInstance(QVariant)",
                       "signalClientReboot()",
                       "signalClientSettingChanged()",
                       "signalUserAccountUpdate(QVariant)",
                       "signalBusinessMessageReject(QVariant)",
                       "signalMenuAlterReponse(QVariant)",
                       "signalUnlockReponse(QVariantMap)",
                       "signalUserSettingsLoadFinished(QVariantMap,QVariantMap)",
                       "signalCustomMenuLayoutLoadFinished(QVariantMap,QString,QString)",
                       "signalUserSettingsUpdateFinished(QVariantMap)",
                       "signalCustomMenuLayoutUpdateFinished(QVariantMap)",
                       "signalPreLoadUrl(QStringList)",
                       "sendLogoutRequest()",
                       "sendUnLockRequest(QVariantMap)",
                       "slotSaveUserSettings()",
                       "slotSaveUserCustomlayout(QString,QString)",
                       "slotNewPluginCreateFail(QString)"};
    QTest::newRow("HMainFrame")
        << &HMainFrame::staticMetaObject
        << QStringList{"mainFrameLoadFinished()",
                       "signalOpenMenu(ClientMenuClass*)",
                       "signalRefreshCollectLayoutList()",
                       "signalMainFrameMoved()",
                       "signalReboot()",
                       "signalSetMainFrameVisible(bool)",
                       "signalOpenRkMenu(QString)",
                       "slotMinimizeWindow()",
                       "slotMaximizeWindow()",
                       "slotRecoverWindow()",
                       "slotCloseWindow()",
                       "closeWindowImpl()",
                       "slotGlobalTimeOut()",
                       "slotPopNewPluginInstance(QString,QVariant)",
                       "slotClosePluginInstance(QVariant)",
                       "slotSwithPluginInstance(QVariant)",
                       "slotOperatorMenu(QVariant)",
                       "slotBusinessMessageReject(QVariant)",
                       "slotMenuAlterReponse(QVariant)",
                       "slotClientReboot()",
                       "slotUnlockReponse(QVariantMap)",
                       "slotClientSettingChanged()",
                       "slotAddPluginInstance(QString,QString,QVariantMap)",
                       "slotAddPluginInstance(QString,QString)",
                       "slotDockWidgetMoved(QString)",
                       "slotShowMainPage()",
                       "slotTitleBarSize()",
                       "slotSuspendedWindowExpand()",
                       "slotTriggerShortCutKey(int)",
                       "slotResetUserCustomLayout(QString,QString)",
                       "onMainTitleExpandBtnClicked(bool)",
                       "slotPopupNewWeb(QString)",
                       "slotOpenMenuById(QString)",
                       "slotCreateLockScreenFrame(int)",
                       "ShowMainWindow()",
                       "HideMainWindow()",
                       "slotSuspendedSelectPlugin()",
                       "slotChatBtn()",
                       "slotSelectChart()",
                       "slotCloudClick()",
                       "slotCfgBtnClick()",
                       "currentPluginChanged(PluginSpec*)",
                       "slotAdvertisementTrigger(bool)",
                       "restore()",
                       "save()"};
}

void TestFrameMeta::methodOrder()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, expected);
    QCOMPARE(ownMethods(*meta), expected);
}


QTEST_GUILESS_MAIN(TestFrameMeta)
#include "tst_frameshell_meta.moc"
