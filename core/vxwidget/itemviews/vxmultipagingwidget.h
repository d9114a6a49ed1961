#pragma once

#include <vxwidget/vxgridsetting.h>
#include <vxwidget/vxwidget_global.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class VxTableView;

// A page bar that shows a large record list one page at a time in a table
// view. The bar keeps the whole list, sorts it and filters it with the
// table's header filters, and hands the table only the current page.
class VXWIDGET_EXPORT VxMultiPagingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxMultiPagingWidget(QWidget *parent = nullptr);
    ~VxMultiPagingWidget() override;

    // Joins the bar to its table; call it before setRecordList.
    void setTableViewAndProperty(VxTableView *table, VxGridSetting setting);
    void setRecordList(QList<QMap<int, QVariantMap>> &records);
    QList<QMap<int, QVariantMap>> getAllRecordList();
    QList<QMap<int, QVariantMap>> getFilterRecordList();

private slots:
    void slotBtPageChange();
    void slotChangePageNumber();
    void slotPagesizeChanged();
    void slotFilterListChanged(const QMap<int, QList<QList<QVariantMap>>> &filterList);
    void slotSortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

private:
    struct Form
    {
        QHBoxLayout *horizontalLayout = nullptr;
        QSpacerItem *horizontalSpacer = nullptr;
        QPushButton *pbFirst = nullptr;
        QPushButton *pbPre = nullptr;
        QLineEdit *lePageNo = nullptr;
        QLabel *label_4 = nullptr;
        QLineEdit *lePageCount = nullptr;
        QPushButton *pbNext = nullptr;
        QPushButton *pbLast = nullptr;
        QLabel *label_5 = nullptr;
        QLineEdit *lePageSize = nullptr;
        QLabel *label_6 = nullptr;
    };

    void setupForm();
    void retranslateForm();
    void slotShowPageData(int page);
    int pageSize() const;
    int pageCount() const;
    void sortRecords();
    void recomputeMatchedKeys();

    Form m_form;
    VxTableView *m_table = nullptr;
    QList<QMap<int, QVariantMap>> m_records;
    VxGridSetting m_gridSetting;
    QMap<int, QList<QList<QVariantMap>>> m_filters;
    QMap<int, int> m_columnTypes;
    QStringList m_matchedKeys;
    int m_sortField = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
