#pragma once

#include <ProductInfoDataHub/productinfodatahub_global.h>
#include <vxwidget/vxpluginbaseobject.h>

class ProductInfoDataHubPresenterClass;

// The product-information manager: the main frame (or the facade, on first
// use) creates it, sets its instance id and initialises it; it runs the
// product-information presenter.
class PRODUCTINFODATAHUB_EXPORT ProductInfoDataHub : public VxPluginBaseObject
{
    Q_OBJECT
public:
    explicit ProductInfoDataHub(QObject *parent = nullptr);
    ProductInfoDataHub(const ProductInfoDataHub &other);
    ~ProductInfoDataHub() override;

    void initialize() override;
    void doBeforeClose() override {}

    ProductInfoDataHubPresenterClass *presenter() const { return m_presenter; }

signals:
    void signaInit();

private:
    ProductInfoDataHubPresenterClass *m_presenter = nullptr;
};
Q_DECLARE_METATYPE(ProductInfoDataHub)

// The presenter the last initialised manager made, or null once it has
// begun to close (or before any was made).
PRODUCTINFODATAHUB_EXPORT ProductInfoDataHubPresenterClass *productInfoDataHubPresenter();
// Whether a presenter was ever made in this process (it may have closed).
PRODUCTINFODATAHUB_EXPORT bool productInfoDataHubStarted();
