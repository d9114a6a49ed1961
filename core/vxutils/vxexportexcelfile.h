#pragma once

#include "vxutils_global.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class VxThread;

// Writes a sheet map (sheet name -> records) into a new .xlsx workbook in a
// worker thread of its own. The owner emits signalSetSheetDetailList with the
// target file and the data; the result comes with exportFileFinished, emitted
// in the worker thread. A successful export ends the worker and deletes the
// exporter; after a failure it waits for new data.
class VXUTILS_EXPORT VxExportExcelFile : public QObject
{
    Q_OBJECT
public:
    // The worker thread is a child of parent; the exporter itself has none.
    explicit VxExportExcelFile(QObject *parent = nullptr);
    ~VxExportExcelFile() override;

signals:
    void signalSetSheetDetailList(const QString &fileName,
                                  const QMap<QString, QList<QVariantMap>> &sheetDetailList);
    void exportFileFinished(bool result, const QString &fileName, const QString &info);

private slots:
    void slotInited();
    void slotSetViewHeadAndData(const QString &fileName,
                                const QMap<QString, QList<QVariantMap>> &sheetDetailList);

private:
    void exportToFile();

    QPointer<VxThread> m_thread;
    QString m_fileName;
    QMap<QString, QList<QVariantMap>> m_sheetDetailList;
    bool m_ready = false;
};
