#include "dazazaformulaprompter.h"

#include <TradeUtils/tradeutils.h>
#include <vxcore/hcore.h>

#include <QDebug>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

DazazaFormulaPrompter::DazazaFormulaPrompter(QWidget *parent) : QLineEdit(parent)
{
    setBoundaryPattern(QStringLiteral("[+,\\-,*,/,()]"));
    m_list = new QListView(this);
    m_list->setWindowFlags(Qt::ToolTip);
    m_list->setFixedSize(200, 100);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->hide();
    m_model = new QStringListModel(this);
    m_list->setModel(m_model);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, &DazazaFormulaPrompter::slotSetCompleter);
    connect(m_list, &QListView::clicked, this, &DazazaFormulaPrompter::complete);
    installEventFilter(this);
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaFormulaPrompter.css"));
}

void DazazaFormulaPrompter::SetFormulaItems(const QMap<QString, QStringList> &items)
{
    m_items = items;
    // Names are matched literally: TradeUtils escapes them in the pattern.
    m_valid = QRegularExpression(TradeUtils::GetFormulaRegExpByGivenItems(items));
    clear();
}

void DazazaFormulaPrompter::SetListViewSize(int width, int height)
{
    m_list->setFixedSize(width, height);
}

bool DazazaFormulaPrompter::IsCurTextValid() const
{
    if (m_valid.pattern().isEmpty())
        return true;
    return m_valid.match(text()).hasMatch();
}

QStringList DazazaFormulaPrompter::candidates() const
{
    return m_model->stringList();
}

void DazazaFormulaPrompter::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

QString DazazaFormulaPrompter::currentWord() const
{
    const QString left = text().left(cursorPosition());
    int last = -1;
    QRegularExpressionMatchIterator it = m_boundary.globalMatch(left);
    while (it.hasNext())
        last = it.next().capturedStart();
    return left.mid(last + 1);
}

void DazazaFormulaPrompter::showCandidates(const QStringList &candidates)
{
    m_model->setStringList(candidates);
    if (!candidates.isEmpty())
        m_list->setCurrentIndex(m_model->index(0));
    const QPoint at = mapToGlobal(QPoint(cursorRect().x(), height())) + QPoint(0, 1);
    m_list->move(at);
    m_list->show();
}

void DazazaFormulaPrompter::slotSetCompleter()
{
    if (!hasFocus())
        return;
    const QString left = text().left(cursorPosition());
    if (text().isEmpty() || left.isEmpty() || m_boundary.match(left.right(1)).hasMatch()) {
        showCandidates(m_items.keys());
        return;
    }
    const QString word = currentWord();
    bool number = false;
    word.toDouble(&number);
    if (number) {
        m_list->hide();
        return;
    }
    const QStringList parts = word.split(QLatin1Char('.'));
    QStringList found;
    QString typed;
    if (parts.size() == 1) {
        typed = parts.first();
        for (const QString &name : m_items.keys()) {
            if (name.startsWith(typed))
                found << name;
        }
    } else {
        const QStringList members = m_items.value(parts.at(0));
        if (members.isEmpty()) {
            m_list->hide();
            return;
        }
        typed = parts.at(1);
        if (typed.isEmpty()) {
            showCandidates(members);
            return;
        }
        for (const QString &m : members) {
            if (m.startsWith(typed))
                found << m;
        }
    }
    if (found.isEmpty() || (found.size() == 1 && found.first() == typed)) {
        m_list->hide();
        return;
    }
    showCandidates(found);
}

void DazazaFormulaPrompter::complete(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString chosen = index.data().toString();
    const QString word = currentWord();
    const QStringList parts = word.split(QLatin1Char('.'));
    const QString replaced = parts.size() == 1 ? parts.first() : parts.at(1);
    const int cursor = cursorPosition();
    QString t = text();
    t.replace(cursor - replaced.size(), replaced.size(), chosen);
    setText(t);
    m_list->hide();
}

bool DazazaFormulaPrompter::keyPressed(QKeyEvent *event)
{
    if (!m_list->isVisible())
        return false;
    const int rows = m_model->rowCount();
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    switch (event->key()) {
    case Qt::Key_Down:
        m_list->setCurrentIndex(m_model->index(row < 0 || row + 1 >= rows ? 0 : row + 1));
        return true;
    case Qt::Key_Up:
        m_list->setCurrentIndex(m_model->index(row <= 0 ? rows - 1 : row - 1));
        return true;
    case Qt::Key_Escape:
        m_list->hide();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_list->currentIndex().isValid())
            complete(m_list->currentIndex());
        m_list->hide();
        return true;
    default:
        return false;
    }
}

bool DazazaFormulaPrompter::focusOut(QFocusEvent *)
{
    m_list->hide();
    return true;
}

bool DazazaFormulaPrompter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::KeyPress) {
            qDebug() << "key pressed" << event << watched;
            if (keyPressed(static_cast<QKeyEvent *>(event)))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            m_list->hide();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

DazazaFormulaNormal::DazazaFormulaNormal(QWidget *parent) : DazazaFormulaPrompter(parent)
{
    setBoundaryPattern(QStringLiteral("[+,\\-,*,/,(]"));
}

bool DazazaFormulaNormal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::MouseButtonPress && text().isEmpty()) {
            showCandidates(m_items.keys());
        } else if (event->type() == QEvent::FocusOut) {
            focusOut(static_cast<QFocusEvent *>(event));
            return QLineEdit::eventFilter(watched, event);
        }
    }
    return DazazaFormulaPrompter::eventFilter(watched, event);
}
