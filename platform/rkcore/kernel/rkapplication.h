#pragma once

#include "../rkcore_global.h"

#include <vxcore/happlication.h>

#include <QPointer>
#include <QString>
#include <QVariant>

class IRkDictManger;

// The application object of the data terminal; being an HApplication, the
// trading half reaches the same object. The program gives it its identity
// (application id, key and product id) from its configuration at start-up;
// nothing here holds a built-in value, and the key is never logged.
class RKCORE_EXPORT RkApplication : public HApplication
{
    Q_OBJECT

public:
    RkApplication(int &argc, char **argv, int flags = ApplicationFlags);
    ~RkApplication() override;

    void setAppId(const QString &id);
    QString appId() const;
    // A 32-character text of digits and capitals, only mixed into
    // signatures.
    void setAppKey(const QString &key);
    QString appKey() const;
    void setProductId(const QString &id);
    QString productId() const;

    // The security dictionary (not owned).
    void setDictManager(IRkDictManger *manager);
    IRkDictManger *dictManager() const;

    // The browser-like main window (not owned); null when none or deleted.
    void setRkmainWindow(QWidget *window);
    QWidget *rkmainWindow() const;

    // Facts of the application: "version" gives the client version.
    QVariant get(const QString &key) const;

private:
    QString m_appId;
    QString m_appKey;
    QString m_productId;
    QPointer<IRkDictManger> m_dictManager;
    QPointer<QWidget> m_mainWindow;
};
