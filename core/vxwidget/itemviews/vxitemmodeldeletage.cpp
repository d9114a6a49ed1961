#include "vxitemmodeldeletage.h"

#include "vxitemmodeldeletage_p.h"
#include "vxtablemodel.h"
#include "vxtreemodel.h"

#include <vxcore/hcore.h>

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace {

const int CheckImageSize = 16;

void drawImage(QPainter *painter, const QRect &square, const QUrl &path)
{
    if (path.isEmpty())
        return;
    const QPixmap pixmap(vxSkinImageFile(path));
    if (!pixmap.isNull())
        painter->drawPixmap(square, pixmap);
}

} // namespace

QString vxSkinImageFile(const QUrl &path)
{
    HCore *core = HCore::instance();
    const QString skin = core ? core->getCurrentSkinId() : QString();
    return QStringLiteral("VXSkin:%1/%2").arg(skin, path.path(QUrl::FullyDecoded));
}

VxItemModelDeletage::VxItemModelDeletage(QObject *parent)
    : QStyledItemDelegate(parent)
    , d(new VxItemModelDeletagePrivate(this))
{
}

VxItemModelDeletage::~VxItemModelDeletage()
{
    delete d;
}

void VxItemModelDeletage::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (option.state & QStyle::State_HasFocus)
        opt.state &= ~QStyle::State_HasFocus;

    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = d->defaultXMargin;
    if (margin == 0) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    } else {
        const QString text = opt.text;
        opt.text = QString();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);

        const QRect textRect = getItemRectWithMargin(opt.rect);
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled)
            ? ((opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive)
            : QPalette::Disabled;
        painter->setPen(opt.palette.color(group, QPalette::Text));
        const QFontMetrics metrics(option.widget ? option.widget->font() : QApplication::font());
        const QString elided = metrics.elidedText(text, Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic);
        style->drawItemText(painter, textRect, static_cast<int>(opt.displayAlignment), opt.palette,
                            opt.state != QStyle::State_None, elided, QPalette::NoRole);
    }

    if (d->checkBoxShown && index.column() == 0) {
        const QRect &r = option.rect;
        const int x = r.left() + (r.width() - CheckImageSize) / 2;
        const int y = r.top() + (r.height() - CheckImageSize) / 2;
        const QAbstractItemModel *model = index.model();
        if (qobject_cast<const VxTableModel *>(model)) {
            const bool checked = index.data(256).toBool();
            if (!index.data(257).toBool())
                drawImage(painter, QRect(x, y, CheckImageSize, CheckImageSize),
                          checked ? d->checkPath : d->uncheckPath);
        } else if (qobject_cast<const VxTreeModel *>(model) && index.internalPointer()) {
            const int state = index.data(256).toInt();
            if (!index.data(257).toBool()) {
                QUrl path;
                if (state == Qt::Unchecked)
                    path = d->uncheckPath;
                else if (state == Qt::PartiallyChecked)
                    path = d->tristatePath;
                else if (state == Qt::Checked)
                    path = d->checkPath;
                drawImage(painter, QRect(x + 5, y, CheckImageSize, CheckImageSize), path);
            }
        }
    }

    if (d->gridShown) {
        const QPen saved = painter->pen();
        painter->setPen(QPen(d->gridColor, 1, Qt::SolidLine));
        const QRect &r = option.rect;
        if (d->gridLineStyle & 1) {
            if (d->summaryLine)
                painter->drawLine(r.topLeft(), r.topRight());
            else
                painter->drawLine(r.bottomLeft(), r.bottomRight());
        }
        if (d->gridLineStyle & 2)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(saved);
    }
}

QWidget *VxItemModelDeletage::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    qDebug() << "VxItemModelDeletage::createEditor";
    return nullptr;
}

void VxItemModelDeletage::setEditorData(QWidget *, const QModelIndex &) const
{
}

void VxItemModelDeletage::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
}

void VxItemModelDeletage::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    if (!editor)
        return;
    const QRect &r = option.rect;
    editor->setGeometry(r);
    const QSize size = editor->size();
    editor->setGeometry(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                        size.width(), size.height());
}

void VxItemModelDeletage::drawMetricsText(QPainter *painter, const QRect &rect, int flags, const QString &text) const
{
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width(), Qt::TextShowMnemonic);
    painter->drawText(rect, flags, elided);
}

QRect VxItemModelDeletage::getItemRectWithMargin(const QRect &rect) const
{
    const int m = d->defaultXMargin;
    if (m == 0)
        return rect;
    return QRect(rect.left() + m, rect.top(), rect.width() - 2 * m, rect.height());
}

VxItemModelDeletagePrivate *VxItemModelDeletage::getDelegatePrivate() const
{
    return d;
}

void VxItemModelDeletage::setCheckBoxShow(bool show)
{
    d->checkBoxShown = show;
}

void VxItemModelDeletage::setItemGridShow(bool show)
{
    d->gridShown = show;
}

void VxItemModelDeletage::setItemGridColor(const QColor &color)
{
    d->gridColor = color;
}

void VxItemModelDeletage::setGridLineStyle(int style)
{
    d->gridLineStyle = style;
}

int VxItemModelDeletage::gridLineStyle() const
{
    return d->gridLineStyle;
}

void VxItemModelDeletage::setColumnDefaultXMargin(int margin)
{
    d->defaultXMargin = margin;
}

void VxItemModelDeletage::setcheckPath(const QUrl &path)
{
    d->checkPath = path;
}

void VxItemModelDeletage::setUncheckPath(const QUrl &path)
{
    d->uncheckPath = path;
}

void VxItemModelDeletage::setTristatePath(const QUrl &path)
{
    d->tristatePath = path;
}

void VxItemModelDeletage::slotIndex(int)
{
}
