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

signals:
    // isSucess is false only when the file cannot be read at all.
    void parseFileFinished(bool isSucess, const QString &Filename,
                           const QMap<QString, QList<QVariantMap>> &sheetDetailList);
    void signalSetFileName(const QString &Filename);

private slots:
    void InitParesEngine();
    void slotParesFile();

private:
    QString m_fileName;
    VxThread *m_thread = nullptr;
    bool m_ready = false;
    QMutex m_mutex; // file name and ready flag, set and read from both threads
};
