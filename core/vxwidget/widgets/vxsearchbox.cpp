#include "vxsearchbox.h"

#include "vxcompleter.h"
#include "vxsearchbox_p.h"

#include <vxwidget/vxmessagebox.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QDebug>
#include <QKeyEvent>
#include <QMap>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QTimerEvent>

namespace {

constexpr int kAnnounceDelayMs = 250;

// The code shown in the field: the symbol up to its last ".".
QString codeOfSymbol(const QString &symbol)
{
    const int dot = symbol.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? symbol : symbol.left(dot);
}

bool matches(int mode, const QString &entry, const QString &text)
{
    if (mode == 1)
        return entry.startsWith(text, Qt::CaseInsensitive);
    if (mode == 2)
        return entry.contains(text, Qt::CaseInsensitive);
    return false;
}

} // namespace

VxSearchBoxPrivate::~VxSearchBoxPrivate()
{
    if (completer)
        completer->deleteLater();
}

VXSearch::VXSearch(VxSearchBox *box)
    : QObject(box)
    , m_box(box)
{
}

void VXSearch::doneCompletion()
{
    QAbstractItemView *popup = m_box->d_func()->completer->popup();
    const QModelIndex current = popup->currentIndex();
    if (current.isValid())
        m_box->takeCandidate(current.data().toString());
    popup->hide();
}

void VXSearch::preventSuggest()
{
    m_suggestHeld = true;
}

void VXSearch::autoSuggest()
{
    if (m_suggestHeld)
        return;
    VxSearchBoxPrivate *d = m_box->d_func();
    if (!d->symbol.isEmpty()) {
        d->symbol.clear();
        emit m_box->signalStockCodeClear();
    }
    const QString text = m_box->text();
    if (text.isEmpty()) {
        d->completer->popup()->hide();
        return;
    }

    // Candidates keyed by their text, so the list comes out sorted by symbol.
    QMap<QString, bool> candidates;
    const int limit = d->maxFilterShowSize;
    auto full = [&]() { return limit > 0 && candidates.size() >= limit; };
    for (const QString &entry : qAsConst(d->codeEntries)) {
        if (matches(d->searchMode, entry, text))
            candidates.insert(entry, true);
        if (full())
            break;
    }
    for (const QString &entry : qAsConst(d->spellEntries)) {
        const int amp = entry.indexOf(QLatin1Char('&'));
        const QString searched = d->searchMode == 1 ? entry.left(amp) : entry;
        if (matches(d->searchMode, searched, text))
            candidates.insert(entry.mid(amp + 1), true);
        if (full())
            break;
    }
    m_answer = candidates.keys();
    slotRspCodeSearchs();
}

void VXSearch::slotRspCodeSearchs()
{
    VxSearchBoxPrivate *d = m_box->d_func();
    QAbstractItemView *popup = d->completer->popup();
    d->completer->setStringList(m_answer);
    // Open just under the box; the pop-up is 300 pixels wide whatever the box's width.
    d->completer->completeAt(QRect(0, 0, VxCompleter::PopupWidth, m_box->height() - 1));

    QStringListModel *model = d->completer->stringListModel();
    if (model->rowCount() > 0) {
        popup->setCurrentIndex(popup->model()->index(0, 0));
        if (m_box->text().size() >= d->minMatchLength && model->rowCount() == 1)
            doneCompletion();
    }
}

VxSearchBox::VxSearchBox(QWidget *parent)
    : QLineEdit(parent)
    , d_ptr(new VxSearchBoxPrivate)
{
    d_ptr->search = new VXSearch(this);
    adjustSize();
    resize(120, height());
    init(QStringList());
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z0-9]{1,8}")), this));
    connect(this, &QLineEdit::textChanged, this, &VxSearchBox::slotSetCompleter);
    connect(this, &VxSearchBox::signalErrorCode, this, &VxSearchBox::slotErrorCode);
    setMaxFilterShowSize(100);
    setMinMatchLength(6);
}

VxSearchBox::~VxSearchBox() = default;

void VxSearchBox::init(const QStringList &securities)
{
    Q_D(VxSearchBox);
    const QString &split = Constants::SymbolSearch_Split;
    d->codeEntries.clear();
    d->spellEntries.clear();
    for (const QString &entry : securities) {
        QStringList parts = entry.split(split);
        if (parts.size() > 2) {
            const QString spell = parts.takeLast();
            const QString joined = parts.join(split);
            if (!spell.isEmpty())
                d->spellEntries.append(spell + QLatin1Char('&') + joined);
            d->codeEntries.append(joined);
        } else {
            d->codeEntries.append(entry);
        }
    }

    if (!d->completer) {
        d->completer = new VxCompleter(this);
        d->completer->setCompletionMode(QCompleter::PopupCompletion);
        d->completer->attachToWidget(this);
        connect(d->completer->popup(), &QAbstractItemView::clicked, this,
                &VxSearchBox::slotCompleteText);
        connect(d->completer.data(), &VxCompleter::completerFocusOutEvent, this,
                &VxSearchBox::completerFocusOutEvent);
        if (d->searchMode == 2) {
            d->completer->setFilterMode(Qt::MatchContains);
            d->completer->setCaseSensitivity(Qt::CaseInsensitive);
        } else {
            d->completer->setFilterMode(Qt::MatchStartsWith);
            d->completer->setCaseSensitivity(Qt::CaseSensitive);
        }
    }
    d->completer->setStringList(securities);
}

void VxSearchBox::loadSecurityType()
{
    init(CBusinessDataBase::GetInstance()->GetAllSymbolByType(d_ptr->securityType, QString(),
                                                             QString(), false, QStringList()));
}

int VxSearchBox::setSecurityList(const QStringList &securities)
{
    init(securities);
    return 0;
}

void VxSearchBox::setSecurityType(const QString &type)
{
    d_ptr->securityType = type;
    loadSecurityType();
}

void VxSearchBox::setSymbol(const QString &symbol)
{
    Q_D(VxSearchBox);
    if (symbol == d->symbol)
        return;
    d->symbol = symbol;
    showCodeSilently(codeOfSymbol(symbol));
}

QString VxSearchBox::getSymbol() const
{
    return d_ptr->symbol;
}

void VxSearchBox::setSearchMode(int mode)
{
    Q_D(VxSearchBox);
    d->searchMode = mode;
    d->completer->setFilterMode(mode == 2 ? Qt::MatchContains : Qt::MatchStartsWith);
}

void VxSearchBox::setMinMatchLength(int length)
{
    d_ptr->minMatchLength = length;
}

void VxSearchBox::setMaxFilterShowSize(int size)
{
    d_ptr->maxFilterShowSize = size;
}

void VxSearchBox::setAutoMatchWhenFocusOut(bool on)
{
    d_ptr->autoMatchWhenFocusOut = on;
}

void VxSearchBox::setEmitErrorAtFocusOut(bool on)
{
    d_ptr->emitErrorAtFocusOut = on;
}

void VxSearchBox::setErrorCodeMsgBoxOn(bool on)
{
    d_ptr->errorCodeMsgBoxOn = on;
}

bool VxSearchBox::listViewVisiable() const
{
    return d_ptr->completer && d_ptr->completer->popup()->isVisible();
}

void VxSearchBox::showCodeSilently(const QString &code)
{
    if (text() == code)
        return;
    d_ptr->search->preventSuggest();
    setText(code);
    d_ptr->search->resumeSuggest();
}

void VxSearchBox::startAnnounceTimer()
{
    Q_D(VxSearchBox);
    if (d->announceTimerId == -1)
        d->announceTimerId = startTimer(kAnnounceDelayMs, Qt::CoarseTimer);
}

void VxSearchBox::takeCandidate(const QString &candidate)
{
    Q_D(VxSearchBox);
    const int split = candidate.indexOf(Constants::SymbolSearch_Split);
    d->symbol = split < 0 ? candidate : candidate.left(split);
    showCodeSilently(codeOfSymbol(d->symbol));
    startAnnounceTimer();
}

void VxSearchBox::slotSetCompleter(const QString &text)
{
    Q_UNUSED(text) // the search reads the box's text
    d_ptr->search->autoSuggest();
}

void VxSearchBox::slotCompleteText(const QModelIndex &index)
{
    d_ptr->completer->popup()->setCurrentIndex(index);
    d_ptr->search->doneCompletion();
}

void VxSearchBox::keyPressEvent(QKeyEvent *event)
{
    Q_D(VxSearchBox);
    if (d->codeEntries.isEmpty())
        loadSecurityType();

    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QAbstractItemView *popup = d->completer->popup();
    if (popup->isVisible()) {
        if (key == Qt::Key_Escape)
            popup->hide();
        else if (enter)
            d->search->doneCompletion();
    } else if (d->symbol.isEmpty() && !text().isEmpty() && (enter || key == Qt::Key_Down)) {
        QStringListModel *model = d->completer->stringListModel();
        if (model->rowCount() > 0) {
            takeCandidate(model->index(0, 0).data().toString());
        } else {
            selectAll();
            emit signalErrorCode();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void VxSearchBox::completerFocusOutEvent()
{
    Q_D(VxSearchBox);
    if (d->autoMatchWhenFocusOut) {
        const QModelIndex current = d->completer->popup()->currentIndex();
        QStringListModel *model = d->completer->stringListModel();
        if (current.isValid()) {
            takeCandidate(current.data().toString());
        } else if (model->rowCount() > 0) {
            takeCandidate(model->index(0, 0).data().toString());
        } else {
            selectAll();
            emit signalErrorCode();
        }
    } else {
        showCodeSilently(codeOfSymbol(d->symbol));
        startAnnounceTimer();
    }
}

void VxSearchBox::focusOutEvent(QFocusEvent *event)
{
    Q_D(VxSearchBox);
    if (d->emitErrorAtFocusOut && d->symbol.isEmpty() && !text().isEmpty())
        emit signalErrorCode();
    QLineEdit::focusOutEvent(event);
}

void VxSearchBox::slotErrorCode()
{
    if (!d_ptr->errorCodeMsgBoxOn)
        return;
    auto *box = new VxMessageBox(QStringLiteral("提醒"), QStringLiteral("无效的证券代码！ "), 1,
                                 this, 2);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

void VxSearchBox::timerEvent(QTimerEvent *event)
{
    Q_D(VxSearchBox);
    if (event->timerId() != d->announceTimerId) {
        QLineEdit::timerEvent(event);
        return;
    }
    killTimer(d->announceTimerId);
    d->announceTimerId = -1;
    qDebug() << "VxSearchBox::timerEvent" << d->symbol;
    emit selectStockNameChange(CBusinessDataBase::GetInstance()->GetSecurityChineseName(d->symbol));
    emit selectStockCodeChange(text());

    // As a table cell editor the box hands its value to the table by itself.
    // The table views live above this library: they are found by class name
    // and asked for their cell delegate through the meta-object system.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (!w->inherits("VxTableView"))
            continue;
        QAbstractItemDelegate *delegate = nullptr;
        if (w->metaObject()->indexOfMethod("getVxTableItemDelegate()") >= 0)
            QMetaObject::invokeMethod(w, "getVxTableItemDelegate", Qt::DirectConnection,
                                      Q_RETURN_ARG(QAbstractItemDelegate *, delegate));
        if (!delegate) {
            if (auto *view = qobject_cast<QAbstractItemView *>(w))
                delegate = view->itemDelegate();
        }
        if (delegate) {
            emit delegate->commitData(this);
            emit delegate->closeEditor(this, QAbstractItemDelegate::SubmitModelCache);
        }
        break;
    }
}
