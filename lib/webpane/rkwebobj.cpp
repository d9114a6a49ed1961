#include "rkwebobj.h"

#include "rkprotocol.h"
#include "rkweblog.h"
#include "rkwebrefreshmanager.h"

#include <appcfgstore/rkappconfig.h>
#include <rkcore/invokerbase.h>
#include <rkcore/rkapplication.h>
#include <rkcore/rkcore.h>

#include <QDebug>
#include <QHostInfo>
#include <QWidget>

RkWebObj *RkWebObj::instance()
{
    static RkWebObj object;
    return &object;
}

RkWebObj::RkWebObj()
{
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, &RkWebObj::signalSkinChanged);
}

QVariant RkWebObj::page() const
{
    return m_page;
}

void RkWebObj::setPage(const QVariant &page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

void RkWebObj::set(const QString &key, const QVariant &data)
{
    m_store.insert(key, data);
}

QVariant RkWebObj::get(const QString &key)
{
    return m_store.value(key);
}

bool RkWebObj::isOpenAllowed(const QUrl &url)
{
    static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("view"), QStringLiteral("nd"),
                                     QStringLiteral("cmd"), QStringLiteral("qrc")};
    return url.isValid() && allowed.contains(url.scheme().toLower());
}

void RkWebObj::open(const QUrl &url)
{
    if (!isOpenAllowed(url)) {
        qWarning() << "open refused, scheme not allowed:" << url.scheme();
        return;
    }
    auto *app = qobject_cast<RkApplication *>(QCoreApplication::instance());
    QWidget *window = app ? app->rkmainWindow() : nullptr;
    InvokerBase invoker;
    invoker.addArg("QUrl", url);
    invoker.invoke(window, "open");
}

void RkWebObj::openWithObject(const QUrl &url, const QVariant &data)
{
    qDebug() << "open with object: " << url << " ==>" << data;
    QUrl copy = url;
    RkProtocol::addInnerData(copy, data);
    open(copy);
}

QStringList RkWebObj::getAllSkins()
{
    return RkCore::instance()->getAllSkins();
}

QString RkWebObj::getCurrentSkinId()
{
    return RkCore::instance()->getCurrentSkinId();
}

bool RkWebObj::hasPluginObj(const QString &pluginName)
{
    return RkCore::instance()->hasPluginObj(pluginName);
}

bool RkWebObj::reboot()
{
    return RkCore::instance()->reboot();
}

void RkWebObj::logout()
{
    RkCore::instance()->reboot();
}

void RkWebObj::showMessage(const QString &msg, int timeOut)
{
    QWidget *window = RkCore::instance()->mainWindow();
    if (!window)
        return;
    QMetaObject::invokeMethod(window, "showMessage", Qt::DirectConnection, Q_ARG(QString, msg),
                              Q_ARG(int, timeOut));
}

void RkWebObj::changeSkin(const QString &skinName)
{
    RkCore::instance()->changeSkin(skinName);
}

void RkWebObj::printCurrentPage()
{
    QWidget *window = RkCore::instance()->mainWindow();
    if (window)
        QMetaObject::invokeMethod(window, "slotPrintCurrentPage", Qt::QueuedConnection);
}

QStringList RkWebObj::loginNameSortByTime()
{
    return RkCore::instance()->loginNameSortByTime();
}

QString RkWebObj::currentUserName()
{
    return RkCore::instance()->currentUserName();
}

QString RkWebObj::getDeviceId()
{
    return RkCore::instance()->getDeviceId();
}

QString RkWebObj::getMachineHostName()
{
    return QHostInfo::localHostName();
}

QString RkWebObj::registerRefreshFunction(const QStringList &urlRegx, const QString &functionName)
{
    qDebug() << "in registerRefreshFunction:" << urlRegx << functionName;
    const RkResult answer = RkWebRefreshManager::registerRefreshFuncion(urlRegx, functionName);
    return QStringLiteral("{\"result\":%1,\"msg\":%2}")
        .arg(answer.result ? 1 : 0)
        .arg(jsonValueText(answer.msg));
}

QString RkWebObj::getUserId()
{
    return RkAppConfig::instance()->getUserInfo().userId;
}
