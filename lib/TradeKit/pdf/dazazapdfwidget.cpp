#include "dazazapdfwidget.h"

extern "C" {
#include <mupdf/fitz.h>
}

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

struct DazazaPdfDocumentData
{
    fz_context *ctx = nullptr;
    fz_document *doc = nullptr;
    QByteArray bytes; // MuPDF reads these again whenever a page is loaded
};

// ---------------------------------------------------------------- document

DazazaPdfDocument::DazazaPdfDocument() : d(new DazazaPdfDocumentData) {}

DazazaPdfDocument::~DazazaPdfDocument()
{
    while (!m_pages.isEmpty())
        releasePage(m_pages.first());
    if (d->ctx) {
        fz_drop_document(d->ctx, d->doc);
        fz_drop_context(d->ctx);
    }
}

namespace {
fz_context *newContext()
{
    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_UNLIMITED);
    if (!ctx)
        return nullptr;
    bool ok = true;
    fz_try(ctx) { fz_register_document_handlers(ctx); }
    fz_catch(ctx) { ok = false; }
    if (!ok) {
        fz_drop_context(ctx);
        return nullptr;
    }
    return ctx;
}
} // namespace

std::unique_ptr<DazazaPdfDocument> DazazaPdfDocument::openFile(const QString &path)
{
    std::unique_ptr<DazazaPdfDocument> document(new DazazaPdfDocument);
    fz_context *ctx = newContext();
    if (!ctx)
        return nullptr;
    document->d->ctx = ctx;
    const QByteArray name = path.toUtf8();
    fz_document *volatile doc = nullptr;
    fz_try(ctx) { doc = fz_open_document(ctx, name.constData()); }
    fz_catch(ctx) { doc = nullptr; }
    if (!doc)
        return nullptr;
    document->d->doc = doc;
    if (document->pageCount() < 1)
        return nullptr;
    return document;
}

std::unique_ptr<DazazaPdfDocument> DazazaPdfDocument::openMemory(const QByteArray &data)
{
    std::unique_ptr<DazazaPdfDocument> document(new DazazaPdfDocument);
    fz_context *ctx = newContext();
    if (!ctx)
        return nullptr;
    document->d->ctx = ctx;
    document->d->bytes = data;
    const QByteArray &bytes = document->d->bytes;
    fz_stream *volatile stream = nullptr;
    fz_document *volatile doc = nullptr;
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, reinterpret_cast<const unsigned char *>(bytes.constData()),
                                size_t(bytes.size()));
        doc = fz_open_document_with_stream(ctx, ".pdf", stream);
    }
    fz_always(ctx) { fz_drop_stream(ctx, stream); }
    fz_catch(ctx) { doc = nullptr; }
    if (!doc)
        return nullptr;
    document->d->doc = doc;
    if (document->pageCount() < 1)
        return nullptr;
    return document;
}

int DazazaPdfDocument::pageCount() const
{
    if (!d->doc)
        return -1;
    volatile int count = -1;
    fz_try(d->ctx) { count = fz_count_pages(d->ctx, d->doc); }
    fz_catch(d->ctx) { count = -1; }
    return count;
}

DazazaPdfPage *DazazaPdfDocument::page(int index)
{
    fz_context *ctx = d->ctx;
    fz_page *volatile page = nullptr;
    fz_display_list *volatile list = nullptr;
    fz_device *volatile device = nullptr;
    bool ok = true;
    fz_try(ctx)
    {
        page = fz_load_page(ctx, d->doc, index);
        list = fz_new_display_list(ctx, fz_bound_page(ctx, page));
        device = fz_new_list_device(ctx, list);
        fz_run_page(ctx, page, device, fz_identity, nullptr);
        fz_close_device(ctx, device);
    }
    fz_always(ctx) { fz_drop_device(ctx, device); }
    fz_catch(ctx) { ok = false; }
    if (!ok) {
        fz_drop_display_list(ctx, list);
        fz_drop_page(ctx, page);
        return nullptr;
    }
    auto *p = new DazazaPdfPage(this, page, list);
    m_pages << p;
    return p;
}

void DazazaPdfDocument::releasePage(DazazaPdfPage *page)
{
    if (!page || !m_pages.removeOne(page))
        return;
    fz_drop_display_list(d->ctx, static_cast<fz_display_list *>(page->m_list));
    fz_drop_page(d->ctx, static_cast<fz_page *>(page->m_page));
    delete page;
}

// ---------------------------------------------------------------- page

DazazaPdfPage::DazazaPdfPage(DazazaPdfDocument *document, void *page, void *list)
    : m_document(document), m_page(page), m_list(list)
{
}

DazazaPdfPage::~DazazaPdfPage() = default;

QImage DazazaPdfPage::render(float scaleX, float scaleY, float rotation) const
{
    fz_context *ctx = m_document->d->ctx;
    auto *page = static_cast<fz_page *>(m_page);
    auto *list = static_cast<fz_display_list *>(m_list);
    const fz_matrix ctm = fz_pre_rotate(fz_scale(scaleX, scaleY), rotation);
    fz_rect bounds = fz_empty_rect;
    fz_irect box = fz_empty_irect;
    bool ok = true;
    fz_try(ctx)
    {
        bounds = fz_transform_rect(fz_bound_page(ctx, page), ctm);
        box = fz_round_rect(bounds);
    }
    fz_catch(ctx) { ok = false; }
    const qint64 w = qint64(box.x1) - box.x0;
    const qint64 h = qint64(box.y1) - box.y0;
    if (!ok || w <= 0 || h <= 0 || w * h > MaxRenderPixels)
        return QImage();
    fz_pixmap *volatile pixmap = nullptr;
    fz_device *volatile device = nullptr;
    QImage image;
    fz_try(ctx)
    {
        pixmap = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), box, nullptr, 1);
        fz_clear_pixmap_with_value(ctx, pixmap, 255);
        device = fz_new_draw_device(ctx, fz_identity, pixmap);
        fz_run_display_list(ctx, list, device, ctm, bounds, nullptr);
        fz_close_device(ctx, device);
        const int pw = fz_pixmap_width(ctx, pixmap);
        const int ph = fz_pixmap_height(ctx, pixmap);
        const int stride = int(fz_pixmap_stride(ctx, pixmap));
        const unsigned char *samples = fz_pixmap_samples(ctx, pixmap);
        QImage copy(pw, ph, QImage::Format_RGBA8888);
        if (!copy.isNull()) {
            for (int y = 0; y < ph; ++y)
                memcpy(copy.scanLine(y), samples + qint64(y) * stride, size_t(pw) * 4);
        }
        image = copy;
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, device);
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx) { image = QImage(); }
    return image;
}

// ---------------------------------------------------------------- widget

DazazaPdfWidget::DazazaPdfWidget(QWidget *parent) : QWidget(parent)
{
    m_pageLabel = new QLabel;
    m_message = new QLabel(QStringLiteral("文件打开失败！"));
    m_message->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea;
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_pageLabel);
    // The wheel reaches the page through the scroll area's viewport; filtering
    // there alone keeps a step that bubbles up from being handled twice.
    m_scroll->viewport()->installEventFilter(this);
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_scroll);
    m_stack->addWidget(m_message);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_stack);
    m_stack->setCurrentWidget(m_scroll);
}

DazazaPdfWidget::~DazazaPdfWidget()
{
    releaseAll();
}

bool DazazaPdfWidget::messageShown() const
{
    return m_stack->currentWidget() == m_message;
}

QString DazazaPdfWidget::messageText() const
{
    return m_message->text();
}

void DazazaPdfWidget::showMessage(const QString &text)
{
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
}

void DazazaPdfWidget::releaseAll()
{
    if (m_document && m_page)
        m_document->releasePage(m_page);
    m_page = nullptr;
    m_document.reset();
}

bool DazazaPdfWidget::OpenLocalDocument(const QString &path)
{
    if (path.isEmpty()) {
        showMessage(QStringLiteral("文件名为空，打开失败！"));
        return false;
    }
    m_stack->setCurrentWidget(m_scroll);
    releaseAll();
    if (!QFile::exists(path)) {
        showMessage(QStringLiteral("文件%1不存在，打开失败！").arg(path));
        return false;
    }
    m_document = DazazaPdfDocument::openFile(path);
    if (!m_document) {
        showMessage(QStringLiteral("文件%1打开失败！").arg(path));
        return false;
    }
    m_page = m_document->page(0);
    if (m_page)
        showCurrentPage();
    m_pageIndex = 0;
    return true;
}

bool DazazaPdfWidget::OpenDocumentByFlow(QByteArray data)
{
    if (data.isEmpty())
        return false;
    m_stack->setCurrentWidget(m_scroll);
    releaseAll();
    m_document = DazazaPdfDocument::openMemory(data);
    if (!m_document) {
        showMessage(QStringLiteral("文件打开失败！"));
        return false;
    }
    m_page = m_document->page(0);
    if (m_page)
        showCurrentPage();
    m_pageIndex = 0;
    return true;
}

void DazazaPdfWidget::showCurrentPage()
{
    if (!m_page)
        return;
    const QImage image = m_page->render(m_zoom, m_zoom, 0);
    if (image.isNull())
        return;
    m_pageLabel->setPixmap(QPixmap::fromImage(image));
    m_pageLabel->resize(m_pageLabel->sizeHint());
}

void DazazaPdfWidget::nextPage()
{
    if (!m_document || m_document->pageCount() == m_pageIndex + 1)
        return;
    ++m_pageIndex;
    m_document->releasePage(m_page);
    m_page = m_document->page(m_pageIndex);
    if (m_page)
        showCurrentPage();
    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->minimum());
}

void DazazaPdfWidget::previousPage()
{
    if (!m_document || m_pageIndex == 0)
        return;
    --m_pageIndex;
    m_document->releasePage(m_page);
    m_page = m_document->page(m_pageIndex);
    if (m_page)
        showCurrentPage();
    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->maximum());
}

bool DazazaPdfWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel && m_document) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (wheel->modifiers() == Qt::ControlModifier) {
            bool changed = false;
            if (delta > 0 && m_zoom < 10.0f) {
                m_zoom += 0.1f;
                changed = true;
            } else if (delta <= 0 && m_zoom >= 0.15f) {
                m_zoom -= 0.1f;
                changed = true;
            }
            if (changed)
                showCurrentPage();
        } else {
            // A flip consumes the step, so the new page starts at its top
            // (forward) or its bottom (backward).
            QScrollBar *bar = m_scroll->verticalScrollBar();
            const int before = m_pageIndex;
            if (bar->value() == bar->minimum() && delta > 0)
                previousPage();
            else if (bar->value() == bar->maximum() && delta <= 0)
                nextPage();
            if (m_pageIndex != before)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
