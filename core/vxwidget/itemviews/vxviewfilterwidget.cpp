#include "vxviewfilterwidget.h"

#include "vxmodelindex.h"
#include "vxtableview.h"
#include "vxviewfilterwidget_p.h"

#include <vxwidget/vxdialog.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
using Record = QMap<int, QVariantMap>;
}

VxViewFilterWidget::VxViewFilterWidget(QWidget *parent)
    : QFrame(parent)
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);

    searchEdit = new QLineEdit(this);
    searchEdit->setPlaceholderText(QStringLiteral("搜索框"));
    layout->addWidget(searchEdit);

    listView = new VxTableView(this);
    QList<QVariantMap> heads{QVariantMap()};
    listView->setHeadList(heads);
    listView->setVxTableHorizontalHeaderVisiable(false);
    listView->setCheckBoxShow(true);
    listView->setColumnDefaultTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setViewSortable(false);
    listView->setKeyColumn(QList<int>{0});
    layout->addWidget(listView);
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);

    connect(listView, &VxTableView::signalRowCheckStateChanged, this,
            &VxViewFilterWidget::slotSignalRowCheckStateChanged);
    connect(listView, &VxTableView::clicked, this, &VxViewFilterWidget::slotViewClicked);
    connect(searchEdit, &QLineEdit::textEdited, this, &VxViewFilterWidget::slotSearchTextChanged);

    // The filter list is no view of the page: its settings, hiding and export
    // never see it.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *page = qobject_cast<VxPluginBaseWidget *>(ancestor)) {
            if (page->getPrivate())
                page->getPrivate()->removePluginView(listView);
            break;
        }
    }

    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("vxwidget/vxviewfilterwidget.css"));

    // A press anywhere else in the main window closes the pop-up.
    if (QWidget *mainWindow = HCore::instance()->mainWindow()) {
        const QList<QWidget *> widgets = mainWindow->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (widget == listView || widget == searchEdit || listView->isAncestorOf(widget))
                continue;
            widget->installEventFilter(this);
        }
    }
}

VxViewFilterWidget::~VxViewFilterWidget()
{
    qDebug() << "~VxViewFilterWidget";
    items.clear();
}

void VxViewFilterWidget::setFilterData(int field, int valueType, const QList<QVariantMap> &distinctCells,
                                       const QList<QList<QVariantMap>> &currentGroups,
                                       const QList<QMap<int, QVariantMap>> &dataRows)
{
    items.clear();
    searchEdit->clear();
    this->field = field;
    this->valueType = valueType;
    items = VxViewFilterDetail::buildEntries(valueType, distinctCells, currentGroups, dataRows);

    const QFontMetrics metrics(font());
    int widest = 0;
    for (const auto &entry : qAsConst(items))
        widest = qMax(widest, metrics.horizontalAdvance(entry.value(0).value(QStringLiteral("0")).toString()));
    widest = qMax(widest, 50);
    setFixedSize(widest + 60, 150);
    listView->setColumnWidth(0, widest);

    QList<Record> rows;
    rows.append(VxViewFilterDetail::selectAllRow(VxViewFilterDetail::allChecked(items)));
    rows.append(items);
    listView->updateRecordDataList(rows);
}

int VxViewFilterWidget::filterField() const
{
    return field;
}

QList<QVariantMap> VxViewFilterWidget::checkedValueCells() const
{
    return VxViewFilterDetail::checkedValueCells(items);
}

QList<QList<QVariantMap>> VxViewFilterWidget::filterConditionGroups() const
{
    return VxViewFilterDetail::filterConditionGroups(valueType, items);
}

bool VxViewFilterWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (auto *dialog = qobject_cast<VxDialog *>(ancestor)) {
                dialog->hide();
                break;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void VxViewFilterWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxViewFilterWidget::slotSignalRowCheckStateChanged(int nColumn, int iState)
{
    checkChanged(nColumn, iState != 0);
}

void VxViewFilterWidget::slotViewClicked(QModelIndex index)
{
    if (VxModelIndex::column(index) != 0)
        return;
    Record row = listView->getRowData(index.row());
    const bool checked = !VxViewFilterDetail::isChecked(row);
    VxViewFilterDetail::setChecked(row, checked);
    listView->updataRecordData(row);
    checkChanged(index.row(), checked);
}

void VxViewFilterWidget::checkChanged(int row, bool checked)
{
    const Record listRow = listView->getRowData(row);
    if (VxViewFilterDetail::applyCheck(items, row, listRow, checked)) {
        listView->updataRecordDatas(items);
    } else {
        listView->updataRecordData(VxViewFilterDetail::selectAllRow(VxViewFilterDetail::allChecked(items)));
    }
    emit signalFilterStatusChanged();
}

void VxViewFilterWidget::slotSearchTextChanged()
{
    listView->updateRecordDataList(VxViewFilterDetail::searchRows(items, searchEdit->text()));
}
