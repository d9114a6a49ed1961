#include "infocenterdatahubinterface.h"

#include "infocenterdatahub.h"
#include "infocenterdatahubpresenterclass.h"

#include <vxdefine/pluginid.h>
#include <vxutils/vxmutex.h>

#include <QCoreApplication>
#include <QMutex>

void InitInfoCenterDataHubPlugin()
{
    static QMutex startLock;
    VxMutex::lock(&startLock, QStringLiteral(__FILE__), __LINE__, QString::fromLatin1(Q_FUNC_INFO));
    // Once a presenter has been made (by the frame or here) nothing starts
    // another: after it has closed, calls answer as without presenter.
    if (!infoCenterDataHubStarted()) {
        // Never deleted: the presenter it owns closes with the process.
        static InfoCenterDataHub *manager = [] {
            auto *created = new InfoCenterDataHub;
            if (QCoreApplication::instance())
                created->moveToThread(QCoreApplication::instance()->thread());
            return created;
        }();
        if (manager->getPluginObjectPropety(PluginPropety::PLUGININSTANCE_ID).toString().isEmpty()) {
            manager->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("VXApp.InfoCenterDataHub"));
            manager->initialize();
        }
    }
    VxMutex::unlock(&startLock);
}

namespace {

InfoCenterDataHubPresenterClass *started()
{
    InitInfoCenterDataHubPlugin();
    return infoCenterDataHubPresenter();
}

} // namespace

IndustryRecordMap InfoCenterDataHubInterface::init(int pageSize, QString scheme)
{
    InfoCenterDataHubPresenterClass *presenter = started();
    return presenter ? presenter->querygetCompanyIndustryResponse(pageSize, scheme) : IndustryRecordMap();
}

IndustryRecordMap InfoCenterDataHubInterface::getCompanyIndustryInfo()
{
    InfoCenterDataHubPresenterClass *presenter = started();
    return presenter ? presenter->companyIndustryInfoCopy() : IndustryRecordMap();
}

IndustryRecordMap InfoCenterDataHubInterface::getCompanyIndustrCode()
{
    InfoCenterDataHubPresenterClass *presenter = started();
    return presenter ? presenter->companyIndustryCodeCopy() : IndustryRecordMap();
}

SymbolIndustryMap InfoCenterDataHubInterface::getSymbolIndustryInfoMap()
{
    InfoCenterDataHubPresenterClass *presenter = started();
    return presenter ? presenter->symbolIndustryInfoCopy() : SymbolIndustryMap();
}

QMap<QString, QString> InfoCenterDataHubInterface::getSecLevelCodeAndNameMap()
{
    InfoCenterDataHubPresenterClass *presenter = started();
    return presenter ? presenter->secLevelCodeAndNameCopy() : QMap<QString, QString>();
}

QMap<QString, QString> InfoCenterDataHubInterface::getTriLevelCodeAndNameMap()
{
    InfoCenterDataHubPresenterClass *presenter = started();
    return presenter ? presenter->triLevelCodeAndNameCopy() : QMap<QString, QString>();
}
