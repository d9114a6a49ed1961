#pragma once

#include "vxcore_global.h"

#include <vxskin/ihskin.h>

#include <QApplication>
#include <QPointer>

#include <QWidget>

// The application object of the trading half: holds the main window that
// the frame core and the main frame reach from anywhere, and takes the
// skin's "app.css" as the application style sheet.
class VXCORE_EXPORT HApplication : public QApplication, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)

public:
    HApplication(int &argc, char **argv, int flags = ApplicationFlags);
    ~HApplication() override;

    // Keeps the stored window for null. The window is not owned.
    void setMainWindow(QWidget *window);
    QWidget *mainWindow() const;

    // Swallows Alt+F4 on the objects that install this filter.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void loadSkin(const QVariant &skinData) override;

private:
    // Guarded, so that a deleted window reads as none.
    QPointer<QWidget> m_mainWindow;
};
