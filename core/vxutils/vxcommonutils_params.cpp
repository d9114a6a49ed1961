// Readers of the algorithm and indicator parameter files below res/plugindata.
#include "vxcommonutils.h"

#include <vxappfolder/appfolder.h>

#include <QDir>
#include <QJsonDocument>

namespace {

using Record = QMap<QString, QVariant>;
using RecordList = QList<Record>;

// The file's path below its folder of the application folder. A name may hold
// subfolders but must stay inside the folder: an absolute name or one that
// climbs out with ".." names no parameter file.
QString parameterFilePath(const QString &folder, const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return QString();
    const QString cleaned = QDir::cleanPath(fileName);
    if (cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return QString();
    return AppFolder::filePath(folder + fileName);
}

int readParameterObject(const QString &folder, const QString &fileName, QVariantMap &object)
{
    const QString path = parameterFilePath(folder, fileName);
    if (path.isEmpty())
        return -1;
    const QString text = VxCommonUtils::readAll(path);
    if (text.isEmpty())
        return -1;
    QJsonDocument doc;
    if (!VxCommonUtils::canCreateJsonDocu(doc, text))
        return -2;
    object = doc.toVariant().toMap();
    return 0;
}

void appendSection(const QVariantMap &object, const char *member, RecordList &list)
{
    const QVariantList entries = object.value(QLatin1String(member)).toList();
    for (const QVariant &entry : entries)
        list.append(entry.toMap());
}

} // namespace

int VxCommonUtils::praseAlgoParamJsonFile(const QString &fileName, RecordList &initialBasicParam,
                                          RecordList &initialParamList, RecordList &performParam,
                                          RecordList &reportParam, RecordList &logParam,
                                          Record &monitorUIParam, Record &createUIParam)
{
    QVariantMap object;
    const int result =
        readParameterObject(QStringLiteral("res/plugindata/algo/"), fileName, object);
    if (result != 0)
        return result;
    appendSection(object, "InitialBasicParam", initialBasicParam);
    appendSection(object, "InitialParamList", initialParamList);
    appendSection(object, "PerformParam", performParam);
    appendSection(object, "ReportParam", reportParam);
    appendSection(object, "LogParam", logParam);
    monitorUIParam = object.value(QStringLiteral("MonitorUIParam")).toMap();
    createUIParam = object.value(QStringLiteral("CreateUIParam")).toMap();
    return 0;
}

int VxCommonUtils::praseIndicatorParamJsonFile(const QString &fileName,
                                               RecordList &initialBasicParam,
                                               RecordList &initialParamList,
                                               RecordList &reportParam, Record &createUIParam)
{
    QVariantMap object;
    const int result =
        readParameterObject(QStringLiteral("res/plugindata/Indicatoration/"), fileName, object);
    if (result != 0)
        return result;
    appendSection(object, "InitialBasicParam", initialBasicParam);
    appendSection(object, "InitialParamList", initialParamList);
    appendSection(object, "ReportParam", reportParam);
    createUIParam = object.value(QStringLiteral("CreateUIParam")).toMap();
    return 0;
}
