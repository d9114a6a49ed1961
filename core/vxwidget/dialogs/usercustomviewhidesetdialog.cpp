#include "usercustomviewhidesetdialog.h"

#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtabwidget.h>
#include <vxwidget/vxtreeview.h>

#include <QVBoxLayout>
#include <QWidget>

UserCustomViewHideSetDialog::UserCustomViewHideSetDialog(const QString &title, bool closeOnCloseButton,
                                                         QWidget *parent, int buttonsShown, bool titleShown,
                                                         bool shadow, int placement)
    : VxDialog(title, closeOnCloseButton, parent, buttonsShown, titleShown, shadow, placement)
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    m_tabWidget = new VXTabWidget(this);
    layout->addWidget(m_tabWidget);
    addWidget(content);

    connect(m_tabWidget, &VXTabWidget::signalAddTabButtonClicked, this,
            &UserCustomViewHideSetDialog::slotAddTabButtonClicked);
    connect(m_tabWidget, &VXTabWidget::signalRemoveTabButtonClicked, this,
            &UserCustomViewHideSetDialog::slotRemoveTabButtonClicked);
}

UserCustomViewHideSetDialog::~UserCustomViewHideSetDialog() = default;

void UserCustomViewHideSetDialog::setViewHideStyles(QWidget *view, const QMap<QString, QList<int>> &styles)
{
    m_tableView = qobject_cast<VxTableView *>(view);
    m_treeView = qobject_cast<VxTreeView *>(view);
    m_styles = styles;
    for (auto it = styles.cbegin(); it != styles.cend(); ++it)
        m_tabWidget->addNewTabWidget(it.key(), createColumnList(it.value()), true);
}

QMap<QString, QList<int>> UserCustomViewHideSetDialog::getViewHideStyles() const
{
    QMap<QString, QList<int>> result;
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        auto *list = qobject_cast<VxTableView *>(m_tabWidget->widget(i));
        if (!list)
            continue;
        QList<int> columns;
        for (int row : list->getRowsByCheckStatus(false))
            columns.append(list->getRowData(row).value(0).value(QStringLiteral("256")).toInt());
        if (!columns.isEmpty())
            result.insert(m_tabWidget->tabText(i), columns);
    }
    return result;
}

QWidget *UserCustomViewHideSetDialog::createColumnList(const QList<int> &hidden)
{
    auto *list = new VxTableView(m_tabWidget);
    list->setObjectName(QStringLiteral("UserCustomViewHideSetView"));
    list->setCheckBoxShow(true);
    QList<QVariantMap> heads{QVariantMap{{QStringLiteral("Head_DisplayRole"), QStringLiteral("标题名称")}}};
    list->setHeadList(heads);
    list->setColumnDefaultTextAlignment(129);
    list->setColumnDefaultXMargin(10);
    list->setKeyColumn({0});
    QList<QVariantMap> columns;
    if (m_tableView)
        columns = m_tableView->getHeadList();
    else if (m_treeView)
        columns = m_treeView->getHeadList();
    for (const QVariantMap &head : qAsConst(columns)) {
        QMap<int, QVariantMap> record;
        record[0] = QVariantMap{{QStringLiteral("0"), head.value(QStringLiteral("Head_DisplayRole"))},
                                {QStringLiteral("256"), head.value(QStringLiteral("Head_ColumnIndex"))}};
        list->addRecordData(record);
    }
    for (int row = 0; row < columns.size(); ++row)
        list->setCheckStatusByRow(row, true);
    for (int column : hidden)
        list->setCheckStatusByKey(QString::number(column), false);
    return list;
}

void UserCustomViewHideSetDialog::slotAddTabButtonClicked()
{
    m_tabWidget->addNewTabWidget(QString(), createColumnList({}), true);
}

void UserCustomViewHideSetDialog::slotRemoveTabButtonClicked(int index)
{
    m_tabWidget->removeTabWidget(index);
}
