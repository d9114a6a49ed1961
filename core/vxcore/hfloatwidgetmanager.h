#pragma once

#include "ihmemory.h"
#include "vxcore_global.h"

#include <QList>
#include <QObject>

class HFloatWidget;

// Keeps the floating windows and saves and restores them through the user
// settings ("widgetManager/count" and one key prefix per window).
class VXCORE_EXPORT HFloatWidgetManager : public QObject, public IHMemory
{
    Q_OBJECT
    Q_INTERFACES(IHMemory)

public:
    static HFloatWidgetManager *instance();

    bool addWidget(HFloatWidget *widget);
    bool removeWidget(HFloatWidget *widget);
    QList<HFloatWidget *> allWidgets() const;

    void save() override;
    void restore() override;

    // "widgetManager/child" followed by the character whose code is index.
    static QString keyPrefix(int index);

private:
    HFloatWidgetManager();
    ~HFloatWidgetManager() override;

    void track(HFloatWidget *widget);

    QList<HFloatWidget *> m_widgets;
};
