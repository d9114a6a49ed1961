#include "quickmacrosearchwidget.h"

#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
QPointer<QuickMacroSearchWidget> &widgetInstance()
{
    static QPointer<QuickMacroSearchWidget> widget;
    return widget;
}
} // namespace

QuickMacroSearchWidget *QuickMacroSearchWidget::initance()
{
    QPointer<QuickMacroSearchWidget> &widget = widgetInstance();
    if (!widget) {
        widget = new QuickMacroSearchWidget;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, widget.data(), [] {
            delete widgetInstance().data();
        });
    }
    return widget;
}

QuickMacroSearchWidget::QuickMacroSearchWidget()
    : QWidget(nullptr)
{
    m_container = new QWidget(this);
    m_searchEdit = new QLineEdit(m_container);
    m_searchEdit->setFixedHeight(27);
    m_view = new QuickMacroView(m_container);
    m_view->setFixedHeight(362);
    auto *layout = new QVBoxLayout(m_container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_searchEdit);
    layout->addWidget(m_view);
    connect(m_searchEdit, SIGNAL(textChanged(QString)), this, SLOT(searchTextChanged(QString)));
    connect(m_view, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(dbClicked(QModelIndex)));
    m_searchEdit->installEventFilter(this);
    hide();
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/quickmacro.css"));
}

QuickMacroSearchWidget::~QuickMacroSearchWidget() = default;

void QuickMacroSearchWidget::setDictData(const QuickMacroDict &dict)
{
    m_dict = dict;
    m_index = QuickMacroIndex(dict);
    m_results = dict;
    fillResultView(m_view, m_results, m_titles, m_groups, true);
    emit newSearchResultCount(m_results.size());
}

void QuickMacroSearchWidget::setExtendItems(QStringList &titles, QuickMacroGroups &groups)
{
    const int n = qMin(titles.size(), groups.size());
    m_titles = titles.mid(0, n);
    m_groups = groups.mid(0, n);
    fillResultView(m_view, m_results, m_titles, m_groups, true);
}

void QuickMacroSearchWidget::fitContainer()
{
    m_container->adjustSize();
    resize(m_container->size());
    m_container->move(0, 0);
}

void QuickMacroSearchWidget::setWidth(int w)
{
    m_container->setFixedWidth(qMax(300, w));
    fitContainer();
}

void QuickMacroSearchWidget::showSearchEdit(bool show)
{
    m_searchEdit->setVisible(show);
    m_searchEdit->setFixedHeight(show ? 27 : 0);
    fitContainer();
}

void QuickMacroSearchWidget::searchTextChanged(QString text)
{
    QWidget *from = qobject_cast<QWidget *>(sender());
    if (from && from == m_replaceEdit.data() && from != m_searchEdit) {
        m_searchEdit->setVisible(false);
        m_searchEdit->setFixedHeight(0);
        fitContainer();
        setWidth(m_replaceEdit->width());
        if (QWidget *p = parentWidget()) {
            setGeometry(0, 0, p->width(), p->height());
            const QPoint at = m_replaceEdit->mapTo(p, QPoint(0, 0));
            int x = at.x();
            if (x + m_container->width() > width())
                x = width() - m_container->width();
            m_container->move(x, at.y() + m_replaceEdit->height());
        }
    }
    m_results = matchQuickMacroItems(text, m_dict, m_index);
    fillResultView(m_view, m_results, m_titles, m_groups, true);
    emit newSearchResultCount(m_results.size());
    if (from && from != m_searchEdit)
        setVisible(!text.isEmpty() && (m_results.size() + m_titles.size()) != 0);
    const QModelIndex first = m_view->model()->index(0, 0);
    if (first.isValid()) {
        m_view->setCurrentIndex(first);
        m_view->scrollTo(first, QAbstractItemView::EnsureVisible);
    }
}

void QuickMacroSearchWidget::focusRowChanged(int nDirection)
{
    const QModelIndex current = m_view->currentIndex();
    int r = current.isValid() ? current.row() : -1;
    if (nDirection == 0)
        --r;
    else if (nDirection == 1)
        ++r;
    const int rows = m_view->model()->rowCount();
    if (r < -1)
        r = -1;
    if (r >= rows)
        r = rows - 1;
    const QModelIndex next = m_view->model()->index(r, 0);
    m_view->setCurrentIndex(next);
    m_view->scrollTo(next, QAbstractItemView::EnsureVisible);
}

bool QuickMacroSearchWidget::enterIsEnabled()
{
    if (!isVisible() || m_view->currentIndex().row() < 0)
        return false;
    dbClicked(m_view->currentIndex());
    return true;
}

void QuickMacroSearchWidget::dbClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    if (index.row() < m_results.size()) {
        emit stockSelected(m_results.at(index.row())->strUrl, m_type);
        return;
    }
    int g = 0;
    int pos = 0;
    if (m_view->dataModel()->extendedRow(index.row(), &g, &pos))
        emit extendSelected(m_titles.value(g), pos, m_type);
}

void QuickMacroSearchWidget::hideAndFocusParent()
{
    hide();
    if (parentWidget())
        parentWidget()->setFocus();
}

bool QuickMacroSearchWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchEdit) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_Up:
            focusRowChanged(0);
            break;
        case Qt::Key_Down:
            focusRowChanged(1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dbClicked(m_view->currentIndex());
            return true;
        case Qt::Key_Escape:
            if (isVisible())
                hideAndFocusParent();
            break;
        case Qt::Key_Backspace:
            if (m_searchEdit->text().size() <= 1)
                hideAndFocusParent();
            break;
        default:
            break;
        }
        return false;
    }

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::ControlModifier || mods == Qt::ShiftModifier || mods == Qt::AltModifier)
            break;
        const QString text = key->text();
        if (text.isEmpty() || text == QLatin1String("\x1b") || text == QLatin1String("\x08")
            || text == QLatin1String("\x7f") || text == QLatin1String("\r"))
            break;
        if (m_replaceEdit) {
            m_replaceEdit->setFocus();
            m_replaceEdit->setText(text);
            break;
        }
        m_container->setFixedWidth(300);
        fitContainer();
        showSearchEdit(true);
        m_searchEdit->setFocus();
        m_searchEdit->setText(text);
        if (auto *w = qobject_cast<QWidget *>(watched)) {
            setGeometry(0, 0, w->width(), w->height());
            m_container->move(w->width() - m_container->width(), w->height() - m_container->height());
            show();
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && isVisible()) {
            hide();
            if (auto *w = qobject_cast<QWidget *>(watched))
                w->setFocus();
        }
        break;
    case QEvent::FocusIn:
        if (watched->inherits("QLineEdit"))
            qDebug() << "focus in" << watched;
        break;
    default:
        break;
    }
    return false;
}
