#include "vxparseinportexcelfile.h"

#include "excelsheetmap_p.h"
#include "vxthread.h"

#include <xlsx/xlsxdocument.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

QString VxParseInportExcelFile::errorString() const
{
    QMutexLocker locker(&m_mutex);
    return m_error;
}

bool VxParseInportExcelFile::readWorkbook(const QString &fileName, vxutils::SheetMap &sheets, QString *error)
{
    sheets.clear();
    if (QFileInfo(fileName).completeSuffix() != QLatin1String("xlsx"))
        return true;
    {
        QFile probe(fileName);
        if (!probe.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot open %1").arg(fileName);
            return false;
        }
    }

    QXlsx::Document document(fileName);
    const QStringList names = document.sheetNames();
    qint64 spanned = 0;   // cells of the used ranges so far
    for (const QString &name : names) {
        if (!document.selectSheet(name))
            continue;
        // The header is the first row of the used range; its first column is
        // the first column of the records.
        const QXlsx::Worksheet *sheet = document.currentWorksheet();
        const QXlsx::CellRange range = sheet ? sheet->dimension() : QXlsx::CellRange();
        const int rowCount = range.rowCount();
        const int columnCount = range.columnCount();
        spanned += qint64(rowCount) * columnCount;
        if (spanned > MaxImportCells) {
            if (error) {
                *error = QStringLiteral("the sheets span more than the %5 cells an import reads "
                                        "(sheet \"%1\": %2 rows by %3 columns, %4)")
                             .arg(name)
                             .arg(rowCount)
                             .arg(columnCount)
                             .arg(range.toString())
                             .arg(MaxImportCells);
            }
            sheets.clear();
            return false;
        }
        QList<QVariantMap> records;
        if (rowCount > 0) {
            const int top = range.firstRow();
            const int left = range.firstColumn();
            // Every record holds every header, empty where the row has no
            // cell; of columns with the same header the last one counts.
            QStringList headers;
            QVariantMap blank;
            for (int c = 0; c < columnCount; ++c) {
                headers << sheet->read(top, left + c).toString();
                blank.insert(headers.last(), QVariant());
            }
            QHash<QString, int> lastColumnOf;
            for (int c = 0; c < columnCount; ++c)
                lastColumnOf.insert(headers.at(c), c);
            records.reserve(rowCount - 1);
            for (int r = 1; r < rowCount; ++r)
                records.append(blank);
            sheet->forEachCell([&](int row, int column) {
                const int c = column - left;
                if (row == top || lastColumnOf.value(headers.at(c)) != c)
                    return;
                const QVariant value = sheet->read(row, column);
                if (value.isValid())
                    records[row - top - 1].insert(headers.at(c), value);
            });
        }
        sheets.insert(name, records);
    }
    return true;
}

void VxParseInportExcelFile::slotParesFile()
{
    QString fileName;
    {
        QMutexLocker locker(&m_mutex);
        fileName = m_fileName;
    }
    vxutils::SheetMap sheets;
    QString error;
    const bool readable = readWorkbook(fileName, sheets, &error);
    if (!readable)
        qWarning() << "import of" << fileName << "failed:" << error;
    {
        QMutexLocker locker(&m_mutex);
        m_error = error;
    }
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it)
        qDebug() << "parseFileFinished       " << it.key() << it.value().size() << "records";
    emit parseFileFinished(readable, fileName, sheets);
}
