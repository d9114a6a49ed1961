#include "basedataloader.h"

#include "basedataloadpresenterclass.h"

#include <vxdefine/pluginid.h>

#include <QMetaType>
#include <QtCore/qmetatype.h>

namespace {

// Registers T under the given name text; a type already known under another
// text gets this one as an alias.
template <typename T>
void registerContainer(const char *name)
{
    if (QMetaType::type(name) == QMetaType::UnknownType)
        qRegisterMetaType<T>(name);
}

void registerContainerTypes()
{
    registerContainer<QMap<QString, QString>>("QMap<QString, QString>");
    registerContainer<QMap<QString, QVariantMap>>("QMap<QString, QVariantMap>");
    registerContainer<QMap<int, QVariant>>("QMap<int, QVariant>");
    registerContainer<QList<QMap<QString, QVariant>>>("QList<QMap<QString, QVariant>>");
    registerContainer<QList<QMap<int, QVariant>>>("QList<QMap<int, QVariant>>");
    registerContainer<QList<QMap<int, QVariantMap>>>("QList<QMap<int, QVariantMap>>");
    registerContainer<QMap<QString, QList<QVariantMap>>>("QMap<QString, QList<QVariantMap>>");
}

} // namespace

BaseDataLoader::BaseDataLoader(QObject *parent)
    : VxPluginBaseObject(parent)
{
    registerContainerTypes();
}

BaseDataLoader::BaseDataLoader(const BaseDataLoader &other)
    : VxPluginBaseObject(other)
{
    registerContainerTypes();
}

BaseDataLoader::~BaseDataLoader()
{
    if (m_presenter) {
        m_presenter->deleteLater();
        m_presenter = nullptr;
    }
}

void BaseDataLoader::initialize()
{
    if (m_presenter)
        return;
    m_presenter = new BaseDataLoadPresenterClass(getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString(), this);
    connect(this, &BaseDataLoader::signaInit, m_presenter, &BaseDataLoadPresenterClass::slotInit);
    emit signaInit();
}
