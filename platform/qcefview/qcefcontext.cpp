#include "qcefcontext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QWebEngineProfile>

namespace {
QCefContext *g_context = nullptr;
}

QCefContext::QCefContext(QCoreApplication *app, int argc, char **argv, const QCefConfig *config)
{
    Q_UNUSED(app)
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    if (config)
        m_config = *config;
    if (g_context)
        qWarning() << "QCefContext: a second context replaces the first";
    g_context = this;

    // The engine reads its flags from the environment when it starts.
    m_flags = m_config.commandLineSwitches();
    if (m_config.logLevel() >= 99)
        m_flags << QStringLiteral("--log-level=3") << QStringLiteral("--disable-logging");
    else if (m_config.logLevel() > 0)
        m_flags << QStringLiteral("--log-level=%1").arg(qBound(0, m_config.logLevel() - 1, 3));
    if (m_config.remoteDebuggingPort() > 0) {
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING",
                QByteArray("127.0.0.1:") + QByteArray::number(m_config.remoteDebuggingPort()));
    }
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QString &f : qAsConst(m_flags)) {
        if (!flags.contains(f.toUtf8()))
            flags += (flags.isEmpty() ? "" : " ") + f.toUtf8();
    }
    if (!flags.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

QCefContext::~QCefContext()
{
    if (g_context == this)
        g_context = nullptr;
}

QCefContext *QCefContext::instance()
{
    return g_context;
}

void QCefContext::applyTo(QWebEngineProfile *profile) const
{
    if (profile && !m_config.userAgent().isEmpty())
        profile->setHttpUserAgent(m_config.userAgent());
}

QWebEngineProfile *QCefContext::defaultProfile()
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    if (!m_defaultApplied) {
        applyTo(profile);
        m_defaultApplied = true;
    }
    return profile;
}
