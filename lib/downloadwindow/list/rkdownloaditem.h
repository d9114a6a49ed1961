#pragma once

#include "../downloadwindow_global.h"
#include "downloaditeminfo.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QToolButton;
class RkCustomMenu;

// A row widget of the task list.
class DOWNLOADWINDOW_EXPORT AbstractItem : public QFrame
{
    Q_OBJECT

public:
    explicit AbstractItem(QWidget *parent = nullptr);
    virtual void updateData(const tagDownloadItemInfo &info) = 0;
    virtual tagDownloadItemInfo itemInfo() const = 0;

signals:
    void signalCloseThisItem();
    void signalPauseResume(int option = 0);
    void signalOpenExplorer(int option = 0);
};

// The running view: icon, name, progress, pause/resume and close.
class DOWNLOADWINDOW_EXPORT RkDownloadingItem : public AbstractItem
{
    Q_OBJECT

public:
    explicit RkDownloadingItem(QWidget *parent = nullptr);
    void updateData(const tagDownloadItemInfo &info) override;
    tagDownloadItemInfo itemInfo() const override { return m_info; }

public slots:
    void on_pauseResumeButton_clicked();
    void on_closeButton_clicked();

private:
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_tips = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_pauseResume = nullptr;
    int m_pause = 0;
    tagDownloadItemInfo m_info;
};

// The finished view: icon, name, size, status, open, folder, options, close.
class DOWNLOADWINDOW_EXPORT RkDownloadedItem : public AbstractItem
{
    Q_OBJECT

public:
    explicit RkDownloadedItem(QWidget *parent = nullptr);
    void updateData(const tagDownloadItemInfo &info) override;
    tagDownloadItemInfo itemInfo() const override { return m_info; }
    RkCustomMenu *optionsMenu() const { return m_menu; }

public slots:
    void on_closeButton_clicked();
    void on_openfile_clicked();
    void on_openfolder_clicked();

private:
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_status = nullptr;
    RkCustomMenu *m_menu = nullptr;
    tagDownloadItemInfo m_info;
};

// A row: the running view (page 0) over the finished view (page 1).
class DOWNLOADWINDOW_EXPORT RkDownloadItem : public AbstractItem
{
    Q_OBJECT

public:
    explicit RkDownloadItem(QWidget *parent = nullptr);
    void updateData(const tagDownloadItemInfo &info) override;
    tagDownloadItemInfo itemInfo() const override;
    int currentIndex() const;

public slots:
    void setCurrentIndex(int index);

private:
    QStackedLayout *m_stack = nullptr;
};
