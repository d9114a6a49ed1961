#pragma once

#include "../widgetparts_global.h"
#include "rktabledata.h"
#include "rktableheaderdata.h"

#include <rkcore/irkskin.h>

#include <QFrame>
#include <QHeaderView>
#include <QVariantMap>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class RkSettingDialog;
class RkTableView;

// The quote table as the data pages use it: a column-settings button above
// the paged grid. It loads the table's columns from its pair of column
// files, lets the user change them and saves the result to its own user
// file, and re-emits the grid's signals.
class WIDGETPARTS_EXPORT RkCustomTableWidget : public QFrame, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkCustomTableWidget(QWidget *parent = nullptr);
    ~RkCustomTableWidget() override;

    QWidget *widget() override { return this; }

    void initTable();
    void setHHeaderData(const QList<_TableHHeaderData> &headers);
    // The columns of one template file; the table then saves no user file.
    void setHHeaderData(const QString &fileName);
    void setHHeaderData(const QString &userFileName, const QString &templateFileName);
    QList<_TableHHeaderData> getHHeaderData() const;
    QList<_TableData> getTableDatas() const;
    int rowCount() const;
    int columnCount() const;
    QString blockId() const;
    void setBlockId(const QString &blockId);
    void save(QVariantMap &map) const;
    void restore(const QVariantMap &map);
    void setBackgroundColorChangedEnable(bool enable);
    void setDefaultSortFeildAndMode(const QString &feild, RkHeaderSort mode);
    void setHHeaderSortEnable(bool enable);
    void setIsIndexSelected(bool local);
    void setIsPageChanged(bool changed);
    void setRowSelected(int row);
    void setTableViewCustomContexrtMenuEnable(bool enable);
    void setFrozenViewColumnHidden(int column, bool hide);
    void setFrozenViewHHeaderResizeMode(QHeaderView::ResizeMode mode);
    void setColumnHidden(int column, bool hide);
    void setHHeaderResizeMode(QHeaderView::ResizeMode mode);
    void setSettingBtnVisible(bool visible);

    RkTableView *tableView() const { return m_tableView; }
    RkSettingDialog *settingDialog() const { return m_dialog; }
    QPushButton *settingButton() const { return m_settingBtn; }
    // The files this table reads and saves its columns with.
    QString userFile() const { return m_userFile; }
    QString templateFile() const { return m_templateFile; }

signals:
    void sigSubPages(const SubPageData &pPageData);
    void sigSubPages(const QStringList &listCodes);
    void sigTableViewClicked(const TableData &oData, const QModelIndex &index);
    void sigTableViewDoubleClicked(const TableData &oData, const QModelIndex &index);
    void sigSortTableData(const SubPageData &pPageData);
    void sigCustomContextMenuRequested(const TableData &oData, const QModelIndex &index);

public slots:
    void slotCreateTableData(const QList<TableData> &lstTableData);
    void slotUpdateTable(const QList<TableData> &lstTableData);
    void slotUpdateAllTable(const QList<TableData> &lstTableData);
    void slotSubFirstPage();
    void moveUp(const TableData &oData, int iRow, bool bMoveTop = false);
    void moveDown(const TableData &oData, int iRow, bool bMoveDown = false);
    void remove(const TableData &oData);
    void add(const TableData &oData);

private slots:
    void slotSettingBtnClicked();
    void slotHeadersChanged();

private:
    void setupUi();
    void connectSignals();
    void createFrame();
    void loadFiles(const QString &userFile, const QString &templateFile);
    // Points the shared store at this table's files; false when the table
    // has no user file of its own.
    bool bindStore();

    QVBoxLayout *m_verticalLayout = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    QPushButton *m_settingBtn = nullptr;
    RkTableView *m_tableView = nullptr;
    RkSettingDialog *m_dialog = nullptr;
    QString m_userFile;
    QString m_templateFile;
};
