#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QScopedPointer>
#include <QVariant>

class QPushButton;
class QTableView;

namespace vxwidget {
struct BoxFrame;
}

// Asks the user to confirm an action by showing its details as a read-only
// table of name and value rows above OK ("确认", mask bit 1) and Cancel ("取消",
// mask bit 2). OK ends it with 1, Cancel with 0.
class VXWIDGET_EXPORT VxComfirmDialog : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int margin READ marginPropety WRITE setMarginPropety)
    Q_PROPERTY(int radius READ radiusPropety WRITE setRadiusPropety)
    Q_PROPERTY(int titleheight READ titleHeightPropety WRITE setTitleHeight)
public:
    // Without a parent the frame's main window is the parent. placement: 1
    // centre on the parent, 2 on the main window, other values unchanged.
    VxComfirmDialog(const QString &title, int buttons = 3, QWidget *parent = nullptr,
                    int placement = 1);
    ~VxComfirmDialog() override;

    void loadSkin(const QVariant &skinData) override;

    // One list of cell values per row; replaces the rows shown.
    void setComfirmData(const QList<QVariantList> &rows);

    void setMarginPropety(const int &margin);
    void setRadiusPropety(const int &radius);
    void setTitleHeight(const int &height);
    int marginPropety() const { return 0; }
    int radiusPropety() const { return 0; }
    int titleHeightPropety() const { return 0; }

    QString title() const { return m_title; }
    int rowHeight() const { return m_rowHeight; }

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    // The first button ends the dialog with 1, the second with 0.
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    QString m_title;
    int m_buttons = 0;
    int m_rowHeight = 30;
    bool m_dragging = false;
    QPoint m_dragOffset;

    QScopedPointer<vxwidget::BoxFrame> m_frame;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
