#include "mainframeservices.h"

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>
#include <QPointer>

namespace {
MainFrameServices *g_current = nullptr;
QPointer<VxPresenterClass> g_presenter;
} // namespace

void MainFrameServices::setFramePresenter(VxPresenterClass *presenter)
{
    g_presenter = presenter;
}

VxPresenterClass *MainFrameServices::framePresenter()
{
    return g_presenter;
}

QVariantMap MainFrameServices::menuAlterRow(const QVariantMap &record, bool withDepends)
{
    QVariantMap row;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        if (!it.value().toString().isEmpty())
            row.insert(it.key(), it.value());
    row.insert(Quorix_Fields::System::msgType, Quorix_MsgType::alterMenuRequest);
    row.insert(Quorix_Fields::UserAccount::menuType, Quorix_Values::MenuType::client);
    row.insert(Quorix_Fields::Security::alterType, Quorix_Values::AlterType::update);
    if (!withDepends) {
        row.remove(Quorix_Fields::UserAccount::menuPlugins);
        row.remove(Quorix_Fields::UserAccount::menuDepends);
    }
    return row;
}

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
    if (!g_presenter) {
        qDebug() << "MainFrameServices::postFrameEvent" << "no frame presenter:" << eventId << body;
        return;
    }
    auto *event = new CEventMessageCommon;
    event->SetType(QVariant(eventId));
    event->SetSrcid(QStringLiteral("VXApp.Frame.MainFrame"));
    event->SetMsg(body);
    g_presenter->PutEvent(g_presenter->pluginPid(), event);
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

#include <QFrame>

namespace {
QWidget *(*g_defaultPageFactory)(QWidget *) = nullptr;
}

QWidget *DefaultPageFactory::create(QWidget *parent)
{
    if (g_defaultPageFactory)
        return g_defaultPageFactory(parent);
    return new QFrame(parent);
}

void DefaultPageFactory::setFactory(QWidget *(*factory)(QWidget *))
{
    g_defaultPageFactory = factory;
}
