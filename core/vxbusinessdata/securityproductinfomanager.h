#pragma once

// The security dazaza: one record per listed instrument, indexed by symbol,
// exchange, identifier, type, sub-type and market suffix, filled from the local
// store and from the back end, and queried by every trading page. Results are
// copies; records are never removed (withdrawal is the deleted flag).

#include <vxbusinessdata/vxbusinessdata_global.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class CDBSecurityInfo;
class CSecurityProductInfoManagerPrivate;

class VXBUSINESSDATA_EXPORT CSecurityProductInfoManager : public QObject
{
    Q_OBJECT
public:
    // The process-wide instance, created on first use and kept to the end.
    static CSecurityProductInfoManager *GetInstance();

    // Separate instances are for tests; the terminal uses GetInstance.
    CSecurityProductInfoManager();
    ~CSecurityProductInfoManager() override;

    // Loading and maintenance.
    int AddSecurityProductInfoList(const QList<QMap<QString, QVariant>> &rows);
    int UpdateSecurityProductInfoList(const QList<QMap<QString, QVariant>> &rows);
    void updateAllSecurityProductInfoList(QList<QMap<QString, QVariant>> &rows);
    void SecurityProductQueryFinished();
    bool isLoaclLoaded();
    QString getMaxTimeVersion();
    void setDBSecurityInfo(CDBSecurityInfo *loader);
    int GetLoadLocalStaticDbRecordCount();
    QMap<QString, int> GetStaticInfoDbErrorInfo();

    // Queries.
    QStringList GetAllSymbolByTypeList(const QString &type, const QStringList &subTypes,
                                       const QStringList &suffixes, bool includeDeleted,
                                       const QStringList &excludedSubTypes);
    QStringList GetSymbolListByTypeList(const QString &type, const QStringList &subTypes,
                                        const QStringList &suffixes, bool includeDeleted,
                                        const QStringList &excludedSubTypes);
    QStringList GetAllSymbolByType(const QString &type, const QString &subType,
                                   const QString &suffix, bool includeDeleted,
                                   const QStringList &excludedSubTypes);
    QStringList GetSymbolListByType(const QString &type, const QString &subType,
                                    const QString &suffix, bool includeDeleted,
                                    const QStringList &excludedSubTypes);
    int CheckSymbolValidation(const QString &symbol);
    QString GetSecurityChineseName(const QString &symbol, const QString &exchange);
    QMap<QString, QVariant> GetSecurityDetailsBySymbol(const QString &symbol);
    QList<QMap<QString, QVariant>> GetSecurityProductInfoBySymbol(const QString &symbol);
    QMap<QString, QVariant> GetSecurityProductInfoBySymbolAndExchange(const QString &symbol,
                                                                     const QString &exchange);
    QString GetSecurityTypeBySymbol(const QString &symbol);
    QString GetSecuritySubTypeBySymbol(const QString &symbol);
    double getSecurityPrecisionBySymbol(const QString &symbol);
    QString getSecurityIDBySymbol(const QString &symbol, const QString &exchange,
                                  const QString &idSource);
    QString getSymbolBySecurityIDAndExchange(const QString &securityId, const QString &exchange,
                                             const QString &idSource);

private:
    Q_DISABLE_COPY(CSecurityProductInfoManager)

    CSecurityProductInfoManagerPrivate *d;
};
