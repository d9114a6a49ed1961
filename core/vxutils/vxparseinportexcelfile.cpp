#include "vxparseinportexcelfile.h"

#include "excelsheetmap_p.h"
#include "vxthread.h"

#include <xlsx/xlsxdocument.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

VxParseInportExcelFile::VxParseInportExcelFile(QObject *)
    : QObject(nullptr)
{
    vxutils::registerSheetMap();
    m_thread = new VxThread;
    m_thread->setObjectName(QStringLiteral("VxParseInportExcelFile"));
    moveToThread(m_thread);
    connect(m_thread, &QThread::started, this, &VxParseInportExcelFile::InitParesEngine, Qt::DirectConnection);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater, Qt::DirectConnection);
    m_thread->start(QThread::InheritPriority);
}

VxParseInportExcelFile::~VxParseInportExcelFile()
{
    qDebug() << "~VxParseInportExcelFile()";
    // The thread deletes itself once it has finished.
    m_thread->quit();
}

void VxParseInportExcelFile::setFileName(const QString &fileName)
{
    bool ready = false;
    {
        QMutexLocker locker(&m_mutex);
        m_fileName = fileName;
        ready = m_ready;
    }
    if (ready)
        emit signalSetFileName(fileName);
}

void VxParseInportExcelFile::InitParesEngine()
{
    connect(this, &VxParseInportExcelFile::signalSetFileName, this, &VxParseInportExcelFile::slotParesFile,
            Qt::QueuedConnection);
    bool stored = false;
    {
        QMutexLocker locker(&m_mutex);
        m_ready = true;
        stored = !m_fileName.isEmpty();
    }
    if (stored)
        slotParesFile();
}

void VxParseInportExcelFile::slotParesFile()
{
    QString fileName;
    {
        QMutexLocker locker(&m_mutex);
        fileName = m_fileName;
    }
    vxutils::SheetMap sheets;
    bool readable = true;
    if (QFileInfo(fileName).completeSuffix() == QLatin1String("xlsx")) {
        QFile probe(fileName);
        readable = probe.open(QIODevice::ReadOnly);
        probe.close();
    }
    if (readable && QFileInfo(fileName).completeSuffix() == QLatin1String("xlsx")) {
        QXlsx::Document document(fileName);
        const QStringList names = document.sheetNames();
        for (const QString &name : names) {
            if (!document.selectSheet(name))
                continue;
            // The header is the first row of the used range; its first
            // column is the first column of the records.
            const QXlsx::CellRange range = document.dimension();
            const int columnCount = range.columnCount();
            const int rowCount = range.rowCount();
            const int top = range.isValid() ? range.firstRow() : 1;
            const int left = range.isValid() ? range.firstColumn() : 1;
            QStringList headers;
            for (int c = 0; c < columnCount; ++c)
                headers << document.read(top, left + c).toString();
            QList<QVariantMap> records;
            for (int r = 1; r < rowCount; ++r) {
                QVariantMap record;
                for (int c = 0; c < columnCount; ++c)
                    record.insert(headers.at(c), document.read(top + r, left + c));
                records.append(record);
            }
            sheets.insert(name, records);
        }
    }
    qDebug() << "parseFileFinished       " << sheets;
    emit parseFileFinished(readable, fileName, sheets);
}
