#include "vxmultipagingwidget.h"

#include "vxtableview.h"

#include <vxwidget/vxtablepropertyset.h>

#include <vxutils/vxcommonutils.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QRegExp>
#include <QtCore/QSet>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

#include <cmath>

namespace {
const int kDefaultPageSize = 20;
}

VxMultiPagingWidget::VxMultiPagingWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();

    m_form.lePageNo->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]{1,4}$"), Qt::CaseSensitive), this));
    m_form.lePageCount->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]{1,4}$"), Qt::CaseSensitive), this));
    m_form.lePageSize->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]{1,5}$"), Qt::CaseSensitive), this));
    m_form.lePageSize->setText(QString::number(kDefaultPageSize));

    for (QPushButton *button : {m_form.pbFirst, m_form.pbPre, m_form.pbNext, m_form.pbLast})
        connect(button, &QPushButton::clicked, this, &VxMultiPagingWidget::slotBtPageChange,
                Qt::QueuedConnection);
    connect(m_form.lePageNo, &QLineEdit::editingFinished, this,
            &VxMultiPagingWidget::slotChangePageNumber, Qt::QueuedConnection);
    connect(m_form.lePageSize, &QLineEdit::textEdited, this,
            &VxMultiPagingWidget::slotPagesizeChanged, Qt::QueuedConnection);
}

VxMultiPagingWidget::~VxMultiPagingWidget()
{
    qDebug() << "~VxMultiPagingWidget";
}

void VxMultiPagingWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VxMultiPagingWidget"));
    resize(484, 41);
    setLayoutDirection(Qt::LeftToRight);

    m_form.horizontalLayout = new QHBoxLayout(this);
    m_form.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_form.horizontalSpacer = new QSpacerItem(21, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_form.horizontalLayout->addItem(m_form.horizontalSpacer);

    auto addButton = [this](const char *name, int maxWidth) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setMaximumWidth(maxWidth);
        m_form.horizontalLayout->addWidget(button);
        return button;
    };
    auto addEdit = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedWidth(60);
        m_form.horizontalLayout->addWidget(edit);
        return edit;
    };
    auto addLabel = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        m_form.horizontalLayout->addWidget(label);
        return label;
    };

    m_form.pbFirst = addButton("pbFirst", 20);
    m_form.pbPre = addButton("pbPre", 60);
    m_form.lePageNo = addEdit("lePageNo");
    m_form.label_4 = addLabel("label_4");
    m_form.lePageCount = addEdit("lePageCount");
    m_form.lePageCount->setReadOnly(true);
    m_form.lePageCount->setEnabled(false);
    m_form.pbNext = addButton("pbNext", 60);
    m_form.pbLast = addButton("pbLast", 20);
    m_form.label_5 = addLabel("label_5");
    m_form.lePageSize = addEdit("lePageSize");
    m_form.label_6 = addLabel("label_6");

    retranslateForm();
}

void VxMultiPagingWidget::retranslateForm()
{
    auto trText = [](const char *text) {
        return QCoreApplication::translate("VxMultiPagingWidget", text);
    };
    setWindowTitle(trText("综合订单查询"));
    m_form.pbFirst->setToolTip(trText("第一页"));
    m_form.pbFirst->setText(trText("|<"));
    m_form.pbPre->setToolTip(trText("上一页"));
    m_form.pbPre->setText(trText("上一页"));
    m_form.lePageNo->setToolTip(trText("第几页（可修改）"));
    m_form.lePageNo->setText(trText("1"));
    m_form.label_4->setText(trText("/"));
    m_form.lePageCount->setToolTip(trText("共几页"));
    m_form.lePageCount->setText(trText("0"));
    m_form.pbNext->setToolTip(trText("下一页"));
    m_form.pbNext->setText(trText("下一页"));
    m_form.pbLast->setToolTip(trText("最后一页"));
    m_form.pbLast->setText(trText(">|"));
    m_form.label_5->setText(trText("每页"));
    m_form.lePageSize->setText(trText("20"));
    m_form.label_6->setText(trText("条"));
}

void VxMultiPagingWidget::setTableViewAndProperty(VxTableView *table, VxGridSetting setting)
{
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    m_gridSetting = setting;
    if (!m_table)
        return;
    m_table->setViewFilterable(true);
    connect(m_table, &VxTableView::signalFilterListChanged, this,
            &VxMultiPagingWidget::slotFilterListChanged);
    connect(m_table, &VxTableView::signalSortIndicatorChanged, this,
            &VxMultiPagingWidget::slotSortIndicatorChanged);
}

void VxMultiPagingWidget::setRecordList(QList<QMap<int, QVariantMap>> &records)
{
    m_records = records;
    if (m_table) {
        m_table->resetViewCurrentFilterList(m_filters);
        VxTablePropertySet::setViewFilterList(m_gridSetting, m_records, m_table);
    }
    if (m_sortField >= 0)
        sortRecords();
    if (!m_filters.isEmpty())
        recomputeMatchedKeys();
    slotShowPageData(m_form.lePageNo->text().toInt());
}

QList<QMap<int, QVariantMap>> VxMultiPagingWidget::getAllRecordList()
{
    return m_records;
}

QList<QMap<int, QVariantMap>> VxMultiPagingWidget::getFilterRecordList()
{
    if (m_filters.isEmpty())
        return m_records;
    const QSet<QString> matched(m_matchedKeys.cbegin(), m_matchedKeys.cend());
    QList<QMap<int, QVariantMap>> result;
    for (const auto &record : qAsConst(m_records)) {
        if (matched.contains(VxTablePropertySet::getRecordKeyString(m_gridSetting, record)))
            result.append(record);
    }
    return result;
}

void VxMultiPagingWidget::slotBtPageChange()
{
    if (m_records.isEmpty())
        return;
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;

    const int count = pageCount();
    m_form.lePageCount->setText(QString::number(count));
    const int page = m_form.lePageNo->text().toInt();

    int target = page;
    if (button == m_form.pbFirst)
        target = 1;
    else if (button == m_form.pbLast)
        target = count;
    else if (button == m_form.pbPre)
        target = (page - 1 < 1) ? 1 : qMin(page - 1, count);
    else if (button == m_form.pbNext)
        target = qMin(page + 1, count);
    m_form.lePageNo->setText(QString::number(target));

    slotShowPageData(m_form.lePageNo->text().toInt());
}

void VxMultiPagingWidget::slotChangePageNumber()
{
    if (!qobject_cast<QLineEdit *>(sender()))
        return;
    slotShowPageData(m_form.lePageNo->text().toInt());
}

void VxMultiPagingWidget::slotPagesizeChanged()
{
    if (m_form.lePageSize->text().isEmpty())
        return;
    m_form.lePageNo->setText(QStringLiteral("1"));
    slotChangePageNumber();
}

void VxMultiPagingWidget::slotFilterListChanged(
    const QMap<int, QList<QList<QVariantMap>>> &filterList)
{
    m_filters = filterList;
    recomputeMatchedKeys();
    slotShowPageData(m_form.lePageNo->text().toInt());
}

void VxMultiPagingWidget::slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order)
{
    // The first header section is the table's single leading column, so a
    // section stands for the field one below it.
    m_sortField = logicalIndex - 1;
    m_sortOrder = order;
    sortRecords();
    slotShowPageData(m_form.lePageNo->text().toInt());
}

int VxMultiPagingWidget::pageSize() const
{
    return m_form.lePageSize->text().toInt();
}

int VxMultiPagingWidget::pageCount() const
{
    const int size = pageSize();
    // A page size of 0 (the field accepts it) holds no rows: no pages.
    if (size <= 0)
        return 0;
    const int total = m_filters.isEmpty() ? m_records.size() : m_matchedKeys.size();
    return int(std::ceil(double(total) / double(size)));
}

void VxMultiPagingWidget::slotShowPageData(int page)
{
    const int size = pageSize();
    const int count = pageCount();
    m_form.lePageCount->setText(QString::number(count));
    if (count == 0)
        return;

    if (page > count) {
        page = count;
        m_form.lePageNo->setText(QString::number(count));
    } else if (page == 0) {
        m_form.lePageNo->setText(QStringLiteral("0"));
    }

    const int first = size * (page - 1);
    const int last = size * page - 1;

    QList<QMap<int, QVariantMap>> pageRows;
    const bool filtered = !m_filters.isEmpty();
    const QSet<QString> matched = filtered
        ? QSet<QString>(m_matchedKeys.cbegin(), m_matchedKeys.cend())
        : QSet<QString>();
    int j = 0;
    for (const auto &record : qAsConst(m_records)) {
        if (filtered
            && !matched.contains(VxTablePropertySet::getRecordKeyString(m_gridSetting, record)))
            continue;
        if (j > last)
            break;
        if (j >= first)
            pageRows.append(record);
        ++j;
    }

    if (!m_table)
        return;
    m_table->setBeginSerialNumber(first);
    m_table->updateRecordDataList(pageRows);
}

void VxMultiPagingWidget::sortRecords()
{
    VxCommonUtils::sortTableViewRecordListByKeys(
        m_records, QList<QPair<int, Qt::SortOrder>>{qMakePair(m_sortField, m_sortOrder)});
}

void VxMultiPagingWidget::recomputeMatchedKeys()
{
    m_matchedKeys.clear();
    const auto matched =
        VxCommonUtils::getMatchRecordListByFilterList(m_records, m_filters, m_columnTypes);
    for (const auto &record : matched)
        m_matchedKeys.append(VxTablePropertySet::getRecordKeyString(m_gridSetting, record));
}
