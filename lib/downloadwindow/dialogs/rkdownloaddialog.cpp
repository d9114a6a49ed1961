#include "rkdownloaddialog.h"

#include "../http/httpdownloadmanager.h"
#include "../list/rkcustomlistview.h"
#include "../manager/rkdownloadmananger.h"

#include <rkcore/rkcore.h>

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

RkDownloadDialog::RkDownloadDialog(QWidget *parent)
    : RkBaseDlgFrame(parent)
{
    setTitleName(QStringLiteral("下载"));
    qRegisterMetaType<DownloadState_e>("DownloadState_e");
    qRegisterMetaType<tagDownloadInfo>("DownloadInfo");
    RkCore::instance()->addStyle2View(this, QStringLiteral("download/RkDownloadDialog.css"));
}

RkDownloadDialog::~RkDownloadDialog()
{
    // The tasks end their threads before the window goes.
    for (const QPointer<HttpDownloadManager> &task : qAsConst(m_tasks))
        delete task.data();
}

QList<HttpDownloadManager *> RkDownloadDialog::tasks() const
{
    QList<HttpDownloadManager *> out;
    for (const auto &t : m_tasks) {
        if (t)
            out << t.data();
    }
    return out;
}

HttpDownloadManager *RkDownloadDialog::taskByKey(const QString &key) const
{
    for (const auto &t : m_tasks) {
        if (t && t->property("key").toString() == key)
            return t.data();
    }
    return nullptr;
}

QWidget *RkDownloadDialog::createBottomContainter()
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->addItem(new QSpacerItem(10, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QList<QPair<QString, QString>> buttons{
        {QStringLiteral("设置"), QStringLiteral("settingsButton")},
        {QStringLiteral("清空已下载"), QStringLiteral("clearButton")}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.first, w);
        button->setObjectName(b.second);
        button->setFixedSize(88, 31);
        button->setStyleSheet(styleSheet());
        connect(button, &QPushButton::clicked, this, &RkDownloadDialog::slotButtonClicked);
        l->addWidget(button);
    }
    l->setSpacing(20);
    l->setContentsMargins(17, 8, 17, 8);
    return w;
}

void RkDownloadDialog::slotButtonClicked()
{
    auto *b = qobject_cast<QPushButton *>(sender());
    if (!b)
        return;
    if (b->objectName() == QLatin1String("settingsButton")) {
        emit signalSettingDlg();
    } else if (b->objectName() == QLatin1String("clearButton")) {
        emit signalClearAllTasks();
        if (m_list)
            m_list->clearAllTasks();
    }
}

QWidget *RkDownloadDialog::createMiddleContainter()
{
    m_list = new RkCustomListView(this);
    connect(m_list, &RkCustomListView::signalCloseThisItem, this, [this](const QString &uuid, bool all) {
        if (HttpDownloadManager *task = taskByKey(uuid))
            deleteHttpTask(task, all);
    });
    connect(m_list, &RkCustomListView::signalCloseAllItems, this, [this](bool all) {
        for (HttpDownloadManager *task : tasks()) {
            if (task->state() == DownloadFinished)
                deleteHttpTask(task, all);
        }
    });
    connect(m_list, &RkCustomListView::signalOptionDownload, this, [this](const QString &uuid, int option) {
        HttpDownloadManager *task = taskByKey(uuid);
        if (!task)
            return;
        if (option == DowningPause) {
            task->pause();
        } else if (option == DowningResume) {
            if (task->isRunning())
                task->restart();
            else
                task->start(QThread::InheritPriority);
        }
    });
    connect(m_list, &RkCustomListView::signalOpenExplorer, this, [this](const QString &uuid, int option) {
        HttpDownloadManager *task = taskByKey(uuid);
        if (!task)
            return;
        const QString path = task->filePath();
        if (option == OpenFile)
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        else if (option == OpenFolder)
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).path()));
    });
    return m_list;
}

void RkDownloadDialog::connectTask(HttpDownloadManager *task)
{
    connect(task, &HttpDownloadManager::signalUpdatFileInfo, this, &RkDownloadDialog::onUpdateFileInfo);
    connect(task, &HttpDownloadManager::signalProgressChanged, this, &RkDownloadDialog::onProgressChanged);
    connect(task, &HttpDownloadManager::signalStateChanged, this, &RkDownloadDialog::onHttpStateChanged);
    connect(task, &HttpDownloadManager::signalIconChanged, this, &RkDownloadDialog::onIconChanged);
}

void RkDownloadDialog::startTask(const QUrl &url, const QString &fileName, bool openWhenDone)
{
    // The name field and the open flag of the new-task dialog are not used:
    // the file name comes from the address.
    Q_UNUSED(fileName)
    Q_UNUSED(openWhenDone)
    const QString urlText = url.toString();
    auto *task = new HttpDownloadManager(this);
    const QString key = RkDownloadMananger::getUUID(urlText, true);
    task->setProperty("key", key);
    m_tasks.append(task);
    connectTask(task);
    task->setUrl(urlText);
    newTask(urlText, key);
    task->start(QThread::InheritPriority);
}

void RkDownloadDialog::saveFileName(const QUrl &url, QString &fileName)
{
    const QString path = url.path(QUrl::FullyDecoded);
    fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void RkDownloadDialog::newTask(const QString &urlText, const QString &key)
{
    tagDownloadItemInfo item;
    item.url = urlText;
    QString name;
    saveFileName(QUrl(urlText), name);
    item.fileName = name;
    item.state = 0;
    item.totalValue = 100;
    item.curValue = 0;
    item.uuid = key;
    item.tips = QStringLiteral("-- -- --:--:-- ");
    const QString folder = RkDownloadMananger::mkdir(RkDownloadMananger::instance()->getDownloadPath());
    item.filePath = folder + QLatin1Char('/') + name;
    item.icon = RkDownloadMananger::getIconByFile(item.filePath);
    if (m_list)
        m_list->addItem(item);
}

void RkDownloadDialog::updateSaveInfo(const QList<DownloadInfo> &saved)
{
    for (const DownloadInfo &info : saved) {
        tagDownloadItemInfo item;
        item.uuid = info.key;
        item.fileName = info.fileName;
        item.filePath = info.filePath;
        item.url = info.url;
        item.tips = info.tips;
        item.totalValue = info.totalSize;
        item.state = info.state == DownloadFinished ? 2 : 1;
        item.curValue = 0;
        for (int i = 0; i < info.segmentCount && i < info.segments.size(); ++i)
            item.curValue += info.segments.at(i).ready;
        item.icon = RkDownloadMananger::getIconByFile(info.filePath);
        if (m_list)
            m_list->addItem(item);

        auto *task = new HttpDownloadManager(this);
        task->setProperty("key", info.key);
        task->setUrl(info.url);
        task->setFilePath(info.filePath);
        task->restoreInfo(info);
        connectTask(task);
        m_tasks.append(task);
    }
}

HttpDownloadManager *RkDownloadDialog::senderTask() const
{
    return qobject_cast<HttpDownloadManager *>(sender());
}

void RkDownloadDialog::onUpdateFileInfo(const DownloadInfo &filename, const QString &totalsize)
{
    HttpDownloadManager *task = senderTask();
    if (task && m_list)
        m_list->updateInfo(task->property("key").toString(), filename, totalsize);
}

void RkDownloadDialog::onProgressChanged(qint64 curValue, qint64 totalValue, const QString &tips)
{
    HttpDownloadManager *task = senderTask();
    if (task && m_list)
        m_list->updateProgress(task->property("key").toString(), curValue, totalValue, tips);
}

void RkDownloadDialog::onHttpStateChanged(DownloadState_e state)
{
    HttpDownloadManager *task = senderTask();
    if (!task || !m_list)
        return;
    if (state == DownloadFailed)
        m_list->updateDownStates(task->property("key").toString(), 1);
    else if (state == DownloadFinished)
        m_list->updateDownStates(task->property("key").toString(), 2);
}

void RkDownloadDialog::onIconChanged(const QIcon &icon)
{
    HttpDownloadManager *task = senderTask();
    if (task && m_list)
        m_list->updateIcon(task->property("key").toString(), icon);
}

void RkDownloadDialog::deleteHttpTask(HttpDownloadManager *task, bool deleteFile)
{
    if (!task)
        return;
    const QString path = task->filePath();
    const QString name = QFileInfo(path).fileName();
    const QString key = task->property("key").toString();
    const QString taskFile = QStringLiteral("%1/%3_%2.task")
                                 .arg(RkDownloadMananger::instance()->getGlobalCachePath(), name, key);
    if (downloadwindow::isTaskKey(key) && !name.isEmpty())
        QFile::remove(taskFile);
    qDebug() << "RkDownloadDialog::deleteHttpTask" << path << taskFile;
    if (deleteFile) {
        // Only a file inside a download folder the user chose is removed.
        if (RkDownloadMananger::instance()->isInsideDownloadFolder(path)
            && QFileInfo(path).isFile())
            QFile::remove(path);
        else
            qWarning() << "RkDownloadDialog::deleteHttpTask refused to remove" << path;
    }
    task->pause();
    task->quit();
    m_tasks.removeOne(task);
    task->deleteLater();
}
