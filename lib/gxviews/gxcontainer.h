#pragma once

#include "gxviews_global.h"

#include <QComboBox>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;

namespace GXControl {

// A titled frame holding one exchangeable content widget.
class GXVIEWS_EXPORT GXContainer : public QWidget
{
    Q_OBJECT

public:
    explicit GXContainer(QWidget *parent = nullptr);

    // Shows the widget (owned) under the title; a previous widget is deleted.
    void setWidget(QWidget *widget, const QString &title);
    QWidget *getWidget() const { return m_widget; }

private:
    QFrame *m_frameTitle = nullptr;
    QLabel *m_lblTitle = nullptr;
    QFrame *m_frame = nullptr;
    QHBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_widget = nullptr;
};

// A combo box that reports left presses.
class GXVIEWS_EXPORT GXCombox : public QComboBox
{
    Q_OBJECT

public:
    explicit GXCombox(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace GXControl
