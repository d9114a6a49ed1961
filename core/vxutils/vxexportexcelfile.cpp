#include "vxexportexcelfile.h"

#include "excelsheetmap_p.h"
#include "vxthread.h"

#include <xlsx/xlsxdocument.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

VxExportExcelFile::VxExportExcelFile(QObject *parent)
    : QObject(nullptr)
{
    vxutils::registerSheetMap();
    VxThread *thread = moveToWorkerThread(this, parent, QStringLiteral("VxExportExcelFile"));
    m_thread = thread;
    connect(thread, &QThread::started, this, &VxExportExcelFile::slotInited, Qt::DirectConnection);
    connect(this, &VxExportExcelFile::signalSetSheetDetailList, this, &VxExportExcelFile::slotSetViewHeadAndData);
    thread->start(QThread::InheritPriority);
}

VxExportExcelFile::~VxExportExcelFile()
{
    qDebug() << "~ExportViewData()";
}

void VxExportExcelFile::slotInited()
{
    m_ready = true;
    if (!m_fileName.isEmpty())
        exportToFile();
}

void VxExportExcelFile::slotSetViewHeadAndData(const QString &fileName,
                                               const QMap<QString, QList<QVariantMap>> &sheetDetailList)
{
    m_fileName = fileName;
    m_sheetDetailList = sheetDetailList;
    if (m_ready)
        exportToFile();
}

void VxExportExcelFile::exportToFile()
{
    if (QFile::exists(m_fileName) && !QFile::remove(m_fileName)) {
        emit exportFileFinished(false, m_fileName, QStringLiteral("文件已经打开无法重写 请关闭文件后再试"));
        return;
    }
    if (QFileInfo(m_fileName).completeSuffix() == QLatin1String("xlsx")) {
        QXlsx::Document document(m_fileName);
        QXlsx::Format headerFormat;
        headerFormat.setFontBold(true);
        headerFormat.setFontSize(16);
        document.deleteSheet(QStringLiteral("Sheet1"));
        const QStringList leftOver = document.sheetNames();
        for (const QString &name : leftOver)
            document.deleteSheet(name);

        for (auto sheet = m_sheetDetailList.cbegin(); sheet != m_sheetDetailList.cend(); ++sheet) {
            document.addSheet(sheet.key());
            if (!document.selectSheet(sheet.key()))
                continue;
            const QList<QVariantMap> &records = sheet.value();
            QStringList headers;
            for (const QVariantMap &record : records) {
                for (auto field = record.cbegin(); field != record.cend(); ++field) {
                    if (!headers.contains(field.key()))
                        headers.append(field.key());
                }
            }
            for (int i = 1; i <= headers.size(); ++i) {
                const QString &header = headers.at(i - 1);
                document.write(1, i, header, headerFormat);
                for (int j = 0; j < records.size(); ++j)
                    document.write(j + 2, i, records.at(j).value(header));
            }
            if (!headers.isEmpty())
                document.setColumnWidth(1, headers.size(), 20);
        }
        // A failed save is a failed export: the exporter waits for new data.
        if (!document.save()) {
            emit exportFileFinished(false, m_fileName, QStringLiteral("Save failed"));
            return;
        }
    }
    emit exportFileFinished(true, m_fileName, QStringLiteral("Success"));
    // One export per exporter: the thread ends and takes the exporter along.
    thread()->quit();
}
