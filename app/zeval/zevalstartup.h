#pragma once

#include <webapiclient/rkloginapi.h>

#include <QList>
#include <QNetworkCookie>
#include <QString>

class RkApplication;
class RkMainWindow;

// The start-up of the terminal, shared by main() and the start tests.
namespace ZevalStartup {

// High-DPI behaviour and the attributes the web engine needs; before any
// application object exists.
void setUpAttributes();

// Where the identity of the installation comes from: "app.ini" of the
// settings ("Identity/appId", "Identity/appKey", "Identity/productId").
struct Identity
{
    QString appId;
    QString appKey;
    QString productId;
};
Identity readIdentity();

// The web engine's cache folder, in the user's cache location.
QString webCacheFolder();

// Framework preparation: identity, web cache, core, proxy, page scripts,
// login manager, service configuration and the security dictionary.
void initApplication(RkApplication *app);

// Everything between the application object and its event loop: Qt's
// translation, the framework, the emptied web cache, the hand-over of the
// login and its success. True when the caller runs the event loop; false
// when the login manager refused (an update took over).
bool start(RkApplication &app, int argc, char **argv);

// Opens the browser-like main window after a login and ties it to the
// trading main frame; the window deletes itself when closed.
RkMainWindow *onLoginSuccess(const UserInfo &user, const QList<QNetworkCookie> &cookies);

} // namespace ZevalStartup
