#pragma once

#include "ihmemory.h"
#include "vxcore_global.h"

#include <vxskin/ihskin.h>

#include <QList>
#include <QWidget>

class QAction;

// Base page widget with empty defaults.
class VXCORE_EXPORT HWidget : public QWidget, public IHSkin, public IHMemory
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IHMemory)

public:
    explicit HWidget(QWidget *parent = nullptr);
    ~HWidget() override;

    // The page key as text; empty by default.
    virtual QString pageKeyText();
    // The actions of the page's operate menu; none by default.
    virtual QList<QAction *> operateActions();

    void loadSkin(const QVariant &skinData) override;
    void restore() override;
    void save() override;
};
