#pragma once

#include <rkcore/irkskin.h>

#include <QHostInfo>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class RkCustomMenu;

// The status strip of the data-terminal window: downloads, sound on/off, the
// page zoom with its pop-up, and the network state. Zoom and sound are kept
// in "user.ini:scale/value" and "user.ini:volumn/value" (true: muted).
class RkBottomBarWidget : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkBottomBarWidget(QWidget *parent = nullptr);
    ~RkBottomBarWidget() override;

    // The 17 zoom factors, 25 % to 500 %; index 7 is 100 %.
    static const float kZoomLevels[17];
    static constexpr int kZoomLevelCount = 17;
    static constexpr int kDefaultZoomIndex = 7;
    // The index of a stored factor, or the default index when none matches.
    static int zoomIndexOf(double factor);

    bool isMuted() const;
    int zoomIndex() const { return m_zoomIndex; }
    double zoomFactor() const;
    QLabel *zoomLabel() const { return m_zoomLabel; }
    RkCustomMenu *zoomPopup() const { return m_popup; }
    QToolButton *downloadButton() const { return m_downloader; }
    QToolButton *volumeButton() const { return m_volume; }
    QToolButton *zoomButton() const { return m_scaleMax; }
    QToolButton *networkButton() const { return m_network; }
    QToolButton *zoomOutButton() const { return m_scaleMin; }
    QToolButton *zoomInButton() const { return m_popupScaleMax; }
    QPushButton *resetButton() const { return m_reset; }

    QWidget *widget() override;
    void loadSkin(const QVariant &style) override;

signals:
    void signalValueChanged(double value);
    void signalMutedChanged(bool muted);
    void signalFamilyChanged(int which, const QString &family);

public slots:
    void lookedUp(QHostInfo::HostInfoError error);

private slots:
    void popUp_clicked();
    void pbScaleMin_clicked();
    void resetScaleBtn_clicked();
    void on_pbVolume_clicked();
    void on_pbDownloader_clicked();

private:
    void buildForm();
    void buildZoomPopup();
    void setZoomIndex(int index);
    void updateZoomView();
    void storeZoom();

    QToolButton *m_downloader = nullptr;
    QToolButton *m_volume = nullptr;
    QToolButton *m_scaleMax = nullptr;
    QToolButton *m_network = nullptr;
    QLabel *m_countryFlag = nullptr;
    QLabel *m_dateTime = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QToolButton *m_scaleMin = nullptr;
    QToolButton *m_popupScaleMax = nullptr;
    QPushButton *m_reset = nullptr;
    RkCustomMenu *m_popup = nullptr;
    int m_zoomIndex = kDefaultZoomIndex;
};
