#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QBrush>
#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QWidget>

#include <memory>

// One level of an order book (or the last price, in the middle row).
struct VXWIDGET_EXPORT VxSecurityAskBidData
{
    qint32 isAsk = 0;   // 1 ask (sell), 0 bid (buy)
    qint32 level = 0;   // 1 = best
    QString price;      // display text
    qint32 volume = 0;
    char flag = 0;      // carried along, not read by the panel
    QString text;       // extra text, shown for the last price only
};
Q_DECLARE_METATYPE(VxSecurityAskBidData)

class VxSecurityAskBidPanelPrivate;

// A painted order book: asks (highest level on top), the last price, bids
// (best on top). Prices are coloured against the previous close. Clicking a
// level's label or price, or double-clicking the current row, announces the
// level 100 ms later through one of three signals.
//
// Book keys 0..9 are the asks from level 10 down to level 1, keys 10..19 the
// bids from level 1 up to level 10.
class VXWIDGET_EXPORT VxSecurityAskBidPanel : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(QBrush brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(QColor panelBgColor READ panelBgColor WRITE setPanelBgColor)
    Q_PROPERTY(QColor upColor READ upColor WRITE setUpColor)
    Q_PROPERTY(QColor downColor READ downColor WRITE setDownColor)
    Q_PROPERTY(QColor lastPriceColor READ lastPriceColor WRITE setLastPriceColor)
    Q_PROPERTY(QColor buyColor READ buyColor WRITE setBuyColor)
    Q_PROPERTY(QColor sellColor READ sellColor WRITE setSellColor)
    Q_PROPERTY(int painterFont READ painterFont WRITE setPainterFont)
    Q_PROPERTY(double currentMargins READ currentMargins WRITE setCurrentMargins)
    Q_PROPERTY(bool showLastPrice READ showLastPrice WRITE setShowLastPrice)
    Q_PROPERTY(int dishShowType READ dishShowType WRITE setDishShowType)
public:
    using BookMap = QMap<int, VxSecurityAskBidData>;

    explicit VxSecurityAskBidPanel(QWidget *parent = nullptr);
    ~VxSecurityAskBidPanel() override;

    void loadSkin(const QVariant &skinData) override;

    void setCodeLastAskBidInfo(const BookMap &book);
    BookMap getCodeLastAskBidInfo() const;
    void setLastPriceInfo(const VxSecurityAskBidData &data);

    void setCodePrevClose(double prevClose);
    double getCodePrevClose() const;

    // Levels per side, 1 to 10.
    void setAskBidPricesCounts(int count);
    int getAskBidPricesCounts() const;

    void setBarSelectable(bool selectable);

    void setShowLastPrice(bool show);
    void setLastPriceShow(bool show);
    bool showLastPrice() const;
    // 1 always shows the last-price row, 2 always hides it, 0 leaves it to
    // setShowLastPrice.
    void setLastPriceShowFlag(int flag);

    // Row counted from 1; -1 for none.
    void setCurIndex(int index);
    // Row counted from 0; -1 for none.
    int getCurIndex() const;
    void changeAskBidCurrentIndex(bool down);

    void setDishShowType(int type);
    int dishShowType() const;
    void setPainterFont(int pixelSize);
    int painterFont() const;
    void setCurrentMargins(double margin);
    double currentMargins() const;
    void setBrushColor(const QBrush &brush);
    QBrush brushColor() const;
    void setPanelBgColor(const QColor &color);
    QColor panelBgColor() const;
    void setUpColor(const QColor &color);
    QColor upColor() const;
    void setDownColor(const QColor &color);
    QColor downColor() const;
    void setLastPriceColor(const QColor &color);
    QColor lastPriceColor() const;
    void setBuyColor(const QColor &color);
    QColor buyColor() const;
    void setSellColor(const QColor &color);
    QColor sellColor() const;
    void setHoverable(bool hoverable);

    // Updates one book level; a key not in the book is ignored.
    void updateBidAskPrice(int key, float price, int volume);

public slots:
    VxSecurityAskBidData getCurrentPriceInfo() const;

signals:
    void signalCurrentPriceInfo(const VxSecurityAskBidData &data);
    void signalCurrentClicked(const VxSecurityAskBidData &data);
    void signalPanelBarClicked(int command, const VxSecurityAskBidData &data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    friend class VxSecurityAskBidPanelPrivate;
    std::unique_ptr<VxSecurityAskBidPanelPrivate> d;
};
