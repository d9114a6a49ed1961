#pragma once

#include <basetradedatahub/basetradedatahub_global.h>
#include <vxplugin/iplugin.h>
#include <vxwidget/vxpluginbaseobject.h>

#include <QMetaType>
#include <QPointer>
#include <QString>

class BaseBusinessManagerPresenterClass;

// The base trading data manager as a service: it creates the bus presenter,
// prepares and opens this user's order database (a file the last run left
// damaged or unfinished is discarded first) and lets the presenter start on
// its own thread. The close step stops the presenter and both workers,
// closes the database and records the clean exit.
class BASETRADEDATAHUB_EXPORT BaseTradeDataHub : public VxPluginBaseObject
{
    Q_OBJECT

public:
    explicit BaseTradeDataHub(QObject *parent = nullptr);
    // A fresh manager sharing the presenter (for the type registration).
    BaseTradeDataHub(const BaseTradeDataHub &other);
    ~BaseTradeDataHub() override;

    void initialize() override;
    void doBeforeClose() override;

    BaseBusinessManagerPresenterClass *presenter() const;

    // The folder of the logged-in user's files: the application folder's
    // work/<login>, made when missing (work/allusers for a login that is
    // not a plain name).
    static QString userWorkFolder();

signals:
    void signaInit();

protected:
    void initFastDB();

private:
    QPointer<BaseBusinessManagerPresenterClass> m_presenter;
};
Q_DECLARE_METATYPE(BaseTradeDataHub)

// The FastDB error handler of the order database: logs the error and keeps
// its code as the setting of the database's name, so that the next start
// discards the file.
BASETRADEDATAHUB_EXPORT void VxDBErrorHandler(int error, const char *msg, int msgarg, void *context);

// The plug-in object: announces the manager type to the frame core.
class BASETRADEDATAHUB_EXPORT BaseTradeDataHubPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "basetradedatahub.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &arguments, QString *errorString, const QString &libraryName) override;
    void extensionsInitialized() override;
};
