#include "vxpluginbaseobject.h"

#include <vxdefine/pluginid.h>

VxPluginBaseObject::VxPluginBaseObject(QObject *parent)
    : QObject(parent)
{
}

VxPluginBaseObject::VxPluginBaseObject(const VxPluginBaseObject &)
    : QObject(nullptr)
{
}

VxPluginBaseObject::~VxPluginBaseObject() = default;

void VxPluginBaseObject::doBeforeClose() {}

void VxPluginBaseObject::setPluginWidgetPropety(const QString key, const QVariant value)
{
    setProperty(key.toLatin1().constData(), value);
}

QVariant VxPluginBaseObject::getPluginObjectPropety(const QString key)
{
    return property(key.toLatin1().constData());
}

QString VxPluginBaseObject::pluginInstanceID()
{
    return getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString();
}
