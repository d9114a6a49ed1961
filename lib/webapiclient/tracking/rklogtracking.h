#pragma once

#include "../webapiclient_global.h"

#include <QObject>
#include <QStringList>

// Reports what the user does and the machine the terminal runs on, and
// uploads log files; only for a logged-in user. The outcome is only logged.
class WEBAPICLIENT_EXPORT RkLogTracking : public QObject
{
    Q_OBJECT

public:
    enum Behavior { Open = 0, Close = 1, Login = 2, Logout = 3 };
    Q_ENUM(Behavior)

    static RkLogTracking *instance();

    void saveUserBehavior(Behavior behavior, const QString &page, const QString &second = QString(),
                          const QString &third = QString());
    void saveUserEnv();
    // Uploads the listed files that exist inside the log folder.
    void uploadLog(const QStringList &paths);

    // The folder whose files may be uploaded ("logs" of the data folder).
    static QString logFolder();

private:
    RkLogTracking() = default;
    void initMember() {}
    void execPostData(const QUrl &url, const QString &body);
    static void readJson(const QByteArray &data);
};
