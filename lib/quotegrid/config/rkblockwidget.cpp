#include "rkblockwidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using NAMESPACE_RK_FILTER::TAG_FILTER_DATA;

RkBlockWidget::RkBlockWidget(QWidget *parent) : QFrame(parent)
{
    static const int typeId = qRegisterMetaType<TAG_FILTER_DATA>("NAMESPACE_RK_FILTER::CFilterData");
    Q_UNUSED(typeId)
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkBlockWidget"));
    resize(356, 452);
    setWindowTitle(tr("Frame"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    grid->addLayout(column, 0, 0);

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("blockTopFrame"));
    top->setMinimumSize(0, 30);
    top->setMaximumSize(QWIDGETSIZE_MAX, 30);
    top->setFrameShape(QFrame::StyledPanel);
    top->setFrameShadow(QFrame::Raised);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(tr("板块设置"), top);
    m_title->setObjectName(QStringLiteral("lbBlockTitle"));
    topLayout->addWidget(m_title);
    column->addWidget(top);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(10);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("twNavTree"));
    m_tree->headerItem()->setText(0, QStringLiteral("1"));
    m_tree->header()->setVisible(false);
    row->addWidget(m_tree);
    column->addLayout(row);

    refresh();
    connect(RkFilter_P::instance(), &RkFilter_P::sigRequestDataFinished, this, &RkBlockWidget::refresh);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &RkBlockWidget::slotCurrentItemChanged);
}

RkBlockWidget::~RkBlockWidget() = default;

void RkBlockWidget::refresh()
{
    m_tree->clear();
    const QList<TAG_FILTER_DATA> blocks = RkFilter_P::instance()->getBlockFilterData();
    if (blocks.isEmpty())
        return;
    QList<QTreeWidgetItem *> items;
    for (const TAG_FILTER_DATA &block : blocks)
        items.append(createTreeItem(block, nullptr));
    m_tree->insertTopLevelItems(0, items);
}

QTreeWidgetItem *RkBlockWidget::createTreeItem(const TAG_FILTER_DATA &block, QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    item->setText(0, block.boarName);
    item->setData(0, BlockRole, QVariant::fromValue(block));
    for (const TAG_FILTER_DATA &child : block.children)
        createTreeItem(child, item);
    return item;
}

void RkBlockWidget::slotCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    Q_UNUSED(previous)
    if (!current || current->childCount() > 0)
        return;
    QString rootBlockId;
    if (current->parent()) {
        QTreeWidgetItem *root = current;
        while (root->parent())
            root = root->parent();
        rootBlockId = QString::number(root->data(0, BlockRole).value<TAG_FILTER_DATA>().sectId);
    }
    const TAG_FILTER_DATA block = current->data(0, BlockRole).value<TAG_FILTER_DATA>();
    emit signalBlockIdChanged(block.sectId, block.boarId, block.boarName, rootBlockId);
}
