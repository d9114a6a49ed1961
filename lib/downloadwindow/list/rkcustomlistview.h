#pragma once

#include "../downloadwindow_global.h"
#include "../http/downloadinfo.h"
#include "downloaditeminfo.h"

#include <rkcore/irkskin.h>

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

// The rows of the task list, top row first.
class DOWNLOADWINDOW_EXPORT RkCustomListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RkCustomListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void prependItem(const tagDownloadItemInfo &info);
    tagDownloadItemInfo itemByUuid(const QString &uuid) const;
    void replaceItem(const tagDownloadItemInfo &info);
    void removeItem(const QString &uuid);
    void removeFinished();

private:
    std::vector<std::unique_ptr<tagDownloadItemInfo>> m_items;
};

class RkCustomListView;

// Puts a live row widget on every row of the task list.
class DOWNLOADWINDOW_EXPORT ListIntervalDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ListIntervalDelegate(QAbstractItemView *view);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemView> m_view;
};

// The task list of the download window: one live row widget per task,
// fed by uuid; turns the rows' requests into confirmations and signals.
class DOWNLOADWINDOW_EXPORT RkCustomListView : public QListView, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkCustomListView(QWidget *parent = nullptr);

    RkCustomListModel *listModel() const { return m_model; }
    QWidget *widget() override;
    void loadSkin(const QVariant &style) override;

public slots:
    void addItem(const tagDownloadItemInfo &info);
    void updateInfo(const QString &uuid, const DownloadInfo &filename, const QString &totalsize);
    void updateProgress(const QString &uuid, qint64 curValue, qint64 totalValue, const QString &tips);
    void updateDownStates(const QString &uuid, int states);
    void updateIcon(const QString &uuid, const QIcon &icon);
    void slotCloseThisItem(const QString &uuid);
    void slotPauseResume(const tagDownloadItemInfo &info, int option = 0);
    void slotOpenExplorer(const tagDownloadItemInfo &info, int option = 0);
    void clearAllTasks();

signals:
    void signalCloseThisItem(const QString &uuid, bool deleteAll = true);
    void signalOptionDownload(const QString &uuid, int option);
    void signalOpenExplorer(const QString &uuid, int option = 0);
    void signalCloseAllItems(bool deleteAll = true);

private:
    RkCustomListModel *m_model = nullptr;
    ListIntervalDelegate *m_delegate = nullptr;
};
