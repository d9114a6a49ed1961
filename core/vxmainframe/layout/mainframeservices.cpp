#include "mainframeservices.h"

#include <QDebug>

namespace {
MainFrameServices *g_current = nullptr;
} // namespace

MainFrameServices::~MainFrameServices()
{
    if (g_current == this)
        g_current = nullptr;
}

MainFrameServices *MainFrameServices::current()
{
    static MainFrameServices quiet;
    return g_current ? g_current : &quiet;
}

void MainFrameServices::setCurrent(MainFrameServices *services)
{
    g_current = services;
}

void MainFrameServices::postFrameEvent(int eventId, const QVariantMap &body)
{
    qDebug() << "MainFrameServices::postFrameEvent" << "no main frame:" << eventId << body;
}

void MainFrameServices::sendMenuAlterRequest(const QVariantMap &record)
{
    qDebug() << "MainFrameServices::sendMenuAlterRequest" << "no main frame:" << record.size();
}

void MainFrameServices::refreshCollectLayoutList() {}

void MainFrameServices::uploadInfo(const QString &, const QString &, const QString &, const QString &,
                                   const QVariantMap &)
{
}

void MainFrameServices::registerShortCutKey(QObject *) {}

bool MainFrameServices::editMenuProperties(QWidget *, QVariantMap &)
{
    return false;
}
