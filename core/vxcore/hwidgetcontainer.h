#pragma once

#include "ihmemory.h"
#include "ihpage.h"
#include "vxcore_global.h"

#include <vxskin/ihskin.h>

#include <QPointer>
#include <QWidget>

class HWidget;
class QMenu;

// Shows one HWidget and forwards skin, page and memory calls to it.
class VXCORE_EXPORT HWidgetContainer : public QWidget, public IHSkin, public IHPage, public IHMemory
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IHPage IHMemory)

public:
    explicit HWidgetContainer(QWidget *parent = nullptr);
    ~HWidgetContainer() override;

    // The operate menu filled with the main widget's actions, or null when
    // it has none.
    virtual QMenu *supportOperateMenu();

    // A fresh operate menu in place of the old one.
    void init();

    int pageKey() override;
    QWidget *mainWidget() override;
    void loadSkin(const QVariant &skinData) override;
    void restore() override;
    void save() override;

signals:
    void signalClosed();

public slots:
    HWidgetContainer *slotCopyWidget();
    void slotChangeContent();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Guarded: a copy's main widget belongs to the container it was copied
    // from and goes away with it.
    QPointer<HWidget> m_mainWidget;
    QMenu *m_operateMenu = nullptr;
};
