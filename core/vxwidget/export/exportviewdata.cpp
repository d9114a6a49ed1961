#include "exportviewdata.h"

#include "vxviewexportwriter_p.h"

#include <vxutils/vxthread.h>

#include <QDebug>

ExportViewData::ExportViewData(QObject *parent)
    : QObject(nullptr)
{
    qDebug() << "ExportViewData()";
    qRegisterMetaType<QList<QMap<int, QVariantMap>>>("QList<QMap<int,QVariantMap> >");
    m_thread = moveToWorkerThread(this, parent, QStringLiteral("ExportViewData"));
    connect(m_thread, &QThread::started, this, &ExportViewData::slotInited, Qt::DirectConnection);
    connect(this, &ExportViewData::signalSetViewHeadAndData, this, &ExportViewData::slotSetViewHeadAndData);
    m_thread->start(QThread::InheritPriority);
}

ExportViewData::~ExportViewData()
{
    qDebug() << "~ExportViewData()";
}

void ExportViewData::slotInited()
{
    m_inited = true;
    if (!m_fileName.isEmpty())
        exportFile();
}

void ExportViewData::slotSetViewHeadAndData(const QString &fileName, const QList<QVariantMap> &headList,
                                            const QList<QMap<int, QVariantMap>> &viewData)
{
    m_fileName = fileName;
    m_headList = headList;
    m_viewData = viewData;
    if (m_inited)
        exportFile();
}

void ExportViewData::exportFile()
{
    const VxViewExport::Outcome outcome =
        VxViewExport::writeFile(m_fileName, m_headList, m_viewData, VxViewExport::Layout::PageExport);
    emit exportFileFinished(outcome.ok, m_fileName, outcome.info);
    // One job per exporter: the thread ends and takes the exporter along.
    thread()->quit();
}
