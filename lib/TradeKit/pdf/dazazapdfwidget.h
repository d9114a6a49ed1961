#pragma once

// A PDF viewer: one page at a time in a scroll area, zoom with Ctrl and the
// wheel, page flips at the scroll ends; a message replaces the page when a
// document cannot be shown. Rendering goes through a small document layer
// over MuPDF.

#include <TradeKit/tradekit_global.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;
class QStackedWidget;
class DazazaPdfPage;
struct DazazaPdfDocumentData;

class TRADEKIT_EXPORT DazazaPdfDocument
{
public:
    ~DazazaPdfDocument();
    // Null when any step fails.
    static std::unique_ptr<DazazaPdfDocument> openFile(const QString &path);
    static std::unique_ptr<DazazaPdfDocument> openMemory(const QByteArray &data);

    int pageCount() const;
    // A new page belonging to this document, or null.
    DazazaPdfPage *page(int index);
    void releasePage(DazazaPdfPage *page);

private:
    DazazaPdfDocument();
    std::unique_ptr<DazazaPdfDocumentData> d;
    QList<DazazaPdfPage *> m_pages;
    friend class DazazaPdfPage;
};

class TRADEKIT_EXPORT DazazaPdfPage
{
public:
    // Larger renders fail like any render error.
    static constexpr qint64 MaxRenderPixels = 100000000;

    QImage render(float scaleX, float scaleY, float rotation) const;

private:
    DazazaPdfPage(DazazaPdfDocument *document, void *page, void *list);
    ~DazazaPdfPage();
    DazazaPdfDocument *m_document;
    void *m_page;
    void *m_list;
    friend class DazazaPdfDocument;
};

class TRADEKIT_EXPORT DazazaPdfWidget : public QWidget
{
public:
    explicit DazazaPdfWidget(QWidget *parent = nullptr);
    ~DazazaPdfWidget() override;

    bool OpenLocalDocument(const QString &path);
    bool OpenDocumentByFlow(QByteArray data);

    int currentPageIndex() const { return m_pageIndex; }
    float zoom() const { return m_zoom; }
    bool messageShown() const;
    QString messageText() const;
    QLabel *pageLabel() const { return m_pageLabel; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessage(const QString &text);
    void releaseAll();
    void showCurrentPage();
    void nextPage();
    void previousPage();

    std::unique_ptr<DazazaPdfDocument> m_document;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_message = nullptr;
    QScrollArea *m_scroll = nullptr;
    QStackedWidget *m_stack = nullptr;
    int m_pageIndex = 0;
    DazazaPdfPage *m_page = nullptr;
    float m_zoom = 1.0f;
};
