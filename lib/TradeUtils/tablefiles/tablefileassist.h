#pragma once

#include <TradeUtils/tradeutilsdefine.h>

#include <QObject>
#include <QPair>

class QSettings;
class QWidget;
namespace QXlsx {
class Document;
class Worksheet;
}

// Table files (csv and xlsx), the remembered dialog folder and filter, and
// the import-template index. One instance per process.
class TRADEUTILS_EXPORT TableFileAssist : public QObject
{
public:
    static TableFileAssist *instance();

    static QList<QStringList> readCsvFile(const QString &fileName, const QString &codecName, ReadTableCfg cfg);
    static QList<QStringList> readXslFile(const QString &fileName, ReadTableCfg cfg, QString &err);
    static QList<QStringList> readSheet(QXlsx::Worksheet *sheet, ReadTableCfg cfg, QString &err);
    static bool writeCsvFile(const QList<QStringList> &rows, const QString &fileName, const QString &codecName,
                             bool quote, const QMap<int, ExportFormat> &formats, bool append, QString &err);
    static bool writeXslFile(const QList<QStringList> &rows, const QString &fileName,
                             const QMap<int, ExportFormat> &formats, bool append, QString &err);
    static bool writeSheet(QXlsx::Document *doc, const QString &sheetName, const QList<QStringList> &rows,
                           const QMap<int, ExportFormat> &formats, bool append);
    static QMap<int, QString> getColumnNumberFormats(const QList<QStringList> &rows,
                                                     const QMap<int, ExportFormat> &formats);
    static QStringList findFilesBySuffix(const QString &folder, const QStringList &suffixes);
    static QString rowErrorText(int row, const QString &text);
    // The dialog filters of the three table-file kinds.
    static const QString csvFilter;
    static const QString xlsxFilter;
    static const QString zipFilter;
    // ".csv", ".xlsx", anything else the zip filter.
    static QString filterOfSuffix(const QString &suffix);
    // Splits one csv line; quotes enclose commas, doubled quotes inside
    // quoted cells stand for one quote.
    static QStringList splitCsvLine(const QString &line);

    void SetCurrentFileDir(const QString &path, bool folderOnly);
    QString currentFileDir() const { return m_currentDir; }
    QString defaultFilter() const { return m_defaultFilter; }
    QString templateSuffix() const { return m_templateSuffix; }
    QMap<QString, QStringList> templates() const { return m_templates; }
    QString templateName(const QString &type) const { return m_templateTags.value(type); }
    void setTemplateSuffix(const QString &suffix);

private:
    TableFileAssist();
    QSettings *m_settings = nullptr;
    QString m_currentDir;
    QString m_defaultFilter;
    QString m_templateSuffix;
    QMap<QString, QString> m_templateTags;
    QMap<QString, QStringList> m_templates;
};
