#pragma once

#include "../rkcore_global.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace RkPlugin {
class IPlugin;
}

// What the plug-in manager knows of one data-terminal plug-in library.
// Owned by the manager.
class RKCORE_EXPORT RkPluginSpec
{
public:
    enum State {
        Invalid,     // not loadable: see errorString()
        Read,        // metadata read
        Loaded,      // library loaded, plug-in object made
        Initialized, // initialize() succeeded
        Running,     // extensionsInitialized() done
        Stopped,     // shut down
        Disabled     // switched off in the plug-in settings
    };

    QString name() const { return m_name; }
    QString version() const { return m_version; }
    QString compatVersion() const { return m_compatVersion; }
    QString category() const { return m_category; }
    QString description() const { return m_description; }
    QString url() const { return m_url; }
    bool isRequired() const { return m_required; }
    QString filePath() const { return m_filePath; }
    State state() const { return m_state; }
    bool hasError() const { return !m_errorString.isEmpty(); }
    QString errorString() const { return m_errorString; }
    RkPlugin::IPlugin *plugin() const { return m_plugin; }

    // Whether the plug-in is loaded at the next start (plug-in settings).
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    RkPluginSpec() = default;
    ~RkPluginSpec() = default;
    RkPluginSpec(const RkPluginSpec &) = delete;
    RkPluginSpec &operator=(const RkPluginSpec &) = delete;

    friend class RkPluginManager;

    QString m_name;
    QString m_version;
    QString m_compatVersion;
    QString m_category;
    QString m_description;
    QString m_url;
    bool m_required = false;
    QString m_filePath;
    State m_state = Invalid;
    QString m_errorString;
    RkPlugin::IPlugin *m_plugin = nullptr;
    bool m_enabled = true;
};

Q_DECLARE_METATYPE(RkPluginSpec *)
