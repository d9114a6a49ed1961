#include "dazazatablecfgpanel.h"
#include "dazazatableview.h"

#include <TradeKit/dazazacombobox.h>
#include <TradeKit/dazazalabels.h>
#include <TradeKit/dazazapushbutton.h>
#include <TradeKit/dazazaspinbox.h>
#include <TradeKit/tradekit.h>

#include <TradeUtils/tradeutils.h>
#include <vxdatabase/database.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxmodelindex.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace {
const QString kDisplay = QStringLiteral("0");
const QString kUser = QStringLiteral("256");
const QString kHidden = QStringLiteral("257");
// The logical column of the record a row was made from.
const QString kOrigin = QStringLiteral("258");
const QString kYes = QStringLiteral("是");
const QString kFormatSection = QStringLiteral("TableFormat");
const QString kAlignSection = QStringLiteral("TableAlignment");

QVariantMap flagCell(bool on)
{
    return {{kDisplay, on ? kYes : QString()}, {kUser, on}};
}

QString staticText(const QString &section, int code)
{
    return CDataBase::GetInstance()->GetStaticCfgValue(section, QString::number(code));
}
} // namespace

// ---------------------------------------------------------------- delegate

DazazaTableColCfgDelegate::DazazaTableColCfgDelegate(QObject *parent) : VxItemModelDeletage(parent) {}

QWidget *DazazaTableColCfgDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &index) const
{
    switch (VxModelIndex::column(index)) {
    case 0:
        return new QLineEdit(parent);
    case 1: {
        auto *spin = new DazazaSpinBox(parent, 1, 100000000, 0);
        spin->setMinimum(-1);
        return spin;
    }
    case 2:
    case 3: {
        auto *box = new DazazaComboBox(parent);
        box->ResetItemMaps(CDataBase::GetInstance()->GetStaticValuesBySection(
            VxModelIndex::column(index) == 2 ? kFormatSection : kAlignSection));
        return box;
    }
    case 4:
    case 5:
    case 7:
    case 13:
        return new QCheckBox(parent);
    default:
        return nullptr;
    }
}

void DazazaTableColCfgDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(index.data(Qt::DisplayRole).toString());
        edit->selectAll();
    } else if (auto *spin = qobject_cast<DazazaSpinBox *>(editor)) {
        spin->setValue(index.data(Qt::DisplayRole).toInt());
    } else if (auto *box = qobject_cast<DazazaComboBox *>(editor)) {
        box->SetCurrentData(index.data(Qt::UserRole).toString());
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
        check->setChecked(index.data(Qt::UserRole).toBool());
    }
    editor->setFocus();
}

void DazazaTableColCfgDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        model->setData(index, edit->text(), Qt::DisplayRole);
    } else if (auto *spin = qobject_cast<DazazaSpinBox *>(editor)) {
        model->setData(index, QString::number(spin->value()), Qt::DisplayRole);
    } else if (auto *box = qobject_cast<DazazaComboBox *>(editor)) {
        const int code = box->currentData().toInt();
        model->setData(index, code, Qt::UserRole);
        model->setData(index, staticText(VxModelIndex::column(index) == 2 ? kFormatSection : kAlignSection, code),
                       Qt::DisplayRole);
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
        model->setData(index, check->isChecked(), Qt::UserRole);
        model->setData(index, check->isChecked() ? kYes : QString(), Qt::DisplayRole);
    } else {
        return;
    }
    emit signalEditFinish(index);
}

// ---------------------------------------------------------------- panel

DazazaTableCfgPanel::DazazaTableCfgPanel(QWidget *parent) : QWidget(parent)
{
    buildForm();
}

DazazaTableCfgPanel::~DazazaTableCfgPanel() = default;

void DazazaTableCfgPanel::buildForm()
{
    resize(703, 362);
    auto *main = new QHBoxLayout(this);
    main->setObjectName(QStringLiteral("horizontalLayout_2"));

    m_common = new QWidget(this);
    m_common->setObjectName(QStringLiteral("commonCfgWidget"));
    m_common->setFixedWidth(250);
    auto *grid = new QGridLayout(m_common);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto label = [this](const char *name, const QString &text) {
        auto *l = new DazazaHintLabel(text, m_common);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto check = [this](const char *name, const QString &text) {
        auto *c = new QCheckBox(text, m_common);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto spin = [this](const char *name, int minimum, int maximum) {
        auto *s = new DazazaSpinBox(m_common, 1, maximum, minimum);
        s->setEmptyMode(DazazaSpinBox::MinAsNumber);
        s->setObjectName(QLatin1String(name));
        s->setFixedWidth(70);
        return s;
    };

    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(1);
    m_mainVer = new QLineEdit(QStringLiteral("1"), m_common);
    m_mainVer->setObjectName(QStringLiteral("lineEdit_mainVer"));
    m_mainVer->setFixedWidth(50);
    m_mainVer->setValidator(new QIntValidator(1, 10, m_mainVer));
    m_dayVer = new QLineEdit(m_common);
    m_dayVer->setObjectName(QStringLiteral("lineEdit_dayVer"));
    m_dayVer->setReadOnly(true);
    m_dayVer->setFixedWidth(70);
    m_miniVer = new QLineEdit(m_common);
    m_miniVer->setObjectName(QStringLiteral("lineEdit_miniVer"));
    m_miniVer->setFixedWidth(20);
    m_miniVer->setReadOnly(true);
    auto *dot1 = new QLabel(QStringLiteral("."), m_common);
    dot1->setObjectName(QStringLiteral("label_6"));
    auto *dot2 = new QLabel(QStringLiteral("."), m_common);
    dot2->setObjectName(QStringLiteral("label_7"));
    versionRow->addWidget(m_mainVer);
    versionRow->addWidget(dot1);
    versionRow->addWidget(m_dayVer);
    versionRow->addWidget(dot2);
    versionRow->addWidget(m_miniVer);
    grid->addWidget(label("label_2", QStringLiteral("版本号")), 0, 0);
    grid->addLayout(versionRow, 0, 1);

    m_margin = spin("spinBox_margin", 0, 20);
    grid->addWidget(label("label_3", QStringLiteral("列边距")), 1, 0);
    grid->addWidget(m_margin, 1, 1);

    m_sortOn = check("checkBox_sortOn", QStringLiteral("开启排序"));
    m_sortRem = check("checkBox_sortRem", QStringLiteral("记忆排序"));
    auto *sortRow = new QHBoxLayout;
    sortRow->addWidget(m_sortOn);
    sortRow->addWidget(m_sortRem);
    grid->addWidget(label("label_10", QStringLiteral("排序")), 2, 0);
    grid->addLayout(sortRow, 2, 1);
    m_fixSort = check("checkBox_fixSort", QStringLiteral("固定列排序（关闭排序时有效）"));
    grid->addWidget(m_fixSort, 3, 1);

    m_sortType = new DazazaComboBox(m_common);
    m_sortType->setObjectName(QStringLiteral("comboBox_sortType"));
    m_sortType->setFixedWidth(70);
    m_sortType->AddItemsList(QStringList{QStringLiteral("正序"), QStringLiteral("逆序")}, QList<QVariant>{0, 1});
    auto *sortTypeRow = new QHBoxLayout;
    auto *sortTypeLabel = new QLabel(QStringLiteral("排序方式"), m_common);
    sortTypeLabel->setObjectName(QStringLiteral("label_8"));
    sortTypeRow->addWidget(sortTypeLabel);
    sortTypeRow->addWidget(m_sortType);
    grid->addLayout(sortTypeRow, 4, 1);

    m_sortCol = spin("spinBox_sortCol", 0, 100);
    auto *sortColRow = new QHBoxLayout;
    auto *sortColLabel = new QLabel(QStringLiteral("排序列"), m_common);
    sortColLabel->setObjectName(QStringLiteral("label_4"));
    sortColRow->addWidget(sortColLabel);
    sortColRow->addWidget(m_sortCol);
    grid->addLayout(sortColRow, 5, 1);

    m_serialFormat = new DazazaComboBox(m_common);
    m_serialFormat->setObjectName(QStringLiteral("comboBox_serialNumFormat"));
    m_serialFormat->setFixedWidth(70);
    m_serialFormat->AddItemsList(QStringList{QStringLiteral("无序号"), QStringLiteral("正序"), QStringLiteral("倒序")},
                                 QList<QVariant>{0, 1, 2});
    grid->addWidget(label("label_serialNum", QStringLiteral("序号列")), 6, 0);
    grid->addWidget(m_serialFormat, 6, 1);

    auto *sumLabel = label("label_sumCol", QStringLiteral("汇总列"));
    auto *sumWidget = new QWidget(m_common);
    sumWidget->setObjectName(QStringLiteral("widget_sumCol"));
    auto *sumLayout = new QHBoxLayout(sumWidget);
    sumLayout->setContentsMargins(0, 0, 0, 0);
    m_sumCol = spin("spinBox_sumCol", 0, 100000000);
    m_sumCol->setParent(sumWidget);
    sumLayout->addWidget(m_sumCol);
    grid->addWidget(sumLabel, 8, 0);
    grid->addWidget(sumWidget, 8, 1);
    sumLabel->hide();
    sumWidget->hide();

    m_filterable = check("checkBox_filterable", QStringLiteral("支持过滤"));
    m_colMovable = check("checkBox_colMovable", QStringLiteral("支持列拖动"));
    m_rowCheckable = check("checkBox_rowCheckable", QStringLiteral("支持勾选"));
    m_cfgOn = check("checkBox_cfgOn", QStringLiteral("支持用户设置"));
    m_cfgOn->setChecked(true);
    grid->addWidget(label("label_9", QStringLiteral("其它")), 9, 0);
    grid->addWidget(m_filterable, 9, 1);
    grid->addWidget(m_colMovable, 10, 1);
    grid->addWidget(m_rowCheckable, 11, 1);
    grid->addWidget(m_cfgOn, 12, 1);
    m_exCfg = new QWidget(m_common);
    m_exCfg->setObjectName(QStringLiteral("widget_exCfg"));
    auto *exLayout = new QVBoxLayout(m_exCfg);
    exLayout->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_exCfg, 13, 1);
    grid->setRowStretch(14, 1);
    main->addWidget(m_common);

    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_7"));
    top->setSpacing(2);
    m_hint = new DazazaWarningLabel(this);
    m_hint->setObjectName(QStringLiteral("label"));
    m_add = new DazazaPushButton(QStringLiteral("添加"), this);
    m_add->setObjectName(QStringLiteral("pushButton_add"));
    m_add->setStyleType(DazazaPushButton::BtnStyleType::Framed);
    m_delete = new DazazaPushButton(QStringLiteral("删除"), this);
    m_delete->setObjectName(QStringLiteral("pushButton_delete"));
    m_delete->setStyleType(DazazaPushButton::BtnStyleType::Text);
    m_delete->setToolTip(QStringLiteral("删除会使后续列前移，确保程序能够正常处理这一场景！"));
    m_edit = new DazazaPushButton(QStringLiteral("编辑"), this);
    m_edit->setObjectName(QStringLiteral("pushButton_edit"));
    m_edit->setStyleType(DazazaPushButton::BtnStyleType::Text);
    top->addWidget(m_hint);
    top->addStretch();
    top->addWidget(m_add);
    top->addWidget(m_delete);
    top->addWidget(m_edit);
    column->addLayout(top);

    m_batch = new QWidget(this);
    m_batch->setObjectName(QStringLiteral("widget_batchAddCol"));
    auto *batchLayout = new QHBoxLayout(m_batch);
    batchLayout->setContentsMargins(0, 0, 0, 0);
    m_colNames = new QLineEdit(m_batch);
    m_colNames->setObjectName(QStringLiteral("lineEdit_colNameList"));
    m_colNames->setPlaceholderText(QStringLiteral("填入以'|'分隔的表头名称列表以批量添加"));
    auto *batchButton = new DazazaPushButton(QStringLiteral("批量添加"), m_batch);
    batchButton->setObjectName(QStringLiteral("pushButton_batchAddCol"));
    batchButton->setStyleType(DazazaPushButton::BtnStyleType::Highlight);
    batchButton->setToolTip(QStringLiteral("批量添加会覆盖原有的所有数据，请谨慎使用！"));
    batchLayout->addWidget(m_colNames);
    batchLayout->addWidget(batchButton);
    column->addWidget(m_batch);

    m_table = new DazazaTableView(this);
    m_table->setObjectName(QStringLiteral("columnCfgWidget"));
    column->addWidget(m_table, 1);

    auto *bottom = new QHBoxLayout;
    auto *confirm = new DazazaPushButton(QStringLiteral("确认"), this);
    confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    confirm->setStyleType(DazazaPushButton::BtnStyleType::Highlight);
    auto *cancel = new DazazaPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    bottom->addStretch();
    bottom->addWidget(confirm);
    bottom->addWidget(cancel);
    column->addLayout(bottom);
    main->addLayout(column, 1);

    auto *menu = new QMenu(m_add);
    QAction *text = menu->addAction(QStringLiteral("添加文本列"));
    text->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    QAction *number = menu->addAction(QStringLiteral("添加数值列"));
    number->setShortcut(QKeySequence(QStringLiteral("Ctrl+2")));
    QAction *date = menu->addAction(QStringLiteral("添加日期列"));
    date->setShortcut(QKeySequence(QStringLiteral("Ctrl+3")));
    m_add->setMenu(menu);

    setTabOrder(m_mainVer, m_dayVer);
    setTabOrder(m_dayVer, m_miniVer);
    setTabOrder(m_miniVer, m_margin);
    setTabOrder(m_margin, m_sortOn);
    setTabOrder(m_sortOn, m_sortRem);
    setTabOrder(m_sortRem, m_sortType);
    setTabOrder(m_sortType, m_sortCol);
    setTabOrder(m_sortCol, m_serialFormat);
    setTabOrder(m_serialFormat, m_filterable);
    setTabOrder(m_filterable, m_colMovable);
    setTabOrder(m_colMovable, m_rowCheckable);
    setTabOrder(m_rowCheckable, m_add);
    setTabOrder(m_add, m_delete);
    setTabOrder(m_delete, m_edit);
    setTabOrder(m_edit, confirm);
    setTabOrder(confirm, cancel);

    connect(confirm, &QPushButton::clicked, this, &DazazaTableCfgPanel::slotConfirmClicked);
    connect(cancel, &QPushButton::clicked, this, &DazazaTableCfgPanel::slotCancelClicked);
    connect(m_table, &VxTableView::clicked, this, &DazazaTableCfgPanel::slotTableClicked);
    connect(m_sortOn, &QCheckBox::toggled, this, &DazazaTableCfgPanel::slotCheckSortOnChanged);
    connect(m_colMovable, &QCheckBox::toggled, this, &DazazaTableCfgPanel::slotCheckMovableChanged);
    connect(m_fixSort, &QCheckBox::toggled, this, [this]() { resetSortTypeAndColEnable(); });
    connect(m_add, &QPushButton::clicked, this, &DazazaTableCfgPanel::slotAddBtnClicked);
    connect(m_delete, &QPushButton::clicked, this, &DazazaTableCfgPanel::slotDeleteBtnClicked);
    connect(m_edit, &QPushButton::clicked, this, &DazazaTableCfgPanel::slotEditBtnClicked);
    connect(batchButton, &QPushButton::clicked, this, &DazazaTableCfgPanel::slotBatchAddColBtnClicked);
    connect(text, &QAction::triggered, this, [this]() { addColumn(TradeKitDef::Text); });
    connect(number, &QAction::triggered, this, [this]() { addColumn(TradeKitDef::Number); });
    connect(date, &QAction::triggered, this, [this]() { addColumn(TradeKitDef::Date); });
    SetManagerEnable(false);
}

void DazazaTableCfgPanel::SetManagerEnable(bool on)
{
    m_manager = on;
    initDelegate();
    m_common->setVisible(on);
    m_add->setVisible(on);
    m_delete->setVisible(on);
    m_batch->setVisible(on);
    m_edit->setVisible(on && showEditBtn());
}

void DazazaTableCfgPanel::initDelegate()
{
    if (!m_manager || m_delegate)
        return;
    m_delegate = new DazazaTableColCfgDelegate(this);
    m_table->setVxTableItemDelegate(m_delegate);
    connect(m_delegate, &DazazaTableColCfgDelegate::signalEditFinish, this, &DazazaTableCfgPanel::slotEditFinish);
}

void DazazaTableCfgPanel::addCommonExCfgWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_exCfg);
    m_exCfg->layout()->addWidget(widget);
}

bool DazazaTableCfgPanel::isRowHidden(const Row &row) const
{
    return row.value(1).value(kDisplay).toInt() == 0 || row.value(8).value(kUser).toBool()
           || row.value(0).value(kDisplay).toString().isEmpty();
}

DazazaTableCfgPanel::Row DazazaTableCfgPanel::fillEmptyLineData(TradeKitDef::Format format)
{
    ColumnCfgStruct cfg;
    cfg.logicCol = m_table->getRowCount();
    cfg.width = 100;
    cfg.format = format;
    cfg.alignment = ColumnCfgStruct::defaultAlignment(format);
    Row row = fillLineData(cfg);
    row[-1].remove(kOrigin);
    return row;
}

DazazaTableCfgPanel::Row DazazaTableCfgPanel::fillLineData(const ColumnCfgStruct &cfg)
{
    Row row;
    row[0] = {{kDisplay, cfg.title}};
    row[1] = {{kDisplay, QString::number(cfg.width)}};
    row[2] = {{kDisplay, staticText(kFormatSection, cfg.format)}, {kUser, cfg.format}};
    row[3] = {{kDisplay, staticText(kAlignSection, cfg.alignment)}, {kUser, cfg.alignment}};
    row[4] = flagCell(cfg.filterable);
    row[5] = flagCell(cfg.keyCol);
    row[6] = {{kDisplay, cfg.logicCol}, {kUser, cfg.logicCol}};
    row[7] = flagCell(cfg.exportExcluded);
    row[8] = {{kUser, cfg.programHidden}};
    row[13] = flagCell(cfg.additionalCol);
    row[-1] = {{kUser, !cfg.userHidden}, {kOrigin, cfg.logicCol}};
    row[-1].insert(kHidden, isRowHidden(row));
    return row;
}

ColumnCfgStruct DazazaTableCfgPanel::fillCfgItem(const Row &row)
{
    // Start from the record the row was made from, so that the parts the
    // panel does not show (field name and extra, extra properties, edit
    // data) survive the edit.
    const QVariant origin = row.value(-1).value(kOrigin);
    ColumnCfgStruct cfg = origin.isValid() ? m_original.value(origin.toInt()) : ColumnCfgStruct();
    cfg.logicCol = row.value(6).value(kDisplay).toInt();
    cfg.title = row.value(0).value(kDisplay).toString();
    cfg.width = row.value(1).value(kDisplay).toInt();
    cfg.format = row.value(2).value(kUser).toInt();
    cfg.alignment = row.value(3).value(kUser).toInt();
    cfg.filterable = row.value(4).value(kUser).toBool();
    cfg.keyCol = row.value(5).value(kUser).toBool();
    cfg.userHidden = cfg.title.isEmpty() || cfg.width == 0 ? false : !row.value(-1).value(kUser).toBool();
    cfg.programHidden = row.value(8).value(kUser).toBool();
    cfg.exportExcluded = row.value(7).value(kUser).toBool();
    cfg.additionalCol = row.value(13).value(kUser).toBool();
    return cfg;
}

QString DazazaTableCfgPanel::getTableName()
{
    return QStringLiteral("TableSetting");
}

QSize DazazaTableCfgPanel::getSize()
{
    return m_manager ? QSize(900, 400) : QSize(300, 400);
}

bool DazazaTableCfgPanel::showEditBtn()
{
    return false;
}

bool DazazaTableCfgPanel::editLineData(Row &, QString &)
{
    return true;
}

void DazazaTableCfgPanel::refillCommonCfg(TableCommonCfg &) {}

void DazazaTableCfgPanel::reapplyCommonCfg(const TableCommonCfg &) {}

void DazazaTableCfgPanel::SetTableCfg(const QMap<int, ColumnCfgStruct> &columns)
{
    if (m_table->GetTableName().isEmpty()) {
        m_table->SetTableName(getTableName());
        m_table->setItemSelectable(true);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setColumnShow(8, false);
    }
    initDelegate();
    m_table->clear();
    m_original = columns;
    QList<ColumnCfgStruct> records = columns.values();
    std::stable_sort(records.begin(), records.end(),
                     [](const ColumnCfgStruct &a, const ColumnCfgStruct &b) { return a.visualPos < b.visualPos; });
    QList<Row> rows;
    rows.reserve(records.size());
    for (const ColumnCfgStruct &cfg : qAsConst(records))
        rows << fillLineData(cfg);
    m_table->updateRecordDataList(rows);
}

QMap<int, ColumnCfgStruct> DazazaTableCfgPanel::GetTableCfg()
{
    QMap<int, ColumnCfgStruct> out;
    const QList<Row> rows = m_table->getViewData();
    for (int i = 0; i < rows.size(); ++i) {
        ColumnCfgStruct cfg = fillCfgItem(rows.at(i));
        qDebug().noquote() << "DazazaTableCfgPanel::GetTableCfg" << i << cfg.title << cfg.userHidden;
        cfg.visualPos = i;
        out.insert(cfg.logicCol, cfg);
    }
    return out;
}

void DazazaTableCfgPanel::SetCommonCfg(const TableCommonCfg &cfg)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    m_mainVer->setText(cfg.mainVer);
    m_dayVer->setText(today);
    m_miniVer->setText(cfg.dayVer == today ? QString::number(cfg.miniVer.toInt() + 1) : QStringLiteral("1"));
    m_margin->setValue(cfg.xMargin);
    m_sortOn->setChecked(cfg.sortOn);
    m_sortRem->setChecked(cfg.sortRemember);
    m_sortType->SetCurrentData(cfg.sortOrder);
    m_sortCol->setValue(cfg.sortCol);
    m_filterable->setChecked(cfg.filterable);
    m_colMovable->setChecked(cfg.colMovable);
    m_rowCheckable->setChecked(cfg.checkBoxShow);
    m_serialFormat->SetCurrentData(cfg.serialFormat - 1);
    m_cfgOn->setChecked(cfg.cfgPanelAllowed);
    m_sumCol->setValue(cfg.summaryCol);
    m_fixSort->setChecked(cfg.fixSortCol && !cfg.sortOn);
    slotCheckMovableChanged(cfg.colMovable);
    slotCheckSortOnChanged(cfg.sortOn);
    reapplyCommonCfg(cfg);
}

TableCommonCfg DazazaTableCfgPanel::GetCommonCfg()
{
    TableCommonCfg cfg;
    if (!m_manager)
        return cfg;
    cfg.mainVer = m_mainVer->text();
    cfg.dayVer = m_dayVer->text();
    cfg.miniVer = m_miniVer->text();
    cfg.xMargin = m_margin->value();
    cfg.sortOn = m_sortOn->isChecked();
    cfg.sortRemember = m_sortRem->isChecked();
    cfg.sortOrder = m_sortType->currentData().toInt();
    cfg.sortCol = m_sortCol->value();
    cfg.filterable = m_filterable->isChecked();
    cfg.colMovable = m_colMovable->isChecked();
    cfg.checkBoxShow = m_rowCheckable->isChecked();
    cfg.serialFormat = m_serialFormat->currentData().toInt() + 1;
    cfg.cfgPanelAllowed = m_cfgOn->isChecked();
    cfg.fixSortCol = m_fixSort->isChecked();
    cfg.summaryCol = m_sumCol->value();
    refillCommonCfg(cfg);
    return cfg;
}

void DazazaTableCfgPanel::resetSortTypeAndColEnable()
{
    const bool on = m_sortOn->isChecked() || m_fixSort->isChecked();
    m_sortType->setEnabled(on);
    m_sortCol->setEnabled(on);
}

void DazazaTableCfgPanel::slotCheckSortOnChanged(bool on)
{
    m_fixSort->setEnabled(!on);
    if (on)
        m_fixSort->setChecked(false);
    m_sortRem->setEnabled(on);
    resetSortTypeAndColEnable();
}

void DazazaTableCfgPanel::slotCheckMovableChanged(bool on)
{
    m_hint->setText(on ? QStringLiteral("勾选行以显隐列，拖动行以调整列序") : QStringLiteral("勾选行以显隐列"));
    m_table->setEnableRowChangeByMouse(on);
}

void DazazaTableCfgPanel::slotTableClicked(const QModelIndex &index)
{
    if (!index.isValid()) {
        if (m_editing.isValid())
            m_table->closePersistentEditor(m_editing);
        m_editing = index;
        return;
    }
    if (m_editing.isValid() && m_editing != index)
        m_table->closePersistentEditor(m_editing);
    if (m_delegate)
        m_table->openPersistentEditor(index);
    m_editing = index;
}

void DazazaTableCfgPanel::slotEditFinish(const QModelIndex &index)
{
    m_table->closePersistentEditor(index);
}

void DazazaTableCfgPanel::slotAddBtnClicked() {}

void DazazaTableCfgPanel::addColumn(TradeKitDef::Format format)
{
    m_table->addRecordData(fillEmptyLineData(format));
}

void DazazaTableCfgPanel::slotDeleteBtnClicked()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        TradeKit::ShowErrorMsgBox(QStringLiteral("未选中行！"), this);
        return;
    }
    if (TradeKit::ShowQuestionMsgBox(QStringLiteral("删除操作不可恢复，是否删除？"), this) != 1)
        return;
    const int deleted = m_table->getRowData(current.row()).value(6).value(kUser).toInt();
    QList<Row> rows = m_table->getViewData();
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int logic = rows.at(i).value(6).value(kUser).toInt();
        if (logic > deleted) {
            rows[i][6] = {{kDisplay, logic - 1}, {kUser, logic - 1}};
        } else if (logic == deleted) {
            rows.removeAt(i);
        }
    }
    m_table->clear();
    m_table->updateRecordDataList(rows);
}

void DazazaTableCfgPanel::slotEditBtnClicked()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        TradeKit::ShowErrorMsgBox(QStringLiteral("未选中行！"), this);
        return;
    }
    Row row = m_table->getRowData(current.row());
    QString message;
    if (editLineData(row, message))
        m_table->updataRecordData(row);
    else
        TradeKit::ShowErrorMsgBox(message, this);
}

void DazazaTableCfgPanel::slotBatchAddColBtnClicked()
{
    const QString names = m_colNames->text().trimmed();
    if (names.isEmpty()) {
        TradeKit::ShowErrorMsgBox(QStringLiteral("左侧表头名称列表为空，请重新输入！"), this);
        return;
    }
    if (m_table->getRowCount() > 0
        && TradeKit::ShowQuestionMsgBox(QStringLiteral("批量添加会覆盖原有的所有数据，是否继续？"), this) == 0)
        return;
    m_table->clear();
    for (const QString &name : names.split(QLatin1Char('|'))) {
        Row row = fillEmptyLineData(TradeKitDef::Text);
        row[0].insert(kDisplay, name.trimmed());
        row[-1].insert(kHidden, isRowHidden(row));
        m_table->addRecordData(row);
    }
}

bool DazazaTableCfgPanel::checkValidation(QString &message)
{
    const QList<int> checked = m_table->getRowsByCheckStatus(true);
    int visible = 0;
    for (int row : checked) {
        if (!isRowHidden(m_table->getRowData(row)))
            ++visible;
    }
    if (visible == 0) {
        message = QStringLiteral("不允许隐藏所有列！");
        return false;
    }
    return true;
}

void DazazaTableCfgPanel::slotConfirmClicked()
{
    QString message;
    if (checkValidation(message)) {
        if (m_dialog)
            m_dialog->accept();
    } else {
        TradeKit::ShowErrorMsgBox(message, this);
    }
}

void DazazaTableCfgPanel::slotCancelClicked()
{
    if (m_dialog)
        m_dialog->reject();
}

int DazazaTableCfgPanel::exec()
{
    if (!m_dialog) {
        if (!m_manager) {
            for (int c = 1; c <= 18; ++c)
                m_table->setColumnShow(c, false);
        }
        const QString title =
            QStringLiteral("表格设置%1").arg(m_manager ? QStringLiteral(" - %1").arg(m_cfgName) : QString());
        m_dialog = new VxDialog(title, true, parentWidget(), 0, true, true, 1);
        m_dialog->addWidget(this);
        m_dialog->resize(getSize());
        m_dialog->move(TradeUtils::GetWidgetPos(m_dialog, PosCenter));
    }
    if (!m_manager) {
        const QList<Row> rows = m_table->getViewData();
        for (int i = 0; i < rows.size(); ++i) {
            if (isRowHidden(rows.at(i)))
                m_table->setRowHeight(i, 0);
        }
        const QList<int> checked = m_table->getRowsByCheckStatus(true);
        if (!checked.isEmpty())
            m_table->setCheckStatusByRow(checked.first(), true);
    }
    return m_dialog->exec();
}

DazazaTreeCfgPanel::DazazaTreeCfgPanel(QWidget *parent) : DazazaTableCfgPanel(parent) {}

bool DazazaTreeCfgPanel::checkValidation(QString &message)
{
    if (!DazazaTableCfgPanel::checkValidation(message))
        return false;
    auto *sum = findChild<DazazaSpinBox *>(QStringLiteral("spinBox_sumCol"));
    if (sum && sum->value() < 0) {
        message = QStringLiteral("树形表格必须指定父节点汇总列");
        return false;
    }
    return true;
}
