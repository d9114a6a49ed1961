#pragma once

#include "../vxmainframe_global.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// The small, exact rules of the layout engine, free of widgets so that they
// can be checked on their own: id numbers, placement scaling, snapping,
// drop bands, resize bands and the ids of custom menus and copies.
namespace LayoutMath {

// The number after the last "#" of an id (the whole text when there is no
// "#"), 0 when it is not a decimal number.
VXMAINFRAME_EXPORT int idSuffixNumber(const QString &id);
// The text before the first "#" (the whole text without "#").
VXMAINFRAME_EXPORT QString menuPartOfId(const QString &id);
// Cuts at the last "#", then keeps what follows the last "#" of the rest.
VXMAINFRAME_EXPORT QString pluginIdFromInstanceId(const QString &instanceId);
// An id of a layout copied under newMenuId: newMenuId followed by the old
// id from its first "#" on (an id without "#" follows newMenuId whole).
VXMAINFRAME_EXPORT QString copiedId(const QString &newMenuId, const QString &oldId);

// Splitter area keys in numeric order ("2" before "10"); keys that are not
// numbers follow in text order.
VXMAINFRAME_EXPORT QStringList numericKeyOrder(const QStringList &keys);

// "%1,%2,%3,%4" of left, top, width, height, and back (anything but four
// pieces gives the null rectangle; a piece that is not a number reads 0).
VXMAINFRAME_EXPORT QString geometryText(const QRect &rect);
VXMAINFRAME_EXPORT QRect geometryFromText(const QString &text);
// "3,0,5" for a list, and back (pieces that are not numbers read 0).
VXMAINFRAME_EXPORT QString joinInts(const QList<int> &list);
VXMAINFRAME_EXPORT QList<int> splitInts(const QString &text);

// A free container's saved rectangle scaled from the page size it was
// taken in (savedWidth x savedHeight) to the window's present size, placed
// at the window's global origin, with the corrections for offsets that
// scale down to nothing. Integer arithmetic, multiplying first.
VXMAINFRAME_EXPORT QRect placeFloatingContainer(const QRect &saved, int savedWidth, int savedHeight,
                                                const QSize &window, const QPoint &origin);

// Lines every 50 pixels across a window of the given corners.
VXMAINFRAME_EXPORT QVector<QLine> snapLines(const QPoint &topLeft, const QPoint &bottomRight,
                                            int width, int height);

// Snapping of a dragged floating dock: "near" is a difference below 15
// pixels. Each axis snaps once; the first matching rule fixes it.
constexpr int kSnapDistance = 15;
inline bool isNear(int a, int b) { return qAbs(a - b) < kSnapDistance; }
struct SnapInput
{
    QPoint target;            // wanted top-left of the dock
    QSize size;               // the dock's size
    bool hasMainWindow = false;
    QPoint mainTopLeft;       // the window's corners, global
    QPoint mainBottomRight;
    QList<QRect> others;      // other docks, in container-id order
    QVector<QLine> lines;     // grid lines, global
};
VXMAINFRAME_EXPORT QPoint snapDockPosition(const SnapInput &in);

// Drop hit test of a splitter area: the global rectangle from the top-left
// moved down by the 30-pixel title band to the bottom-right, inclusive.
constexpr int kTitleBand = 30;
VXMAINFRAME_EXPORT bool isInDropArea(const QPoint &globalTopLeft, const QPoint &globalBottomRight,
                                     const QPoint &pos);
// Whether a drop lands before the area (the area's centre lies beyond it).
inline bool dropsBefore(int areaCentre, int pos) { return areaCentre > pos; }

// The resize band of a floating dock under a point (0 when none).
enum ResizeBand { BandNone = 0, BandLeft = 1, BandBottomLeft = 2, BandBottom = 4,
                  BandBottomRight = 5, BandRight = 6 };
VXMAINFRAME_EXPORT int dockResizeBand(int x, int y, int width, int height, int edgeWidth,
                                      int edgeHeight);

// Ids of a new custom menu: one above the largest of 1000000 and every
// existing id, one above the largest of 1 and every existing site.
VXMAINFRAME_EXPORT QString nextCustomMenuId(const QStringList &existingIds);
VXMAINFRAME_EXPORT QString nextCustomMenuSite(const QStringList &existingSites);

// Centres a frame of the given size on an area (integer halves).
VXMAINFRAME_EXPORT QPoint centredIn(const QRect &area, const QSize &frame);

} // namespace LayoutMath
