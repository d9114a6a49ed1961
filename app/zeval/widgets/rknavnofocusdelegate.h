#pragma once

#include <QStyledItemDelegate>

// Paints completer rows as the base delegate does, without a focus frame.
class RkNavNoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
