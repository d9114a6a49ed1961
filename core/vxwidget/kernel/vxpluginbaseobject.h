#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QObject>
#include <QString>
#include <QVariant>

// Base of every plug-in object without a window (data managers, trade logic,
// quote handlers, loaders ...). The frame creates it from its registered type,
// sets the instance id property and calls initialize; before unloading it
// calls doBeforeClose. Settings are dynamic properties named by the keys of
// PluginPropety. A derived object normally creates its presenter, named by
// pluginInstanceID, in initialize.
class VXWIDGET_EXPORT VxPluginBaseObject : public QObject
{
    Q_OBJECT

public:
    explicit VxPluginBaseObject(QObject *parent = nullptr);
    // Makes a fresh object without parent; nothing is copied. Exists so that
    // the type can be registered by value and created from its id.
    VxPluginBaseObject(const VxPluginBaseObject &other);
    ~VxPluginBaseObject() override;

    virtual void initialize() = 0;
    virtual void doBeforeClose();

    void setPluginWidgetPropety(const QString key, const QVariant value);
    QVariant getPluginObjectPropety(const QString key);
    QString pluginInstanceID();
};
