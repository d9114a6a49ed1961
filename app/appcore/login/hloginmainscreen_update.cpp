// The update check after a successful login.

#include "hloginmainscreen.h"
#include "updatechecker.h"

#include <TradeUtils/tradeutils.h>
#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>

#include <QCoreApplication>
#include <QDebug>
#include <QLineEdit>
#include <QSettings>

void HLoginMainScreen::startUpdateCheck()
{
    qInfo() << "HLoginMainScreen::slotReceiveResponse" << QStringLiteral("检查用户当前版本是否需要升级");
    showRemindMessage(QStringLiteral("正在检查版本更新..."), QString());
    if (!m_updateChecker) {
        m_updateChecker = new UpdateChecker(this);
        connect(m_updateChecker, &UpdateChecker::lastVersionReady, this, &HLoginMainScreen::checkUpdate);
    }
    // Inputs stay locked by the login flow while the server is asked.
    m_updateChecker->getLastVersion(CBusinessDataBase::GetInstance()->GetLoginAccount());
}

void HLoginMainScreen::checkUpdate(const QString &latest)
{
    const QString current = TradeUtils::GetAppVersion();
    const int result = TradeUtils::CompareVersions(latest, current);
    qDebug() << "HLoginMainScreen::checkUpdate"
             << QStringLiteral("当前版本：%1，最新版本：%2，比较结果：%3").arg(current, latest).arg(result);
    if (latest.isEmpty() || result != 1) {
        requestAccountStates();
        return;
    }

    const bool ignore = QSettings(AppFolder::filePath(QStringLiteral("res/config_ex.ini")), QSettings::IniFormat)
                            .value(QStringLiteral("Update/ignore"), false).toBool();
    QSettings cfg(AppFolder::filePath(QStringLiteral("vxupdate.cfg")), QSettings::IniFormat);
    cfg.setIniCodec("UTF-8");
    const bool noUpdate = cfg.value(QStringLiteral("noUpdate"), false).toBool();
    const bool held = UpdateChecker::heldBackByArguments(QCoreApplication::arguments());
    if (UpdateChecker::updateGoesAhead(ignore, noUpdate, held)) {
        const QString userId = m_userName->text().trimmed().toLower();
        qInfo() << "HLoginMainScreen::slotReceiveResponse" << QStringLiteral("用户确认更新版本，退出ZEVAL客户端") << userId;
        HCore *core = HCore::instance();
        core->setUserID(userId);
        core->reboot(1);
        close();
        return;
    }
    cfg.setValue(QStringLiteral("noUpdate"), false);
    cfg.sync();
    requestAccountStates();
}
