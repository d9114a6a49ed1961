#include "commonpdf.h"

#include <TradeUtils/tradeutils.h>

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>

#include <cmath>

CommonPdf *CommonPdf::instance()
{
    static CommonPdf pdf;
    return &pdf;
}

CommonPdf::CommonPdf()
{
    // The Chinese font of the table, with a CJK fallback on Linux.
    m_font.setFamily(QStringLiteral("Microsoft Yahei"));
    if (!QFontDatabase().families().contains(m_font.family()))
        m_font.setFamily(QStringLiteral("Noto Sans CJK SC"));
    m_font.setPixelSize(30);
    m_font.setWeight(50);
    m_font.setItalic(false);
}

void CommonPdf::calcSizeNeeded(int pageWidth, QList<QStringList> &rows, QList<int> &widths, QList<int> &heights,
                               int &tableWidth)
{
    QFontMetrics fm(m_font);
    const int h = fm.height();
    const int n = rows.isEmpty() ? 0 : rows.first().size();
    widths = QVector<int>(n, 0).toList();
    heights.clear();
    QList<QList<int>> measured;
    for (const QStringList &row : qAsConst(rows)) {
        QList<int> line;
        for (int c = 0; c < row.size(); ++c) {
            const int w = fm.horizontalAdvance(row.at(c));
            line << w;
            if (c < n)
                widths[c] = qMax(widths[c], w);
        }
        measured << line;
        heights << h;
    }
    auto total = [&] {
        int t = 1;
        for (int w : qAsConst(widths))
            t += w + 5;
        return t;
    };
    tableWidth = total();
    qDebug() << "columnWidthList = " << widths << "tableWidth = " << tableWidth << ", pageWidth = " << pageWidth;
    if (n > 0 && tableWidth > pageWidth) {
        int sum = 0;
        for (int w : qAsConst(widths))
            sum += w;
        const int gaps = 5 * n + 1;
        const int room = qMax(1, pageWidth - gaps);
        const int f = qMax(1, int(std::ceil(double(sum) / room)));
        int newSum = 0;
        for (int &w : widths) {
            w /= f;
            newSum += w;
        }
        const int spare = (pageWidth - newSum - gaps) / n;
        for (int &w : widths)
            w += qMax(0, spare);
        qDebug() << " after adjust, columnWidthList = " << widths;
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size() && c < n; ++c) {
                const int w = measured.at(r).at(c);
                // A column of width 0 cannot take text: leave the cell alone.
                if (widths.at(c) <= 0 || w <= widths.at(c))
                    continue;
                const int t = w / widths.at(c);
                QString text = rows[r][c];
                const int len = qMax(1, text.size() / (t + 1));
                for (int k = t; k >= 1; --k) {
                    const int pos = k * len + (k - 1);
                    if (pos < text.size())
                        text.insert(pos, QLatin1Char('\n'));
                }
                rows[r][c] = text;
                heights[r] = qMax(heights.at(r), (t + 1) * (h + 2) - 2);
            }
        }
    } else if (n > 0) {
        const int extra = (pageWidth - tableWidth) / n;
        if (extra > 0)
            for (int &w : widths)
                w += extra;
    }
    tableWidth = total();
}

int CommonPdf::drawTitle(QPainter *painter, const PdfTitleCfg &title, int pageWidth)
{
    painter->save();
    painter->setOpacity(title.opacity);
    int w = 0;
    int h = 0;
    const int type = title.content.userType();
    if (type == QMetaType::QString) {
        QFont f = painter->font();
        f.setFamily(title.font.family());
        if (title.font.pixelSize() > 0)
            f.setPixelSize(title.font.pixelSize());
        painter->setFont(f);
        QFontMetrics fm(f);
        const QString text = title.content.toString();
        w = fm.horizontalAdvance(text);
        h = fm.height();
        const int x = title.alignment == 1 ? (pageWidth - w) / 2 : title.alignment == 2 ? pageWidth - w : 0;
        painter->drawText(QRect(x, 0, w, h), text);
    } else if (type == QMetaType::QPixmap) {
        const QPixmap pixmap = title.content.value<QPixmap>();
        w = pixmap.width();
        h = pixmap.height();
        const int x = title.alignment == 1 ? (pageWidth - w) / 2 : title.alignment == 2 ? pageWidth - w : 0;
        painter->drawPixmap(QRect(x, 0, w, h), pixmap);
    }
    painter->restore();
    return h;
}

int CommonPdf::drawWaterMark(QPainter *painter, const PdfWaterMarkCfg &mark, int pageWidth, int pageHeight)
{
    if (mark.content.isNull())
        return -1;
    const int type = mark.content.userType();
    const bool text = type == QMetaType::QString;
    const bool picture = type == QMetaType::QPixmap;
    if (!text && !picture) {
        qDebug() << "Unsupported watermark type" << mark.content.typeName();
        return -1;
    }
    // An empty text draws nothing, and a zero-size mark would never tile.
    if (text && mark.content.toString().isEmpty())
        return -1;
    painter->save();
    painter->setOpacity(0.2);
    int mw = 0;
    int mh = 0;
    QPixmap pixmap;
    if (text) {
        QFont f = painter->font();
        f.setPixelSize(72);
        f.setWeight(75);
        painter->setFont(f);
        QFontMetrics fm(f);
        mw = fm.horizontalAdvance(mark.content.toString());
        mh = fm.height();
    } else {
        pixmap = mark.content.value<QPixmap>();
        mw = pixmap.width();
        mh = pixmap.height();
    }
    if (mw <= 0 || mh <= 0) {
        painter->restore();
        return -1;
    }
    const int margin = m_margin - 5;
    int l = 5, r = 5, t = 5, b = 5;
    switch (mark.area) {
    case 1: l = margin; r = margin; t = 0; b = 0; break;
    case 2: l = 0; r = 0; t = margin; b = margin; break;
    case 3: l = r = t = b = margin; break;
    default: break;
    }
    const int W = pageWidth + l + r;
    const int H = pageHeight + t + b;
    const int x0 = -l;
    const int y0 = -t;
    QList<QPoint> boxes;
    if (mark.positions != 0) {
        const int xs[] = {x0, x0 + (W - mw) / 2, x0 + W - mw};
        const int ys[] = {y0, y0 + (H - mh) / 2, y0 + H - mh};
        for (int bit = 0; bit < 9; ++bit)
            if (mark.positions & (1 << bit))
                boxes << QPoint(xs[bit % 3], ys[bit / 3]);
    } else {
        const int left = x0;
        const int right = x0 + W;
        int x = left;
        int y = y0;
        while (y + mh < H + y0) {
            if (x > left && x <= right)
                boxes << QPoint(x, y);
            const int x2 = x - mw + W;
            if (x2 <= right) {
                x = x2;
            } else {
                x = x - mw;
                y += mh;
            }
        }
    }
    for (const QPoint &p : qAsConst(boxes)) {
        if (text)
            painter->drawText(QRect(p, QSize(mw, mh)), mark.content.toString());
        else
            painter->drawPixmap(QRect(p, QSize(mw, mh)), pixmap);
    }
    painter->restore();
    return 0;
}

int CommonPdf::exportTable(const Table2PDFTaskItem &task)
{
    QFile file(task.fileName);
    if (task.rows.isEmpty() || !file.open(QIODevice::WriteOnly))
        return -1;
    QPdfWriter writer(&file);
    writer.setResolution(m_resolution);
    const double mm = double(m_margin) / m_resolution * 25.4;
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(mm, mm, mm, mm),
                                     QPageLayout::Millimeter));
    QList<QStringList> rows = task.rows;
    QList<int> widths;
    QList<int> heights;
    int tableWidth = 0;
    calcSizeNeeded(writer.width(), rows, widths, heights, tableWidth);
    QPainter painter(&writer);
    QFont f = painter.font();
    f.setFamily(m_font.family());
    f.setPixelSize(m_font.pixelSize());
    f.setWeight(m_font.weight() >= 58 ? 75 : 50);
    f.setItalic(m_font.style() != QFont::StyleNormal);
    painter.setFont(f);
    QPen pen = painter.pen();
    pen.setWidth(1);
    painter.setPen(pen);
    const int pageW = writer.width();
    const int pageH = writer.height();
    const int n = widths.size();
    auto columnX = [&](int k) {
        int x = 3;
        for (int i = 0; i < k; ++i)
            x += widths.at(i) + 5;
        return x;
    };
    auto ruleX = [&](int k) { return columnX(k) - 2; };
    int pageTop = 0;
    int lastRule = 0;
    auto rule = [&](int y) {
        painter.drawLine(0, y, tableWidth, y);
        lastRule = y;
    };
    auto verticals = [&] {
        for (int k = 0; k <= n; ++k)
            painter.drawLine(ruleX(k), pageTop, ruleX(k), lastRule);
    };
    const QStringList header = rows.takeFirst();
    const int headerHeight = heights.takeFirst();
    auto drawHeader = [&](int y) {
        if (task.headerColor.isValid())
            painter.fillRect(QRect(0, y, tableWidth, headerHeight), task.headerColor);
        for (int c = 0; c < n && c < header.size(); ++c)
            painter.drawText(QRect(columnX(c), y, widths.at(c), headerHeight), header.at(c));
        rule(y + headerHeight + 2);
        return y + headerHeight + 5;
    };
    drawWaterMark(&painter, task.waterMark, pageW, pageH);
    int top = 0;
    if (task.title.isShow)
        top = drawTitle(&painter, task.title, pageW) + 25;
    pageTop = top;
    rule(top);
    int y = drawHeader(top + 3);
    for (int r = 0; r < rows.size(); ++r) {
        const int h = heights.at(r);
        if (y + h > pageH) {
            verticals();
            writer.newPage();
            drawWaterMark(&painter, task.waterMark, pageW, pageH);
            top = 0;
            if (task.title.isShow && task.title.isRepeat)
                top = drawTitle(&painter, task.title, pageW) + 25;
            pageTop = top;
            rule(top);
            y = top + 3;
            if (task.repeatHeader)
                y = drawHeader(y);
        }
        if (rows.at(r).size() == n)
            for (int c = 0; c < n; ++c)
                painter.drawText(QRect(columnX(c), y, widths.at(c), h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 rows.at(r).at(c));
        rule(y + h + 2);
        y += h + 5;
    }
    verticals();
    painter.end();
    file.close();
    return 0;
}

int TradeUtils::ExportTable2Pdf(const Table2PDFTaskItem &task)
{
    return CommonPdf::instance()->exportTable(task);
}
