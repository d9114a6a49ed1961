#pragma once

#include <vxbase/imessageinterface.h>

#include <QList>
#include <QMap>
#include <mutex>
#include <QStringList>
#include <QVariant>

namespace VxTesting {

// The trading back end on the bus (the network endpoint): answers each
// request with the next queued step. A step is a result kind and answer
// rows: 0 answered (row 0 is the head line), 2 business reject, 1 no answer
// (the request times out).
class ScriptedBackEnd : public IMessageInterface
{
public:
    using Row = QMap<QString, QVariant>;
    struct Step
    {
        int code = 0;
        QList<Row> rows;
        QString answerType; // empty: the request's own type
        QString forType;    // empty: any request
    };

    ScriptedBackEnd();
    ~ScriptedBackEnd() override;

    void queue(int code, const QList<Row> &rows = {});
    // A step whose answer carries its own message type (a login request
    // answered as "110001", a profile query as "126054").
    void queueAnswer(const QString &answerType, const QList<Row> &rows);
    // A step kept for the next request of one type (other requests pass it).
    void queueFor(const QString &requestType, int code, const QList<Row> &rows = {});
    // Sends a message of the back end's own (a rejection, a push) to the
    // subscribers of its type.
    void push(const QString &type, const QList<Row> &rows);
    static QVariant packRows(const QList<Row> &rows);
    // A head line of a successful page and its data rows.
    static QList<Row> page(int total, const QList<Row> &data, const QString &position = QString());
    static Row failure(const QString &text);
    QList<Row> requests();
    // Every row of each request, in arrival order.
    QList<QList<Row>> requestBodies();
    int pending();

    // Every message that reached the back end: its type and all its rows.
    struct Message
    {
        QString type;
        QList<Row> rows;
    };
    QList<Message> messages();
    QList<Message> messages(const QString &type);
    // Messages put without expecting an answer (such as quotation
    // subscriptions) take no step when their type is listed here.
    void setUnanswered(const QStringList &types);

    void ProcMsg(QString source, QVariant type, QVariant body) override;
    void ProcEventMsg(QString, QVariant, QVariant) override {}
    void ProcQuotationMsg(QString, QVariant, QVariant) override {}

private:
    std::mutex m_lock;
    QList<Step> m_steps;
    QList<Row> m_requests;
    QList<Message> m_messages;
    QStringList m_unanswered;
};

} // namespace VxTesting
