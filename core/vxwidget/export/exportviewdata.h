#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class VxThread;

// Writes a view's shown columns and rows to an .xlsx, .txt or .csv file on a
// worker thread of its own. The owner emits signalSetViewHeadAndData with the
// file name, head list and rows; the result comes once with
// exportFileFinished, emitted in the worker thread. Then the worker thread
// ends and takes the exporter along; one exporter serves one job.
class VXWIDGET_EXPORT ExportViewData : public QObject
{
    Q_OBJECT
public:
    // The worker thread is a child of parent; the exporter itself has none.
    explicit ExportViewData(QObject *parent = nullptr);
    ~ExportViewData() override;

signals:
    void signalSetViewHeadAndData(const QString &fileName, const QList<QVariantMap> &headList,
                                  const QList<QMap<int, QVariantMap>> &viewData);
    void exportFileFinished(bool result, const QString &fileName, const QString &info);

private slots:
    void slotInited();
    void slotSetViewHeadAndData(const QString &fileName, const QList<QVariantMap> &headList,
                                const QList<QMap<int, QVariantMap>> &viewData);

private:
    void exportFile();

    QPointer<VxThread> m_thread;
    QString m_fileName;
    QList<QVariantMap> m_headList;
    QList<QMap<int, QVariantMap>> m_viewData;
    bool m_inited = false;
};
