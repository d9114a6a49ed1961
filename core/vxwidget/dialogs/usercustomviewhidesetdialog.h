#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxwidget/vxdialog.h>

#include <QList>
#include <QMap>
#include <QString>

class VXTabWidget;
class VxTableView;
class VxTreeView;

// The dialog in which a user keeps named column visibility styles of one
// table or tree view of a plug-in page: one tab per style, each listing the
// view's columns with a check box, unticked for the columns the style hides.
// Tabs are added, removed and renamed (double-click on the title); OK checks
// that every style has a name and no name repeats.
class VXWIDGET_EXPORT UserCustomViewHideSetDialog : public VxDialog
{
    Q_OBJECT

public:
    explicit UserCustomViewHideSetDialog(const QString &title = QString(), bool closeOnCloseButton = true,
                                         QWidget *parent = nullptr, int buttonsShown = 3,
                                         bool titleShown = true, bool shadow = true, int placement = 0);
    ~UserCustomViewHideSetDialog() override;

    VxTableView *tableView() const { return m_tableView; }
    VxTreeView *treeView() const { return m_treeView; }
    QMap<QString, QList<int>> styles() const { return m_styles; }
    VXTabWidget *tabWidget() const { return m_tabWidget; }

    // One tab per style (name order), each listing the view's columns with
    // the style's columns unticked.
    void setTableView(VxTableView *view, const QMap<QString, QList<int>> &styles);
    void setTreeView(VxTreeView *view, const QMap<QString, QList<int>> &styles);
    // Tab title -> column indexes of the unticked rows, for tabs with any.
    void getHideColumns(QMap<QString, QList<int>> &out) const;

public slots:
    void slotAddTabButtonClicked();
    void slotRemoveTabButtonClicked(int index);

protected:
    void doAccepted() override;
    void doRejected() override;

private:
    void addStyles(const QMap<QString, QList<int>> &styles);
    QWidget *createColumnList(const QList<int> &hidden);

    VxTableView *m_tableView = nullptr;
    VxTreeView *m_treeView = nullptr;
    QMap<QString, QList<int>> m_styles;
    VXTabWidget *m_tabWidget = nullptr;
};
