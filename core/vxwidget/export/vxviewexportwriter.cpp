#include "vxviewexportwriter_p.h"

#include <vxwidget/vxtabledefine.h>

#include <xlsx/xlsxdocument.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <atomic>

namespace VxViewExport {

const char kSuccess[] = "Success";
const char kCannotRewrite[] = "文件已经打开无法重写 请关闭文件后再试";
const char kOpenFailed[] = "文件打开失败！";
const char kUnknownKind[] = "不支持的文件类型";

namespace {

using Row = QMap<int, QVariantMap>;

bool realCommit(QSaveFile &file)
{
    return file.commit();
}

std::atomic<CommitFunction> g_commit{&realCommit};

struct Column
{
    QString caption;
    int field = 0;
    int headPosition = 0;
};

// The columns whose head entry says shown (a missing flag counts as hidden).
QList<Column> exportedColumns(const QList<QVariantMap> &headList)
{
    QList<Column> columns;
    for (int p = 0; p < headList.size(); ++p) {
        const QVariantMap &head = headList.at(p);
        if (!head.value(VxTableKeys::HeadShowRole, false).toBool())
            continue;
        columns.append({head.value(VxTableKeys::HeadDisplayRole).toString(),
                        head.value(VxTableKeys::HeadColumnIndex).toInt(), p});
    }
    return columns;
}

// The display text, or the custom value's text when that is empty.
QString cellText(const Row &row, int field)
{
    const QVariantMap cell = row.value(field);
    const QString display = cell.value(VxTableKeys::DisplayRole).toString();
    return display.isEmpty() ? cell.value(VxTableKeys::CustomRole).toString() : display;
}

// The export value when its text is not empty, else the display value when
// its text is not empty, else the custom value; each as the value it is.
QVariant xlsxValue(const Row &row, int field)
{
    const QVariantMap cell = row.value(field);
    const QVariant exportValue = cell.value(VxTableKeys::ExportViewRole);
    if (!exportValue.toString().isEmpty())
        return exportValue;
    const QVariant display = cell.value(VxTableKeys::DisplayRole);
    if (!display.toString().isEmpty())
        return display;
    return cell.value(VxTableKeys::CustomRole);
}

// A text left-aligned in 20 columns, each character from code 127 on taking
// two of them.
QString padded(const QString &text)
{
    int wide = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 127)
            ++wide;
    }
    const int width = 20 - wide;
    return text.size() < width ? text + QString(width - text.size(), QLatin1Char(' ')) : text;
}

bool writeXlsx(QSaveFile &file, const QList<Column> &columns, const QList<Row> &rows)
{
    QXlsx::Document document;
    QXlsx::Format headerFormat;
    headerFormat.setFontBold(true);
    headerFormat.setFontSize(16);
    document.deleteSheet(QStringLiteral("Sheet1"));
    int c = 1;
    for (const Column &column : columns) {
        document.write(1, c, column.caption, headerFormat);
        for (int i = 0; i < rows.size(); ++i)
            document.write(i + 2, c, xlsxValue(rows.at(i), column.field), QXlsx::Format());
        ++c;
    }
    if (c > 1)
        document.setColumnWidth(1, c - 1, 20);
    if (document.sheetNames().isEmpty())
        document.addSheet();
    return document.saveAs(&file);
}

bool writeTxt(QSaveFile &file, const QList<Column> &columns, const QList<Row> &rows,
              int headCount, Layout layout)
{
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const auto writeLine = [&out](const QStringList &texts, const QList<bool> &last) {
        for (int p = 0; p < texts.size(); ++p)
            out << (last.at(p) ? texts.at(p) : padded(texts.at(p)));
        out << "\r\n\r\n";
    };
    QStringList captions;
    QList<bool> lastCaption;
    for (int p = 0; p < columns.size(); ++p) {
        captions << columns.at(p).caption;
        lastCaption << (layout == Layout::PageExport ? p == columns.size() - 1
                                                     : columns.at(p).headPosition == headCount - 1);
    }
    writeLine(captions, lastCaption);
    QList<bool> lastCell;
    for (int p = 0; p < columns.size(); ++p)
        lastCell << (p == columns.size() - 1);
    for (const Row &row : rows) {
        QStringList texts;
        for (const Column &column : columns)
            texts << cellText(row, column.field);
        writeLine(texts, lastCell);
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}

bool writeCsv(QSaveFile &file, const QList<Column> &columns, const QList<Row> &rows)
{
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(true);
    QStringList fields;
    for (const Column &column : columns)
        fields << csvField(column.caption);
    out << fields.join(QLatin1Char(',')) << "\r\n";
    for (const Row &row : rows) {
        fields.clear();
        for (const Column &column : columns)
            fields << csvField(cellText(row, column.field));
        out << fields.join(QLatin1Char(',')) << "\r\n";
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}

} // namespace

void setCommitFunction(CommitFunction commit)
{
    g_commit = commit ? commit : &realCommit;
}

QString csvField(const QString &text)
{
    QString field = text;
    bool number = false;
    field.toDouble(&number);
    // A text that a spreadsheet would read as a formula is kept a text.
    if (!number && !field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.at(0)))
        field.prepend(QLatin1Char('\''));
    bool integer = false;
    field.toInt(&integer, 10);
    if (integer)
        field += QLatin1Char('\t');
    field.toDouble(&number);
    if (number)
        field += QLatin1Char('\t');
    const QLatin1Char quote('"');
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1String("\r\n")))
        return quote + field + quote;
    if (!field.contains(quote))
        return quote + field + quote;
    field.replace(quote, QChar(0x201D));
    return field;
}

Outcome writeFile(const QString &fileName, const QList<QVariantMap> &headList,
                  const QList<QMap<int, QVariantMap>> &viewData, Layout layout)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("xlsx") && suffix != QLatin1String("txt") && suffix != QLatin1String("csv"))
        return {false, QString::fromUtf8(kUnknownKind)};

    // An old file that cannot be replaced is most often held open elsewhere.
    const QString failure = QString::fromUtf8(QFileInfo::exists(fileName) ? kCannotRewrite : kOpenFailed);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {false, failure};
    const QList<Column> columns = exportedColumns(headList);
    bool written = false;
    if (suffix == QLatin1String("xlsx"))
        written = writeXlsx(file, columns, viewData);
    else if (suffix == QLatin1String("txt"))
        written = writeTxt(file, columns, viewData, headList.size(), layout);
    else
        written = writeCsv(file, columns, viewData);
    if (!written) {
        file.cancelWriting();
        return {false, failure};
    }
    if (!g_commit.load()(file))
        return {false, failure};
    return {true, QString::fromUtf8(kSuccess)};
}

} // namespace VxViewExport
