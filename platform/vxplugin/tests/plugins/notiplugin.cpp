// Declares the right interface id but its object is no IPlugin.

#include <QObject>

class NotIPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "notiplugin.json")
};

#include "notiplugin.moc"
