#pragma once

// Process-wide map of the live controls that implement IDazazaShortCut.

#include <TradeKit/tradekit_global.h>

#include <QHash>
#include <QReadWriteLock>

class IDazazaShortCut;
class QObject;
class QWidget;

class TRADEKIT_EXPORT ShortCutRegistry
{
public:
    static ShortCutRegistry *instance();

    void insert(QWidget *widget, IDazazaShortCut *face);
    void remove(QWidget *widget);
    IDazazaShortCut *find(const QObject *widget) const;
    bool contains(const QObject *widget) const { return find(widget) != nullptr; }

private:
    ShortCutRegistry() = default;
    mutable QReadWriteLock m_lock;
    QHash<const QObject *, IDazazaShortCut *> m_map;
};
