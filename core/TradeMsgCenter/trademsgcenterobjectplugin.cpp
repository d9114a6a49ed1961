#include "trademsgcenterobjectplugin.h"

#include <vxcm/id.h>

#include <QDebug>

bool TradeMsgCenterObjectPlugin::initialize(const QStringList &, QString *, const QString &libraryName)
{
    auto *holder = new QObject;
    holder->setObjectName(QStringLiteral("TradeMsgCenterObject"));
    holder->setProperty("id", Id("VXApp.TradeMsgCenterObject").toSetting());
    holder->setProperty("dllname", libraryName);
    holder->setProperty("metaId", qRegisterMetaType<TradeMsgCenterObject>("TradeMsgCenterObject"));
    addAutoReleasedObject(holder);
    return true;
}

void TradeMsgCenterObjectPlugin::extensionsInitialized() {}

void TradeMsgCenterObject::initialize()
{
    qDebug() << "begin init TradeMsgCenter";
}
