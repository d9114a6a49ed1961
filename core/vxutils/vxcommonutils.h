#pragma once

#include "vxutils_global.h"

#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

class QWidget;

// Stateless helpers shared by the trading libraries: files, JSON, lists,
// machine identity, table records and parameter files. Every member is a
// static function and may be called from any thread.
class VXUTILS_EXPORT VxCommonUtils
{
public:
    VxCommonUtils &operator=(const VxCommonUtils &) = default;
    VxCommonUtils &operator=(VxCommonUtils &&) = default;

    // Files and folders
    static bool DelDir(const QString &path);
    static bool cleanDirectory(QString path);
    static bool copyFileToPath(QString source, QString target, bool overwrite);
    static bool isFileExist(const QString &path);
    static QString readAll(const QString &path);
    static void writeall(const QString &path, const QString &text);

    // JSON, texts and lists
    // False for a text that is no JSON or names one key twice in an object.
    static bool canCreateJsonDocu(QJsonDocument &doc, const QString &text);
    static QString getMyTipString(const QString &text);
    static bool listContainsList(const QStringList &list, const QStringList &items);
    static QList<std::string> getIntersection(const QList<QList<std::string>> &lists);
    static QList<QVariant> getIntersection(const QList<QList<QVariant>> &lists);
    static QPixmap screenShot(QWidget *widget);

    // Machine identity; every call asks the system anew.
    static QString getCpuID();
    static QString getHardDiskNumer();
    static QString getSystemDiskFlag();
    static QString getDiskSerialNumber(QString drive);
    static long getDiskTotalSize(QString drive);
    static QString getDiskFileSysName(QString drive);
    static QString get_localmachine_mac(QString ip);

    // Table rows map a column to its cell; a cell maps item-data roles,
    // written as decimal text, to values. Filters, sorts and totals follow
    // Qt 5's QVariant comparison.
    static bool isMatchFilterList(int column, const QVariant &value,
                                  const QList<QList<QMap<QString, QVariant>>> &groups);
    static bool isRecordMatchFilterList(
        const QMap<int, QMap<QString, QVariant>> &row,
        const QMap<int, QList<QList<QMap<QString, QVariant>>>> &filters,
        const QMap<int, int> &columnMap);
    static QList<QMap<int, QMap<QString, QVariant>>> getMatchRecordListByFilterList(
        const QList<QMap<int, QMap<QString, QVariant>>> &rows,
        const QMap<int, QList<QList<QMap<QString, QVariant>>>> &filters,
        const QMap<int, int> &columnMap);
    static int sortDataListByKeys(QList<QMap<QString, QVariant>> &records,
                                  const QList<QPair<QString, Qt::SortOrder>> &keys);
    static int sortTableViewRecordListByKeys(QList<QMap<int, QMap<QString, QVariant>>> &rows,
                                             const QList<QPair<int, Qt::SortOrder>> &keys);
    static QMap<int, QMap<QString, QVariant>> getTableViewSumRecord(
        const QList<QMap<int, QMap<QString, QVariant>>> &rows);
    static QMap<QString, QVariant> transformQMapToQVariantMap(const QMap<int, QVariant> &map);
    static QList<QMap<QString, QVariant>> transformQMapToQVariantMap(
        const QList<QMap<int, QVariant>> &maps);
    static QMap<int, QVariant> transformQVariantMapToQMap(const QMap<QString, QVariant> &map);
    static QList<QMap<int, QVariant>> transformQVariantMapToQMap(
        const QList<QMap<QString, QVariant>> &maps);

    // Parameter files of algorithm strategies and indicators: 0 when read,
    // -1 when the file's text is empty (missing, unreadable or empty), -2 when
    // it is not valid JSON. Lists are appended to, maps replaced.
    static int praseAlgoParamJsonFile(const QString &fileName,
                                      QList<QMap<QString, QVariant>> &initialBasicParam,
                                      QList<QMap<QString, QVariant>> &initialParamList,
                                      QList<QMap<QString, QVariant>> &performParam,
                                      QList<QMap<QString, QVariant>> &reportParam,
                                      QList<QMap<QString, QVariant>> &logParam,
                                      QMap<QString, QVariant> &monitorUIParam,
                                      QMap<QString, QVariant> &createUIParam);
    static int praseIndicatorParamJsonFile(const QString &fileName,
                                           QList<QMap<QString, QVariant>> &initialBasicParam,
                                           QList<QMap<QString, QVariant>> &initialParamList,
                                           QList<QMap<QString, QVariant>> &reportParam,
                                           QMap<QString, QVariant> &createUIParam);
};
