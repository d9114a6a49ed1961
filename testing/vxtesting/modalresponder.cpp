#include "modalresponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace VxTesting {

ModalResponder::ModalResponder(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalResponder::poll);
    m_timer.start();
}

void ModalResponder::clickStandardButton(QMessageBox::StandardButton button)
{
    m_answers.enqueue([button](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *b = box->button(button)) {
                b->click();
                return;
            }
        }
        if (auto *dlg = qobject_cast<QDialog *>(w))
            dlg->done(button);
        else
            w->close();
    });
}

void ModalResponder::clickButtonText(const QString &text)
{
    m_answers.enqueue([text](QWidget *w) {
        const auto buttons = w->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons) {
            if (b->text() == text) {
                b->click();
                return;
            }
        }
        qWarning("ModalResponder: no button \"%s\" in the modal widget", qPrintable(text));
        if (auto *dlg = qobject_cast<QDialog *>(w))
            dlg->reject();
        else
            w->close();
    });
}

void ModalResponder::acceptNext()
{
    m_answers.enqueue([](QWidget *w) {
        if (auto *dlg = qobject_cast<QDialog *>(w))
            dlg->accept();
        else
            w->close();
    });
}

void ModalResponder::rejectNext()
{
    m_answers.enqueue([](QWidget *w) {
        if (auto *dlg = qobject_cast<QDialog *>(w))
            dlg->reject();
        else
            w->close();
    });
}

void ModalResponder::answerNext(const Answer &answer)
{
    m_answers.enqueue(answer);
}

bool ModalResponder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_lastAnswered) {
        watched->removeEventFilter(this);
        m_lastAnswered = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void ModalResponder::poll()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) {
        if (m_lastAnswered)
            m_lastAnswered->removeEventFilter(this);
        m_lastAnswered = nullptr;
        return;
    }
    if (w == m_lastAnswered)
        return;
    // Forget the widget when it hides, so that showing it again is seen
    // even if no poll runs in between.
    if (m_lastAnswered)
        m_lastAnswered->removeEventFilter(this);
    m_lastAnswered = w;
    w->installEventFilter(this);
    if (auto *box = qobject_cast<QMessageBox *>(w))
        m_seen << box->text();
    else
        m_seen << w->windowTitle();
    m_titles << w->windowTitle();

    const Answer answer = m_answers.isEmpty() ? Answer() : m_answers.dequeue();
    if (answer) {
        answer(w);
    } else if (auto *dlg = qobject_cast<QDialog *>(w)) {
        dlg->reject();
    } else {
        w->close();
    }
}

} // namespace VxTesting
