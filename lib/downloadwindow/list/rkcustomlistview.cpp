#include "rkcustomlistview.h"

#include "../dialogs/rkbasedlgframe.h"
#include "rkdownloaditem.h"

#include <rkcore/rkcore.h>

#include <QDebug>
#include <QPainter>

// ---- model

RkCustomListModel::RkCustomListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int RkCustomListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int RkCustomListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant RkCustomListModel::data(const QModelIndex &index, int role) const
{
    static const int type = qRegisterMetaType<tagDownloadItemInfo>("DownloadItemInfo");
    Q_UNUSED(type)
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    return QVariant::fromValue(*m_items.at(size_t(index.row())));
}

bool RkCustomListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row >= rowCount() || row + count <= 0)
        return false;
    const int first = qMax(row, 0);
    const int last = qMin(row + count, rowCount()) - 1;
    beginRemoveRows(QModelIndex(), first, last);
    m_items.erase(m_items.begin() + first, m_items.begin() + last + 1);
    endRemoveRows();
    return true;
}

void RkCustomListModel::prependItem(const tagDownloadItemInfo &info)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.insert(m_items.begin(), std::make_unique<tagDownloadItemInfo>(info));
    endInsertRows();
}

tagDownloadItemInfo RkCustomListModel::itemByUuid(const QString &uuid) const
{
    for (const auto &item : m_items) {
        if (item->uuid == uuid)
            return *item;
    }
    return tagDownloadItemInfo();
}

void RkCustomListModel::replaceItem(const tagDownloadItemInfo &info)
{
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (m_items.at(size_t(row))->uuid == info.uuid) {
            *m_items.at(size_t(row)) = info;
            emit dataChanged(index(row), index(row));
            return;
        }
    }
}

void RkCustomListModel::removeItem(const QString &uuid)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (m_items.at(size_t(row))->uuid == uuid) {
            removeRows(row, 1);
            return;
        }
    }
}

void RkCustomListModel::removeFinished()
{
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (m_items.at(size_t(row))->state == 2)
            removeRows(row, 1);
    }
}

// ---- delegate

ListIntervalDelegate::ListIntervalDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QWidget *ListIntervalDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    auto *item = new RkDownloadItem(parent);
    const tagDownloadItemInfo info = index.data().value<tagDownloadItemInfo>();
    QPointer<QAbstractItemView> view = m_view;
    auto listView = [view]() { return qobject_cast<RkCustomListView *>(view.data()); };
    connect(item, &AbstractItem::signalCloseThisItem, item, [listView, info] {
        if (RkCustomListView *v = listView())
            v->slotCloseThisItem(info.uuid);
    });
    connect(item, &AbstractItem::signalOpenExplorer, item, [listView, info](int option) {
        if (RkCustomListView *v = listView())
            v->slotOpenExplorer(info, option);
    });
    connect(item, &AbstractItem::signalPauseResume, item, [listView, info](int option) {
        if (RkCustomListView *v = listView())
            v->slotPauseResume(info, option);
    });
    return item;
}

void ListIntervalDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *item = qobject_cast<AbstractItem *>(editor))
        item->updateData(index.data().value<tagDownloadItemInfo>());
}

void ListIntervalDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    if (auto *item = qobject_cast<AbstractItem *>(editor))
        model->setData(index, QVariant::fromValue(item->itemInfo()), Qt::EditRole);
}

void ListIntervalDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (index.isValid() && (option.state & QStyle::State_Selected))
        painter->fillRect(option.rect, QColor(QStringLiteral("#F4F6F9")));
}

QSize ListIntervalDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(600, 80);
}

void ListIntervalDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

// ---- view

RkCustomListView::RkCustomListView(QWidget *parent)
    : QListView(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model = new RkCustomListModel(this);
    m_delegate = new ListIntervalDelegate(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    RkCore::instance()->addStyle2View(this, QStringLiteral("download/downloadwindow.css"));
}

QWidget *RkCustomListView::widget()
{
    return this;
}

void RkCustomListView::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(downloadwindow::skinStyleText(style));
}

void RkCustomListView::addItem(const tagDownloadItemInfo &info)
{
    m_model->prependItem(info);
    for (int row = 0; row < m_model->rowCount(); ++row)
        openPersistentEditor(m_model->index(row));
}

void RkCustomListView::updateInfo(const QString &uuid, const DownloadInfo &filename, const QString &)
{
    tagDownloadItemInfo item = m_model->itemByUuid(uuid);
    if (item.uuid.isEmpty())
        return;
    item.fileName = filename.fileName;
    item.filePath = filename.filePath;
    item.totalValue = filename.totalSize;
    qDebug() << "RkCustomListView::updateInfo" << item.fileName << item.filePath;
    m_model->replaceItem(item);
}

void RkCustomListView::updateProgress(const QString &uuid, qint64 curValue, qint64 totalValue,
                                      const QString &tips)
{
    tagDownloadItemInfo item = m_model->itemByUuid(uuid);
    if (item.uuid.isEmpty())
        return;
    item.totalValue = totalValue;
    item.curValue = curValue;
    item.tips = tips;
    m_model->replaceItem(item);
}

void RkCustomListView::updateDownStates(const QString &uuid, int states)
{
    tagDownloadItemInfo item = m_model->itemByUuid(uuid);
    if (item.uuid.isEmpty())
        return;
    item.state = states;
    m_model->replaceItem(item);
}

void RkCustomListView::updateIcon(const QString &uuid, const QIcon &icon)
{
    tagDownloadItemInfo item = m_model->itemByUuid(uuid);
    if (item.uuid.isEmpty())
        return;
    item.icon = icon;
    m_model->replaceItem(item);
}

void RkCustomListView::slotCloseThisItem(const QString &uuid)
{
    const auto answer = downloadwindow::runConfirmation(this, false);
    if (!answer.accepted)
        return;
    qDebug() << "RkCustomListView::slotCloseThisItem delete file:" << answer.checked;
    emit signalCloseThisItem(uuid, answer.checked);
    m_model->removeItem(uuid);
}

void RkCustomListView::slotPauseResume(const tagDownloadItemInfo &info, int option)
{
    qDebug() << "RkCustomListView::slotPauseResume" << option;
    if (info.uuid.isEmpty())
        return;
    tagDownloadItemInfo item = m_model->itemByUuid(info.uuid);
    if (!item.uuid.isEmpty()) {
        item.state = option;
        m_model->replaceItem(item);
    }
    emit signalOptionDownload(info.uuid, option);
}

void RkCustomListView::slotOpenExplorer(const tagDownloadItemInfo &info, int option)
{
    if (!info.uuid.isEmpty())
        emit signalOpenExplorer(info.uuid, option);
}

void RkCustomListView::clearAllTasks()
{
    if (m_model->rowCount() == 0)
        return;
    const auto answer = downloadwindow::runConfirmation(this, true);
    if (!answer.accepted)
        return;
    m_model->removeFinished();
    emit signalCloseAllItems(answer.checked);
}
