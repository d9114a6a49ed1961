#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QColor>
#include <QStyledItemDelegate>
#include <QUrl>

class VxItemModelDeletagePrivate;

// Cell delegate of the table and tree views: standard item painting with a
// horizontal text margin, check-box images in the leading check-box column and
// self-drawn grid lines. It edits nothing; editing delegates derive from it.
class VXWIDGET_EXPORT VxItemModelDeletage : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VxItemModelDeletage(QObject *parent = nullptr);
    ~VxItemModelDeletage() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Draws text elided at the right to the rectangle's width.
    void drawMetricsText(QPainter *painter, const QRect &rect, int flags, const QString &text) const;
    // The rectangle narrowed by the horizontal margin on both sides.
    QRect getItemRectWithMargin(const QRect &rect) const;

    VxItemModelDeletagePrivate *getDelegatePrivate() const;

    void setCheckBoxShow(bool show);
    void setItemGridShow(bool show);
    void setItemGridColor(const QColor &color);
    void setGridLineStyle(int style);
    int gridLineStyle() const;
    void setColumnDefaultXMargin(int margin);
    void setcheckPath(const QUrl &path);
    void setUncheckPath(const QUrl &path);
    void setTristatePath(const QUrl &path);

public slots:
    void slotIndex(int index);

private:
    VxItemModelDeletagePrivate *d;
};

// The file name of a skin image: "VXSkin:<skin id>/<decoded path>".
VXWIDGET_EXPORT QString vxSkinImageFile(const QUrl &path);
