#pragma once

#include "gxecharts_global.h"

#include <rkcore/irkabstractpage.h>
#include <rkcore/irkskin.h>

#include <QDialog>
#include <QPoint>
#include <QWidget>

class QLabel;

namespace GXEcharts {

// A widget skinned through a style sheet of the framework skin, usable as
// a page.
class GXECHARTS_EXPORT CPBaseWidget : public QWidget, public IRkSkin, public IRkAbstractPage
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin IRkAbstractPage)
public:
    // parent is not used: the widget is placed by its user's layout.
    CPBaseWidget(QWidget *parent, bool noStyle, const QString &stylePath);
    ~CPBaseWidget() override;
    void loadSkin(const QVariant &style) override;
    QWidget *widget() override;
    virtual QString pageKey() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_stylePath;
};

// A frameless modal dialog with a title band (dragged by its top 30
// pixels) and a close button over one content widget.
class GXECHARTS_EXPORT CPBaseDialog : public QDialog
{
    Q_OBJECT
public:
    CPBaseDialog(QWidget *parent, const QString &title, QWidget *content,
                 const QString &stylePath);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressPos;
};

} // namespace GXEcharts
