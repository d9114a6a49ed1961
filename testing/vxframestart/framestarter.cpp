#include "framestarter.h"

#include <vxmainframe/hmainframe.h>
#include <vxmainframe/presenterclass.h>
#include <vxmainframe/vxmainframeinterface.h>

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcoreservices.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_msgtype.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/packmessagecommon.h>
#include <vxtradefixtures/scriptedbackend.h>

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QTimer>

namespace VxTesting {

using F = Quorix_Fields;
using Row = ScriptedBackEnd::Row;

struct FrameStarter::Services : public vxcore::HCoreServices
{
    QString plugins;
    QString pluginFolder() override { return plugins; }
    // The scripted back end stands in for the network: never the simulator.
    QString demoPluginFolder() override { return QString(); }
    QString skinFolder() override { return AppFolder::resPath(QStringLiteral("skins")); }
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

namespace {

QString pageLayout(const QString &menuId)
{
    const QVariantList items{QVariantMap{{"MenuID", menuId},
                                         {"ContainerID", menuId + "#1"},
                                         {"PluginID", "VXApp.TestPage"},
                                         {"PluginInstanceID", menuId + "#VXApp.TestPage#1"},
                                         {"PluginIndex", "0"},
                                         {"CustomProp", QVariantMap()}}};
    return QString::fromUtf8(QJsonDocument::fromVariant(items).toJson(QJsonDocument::Compact));
}

// Groups of three: a top-level menu and two leaves with a test page each.
QList<Row> menuRows(int count)
{
    QList<Row> rows;
    for (int i = 0; rows.size() < count; ++i) {
        const QString site = QStringLiteral("%1").arg(i + 10, 3, 10, QLatin1Char('0'));
        const QString group = QString::number(10000 + i * 10);
        rows.append({{F::UserAccount::menuId, group}, {F::UserAccount::menuSite, site},
                     {F::UserAccount::menuCaption, QStringLiteral("功能%1").arg(i + 1)}});
        for (int l = 1; l <= 2 && rows.size() < count; ++l) {
            const QString id = QString::number(10000 + i * 10 + l);
            rows.append({{F::UserAccount::menuId, id}, {F::UserAccount::menuSite, site + QString::number(l)},
                         {F::UserAccount::menuCaption, QStringLiteral("页面%1-%2").arg(i + 1).arg(l)},
                         {F::UserAccount::menuPosition, pageLayout(id)}});
        }
    }
    QList<Row> answer{{{F::System::requestExeStatus, QStringLiteral("0")}, {F::System::subGroupNumber, rows.size()}}};
    return answer + rows;
}

void sendFromLoginScreen(const QVariantMap &row)
{
    CPackMessageCommon pack;
    pack.AddRowVaule(row);
    VxMainFrameInterface::GetInstance()->slotSendRequest(pack.GetPackedMsg(false));
}

} // namespace

FrameStarter::FrameStarter(int menus, const QString &pluginFolder, QObject *parent)
    : QObject(parent)
    , m_menus(menus)
    , m_pluginFolder(pluginFolder)
    , m_services(new Services)
{
    m_services->plugins = pluginFolder;
}

FrameStarter::~FrameStarter()
{
    vxcore::HCoreServices::setCurrent(nullptr);
}

void FrameStarter::start(const QString &userId)
{
    m_timer.start();
    // The terminal runs in its application folder.
    QDir::setCurrent(AppFolder::path());
    vxcore::HCoreServices::setCurrent(m_services.get());
    VxMainFrameInterface *iface = VxMainFrameInterface::GetInstance();
    iface->Init(qobject_cast<QApplication *>(QCoreApplication::instance()));
    m_backEnd.reset(new ScriptedBackEnd);
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::UNLOADDATATYPE, Constants::PRODUCTINFO, QStringLiteral("2"), false);

    // The frame finishes its set-up after it reports the load; it is shown
    // once that returned, as the start-up code does.
    connect(iface, &VxMainFrameInterface::mainFrameLoadFinished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (auto *frame = qobject_cast<HMainFrame *>(VxMainFrameInterface::GetInstance()->getMainFrame())) {
                frame->show();
                QCoreApplication::processEvents();
                emit shown(m_timer.elapsed());
            }
        });
    });
    // The login screen: the answer to its login request opens the user's
    // stores; then it asks for the menus and hands over to the frame.
    connect(iface, &VxMainFrameInterface::signalReceiveResponse, this,
            [this, iface](const QVariant &type, const QVariant &) {
                if (type.toString() == Quorix_MsgType::userResponse) {
                    sendFromLoginScreen({{F::System::msgType, QStringLiteral("122000")}});
                } else if (type.toString() == Quorix_MsgType::menuConfigurationResponse) {
                    CBusinessDataBase::GetInstance()->SetCacheData(
                        Constants::BASE_DATA_LOAD_STATUS,
                        QVariantMap{{F::System::requestExeStatus, Quorix_Values::RequestExeStatus::success}});
                    // The menu tables fill on the GUI thread after this answer.
                    QTimer::singleShot(0, iface, &VxMainFrameInterface::slotLoginToMainFrame);
                }
            });
    m_backEnd->queueAnswer(Quorix_MsgType::userResponse,
                           {{{F::System::requestExeStatus, QStringLiteral("0")},
                             {F::UserAccount::userID, userId},
                             {F::UserAccount::userType, Quorix_Values::UserType::sysAdmin},
                             {F::UserAccount::userName, userId}}});
    m_backEnd->queueAnswer(Quorix_MsgType::menuConfigurationResponse, menuRows(m_menus));
    iface->slotLoginSuccessed(userId, QString());
    sendFromLoginScreen({{F::UserAccount::userID, userId},
                         {F::UserAccount::userRequestType, Quorix_Values::UserRequestType::logon},
                         {F::System::msgType, Quorix_MsgType::userRequest}});
}

} // namespace VxTesting
