#pragma once

#include "../widgetparts_global.h"

#include <QLayout>
#include <QStyle>

// Places items left to right at their preferred sizes, wrapping to a new
// line when the next item would cross the right edge.
class WIDGETPARTS_EXPORT RkFlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit RkFlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit RkFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~RkFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QLayoutItem *takeAt(int index) override;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;

    QList<QLayoutItem *> m_items;
    int m_hSpace;
    int m_vSpace;
};
