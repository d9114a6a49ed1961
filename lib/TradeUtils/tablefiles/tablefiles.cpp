// The facade's table-file operations: dispatch, configured reading,
// writing, export rows from views.

#include <TradeUtils/tablefileassist.h>
#include <TradeUtils/tradeutils.h>

#include <vxwidget/vxmessagebox.h>

#include <xlsx/xlsxdocument.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cmath>

QList<QStringList> TradeUtils::ReadTableData(const QString &fileName)
{
    QString err;
    return ReadTableData(fileName, ReadTableCfg_AllRows, err);
}

QList<QStringList> TradeUtils::ReadTableData(const QString &fileName, ReadTableCfg cfg, QString &err)
{
    if (fileName.isEmpty()) {
        err = QStringLiteral("文件名为空，请重新选择！");
        return {};
    }
    const QString lower = fileName.toLower();
    if (lower.endsWith(QLatin1String(".csv"))) {
        const QString codec = ChargeFileCodec(fileName);
        if (codec.isEmpty()) {
            err = QStringLiteral("不支持的文件编码方式，请使用UTF-8或者GB2312编码！");
            return {};
        }
        return TableFileAssist::readCsvFile(fileName, codec, cfg);
    }
    if (lower.endsWith(QLatin1String(".xlsx")) || lower.endsWith(QLatin1String(".xls"))) {
        // An old binary workbook is no zip package: say so instead of
        // reporting an empty sheet.
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly) && !file.peek(4).startsWith("PK\x03\x04")) {
            err = QStringLiteral("不支持的文件扩展名:%1！").arg(QFileInfo(fileName).suffix());
            return {};
        }
        return TableFileAssist::readXslFile(fileName, cfg, err);
    }
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        err = QStringLiteral("找不到文件扩展名！");
        return {};
    }
    err = QStringLiteral("不支持的文件扩展名:%1！").arg(fileName.mid(dot + 1));
    return {};
}

QList<QPair<QString, QList<QStringList>>> TradeUtils::ReadMultiSheetTables(const QString &fileName, ReadTableCfg cfg)
{
    QList<QPair<QString, QList<QStringList>>> out;
    if (fileName.isEmpty() || !fileName.endsWith(QLatin1String(".xlsx")))
        return out;
    QXlsx::Document doc(fileName);
    const QStringList names = doc.sheetNames();
    qInfo().noquote() << QStringLiteral("读取多sheet表格文件，文件名：%1，sheet数目：%2").arg(fileName).arg(names.size());
    for (const QString &name : names) {
        doc.selectSheet(name);
        QString err;
        out.append({name, TableFileAssist::readSheet(doc.currentWorksheet(), cfg, err)});
    }
    return out;
}

namespace {

struct CellFault
{
    QString message;
};

const double kEps = 1e-10;

QString rangeText(const TableReadConfig &cfg)
{
    static const char *patterns[] = {"[%1]", "(%1)", "[%1)", "(%1]"};
    const QString bounds = QStringLiteral("%1, %2").arg(cfg.minValue).arg(cfg.maxValue);
    return QString::fromLatin1(patterns[cfg.rangeType]).arg(bounds);
}

bool outOfRange(const TableReadConfig &cfg, double v)
{
    const double mn = double(cfg.minValue);
    const double mx = double(cfg.maxValue);
    switch (cfg.rangeType) {
    case TableReadConfig::Closed: return v < mn - kEps || v > mx + kEps;
    case TableReadConfig::Open: return !(v > mn + kEps && v < mx - kEps);
    case TableReadConfig::LeftClosed: return v < mn - kEps || !(v < mx - kEps);
    case TableReadConfig::RightClosed: return !(v > mn + kEps) || v > mx + kEps;
    default: return false;
    }
}

// Converts one cell; returns false when the field is left out. Messages go
// to faults; the conversion may go on after some of them (level 2).
bool convertCell(const TableReadConfig &cfg, const QString &cell, QVariant &value, QStringList &faults,
                 const QString &fileName, int rowNo)
{
    const QString &title = cfg.title;
    switch (cfg.dataType) {
    case TableReadConfig::String:
        value = cell;
        return true;
    case TableReadConfig::Number: {
        QString text = cell;
        bool percent = false;
        if (text.endsWith(QLatin1Char('%'))) {
            text.chop(1);
            percent = true;
        }
        text = text.trimmed();
        bool ok = false;
        double v = text.toDouble(&ok);
        if (!ok) {
            faults << QStringLiteral("【%1】必须是数值").arg(title);
            v = 0;
        }
        if (percent)
            v /= 100.0;
        if (cfg.checkRange && outOfRange(cfg, v))
            faults << QStringLiteral("【%1】必须在%2范围内").arg(title, rangeText(cfg));
        if (cfg.numberType == TableReadConfig::DecimalRound || cfg.numberType == TableReadConfig::DecimalStrict) {
            if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive) || percent)
                text = QString::number(v, 'f', 10);
            if (!text.contains(QLatin1Char('.'))) {
                value = v;
                return true;
            }
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            const int digits = text.size() - text.lastIndexOf(QLatin1Char('.')) - 1;
            if (cfg.decimals < 0 || digits <= cfg.decimals) {
                value = v;
                return true;
            }
            const double r = QString::number(v + kEps, 'f', cfg.decimals).toDouble();
            if (cfg.numberType == TableReadConfig::DecimalRound || std::fabs(r - v) < kEps) {
                value = r;
                return true;
            }
            faults << QStringLiteral("【%1】小数点后有效位数超过%2位").arg(title).arg(cfg.decimals);
            return false;
        }
        const qint64 n = qint64(v < -kEps ? v - 1e-6 : v + 1e-6);
        if (cfg.checkInteger) {
            bool isInt = false;
            const qint64 parsed = text.toLongLong(&isInt, 10);
            if (isInt) {
                value = parsed;
                return true;
            }
            if (std::fabs(double(n) - v) < kEps) {
                qWarning().noquote() << QStringLiteral("发生数值转换，文件：%1，行号：%2，列名：%3，数值：%4，转换为：%5")
                                            .arg(fileName)
                                            .arg(rowNo)
                                            .arg(title, cell)
                                            .arg(n);
                value = n;
                return true;
            }
            faults << QStringLiteral("【%1】必须是整数").arg(title);
            return false;
        }
        value = cfg.storeAsInteger ? QVariant(n) : QVariant(v);
        return true;
    }
    case TableReadConfig::Date:
    case TableReadConfig::Time:
    case TableReadConfig::DateTime: {
        QVariant parsed;
        bool valid = false;
        QString format;
        if (cfg.dataType == TableReadConfig::Date) {
            format = cfg.dateFormat;
            QDate d = QDate::fromString(cell, format);
            if (!d.isValid())
                d = QDate::fromString(cell, Qt::ISODate);
            valid = d.isValid();
            parsed = d;
        } else if (cfg.dataType == TableReadConfig::Time) {
            format = cfg.timeFormat;
            QTime t = QTime::fromString(cell, format);
            if (!t.isValid())
                t = QTime::fromString(cell, Qt::ISODateWithMs);
            valid = t.isValid();
            parsed = t;
        } else {
            format = cfg.dateTimeFormat;
            QDateTime t = QDateTime::fromString(cell, format);
            if (!t.isValid())
                t = QDateTime::fromString(cell, Qt::ISODateWithMs);
            valid = t.isValid();
            parsed = t;
        }
        if (valid || !cfg.strictFormat) {
            value = parsed;
            return true;
        }
        faults << (cfg.dataType == TableReadConfig::Date ? QStringLiteral("【%1】必须是格式为%2的日期")
                                                         : QStringLiteral("【%1】必须是格式为%2的时间"))
                      .arg(title, format);
        return false;
    }
    case TableReadConfig::Bool:
        value = cell == cfg.boolOppositeText ? !cfg.boolValue : cfg.boolValue;
        return true;
    default:
        qWarning() << QStringLiteral("非法的数据类型");
        return false;
    }
}

} // namespace

QList<QVariantMap> TradeUtils::ReadTableDataByCfg(const QString &fileName, const QList<TableReadConfig> &cfgs)
{
    QString err;
    QString other;
    QMap<int, QString> rowErrors;
    return ReadTableDataByCfg(fileName, ReadTableCheckLevel_StopOnFirstError, cfgs, err, other, rowErrors);
}

QList<QVariantMap> TradeUtils::ReadTableDataByCfg(const QString &fileName, const QList<TableReadConfig> &cfgs,
                                                  QString &err, QString &other)
{
    QMap<int, QString> rowErrors;
    return ReadTableDataByCfg(fileName, ReadTableCheckLevel_StopOnFirstError, cfgs, err, other, rowErrors);
}

QList<QVariantMap> TradeUtils::ReadTableDataByCfg(const QString &fileName, ReadTableCheckLevel level,
                                                  const QList<TableReadConfig> &cfgs, QString &err, QString &,
                                                  QMap<int, QString> &rowErrors)
{
    QList<QStringList> rows = ReadTableData(fileName, ReadTableCfg_SkipEmptyRows, err);
    if (!err.isEmpty())
        return {};
    if (rows.size() < 2) {
        err = QStringLiteral("文件内容为空！");
        return {};
    }
    QStringList header = rows.takeFirst();
    QList<QVariantMap> out;
    if (cfgs.isEmpty()) {
        header.removeAll(QString());
        int rowNo = 1;
        for (QStringList row : qAsConst(rows)) {
            ++rowNo;
            while (row.size() < header.size())
                row << QString();
            QVariantMap record;
            for (int i = 0; i < header.size(); ++i)
                if (!row.at(i).isEmpty())
                    record.insert(header.at(i), row.at(i));
            if (record.isEmpty()) {
                qInfo().noquote() << QStringLiteral("文件%1第%2行是空行，跳过").arg(fileName).arg(rowNo);
                continue;
            }
            out.append(record);
        }
        return out;
    }
    QStringList missing;
    QMap<QString, int> columns;
    QMap<QString, TableReadConfig> byTitle;
    for (const TableReadConfig &cfg : cfgs) {
        const int index = header.indexOf(cfg.title);
        if (index < 0) {
            if (cfg.isRequired)
                missing << QStringLiteral("【%1】").arg(cfg.title);
            continue;
        }
        columns.insert(cfg.title, index);
        byTitle.insert(cfg.title, cfg);
    }
    if (!missing.isEmpty()) {
        err = QStringLiteral("文件缺少必填表头%1，请修改后重新导入！").arg(missing.join(QString()));
        return {};
    }
    for (int r = rows.size() - 1; r >= 0; --r) {
        bool empty = true;
        for (int c : qAsConst(columns))
            if (c < rows.at(r).size() && !rows.at(r).at(c).isEmpty())
                empty = false;
        if (empty)
            rows.removeAt(r);
    }
    for (int r = 0; r < rows.size(); ++r) {
        const int rowNo = r + 2;
        const QStringList &row = rows.at(r);
        QVariantMap record;
        QStringList rowFaults;
        for (auto it = byTitle.cbegin(); it != byTitle.cend(); ++it) {
            const TableReadConfig &cfg = it.value();
            const int c = columns.value(it.key());
            const bool present = c < row.size();
            const QString cell = present ? row.at(c) : QString();
            QStringList faults;
            if (cfg.isRequired && cell.isEmpty())
                faults << QStringLiteral("缺少必填项【%1】").arg(cfg.title);
            bool store = false;
            QVariant value;
            if (!cell.isEmpty() || (cfg.isRequired && level == ReadTableCheckLevel_AllErrorsPerRow && present))
                store = convertCell(cfg, cell, value, faults, fileName, rowNo);
            if (!faults.isEmpty()) {
                if (level == ReadTableCheckLevel_StopOnFirstError) {
                    err = TableFileAssist::rowErrorText(rowNo, faults.first());
                    return {};
                }
                if (level == ReadTableCheckLevel_LastErrorPerRow) {
                    rowErrors.insert(rowNo, TableFileAssist::rowErrorText(rowNo, faults.last()));
                    continue;
                }
                rowFaults << faults;
            }
            if (store)
                record.insert(cfg.key.isEmpty() ? cfg.title : cfg.key, value);
        }
        if (!rowFaults.isEmpty())
            rowErrors.insert(rowNo, TableFileAssist::rowErrorText(rowNo, rowFaults.join(QStringLiteral("，"))));
        out.append(record);
    }
    qDebug() << rowErrors;
    return out;
}

namespace {
// A written file replaces its target through a temporary file in the same
// folder, so the old file stays whole until the new one is complete. A
// target that is a folder, or whose folder takes no new file, cannot be
// replaced.
bool replaceable(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return true;
    return !info.isDir() && QFileInfo(info.absolutePath()).isWritable();
}

bool checkReplaceable(const QString &fileName, bool showMessage, QString &err)
{
    if (replaceable(fileName))
        return true;
    if (showMessage) {
        VxMessageBox box(QStringLiteral("导出文件"), QStringLiteral("文件已经打开无法重写 请关闭文件后再试"), 1, nullptr, 0);
        box.move(TradeUtils::GetWidgetPos(&box, PosCenter));
        box.exec();
    }
    qWarning() << QStringLiteral("文件已打开");
    err = QStringLiteral("文件已经打开无法重写 请关闭文件后再试");
    return false;
}
} // namespace

bool TradeUtils::WriteTableData(const QList<QStringList> &rows, const QString &fileName,
                                const QMap<int, ExportFormat> &formats, bool showMessage, ExportFileCode code,
                                bool append)
{
    QString err;
    return WriteTableData(rows, fileName, formats, showMessage, code, append, err);
}

bool TradeUtils::WriteTableData(const QList<QStringList> &rows, const QString &fileName,
                                const QMap<int, ExportFormat> &formats, bool showMessage, ExportFileCode code,
                                bool append, QString &err)
{
    qDebug().noquote() << QStringLiteral("导出文件：%1，记录行数：%2，是否追加：%3")
                              .arg(fileName)
                              .arg(rows.size())
                              .arg(append ? 1 : 0);
    if (rows.isEmpty()) {
        err = QStringLiteral("无数据可写入！");
        return false;
    }
    if (!append && !checkReplaceable(fileName, showMessage, err))
        return false;
    const QString codec = code == ExportFileCode_UTF8 ? QStringLiteral("UTF-8") : QStringLiteral("GB18030");
    if (fileName.toLower().endsWith(QLatin1String(".csv")))
        return TableFileAssist::writeCsvFile(rows, fileName, codec, true, formats, append, err);
    return TableFileAssist::writeXslFile(rows, fileName, formats, append, err);
}

bool TradeUtils::WriteTableDatas(const QString &fileName, const QList<QPair<QString, QList<QStringList>>> &tables,
                                 const QMap<QString, QMap<int, ExportFormat>> &formats)
{
    QString err;
    return WriteTableDatas(fileName, tables, formats, err);
}

bool TradeUtils::WriteTableDatas(const QString &fileName, const QList<QPair<QString, QList<QStringList>>> &tables,
                                 const QMap<QString, QMap<int, ExportFormat>> &formats, QString &err)
{
    err.clear();
    const QString lower = fileName.toLower();
    if (lower.endsWith(QLatin1String(".csv")) || lower.endsWith(QLatin1String(".txt"))) {
        err = QStringLiteral("多表格导出功能不支持csv格式导出");
        qWarning() << QStringLiteral("WriteTableDatas不支持csv格式导出");
        return false;
    }
    if (!replaceable(fileName)) {
        err = QStringLiteral("文件导出失败，文件名：") + fileName;
        qWarning().noquote() << err;
        return false;
    }
    // A new workbook: an existing file is replaced, not extended.
    QXlsx::Document doc;
    // The new workbook's default sheet goes once the first table has a
    // sheet of its own; an unnamed table counts only the tables' sheets.
    bool defaultPending = true;
    for (const auto &table : tables) {
        const int own = doc.sheetNames().size() - (defaultPending ? 1 : 0);
        const QString name = table.first.isEmpty() ? QStringLiteral("Sheet%1").arg(own + 1) : table.first;
        TableFileAssist::writeSheet(&doc, name, table.second, formats.value(table.first), false);
        if (defaultPending && name != QLatin1String("Sheet1")) {
            doc.deleteSheet(QStringLiteral("Sheet1"));
            doc.selectSheet(name);
        }
        defaultPending = false;
    }
    if (!doc.saveAs(fileName)) {
        err = QStringLiteral("Excel文件保存失败！");
        return false;
    }
    return true;
}

QMap<int, ExportFormat> TradeUtils::GetColumnFormatFromHead(const QList<QVariantMap> &heads, bool allColumns)
{
    QMap<int, ExportFormat> out;
    int n = 0;
    for (const QVariantMap &head : heads) {
        if (!allColumns && !head.value(QStringLiteral("Head_ShowRole"), true).toBool())
            continue;
        out.insert(n++, static_cast<ExportFormat>(head.value(QStringLiteral("Head_FormatRole"), 0).toInt()));
    }
    return out;
}

namespace {
QString roleText(const QVariantMap &cell)
{
    if (cell.contains(QStringLiteral("259")))
        return cell.value(QStringLiteral("259")).toString();
    if (cell.contains(QStringLiteral("257")))
        return cell.value(QStringLiteral("257")).toString();
    return cell.value(QStringLiteral("0")).toString();
}
} // namespace

QList<QStringList> TradeUtils::GetCsvContentFromVxTable(const QList<QVariantMap> &heads,
                                                        const QList<QMap<QString, QVariantMap>> &rows,
                                                        bool allColumns, const QList<int> &columns)
{
    QStringList ids;
    QStringList captions;
    if (columns.isEmpty()) {
        int counter = 0;
        for (const QVariantMap &head : heads) {
            if (!allColumns && !head.value(QStringLiteral("Head_ShowRole"), true).toBool())
                continue;
            QString id;
            if (head.contains(QStringLiteral("Head_ColumnIndex")))
                id = head.value(QStringLiteral("Head_ColumnIndex")).toString();
            else if (head.contains(QStringLiteral("Head_UserRole")))
                id = head.value(QStringLiteral("Head_UserRole")).toString();
            else
                id = QString::number(counter++);
            ids << id;
            captions << head.value(QStringLiteral("Head_DisplayRole")).toString();
        }
    } else {
        for (int index : columns) {
            if (index < 0 || index >= heads.size())
                continue;
            ids << QString::number(index);
            captions << heads.at(index).value(QStringLiteral("Head_DisplayRole")).toString();
        }
    }
    QList<QStringList> out{captions};
    for (const auto &row : rows) {
        QStringList line;
        for (const QString &id : qAsConst(ids))
            line << roleText(row.value(id));
        out << line;
    }
    return out;
}

QList<QStringList> TradeUtils::GetCsvContentFromVxTree(const QList<QVariantMap> &heads,
                                                       const QList<QMap<QString, QVariantMap>> &rows, int column,
                                                       int rowChoice, bool allColumns)
{
    if (rowChoice != 255 && rowChoice != 1 && rowChoice != 2)
        return {};
    QList<QMap<QString, QVariantMap>> kept;
    const QString key = QString::number(column);
    for (const auto &row : rows) {
        const bool marked = row.contains(key) && !row.value(key).value(QStringLiteral("256")).toString().isEmpty();
        if (rowChoice == 255 || (rowChoice == 2 && marked) || (rowChoice == 1 && !marked))
            kept << row;
    }
    return GetCsvContentFromVxTable(heads, kept, allColumns, {});
}
