#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QColor>
#include <QFrame>
#include <QUrl>

class QLabel;
class QTimer;

// The overlay a page shows while it waits for data: covers the page, paints
// it with the background colour and animates a numbered series of images
// ("01.png", "02.png" ...) from a folder of the current skin in its centre.
// Colour, image count, speed and folder are properties, so the frame's style
// sheet sets them.
class VXWIDGET_EXPORT VxLoadingFrame : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(QColor backgroundcolor READ backgroundcolor WRITE setBackgroundcolor)
    Q_PROPERTY(int loadingimagecount READ loadingimagecount WRITE setLoadingimagecount)
    Q_PROPERTY(int timerinterval READ timerinterval WRITE setTimerinterval)
    Q_PROPERTY(QUrl imagepath READ imagepath WRITE setImagepath)

public:
    explicit VxLoadingFrame(QWidget *parent = nullptr);
    ~VxLoadingFrame() override;

    void loadSkin(const QVariant &skinData) override;

    // 1 shows the frame and starts the animation (a running one goes on);
    // any other state stops it and hides the frame.
    void setState(int state);

    QColor backgroundcolor() const { return m_backgroundcolor; }
    int loadingimagecount() const { return m_loadingimagecount; }
    int timerinterval() const { return m_timerinterval; }
    QUrl imagepath() const { return m_imagepath; }

    void setBackgroundcolor(const QColor &color);
    void setLoadingimagecount(int count);
    void setTimerinterval(int msec);
    void setImagepath(const QUrl &path);

public slots:
    // Moves on to the next image of the series.
    void slotTimerOut();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();

    QColor m_backgroundcolor;
    int m_loadingimagecount = 0;
    int m_timerinterval = 500;
    QUrl m_imagepath;
    int m_imageNumber = 0;
    QTimer *m_timer = nullptr; // no parent, deleted here
    QLabel *m_imageLabel = nullptr;
};
