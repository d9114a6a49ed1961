#include "layoutmath.h"

#include <algorithm>

namespace LayoutMath {

int idSuffixNumber(const QString &id)
{
    const int hash = id.lastIndexOf(QLatin1Char('#'));
    bool ok = false;
    const int n = id.mid(hash + 1).toInt(&ok, 10);
    return ok ? n : 0;
}

QString menuPartOfId(const QString &id)
{
    const int hash = id.indexOf(QLatin1Char('#'));
    return hash < 0 ? id : id.left(hash);
}

QString pluginIdFromInstanceId(const QString &instanceId)
{
    const int last = instanceId.lastIndexOf(QLatin1Char('#'));
    if (last < 0)
        return instanceId;
    const QString rest = instanceId.left(last);
    return rest.mid(rest.lastIndexOf(QLatin1Char('#')) + 1);
}

QString copiedId(const QString &newMenuId, const QString &oldId)
{
    const int hash = oldId.indexOf(QLatin1Char('#'));
    return hash < 0 ? newMenuId + oldId : newMenuId + oldId.mid(hash);
}

QStringList numericKeyOrder(const QStringList &keys)
{
    QStringList sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        bool okA = false, okB = false;
        const qlonglong na = a.toLongLong(&okA, 10);
        const qlonglong nb = b.toLongLong(&okB, 10);
        if (okA && okB)
            return na < nb;
        if (okA != okB)
            return okA;
        return a < b;
    });
    return sorted;
}

QString geometryText(const QRect &rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect geometryFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

QString joinInts(const QList<int> &list)
{
    QStringList parts;
    parts.reserve(list.size());
    for (int v : list)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QList<int> splitInts(const QString &text)
{
    QList<int> out;
    for (const QString &piece : text.split(QLatin1Char(',')))
        out << piece.toInt();
    return out;
}

QRect placeFloatingContainer(const QRect &saved, int savedWidth, int savedHeight, const QSize &window,
                             const QPoint &origin)
{
    if (savedWidth == 0 || savedHeight == 0)
        return QRect();
    const qint64 ww = window.width(), wh = window.height();
    const int x = saved.x(), y = saved.y();
    int left = x < 0 ? origin.x() : origin.x() + int(qint64(x) * ww / savedWidth);
    int top = y < 0 ? origin.y() : origin.y() + int(qint64(y) * wh / savedHeight);
    int width = int(qint64(saved.width()) * ww / savedWidth);
    int height = int(qint64(saved.height()) * wh / savedHeight);
    if (x > 0 && left == origin.x()) {
        left = origin.x() + x;
        width -= 2 * x;
    }
    if (y > 0 && top == origin.y()) {
        top = origin.y() + y;
        height -= 2 * y;
    }
    return QRect(left, top, width, height);
}

QVector<QLine> snapLines(const QPoint &topLeft, const QPoint &bottomRight, int width, int height)
{
    QVector<QLine> lines;
    for (int a = 50; a < width; a += 50)
        lines.append(QLine(topLeft.x() + a, topLeft.y(), topLeft.x() + a, bottomRight.y()));
    for (int b = 50; b < height; b += 50)
        lines.append(QLine(topLeft.x(), topLeft.y() + b, bottomRight.x(), topLeft.y() + b));
    return lines;
}

QPoint snapDockPosition(const SnapInput &in)
{
    QPoint t = in.target;
    const int w = in.size.width(), h = in.size.height();
    bool fx = false, fy = false;
    if (in.hasMainWindow) {
        const QPoint tl = in.mainTopLeft, br = in.mainBottomRight;
        if (isNear(tl.x(), t.x())) { t.setX(tl.x() + 1); fx = true; }
        if (isNear(tl.y(), t.y())) { t.setY(tl.y() + 1); fy = true; }
        if (!fx && isNear(t.x() + w, br.x())) { t.setX(br.x() - w - 1); fx = true; }
        if (!fy && isNear(t.y() + h, br.y())) { t.setY(br.y() - h - 1); fy = true; }
        if (fx && fy)
            return t;
    }
    for (const QRect &g : in.others) {
        if (!fx) {
            if (isNear(g.right(), t.x())) { t.setX(g.right() + 1); fx = true; }
        }
        if (!fy) {
            if (isNear(g.bottom(), t.y())) { t.setY(g.bottom() + 1); fy = true; }
        }
        if (!fx && isNear(t.x() + w, g.left())) { t.setX(g.left() - w - 1); fx = true; }
        if (!fy && isNear(t.y() + h, g.top())) { t.setY(g.top() - h - 1); fy = true; }
        if (!fx) {
            if (isNear(g.left(), t.x())) { t.setX(g.left()); fx = true; }
            else if (isNear(t.x() + w, g.right())) { t.setX(g.right() - w); fx = true; }
        }
        if (!fy) {
            if (isNear(g.top(), t.y())) { t.setY(g.top()); fy = true; }
            else if (isNear(t.y() + h, g.bottom())) { t.setY(g.bottom() - h); fy = true; }
        }
    }
    if (fx && fy)
        return t;
    for (const QLine &line : in.lines) {
        if (line.x1() == line.x2() && !fx) {
            const int x = line.x1();
            if (isNear(x, t.x())) { t.setX(x + 1); fx = true; }
            else if (isNear(t.x() + w, x)) { t.setX(x - w - 1); fx = true; }
        } else if (line.y1() == line.y2() && !fy) {
            const int y = line.y1();
            if (isNear(y, t.y())) { t.setY(y + 1); fy = true; }
            else if (isNear(t.y() + h, y)) { t.setY(y - h - 1); fy = true; }
        }
    }
    return t;
}

bool isInDropArea(const QPoint &globalTopLeft, const QPoint &globalBottomRight, const QPoint &pos)
{
    const int top = globalTopLeft.y() + kTitleBand;
    return pos.x() >= globalTopLeft.x() && pos.x() <= globalBottomRight.x() && pos.y() >= top
           && pos.y() <= globalBottomRight.y();
}

int dockResizeBand(int x, int y, int width, int height, int m1, int m2)
{
    const int dy = height - y, dx = width - x;
    if (qAbs(x) <= m1 && qAbs(dy) > m2)
        return BandLeft;
    if (qAbs(x) <= m1 && qAbs(dy) <= m2)
        return BandBottomLeft;
    if (qAbs(dy) <= m2 && qAbs(dx) <= m1)
        return BandBottomRight;
    if (dy <= m2 / 2 && y - height <= m2)
        return BandBottom;
    if (qAbs(dx) <= m1 / 2 && qAbs(dy) > m2)
        return BandRight;
    return BandNone;
}

static QString nextAbove(const QStringList &values, qlonglong floor)
{
    qlonglong top = floor;
    for (const QString &v : values) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok, 10);
        if (ok && n > top)
            top = n;
    }
    return QString::number(top + 1);
}

QString nextCustomMenuId(const QStringList &existingIds) { return nextAbove(existingIds, 1000000); }
QString nextCustomMenuSite(const QStringList &existingSites) { return nextAbove(existingSites, 1); }

QPoint centredIn(const QRect &area, const QSize &frame)
{
    return QPoint(area.x() + (area.width() - frame.width()) / 2,
                  area.y() + (area.height() - frame.height()) / 2);
}

} // namespace LayoutMath
