#include "rkkeyboradsprit.h"

#include <rkcore/rkcore.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(QWidget *)

namespace {
QPointer<RkKeyBoradSprit> &spriteInstance()
{
    static QPointer<RkKeyBoradSprit> sprite;
    return sprite;
}
} // namespace

RkKeyBoradSprit *RkKeyBoradSprit::initance()
{
    QPointer<RkKeyBoradSprit> &sprite = spriteInstance();
    if (!sprite) {
        sprite = new RkKeyBoradSprit;
        // The one left at exit is deleted with the application object.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, sprite.data(), [] {
            delete spriteInstance().data();
        });
    }
    return sprite;
}

RkKeyBoradSprit::RkKeyBoradSprit()
    : QFrame(nullptr)
{
    qRegisterMetaType<QWidget *>("QWidget*");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkKeyBoradSprit"));
    resize(341, 477);
    setWindowTitle(QCoreApplication::translate("RkKeyBoradSprit", "Frame"));
    initUi();
    connect(m_view, &QAbstractItemView::clicked, this, &RkKeyBoradSprit::onViewChosen);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &RkKeyBoradSprit::onViewChosen);
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/quickmacro.css"));
}

RkKeyBoradSprit::~RkKeyBoradSprit() = default;

void RkKeyBoradSprit::initUi()
{
    m_dict.clear();
    m_results.clear();
    m_titles.clear();
    m_groups.clear();
    m_view = new QuickMacroView(this);
    m_view->setFixedHeight(362);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void RkKeyBoradSprit::setDictData(const QuickMacroDict &dict)
{
    m_dict = dict;
    m_index = QuickMacroIndex(dict);
    m_results = dict;
    fillResultView(m_view, m_results, m_titles, m_groups, false);
}

void RkKeyBoradSprit::hideSprite()
{
    lower();
    hide();
}

bool RkKeyBoradSprit::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        connect(edit, &QLineEdit::textChanged, this, &RkKeyBoradSprit::slotEditTextChanged,
                Qt::UniqueConnection);
        connect(edit, &QObject::destroyed, this, &RkKeyBoradSprit::slotEditDestroyed, Qt::UniqueConnection);
        if (edit->text().isEmpty())
            break;
        showWithParent(edit);
        searchTextChanged(edit->text());
        break;
    case QEvent::FocusOut:
        if (m_results.isEmpty()) {
            disconnect(edit, nullptr, this, nullptr);
            hideSprite();
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up) {
            focusRowChanged(0);
        } else if (key == Qt::Key_Down) {
            focusRowChanged(1);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString code = dbClicked(m_view->currentIndex(), edit->property("needopen").toBool());
            edit->setText(code);
            hideSprite();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void RkKeyBoradSprit::slotEditDestroyed()
{
    // Leave the window before it deletes its children.
    setParent(nullptr);
}

void RkKeyBoradSprit::slotEditTextChanged()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    showWithParent(edit);
    if (!edit->text().isEmpty())
        searchTextChanged(edit->text());
    else
        hideSprite();
}

void RkKeyBoradSprit::onViewChosen(const QModelIndex &index)
{
    auto *edit = qobject_cast<QLineEdit *>(property("root").value<QWidget *>());
    const QString code = dbClicked(index, edit && edit->property("needopen").toBool());
    if (edit)
        edit->setText(code);
    hideSprite();
}

void RkKeyBoradSprit::showWithParent(QWidget *edit)
{
    if (isVisible())
        return;
    setProperty("root", QVariant::fromValue<QWidget *>(edit));
    QWidget *window = edit->window();
    setParent(window);
    const int w = edit->width();
    QPoint pos;
    int h = 0;
    if (edit->parentWidget() == window) {
        pos = QPoint(edit->x(), edit->y() + edit->height());
        h = window->height() - (edit->y() + edit->height()) - 30;
    } else {
        const QPoint e = edit->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
        pos = QPoint(e.x(), e.y() + edit->height());
        h = window->height() - e.y() - 30;
    }
    h = qMin(h, 400);
    m_view->setFixedSize(w, h);
    setFixedSize(w, h);
    move(pos);
    raise();
    show();
}

void RkKeyBoradSprit::searchTextChanged(const QString &text)
{
    m_results = matchQuickMacroItems(text, m_dict, m_index);
    fillResultView(m_view, m_results, m_titles, m_groups, width() >= 300);
    const QModelIndex first = m_view->model()->index(0, 0);
    if (first.isValid()) {
        m_view->setCurrentIndex(first);
        m_view->scrollTo(first, QAbstractItemView::EnsureVisible);
    }
}

void RkKeyBoradSprit::updateResult(const QString &text)
{
    if (!text.isEmpty()) {
        searchTextChanged(text);
    } else {
        hideSprite();
    }
}

void RkKeyBoradSprit::focusRowChanged(int nDirection)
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
    if (next.isValid()) {
        m_view->setCurrentIndex(next);
        m_view->scrollTo(next, QAbstractItemView::PositionAtTop);
    }
}

QString RkKeyBoradSprit::dbClicked(QModelIndex index, bool needOpenPage)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_results.size())
        return QString();
    const quickMacroItem *item = m_results.at(index.row());
    if (needOpenPage)
        emit signalStockSelected(item->strUrl, m_type);
    return item->value(1);
}
