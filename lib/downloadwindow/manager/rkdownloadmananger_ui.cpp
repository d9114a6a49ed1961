#include "rkdownloadmananger.h"

#include "../dialogs/rkbasedlgframe.h"
#include "../dialogs/rkdownloaddialog.h"
#include "../dialogs/rkdownloadnewtask.h"
#include "../dialogs/rkdownloadsettingspage.h"
#include "../http/downloadinfo.h"

#include <rkcore/centerparent.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkshadow.h>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QPushButton>

#include <algorithm>

using downloadwindow::closeButtonOf;
using downloadwindow::wrapDialog;

namespace {
const char kDialogName[] = "RkDownloadDialog";

void warnNotFound(const QString &name, const char *type)
{
    qWarning() << "not found " + name + " with typename:" + QLatin1String(type);
}
} // namespace

RkDownloadMananger::~RkDownloadMananger()
{
    save();
    const bool app = QCoreApplication::instance() != nullptr;
    for (QPointer<RkAdWidget<QDialog>> *w : {&m_downloadWnd, &m_newTaskWnd, &m_settingsWnd}) {
        if (*w) {
            if (app)
                delete w->data(); // the tasks end their threads first
        }
        *w = nullptr;
    }
    qDebug() << "RkDownloadManager::~RkDownloadManager";
}

RkDownloadDialog *RkDownloadMananger::findDownloadDialog() const
{
    auto *dialog = m_downloadWnd ? m_downloadWnd->findChild<RkDownloadDialog *>(QLatin1String(kDialogName))
                                 : nullptr;
    if (!dialog)
        warnNotFound(QLatin1String(kDialogName), "RkDownloadDialog");
    return dialog;
}

void RkDownloadMananger::initUi()
{
    if (m_downloadWnd)
        return;
    auto *dialog = new RkDownloadDialog;
    dialog->setObjectName(QLatin1String(kDialogName));
    dialog->setFixedSize(690, 500);
    dialog->init();
    connect(dialog, &RkDownloadDialog::signalClearAllTasks, this, [] {});
    connect(dialog, &RkDownloadDialog::signalNewTaskDlg, this, &RkDownloadMananger::showNewTaskUi);
    connect(dialog, &RkDownloadDialog::signalSettingDlg, this, [this] {
        createSettingsPage();
        if (m_settingsWnd)
            m_settingsWnd->exec();
    });
    m_downloadWnd = wrapDialog(dialog, dialog->size() + QSize(6, 6));
    if (QPushButton *close = closeButtonOf(dialog))
        connect(close, &QPushButton::clicked, m_downloadWnd.data(), &QDialog::close);
    restoreAllTask();
}

void RkDownloadMananger::restoreAllTask()
{
    const QDir folder(getGlobalCachePath());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.task")}, QDir::Files, QDir::Time);
    QList<DownloadInfo> saved;
    for (const QFileInfo &file : files) {
        const QString path = folder.absolutePath() + QLatin1Char('/') + file.fileName();
        DownloadInfo info;
        QString error;
        if (!downloadwindow::readTaskFile(path, &info, &error)) {
            qWarning() << "RkDownloadMananger::restoreAllTask skipped" << path << error;
            continue;
        }
        // A task may only write and delete inside a folder the user chose.
        if (!isInsideDownloadFolder(info.filePath)
            || file.fileName() != info.key + QLatin1Char('_') + info.fileName + QStringLiteral(".task")) {
            qWarning() << "RkDownloadMananger::restoreAllTask refused" << path << info.filePath;
            continue;
        }
        saved.append(info);
    }
    std::stable_sort(saved.begin(), saved.end(),
                     [](const DownloadInfo &a, const DownloadInfo &b) { return a.time > b.time; });
    if (!m_downloadWnd)
        return;
    if (RkDownloadDialog *dialog = findDownloadDialog())
        dialog->updateSaveInfo(saved);
}

void RkDownloadMananger::showDownloadWindow()
{
    initUi();
    CenterParent(RkCore::instance()->mainWindow(), m_downloadWnd);
    m_downloadWnd->activateWindow();
    m_downloadWnd->exec();
}

void RkDownloadMananger::download(const QUrl &url, const QString &name, bool open)
{
    const QString text = url.toString();
    if (!downloadwindow::isDownloadableUrl(text)) {
        qWarning() << "RkDownloadMananger::download refused" << url.scheme() << "address";
        return;
    }
    initUi();
    if (RkDownloadDialog *dialog = findDownloadDialog())
        dialog->startTask(url, name, open);
    m_downloadWnd->activateWindow();
    m_downloadWnd->exec();
}

void RkDownloadMananger::showNewTaskUi()
{
    if (!m_newTaskWnd) {
        auto *dialog = new RkDownloadNewTask;
        connect(dialog, &RkDownloadNewTask::signalStartToDownload, this,
                [this](const QUrl &url, const QString &tag, bool open) { download(url, tag, open); });
        dialog->init();
        m_newTaskWnd = wrapDialog(dialog, QSize(489, 256));
        if (QPushButton *close = closeButtonOf(dialog))
            connect(close, &QPushButton::clicked, m_newTaskWnd.data(), &QWidget::hide);
        connect(dialog, &RkBaseDlgFrame::signalCloseWindow, m_newTaskWnd.data(), &QWidget::hide);
    }
    CenterParent(m_downloadWnd, m_newTaskWnd);
    m_newTaskWnd->activateWindow();
    m_newTaskWnd->exec();
}

void RkDownloadMananger::createSettingsPage()
{
    if (!m_settingsWnd) {
        auto *page = new RkDownloadSettingsPage;
        page->init();
        m_settingsWnd = wrapDialog(page, QSize(425, 150), true);
        if (QPushButton *close = closeButtonOf(page))
            connect(close, &QPushButton::clicked, m_settingsWnd.data(), &QWidget::hide);
        connect(page, &RkBaseDlgFrame::signalCloseWindow, m_settingsWnd.data(), &QWidget::hide);
        connect(this, &RkDownloadMananger::syncRestore, page, &RkDownloadSettingsPage::syncRestore);
    }
    CenterParent(m_downloadWnd, m_settingsWnd);
    m_settingsWnd->activateWindow();
}

void RkDownloadMananger::showSettingsPage()
{
    createSettingsPage();
    m_settingsWnd->exec();
}

void RkDownloadMananger::syncRestoreSettinsPage()
{
    createSettingsPage();
    emit syncRestore();
}

void RkDownloadMananger::cleanup() {}
