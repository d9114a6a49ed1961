#pragma once

#include <QColor>
#include <QIcon>
#include <QLineEdit>
#include <QUrl>

class QAction;

// The address field of the navigation bar: paints the page's load progress
// behind the text and carries the page icon at its leading edge.
class RkLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor loadingColor READ loadingColor WRITE setLoadingColor)
    Q_PROPERTY(QColor normalBgColor READ normalBgColor WRITE setNormalBgColor)

public:
    explicit RkLineEdit(QWidget *parent = nullptr);
    ~RkLineEdit() override;

    QColor loadingColor() const { return m_loadingColor; }
    void setLoadingColor(const QColor &color);
    QColor normalBgColor() const { return m_normalBgColor; }
    void setNormalBgColor(const QColor &color);
    int progress() const { return m_progress; }
    QAction *leadingAction() const { return m_leadingAction; }
    // The width of the progress bar painted for the current progress;
    // -1 when none is painted (progress 100).
    int progressBarWidth() const;

public slots:
    void slotPageUrlChanged(const QUrl &url);
    void slotPageIconChanged(const QIcon &icon);
    void slotPageProgressChanged(int progress);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect progressRect() const;

    QColor m_loadingColor;
    QColor m_normalBgColor;
    int m_progress = 0;
    QAction *m_leadingAction;
};
