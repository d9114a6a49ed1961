#pragma once

#include "appcore_global.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QApplication;
class QCefContext;

// The trading half's application object: configures the web engine, reads
// the command line (handing over to the update client when asked), removes
// the folder an earlier update left behind, starts the main frame and shows
// the trading login screen wired to it. Afterwards it only relays.
class APPCORE_EXPORT ZevalApp : public QObject
{
    Q_OBJECT
public:
    struct CommandLine
    {
        bool updateDue = false;
        QString userId;
    };

    explicit ZevalApp(QObject *parent);
    virtual ~ZevalApp();

    // false: the update client took over and the program must end;
    // true: the login screen is up and the caller runs the event loop.
    bool login(QApplication &app, int argc, char **argv);

    // Every argument is examined, lower-cased, by prefix; the last match
    // wins for the flag and for the id alike (the id keeps its case).
    static CommandLine parseCommandLine(const QStringList &arguments);
    // Removes a folder with everything in it; links are removed, never
    // followed. false at the first entry that cannot be removed.
    static bool removeFolderTree(const QString &path);
    static QString updateClientPath();
    static QString backupFolderPath();

signals:
    void loginStatus(bool hasError, const QString &statusMsg);
    void loginFinished(const QString &userName);
    void loginFinishedMain();
    void sendMenuAuth(const QList<QVariantMap> &auth);

private:
    std::unique_ptr<QCefContext> m_webContext;
};
