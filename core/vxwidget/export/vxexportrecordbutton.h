#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class VxThread;

// Writes rows and column heads to an .xlsx, .txt or .csv file on a worker
// thread of its own: emit signalSetViewHeadAndData with the file name, head
// list and rows; the result comes once with exportFileFinished, emitted in
// the worker thread. Then the worker thread ends and takes the object along.
class VXWIDGET_EXPORT FileExportThread : public QObject
{
    Q_OBJECT
public:
    // The worker thread is a child of parent; the object itself has none.
    explicit FileExportThread(QObject *parent = nullptr);
    ~FileExportThread() override;

signals:
    void signalSetViewHeadAndData(const QString &fileName, const QList<QVariantMap> &headList,
                                  const QList<QMap<int, QVariantMap>> &viewData);
    void exportFileFinished(bool result, const QString &fileName, const QString &info);

public slots:
    void slotInited();
    void slotSetViewHeadAndData(const QString &fileName, const QList<QVariantMap> &headList,
                                const QList<QMap<int, QVariantMap>> &viewData);

private:
    void writeExportFile();

    QPointer<VxThread> m_thread;
    QString m_fileName;
    QList<QVariantMap> m_headList;
    QList<QMap<int, QVariantMap>> m_viewData;
    bool m_started = false;
};

// A push button that exports table rows to a file the user names, and tells
// how it went. It stays disabled while an export runs.
class VXWIDGET_EXPORT VxExportRecordButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VxExportRecordButton(QWidget *parent = nullptr);
    ~VxExportRecordButton() override;

    void exportData(const QList<QMap<int, QVariantMap>> &viewData, const QList<QVariantMap> &headList);

private slots:
    void slotExportFileFinished(bool result, const QString &fileName, const QString &info);

private:
    void slotShowMessageBox(const QVariant &title, const QVariant &text);

    QPointer<FileExportThread> m_exportThread;
};
