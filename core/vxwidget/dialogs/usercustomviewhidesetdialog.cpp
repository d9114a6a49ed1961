#include "usercustomviewhidesetdialog.h"

#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtabwidget.h>
#include <vxwidget/vxtreeview.h>

#include <QDebug>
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

UserCustomViewHideSetDialog::~UserCustomViewHideSetDialog()
{
    qDebug() << "~UserCustomViewHideSetDialog()";
}

void UserCustomViewHideSetDialog::setTableView(VxTableView *view, const QMap<QString, QList<int>> &styles)
{
    m_tableView = view;
    addStyles(styles);
}

void UserCustomViewHideSetDialog::setTreeView(VxTreeView *view, const QMap<QString, QList<int>> &styles)
{
    m_treeView = view;
    addStyles(styles);
}

void UserCustomViewHideSetDialog::addStyles(const QMap<QString, QList<int>> &styles)
{
    m_styles = styles;
    for (auto it = styles.cbegin(); it != styles.cend(); ++it)
        m_tabWidget->addNewTabWidget(it.key(), createColumnList(it.value()), true);
}

void UserCustomViewHideSetDialog::getHideColumns(QMap<QString, QList<int>> &out) const
{
    out.clear();
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        auto *list = qobject_cast<VxTableView *>(m_tabWidget->widget(i));
        if (!list)
            continue;
        for (int row : list->getRowsByCheckStatus(false))
            out[m_tabWidget->tabText(i)].append(list->getRowData(row).value(0).value(QStringLiteral("256")).toInt());
    }
}

QWidget *UserCustomViewHideSetDialog::createColumnList(const QList<int> &hidden)
{
    auto *list = new VxTableView(m_tabWidget);
    list->setTableViewCaption(QStringLiteral("UserCustomViewHideSetView"));
    list->setCheckBoxShow(true);
    list->setSerialNumberColumnPropety(VxViewModel::SerialNumAscending);
    list->setHorizontalHeaderHide(false);
    QList<QVariantMap> heads{QVariantMap{{QStringLiteral("Head_DisplayRole"), QStringLiteral("标题名称")},
                                         {QStringLiteral("Head_UserRole"), QStringLiteral("0")}}};
    list->setHeadList(heads);
    list->setColumnDefaultTextAlignment(129);
    list->setColumnDefaultXMargin(10);
    list->setKeyColumn({0});
    QList<QVariantMap> columns;
    if (m_tableView)
        columns = m_tableView->getHeadList();
    else if (m_treeView)
        columns = m_treeView->getHeadList();
    QList<QMap<int, QVariantMap>> rows;
    for (const QVariantMap &head : qAsConst(columns)) {
        QMap<int, QVariantMap> record;
        record[0] = QVariantMap{{QStringLiteral("0"), head.value(QStringLiteral("Head_DisplayRole"))},
                                {QStringLiteral("256"), head.value(QStringLiteral("Head_ColumnIndex"))}};
        rows.append(record);
    }
    list->addRecordDataList(rows);
    list->setAllCheckBoxChecked(true);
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
    QWidget *page = m_tabWidget->widget(index);
    m_tabWidget->removeTabWidget(index);
    if (qobject_cast<VxTableView *>(page))
        page->deleteLater();
}

void UserCustomViewHideSetDialog::doAccepted()
{
    QStringList seen;
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        const QString name = m_tabWidget->tabText(i);
        QString problem;
        if (name.isEmpty())
            problem = QStringLiteral("请双击tab页，并在文本框内输入有效的样式名称\r\n");
        else if (seen.contains(name))
            problem = name + QStringLiteral("样式名称存在重复命名\r\n");
        if (!problem.isEmpty()) {
            VxMessageBox box(QStringLiteral("提醒"), problem, 1, parentWidget(), 1);
            box.exec();
            return;
        }
        seen.append(name);
    }
    VxDialog::doAccepted();
}

void UserCustomViewHideSetDialog::doRejected()
{
    VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("是否确认放弃修改\r\n"), 3, parentWidget(), 1);
    if (box.exec() == 1)
        VxDialog::doRejected();
}
