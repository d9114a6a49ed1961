#pragma once

// Progress of a batch (orders, instances, cancels): a tip, a bar, the count
// reached against the target and a warning line; reports the end of the
// batch with signalFinish.

#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>

#include <QFrame>

class QLabel;
class QProgressBar;
class DazazaWarningLabel;

class TRADEKIT_EXPORT DazazaBatchProgress : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaBatchProgress(QWidget *parent = nullptr);

    void setTargetNum(int number);
    void setCurrProgress(int number);
    void setFailedNum(int number);
    void addProgress();
    void addFailedNum();
    void setProgressIncAtFail(bool on) { m_countFailures = on; }
    int getCurrProgress() const { return m_done; }
    int getFailedNum() const { return m_failed; }
    int getTargetNum() const { return m_target; }
    bool judgeWhetherFinish();
    void setTipInfo(const QString &text);
    void setHintInfo(const QString &text);
    void clear();
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalFinish(bool isFinish, int currCount, int targetCount);

private:
    void updateCurrentTotalProgress();

    QLabel *m_tip = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_current = nullptr;
    QLabel *m_targetLabel = nullptr;
    QWidget *m_warningRow = nullptr;
    DazazaWarningLabel *m_warning = nullptr;
    int m_target = 0;
    int m_failed = 0;
    int m_done = 0;
    bool m_countFailures = false;
};
