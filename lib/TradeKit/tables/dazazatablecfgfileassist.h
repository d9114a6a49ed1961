#pragma once

// The column configuration of one trading table, loaded from and written to
// an INI file per table name: the administrator's default in the install's
// "res/dictionary/tableCfg/" and a personal copy in the user's folder.

#include <TradeKit/tradekit_global.h>
#include <TradeKit/tradekitdef.h>

#include <TradeUtils/tradeutilsdefine.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QSettings;

// One column.
struct TRADEKIT_EXPORT ColumnCfgStruct
{
    int logicCol = 0;
    int visualPos = 0;
    QString title;
    int width = 100;
    int format = TradeKitDef::Text;
    int alignment = 0;
    bool filterable = false;
    bool keyCol = false;
    bool exportExcluded = false;
    QString fieldName;
    QString fieldExtra;
    int reservedNum = 0;
    QString reservedText;
    bool additionalCol = false;
    bool userHidden = false;
    bool programHidden = false;
    QMap<QString, QString> extraProps;
    bool editable = false;
    QString editDesc;
    QList<int> editRela;

    bool isHidden() const { return width == 0 || userHidden || programHidden; }
    bool isAnonymous() const { return title.isEmpty(); }
    bool isLeftOutOfExport() const { return isHidden() || exportExcluded || title.isEmpty(); }
    // The "ColumnData" value and its reading.
    QString encode() const;
    void decode(const QString &value);
    static int defaultAlignment(int format) { return format == TradeKitDef::Number ? 1 : 0; }
};

// The table-wide options.
struct TRADEKIT_EXPORT TableCommonCfg
{
    QString mainVer = QStringLiteral("1");
    QString dayVer;
    QString miniVer;
    int xMargin = 8;
    bool serialShown = false;
    int serialFormat = 1;
    bool sortOn = false;
    bool sortRemember = true;
    int sortCol = 0;
    int sortOrder = 0;
    bool filterable = false;
    bool colMovable = true;
    bool checkBoxShow = false;
    bool cfgPanelAllowed = true;
    bool fixSortCol = false;
    QList<int> userHidden;
    QMap<QString, QVariant> extra;
    int summaryCol = -1;

    QString version() const { return QStringLiteral("%1.%2.%3").arg(mainVer, dayVer, miniVer); }
    // The pairs written outside any group (extra keys first, known keys over them).
    QMap<QString, QVariant> encode() const;
    static TableCommonCfg decode(const QMap<QString, QVariant> &values);
};

class TRADEKIT_EXPORT DazazaTableCfgFileAssist : public QObject
{
public:
    explicit DazazaTableCfgFileAssist(QObject *parent = nullptr);
    ~DazazaTableCfgFileAssist() override;

    void SetCfgFileName(const QString &tableName);
    QString GetTabelName() const { return m_tableName; }
    QList<QMap<QString, QVariant>> GetHeadMapList() const;
    QStringList GetHeadList() const;
    QList<int> GetKeyColList() const;
    QList<int> GetHiddenColList() const;
    QList<int> GetAnonymityColList() const;
    bool IsColAnonymity(int column) const;
    bool GetExportLogicColInfo(QList<int> &columns, QMap<int, ExportFormat> &formats, bool all) const;
    QString GetFieldByLogicCol(int column) const;
    int GetLogicColByField(const QString &field) const;
    QMap<int, int> GetSwapIndexMap() const;
    void UpdateIndexMap();
    void MoveSections(int from, int to);
    void SetColWidth(int column, int width);
    void SetColumnShowHide(int column, bool show);
    void SetColUserHidden(int column);
    void SetSortIndication(int column, Qt::SortOrder order);
    void SaveAll();
    QString filePath() const;

    QMap<int, ColumnCfgStruct> m_columns;
    TableCommonCfg m_common;
    QMap<int, bool> m_programHidden;
    bool m_checkBoxShow = false;
    bool m_serialShow = false;
    bool m_sortOn = false;
    QPointer<QSettings> m_settings;
    QString m_tableName;
    QMap<int, int> m_visualMap;
    QMap<QString, int> m_fieldMap;

private:
    QString getCfgFileByTableName(const QString &tableName);
    QString getTableCfgDir() const;
    QString getUserTableCfgDir() const;
    void initCfgByFileName(const QString &path);
    void initCommonCfg();
    void initColumnCfg();
    void saveColumnCfg(int column);
    void saveCommonCfg();
    bool checkWritten(const char *where);
};
