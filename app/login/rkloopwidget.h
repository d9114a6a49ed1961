#pragma once

#include "login_global.h"

#include <QStringList>
#include <QWidget>

class QTimer;
class RkAnimationStackedWidget;

// The advertisement area of the login dialog: the images of a folder (or two
// built-in ones) sliding in from the right, one after the other, every 8 s.
class LOGIN_EXPORT RkLoopWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RkLoopWidget(QWidget *parent = nullptr);
    ~RkLoopWidget() override;

    // Replaces the pages by the non-empty "*.jpg" and "*.png" files of the
    // folder; with none, the built-in images.
    void setLoopImagesPath(const QString &folder);

    QStringList imagePaths() const { return m_images; }
    RkAnimationStackedWidget *stackedWidget() const { return m_stack; }
    QTimer *timer() const { return m_timer; }

public slots:
    void changeImage();

private:
    RkAnimationStackedWidget *m_stack = nullptr;
    QStringList m_images;
    QTimer *m_timer = nullptr;
};
