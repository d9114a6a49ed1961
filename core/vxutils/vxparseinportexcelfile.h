#pragma once

#include "vxutils_global.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

class VxThread;

// Reads every sheet of an .xlsx workbook in a worker thread of its own into
// records keyed by the header row (the sheet map: sheet name -> records in row
// order). Each setFileName after the worker is ready parses again; the result
// comes with parseFileFinished, emitted in the worker thread. The object never
// has a parent.
class VXUTILS_EXPORT VxParseInportExcelFile : public QObject
{
    Q_OBJECT
public:
    explicit VxParseInportExcelFile(QObject *parent = nullptr);
    ~VxParseInportExcelFile() override;

    void setFileName(const QString &fileName);

    // Most cells the used ranges of a workbook's sheets may span together
    // (every record holds every header); a larger workbook fails the import.
    static constexpr qint64 MaxImportCells = 1000000;

    // The worker's parse: the sheets of an .xlsx file as records (nothing for
    // another suffix). False, with the reason in *error, when the file cannot
    // be read or its sheets span more than MaxImportCells cells; the sheets are
    // empty then. Only the cells present are visited.
    static bool readWorkbook(const QString &fileName, QMap<QString, QList<QVariantMap>> &sheets,
                             QString *error = nullptr);
    // Why the last parse failed; empty after one that succeeded.
    QString errorString() const;

signals:
    // isSucess is false when the file cannot be read at all or is too large
    // to import (errorString says which).
    void parseFileFinished(bool isSucess, const QString &Filename,
                           const QMap<QString, QList<QVariantMap>> &sheetDetailList);
    void signalSetFileName(const QString &Filename);

private slots:
    void InitParesEngine();
    void slotParesFile();

private:
    QString m_fileName;
    VxThread *m_thread = nullptr;
    QString m_error;
    bool m_ready = false;
    mutable QMutex m_mutex; // file name, error and ready flag, set and read from both threads
};
