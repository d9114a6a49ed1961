#pragma once

#include "../downloadwindow_global.h"
#include "../http/downloadinfo.h"
#include "rkbasedlgframe.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QUrl>

class HttpDownloadManager;
class RkCustomListView;

// The download window: one row and one HTTP task object per download.
class DOWNLOADWINDOW_EXPORT RkDownloadDialog : public RkBaseDlgFrame
{
    Q_OBJECT

public:
    explicit RkDownloadDialog(QWidget *parent = nullptr);
    ~RkDownloadDialog() override;

    QWidget *createMiddleContainter() override;
    QWidget *createBottomContainter() override;

    void startTask(const QUrl &url, const QString &fileName, bool openWhenDone);
    void newTask(const QString &urlText, const QString &key);
    static void saveFileName(const QUrl &url, QString &fileName);
    void deleteHttpTask(HttpDownloadManager *task, bool deleteFile);
    void updateSaveInfo(const QList<DownloadInfo> &saved);

    RkCustomListView *listView() const { return m_list; }
    QList<HttpDownloadManager *> tasks() const;
    HttpDownloadManager *taskByKey(const QString &key) const;

public slots:
    void onUpdateFileInfo(const DownloadInfo &filename, const QString &totalsize);
    void onProgressChanged(qint64 curValue, qint64 totalValue, const QString &tips);
    void onHttpStateChanged(DownloadState_e state);
    void onIconChanged(const QIcon &icon);
    void slotButtonClicked();

signals:
    void signalSettingDlg();
    void signalClearAllTasks();
    void signalNewTaskDlg();

private:
    void connectTask(HttpDownloadManager *task);
    HttpDownloadManager *senderTask() const;

    RkCustomListView *m_list = nullptr; // a child of the window
    QList<QPointer<HttpDownloadManager>> m_tasks;
};
