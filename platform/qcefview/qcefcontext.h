#pragma once

#include "qcefconfig.h"
#include "qcefview_global.h"

#include <QObject>

class QCoreApplication;
class QWebEngineProfile;

// The web engine's context of the process. It hands the configuration to
// the engine through the engine's environment before the engine starts,
// and applies the profile settings to the default profile the first time a
// page needs it (applyTo). One context at a time; it must outlive the pages.
class QCEFVIEW_EXPORT QCefContext : public QObject
{
    Q_OBJECT
public:
    QCefContext(QCoreApplication *app, int argc, char **argv, const QCefConfig *config);
    ~QCefContext() override;

    static QCefContext *instance();

    const QCefConfig &config() const { return m_config; }
    // The engine flags this context asked for (for the log and tests).
    QStringList engineFlags() const { return m_flags; }

    // Gives the profile the configured user agent.
    void applyTo(QWebEngineProfile *profile) const;
    // The default profile, set up once; starts the engine.
    QWebEngineProfile *defaultProfile();

private:
    QCefConfig m_config;
    QStringList m_flags;
    bool m_defaultApplied = false;
};
