#pragma once

// Turns watch-list quote records into rows of the quote table away from
// the GUI thread, in one of three modes: list (a whole block list once),
// map (one snapshot of pushed records) or queue (pushed records row by
// row, one row per 100 ms).
//
// The thread works on value copies of the records. Input is swapped under
// a short lock and counted by a generation, so setters never wait for a
// run; a list or map run that sees newer input when it ends converts
// again. Runs stop between records when stop() is called (and on
// destruction), never by termination.

#include "../quotegrid_global.h"

#include <marketstore/rkmarketrecords.h>
#include <widgetparts/rktabledata.h>

#include <QMap>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class QUOTEGRID_EXPORT RkQuoteComponentThread : public QThread
{
    Q_OBJECT

public:
    using Record = RkMarketStore::TAB_RKZXGRT;
    using RecordMap = QMap<QString, Record>; // stock key -> record

    explicit RkQuoteComponentThread(QObject *parent = nullptr);
    ~RkQuoteComponentThread() override;

    void setListMode(bool on) { m_bListMode = on; }
    void setReplaceMode(bool on) { m_bReplaceMode = on; }
    bool listMode() const { return m_bListMode; }
    bool replaceMode() const { return m_bReplaceMode; }

    // List mode only: the records to convert (copied; option codes are
    // written into the copies).
    void setCodeList(const QList<const Record *> &records);
    void setCodeList(const QList<Record> &records);
    // Map and queue mode only: replaces the snapshot (replace mode) or
    // queues a copy.
    void setZxgMap(const QMap<QString, const Record *> &records);
    void setZxgMap(const RecordMap &records);

    // The rows of the last list or map run, and the input generation they
    // were built from.
    QList<_TableData> tableDatas() const;
    quint64 tableGeneration() const;
    // The generation of the latest input.
    quint64 inputGeneration() const;

    // Ends the current run after the record in hand.
    void stop();

    // One record as a row; timeAsClock rewrites the "Time" field
    // ("93000.5" -> "09:30:00").
    static _TableData convert(const Record &record, const QMap<int, QString> &fieldNames,
                              bool timeAsClock);
    static QString clockText(const QString &time);

signals:
    void sigUpdateRowData(const TableData &paRowData);

protected:
    void run() override;

private:
    void runList();
    void runMap();
    void runQueue();
    bool stopping() const { return m_stop.load(std::memory_order_relaxed); }

    bool m_bListMode = true;
    mutable QMutex m_mutex; // guards the members below, held only briefly
    QList<_TableData> m_tableDatas;
    QList<Record> m_codeList;
    QList<RecordMap> m_zxgQueue;
    RecordMap m_zxgMap;
    bool m_bReplaceMode = false;
    quint64 m_generation = 0;      // of the latest input
    quint64 m_tableGeneration = 0; // of m_tableDatas
    QMap<int, QString> m_fieldNames;
    QWaitCondition m_wake;
    std::atomic_bool m_stop{false};
};
