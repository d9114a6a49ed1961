#pragma once

#include "../interfaces/irkskin.h"

#include <QMainWindow>

class QGraphicsDropShadowEffect;
class RkFramelessHelper;
class RkTitleBar;

// A frameless skinned main window ("controls/rkbasewindow.css"). init()
// builds it in steps that subclasses override, in this order:
//
//     createHeader        the title bar (default: an RkTitleBar)
//     createCenterWidget  the centre (default: an empty widget)
//     createBottomFrame   a bottom bar (default: none)
//     createMenu, createActions   (default: nothing)
//     createLayout        header, centre and bottom in one column
//     createConnect       the title bar's buttons (default: minimise,
//                         maximise/restore, close)
//
// A step that makes a part stores it with setHeader(), setCenterWidget()
// or setBottomFrame().
class RKCORE_EXPORT RkBaseWinidow : public QMainWindow, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkBaseWinidow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RkBaseWinidow() override;

    void init();

    QWidget *header() const;
    // The header when it is an RkTitleBar, else null.
    RkTitleBar *titleBar() const;
    QWidget *centerWidget() const;
    QWidget *bottomFrame() const;
    RkFramelessHelper *framelessHelper() const;

    // Geometry, window state and maximisation under a name of the current
    // configuration space ("window.ini"); false when nothing was stored.
    bool save(const QString &name);
    bool restore(const QString &name);

    // A drop shadow around the window; none while maximised.
    void setUseShadow(bool use);
    bool useShadow() const;

    QWidget *widget() override;

signals:
    void signalNormalSized();
    void signalMaximized();

protected:
    virtual void createHeader();
    virtual void createCenterWidget();
    virtual void createBottomFrame();
    virtual void createMenu();
    virtual void createActions();
    virtual void createLayout();
    virtual void createConnect();

    void setHeader(QWidget *header);
    void setCenterWidget(QWidget *center);
    void setBottomFrame(QWidget *bottom);

    void changeEvent(QEvent *event) override;

private:
    void applyShadow();

    QWidget *m_header = nullptr;
    QWidget *m_center = nullptr;
    QWidget *m_bottom = nullptr;
    QWidget *m_container = nullptr;
    RkFramelessHelper *m_helper;
    bool m_useShadow = false;
};
