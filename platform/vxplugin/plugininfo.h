#pragma once

#include "vxplugin_global.h"

#include <QMetaType>
#include <QString>

class IPlugin;
class PluginManagerPrivate;

// What the plug-in manager knows of one plug-in library: its metadata, how
// far loading got and, on failure, why. Owned by the manager.
class VXPLUGIN_EXPORT PluginSpec
{
public:
    enum State {
        Invalid,     // not loadable: see errorString()
        Read,        // metadata read
        Loaded,      // library loaded, plug-in object created
        Initialized, // initialize() succeeded
        Running,     // extensionsInitialized() done
        Stopped,     // aboutToShutdown() called
        Deleted      // objects and plug-in object freed
    };

    // Taken from the metadata field "PluginType" when present; otherwise a
    // plug-in of category "Page" is a page plug-in.
    enum PluginType {
        OtherPlugin = 0,
        PagePlugin = 1
    };

    QString name() const;
    QString version() const;
    QString compatVersion() const;
    QString category() const;
    QString description() const;
    QString vendor() const;
    QString copyright() const;
    QString url() const;
    bool required() const;
    QString iconPath() const;
    PluginType pluginType() const;

    QString filePath() const;
    // The name handed to initialize(): file name without folder, "lib"
    // prefix and suffix.
    QString libraryName() const;

    State state() const;
    bool hasError() const;
    QString errorString() const;

    // The plug-in object while it is loaded; null when loading failed and
    // after shutdown.
    IPlugin *plugin() const;

private:
    PluginSpec();
    ~PluginSpec();
    PluginSpec(const PluginSpec &) = delete;
    PluginSpec &operator=(const PluginSpec &) = delete;

    friend class PluginManagerPrivate;

    QString m_name;
    QString m_version;
    QString m_compatVersion;
    QString m_category;
    QString m_description;
    QString m_vendor;
    QString m_copyright;
    QString m_url;
    bool m_required = false;
    QString m_iconPath;
    PluginType m_pluginType = OtherPlugin;
    QString m_filePath;
    QString m_libraryName;
    State m_state = Invalid;
    QString m_errorString;
    IPlugin *m_plugin = nullptr;
};

Q_DECLARE_METATYPE(PluginSpec *)
