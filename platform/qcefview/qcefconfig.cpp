#include "qcefconfig.h"

QCefConfig::QCefConfig() = default;

void QCefConfig::addCommandLineSwitch(const QString &value)
{
    const QString s = value.trimmed();
    if (!s.isEmpty() && !m_switches.contains(s))
        m_switches.append(s);
}
