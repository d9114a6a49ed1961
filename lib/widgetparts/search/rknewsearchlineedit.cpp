#include "rknewsearchlineedit.h"

#include <rkcore/rkcore.h>

#include <QAbstractProxyModel>
#include <QCompleter>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeWidget>

RkCompleter::RkCompleter(QLineEdit *parent)
    : QObject(parent)
    , m_editor(parent)
    , m_popup(new QTreeWidget(parent))
    , m_timer(new QTimer(this))
{
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->setMouseTracking(true);
    m_popup->setColumnCount(2);
    m_popup->setUniformRowHeights(true);
    m_popup->setRootIsDecorated(false);
    m_popup->setEditTriggers(QTreeWidget::NoEditTriggers);
    m_popup->setSelectionBehavior(QTreeWidget::SelectRows);
    m_popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popup->header()->hide();
    m_popup->installEventFilter(this);

    m_timer->setSingleShot(true);
    m_timer->setInterval(400);
    connect(m_popup, &QTreeWidget::itemClicked, this, &RkCompleter::doneCompletion);
    connect(m_timer, &QTimer::timeout, this, &RkCompleter::autoSuggest);
    connect(m_editor, SIGNAL(textEdited(QString)), m_timer, SLOT(start()));
}

RkCompleter::~RkCompleter()
{
    delete m_popup;
}

void RkCompleter::setDelay(int ms)
{
    m_timer->setInterval(ms);
}

bool RkCompleter::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj != m_popup)
        return QObject::eventFilter(obj, ev);
    if (ev->type() == QEvent::MouseButtonPress) {
        m_popup->hide();
        m_editor->setFocus();
        return true;
    }
    if (ev->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(ev);
    switch (key->key()) {
    case Qt::Key_Escape:
        m_editor->setFocus();
        m_popup->hide();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        doneCompletion();
        m_editor->setFocus();
        m_popup->hide();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    default:
        m_editor->setFocus();
        m_editor->event(ev);
        m_popup->hide();
        return false;
    }
}

void RkCompleter::showCompletion(const QStringList &choices, const QStringList &hits)
{
    if (choices.isEmpty() || choices.size() != hits.size())
        return;
    m_popup->setUpdatesEnabled(false);
    m_popup->clear();
    for (int i = 0; i < choices.size(); ++i) {
        auto *item = new QTreeWidgetItem(m_popup);
        item->setText(0, choices.at(i));
        item->setText(1, hits.at(i));
        item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_popup->setCurrentItem(m_popup->topLevelItem(0));
    m_popup->setFixedWidth(m_editor->width());
    m_popup->setColumnWidth(0, m_editor->width() / 2);
    m_popup->setColumnWidth(1, m_editor->width() / 2);
    m_popup->adjustSize();
    m_popup->setUpdatesEnabled(true);
    const int h = m_popup->sizeHintForRow(0) * qMin(7, choices.size()) + 3;
    m_popup->resize(m_popup->width(), h);
    m_popup->move(m_editor->mapToGlobal(QPoint(0, m_editor->height())));
    m_popup->setFocus();
    m_popup->show();
}

void RkCompleter::doneCompletion()
{
    m_timer->stop();
    m_popup->hide();
    if (QTreeWidgetItem *item = m_popup->currentItem())
        m_editor->setText(item->text(0));
    m_timer->stop();
}

void RkCompleter::preventSuggest()
{
    m_timer->stop();
}

void RkCompleter::autoSuggest()
{
    if (!m_editor->text().isEmpty())
        slotRspCodeSearchs();
}

void RkCompleter::slotRspCodeSearchs()
{
    auto *edit = qobject_cast<RkNewSearchLineEdit *>(m_editor);
    if (!edit)
        return;
    const QuickMacroDict dict = edit->getDictData();
    if (dict.isEmpty())
        return;
    const QString t = m_editor->text().trimmed();
    QStringList codes;
    QStringList names;
    for (const quickMacroItem *item : dict) {
        if (item->value(1).contains(t, Qt::CaseInsensitive) || item->value(3).contains(t, Qt::CaseInsensitive)) {
            codes.append(item->value(1));
            names.append(item->value(2));
        }
    }
    if (!codes.isEmpty())
        showCompletion(codes, names);
}

RkNewSearchLineEdit::RkNewSearchLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_completer(new RkCompleter(this))
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9.\\w]+$")), this));
    adjustSize();
    resize(120, height());
}

void RkNewSearchLineEdit::setDictData(const QuickMacroDict &dict)
{
    if (m_dict.constData() == dict.constData() && m_dict.size() == dict.size())
        return;
    m_dict = dict;
}

RkKeyBoradLineEdit::RkKeyBoradLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            searchTextChanged(text);
    });
    initUi();
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/quickmacro.css"));
}

void RkKeyBoradLineEdit::initUi()
{
    m_dict.clear();
    m_results.clear();
    m_titles.clear();
    m_groups.clear();
    m_view = new QuickMacroView(this);
    m_view->setFixedHeight(362);
    m_model = new DataModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(Qt::DisplayRole);
    m_proxy->setFilterKeyColumn(1);
    m_proxy->setRecursiveFilteringEnabled(true);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    if (!m_completer) {
        m_completer = new QCompleter(this);
        m_completer->setPopup(m_view);
        m_completer->setCaseSensitivity(Qt::CaseInsensitive);
        m_completer->setCompletionMode(QCompleter::PopupCompletion);
        m_completer->setFilterMode(Qt::MatchContains);
        m_completer->setMaxVisibleItems(100);
        m_completer->setModel(m_proxy);
        m_completer->setCompletionColumn(1);
        m_completer->setCompletionRole(Qt::DisplayRole);
        // The pop-up keeps the completer's own filtered rows, so that it
        // lists the matches of the typed text.
        setCompleter(m_completer);
    }
}

void RkKeyBoradLineEdit::setDictData(const QuickMacroDict &dict)
{
    m_dict = dict;
    m_results = dict;
    fillResultView(m_view, m_results, m_titles, m_groups, false);
    // The completer lists the dictionary through its own model.
    setTableData(m_results, m_titles, m_groups, false);
}

void RkKeyBoradLineEdit::setTableData(const QuickMacroDict &results, const QStringList &titles,
                                      const QuickMacroGroups &groups, bool showTag)
{
    fillResultModel(m_view, m_model, results, titles, groups, showTag);
    m_completer->setModel(m_proxy);
}

void RkKeyBoradLineEdit::searchTextChanged(const QString &text)
{
    qDebug() << text;
}

void RkKeyBoradLineEdit::updateResult(const QString &text)
{
    if (!text.isEmpty())
        searchTextChanged(text);
}

bool RkKeyBoradLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up) {
            focusRowChanged(0);
        } else if (key == Qt::Key_Down) {
            focusRowChanged(1);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            setText(dbClicked(m_view->currentIndex(), false));
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void RkKeyBoradLineEdit::focusRowChanged(int nDirection)
{
    QAbstractItemModel *model = m_view->model();
    const QModelIndex current = m_view->currentIndex();
    int r = current.isValid() ? current.row() : -1;
    if (nDirection == 0)
        --r;
    else if (nDirection == 1)
        ++r;
    if (r < -1)
        r = -1;
    if (r >= model->rowCount())
        r = model->rowCount() - 1;
    const QModelIndex next = model->index(r, 0);
    if (next.isValid()) {
        m_view->setCurrentIndex(next);
        m_view->scrollTo(next, QAbstractItemView::EnsureVisible);
    }
}

QString RkKeyBoradLineEdit::dbClicked(QModelIndex index, bool needOpenPage)
{
    if (!index.isValid())
        return QString();
    // Rows of the pop-up are rows of filters over the dictionary model.
    QModelIndex source = index;
    while (source.isValid() && source.model() != m_model) {
        auto *proxy = qobject_cast<const QAbstractProxyModel *>(source.model());
        if (!proxy)
            break;
        source = proxy->mapToSource(source);
    }
    if (source.model() != m_model && source.model() != m_view->dataModel())
        return QString();
    if (source.row() < 0 || source.row() >= m_results.size())
        return QString();
    const quickMacroItem *item = m_results.at(source.row());
    if (needOpenPage)
        emit signalStockSelected(item->strUrl, m_type);
    return item->value(1);
}
