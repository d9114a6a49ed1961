#pragma once

// The record table of the trading pages: the framework table bound to a
// named column configuration, with its own header menu, the column settings
// panel, a row menu, Ctrl+C, row moves and export.

#include <TradeKit/dazazatablecfgfileassist.h>
#include <TradeKit/tradekit_global.h>

#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxtableview.h>

#include <QElapsedTimer>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>

class QMenu;
class DazazaTableCfgPanel;

class TRADEKIT_EXPORT DazazaHeaderView : public VxHeaderView
{
    Q_OBJECT
public:
    enum MenuType { SettingMenu = 0, HideColMenu = 1 };

    DazazaHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    explicit DazazaHeaderView(const VxHeaderView *other);

    void InitContextMenu(const QList<MenuType> &types);
    void setHeadBGColor(int section, const QColor &colour);
    QMenu *contextMenu() const { return m_menu; }
    int lastColumn() const { return m_column; }

signals:
    void signalSettingTriggered();
    void signalHideColTriggered(int nCol);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QMap<int, QColor> m_colours;
    QMenu *m_menu = nullptr;
    int m_column = -1;
};

// One caller item of the row menu: identifier, caption.
using CustomerMenuItem = QPair<QString, QString>;

class TRADEKIT_EXPORT DazazaTableView : public VxTableView
{
    Q_OBJECT
public:
    enum MenuItem {
        CopyLine = 0,
        DeleteLine = 1,
        CopyIndex = 2,
        MoveUp = 3,
        MoveDown = 4,
        MoveTop = 5,
        MoveBottom = 6,
        Export = 7,
        TableSetting = 9,
        Separator = 99
    };
    enum ExportRemarkPos { RemarkInCaptionLine = 0, RemarkFirstLine = 1, RemarkLastLine = 2, RemarkSecondSheet = 3 };

    explicit DazazaTableView(QWidget *parent = nullptr);
    ~DazazaTableView() override;

    void SetTableName(const QString &name);
    QString GetTableName() const;
    void SetMenuList(const QList<MenuItem> &items, const QList<CustomerMenuItem> &callerItems = {});
    void SetExportRemarkInfo(const QString &remark, ExportRemarkPos pos);
    void setExportDefaultName(const QString &name) { m_exportName = name; }
    void setExportFileNameHasDateTime(bool on) { m_exportDateTime = on; }
    void setEnableRowChangeByMouse(bool on) { m_rowDrag = on; }
    bool ExportTableData(QString &error);
    int GetIndexByGlobalPos(const QPoint &globalPos) const;
    QList<int> GetSortedVisibleLogicCol() const;
    QMap<int, ExportFormat> getExportFormatMap(bool all) const;
    void setColumnShow(int column, bool show);
    void setCheckBoxShow(bool show);
    bool checkBoxShow() const;
    bool SerialNumShow() const;

    DazazaTableCfgFileAssist *cfgAssist() const { return m_cfg; }
    DazazaHeaderView *dazazaHeader() const { return m_header; }
    QMenu *rowMenu() const { return m_menu; }
    // Takes over a settings panel's result: saves it and applies it with
    // the rows taken out and put back.
    void acceptTableCfg(const QMap<int, ColumnCfgStruct> &columns, const TableCommonCfg &common);
    // Builds the export lines (caption line first) with the remark placed.
    QList<QStringList> exportLines() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalLineCopied(const QMap<int, QVariantMap> &record);
    void signalLineDeleted(const QMap<int, QVariantMap> &record);
    void signalLinePosChanged(int nSrcRow, int nDstRow);
    void signalCustomMenuTriggered(const QString &menuID, const QModelIndex &index, const QMap<int, QVariantMap> &record);
    void signalColumnChanged(const QStringList &columnFieldList);

public slots:
    void slotExportTriggered();

protected slots:
    void columnShown(int column, bool shown) override;
    virtual void postCfgInited();
    virtual void slotHeadSettingMenuTriggered();
    virtual DazazaTableCfgPanel *createTableCfgPanel();
    void slotHideColMenuTriggered(int column);

private slots:
    void slotCopyLineTriggered();
    void slotCopyIndexTriggered();
    void slotDeleteLineTriggered();
    void slotMoveUpTriggered();
    void slotMoveDownTriggered();
    void slotMoveTopTriggered();
    void slotMoveBottomTriggered();
    void slotFrozenColTriggered();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool initTableViewByCfgInfo();
    int getRealColNum(int column, bool toConfiguration) const;
    int extraColumns() const;

private:
    void moveRow(int from, int to);
    void removeRowAt(int row);

    DazazaTableCfgFileAssist *m_cfg = nullptr;
    DazazaHeaderView *m_header = nullptr;
    QPointer<DazazaTableCfgPanel> m_panel;
    QMenu *m_menu = nullptr;
    QModelIndex m_contextIndex;
    QElapsedTimer m_pressTime;
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_released;
    bool m_rowDrag = true;
    QString m_exportName;
    bool m_exportDateTime = false;
    QString m_remark;
    ExportRemarkPos m_remarkPos = RemarkInCaptionLine;
};
