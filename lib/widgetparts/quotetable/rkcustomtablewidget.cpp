#include "rkcustomtablewidget.h"

#include "rkconfigfiles.h"
#include "rksettingdialog.h"
#include "rktableview.h"

#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const QString kUserFile = QStringLiteral("userhsstocktable.json");
const QString kTemplateFile = QStringLiteral("hsstocktemplatetable.json");
} // namespace

RkCustomTableWidget::RkCustomTableWidget(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
    m_settingBtn->hide();
    createFrame();
    connectSignals();
    initTable();
    RkCore::instance()->addStyle2View(this, QStringLiteral("quote/customtable.css"));
}

RkCustomTableWidget::~RkCustomTableWidget()
{
    delete m_dialog;
}

void RkCustomTableWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkCustomTableWidget"));
    resize(782, 442);
    setWindowTitle(QCoreApplication::translate("RkCustomTableWidget", "RkCustomTableWidget"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout = new QHBoxLayout();
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(6);
    m_horizontalLayout->addItem(new QSpacerItem(2, 2, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_settingBtn = new QPushButton(this);
    m_settingBtn->setObjectName(QStringLiteral("settingBtn"));
    m_horizontalLayout->addWidget(m_settingBtn);
    m_verticalLayout->addLayout(m_horizontalLayout);
    m_tableView = new RkTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_verticalLayout->addWidget(m_tableView);
    QMetaObject::connectSlotsByName(this);
}

void RkCustomTableWidget::createFrame()
{
    if (!m_dialog)
        m_dialog = new RkSettingDialog(nullptr);
}

void RkCustomTableWidget::connectSignals()
{
    connect(m_settingBtn, &QPushButton::clicked, this, &RkCustomTableWidget::slotSettingBtnClicked);
    connect(m_tableView, qOverload<const QStringList &>(&RkTableView::sigSubPages), this,
            qOverload<const QStringList &>(&RkCustomTableWidget::sigSubPages));
    connect(m_tableView, qOverload<const SubPageData &>(&RkTableView::sigSubPages), this,
            qOverload<const SubPageData &>(&RkCustomTableWidget::sigSubPages));
    connect(m_tableView, &RkTableView::sigTableViewClicked, this, &RkCustomTableWidget::sigTableViewClicked);
    connect(m_tableView, &RkTableView::sigTableViewDoubleClicked, this,
            &RkCustomTableWidget::sigTableViewDoubleClicked);
    connect(m_tableView, &RkTableView::sigSortTableData, this, &RkCustomTableWidget::sigSortTableData);
    connect(m_dialog, &RkSettingDialog::sigItemChanged, this, &RkCustomTableWidget::slotHeadersChanged);
    connect(m_tableView, &RkTableView::sigCustomContextMenuRequested, this,
            &RkCustomTableWidget::sigCustomContextMenuRequested);
}

void RkCustomTableWidget::loadFiles(const QString &userFile, const QString &templateFile)
{
    m_userFile = userFile;
    m_templateFile = templateFile;
    RkTableDataManager *store = RkTableDataManager::getInstance();
    store->setFileName(m_templateFile);
    store->setUserFileName(m_userFile);
    m_tableView->setHHeaderData(store->getTableHeaderData());
}

void RkCustomTableWidget::initTable()
{
    loadFiles(RkConfigFiles::userPath(kUserFile), RkConfigFiles::templatePath(kTemplateFile));
}

void RkCustomTableWidget::setHHeaderData(const QList<_TableHHeaderData> &headers)
{
    m_tableView->setHHeaderData(headers);
}

void RkCustomTableWidget::setHHeaderData(const QString &fileName)
{
    m_userFile.clear();
    m_templateFile = RkConfigFiles::templatePath(fileName);
    m_tableView->setHHeaderData(RkTableDataManager::getInstance()->getTableHeaderData(m_templateFile));
}

void RkCustomTableWidget::setHHeaderData(const QString &userFileName, const QString &templateFileName)
{
    loadFiles(RkConfigFiles::userPath(userFileName), RkConfigFiles::templatePath(templateFileName));
}

bool RkCustomTableWidget::bindStore()
{
    if (m_userFile.isEmpty())
        return false;
    RkTableDataManager *store = RkTableDataManager::getInstance();
    if (store->fileName() != m_templateFile)
        store->setFileName(m_templateFile);
    if (store->userFileName() != m_userFile)
        store->setUserFileName(m_userFile);
    return true;
}

void RkCustomTableWidget::slotSettingBtnClicked()
{
    if (!m_dialog)
        return;
    const int h = m_settingBtn->height();
    QPoint p = m_settingBtn->mapToGlobal(QPoint(0, h));
    if (width() - 1 < mapFromGlobal(p).x() + m_dialog->width())
        p = m_settingBtn->mapToGlobal(QPoint(m_settingBtn->width() - m_dialog->width(), h));
    m_dialog->move(p);
    // A table of one template file edits its own columns and saves nothing.
    const QList<_TableHHeaderData> columns = bindStore()
        ? RkTableDataManager::getInstance()->getTableHeaderData()
        : RkTableDataManager::getInstance()->getTableHeaderData(m_templateFile);
    m_dialog->createItems(columns);
    if (m_dialog->exec() == QDialog::Accepted && bindStore())
        RkTableDataManager::getInstance()->saveUserConfig(m_dialog->getAllItems());
}

void RkCustomTableWidget::slotHeadersChanged()
{
    m_tableView->setHHeaderData(m_dialog->getAllItems());
    if (bindStore())
        RkTableDataManager::getInstance()->saveUserConfig(m_dialog->getAllItems());
}

QList<_TableHHeaderData> RkCustomTableWidget::getHHeaderData() const { return m_tableView->getHHeaderData(); }
QList<_TableData> RkCustomTableWidget::getTableDatas() const { return m_tableView->getTableDatas(); }
int RkCustomTableWidget::rowCount() const { return m_tableView->rowCount(); }
int RkCustomTableWidget::columnCount() const { return m_tableView->columnCount(); }
QString RkCustomTableWidget::blockId() const { return m_tableView->blockId(); }
void RkCustomTableWidget::setBlockId(const QString &blockId) { m_tableView->setBlockId(blockId); }
void RkCustomTableWidget::save(QVariantMap &map) const { m_tableView->save(map); }
void RkCustomTableWidget::restore(const QVariantMap &map) { m_tableView->restore(map); }
void RkCustomTableWidget::setBackgroundColorChangedEnable(bool enable) { m_tableView->setBackgroundColorChangedEnable(enable); }
void RkCustomTableWidget::setDefaultSortFeildAndMode(const QString &feild, RkHeaderSort mode) { m_tableView->setDefaultSortFeildAndMode(feild, mode); }
void RkCustomTableWidget::setHHeaderSortEnable(bool enable) { m_tableView->setHHeaderSortEnable(enable); }
void RkCustomTableWidget::setIsIndexSelected(bool local) { m_tableView->setIsIndexSelected(local); }
void RkCustomTableWidget::setIsPageChanged(bool changed) { m_tableView->setIsPageChanged(changed); }
void RkCustomTableWidget::setRowSelected(int row) { m_tableView->setRowSelected(row); }
void RkCustomTableWidget::setTableViewCustomContexrtMenuEnable(bool enable) { m_tableView->setTableViewCustomContexrtMenuEnable(enable); }
void RkCustomTableWidget::setFrozenViewColumnHidden(int column, bool hide) { m_tableView->setFrozenViewColumnHidden(column, hide); }
void RkCustomTableWidget::setFrozenViewHHeaderResizeMode(QHeaderView::ResizeMode mode) { m_tableView->setFrozenViewHHeaderResizeMode(mode); }

void RkCustomTableWidget::setColumnHidden(int column, bool hide)
{
    if (column >= 0 && column < m_tableView->columnCount())
        m_tableView->setColumnHidden(column, hide);
}

void RkCustomTableWidget::setHHeaderResizeMode(QHeaderView::ResizeMode mode)
{
    m_tableView->horizontalHeader()->setSectionResizeMode(mode);
}

void RkCustomTableWidget::setSettingBtnVisible(bool visible)
{
    m_settingBtn->setVisible(visible);
}

void RkCustomTableWidget::slotCreateTableData(const QList<TableData> &rows) { m_tableView->slotCreateTableData(rows); }
void RkCustomTableWidget::slotUpdateTable(const QList<TableData> &rows) { m_tableView->slotUpdateTable(rows); }
void RkCustomTableWidget::slotUpdateAllTable(const QList<TableData> &rows) { m_tableView->slotUpdateAllTable(rows); }
void RkCustomTableWidget::slotSubFirstPage() { m_tableView->slotSubFirstPage(); }
void RkCustomTableWidget::moveUp(const TableData &oData, int iRow, bool bMoveTop) { m_tableView->moveUp(oData, iRow, bMoveTop); }
void RkCustomTableWidget::moveDown(const TableData &oData, int iRow, bool bMoveDown) { m_tableView->moveDown(oData, iRow, bMoveDown); }
void RkCustomTableWidget::remove(const TableData &oData) { m_tableView->remove(oData); }
void RkCustomTableWidget::add(const TableData &oData) { m_tableView->add(oData); }
