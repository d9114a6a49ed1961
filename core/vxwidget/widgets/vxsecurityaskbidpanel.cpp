#include "vxsecurityaskbidpanel_p.h"

#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStringList>
#include <QTimerEvent>

#include <cmath>

namespace {

const int kLastPriceRow = 100;
const int kAnnounceDelayMs = 100;
const int kBarClickedCommand = 10001;
const int kBookLevels = 10;

enum Command { NoCommand = 0, PriceInfoCommand = 1, ClickedCommand = 2, BarDoubleClickedCommand = 3 };

QString askLabel()
{
    return QStringLiteral("卖 ");
}

QString bidLabel()
{
    return QStringLiteral("买 ");
}

QString lastPriceLabel()
{
    return QStringLiteral("最新");
}

QString noPriceText()
{
    return QStringLiteral("—");
}

QString panelFontFamily()
{
    return QStringLiteral("微软雅黑");
}

// A price text that is no number counts as 0.
double priceValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

bool samePrice(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// Digits after the decimal point of a price text, -1 when it is no number.
int decimalsOf(const QString &text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    trimmed.toDouble(&ok);
    if (!ok)
        return -1;
    const int dot = trimmed.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : trimmed.size() - dot - 1;
}

bool paints(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush && brush.color().isValid();
}

} // namespace

// ---------------------------------------------------------------------------
// VxSecurityAskBidPanelPrivate

VxSecurityAskBidPanelPrivate::VxSecurityAskBidPanelPrivate(VxSecurityAskBidPanel *panel)
    : q(panel)
{
}

bool VxSecurityAskBidPanelPrivate::currentRowShown() const
{
    return hasCurrentRow() && barsSelectable && currentRow < rowRects.size();
}

void VxSecurityAskBidPanelPrivate::fillTestData()
{
    for (int i = 0; i < 2 * kBookLevels; ++i) {
        VxSecurityAskBidData record;
        record.isAsk = i < kBookLevels ? 1 : 0;
        record.level = i < kBookLevels ? kBookLevels - i : i - (kBookLevels - 1);
        record.price = QStringLiteral("0");
        record.volume = 0;
        book.insert(i, record);
    }
    getShowMap();
    refresh();
}

// Row r of the asks shows ask level L - r (book key 10 - L + r), row L + j
// the bid level j + 1 (book key 10 + j): the best levels always meet at the
// middle row.
void VxSecurityAskBidPanelPrivate::getShowMap()
{
    showMap.clear();
    if (levels == kBookLevels) {
        showMap = book;
        return;
    }
    for (int row = 0; row < rowCount(); ++row) {
        const int key = row < levels ? kBookLevels - levels + row : kBookLevels + (row - levels);
        if (!book.contains(key))
            book.insert(key, VxSecurityAskBidData());
        showMap.insert(row, book.value(key));
    }
}

void VxSecurityAskBidPanelPrivate::layoutRows()
{
    const int width = q->width();
    const int rows = rowCount();
    rowHeight = qMax(0, int((q->height() - 2 * margin) / (rows + 1)));
    columnWidth = (width / 7) * 2;
    rowRects.clear();
    for (int row = 0; row < rows; ++row) {
        const int slot = row >= levels ? row + 1 : row;
        rowRects.append(QRect(0, slot * rowHeight, width, rowHeight));
    }
    lastPriceRect = QRect(0, rowHeight * levels, width, rowHeight);
}

void VxSecurityAskBidPanelPrivate::refresh()
{
    if (rowRects.isEmpty() || book.isEmpty())
        return;
    if (!hasCurrentRow() || currentRow >= rowRects.size())
        currentRowRect = QRectF(rowRects.first());
    else
        currentRowRect = QRectF(rowRects.at(currentRow)).adjusted(0, 0, 0, 2 * margin);
    q->update();
}

QColor VxSecurityAskBidPanelPrivate::balanceColor() const
{
    const QString skin = HCore::instance()->getCurrentSkinId().toLower();
    QColor color(CDataBase::GetInstance()->GetStaticCfgValue(
        QStringLiteral("DefaultDazazaColorInfo"), QStringLiteral("banlanceColor_%1").arg(skin)));
    color.setAlpha(200);
    return color;
}

QColor VxSecurityAskBidPanelPrivate::priceColor(const QString &priceText) const
{
    const double value = priceValue(priceText);
    if (samePrice(value, 0.0) || samePrice(value, prevClose))
        return balanceColor();
    return value > prevClose ? up : down;
}

QString VxSecurityAskBidPanelPrivate::levelText(int level) const
{
    if (dishType != 1)
        return QString::number(level);
    static const QStringList numerals = {
        QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
        QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"), QStringLiteral("十")};
    if (level < 1 || level > numerals.size())
        return QString();
    return numerals.at(level - 1);
}

QVector<VxAskBidPaintStep> VxSecurityAskBidPanelPrivate::paintSteps() const
{
    QVector<VxAskBidPaintStep> steps;
    if (currentRowShown())
        drawPanel(steps);
    else
        drawNormalPanel(steps);
    return steps;
}

void VxSecurityAskBidPanelPrivate::drawBackground(QVector<VxAskBidPaintStep> &steps) const
{
    VxAskBidPaintStep step;
    step.kind = VxAskBidPaintStep::Fill;
    step.role = VxAskBidPaintStep::Background;
    step.rect = QRectF(q->rect());
    step.brush = QBrush(panelBg);
    steps.append(step);
}

void VxSecurityAskBidPanelPrivate::drawPanel(QVector<VxAskBidPaintStep> &steps) const
{
    drawBackground(steps);
    const qreal top = margin + rowRects.at(currentRow).y();
    VxAskBidPaintStep step;
    step.kind = VxAskBidPaintStep::Rounded;
    step.role = VxAskBidPaintStep::CurrentRow;
    step.row = currentRow;
    step.rect = QRectF(0, top, q->width(), currentRowRect.height());
    step.brush = brush;
    step.radius = 6;
    steps.append(step);
    drawLevelRow(steps, currentRow, top, currentRowRect.height(), true);
    drawRows(steps, true);
}

void VxSecurityAskBidPanelPrivate::drawNormalPanel(QVector<VxAskBidPaintStep> &steps) const
{
    drawBackground(steps);
    drawRows(steps, false);
}

void VxSecurityAskBidPanelPrivate::drawRows(QVector<VxAskBidPaintStep> &steps, bool withCurrent) const
{
    if (rowRects.isEmpty())
        return;
    qreal y = margin;
    for (int row = 0; row < rowCount(); ++row) {
        if (row == levels) {
            const qreal height = lastPriceRect.height();
            drawMiddleRow(steps, y, height);
            y += height;
        }
        if (withCurrent && row == currentRow) {
            y += currentRowRect.height();
            continue;
        }
        drawLevelRow(steps, row, y, rowHeight, false);
        y += rowHeight;
    }
}

void VxSecurityAskBidPanelPrivate::drawLevelRow(QVector<VxAskBidPaintStep> &steps, int row,
                                                qreal top, qreal height, bool isCurrent) const
{
    const VxSecurityAskBidData record = showMap.value(row);
    const bool ask = row < levels;
    const qreal w = columnWidth;

    QFont font = isCurrent ? QFont(QApplication::font().family()) : QFont(panelFontFamily());
    font.setPixelSize(qMax(1, fontPixelSize));
    const QFontMetricsF metrics(font);
    const QColor balance = balanceColor();

    auto add = [&](VxAskBidPaintStep::Kind kind, VxAskBidPaintStep::Role role, const QRectF &rect) {
        VxAskBidPaintStep step;
        step.kind = kind;
        step.role = role;
        step.row = row;
        step.rect = rect;
        step.font = font;
        steps.append(step);
        return &steps.last();
    };

    if (!isCurrent && row == hoverRow && (hoverPart == 1 || hoverPart == 2)) {
        auto *hover = add(VxAskBidPaintStep::Rounded, VxAskBidPaintStep::Hover,
                          QRectF(hoverPart == 1 ? 0 : w, top, w, height));
        hover->brush = brush;
        hover->radius = 2;
    }

    const QString label = ask ? askLabel() : bidLabel();
    const qreal labelWidth = metrics.horizontalAdvance(label);
    const QRectF badgeRect(labelWidth + margin, isCurrent ? top : top + (ask ? 2 : 1),
                           metrics.horizontalAdvance(QStringLiteral("10")) + 4,
                           isCurrent ? height : height - 1);
    auto *badge = add(VxAskBidPaintStep::Rounded, VxAskBidPaintStep::Badge, badgeRect);
    badge->brush = QBrush(ask ? sell : buy);
    badge->radius = 2;

    auto *labelStep = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::Label,
                          QRectF(margin, top, labelWidth, height));
    labelStep->text = label;
    labelStep->color = balance;
    labelStep->alignment = Qt::AlignLeft | Qt::AlignVCenter;

    auto *number = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::LevelNumber, badgeRect);
    number->text = levelText(record.level);
    number->color = balance;
    if (isCurrent) {
        number->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        number->font.setPixelSize(qMax(1, fontPixelSize - 1));
        number->alignment = Qt::AlignCenter;
    }

    auto *price = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::Price,
                      QRectF(w + margin, top, w, height));
    price->text = record.price;
    price->color = priceColor(record.price);
    price->alignment = record.price == noPriceText() ? int(Qt::AlignCenter)
                                                      : int(Qt::AlignRight | Qt::AlignVCenter);

    auto *volume = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::Volume,
                       QRectF(2 * w, top, 1.5 * w, height));
    volume->text = QString::number(record.volume);
    volume->color = balance;
    volume->alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void VxSecurityAskBidPanelPrivate::drawMiddleRow(QVector<VxAskBidPaintStep> &steps, qreal top,
                                                 qreal height) const
{
    const qreal w = columnWidth;
    QFont font(panelFontFamily());
    font.setPixelSize(qMax(1, fontPixelSize));

    auto add = [&](VxAskBidPaintStep::Kind kind, VxAskBidPaintStep::Role role, const QRectF &rect) {
        VxAskBidPaintStep step;
        step.kind = kind;
        step.role = role;
        step.row = kLastPriceRow;
        step.rect = rect;
        step.font = font;
        steps.append(step);
        return &steps.last();
    };

    if (!lastPriceShown) {
        auto *line = add(VxAskBidPaintStep::Fill, VxAskBidPaintStep::Separator,
                         QRectF(0, top + int(height * 0.5 - 1), q->width(), 2));
        line->brush = QBrush(lastPriceBg);
        return;
    }

    auto *fill = add(VxAskBidPaintStep::Fill, VxAskBidPaintStep::LastPriceRow,
                     QRectF(0, top, q->width(), height));
    fill->brush = QBrush(lastPriceBg);

    if (hoverRow == kLastPriceRow && (hoverPart == 1 || hoverPart == 2)) {
        auto *hover = add(VxAskBidPaintStep::Rounded, VxAskBidPaintStep::Hover,
                          QRectF(hoverPart == 1 ? margin : w + margin, top, w, height));
        hover->brush = brush;
        hover->radius = 2;
    }

    auto *label = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::LastPriceLabel,
                      QRectF(margin, top, w, height));
    label->text = lastPriceLabel();
    label->color = balanceColor();
    label->alignment = Qt::AlignLeft | Qt::AlignVCenter;

    const QColor color = priceColor(lastPrice.price);
    auto *price = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::LastPrice,
                      QRectF(w + margin, top, w, height));
    price->text = lastPrice.price;
    price->color = color;
    price->alignment = Qt::AlignRight | Qt::AlignVCenter;

    auto *text = add(VxAskBidPaintStep::Text, VxAskBidPaintStep::LastPriceText,
                     QRectF(2 * w + margin, top, 1.5 * w, height));
    text->text = lastPrice.text;
    text->color = color;
    text->alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void VxSecurityAskBidPanelPrivate::render(QPainter &painter, const QVector<VxAskBidPaintStep> &steps)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const VxAskBidPaintStep &step : steps) {
        switch (step.kind) {
        case VxAskBidPaintStep::Fill:
            if (paints(step.brush))
                painter.fillRect(step.rect, step.brush);
            break;
        case VxAskBidPaintStep::Rounded:
            if (paints(step.brush)) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(step.brush);
                painter.drawRoundedRect(step.rect, step.radius, step.radius);
            }
            break;
        case VxAskBidPaintStep::Text:
            painter.setPen(step.color);
            painter.setFont(step.font);
            painter.drawText(step.rect, step.alignment, step.text);
            break;
        }
    }
}

QRectF VxSecurityAskBidPanelPrivate::levelArea(int row, bool cutToPrice, bool adjustForCurrent) const
{
    QRectF area(rowRects.at(row));
    if (cutToPrice)
        area.setWidth(2 * columnWidth);
    if (adjustForCurrent && currentRowShown()) {
        if (row == currentRow)
            area.setHeight(area.height() + 2 * margin);
        else if (row > currentRow)
            area.translate(0, 2 * margin);
    }
    return area;
}

// The current row is drawn 2 x margin taller, so when it lies above the
// middle the last-price row is drawn that much lower.
QRectF VxSecurityAskBidPanelPrivate::lastPriceArea(bool cutToPrice, bool adjustForCurrent) const
{
    QRectF area(lastPriceRect);
    if (cutToPrice)
        area.setWidth(2 * columnWidth);
    if (adjustForCurrent && currentRowShown() && currentRow < levels)
        area.translate(0, 2 * margin);
    return area;
}

QPointF VxSecurityAskBidPanelPrivate::toRowSpace(const QPoint &pos) const
{
    return QPointF(pos.x(), pos.y() - margin);
}

int VxSecurityAskBidPanelPrivate::rowAt(const QPointF &p, bool cutToPrice, bool adjustForCurrent) const
{
    for (int row = 0; row < rowRects.size(); ++row) {
        if (levelArea(row, cutToPrice, adjustForCurrent).contains(p))
            return row;
    }
    return -1;
}

int VxSecurityAskBidPanelPrivate::partAt(const QRectF &area, const QPointF &p) const
{
    return p.x() < area.left() + columnWidth ? 1 : 2;
}

void VxSecurityAskBidPanelPrivate::announce(int command, const VxSecurityAskBidData &record)
{
    if (pendingTimerId > 0)
        q->killTimer(pendingTimerId);
    pendingCommand = command;
    pendingRecord = record;
    pendingTimerId = q->startTimer(kAnnounceDelayMs);
}

// ---------------------------------------------------------------------------
// VxSecurityAskBidPanel

VxSecurityAskBidPanel::VxSecurityAskBidPanel(QWidget *parent)
    : QWidget(parent)
    , d(new VxSecurityAskBidPanelPrivate(this))
{
    setObjectName(QStringLiteral("VxSecurityAskBidPanel"));
    setAttribute(Qt::WA_Hover, true);
    d->book.clear();
    d->rowRects.clear();
    d->currentRow = 0;
    d->fillTestData();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    d->lastPrice.isAsk = -1;
    qRegisterMetaType<VxSecurityAskBidData>("VxSecurityAskBidData");
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxsecurityaskbidpanel.css"));
    installEventFilter(this);
}

VxSecurityAskBidPanel::~VxSecurityAskBidPanel() = default;

void VxSecurityAskBidPanel::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxSecurityAskBidPanel::setCodeLastAskBidInfo(const BookMap &book)
{
    d->book = book;
    for (auto it = d->book.begin(); it != d->book.end(); ++it) {
        if (samePrice(priceValue(it->price), 0.0))
            it->price = noPriceText();
    }
    d->getShowMap();
    d->layoutRows();
    d->refresh();
}

VxSecurityAskBidPanel::BookMap VxSecurityAskBidPanel::getCodeLastAskBidInfo() const
{
    return d->book;
}

void VxSecurityAskBidPanel::setLastPriceInfo(const VxSecurityAskBidData &data)
{
    d->lastPrice.price = data.price;
    d->lastPrice.text = data.text;
    d->refresh();
}

void VxSecurityAskBidPanel::setCodePrevClose(double prevClose)
{
    if (prevClose == d->prevClose)
        return;
    d->prevClose = prevClose;
    d->refresh();
}

double VxSecurityAskBidPanel::getCodePrevClose() const
{
    return d->prevClose;
}

void VxSecurityAskBidPanel::setAskBidPricesCounts(int count)
{
    // The book holds ten levels per side.
    if (count <= 0 || count > kBookLevels || count == d->levels)
        return;
    d->levels = count;
    d->getShowMap();
    d->layoutRows();
    d->refresh();
}

int VxSecurityAskBidPanel::getAskBidPricesCounts() const
{
    return d->levels;
}

void VxSecurityAskBidPanel::setBarSelectable(bool selectable)
{
    d->barsSelectable = selectable;
    d->layoutRows();
    d->refresh();
}

void VxSecurityAskBidPanel::setShowLastPrice(bool show)
{
    if (d->lastPriceShowFlag != 0 || show == d->lastPriceShown)
        return;
    d->lastPriceShown = show;
    d->refresh();
}

void VxSecurityAskBidPanel::setLastPriceShow(bool show)
{
    setShowLastPrice(show);
}

bool VxSecurityAskBidPanel::showLastPrice() const
{
    return d->lastPriceShown;
}

void VxSecurityAskBidPanel::setLastPriceShowFlag(int flag)
{
    d->lastPriceShowFlag = flag;
    if (flag == 1)
        d->lastPriceShown = true;
    else if (flag == 2)
        d->lastPriceShown = false;
    d->refresh();
}

void VxSecurityAskBidPanel::setCurIndex(int index)
{
    const int row = index >= 1 ? index - 1 : -1;
    if (row == d->currentRow)
        return;
    d->currentRow = row;
    d->refresh();
}

int VxSecurityAskBidPanel::getCurIndex() const
{
    return d->currentRow;
}

void VxSecurityAskBidPanel::changeAskBidCurrentIndex(bool down)
{
    if (!d->hasCurrentRow())
        return;
    const int rows = d->rowCount();
    d->currentRow = ((d->currentRow + (down ? 1 : -1)) % rows + rows) % rows;
    d->refresh();
}

VxSecurityAskBidData VxSecurityAskBidPanel::getCurrentPriceInfo() const
{
    if (!d->hasCurrentRow()) {
        VxSecurityAskBidData none;
        none.price = QStringLiteral("0");
        return none;
    }
    return d->showMap.value(d->currentRow);
}

void VxSecurityAskBidPanel::setDishShowType(int type)
{
    if (type == d->dishType)
        return;
    d->dishType = type;
    d->refresh();
}

int VxSecurityAskBidPanel::dishShowType() const
{
    return d->dishType;
}

void VxSecurityAskBidPanel::setPainterFont(int pixelSize)
{
    if (pixelSize == d->fontPixelSize)
        return;
    d->fontPixelSize = pixelSize;
    d->refresh();
}

int VxSecurityAskBidPanel::painterFont() const
{
    return d->fontPixelSize;
}

void VxSecurityAskBidPanel::setCurrentMargins(double margin)
{
    if (margin == d->margin)
        return;
    d->margin = margin;
    d->layoutRows();
    d->refresh();
}

double VxSecurityAskBidPanel::currentMargins() const
{
    return d->margin;
}

void VxSecurityAskBidPanel::setBrushColor(const QBrush &brush)
{
    if (brush == d->brush)
        return;
    d->brush = brush;
    d->refresh();
}

QBrush VxSecurityAskBidPanel::brushColor() const
{
    return d->brush;
}

#define VX_ASKBID_COLOR_PROPERTY(getter, setter, member) \
    void VxSecurityAskBidPanel::setter(const QColor &color) \
    {                                                      \
        if (color == d->member)                            \
            return;                                        \
        d->member = color;                                 \
        d->refresh();                                      \
    }                                                      \
    QColor VxSecurityAskBidPanel::getter() const           \
    {                                                      \
        return d->member;                                  \
    }

VX_ASKBID_COLOR_PROPERTY(panelBgColor, setPanelBgColor, panelBg)
VX_ASKBID_COLOR_PROPERTY(upColor, setUpColor, up)
VX_ASKBID_COLOR_PROPERTY(downColor, setDownColor, down)
VX_ASKBID_COLOR_PROPERTY(lastPriceColor, setLastPriceColor, lastPriceBg)
VX_ASKBID_COLOR_PROPERTY(buyColor, setBuyColor, buy)
VX_ASKBID_COLOR_PROPERTY(sellColor, setSellColor, sell)

#undef VX_ASKBID_COLOR_PROPERTY

void VxSecurityAskBidPanel::setHoverable(bool hoverable)
{
    d->hoverable = hoverable;
    d->refresh();
}

void VxSecurityAskBidPanel::updateBidAskPrice(int key, float price, int volume)
{
    auto it = d->book.find(key);
    if (it == d->book.end())
        return;
    bool changed = false;
    if (float(priceValue(it->price)) != price) {
        if (samePrice(price, 0.0)) {
            it->price = noPriceText();
        } else {
            // Keep the precision the book shows for this level (or any level).
            int decimals = decimalsOf(it->price);
            for (auto other = d->book.cbegin(); decimals < 0 && other != d->book.cend(); ++other) {
                if (!samePrice(priceValue(other->price), 0.0))
                    decimals = decimalsOf(other->price);
            }
            it->price = QString::number(double(price), 'f', decimals < 0 ? 2 : decimals);
        }
        changed = true;
    }
    if (it->volume != volume) {
        it->volume = volume;
        changed = true;
    }
    if (!changed)
        return;
    d->getShowMap();
    d->refresh();
}

bool VxSecurityAskBidPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::HoverLeave) {
            d->hoverRow = -1;
            d->hoverPart = 0;
            update();
        } else if (event->type() == QEvent::HoverMove) {
            const QPoint pos = static_cast<QHoverEvent *>(event)->pos();
            if (pos != QPoint(0, 0) && !d->rowRects.isEmpty()) {
                const QPointF p = d->toRowSpace(pos);
                const bool adjust = d->currentRowShown();
                const QRectF last =
                    d->lastPriceArea(!(adjust && d->currentRow >= d->levels), adjust);
                if (last.contains(p)) {
                    d->hoverRow = kLastPriceRow;
                    d->hoverPart = d->partAt(last, p);
                } else {
                    const int row = d->rowAt(p, true, adjust);
                    if (row >= 0) {
                        d->hoverRow = row;
                        d->hoverPart = d->partAt(d->levelArea(row, true, adjust), p);
                    }
                }
                update();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VxSecurityAskBidPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    VxSecurityAskBidPanelPrivate::render(painter, d->paintSteps());
}

void VxSecurityAskBidPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->size().isValid()) {
        d->layoutRows();
        d->refresh();
    }
}

void VxSecurityAskBidPanel::mousePressEvent(QMouseEvent *event)
{
    if (d->hasCurrentRow()) {
        const int row = d->rowAt(d->toRowSpace(event->pos()), false, d->currentRowShown());
        if (row >= 0)
            d->currentRow = row;
    }
    QWidget::mousePressEvent(event);
}

void VxSecurityAskBidPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!d->hasCurrentRow() && d->barsSelectable) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if ((d->pendingTimerId > 0 && d->pendingCommand == BarDoubleClickedCommand)
        || event->pos() == QPoint(0, 0))
        return;

    const QPointF p = d->toRowSpace(event->pos());
    if (d->barsSelectable) {
        const bool adjust = d->currentRowShown();
        const QRectF last = d->lastPriceArea(false, adjust);
        if (last.contains(p)) {
            d->announce(d->partAt(last, p) == 1 ? ClickedCommand : PriceInfoCommand, d->lastPrice);
        } else {
            const int row = d->rowAt(p, false, adjust);
            if (row >= 0) {
                const int part = d->partAt(d->levelArea(row, false, adjust), p);
                d->currentRow = row;
                d->refresh();
                d->announce(part == 1 ? ClickedCommand : PriceInfoCommand, getCurrentPriceInfo());
            }
        }
    } else {
        const QRectF last(d->lastPriceRect);
        if (last.contains(p)) {
            if (d->partAt(last, p) == 1) {
                d->announce(ClickedCommand, d->lastPrice);
            } else {
                emit signalCurrentPriceInfo(d->lastPrice);
                d->announce(PriceInfoCommand, d->lastPrice);
            }
        } else {
            const int row = d->rowAt(p, true, false);
            if (row >= 0) {
                const int part = d->partAt(d->levelArea(row, true, false), p);
                // The level under the pointer, also when no row is current.
                d->announce(part == 1 ? ClickedCommand : PriceInfoCommand, d->showMap.value(row));
            }
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void VxSecurityAskBidPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (d->hasCurrentRow() && event->button() == Qt::LeftButton) {
        const int row = d->rowAt(d->toRowSpace(event->pos()), false, d->currentRowShown());
        if (row >= 0 && row == d->currentRow)
            d->announce(BarDoubleClickedCommand, getCurrentPriceInfo());
    }
    QWidget::mouseDoubleClickEvent(event);
}

void VxSecurityAskBidPanel::keyPressEvent(QKeyEvent *event)
{
    if (!d->hasCurrentRow()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const int rows = d->rowCount();
        const int step = event->key() == Qt::Key_Down ? 1 : -1;
        d->currentRow = ((d->currentRow + step) % rows + rows) % rows;
        emit signalCurrentPriceInfo(getCurrentPriceInfo());
        d->refresh();
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void VxSecurityAskBidPanel::timerEvent(QTimerEvent *event)
{
    if (d->pendingTimerId <= 0 || event->timerId() != d->pendingTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    killTimer(d->pendingTimerId);
    d->pendingTimerId = 0;
    const int command = d->pendingCommand;
    const VxSecurityAskBidData record = d->pendingRecord;
    d->pendingCommand = NoCommand;
    d->pendingRecord = VxSecurityAskBidData();
    switch (command) {
    case PriceInfoCommand:
        emit signalCurrentPriceInfo(record);
        break;
    case ClickedCommand:
        emit signalCurrentClicked(record);
        break;
    case BarDoubleClickedCommand:
        emit signalPanelBarClicked(kBarClickedCommand, record);
        break;
    default:
        break;
    }
}
