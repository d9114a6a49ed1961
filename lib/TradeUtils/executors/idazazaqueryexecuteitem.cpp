#include "idazazaqueryexecuteitem.h"

#include <TradeUtils/vxpresenterclassmgr.h>

#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxlog/logredact.h>
#include <vxmsg/messagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>
#include <QThread>

using Row = QMap<QString, QVariant>;

IDazazaQueryExecuteItem::IDazazaQueryExecuteItem(QObject *parent)
    : QObject(parent)
    , m_holder(new VxPresenterClassMgr(parent))
{
    setAutoDelete(false);
}

IDazazaQueryExecuteItem::~IDazazaQueryExecuteItem()
{
    // The holder shares the executor's parent; without one it is ours.
    if (!m_holder->parent())
        delete m_holder;
}

void IDazazaQueryExecuteItem::setQueryCondition(const QMap<QString, QVariant> &condition)
{
    // Conditions may carry passwords or tokens: the log line is masked.
    qDebug() << "IDazazaQueryExecuteItem::setQueryCondition" << QStringLiteral("通用查询设置查询条件：")
             << VxLog::redactRecord(condition);
    m_condition = condition;
}

void IDazazaQueryExecuteItem::setQueryListCondition(const QList<QMap<QString, QVariant>> &conditions)
{
    qDebug().noquote() << "IDazazaQueryExecuteItem::setQueryListCondition"
                       << QStringLiteral("设置通用查询条件，列表长度：%1").arg(conditions.size());
    m_conditionList = conditions;
}

QString IDazazaQueryExecuteItem::functionId() { return m_functionId; }

void IDazazaQueryExecuteItem::packageSingleQueryRequest(CPackMessageCommon &pack)
{
    if (!IsQueryCondList()) {
        pack.AddRowVaule(singleQueryCondition());
        return;
    }
    for (int i = 0; i < m_conditionList.size(); ++i) {
        const Row &row = m_conditionList.at(i);
        pack.AddRowVaule(row);
        if (i == 0 && !row.contains(Quorix_Fields::System::subGroupNumber))
            pack.AddVaule(Quorix_Fields::System::subGroupNumber, QVariant(m_conditionList.size() - 1));
        if (i + 1 < m_conditionList.size()) {
            pack.AddRow();
            pack.SetCurrentRow(pack.GetRowCount() - 1);
        }
    }
}

QMap<QString, QVariant> IDazazaQueryExecuteItem::singleQueryCondition() { return m_condition; }
QList<QMap<QString, QVariant>> IDazazaQueryExecuteItem::singleQueryListCondition() { return m_conditionList; }
bool IDazazaQueryExecuteItem::IsQueryCondList() { return false; }
bool IDazazaQueryExecuteItem::isPaged() { return false; }
int IDazazaQueryExecuteItem::pageMode() { return -1; }
int IDazazaQueryExecuteItem::pageSize() { return 1000; }
int IDazazaQueryExecuteItem::startPageNo() { return 0; }
QString IDazazaQueryExecuteItem::startPosStr() { return QString(); }
void IDazazaQueryExecuteItem::processDataHeadLine(QMap<QString, QVariant> &) {}
bool IDazazaQueryExecuteItem::preProcessData(QMap<QString, QVariant> &) { return true; }
int IDazazaQueryExecuteItem::retryTimeLimit() { return 5; }

void IDazazaQueryExecuteItem::resetQueryStatus()
{
    m_errorCode = NoError;
    m_errorString.clear();
    m_retryCount = 0;
}

bool IDazazaQueryExecuteItem::processTimeout()
{
    m_errorCode = TimeOut;
    m_errorString = QStringLiteral("查询超时");
    ++m_retryCount;
    qInfo().noquote() << QStringLiteral("功能号%1查询请求超时%2次").arg(m_functionId).arg(m_retryCount);
    return m_retryCount >= retryTimeLimit();
}

bool IDazazaQueryExecuteItem::processFailure(const QMap<QString, QVariant> &row)
{
    m_errorCode = Failure;
    m_errorString = row.value(Quorix_Fields::System::textDescription).toString();
    ++m_retryCount;
    qInfo().noquote() << QStringLiteral("功能号%1查询请求错误第%2次，错误原因：%3")
                             .arg(m_functionId)
                             .arg(m_retryCount)
                             .arg(m_errorString);
    return m_retryCount >= retryTimeLimit();
}

void IDazazaQueryExecuteItem::processStop()
{
    m_errorCode = Stopped;
    m_errorString = QStringLiteral("查询被外部终止");
}

void IDazazaQueryExecuteItem::processTotalTimeOut()
{
    m_errorCode = TotalTimeOut;
    m_errorString = QStringLiteral("数据量过大，停止查询");
}

bool IDazazaQueryExecuteItem::isFinished() { return true; }

bool IDazazaQueryExecuteItem::isSingleQueryFinished(int lastCount, int received, int total)
{
    switch (pageMode()) {
    case 0:
        qDebug().noquote() << QStringLiteral("按页码查询，总长度：%1，已查询总长度：%2").arg(total).arg(received);
        return received >= total;
    case 1:
        qDebug().noquote() << QStringLiteral("按定位串查询，页长：%1，当前返回长度：%2").arg(pageSize()).arg(lastCount);
        return lastCount < pageSize();
    default:
        qDebug() << QStringLiteral("单次查询，不查下一页");
        return true;
    }
}

bool IDazazaQueryExecuteItem::prepareMemory() { return true; }
bool IDazazaQueryExecuteItem::postProcessDataList(QList<QMap<QString, QVariant>> &) { return true; }

void IDazazaQueryExecuteItem::stop()
{
    qDebug() << "IDazazaQueryExecuteItem::stop";
    m_stop = true;
}

void IDazazaQueryExecuteItem::run()
{
    m_running = true;
    if (!m_holder->presenter() || !prepareMemory()) {
        m_running = false;
        return;
    }
    int pageNo = startPageNo();
    QString position = startPosStr();
    int lastCount = pageSize();
    int received = 0;
    int total = pageSize() + 1;
    m_retryCount = 0;
    m_stop = false;
    m_startTime.start();
    QList<Row> gathered;

    bool finished = false;
    while (!finished) {
        if (m_functionId.isEmpty())
            break;
        qInfo().noquote() << QStringLiteral("开始查询功能号%1数据").arg(m_functionId);
        bool pageDone = false;
        while (!pageDone) {
            QElapsedTimer attempt;
            attempt.start();
            CPackMessageCommon pack;
            qDebug().noquote() << QStringLiteral("开始单组查询功能号%1数据").arg(m_functionId);
            packageSingleQueryRequest(pack);
            pack.SetCurrentRow(0);
            pack.AddVaule(Quorix_Fields::System::msgType, QVariant(m_functionId));
            if (isPaged()) {
                if (pageMode() == 1) {
                    pack.AddVaule(Quorix_Fields::System::positionStr, QVariant(position));
                    pack.AddVaule(Quorix_Fields::System::requestNumber, QVariant(pageSize()));
                } else if (pageMode() == 0) {
                    pack.AddVaule(Quorix_Fields::System::pageNo, QVariant(pageNo));
                    pack.AddVaule(Quorix_Fields::System::pageSize, QVariant(pageSize()));
                }
            }
            auto *msg = new CMessageCommon;
            msg->SetMsg(pack.GetPackedMsg(false));
            msg->SetType(QVariant(m_functionId));
            QVariant answer;
            const int result = m_holder->sendRequest_Sync_Block(msg, answer);
            bool giveUp = false;
            bool timedOut = false;
            if (result == 0 || result == 2) {
                CUnPackMessageCommon unpack;
                unpack.SetUnPackMsg(answer, false);
                unpack.SetCurrentRow(0);
                Row head = unpack.GetRowValue();
                if (result == 0
                    && head.value(Quorix_Fields::System::requestExeStatus).toString()
                           == Quorix_Values::RequestExeStatus::success) {
                    processDataHeadLine(head);
                    total = head.value(Quorix_Fields::System::totalSize).toInt();
                    const int n = qMax(0, head.value(Quorix_Fields::System::subGroupNumber).toInt());
                    if (pageMode() == 1 && head.contains(Quorix_Fields::System::positionStr))
                        position = head.value(Quorix_Fields::System::positionStr).toString();
                    const int rows = unpack.GetRowCount();
                    for (int i = 1; i <= n && i < rows; ++i) {
                        unpack.SetCurrentRow(i);
                        Row row = unpack.GetRowValue();
                        if (pageMode() == 1 && row.contains(Quorix_Fields::System::positionStr))
                            position = row.value(Quorix_Fields::System::positionStr).toString();
                        if (preProcessData(row))
                            gathered.append(row);
                    }
                    lastCount = n;
                    received += n;
                    if (pageMode() == 0)
                        ++pageNo;
                    resetQueryStatus();
                } else {
                    giveUp = processFailure(head);
                }
            } else if (result == 1) {
                timedOut = true;
                giveUp = processTimeout();
            } else {
                giveUp = processFailure({{Quorix_Fields::System::textDescription, QStringLiteral("未知错误")}});
            }
            if (giveUp) {
                if (timedOut)
                    qWarning().noquote() << QStringLiteral("功能号%1数据查询超时次数超过指定次数").arg(m_functionId);
                else
                    qWarning().noquote() << QStringLiteral("功能号%1数据查询失败次数超过指定次数").arg(m_functionId);
                m_running = false;
                return;
            }
            if (m_totalTimeOut > 0 && m_startTime.elapsed() > m_totalTimeOut) {
                processTotalTimeOut();
                qInfo().noquote() << QStringLiteral("功能号%1数据查询数据量大，超过了指定时长%2ms")
                                            .arg(m_functionId)
                                            .arg(m_totalTimeOut);
                m_running = false;
                return;
            }
            if (m_stop) {
                processStop();
                qInfo().noquote() << QStringLiteral("功能号%1数据查询被外部终止").arg(m_functionId);
                m_running = false;
                return;
            }
            if (m_minInterval > 0) {
                const qint64 took = attempt.elapsed();
                qDebug() << "IDazazaQueryExecuteItem::run" << took << m_minInterval << m_minInterval - took;
                if (took < m_minInterval)
                    QThread::msleep(static_cast<unsigned long>(m_minInterval - took));
            }
            pageDone = isSingleQueryFinished(lastCount, received, total);
        }
        finished = isFinished();
    }
    if (postProcessDataList(gathered))
        qInfo().noquote() << QStringLiteral("结束查询功能号%1数据").arg(m_functionId);
    else
        qWarning().noquote() << QStringLiteral("功能号%1数据查询后转换失败").arg(m_functionId);
    m_running = false;
}

int IDazazaQueryExecuteItem::errorCode() const { return m_errorCode; }
QString IDazazaQueryExecuteItem::errorString() const { return m_errorString; }
bool IDazazaQueryExecuteItem::isRunning() const { return m_running; }
void IDazazaQueryExecuteItem::setErrorCode(int code) { m_errorCode = code; }
void IDazazaQueryExecuteItem::setErrorString(const QString &text) { m_errorString = text; }
void IDazazaQueryExecuteItem::setFunctionId(const QString &id) { m_functionId = id; }
void IDazazaQueryExecuteItem::setPrensenter(VxPresenterClass *presenter) { m_holder->setPresenter(presenter); }
void IDazazaQueryExecuteItem::setTotalTimeOut(int ms) { m_totalTimeOut = ms; }
int IDazazaQueryExecuteItem::totalTimeOut() const { return m_totalTimeOut; }
void IDazazaQueryExecuteItem::setSingleQueryMinInterval(int ms) { m_minInterval = ms; }
int IDazazaQueryExecuteItem::singleQueryMinInterval() const { return m_minInterval; }
