#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVariant>

class QLabel;
class QPushButton;
class QVBoxLayout;
class VxFloatContainer;

class VxFloatContainerPrivate : public QObjectData
{
public:
    explicit VxFloatContainerPrivate(VxFloatContainer *window)
        : q(window)
    {
    }
    ~VxFloatContainerPrivate() override = default;

    VxFloatContainer *q;
    QString title;
    QString menuId;
    QPointer<QWidget> content;
    QFrame *frame_title = nullptr;
    QFrame *frame_work = nullptr;
    QLabel *label_title = nullptr;
    QPushButton *pushButton_close = nullptr;
    QPushButton *pushButton_size = nullptr;
    QPushButton *pushButton_min = nullptr;
    QPushButton *pushButton_back = nullptr;
    QVBoxLayout *workLayout = nullptr;
    QRect normalGeometry;
    QVariant skinData;
    bool dragging = false;
    QPoint dragOffset;
    bool resizing = false;
    QPoint lastPos;
    bool maximized = false;
    int edges = 0; // top 1, left 2, right 4, bottom 8
};

// A frameless top-level window that holds a floated menu page.
class VXMAINFRAME_EXPORT VxFloatContainer : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int titleheight READ titleHeight WRITE setTitleHeight)
public:
    explicit VxFloatContainer(QString title);
    ~VxFloatContainer() override;

    void setMenuId(const QString &menuId);
    QString menuId() const;
    QString title() const;
    void setContentWidget(QWidget *w);
    QWidget *takeContentWidget();
    QWidget *contentWidget() const;
    void resizeAndCenter(const QSize &size);
    bool isMaximizedInside() const;
    QRect normalGeometry() const;
    int titleHeight() const { return 0; }
    void setTitleHeight(int height);
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalFloatContainerMoved(QPoint oldPosition, QPoint newPosition);
    void signalFloatContainerSizeChanged();
    void signalFloatContainerClosing(QString strMenuID);
    void signalFloatContainerShow(QString menuID);
    void signalFloatContainerHide(QString menuID);
    void signalFloatContainerMoveback(QString menuID);

private slots:
    void on_pushButton_close_clicked();
    void on_pushButton_size_clicked();
    void on_pushButton_min_clicked();
    void on_pushButton_back_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect titleRect(int inset) const;
    VxFloatContainerPrivate *d;
};

// The translucent frame that follows the mouse while a menu tab is dragged
// out; it carries the menu id.
class VXMAINFRAME_EXPORT VxDragFrame : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit VxDragFrame(QWidget *parent = nullptr);
    ~VxDragFrame() override;
    void setData(const QVariant &value) { m_data = value; }
    QVariant data() const { return m_data; }
    void loadSkin(const QVariant &skinData) override;

private:
    QFrame *frame_work = nullptr;
    QVariant m_data;
};
