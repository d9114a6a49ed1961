#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace VxTesting {

// Answers modal message boxes and dialogs so that modal flows run headless.
// Answers are queued; each modal widget that appears takes the next one. A
// modal widget that finds the queue empty is rejected, so no test hangs.
// A widget that is hidden and shown again (a dialog run a second time) counts
// as a new one, however quickly that happens.
class ModalResponder : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget *)>;

    explicit ModalResponder(QObject *parent = nullptr);

    // Clicks the standard button of the next message box.
    void clickStandardButton(QMessageBox::StandardButton button);
    // Clicks the button with this text (any QAbstractButton) in the next modal widget.
    void clickButtonText(const QString &text);
    void acceptNext();
    void rejectNext();
    // Runs an arbitrary answer on the next modal widget.
    void answerNext(const Answer &answer);

    int pendingAnswers() const { return m_answers.size(); }
    int answeredCount() const { return m_seen.size(); }
    // Texts (message box text or window title) of the modal widgets seen, in order.
    QStringList seenTexts() const { return m_seen; }
    QStringList seenTitles() const { return m_titles; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    QTimer m_timer;
    QQueue<Answer> m_answers;
    QStringList m_seen;
    QStringList m_titles;
    QPointer<QWidget> m_lastAnswered;
};

} // namespace VxTesting
