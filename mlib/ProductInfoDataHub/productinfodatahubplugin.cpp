// The product-information plug-in: tells the frame core that
// ProductInfoDataHub implements "VXApp.ProductInfoDataHub".

#include "productinfodatahub.h"

#include <vxcm/id.h>
#include <vxplugin/iplugin.h>

class ProductInfoDataHubPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "VXAppPlugin" FILE "ProductInfoDataHub.json")
    Q_INTERFACES(IPlugin)

public:
    bool initialize(const QStringList &, QString *, const QString &libraryName) override
    {
        auto *holder = new QObject;
        holder->setObjectName(QStringLiteral("ProductInfoDataHub"));
        holder->setProperty("id", Id("VXApp.ProductInfoDataHub").toSetting());
        holder->setProperty("dllname", libraryName);
        holder->setProperty("metaId", qRegisterMetaType<ProductInfoDataHub>("ProductInfoDataHub"));
        addAutoReleasedObject(holder);
        return true;
    }
    void extensionsInitialized() override {}
};

#include "productinfodatahubplugin.moc"
