#include "vxexportrecordbutton.h"

#include "vxsavefiledialog.h"
#include "vxviewexportwriter_p.h"

#include <vxwidget/vxmessagebox.h>

#include <vxutils/vxthread.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>

FileExportThread::FileExportThread(QObject *parent)
    : QObject(nullptr)
{
    qDebug() << "FileExportThread()";
    qRegisterMetaType<QList<QMap<int, QVariantMap>>>("QList<QMap<int,QVariantMap> >");
    m_thread = moveToWorkerThread(this, parent, QStringLiteral("ExportViewData"));
    connect(m_thread, &QThread::started, this, &FileExportThread::slotInited, Qt::DirectConnection);
    connect(this, &FileExportThread::signalSetViewHeadAndData, this,
            &FileExportThread::slotSetViewHeadAndData);
    m_thread->start(QThread::InheritPriority);
}

FileExportThread::~FileExportThread()
{
    qDebug() << "~FileExportThread()";
}

void FileExportThread::slotInited()
{
    m_started = true;
    if (!m_fileName.isEmpty())
        writeExportFile();
}

void FileExportThread::slotSetViewHeadAndData(const QString &fileName, const QList<QVariantMap> &headList,
                                              const QList<QMap<int, QVariantMap>> &viewData)
{
    m_fileName = fileName;
    m_headList = headList;
    m_viewData = viewData;
    if (m_started)
        writeExportFile();
}

void FileExportThread::writeExportFile()
{
    const VxViewExport::Outcome outcome =
        VxViewExport::writeFile(m_fileName, m_headList, m_viewData, VxViewExport::Layout::RecordButton);
    emit exportFileFinished(outcome.ok, m_fileName, outcome.info);
    m_viewData.clear();
    m_headList.clear();
    // One job per object: the thread ends and takes the object along.
    thread()->quit();
}

VxExportRecordButton::VxExportRecordButton(QWidget *parent)
    : QPushButton(parent)
{
}

VxExportRecordButton::~VxExportRecordButton()
{
    qDebug() << "~VxExportRecordButton()";
}

void VxExportRecordButton::exportData(const QList<QMap<int, QVariantMap>> &viewData,
                                      const QList<QVariantMap> &headList)
{
    setEnabled(false);
    if (viewData.isEmpty()) {
        slotShowMessageBox(QStringLiteral("提醒"), QStringLiteral("您尚未选择数据进行导出!"));
        setEnabled(true);
        return;
    }
    const QString proposed = QDir::homePath() + QStringLiteral("/exportOrders_%1.xlsx")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
    const QString fileName = VxSaveFileDialog::getSaveFileName(this, QStringLiteral("输入导出文件名称"),
                                                               proposed, tr("Excel file (*.xlsx)"));
    if (fileName.isEmpty()) {
        setEnabled(true);
        return;
    }
    m_exportThread = new FileExportThread(this);
    connect(m_exportThread, &FileExportThread::exportFileFinished, this,
            &VxExportRecordButton::slotExportFileFinished);
    emit m_exportThread->signalSetViewHeadAndData(fileName, headList, viewData);
    setCursor(Qt::BusyCursor);
}

void VxExportRecordButton::slotExportFileFinished(bool result, const QString &fileName, const QString &info)
{
    if (result)
        slotShowMessageBox(QStringLiteral("文件导出成功"), QStringLiteral("文件-%1\n导出成功.").arg(fileName));
    else
        slotShowMessageBox(QStringLiteral("文件导出失败"),
                           QStringLiteral("文件-%1导出失败,\n原因:%2.").arg(fileName, info));
    setEnabled(true);
    setCursor(Qt::ArrowCursor);
    if (auto *worker = qobject_cast<FileExportThread *>(sender()))
        disconnect(worker, &FileExportThread::exportFileFinished, this,
                   &VxExportRecordButton::slotExportFileFinished);
    // The worker goes with its thread.
    m_exportThread.clear();
}

void VxExportRecordButton::slotShowMessageBox(const QVariant &title, const QVariant &text)
{
    VxMessageBox box(title.toString(), text.toString(), 1, this, 2);
    box.exec();
}
