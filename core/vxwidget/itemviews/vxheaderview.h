#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QHeaderView>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QVariantMap>

class VxDialog;
class VxHeaderViewPrivate;
class VxViewFilterWidget;

// Horizontal header of the table and tree views: a check box in the first
// section that checks all rows, two-level captions for grouped columns, a
// filter button per filterable column, its own separator lines and caption
// margins. Column moves may not take a column out of its group, into the
// middle of a group, or into the frozen columns.
class VXWIDGET_EXPORT VxHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    VxHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    // Shares the settings of `other`: a change through either shows in both.
    explicit VxHeaderView(const VxHeaderView *other);
    ~VxHeaderView() override;

    void setCheckBoxShow(bool show);
    void setChecked(bool checked);
    void setSortbale(bool sortable);
    bool isSortbale() const;
    void setGridColor(const QColor &color);
    void setHeadDefaultXMargin(int margin);
    void setViewFilterable(bool filterable);
    void setViewFilterable(int column, bool filterable);
    void setViewFilterbuttonAlwayVisiable(bool visible);

    // Paints a section as the floating image of a section being moved.
    void paintDrageSection(QPainter *painter, const QRect &rect, int logicalIndex) const;

    VxHeaderViewPrivate *headerPrivate() const;

signals:
    void stateChanged(int state);
    void signalFilterListChanged(const QMap<int, QList<QList<QVariantMap>>> &filterList);

public slots:
    void onStateChanged(int state);
    void slotFilterStatusChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    void paintHeaderSection(QPainter *painter, const QRect &rect, int logicalIndex, bool drag) const;
    QObject *owner() const;
    int dataColumn(int logicalIndex) const;
    bool isColumnFilterable(int column) const;
    QString groupIdAt(int visualIndex) const;
    // First visual index and visual count of the group run around `visual`.
    QPair<int, int> groupRun(int visual, const QString &groupId) const;
    bool isMoveAllowed(int from, int to) const;
    int moveTargetVisual(int pos) const;
    QWidget *sectionIndicator() const;
    void cancelMove();
    // Opens the filter pop-up of data column `column` of a table owner.
    void showFilterPopup(int column);

    VxHeaderViewPrivate *d;
    QSharedPointer<VxHeaderViewPrivate> m_shared;
    int m_pressedSection = -1;
    int m_pressPos = 0;
    bool m_standardPress = false;
    // The filter pop-up, made on the first press on a filter button.
    QPointer<VxDialog> m_filterPopup;
    QPointer<VxViewFilterWidget> m_filterWidget;
};
