#pragma once

#include "../widgetparts_global.h"

#include <QColor>
#include <QEasingCurve>
#include <QLabel>
#include <QList>
#include <QMetaType>
#include <QWidget>

class RkAnimationStackedWidget;

// A notice of the message bar. Two notices are the same (a repeat) when
// their time and text are equal.
struct WIDGETPARTS_EXPORT tagMessage
{
    QString msgId;
    QString msgType;
    QString msgFlag;
    int msgLevel = 0;
    QString msgTime;
    QString msgContents;
    QString msgExtra;
};
typedef tagMessage Message;
Q_DECLARE_METATYPE(Message)

// One notice: its time and text, elided to half the main window's width.
class WIDGETPARTS_EXPORT RkBottomLabel : public QLabel
{
    Q_OBJECT

public:
    RkBottomLabel(const tagMessage &msg, QWidget *parent = nullptr);

    void setMsgColor(const QColor &color);
    QColor msgColor() const { return m_color; }
    QString fullText() const { return m_fullText; }
    tagMessage message() const { return m_msg; }

signals:
    void signalClicked(Message msg);
    void signalHovered(bool hovered = false);

public slots:
    void setLabelData(const tagMessage &msg);

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    tagMessage m_msg;
    QColor m_color;
    QString m_fullText;
    bool m_pressed = false;
};

// The rolling notice bar: up to five notices, one shown at a time, cycling
// every few seconds, coloured by level; a click can open the attention page.
class WIDGETPARTS_EXPORT RkLoopLabels : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor importColor READ importColor WRITE setImportColor)
    Q_PROPERTY(QColor urgencyColor READ urgencyColor WRITE setUrgencyColor)

public:
    explicit RkLoopLabels(QWidget *parent = nullptr);
    ~RkLoopLabels() override;

    void addMessages(const tagMessage &msg);
    void addMsgContents(const QString &contents);
    void setIntervalTime(int ms);
    int intervalTime() const { return m_interval; }
    void setDurationTime(int ms);
    void setMaxLoopLabels(int max) { m_maxLabels = max; }
    void setEasingCurve(const QEasingCurve &curve);
    void setTimerStatus(bool on);
    void barMsgEnable(const bool &enable);
    void killTimerOp();
    void createConnects() {}

    QColor normalColor() const { return m_normalColor; }
    QColor importColor() const { return m_importColor; }
    QColor urgencyColor() const { return m_urgencyColor; }
    void setNormalColor(const QColor &color);
    void setImportColor(const QColor &color);
    void setUrgencyColor(const QColor &color);

    QList<tagMessage> messages() const { return m_messages; }
    RkAnimationStackedWidget *stack() const { return m_stack; }
    bool timerRunning() const { return m_timerId != 0; }

signals:
    void sigClickedMsg(Message msg);

public slots:
    bool isRepeatMsg(const tagMessage &msg);
    void updateBarMsgNumOrTime();
    void slotClickedMsg(const tagMessage &msg);

protected:
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QColor getMsgColor(int level) const;
    RkBottomLabel *makeLabel(const tagMessage &msg);
    void startTimerOp();
    void slideTo(int index);

    RkAnimationStackedWidget *m_stack = nullptr;
    QList<tagMessage> m_messages;
    int m_timerId = 0;
    int m_interval = 4000;
    int m_duration = 1000;
    int m_maxLabels = 5;
    QColor m_normalColor;
    QColor m_importColor;
    QColor m_urgencyColor;
};
