#pragma once

#include "../widgetparts_global.h"

#include <QLabel>
#include <QScopedPointer>

class RkNewIndentLabelPrivate;

// A paragraph with a first-line indent, broken per character to the
// label's width; the last line is elided with room for a link label.
class WIDGETPARTS_EXPORT RkNewIndentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RkNewIndentLabel(QWidget *parent = nullptr);
    ~RkNewIndentLabel() override;

    void setMsg(const QString &msg);
    void setTextIndent(int indent);
    void setLink(const QString &link);
    QLabel *linkLabel() const;
    void showLinkTextVisible(bool visible);
    QString displayText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString getTextOfSpecifiedWidth(QString &text, int width) const;
    RkNewIndentLabelPrivate *d_func() const { return d.data(); }

    QScopedPointer<RkNewIndentLabelPrivate> d;
};
