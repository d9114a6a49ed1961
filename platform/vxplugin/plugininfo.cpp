#include "plugininfo.h"

#include "pluginmanager_p.h"

#include <QReadLocker>

namespace {

// The changing fields are written under the manager's lock.
template <typename T>
T readLocked(const T &field)
{
    PluginManagerPrivate *d = PluginManagerPrivate::get();
    if (!d)
        return field;
    QReadLocker locker(&d->lock);
    return field;
}

} // namespace

PluginSpec::PluginSpec() = default;
PluginSpec::~PluginSpec() = default;

QString PluginSpec::name() const { return m_name; }
QString PluginSpec::version() const { return m_version; }
QString PluginSpec::compatVersion() const { return m_compatVersion; }
QString PluginSpec::category() const { return m_category; }
QString PluginSpec::description() const { return m_description; }
QString PluginSpec::vendor() const { return m_vendor; }
QString PluginSpec::copyright() const { return m_copyright; }
QString PluginSpec::url() const { return m_url; }
bool PluginSpec::required() const { return m_required; }
QString PluginSpec::iconPath() const { return m_iconPath; }
PluginSpec::PluginType PluginSpec::pluginType() const { return m_pluginType; }
QString PluginSpec::filePath() const { return m_filePath; }
QString PluginSpec::libraryName() const { return m_libraryName; }

PluginSpec::State PluginSpec::state() const
{
    return readLocked(m_state);
}

bool PluginSpec::hasError() const
{
    return !readLocked(m_errorString).isEmpty();
}

QString PluginSpec::errorString() const
{
    return readLocked(m_errorString);
}

IPlugin *PluginSpec::plugin() const
{
    return readLocked(m_plugin);
}
