#include "shortcutregistry.h"
#include "idazazashortcut.h"

#include <QWidget>

bool IDazazaShortCut::ProcessShortCutKey(QKeyEvent *)
{
    return false;
}

bool IDazazaShortCut::AcceptBuddy(QKeyEvent *)
{
    return false;
}

QList<QWidget *> IDazazaShortCut::GetInnerWidgetList()
{
    return {};
}

ShortCutRegistry *ShortCutRegistry::instance()
{
    static ShortCutRegistry registry;
    return &registry;
}

void ShortCutRegistry::insert(QWidget *widget, IDazazaShortCut *face)
{
    QWriteLocker locker(&m_lock);
    m_map.insert(widget, face);
}

void ShortCutRegistry::remove(QWidget *widget)
{
    QWriteLocker locker(&m_lock);
    m_map.remove(widget);
}

IDazazaShortCut *ShortCutRegistry::find(const QObject *widget) const
{
    QReadLocker locker(&m_lock);
    return m_map.value(widget, nullptr);
}
