#include "rksettingdialog.h"

#include "rkconfigfiles.h"
#include "../widgets/rkviewscrollbarexpand.h"

#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(2, 2, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QString tr_(const char *text)
{
    return QCoreApplication::translate("RkSettingDialog", text);
}
} // namespace

RkSettingDialog::RkSettingDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::WindowFlags(0x81B));
    setObjectName(QStringLiteral("PRICE_FRAME"));
    m_list->verticalScrollBar()->setObjectName(QStringLiteral("PRICE_LIST_WIDGET_V_SCROLLBAR"));
    m_fmTop->hide();
    m_fmBottom->hide();
    new RkViewScrollbarExpand(m_list, this);
    connectSignals();
    RkCore::instance()->addStyle2View(this, QStringLiteral("quote/settingdlg.css"));
}

RkSettingDialog::~RkSettingDialog() = default;

void RkSettingDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkSettingDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(320, 502);
    setMinimumSize(0, 0);
    setMaximumSize(16777215, 16777215);
    setModal(true);
    setWindowTitle(tr_("Dialog"));

    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout_2"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    m_fmTop = new QFrame(this);
    m_fmTop->setObjectName(QStringLiteral("fmTop"));
    auto *top = new QHBoxLayout(m_fmTop);
    top->setObjectName(QStringLiteral("horizontalLayout_3"));
    top->setSpacing(3);
    const QMargins defaults = top->contentsMargins();
    top->setContentsMargins(defaults.left(), 9, defaults.right(), 9);
    m_titles[0] = new QLabel(m_fmTop);
    m_titles[0]->setObjectName(QStringLiteral("lbTitle0"));
    top->addWidget(m_titles[0]);
    top->addItem(expandingSpacer());
    m_btnClose = new QPushButton(m_fmTop);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    top->addWidget(m_btnClose);
    root->addWidget(m_fmTop);

    m_fmMidBtnBox = new QFrame(this);
    m_fmMidBtnBox->setObjectName(QStringLiteral("fmMidBtnBox"));
    auto *mid = new QHBoxLayout(m_fmMidBtnBox);
    mid->setObjectName(QStringLiteral("horizontalLayout_2"));
    mid->setSpacing(3);
    mid->setContentsMargins(0, 0, 9, 0);
    m_wMidTips = new QWidget(m_fmMidBtnBox);
    m_wMidTips->setObjectName(QStringLiteral("wMidTips"));
    auto *tips = new QVBoxLayout(m_wMidTips);
    tips->setObjectName(QStringLiteral("verticalLayout"));
    tips->setSpacing(5);
    const QMargins tipDefaults = tips->contentsMargins();
    tips->setContentsMargins(tipDefaults.left(), 9, tipDefaults.right(), 9);
    m_titles[1] = new QLabel(tr_("列操作"), m_wMidTips);
    m_titles[1]->setObjectName(QStringLiteral("lbTitle1"));
    m_titles[1]->setAlignment(Qt::AlignCenter);
    tips->addWidget(m_titles[1]);
    m_titles[2] = new QLabel(tr_("显示/隐藏"), m_wMidTips);
    m_titles[2]->setObjectName(QStringLiteral("lbTitle2"));
    m_titles[2]->setAlignment(Qt::AlignCenter);
    tips->addWidget(m_titles[2]);
    mid->addWidget(m_wMidTips);
    auto *label3 = new QLabel(m_fmMidBtnBox);
    label3->setObjectName(QStringLiteral("label_3"));
    mid->addWidget(label3);
    m_titles[3] = new QLabel(m_fmMidBtnBox);
    m_titles[3]->setObjectName(QStringLiteral("lbTitle3"));
    mid->addWidget(m_titles[3]);
    mid->addItem(expandingSpacer());
    auto makeMoveButton = [&](const char *name, const char *tip) {
        auto *button = new QPushButton(m_fmMidBtnBox);
        button->setObjectName(QLatin1String(name));
        button->setMaximumWidth(25);
        button->setToolTip(tr_(tip));
        mid->addWidget(button);
        return button;
    };
    m_btnTop = makeMoveButton("btnTop", "置顶");
    m_btnUp = makeMoveButton("btnUp", "上移");
    m_btnDown = makeMoveButton("btnDown", "下移");
    root->addWidget(m_fmMidBtnBox);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    root->addWidget(m_list);

    m_fmBottom = new QFrame(this);
    m_fmBottom->setObjectName(QStringLiteral("fmBottom"));
    auto *bottom = new QHBoxLayout(m_fmBottom);
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins bottomDefaults = bottom->contentsMargins();
    bottom->setContentsMargins(1, bottomDefaults.top(), bottomDefaults.right(), bottomDefaults.bottom());
    bottom->addItem(expandingSpacer());
    m_btnOK = new QPushButton(tr_("确定"), m_fmBottom);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    bottom->addWidget(m_btnOK);
    m_btnCancel = new QPushButton(tr_("取消"), m_fmBottom);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(m_btnCancel);
    root->addWidget(m_fmBottom);

    QMetaObject::connectSlotsByName(this);
}

void RkSettingDialog::connectSignals()
{
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnTop, &QPushButton::clicked, this, &RkSettingDialog::slotBtnTopClicked);
    connect(m_btnUp, &QPushButton::clicked, this, &RkSettingDialog::slotBtnUpClicked);
    connect(m_btnDown, &QPushButton::clicked, this, &RkSettingDialog::slotBtnDownClicked);
    connect(m_list, &QListWidget::itemChanged, this, &RkSettingDialog::slotItemChanged);
    connect(m_btnClose, &QPushButton::clicked, this, [this] {
        if (parentWidget())
            parentWidget()->close();
        else
            close();
    });
}

void RkSettingDialog::clearAllItems()
{
    m_fixed.clear();
    for (int row = m_list->count() - 1; row >= 0; --row)
        delete m_list->takeItem(row);
}

void RkSettingDialog::createItems(const QList<_TableHHeaderData> &headers)
{
    clearAllItems();
    if (headers.isEmpty())
        return;
    if (headers.size() > 3)
        m_fixed = headers.mid(0, 3);
    for (int i = 3; i < headers.size(); ++i) {
        const _TableHHeaderData &record = headers.at(i);
        auto *item = new QListWidgetItem(record.text);
        item->setData(Qt::UserRole, QVariant::fromValue(record));
        item->setCheckState(record.isShow ? Qt::Checked : Qt::Unchecked);
        m_list->addItem(item);
    }
}

void RkSettingDialog::createItems(const QString &fileName)
{
    createItems(RkTableDataManager::getInstance()->getTableHeaderData(RkConfigFiles::templatePath(fileName)));
}

QList<_TableHHeaderData> RkSettingDialog::getAllItems() const
{
    QList<_TableHHeaderData> all = m_fixed;
    for (int row = 0; row < m_list->count(); ++row)
        all.append(_TableHHeaderData::fromVariant(m_list->item(row)->data(Qt::UserRole)));
    return all;
}

QList<_TableHHeaderData> RkSettingDialog::getAllSelectedItems() const
{
    QList<_TableHHeaderData> selected;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->checkState() == Qt::Checked)
            selected.append(_TableHHeaderData::fromVariant(item->data(Qt::UserRole)));
    }
    return selected;
}

QLabel *RkSettingDialog::titleLabel(int slot) const
{
    return (slot >= 0 && slot < 4) ? m_titles[slot] : nullptr;
}

void RkSettingDialog::setTitle(int slot, const QString &text)
{
    if (QLabel *label = titleLabel(slot))
        label->setText(text);
}

void RkSettingDialog::setTitleVisible(int slot, bool visible)
{
    if (QLabel *label = titleLabel(slot))
        label->setVisible(visible);
}

void RkSettingDialog::setTopVisible(bool visible)
{
    m_fmTop->setVisible(visible);
}

void RkSettingDialog::setMidTipsVisible(bool visible)
{
    m_wMidTips->setVisible(visible);
}

void RkSettingDialog::setBottomVisible(bool visible)
{
    m_fmBottom->setVisible(visible);
}

void RkSettingDialog::slotItemChanged(QListWidgetItem *item)
{
    if (!item)
        return;
    _TableHHeaderData record = _TableHHeaderData::fromVariant(item->data(Qt::UserRole));
    record.isShow = item->checkState() == Qt::Checked;
    m_list->blockSignals(true);
    item->setData(Qt::UserRole, QVariant::fromValue(record));
    m_list->blockSignals(false);
    emit sigItemChanged();
}

QListWidgetItem *RkSettingDialog::movableItem() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty() || selected.first()->checkState() != Qt::Checked)
        return nullptr;
    return selected.first();
}

void RkSettingDialog::swapItems(int rowA, int rowB)
{
    QListWidgetItem *a = m_list->item(rowA);
    QListWidgetItem *b = m_list->item(rowB);
    const QString textA = a->text();
    const QVariant recordA = a->data(Qt::UserRole);
    const QVariant recordB = b->data(Qt::UserRole);
    a->setText(b->text());
    a->setData(Qt::UserRole, recordB);
    a->setCheckState(_TableHHeaderData::fromVariant(recordB).isShow ? Qt::Checked : Qt::Unchecked);
    b->setText(textA);
    b->setData(Qt::UserRole, recordA);
    b->setCheckState(_TableHHeaderData::fromVariant(recordA).isShow ? Qt::Checked : Qt::Unchecked);
}

void RkSettingDialog::slotBtnUpClicked()
{
    QListWidgetItem *item = movableItem();
    if (!item)
        return;
    const int row = m_list->row(item);
    if (row == 0)
        return;
    swapItems(row - 1, row);
    m_list->setCurrentRow(row - 1);
    m_list->scrollToItem(m_list->item(row - 1));
    emit sigItemChanged();
}

void RkSettingDialog::slotBtnDownClicked()
{
    QListWidgetItem *item = movableItem();
    if (!item)
        return;
    const int row = m_list->row(item);
    if (row >= m_list->count() - 1)
        return;
    swapItems(row, row + 1);
    m_list->setCurrentRow(row + 1);
    m_list->scrollToItem(m_list->item(row + 1));
    emit sigItemChanged();
}

void RkSettingDialog::slotBtnTopClicked()
{
    QListWidgetItem *item = movableItem();
    if (!item)
        return;
    const int row = m_list->row(item);
    if (row == 0)
        return;
    QListWidgetItem *old = m_list->takeItem(row);
    auto *copy = new QListWidgetItem(old->text());
    copy->setData(Qt::UserRole, old->data(Qt::UserRole));
    copy->setCheckState(old->checkState());
    m_list->blockSignals(true);
    m_list->insertItem(0, copy);
    m_list->blockSignals(false);
    m_list->scrollToItem(copy);
    m_list->setCurrentItem(copy);
    delete old;
    emit sigItemChanged();
}
