#include "rkapplication.h"

#include "../interfaces/irkdictmanger.h"

RkApplication::RkApplication(int &argc, char **argv, int flags)
    : HApplication(argc, argv, flags)
{
}

RkApplication::~RkApplication() = default;

void RkApplication::setAppId(const QString &id) { m_appId = id; }
QString RkApplication::appId() const { return m_appId; }
void RkApplication::setAppKey(const QString &key) { m_appKey = key; }
QString RkApplication::appKey() const { return m_appKey; }
void RkApplication::setProductId(const QString &id) { m_productId = id; }
QString RkApplication::productId() const { return m_productId; }

void RkApplication::setDictManager(IRkDictManger *manager) { m_dictManager = manager; }
IRkDictManger *RkApplication::dictManager() const { return m_dictManager; }

void RkApplication::setRkmainWindow(QWidget *window) { m_mainWindow = window; }
QWidget *RkApplication::rkmainWindow() const { return m_mainWindow; }

QVariant RkApplication::get(const QString &key) const
{
    if (key == QLatin1String("version"))
        return applicationVersion();
    return QVariant();
}
