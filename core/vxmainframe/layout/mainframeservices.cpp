#include "mainframeservices.h"

#include <QDebug>

namespace {
MainFrameServices *g_current = nullptr;
} // namespace

MainFrameServices::~MainFrameServices()
{
    if (g_current == this)
        g_current = nullptr;
}

MainFrameServices *MainFrameServices::current()
{
    static MainFrameServices quiet;
    return g_current ? g_current : &quiet;
}

void MainFrameServices::setCurrent(MainFrameServices *services)
{
    g_current = services;
}

void MainFrameServices::postFrameEvent(int eventId, const QVariantMap &body)
{
    qDebug() << "MainFrameServices::postFrameEvent" << "no main frame:" << eventId << body;
}

void MainFrameServices::sendMenuAlterRequest(const QVariantMap &record)
{
    qDebug() << "MainFrameServices::sendMenuAlterRequest" << "no main frame:" << record.size();
}

void MainFrameServices::refreshCollectLayoutList() {}

void MainFrameServices::uploadInfo(const QString &, const QString &, const QString &, const QString &,
                                   const QVariantMap &)
{
}

void MainFrameServices::registerShortCutKey(QObject *) {}

bool MainFrameServices::editMenuProperties(QWidget *, QVariantMap &)
{
    return false;
}

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxwidget/vxmessagebox.h>

namespace FrameHelpers {

bool isSysAdminLogin()
{
    return CBusinessDataBase::GetInstance()->GetLoginAccountType() == Quorix_Values::UserType::sysAdmin;
}

bool askToUnlock(QWidget *parent)
{
    VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("请先解锁布局，是否解锁？"), 1 | 2, parent, 2);
    return box.exec() == 1;
}

QString skinImagePath(const QString &name)
{
    return QStringLiteral("VXSkin:%1").arg(HCore::instance()->getCurrentSkinId()) + QLatin1Char('/') + name;
}

void postClientInfo(const QVariantMap &body)
{
    MainFrameServices::current()->postFrameEvent(EventMsgID::CLIENT_INFO_UPLOAD, body);
}

void reportSystemButton(const QString &instanceId, const QString &buttonName)
{
    QVariantMap body;
    body.insert(Quorix_Fields::System::itemType, Quorix_Values::ClinetInfoUpload::SystemButtomClicked);
    body.insert(Quorix_Fields::System::itemValue, instanceId);
    body.insert(Quorix_Fields::System::itemValueEx, buttonName);
    postClientInfo(body);
}

} // namespace FrameHelpers
