#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QVariantMap>

class QLineEdit;
class VxTableView;

// The pop-up list behind a column's filter button: the column's values as a
// check list headed by a select-all row, narrowed by a search line. Every
// check change emits signalFilterStatusChanged; the header then reads the
// choice back as value cells or condition groups.
class VXWIDGET_EXPORT VxViewFilterWidget : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)

public:
    explicit VxViewFilterWidget(QWidget *parent = nullptr);
    ~VxViewFilterWidget() override;

    void setFilterData(int field, int valueType, const QList<QVariantMap> &distinctCells,
                       const QList<QList<QVariantMap>> &currentGroups,
                       const QList<QMap<int, QVariantMap>> &dataRows);
    int filterField() const;
    QList<QVariantMap> checkedValueCells() const;
    QList<QList<QVariantMap>> filterConditionGroups() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalFilterStatusChanged();

private slots:
    void slotSignalRowCheckStateChanged(int nColumn, int iState);
    void slotViewClicked(QModelIndex index);
    void slotSearchTextChanged();

private:
    void checkChanged(int row, bool checked);

    int field = -1;
    int valueType = 0;
    QLineEdit *searchEdit = nullptr;
    VxTableView *listView = nullptr;
    QList<QMap<int, QVariantMap>> items;
};
