#pragma once

#include "vxbusinessdata_global.h"

#include <QAtomicInt>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

class CDBStaticInfoManager;
class CSecurityProductInfoManager;
class VxThread;

// Keeps the security dazaza in the table "tab_securityproductinfo" of the
// static-information database, so that each start begins with the instruments
// the previous run stored. The loader lives on its own thread
// "DBSecurityInfoThread", where every statement against the table runs: at
// start it checks the table's layout, reads every stored row and hands the
// rows to the security dazaza; afterwards it stores each list the security
// dazaza passes on, one transaction per list, and counts the SQL errors of
// these writes by their text.
//
// Internal to the library (exported for its tests only). Create it without a
// parent: the object moves to its worker thread.
class VXBUSINESSDATA_EXPORT CDBSecurityInfo : public QObject
{
    Q_OBJECT
public:
    // The database and the security dazaza default to the process-wide ones;
    // others serve tests. The dazaza is looked up when the local load runs.
    explicit CDBSecurityInfo(QObject *parent = nullptr, CDBStaticInfoManager *database = nullptr,
                             CSecurityProductInfoManager *dazaza = nullptr);
    ~CDBSecurityInfo() override;

    // Any thread: queues the rows for storage on the worker.
    void AddSecurityProductInfoToDB(const QList<QMap<QString, QVariant>> &data);
    // Rows read from the table at start (0 until the start-up load is done).
    int GetLoadLocalStaticDbRecordCount();
    // The error counts since the last call; their texts also go to the marker
    // file that the next start of the database checks.
    QMap<QString, int> GetStaticInfoDbErrorInfo();

    // Any thread but the worker's: ends the worker once its start-up load and
    // the saves queued so far are done, waiting at most timeoutMs in all;
    // false when it is still running then. Later requests are not stored.
    bool endWorker(int timeoutMs);

    // Worker thread only.
    QList<QMap<QString, QVariant>> getAllSecurityProductInfo();

signals:
    void signalDeleteSecurityProductInfoToDB(const QVariantMap &data);
    void signalAddSecurityProductInfoToDB(const QList<QVariantMap> &data);

public slots:
    void slotDeleteSecurityProductInfoToDB(const QVariantMap &data);
    void slotUpdateSecurityProductInfoList(const QList<QVariantMap> &data);
    void initDBSecurityInfo();

private:
    Q_DISABLE_COPY(CDBSecurityInfo)

    CDBStaticInfoManager *database() const;

    VxThread *m_thread;
    QMutex m_mutex;
    QMap<QString, int> m_errors;
    QAtomicInt m_localRecordCount;
    CDBStaticInfoManager *m_database;
    CSecurityProductInfoManager *m_dazaza;
};
