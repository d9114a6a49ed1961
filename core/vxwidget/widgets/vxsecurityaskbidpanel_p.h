#pragma once

// Internals of VxSecurityAskBidPanel. The painting is first described as a
// list of drawing steps and then drawn, so that rows, texts and colours can
// be checked without reading pixels.

#include "vxsecurityaskbidpanel.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QVector>

class QPainter;

struct VXWIDGET_EXPORT VxAskBidPaintStep
{
    enum Kind { Fill, Rounded, Text };
    enum Role {
        Background,
        CurrentRow,
        Hover,
        Badge,
        Label,
        LevelNumber,
        Price,
        Volume,
        LastPriceRow,
        Separator,
        LastPriceLabel,
        LastPrice,
        LastPriceText,
    };

    Kind kind = Fill;
    Role role = Background;
    int row = -1;        // row index, 100 for the last-price row, -1 for the panel
    QRectF rect;
    QBrush brush;        // Fill / Rounded
    qreal radius = 0;    // Rounded
    QColor color;        // Text
    QString text;        // Text
    int alignment = 0;   // Text
    QFont font;          // Text
};

class VXWIDGET_EXPORT VxSecurityAskBidPanelPrivate
{
public:
    explicit VxSecurityAskBidPanelPrivate(VxSecurityAskBidPanel *panel);

    static VxSecurityAskBidPanelPrivate *get(VxSecurityAskBidPanel *panel) { return panel->d.get(); }

    bool hasCurrentRow() const { return currentRow >= 0; }
    int rowCount() const { return 2 * levels; }
    // The current row is drawn as such (and shifts the rows after it).
    bool currentRowShown() const;

    void fillTestData();
    void getShowMap();
    void layoutRows();
    void refresh();

    QColor balanceColor() const;
    QColor priceColor(const QString &priceText) const;
    QString levelText(int level) const;

    // The whole panel as drawing steps, in painting order.
    QVector<VxAskBidPaintStep> paintSteps() const;
    static void render(QPainter &painter, const QVector<VxAskBidPaintStep> &steps);

    // Hit areas, in the coordinates of the painted rows (see toRowSpace).
    QRectF levelArea(int row, bool cutToPrice, bool adjustForCurrent) const;
    QRectF lastPriceArea(bool cutToPrice, bool adjustForCurrent) const;
    // The painted rows start one margin below the top of the widget.
    QPointF toRowSpace(const QPoint &pos) const;
    int rowAt(const QPointF &p, bool cutToPrice, bool adjustForCurrent) const;
    int partAt(const QRectF &area, const QPointF &p) const;

    void announce(int command, const VxSecurityAskBidData &record);

    VxSecurityAskBidPanel *q;

    VxSecurityAskBidPanel::BookMap book;
    VxSecurityAskBidPanel::BookMap showMap;
    int levels = 10;
    int currentRow = 0;
    int hoverRow = -1;
    int hoverPart = -1;
    int rowHeight = 0;
    int columnWidth = 0;
    QList<QRect> rowRects;
    QRect lastPriceRect;
    QRectF currentRowRect;
    VxSecurityAskBidData lastPrice;
    double prevClose = 15.1;
    bool barsSelectable = true;
    bool lastPriceShown = true;
    int lastPriceShowFlag = 0;
    bool hoverable = false;
    int dishType = 0;
    int fontPixelSize = 12;
    double margin = 12.0;
    int pendingCommand = 0;
    int pendingTimerId = -1;
    VxSecurityAskBidData pendingRecord;

    QBrush brush;
    QColor panelBg;
    QColor up;
    QColor down;
    QColor lastPriceBg;
    QColor buy;
    QColor sell;

private:
    void drawPanel(QVector<VxAskBidPaintStep> &steps) const;
    void drawNormalPanel(QVector<VxAskBidPaintStep> &steps) const;
    void drawBackground(QVector<VxAskBidPaintStep> &steps) const;
    void drawRows(QVector<VxAskBidPaintStep> &steps, bool withCurrent) const;
    void drawLevelRow(QVector<VxAskBidPaintStep> &steps, int row, qreal top, qreal height,
                      bool isCurrent) const;
    void drawMiddleRow(QVector<VxAskBidPaintStep> &steps, qreal top, qreal height) const;
};
