#pragma once

// The column settings panel of the trading tables and trees: users tick
// columns to show or hide them and drag rows to reorder them; in manager mode
// every attribute, the common options and the version can be edited.

#include <TradeKit/dazazatablecfgfileassist.h>
#include <TradeKit/tradekit_global.h>

#include <vxwidget/vxdialog.h>
#include <vxwidget/vxitemmodeldeletage.h>

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QLabel;

class DazazaComboBox;
class DazazaPushButton;
class DazazaSpinBox;
class DazazaTableView;
class DazazaWarningLabel;

class TRADEKIT_EXPORT DazazaTableColCfgDelegate : public VxItemModelDeletage
{
    Q_OBJECT
public:
    explicit DazazaTableColCfgDelegate(QObject *parent = nullptr);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void signalEditFinish(const QModelIndex &index) const;
};

class TRADEKIT_EXPORT DazazaTableCfgPanel : public QWidget
{
    Q_OBJECT
public:
    using Row = QMap<int, QVariantMap>;

    explicit DazazaTableCfgPanel(QWidget *parent = nullptr);
    ~DazazaTableCfgPanel() override;

    void SetManagerEnable(bool on);
    bool managerEnabled() const { return m_manager; }
    void SetCfgName(const QString &name) { m_cfgName = name; }
    void SetCommonCfg(const TableCommonCfg &cfg);
    TableCommonCfg GetCommonCfg();
    void SetTableCfg(const QMap<int, ColumnCfgStruct> &columns);
    QMap<int, ColumnCfgStruct> GetTableCfg();
    int exec();
    DazazaTableView *settingsTable() const { return m_table; }
    VxDialog *dialog() const { return m_dialog; }

protected:
    void addCommonExCfgWidget(QWidget *widget);
    Row fillEmptyLineData(TradeKitDef::Format format);
    bool isRowHidden(const Row &row) const;

    virtual bool checkValidation(QString &message);
    virtual Row fillLineData(const ColumnCfgStruct &cfg);
    virtual ColumnCfgStruct fillCfgItem(const Row &row);
    virtual QString getTableName();
    virtual QSize getSize();
    virtual bool showEditBtn();
    virtual bool editLineData(Row &row, QString &message);
    virtual void refillCommonCfg(TableCommonCfg &cfg);
    virtual void reapplyCommonCfg(const TableCommonCfg &cfg);

private slots:
    void slotConfirmClicked();
    void slotCancelClicked();
    void slotTableClicked(const QModelIndex &index);
    void slotEditFinish(const QModelIndex &index);
    void slotCheckSortOnChanged(bool on);
    void slotAddBtnClicked();
    void slotDeleteBtnClicked();
    void slotEditBtnClicked();
    void slotBatchAddColBtnClicked();
    void slotCheckMovableChanged(bool on);

private:
    void buildForm();
    void initDelegate();
    void resetSortTypeAndColEnable();
    void addColumn(TradeKitDef::Format format);

    QPointer<VxDialog> m_dialog;
    bool m_manager = false;
    DazazaTableColCfgDelegate *m_delegate = nullptr;
    QModelIndex m_editing;
    QString m_cfgName;
    QMap<int, ColumnCfgStruct> m_original;

    QWidget *m_common = nullptr;
    QLineEdit *m_mainVer = nullptr;
    QLineEdit *m_dayVer = nullptr;
    QLineEdit *m_miniVer = nullptr;
    DazazaSpinBox *m_margin = nullptr;
    QCheckBox *m_sortOn = nullptr;
    QCheckBox *m_sortRem = nullptr;
    QCheckBox *m_fixSort = nullptr;
    DazazaComboBox *m_sortType = nullptr;
    DazazaSpinBox *m_sortCol = nullptr;
    DazazaComboBox *m_serialFormat = nullptr;
    DazazaSpinBox *m_sumCol = nullptr;
    QCheckBox *m_filterable = nullptr;
    QCheckBox *m_colMovable = nullptr;
    QCheckBox *m_rowCheckable = nullptr;
    QCheckBox *m_cfgOn = nullptr;
    QWidget *m_exCfg = nullptr;
    DazazaWarningLabel *m_hint = nullptr;
    DazazaPushButton *m_add = nullptr;
    DazazaPushButton *m_delete = nullptr;
    DazazaPushButton *m_edit = nullptr;
    QWidget *m_batch = nullptr;
    QLineEdit *m_colNames = nullptr;
    DazazaTableView *m_table = nullptr;
};

class TRADEKIT_EXPORT DazazaTreeCfgPanel : public DazazaTableCfgPanel
{
    Q_OBJECT
public:
    explicit DazazaTreeCfgPanel(QWidget *parent = nullptr);

protected:
    bool checkValidation(QString &message) override;
};
