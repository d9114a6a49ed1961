#include "dazazatablecfgfileassist.h"

#include <TradeKit/tradekit.h>

#include <TradeUtils/tradeutils.h>
#include <vxappfolder/appfolder.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace {
const QString kColumnData = QStringLiteral("ColumnData");
const QString kColumnField = QStringLiteral("ColumnField");
const QString kColumnEdit = QStringLiteral("ColumnEdit");
const QString kColumnEditRela = QStringLiteral("ColumnEditRela");
const char kLocate[] = "DazazaTableCfgFileAssist::getCfgFileByTableName";

QString readVersion(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    return s.value(QStringLiteral("version")).toString();
}

QList<int> barInts(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        out << part.toInt();
    return out;
}

QString joinInts(const QList<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char('|'));
}

// QSettings hands a value with an unquoted comma back as a list; the
// configuration treats every value as text.
QString text(const QVariant &value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
} // namespace

// ---------------------------------------------------------------- records

QString ColumnCfgStruct::encode() const
{
    QStringList parts{QString::number(visualPos), title, QString::number(width),
                      format == 0 ? QString() : QString::number(format),
                      alignment == defaultAlignment(format) ? QString() : QString::number(alignment),
                      filterable ? QStringLiteral("1") : QString(), keyCol ? QStringLiteral("1") : QString(),
                      exportExcluded ? QStringLiteral("1") : QString()};
    while (parts.size() > 3 && parts.last().isEmpty())
        parts.removeLast();
    return parts.join(QLatin1Char('|'));
}

void ColumnCfgStruct::decode(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() > 0)
        visualPos = parts.at(0).toInt();
    if (parts.size() > 1)
        title = parts.at(1);
    if (parts.size() > 2)
        width = parts.at(2).toInt();
    if (parts.size() > 3)
        format = parts.at(3).toInt();
    alignment = parts.size() > 4 && !parts.at(4).isEmpty() ? parts.at(4).toInt() : defaultAlignment(format);
    if (parts.size() > 5)
        filterable = parts.at(5) == QLatin1String("1");
    if (parts.size() > 6)
        keyCol = parts.at(6) == QLatin1String("1");
    if (parts.size() > 7)
        exportExcluded = parts.at(7) == QLatin1String("1");
}

QMap<QString, QVariant> TableCommonCfg::encode() const
{
    QMap<QString, QVariant> out = extra;
    out.insert(QStringLiteral("version"), version());
    out.insert(QStringLiteral("XMargin"), xMargin);
    out.insert(QStringLiteral("SerialFormat"), serialFormat - 1);
    out.insert(QStringLiteral("SortOn"), sortOn);
    out.insert(QStringLiteral("SortRemCfg"), sortRemember);
    out.insert(QStringLiteral("SortCol"), sortCol);
    out.insert(QStringLiteral("SortOrder"), sortOrder);
    out.insert(QStringLiteral("Filterable"), filterable);
    out.insert(QStringLiteral("ColMovable"), colMovable);
    out.insert(QStringLiteral("CfgPanelOff"), !cfgPanelAllowed);
    out.insert(QStringLiteral("CheckBoxShow"), checkBoxShow);
    out.insert(QStringLiteral("FixSortCol"), fixSortCol);
    out.insert(QStringLiteral("SummaryCol"), summaryCol);
    out.insert(QStringLiteral("UserHide"), joinInts(userHidden));
    return out;
}

TableCommonCfg TableCommonCfg::decode(const QMap<QString, QVariant> &values)
{
    TableCommonCfg cfg;
    cfg.extra = values;
    auto has = [&values](const char *key) { return values.contains(QLatin1String(key)); };
    auto str = [&values](const char *key) { return text(values.value(QLatin1String(key))); };
    auto flag = [&str](const char *key) { return QVariant(str(key)).toBool(); };
    auto num = [&str](const char *key) { return QVariant(str(key).trimmed()).toInt(); };
    if (has("version")) {
        const QStringList parts = str("version").split(QLatin1Char('.'), Qt::SkipEmptyParts);
        cfg.mainVer = parts.value(0);
        cfg.dayVer = parts.value(1);
        cfg.miniVer = parts.value(2);
    }
    if (has("XMargin"))
        cfg.xMargin = num("XMargin");
    if (has("SerialFormat")) {
        cfg.serialShown = flag("SerialFormat");
        cfg.serialFormat = num("SerialFormat") + 1;
    }
    if (has("SortOn"))
        cfg.sortOn = flag("SortOn");
    if (has("SortRemCfg"))
        cfg.sortRemember = flag("SortRemCfg");
    if (has("SortCol"))
        cfg.sortCol = num("SortCol");
    if (has("SortOrder"))
        cfg.sortOrder = num("SortOrder");
    if (has("Filterable"))
        cfg.filterable = flag("Filterable");
    if (has("ColMovable"))
        cfg.colMovable = flag("ColMovable");
    if (has("CheckBoxShow"))
        cfg.checkBoxShow = flag("CheckBoxShow");
    if (has("CfgPanelOff"))
        cfg.cfgPanelAllowed = !flag("CfgPanelOff");
    if (has("FixSortCol"))
        cfg.fixSortCol = flag("FixSortCol");
    if (has("UserHide"))
        cfg.userHidden = barInts(str("UserHide"));
    if (has("SummaryCol"))
        cfg.summaryCol = num("SummaryCol");
    return cfg;
}

// ---------------------------------------------------------------- assist

DazazaTableCfgFileAssist::DazazaTableCfgFileAssist(QObject *parent) : QObject(parent) {}

DazazaTableCfgFileAssist::~DazazaTableCfgFileAssist() = default;

QString DazazaTableCfgFileAssist::getTableCfgDir() const
{
    return AppFolder::path() + QStringLiteral("/res/dictionary/tableCfg/");
}

QString DazazaTableCfgFileAssist::getUserTableCfgDir() const
{
    const QString dir = TradeUtils::GetUserCfgFileDir() + QStringLiteral("tableCfg/");
    if (!QDir(dir).exists())
        QDir().mkpath(dir);
    return dir;
}

QString DazazaTableCfgFileAssist::getCfgFileByTableName(const QString &tableName)
{
    const QString defaultFile = getTableCfgDir() + tableName + QStringLiteral(".cfg");
    const QString userDir = getUserTableCfgDir();
    const QString userFile = userDir + tableName + QStringLiteral(".cfg");
    if (TradeUtils::IsCurUserSysAdmin())
        return defaultFile;
    const QString defaultVersion = readVersion(defaultFile);
    if (QFile::exists(userFile)) {
        const QString userVersion = readVersion(userFile);
        if (TradeUtils::CompareVersions(defaultVersion, userVersion) > 0) {
            qInfo().noquote() << kLocate
                              << QStringLiteral("检测到表格%3版本更新，当前版本%1，最新版本%2")
                                     .arg(userVersion, defaultVersion, tableName);
            const bool removed = QFile::remove(userFile);
            qInfo().noquote() << kLocate
                              << QStringLiteral("系统尝试删除用户自定义配置文件，删除结果：%1").arg(removed ? 1 : 0);
            const bool copied = QFile::copy(defaultFile, userFile);
            qInfo().noquote() << kLocate
                              << QStringLiteral("系统尝试重新初始化表格配置，初始化结果：%1").arg(copied ? 1 : 0);
        }
        return userFile;
    }
    qInfo().noquote() << kLocate
                      << QStringLiteral("首次打开表格%2界面，初始化表格配置，版本号%1").arg(defaultVersion, tableName);
    const int cut = qMax(tableName.lastIndexOf(QLatin1Char('/')), tableName.lastIndexOf(QLatin1Char('\\')));
    if (cut > 0) {
        const QString sub = userDir + tableName.left(cut);
        if (!QDir(sub).exists())
            QDir().mkdir(sub);
    }
    QFile::copy(defaultFile, userFile);
    return userFile;
}

void DazazaTableCfgFileAssist::SetCfgFileName(const QString &tableName)
{
    m_tableName = tableName;
    initCfgByFileName(getCfgFileByTableName(tableName));
    initCommonCfg();
    initColumnCfg();
}

QString DazazaTableCfgFileAssist::filePath() const
{
    return m_settings ? m_settings->fileName() : QString();
}

void DazazaTableCfgFileAssist::initCfgByFileName(const QString &path)
{
    delete m_settings.data();
    m_settings = new QSettings(path, QSettings::IniFormat, this);
    m_settings->setIniCodec("UTF-8");
    qInfo().noquote() << "DazazaTableCfgFileAssist::initCfgByFileName" << QStringLiteral("使用文件%1初始化表格").arg(path);
}

void DazazaTableCfgFileAssist::initCommonCfg()
{
    QMap<QString, QVariant> values;
    for (const QString &key : m_settings->childKeys())
        values.insert(key, m_settings->value(key));
    m_common = TableCommonCfg::decode(values);
    m_checkBoxShow = m_common.checkBoxShow;
    m_serialShow = m_common.serialShown;
    m_sortOn = m_common.sortOn;
}

void DazazaTableCfgFileAssist::initColumnCfg()
{
    m_columns.clear();
    QSettings &s = *m_settings;
    s.beginGroup(kColumnData);
    for (const QString &key : s.childKeys()) {
        const int c = key.toInt();
        ColumnCfgStruct &rec = m_columns[c];
        rec.logicCol = c;
        rec.decode(text(s.value(key)));
        rec.userHidden = m_common.userHidden.contains(c);
        if (m_programHidden.contains(c))
            rec.programHidden = m_programHidden.value(c);
    }
    s.endGroup();
    s.beginGroup(kColumnField);
    for (const QString &key : s.childKeys()) {
        // An entry without "ColumnData" is keyed by its own key, and takes
        // its key as visual position rather than claiming position 0.
        const int c = key.toInt();
        const bool known = m_columns.contains(c);
        ColumnCfgStruct &rec = m_columns[c];
        rec.logicCol = c;
        if (!known)
            rec.visualPos = c;
        const QString value = text(s.value(key));
        const int bar = value.indexOf(QLatin1Char('|'));
        rec.fieldName = bar < 0 ? value : value.left(bar);
        rec.fieldExtra = bar < 0 ? QString() : value.mid(bar + 1);
    }
    s.endGroup();
    const QStringList groups = s.childGroups();
    for (ColumnCfgStruct &rec : m_columns) {
        if (rec.fieldName.isEmpty() || !groups.contains(rec.fieldName))
            continue;
        rec.extraProps.clear();
        s.beginGroup(rec.fieldName);
        for (const QString &key : s.childKeys())
            rec.extraProps.insert(key, text(s.value(key)));
        s.endGroup();
    }
    s.beginGroup(kColumnEdit);
    for (const QString &key : s.childKeys()) {
        const int c = key.toInt();
        if (!m_columns.contains(c))
            continue;
        m_columns[c].editable = true;
        m_columns[c].editDesc = text(s.value(key));
    }
    s.endGroup();
    s.beginGroup(kColumnEditRela);
    for (const QString &key : s.childKeys()) {
        const int c = key.toInt();
        if (m_columns.contains(c))
            m_columns[c].editRela = barInts(text(s.value(key)));
    }
    s.endGroup();
    UpdateIndexMap();
}

QList<QMap<QString, QVariant>> DazazaTableCfgFileAssist::GetHeadMapList() const
{
    QList<QMap<QString, QVariant>> out;
    for (const ColumnCfgStruct &rec : m_columns) {
        QMap<QString, QVariant> head{{QStringLiteral("Head_DisplayRole"), rec.title}};
        if (rec.format == TradeKitDef::Number)
            head.insert(QStringLiteral("Head_FormatRole"), 1);
        out << head;
    }
    return out;
}

QStringList DazazaTableCfgFileAssist::GetHeadList() const
{
    QStringList out;
    for (const ColumnCfgStruct &rec : m_columns)
        out << rec.title;
    return out;
}

QList<int> DazazaTableCfgFileAssist::GetKeyColList() const
{
    QList<int> out;
    for (const ColumnCfgStruct &rec : m_columns) {
        if (rec.keyCol)
            out << rec.logicCol;
    }
    return out;
}

QList<int> DazazaTableCfgFileAssist::GetHiddenColList() const
{
    QList<int> out;
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        if (it->isHidden())
            out << it.key();
    }
    return out;
}

QList<int> DazazaTableCfgFileAssist::GetAnonymityColList() const
{
    QList<int> out;
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        if (it->isAnonymous())
            out << it.key();
    }
    return out;
}

bool DazazaTableCfgFileAssist::IsColAnonymity(int column) const
{
    return m_columns.contains(column) && m_columns.value(column).isAnonymous();
}

bool DazazaTableCfgFileAssist::GetExportLogicColInfo(QList<int> &columns, QMap<int, ExportFormat> &formats,
                                                     bool all) const
{
    int i = 0;
    for (auto it = m_visualMap.cbegin(); it != m_visualMap.cend(); ++it) {
        const ColumnCfgStruct rec = m_columns.value(it.value());
        if (!all && rec.isLeftOutOfExport())
            continue;
        columns << it.value();
        if (rec.format == TradeKitDef::Number)
            formats.insert(i, ExportFormat_Number);
        ++i;
    }
    return true;
}

QString DazazaTableCfgFileAssist::GetFieldByLogicCol(int column) const
{
    return m_columns.value(column).fieldName;
}

int DazazaTableCfgFileAssist::GetLogicColByField(const QString &field) const
{
    return m_fieldMap.value(field, -1);
}

QMap<int, int> DazazaTableCfgFileAssist::GetSwapIndexMap() const
{
    QMap<int, int> out;
    for (auto it = m_visualMap.cbegin(); it != m_visualMap.cend(); ++it) {
        if (it.key() != it.value())
            out.insert(it.key(), it.value());
    }
    return out;
}

void DazazaTableCfgFileAssist::UpdateIndexMap()
{
    m_visualMap.clear();
    m_fieldMap.clear();
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        m_visualMap.insert(it->visualPos, it.key());
        if (!it->fieldName.isEmpty())
            m_fieldMap.insert(it->fieldName, it.key());
    }
}

void DazazaTableCfgFileAssist::MoveSections(int from, int to)
{
    const QMap<int, int> before = m_visualMap;
    for (int i = qMin(from, to); i <= qMax(from, to); ++i) {
        const int c = before.value(i, -1);
        if (!m_columns.contains(c))
            continue;
        int &v = m_columns[c].visualPos;
        if (v == from)
            v = to;
        else
            v = to < from ? v + 1 : v - 1;
    }
    UpdateIndexMap();
    saveColumnCfg(-1);
}

void DazazaTableCfgFileAssist::SetColWidth(int column, int width)
{
    if (column < 0 || width <= 0 || !m_columns.contains(column) || m_columns.value(column).width <= 0)
        return;
    m_columns[column].width = qMin(width, 1000);
    saveColumnCfg(column);
}

void DazazaTableCfgFileAssist::SetColumnShowHide(int column, bool show)
{
    if (!m_columns.contains(column))
        return;
    m_columns[column].programHidden = !show;
    m_programHidden.insert(column, !show);
}

void DazazaTableCfgFileAssist::SetColUserHidden(int column)
{
    if (!m_columns.contains(column) || m_common.userHidden.contains(column))
        return;
    m_columns[column].userHidden = true;
    m_common.userHidden << column;
    saveCommonCfg();
}

void DazazaTableCfgFileAssist::SetSortIndication(int column, Qt::SortOrder order)
{
    m_common.sortCol = column;
    m_common.sortOrder = int(order);
    saveCommonCfg();
}

void DazazaTableCfgFileAssist::saveCommonCfg()
{
    if (!m_settings)
        return;
    const QMap<QString, QVariant> values = m_common.encode();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
}

void DazazaTableCfgFileAssist::saveColumnCfg(int column)
{
    if (!m_settings)
        return;
    QSettings &s = *m_settings;
    if (column >= 0) {
        if (m_columns.contains(column))
            s.setValue(kColumnData + QLatin1Char('/') + QString::number(column), m_columns.value(column).encode());
        return;
    }
    s.remove(kColumnData);
    QList<int> hidden;
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        s.setValue(kColumnData + QLatin1Char('/') + QString::number(it.key()), it->encode());
        if (it->userHidden)
            hidden << it.key();
    }
    if (hidden != m_common.userHidden) {
        m_common.userHidden = hidden;
        saveCommonCfg();
    }
}

bool DazazaTableCfgFileAssist::checkWritten(const char *where)
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    const QString message = QStringLiteral("表格配置文件%1保存失败！").arg(m_settings->fileName());
    qWarning().noquote() << where << message;
    TradeKit::ShowErrorMsgBox(message, qobject_cast<QWidget *>(parent()));
    return false;
}

void DazazaTableCfgFileAssist::SaveAll()
{
    if (!m_settings) {
        qWarning().noquote() << "DazazaTableCfgFileAssist::SaveAll" << (parent() ? parent()->objectName() : QString())
                             << QStringLiteral("表格未调用SetTableName，不能保存！");
        return;
    }
    if (!TradeUtils::IsCurUserSysAdmin()) {
        saveColumnCfg(-1);
        checkWritten("DazazaTableCfgFileAssist::SaveAll");
        return;
    }
    QSettings &s = *m_settings;
    s.clear();
    saveCommonCfg();
    QMap<int, QString> edits;
    QMap<int, QString> relations;
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        const QString key = QString::number(it.key());
        s.setValue(kColumnData + QLatin1Char('/') + key, it->encode());
        if (!it->fieldName.isEmpty()) {
            s.setValue(kColumnField + QLatin1Char('/') + key,
                       it->fieldExtra.isEmpty() ? it->fieldName : it->fieldName + QLatin1Char('|') + it->fieldExtra);
            if (!it->extraProps.isEmpty()) {
                s.beginGroup(it->fieldName);
                for (auto p = it->extraProps.cbegin(); p != it->extraProps.cend(); ++p)
                    s.setValue(p.key(), p.value());
                s.endGroup();
            }
        }
        if (it->editable) {
            edits.insert(it.key(), it->editDesc);
            if (!it->editRela.isEmpty())
                relations.insert(it.key(), joinInts(it->editRela));
        }
    }
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        s.setValue(kColumnEdit + QLatin1Char('/') + QString::number(it.key()), it.value());
    for (auto it = relations.cbegin(); it != relations.cend(); ++it)
        s.setValue(kColumnEditRela + QLatin1Char('/') + QString::number(it.key()), it.value());
    checkWritten("DazazaTableCfgFileAssist::SaveAll");
}
