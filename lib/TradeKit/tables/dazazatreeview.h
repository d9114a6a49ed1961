#pragma once

// The tree-shaped counterpart of the trading table: the framework tree bound
// to a named column configuration, with the same header menu, settings panel
// and write-back; its row menu holds only the settings item and caller items.

#include <TradeKit/dazazatableview.h>

#include <vxwidget/vxtreeview.h>

class TRADEKIT_EXPORT DazazaTreeView : public VxTreeView
{
    Q_OBJECT
public:
    explicit DazazaTreeView(QWidget *parent = nullptr);

    void SetTableName(const QString &name);
    QString GetTableName() const;
    void SetMenuList(const QList<DazazaTableView::MenuItem> &items, const QList<CustomerMenuItem> &callerItems = {});
    void setColumnShow(int column, bool show);
    void setCheckBoxShow(bool show);
    bool checkBoxShow() const;
    DazazaTableCfgFileAssist *cfgAssist() const { return m_cfg; }
    DazazaHeaderView *dazazaHeader() const { return m_header; }
    QMenu *rowMenu() const { return m_menu; }

signals:
    void signalCustomMenuTriggered(const QString &menuID, const QModelIndex &index, const QMap<int, QVariantMap> &record);

protected slots:
    virtual DazazaTableCfgPanel *createTableCfgPanel();
    virtual void postCfgInited();

private slots:
    void slotHeadSettingMenuTriggered();
    void slotHideColMenuTriggered(int logicCol);
    void slotSortIndicatorChanged();
    void slotSectionMoved(int, int oldCol, int newCol);
    void slotSectionResized(int, int oldSize, int newSize);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyCfg();
    int getRealColNum(int section) const;

    DazazaTableCfgFileAssist *m_cfg = nullptr;
    DazazaHeaderView *m_header = nullptr;
    QPointer<DazazaTableCfgPanel> m_panel;
    QMenu *m_menu = nullptr;
    QModelIndex m_contextIndex;
};
