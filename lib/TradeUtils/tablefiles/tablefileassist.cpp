#include "tablefileassist.h"

#include <TradeUtils/tradeutils.h>

#include <vxappfolder/appfolder.h>
#include <vxdatabase/database.h>

#include <xlsx/xlsxcell.h>
#include <xlsx/xlsxcellrange.h>
#include <xlsx/xlsxdocument.h>
#include <xlsx/xlsxformat.h>
#include <xlsx/xlsxworksheet.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextStream>

#include <memory>

const QString TableFileAssist::csvFilter = QStringLiteral("CSV(逗号分隔)(*.csv)");
const QString TableFileAssist::xlsxFilter = QStringLiteral("Excel工作簿(*.xlsx)");
const QString TableFileAssist::zipFilter = QStringLiteral("压缩文件(*.zip)");

namespace {
const QString &kCsvFilter = TableFileAssist::csvFilter;
const QString &kXlsxFilter = TableFileAssist::xlsxFilter;
const QString &kZipFilter = TableFileAssist::zipFilter;

QString cellText(const QVariant &value)
{
    QString text = value.toString();
    if (text.contains(QLatin1Char('\t')))
        text.remove(QLatin1Char('\t'));
    return text.trimmed();
}
} // namespace

QString TableFileAssist::filterOfSuffix(const QString &suffix)
{
    if (suffix == QLatin1String(".csv"))
        return kCsvFilter;
    if (suffix == QLatin1String(".xlsx"))
        return kXlsxFilter;
    return kZipFilter;
}

TableFileAssist *TableFileAssist::instance()
{
    static TableFileAssist assist;
    return &assist;
}

TableFileAssist::TableFileAssist()
{
    const QString folder = TradeUtils::GetDefaultUserCfgFileDir();
    m_settings = new QSettings(folder + QStringLiteral("tableFileAssist.cfg"), QSettings::IniFormat, this);
    m_currentDir = m_settings->value(QStringLiteral("DefaultDir"),
                                     QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                       .toString();
    m_defaultFilter = m_settings->value(QStringLiteral("DefaultExportFileType"),
                                        kXlsxFilter + QStringLiteral(";;") + kCsvFilter)
                          .toString();
    m_templateSuffix = m_settings->value(QStringLiteral("DefaultTemplateSuffix"), QStringLiteral(".csv")).toString();
    qInfo().noquote() << QStringLiteral("系统导入导出默认初始路径：%1，默认导入导出格式：%2").arg(m_currentDir, m_defaultFilter);
    m_templateTags = CDataBase::GetInstance()->GetStaticValuesBySection(QStringLiteral("TemplateFileTag"));
    const QString templateDir = TradeUtils::GetTemplateFileDir();
    const QStringList suffixes{QStringLiteral(".csv"), QStringLiteral(".xlsx"), QStringLiteral(".zip")};
    const QStringList files = findFilesBySuffix(templateDir, suffixes);
    const QString base = QDir(templateDir).absolutePath() + QLatin1Char('/');
    for (const QString &file : files) {
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        const QString name = file.mid(base.size(), dot - base.size());
        m_templates[name].append(filterOfSuffix(file.mid(dot)));
    }
    qInfo().noquote() << QStringLiteral("获取到模板文件%1个，合并后模板类型%2个").arg(files.size()).arg(m_templates.size());
}

void TableFileAssist::setTemplateSuffix(const QString &suffix)
{
    m_templateSuffix = suffix;
    m_settings->setValue(QStringLiteral("DefaultTemplateSuffix"), suffix);
    m_settings->sync();
}

void TableFileAssist::SetCurrentFileDir(const QString &path, bool folderOnly)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    m_currentDir = path.left(cut + 1);
    m_settings->setValue(QStringLiteral("DefaultDir"), m_currentDir);
    if (!folderOnly) {
        if (path.endsWith(QLatin1String(".csv")))
            m_defaultFilter = kCsvFilter + QStringLiteral(";;") + kXlsxFilter;
        else if (path.endsWith(QLatin1String(".xlsx")) || path.endsWith(QLatin1String(".xls")))
            m_defaultFilter = kXlsxFilter + QStringLiteral(";;") + kCsvFilter;
        m_settings->setValue(QStringLiteral("DefaultExportFileType"), m_defaultFilter);
    }
    m_settings->sync();
}

QStringList TableFileAssist::findFilesBySuffix(const QString &folder, const QStringList &suffixes)
{
    QStringList out;
    QDir dir(folder);
    if (!dir.exists())
        return out;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            out << findFilesBySuffix(entry.absoluteFilePath(), suffixes);
            continue;
        }
        for (const QString &suffix : suffixes) {
            if (entry.fileName().endsWith(suffix)) {
                out << entry.absoluteFilePath();
                break;
            }
        }
    }
    return out;
}

QString TableFileAssist::rowErrorText(int row, const QString &text)
{
    return QStringLiteral("文件第%1行%2，请修改后重新导入！").arg(row).arg(text);
}

QStringList TableFileAssist::splitCsvLine(const QString &line)
{
    if (!line.contains(QLatin1Char('"')))
        return line.split(QLatin1Char(','));
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

QList<QStringList> TableFileAssist::readCsvFile(const QString &fileName, const QString &codecName, ReadTableCfg cfg)
{
    QList<QStringList> rows;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QTextCodec *codec = QTextCodec::codecForName(codecName.toLatin1());
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    // The whole file is decoded at once; a byte-order mark is dropped.
    QString text = codec->toUnicode(file.readAll());
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    int lines = 0;
    int start = 0;
    const int size = text.size();
    const QChar *data = text.constData();
    while (start < size) {
        // A line break inside a quoted cell belongs to the cell.
        int end = start;
        bool quoted = false;
        for (; end < size; ++end) {
            const ushort c = data[end].unicode();
            if (c == '"')
                quoted = !quoted;
            else if (c == '\n' && !quoted)
                break;
        }
        int stop = end;
        if (stop > start && text.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        const QString line = text.mid(start, stop - start);
        start = end + 1;
        ++lines;
        QStringList cells = splitCsvLine(line);
        bool empty = true;
        for (QString &cell : cells) {
            if (!cell.isEmpty() && (cell.at(0).isSpace() || cell.at(cell.size() - 1).isSpace()))
                cell = cell.trimmed();
            if (!cell.isEmpty())
                empty = false;
        }
        if (cfg == ReadTableCfg_SkipEmptyRows && empty)
            continue;
        rows.append(cells);
    }
    qInfo().noquote() << QStringLiteral("读取csv文件，文件名：%1，共计：%2行，读取配置项：%3，去除空行后共计：%4行")
                             .arg(fileName)
                             .arg(lines)
                             .arg(int(cfg))
                             .arg(rows.size());
    return rows;
}

QList<QStringList> TableFileAssist::readXslFile(const QString &fileName, ReadTableCfg cfg, QString &err)
{
    QXlsx::Document doc(fileName);
    qInfo().noquote() << QStringLiteral("读取单sheet文件：%1").arg(fileName);
    return readSheet(doc.currentWorksheet(), cfg, err);
}

QList<QStringList> TableFileAssist::readSheet(QXlsx::Worksheet *sheet, ReadTableCfg cfg, QString &err)
{
    QList<QStringList> rows;
    const QXlsx::CellRange range = sheet ? sheet->dimension() : QXlsx::CellRange();
    const int lastRow = range.isValid() ? range.lastRow() : 0;
    const int lastColumn = range.isValid() ? range.lastColumn() : 0;
    qDebug() << lastRow << " * " << lastColumn;
    if (lastRow < 1 || lastColumn < 1) {
        err = QStringLiteral("获取到的行数或列数小于等于0，请检查文件并重新编辑保存后再试，如仍有问题，请联系ZEVAL技术支持获取帮助。");
        return rows;
    }
    // Per-cell and per-row debug lines cost more than the reading itself:
    // they are built only when debug output is on.
    const bool debug = QLoggingCategory::defaultCategory()->isDebugEnabled();
    rows.reserve(lastRow);
    for (int r = 1; r <= lastRow; ++r) {
        QStringList row;
        row.reserve(lastColumn);
        bool empty = true;
        for (int c = 1; c <= lastColumn; ++c) {
            QXlsx::Cell *cell = sheet->cellAt(r, c);
            QString text;
            if (!cell) {
                // missing cell
            } else if (cell->isDateTime()) {
                // Date and time cells give the value the sheet reader makes
                // of them, also when they hold a formula.
                const QDateTime when = cell->dateTime();
                text = cellText(sheet->read(r, c));
                if (debug)
                    qDebug() << when.isValid() << when.isNull() << text << cell->value().toString();
                if (!when.isValid())
                    text.clear();
            } else if (cell->hasFormula()) {
                qWarning().noquote() << QStringLiteral("Zeval目前不支持Excel公式的导入，公式：%1")
                                            .arg(cell->formula().formulaText());
                err = QStringLiteral("Excel文件中存在公式，Zeval目前不支持Excel公式的导入，请检查！");
            } else {
                text = cellText(cell->value());
                if (debug && cell->format().numberFormat().contains(QLatin1Char('%')))
                    qDebug() << cell->format().numberFormat() << cell->value() << text;
            }
            if (!text.isEmpty())
                empty = false;
            row << text;
        }
        if (debug)
            qDebug() << empty << row.join(QLatin1Char(','));
        if (cfg == ReadTableCfg_SkipEmptyRows && empty)
            continue;
        rows.append(row);
    }
    qInfo().noquote() << QStringLiteral("读取Excel文件，文件名：%1，当前sheet：%5，共计：%2行，读取配置项：%3，去除空行后共计：%4行")
                             .arg(sheet->filePath())
                             .arg(lastRow)
                             .arg(int(cfg))
                             .arg(rows.size())
                             .arg(sheet->sheetName());
    return rows;
}

namespace {
// A text cell that a spreadsheet would take for a formula is written with a
// leading apostrophe, unless it reads as a number.
QString neutralised(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar c = text.at(0);
    if (c != QLatin1Char('=') && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('@')
        && c != QLatin1Char('\t') && c != QLatin1Char('\r'))
        return text;
    bool ok = false;
    QString plain = text;
    plain.remove(QLatin1Char(','));
    plain.toDouble(&ok);
    return ok ? text : QLatin1Char('\'') + text;
}

QString numberText(const QString &text)
{
    return TradeUtils::RemoveShowType(text);
}
} // namespace

bool TableFileAssist::writeCsvFile(const QList<QStringList> &rows, const QString &fileName, const QString &codecName,
                                   bool quote, const QMap<int, ExportFormat> &formats, bool append, QString &err)
{
    QByteArray existing;
    if (append) {
        QFile old(fileName);
        if (old.exists()) {
            if (!old.open(QIODevice::ReadOnly)) {
                err = QStringLiteral("文件打开失败！");
                return false;
            }
            existing = old.readAll();
        }
    }
    // The target is replaced whole through a temporary file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        err = QStringLiteral("文件打开失败！");
        return false;
    }
    file.write(existing);
    QTextCodec *codec = codecName.isEmpty() ? nullptr : QTextCodec::codecForName(codecName.toLatin1());
    qDebug() << "CsvCurPos:" << existing.size();
    const QString q = quote ? QStringLiteral("\"") : QString();
    QString text;
    for (int r = 0; r < rows.size(); ++r) {
        if (r == 0 && append && !existing.isEmpty())
            continue;
        QStringList cells;
        const QStringList &row = rows.at(r);
        for (int i = 0; i < row.size(); ++i) {
            QString cell = row.at(i);
            if (formats.value(i, ExportFormat_Text) == ExportFormat_Number)
                cell = numberText(cell);
            else
                cell = neutralised(cell);
            if (cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('\n'))
                || cell.contains(QLatin1Char('\r'))) {
                // Standard quoting: inner quotes doubled, the cell quoted.
                cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                cells << QLatin1Char('"') + cell + QLatin1Char('"');
            } else {
                cells << q + cell + q;
            }
        }
        text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    file.write(codec ? codec->fromUnicode(text) : text.toLocal8Bit());
    if (!file.commit()) {
        err = QStringLiteral("文件打开失败！");
        return false;
    }
    return true;
}

QMap<int, QString> TableFileAssist::getColumnNumberFormats(const QList<QStringList> &rows,
                                                           const QMap<int, ExportFormat> &formats)
{
    QMap<int, QString> out;
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        if (it.value() != ExportFormat_Number)
            continue;
        const int c = it.key();
        bool percent = false;
        int decimals = 0;
        for (int r = 1; r < rows.size(); ++r) {
            if (c >= rows.at(r).size())
                continue;
            QString text = numberText(rows.at(r).at(c));
            if (text.endsWith(QLatin1Char('%')))
                percent = true;
            if (percent)
                text.remove(QLatin1Char('%'));
            const int dot = text.lastIndexOf(QLatin1Char('.'));
            int d = dot < 0 ? 0 : text.size() - dot - 1;
            if (d > 4)
                d = 5;
            decimals = qMax(decimals, d);
        }
        QString format = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
        if (percent)
            format += QStringLiteral(" %");
        out.insert(c, format);
    }
    return out;
}

bool TableFileAssist::writeSheet(QXlsx::Document *doc, const QString &sheetName, const QList<QStringList> &rows,
                                 const QMap<int, ExportFormat> &formats, bool append)
{
    if (!doc)
        return false;
    const QString name = sheetName.isEmpty() ? QStringLiteral("Sheet%1").arg(doc->sheetNames().size() + 1) : sheetName;
    doc->addSheet(name);
    doc->selectSheet(name);
    QXlsx::Format header;
    header.setFontBold(true);
    header.setFontSize(14);
    const QMap<int, QString> numberFormats = getColumnNumberFormats(rows, formats);
    for (auto it = numberFormats.cbegin(); it != numberFormats.cend(); ++it) {
        QXlsx::Format f;
        f.setNumberFormat(it.value());
        doc->setColumnFormat(it.key() + 1, f);
    }
    int base = 0;
    if (append) {
        const QXlsx::CellRange range = doc->dimension();
        base = range.isValid() ? range.rowCount() : 0;
    }
    if (!append || base == 0) {
        const QStringList &head = rows.value(0);
        for (int i = 0; i < head.size(); ++i) {
            doc->write(1, i + 1, head.at(i), header);
            doc->setColumnWidth(i + 1, 30);
        }
        base += 1;
    }
    for (int n = 1; n < rows.size(); ++n) {
        const QStringList &row = rows.at(n);
        for (int i = 0; i < row.size(); ++i) {
            if (formats.value(i, ExportFormat_Text) == ExportFormat_Number) {
                QString text = numberText(row.at(i));
                bool percent = false;
                if (text.endsWith(QLatin1Char('%'))) {
                    text.remove(QLatin1Char('%'));
                    percent = true;
                }
                double value = text.toDouble();
                if (percent)
                    value /= 100.0;
                doc->write(base + n, i + 1, value);
            } else {
                doc->write(base + n, i + 1, row.at(i));
            }
        }
    }
    return true;
}

bool TableFileAssist::writeXslFile(const QList<QStringList> &rows, const QString &fileName,
                                   const QMap<int, ExportFormat> &formats, bool append, QString &err)
{
    // Appending loads the existing workbook; otherwise a new one replaces it.
    std::unique_ptr<QXlsx::Document> doc(append ? new QXlsx::Document(fileName) : new QXlsx::Document);
    writeSheet(doc.get(), QStringLiteral("Sheet1"), rows, formats, append);
    if (!doc->saveAs(fileName)) {
        err = QStringLiteral("Excel文件保存失败！");
        return false;
    }
    return true;
}
