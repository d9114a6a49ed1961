#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QWidget>

class QLabel;
class QMovie;
class QTextEdit;

// Busy indicator: the data-service animation, with an optional read-only
// log over it into which the owner writes progress lines.
class VXWIDGET_EXPORT VxLogWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit VxLogWidget(QWidget *parent = nullptr);

    void startLogger();
    void stopLogger();
    void showLog(bool show);
    void setLog(const QString &text);
    void appendLog(const QString &line);

    void loadSkin(const QVariant &style) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_picture = nullptr;
    QMovie *m_movie = nullptr;
    QTextEdit *m_log = nullptr;
    bool m_logShown = false;
};
