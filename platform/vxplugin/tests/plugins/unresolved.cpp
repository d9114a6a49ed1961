// Needs a symbol that no library defines: the library cannot be loaded.

#include <vxplugin/iplugin.h>

extern int vxpt_symbol_defined_nowhere;

class UnresolvedPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "unresolved.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &) override
    {
        return vxpt_symbol_defined_nowhere != 0;
    }
};

#include "unresolved.moc"
