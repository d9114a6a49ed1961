#pragma once

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <functional>
#include <utility>

// A frameless translucent window over T (usually QDialog) with a blurred
// background frame: the frame carries the style text, lies inset by the
// blur radius and casts the shadow; the window's contents keep the margin
// free for it. Every change re-applies all three; a maximised or full-screen
// window has no margin and no inset.
template<typename T>
class RkShadow : public T
{
public:
    template<typename... Args>
    explicit RkShadow(Args &&...args)
        : T(std::forward<Args>(args)...)
    {
        this->setWindowFlags(this->windowFlags() | Qt::FramelessWindowHint);
        this->setAttribute(Qt::WA_TranslucentBackground, true);
        m_frame = new QFrame(this);
        m_frame->setObjectName(QStringLiteral("rkShadowFrame"));
        m_frame->lower();
        m_effect = new QGraphicsDropShadowEffect(m_frame);
        m_effect->setOffset(0, 0);
        m_effect->setColor(QColor(0, 0, 0, 110));
        m_frame->setGraphicsEffect(m_effect);
        applyShadow();
    }

    void setShadowStyle(const QString &style)
    {
        m_style = style;
        applyShadow();
    }
    QString shadowStyle() const { return m_style; }

    void setShadowMargin(int margin)
    {
        m_margin = qMax(0, margin);
        applyShadow();
    }
    int shadowMargin() const { return m_margin; }

    void setShadowRadius(int radius)
    {
        m_radius = qMax(0, radius);
        applyShadow();
    }
    int shadowRadius() const { return m_radius; }

    QFrame *shadowFrame() const { return m_frame; }

    void applyShadow()
    {
        const bool plain = this->isMaximized() || this->isFullScreen();
        const int margin = plain ? 0 : m_margin;
        const int inset = plain ? 0 : m_radius;
        m_frame->setStyleSheet(m_style);
        this->setContentsMargins(margin, margin, margin, margin);
        m_frame->setGeometry(this->rect().adjusted(inset, inset, -inset, -inset));
        m_effect->setBlurRadius(plain ? 0 : m_radius);
        m_effect->setEnabled(!plain && m_radius > 0);
        m_frame->lower();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        T::resizeEvent(event);
        applyShadow();
    }

    void changeEvent(QEvent *event) override
    {
        T::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            applyShadow();
    }

private:
    QFrame *m_frame = nullptr;
    QGraphicsDropShadowEffect *m_effect = nullptr;
    QString m_style = QStringLiteral("QFrame#rkShadowFrame { background-color: palette(window); }");
    int m_margin = 10;
    int m_radius = 10;
};

// A shadowed window that holds one content widget.
template<typename T>
class RkAdWidget : public RkShadow<T>
{
public:
    template<typename... Args>
    explicit RkAdWidget(Args &&...args)
        : RkShadow<T>(std::forward<Args>(args)...)
    {
    }

    // Lays the content in (spacing 0, margins 0) and runs the set-up; a
    // main window or an object that is no widget is refused.
    bool initContentWithWidget(QObject *content, const std::function<void()> &setup = {})
    {
        if (!content)
            return false;
        if (qobject_cast<QMainWindow *>(content)) {
            qWarning() << "can not init with QMainWidget";
            return false;
        }
        if (!content->isWidgetType()) {
            qWarning() << "the widget is not widget type!";
            return false;
        }
        QLayout *layout = this->layout();
        if (!layout)
            layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(static_cast<QWidget *>(content));
        if (setup)
            setup();
        return true;
    }
};
