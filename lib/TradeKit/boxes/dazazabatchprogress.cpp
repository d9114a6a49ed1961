#include "dazazabatchprogress.h"

#include <TradeKit/dazazalabels.h>

#include <vxcore/hcore.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

DazazaBatchProgress::DazazaBatchProgress(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DazazaBatchProgress"));
    setWindowTitle(QStringLiteral("Frame"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(outer->contentsMargins().left(), 20, outer->contentsMargins().right(),
                              outer->contentsMargins().bottom());
    auto *top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("verticalLayout"));
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("tipsInfoLabel"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setValue(24);
    top->addWidget(m_tip);
    top->addWidget(m_bar);
    outer->addLayout(top);

    auto *countRow = new QHBoxLayout;
    countRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    countRow->addStretch();
    auto *counts = new QHBoxLayout;
    counts->setObjectName(QStringLiteral("horizontalLayout"));
    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("currentNumLabel"));
    m_current->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *split = new QLabel(QStringLiteral("/"), this);
    split->setObjectName(QStringLiteral("splitlabel"));
    split->setMaximumSize(5, 20);
    m_targetLabel = new QLabel(this);
    m_targetLabel->setObjectName(QStringLiteral("targetNumLabel"));
    m_targetLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    counts->addWidget(m_current);
    counts->addWidget(split);
    counts->addWidget(m_targetLabel);
    countRow->addLayout(counts);
    outer->addLayout(countRow);

    m_warningRow = new QWidget(this);
    m_warningRow->setObjectName(QStringLiteral("widget_warning"));
    auto *warningLayout = new QHBoxLayout(m_warningRow);
    warningLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    warningLayout->setSpacing(0);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    m_warning = new DazazaWarningLabel(m_warningRow);
    m_warning->setObjectName(QStringLiteral("label_warning"));
    m_warning->setWordWrap(true);
    warningLayout->addWidget(m_warning);
    warningLayout->addStretch();
    outer->addWidget(m_warningRow);
    outer->addStretch();

    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/TradeKit.css"));
    m_tip->setMinimumWidth(m_bar->width());
    m_warningRow->hide();
    m_bar->setTextVisible(false);
}

void DazazaBatchProgress::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void DazazaBatchProgress::setTargetNum(int number)
{
    qDebug() << "DazazaBatchProgress::setTargetNum" << "number" << number;
    m_target = number;
    m_targetLabel->setText(QString::number(number));
    m_targetLabel->setToolTip(QString::number(number));
    m_bar->setRange(0, number);
}

void DazazaBatchProgress::setCurrProgress(int number)
{
    qDebug() << "DazazaBatchProgress::setCurrProgress" << "mProgressNum" << m_done << "number" << number;
    m_done = number;
    updateCurrentTotalProgress();
    judgeWhetherFinish();
}

void DazazaBatchProgress::setFailedNum(int number)
{
    qDebug() << "DazazaBatchProgress::setFailedNum" << "mFailedNum" << m_failed << "number" << number;
    m_failed = number;
    updateCurrentTotalProgress();
    judgeWhetherFinish();
}

void DazazaBatchProgress::addProgress()
{
    ++m_done;
    updateCurrentTotalProgress();
    judgeWhetherFinish();
}

void DazazaBatchProgress::addFailedNum()
{
    ++m_failed;
    updateCurrentTotalProgress();
    judgeWhetherFinish();
}

void DazazaBatchProgress::updateCurrentTotalProgress()
{
    const int shown = m_done + (m_countFailures ? m_failed : 0);
    m_current->setText(QString::number(shown));
    m_current->setToolTip(QString::number(shown));
    m_bar->setValue(shown);
}

bool DazazaBatchProgress::judgeWhetherFinish()
{
    if (m_done + m_failed != m_target)
        return false;
    if (m_done == m_target)
        qDebug() << "DazazaBatchProgress::judgeWhetherFinish" << "is equal" << m_done << m_target;
    else
        qDebug() << "DazazaBatchProgress::judgeWhetherFinish" << "not equal" << m_done << m_failed << m_target;
    emit signalFinish(m_done == m_target, m_done, m_target);
    return true;
}

void DazazaBatchProgress::setTipInfo(const QString &text)
{
    m_tip->setText(text);
    m_tip->setToolTip(text);
    m_tip->adjustSize();
}

void DazazaBatchProgress::setHintInfo(const QString &text)
{
    if (m_warningRow->isHidden())
        m_warningRow->show();
    m_warning->setText(text);
    m_warning->setToolTip(text);
}

void DazazaBatchProgress::clear()
{
    m_target = 0;
    m_failed = 0;
    m_done = 0;
    m_bar->setValue(0);
    m_tip->clear();
    m_current->clear();
    m_targetLabel->clear();
    m_warning->clear();
}
