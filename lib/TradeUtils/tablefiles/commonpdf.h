#pragma once

#include <TradeUtils/tradeutilsdefine.h>

#include <QFont>
#include <QObject>

class QPainter;

// Table prints to PDF: A4 landscape at 300 dpi, fitted columns, repeated
// header and title, watermark.
class TRADEUTILS_EXPORT CommonPdf : public QObject
{
public:
    static CommonPdf *instance();

    int exportTable(const Table2PDFTaskItem &task);
    void calcSizeNeeded(int pageWidth, QList<QStringList> &rows, QList<int> &columnWidths, QList<int> &rowHeights,
                        int &tableWidth);
    int drawWaterMark(QPainter *painter, const PdfWaterMarkCfg &mark, int pageWidth, int pageHeight);
    QFont tableFont() const { return m_font; }

private:
    CommonPdf();
    int drawTitle(QPainter *painter, const PdfTitleCfg &title, int pageWidth);

    int m_resolution = 300;
    int m_margin = 100;
    QFont m_font;
};
