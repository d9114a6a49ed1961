#pragma once

// A frameless, always-on-top board that shows slides one at a time: still
// or animated images with texts, pictures and QR codes placed on them,
// previous and next buttons that slide, dots, a close button, dragging.

#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class AnimationStackWidget;
class DazazaRadioGroup;

class TRADEKIT_EXPORT DisplayBoardWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    struct BoardTextItem
    {
        QString text;
        QPoint pos;
        QFont font;
        QColor color;
        QSize size;
    };
    struct BoardPictureItem
    {
        QPixmap picture;
        QPoint pos;
        QSize size;
    };
    struct BoardQRCodeItem
    {
        QString text;
        QPoint pos;
        QSize size;
    };
    struct BoardItem
    {
        QStringList images;
        bool animated = false;
        bool switchable = false;
        QPoint switchBtnPos;
        QSize switchBtnSize;
        QList<BoardTextItem> texts;
        QList<BoardPictureItem> pictures;
        QList<BoardQRCodeItem> qrCodes;
    };

    explicit DisplayBoardWidget(QWidget *parent = nullptr);

    void AddBoardInfo(const BoardItem &item);
    void InsertBoardInfo(int index, const BoardItem &item);
    void ClearItems();
    void SetBoardSize(int width, int height);
    void loadSkin(const QVariant &skinData) override;

    AnimationStackWidget *stack() const { return m_stack; }
    DazazaRadioGroup *dots() const { return m_dots; }
    QPushButton *previousButton() const { return m_prev; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *closeButton() const { return m_close; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void slotPreBtnClicked();
    void slotNextBtnClicked();
    void slotStackIndexChanged(int nIndex);

private:
    void afterSlidesChanged();
    void resetSlider(int count, int current);

    QPushButton *m_prev = nullptr;
    QPushButton *m_next = nullptr;
    AnimationStackWidget *m_stack = nullptr;
    QPushButton *m_close = nullptr;
    DazazaRadioGroup *m_dots = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

class TRADEKIT_EXPORT DisplayBoardItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayBoardItemWidget(const DisplayBoardWidget::BoardItem &item, QWidget *parent = nullptr);

    QLabel *imageLabel() const { return m_label; }
    QStringList images() const { return m_images; }
    int currentImageIndex() const { return m_current; }
    QPushButton *switchButton() const { return m_switch; }

private:
    void showImage(int index);

    QLabel *m_label = nullptr;
    QMovie *m_movie = nullptr;
    QStringList m_images;
    QPushButton *m_switch = nullptr;
    int m_current = 0;
};
