#include "rkviewscrollbarexpand.h"

#include "../kernel/rkscheduler.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QWheelEvent>

namespace {
const char *const kDefaultStyle =
    "QScrollBar:vertical{background:rgba(126,154,248,0.2);}QScrollBar::handle:vertical{background:#C1C1C1;}"
    "QScrollBar:horizontal {            background:rgba(126,154,248,0.2);}                                  "
    "QScrollBar::handle:horizontal {    background:#C1C1C1;}";
}

RkViewScrollbarExpand::RkViewScrollbarExpand(QAbstractItemView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_styleSheet(QString::fromLatin1(kDefaultStyle))
    , m_scheduler(new RkScheduler(this))
{
    if (!m_view)
        return;
    InitView();
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
}

RkViewScrollbarExpand::~RkViewScrollbarExpand() = default;

void RkViewScrollbarExpand::setScollbarStyle(const QString &style)
{
    m_styleSheet = style;
    if (m_vBar)
        m_vBar->setStyleSheet(style);
    if (m_hBar)
        m_hBar->setStyleSheet(style);
}

void RkViewScrollbarExpand::InitView()
{
    if (!m_view)
        return;
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->verticalScrollBar()->setSingleStep(28);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_view.data(), &QAbstractItemView::clicked, this, [this] { activity(); });
    initVScrollbar();
    initHScrollbar();
}

void RkViewScrollbarExpand::activity()
{
    ShowScrollbar();
    UpdateScrollbarState();
}

void RkViewScrollbarExpand::HideScrollBar()
{
    if (m_vBar)
        m_vBar->hide();
    if (m_hBar)
        m_hBar->hide();
}

void RkViewScrollbarExpand::ShowScrollbar()
{
    if (!m_view)
        return;
    if (m_vBar && m_view->verticalScrollBar()->maximum() > 0)
        m_vBar->show();
    if (m_hBar && m_view->horizontalScrollBar()->maximum() > 0)
        m_hBar->show();
}

void RkViewScrollbarExpand::UpdateScrollbarState()
{
    m_scheduler->CancelAll();
    m_scheduler->Schedule([this] { HideScrollBar(); }, m_stayTime, 0);
}

void RkViewScrollbarExpand::initVScrollbar()
{
    if (!m_view)
        return;
    if (!m_vBar) {
        QScrollBar *own = m_view->verticalScrollBar();
        m_vBar = new QScrollBar(Qt::Vertical, m_view);
        m_vBar->setFixedWidth(8);
        m_vBar->setTracking(false);
        m_vBar->setStyleSheet(m_styleSheet);
        m_vBar->setRange(own->minimum(), own->maximum());
        m_vBar->setValue(own->value());
        connect(m_vBar, &QScrollBar::sliderMoved, this, &RkViewScrollbarExpand::slotValueChanged);
        connect(m_vBar, &QScrollBar::valueChanged, this, &RkViewScrollbarExpand::slotValueChanged);
        connect(m_vBar, &QScrollBar::sliderPressed, this, [this] { activity(); });
        connect(own, &QScrollBar::valueChanged, m_vBar, &QScrollBar::setValue);
        connect(own, &QScrollBar::rangeChanged, m_vBar, &QScrollBar::setRange);
        connect(m_vBar, &QScrollBar::sliderPressed, own, &QScrollBar::sliderPressed);
        connect(m_vBar, &QScrollBar::sliderReleased, own, &QScrollBar::sliderReleased);
        m_vBar->hide();
    }
    int header = 0;
    if (auto *table = qobject_cast<QTableView *>(m_view.data()))
        header = table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->height();
    else if (auto *tree = qobject_cast<QTreeView *>(m_view.data()))
        header = tree->header()->isHidden() ? 0 : tree->header()->height();
    m_vBar->resize(m_vBar->width(), m_view->height() - header);
    m_vBar->move(m_view->width() - m_vBar->width(), header);
}

void RkViewScrollbarExpand::initHScrollbar()
{
    if (!m_view)
        return;
    if (!m_hBar) {
        QScrollBar *own = m_view->horizontalScrollBar();
        own->hide();
        m_hBar = new QScrollBar(Qt::Horizontal, m_view);
        m_hBar->setFixedHeight(8);
        m_hBar->setTracking(false);
        m_hBar->setStyleSheet(m_styleSheet);
        m_hBar->setRange(own->minimum(), own->maximum());
        connect(m_hBar, &QScrollBar::sliderMoved, this, &RkViewScrollbarExpand::slotHorizentalValueChanged);
        connect(m_hBar, &QScrollBar::valueChanged, this, &RkViewScrollbarExpand::slotHorizentalValueChanged);
        connect(m_hBar, &QScrollBar::sliderPressed, this, [this] { activity(); });
        connect(own, &QScrollBar::valueChanged, m_hBar, &QScrollBar::setValue);
        connect(own, &QScrollBar::rangeChanged, m_hBar, &QScrollBar::setRange);
        m_hBar->hide();
    }
    m_hBar->resize(m_view->width() - m_vBar->width(), m_hBar->height());
    m_hBar->move(0, m_view->height() - m_hBar->height());
}

void RkViewScrollbarExpand::initScrollbar()
{
    if (!m_view)
        return;
    initVScrollbar();
    initHScrollbar();
}

void RkViewScrollbarExpand::tableEnterEvent(QEvent *)
{
    activity();
}

void RkViewScrollbarExpand::tableLeaveEvent(QEvent *)
{
    UpdateScrollbarState();
}

void RkViewScrollbarExpand::tableMouseMoveEvent(QMouseEvent *event)
{
    if (!m_view)
        return;
    if ((m_vBar && m_vBar->geometry().contains(event->pos()))
        || (m_hBar && m_hBar->geometry().contains(event->pos())))
        ShowScrollbar();
}

void RkViewScrollbarExpand::tableWheelEvent(QWheelEvent *event)
{
    if (m_view && m_vBar && m_hBar) {
        ShowScrollbar();
        QScrollBar *own = m_view->verticalScrollBar();
        int v = own->value();
        if (event->angleDelta().y() < 0)
            v = (m_vBar->value() + 20 > 100) ? own->maximum() : v + 20;
        else
            v = (m_vBar->value() - 20 < 0) ? own->minimum() : v - 20;
        m_vBar->setValue(v);
        UpdateScrollbarState();
    }
    event->accept();
}

bool RkViewScrollbarExpand::eventFilter(QObject *watched, QEvent *event)
{
    // While the view is being torn down it is only a QWidget any more (the
    // pointer is cleared only at the end): its last events are not the view's.
    auto *view = qobject_cast<QAbstractItemView *>(watched);
    if (!view || view != m_view.data())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        tableMouseMoveEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Enter:
        tableEnterEvent(event);
        break;
    case QEvent::Leave:
        tableLeaveEvent(event);
        break;
    case QEvent::Resize:
        initScrollbar();
        break;
    case QEvent::Wheel:
        tableWheelEvent(static_cast<QWheelEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

void RkViewScrollbarExpand::slotValueChanged(int value)
{
    if (!m_view)
        return;
    m_view->verticalScrollBar()->setSliderPosition(value);
    UpdateScrollbarState();
}

void RkViewScrollbarExpand::slotHorizentalValueChanged(int value)
{
    if (!m_view)
        return;
    m_view->horizontalScrollBar()->setSliderPosition(value);
    UpdateScrollbarState();
}

RkScrollArea::RkScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setMouseTracking(true);
}

bool RkScrollArea::event(QEvent *event)
{
    // The bars live in containers the area hides when the content fits, so
    // they are shown and hidden through the policies.
    if (event->type() == QEvent::Enter) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else if (event->type() == QEvent::Leave) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return QScrollArea::event(event);
}

void RkScrollArea::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
