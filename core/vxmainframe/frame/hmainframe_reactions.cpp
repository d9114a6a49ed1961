// The frame's idle lock, lock screen, reboots and its reactions to menu
// operations, menu layout answers and business rejections.

#include "hmainframe.h"

#include "presenterclass.h"
#include "vxmainframeinterface.h"

#include "../container/clientcontainer.h"
#include "../lock/clientlockwidget.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QDebug>

using F = Quorix_Fields;

void HMainFrame::slotGlobalTimeOut()
{
    if (!m_lockActive || m_lockRemaining <= 0)
        return;
    if (--m_lockRemaining == 0)
        slotCreateLockScreenFrame(1);
}

void HMainFrame::slotClientSettingChanged()
{
    m_lockActive = HCore::instance()->settings(Constants::ClientLock_Setting_ActiveLock).toBool();
    m_lockRemaining = HCore::instance()->settings(Constants::ClientLock_Setting_LockTime).toInt();
    m_lockTime = m_lockRemaining;
}

void HMainFrame::hideDialogs(bool withLock)
{
    for (VxDialog *dialog : {m_settingsDialog.data(), m_componentDialog.data(), m_dictionaryDialog.data()})
        if (dialog)
            dialog->hide();
    if (withLock && m_lockDialog)
        m_lockDialog->hide();
}

void HMainFrame::slotCreateLockScreenFrame(int nProOrder)
{
    qDebug() << "void HMainFrame::slotCreateLockScreenFrame(int nProOrder)" << nProOrder;
    switch (nProOrder) {
    case 1: {
        emit signalSetMainFrameVisible(false);
        if (!m_lockDialog) {
            auto *dialog = new VxDialog(QStringLiteral("锁屏"), false, nullptr, 0, false, true, 2);
            dialog->setWindowTitle(windowTitle());
            dialog->setParent(nullptr);
            // The lock covers the whole application; the frame hides behind it.
            dialog->setWindowModality(Qt::ApplicationModal);
            auto *lock = new ClientLockWidget;
            dialog->addWidget(lock);
            PresenterClass *presenter = PresenterClass::instance();
            connect(lock, &ClientLockWidget::signalReload, this, &HMainFrame::slotClientReboot);
            connect(lock, &ClientLockWidget::sendUnLockRequest, presenter, &PresenterClass::sendUnLockRequest);
            connect(presenter, &PresenterClass::signalUnlockReponse, this, &HMainFrame::slotUnlockReponse);
            connect(presenter, &PresenterClass::signalUnlockReponse, lock, &ClientLockWidget::slotUnlockReponse);
            m_lockDialog = dialog;
        }
        hide();
        m_lockDialog->show();
        hideDialogs(false);
        break;
    }
    case 2:
    case 3:
    case 4:
        m_closable = true;
        HCore::instance()->reboot(nProOrder - 2);
        emit signalReboot();
        break;
    default: break;
    }
}

void HMainFrame::slotClientReboot()
{
    slotCreateLockScreenFrame(2);
}

void HMainFrame::slotUnlockReponse(QVariantMap answer)
{
    if (answer.value(F::System::requestExeStatus).toString() != Quorix_Values::RequestExeStatus::success)
        return;
    if (m_lockDialog)
        m_lockDialog->hide();
    m_lockRemaining = m_lockTime;
    show();
    emit signalSetMainFrameVisible(true);
}

void HMainFrame::slotOperatorMenu(QVariant data)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(data, false);
    unpack.SetCurrentRow(0);
    const QString type = unpack.GetValue(F::Security::alterType, QString()).toString();
    const QString menuId = unpack.GetValue(F::UserAccount::menuId, QString()).toString();
    if (type == MenuOperatorType::closeMenu) {
        if (m_clientContainer)
            m_clientContainer->slotCloseMenu(unpack.GetValue(F::UserAccount::menuId, QString()));
    } else if (type == MenuOperatorType::openMenu) {
        if (isVisible() && m_clientContainer)
            m_clientContainer->slotOpenMenu(menuId);
    } else if (type == MenuOperatorType::openRkMenu) {
        emit signalOpenRkMenu(menuId);
    }
}

void HMainFrame::slotMenuAlterReponse(QVariant answer)
{
    const QVariantMap map = answer.toMap();
    const QString status = map.value(F::System::requestExeStatus).toString();
    QString text;
    if (status == QLatin1String("0")) {
        text = QStringLiteral("修改菜单布局成功!");
    } else {
        text = QStringLiteral("修改菜单布局失败! 错误码为:") + status;
        if (map.contains(F::System::textDescription))
            text += QStringLiteral("  ") + map.value(F::System::textDescription).toString();
    }
    VxMessageBox box(QStringLiteral("提醒"), text, 1, this, 2);
    runModal(&box);
}

bool HMainFrame::rejectionBoxOverLock(VxMessageBox &box)
{
    if (!m_lockDialog)
        return false;
    if (m_lockDialog->isVisible()) {
        box.setParent(nullptr);
        box.setWindowTitle(windowTitle());
    }
    m_lockDialog->hide();
    return true;
}

void HMainFrame::slotBusinessMessageReject(QVariant msg)
{
    const QVariantMap map = msg.toMap();
    if (map.value(F::System::msgType).toString() != Quorix_MsgType::bussinessMsgReject)
        return;
    const QString reason = map.value(F::System::businessRejectReason).toString();
    const QString description = map.value(F::System::textDescription).toString();
    if (reason == Quorix_Values::RejectReason::notAuthorized || reason == Quorix_Values::RejectReason::ipMacLock) {
        qDebug() << "HMainFrame::slotBusinessMessageReject" << "authorized failed:" << map;
        if (m_reloginShowing)
            return;
        m_reloginShowing = true;
        hideDialogs(true);
        VxPluginBaseWidget *page =
            VxPluginBaseWidget::createPluginWidgetByPluginID(QStringLiteral("VXApp.ReLoginManager"),
                                                             QStringLiteral("VXApp.ReLoginManager"));
        if (page) {
            VxDialog dialog(description, false, this, 0, false, true, 2);
            dialog.setObjectName(QStringLiteral("reloginDialog"));
            dialog.addWidget(page);
            QVariant data(description);
            page->setPluginData(data);
            if (runModal(&dialog) == 0) {
                m_closable = true;
                HCore::instance()->reboot(0);
            }
            page->deleteLater();
        } else {
            auto *tip = new RebootTipWidget(nullptr);
            tip->setTipText(description);
            tip->execCountDown();
            m_closable = true;
            HCore::instance()->reboot(0);
            if (tip->dialog())
                tip->dialog()->deleteLater();
            else
                tip->deleteLater();
        }
        m_reloginShowing = false;
        closeWindowImpl();
        emit signalReboot();
    } else if (reason == Quorix_Values::RejectReason::userStatusError) {
        if (m_userStatusShowing)
            return;
        m_userStatusShowing = true;
        hideDialogs(false);
        VxMessageBox box(QStringLiteral("警告"), QStringLiteral("用户状态异常，请联系管理员并重新登录！"), 1, this, 2);
        rejectionBoxOverLock(box);
        VxMainFrameInterface::GetInstance()->unloadNetPLugin();
        runModal(&box);
        m_userStatusShowing = false;
        HCore::instance()->reboot(0);
        emit signalReboot();
    } else if (reason == Quorix_Values::RejectReason::removeDueToConcurrentLimit) {
        hideDialogs(false);
        VxMessageBox box(QStringLiteral("警告"), QStringLiteral("由于其他节点登录后，达到用户登录并发上限，被剔除！"), 1,
                         this, 2);
        rejectionBoxOverLock(box);
        VxMainFrameInterface::GetInstance()->unloadNetPLugin();
        runModal(&box);
        close();
        emit signalReboot();
    }
}
