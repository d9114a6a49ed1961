#pragma once

#include "../downloadwindow_global.h"

#include <QDialog>
#include <QIcon>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

template<typename T> class RkAdWidget;
class RkDownloadDialog;

// The data terminal's download manager: one process-wide object that knows
// the download folder (a per-user setting) and the task-file folder, makes
// task keys, and owns the download window, the new-task dialog and the
// download settings page. The main program calls instance(), download() and
// showDownloadWindow(); both run the download window modally.
class DOWNLOADWINDOW_EXPORT RkDownloadMananger : public QObject
{
    Q_OBJECT

public:
    static RkDownloadMananger *instance();

    // Thread-safe: the download tasks read the folders from their threads.
    QString getDownloadPath() const;
    void setDownloadPath(const QString &path);
    QString getGlobalCachePath() const;
    // The download window's wrapper, or null before it is built.
    QWidget *getDownloadWindow() const;

    // MD5 of the text (plus the current time in ms when addTime) as 32
    // lower-case hexadecimal digits.
    static QString getUUID(const QString &text, bool addTime);
    // The desktop icon of a file; GUI thread only.
    static QIcon getIconByFile(const QString &path);
    // Creates the folder with its parents when missing; returns path.
    static QString mkdir(const QString &path);

    // Whether a path lies directly inside a folder the user chose for
    // downloads: the current download folder, the settings page's folder
    // or one of the new-task form's recent folders.
    bool isInsideDownloadFolder(const QString &path) const;

    // Starts a task for the URL in the download window and runs the window
    // modally. Only http, https, ftp and embedded images are taken.
    void download(const QUrl &url, const QString &name, bool open);

public slots:
    void showDownloadWindow();
    void showNewTaskUi();
    void showSettingsPage();
    void cleanup();

signals:
    void syncRestore();

private:
    RkDownloadMananger();
    ~RkDownloadMananger() override;
    friend struct RkDownloadManangerHolder;

    void restore();
    void save();
    void restoreAllTask();
    void initUi();
    void createSettingsPage();
    void syncRestoreSettinsPage();
    RkDownloadDialog *findDownloadDialog() const;

    mutable QMutex m_mutex; // guards the two folders
    QString m_downloadPath;
    QString m_cachePath;

    QPointer<RkAdWidget<QDialog>> m_downloadWnd;
    QPointer<RkAdWidget<QDialog>> m_newTaskWnd;
    QPointer<RkAdWidget<QDialog>> m_settingsWnd;
};
