#pragma once

#include "vxcore_global.h"

#include <QString>
#include <QWidget>

class QGridLayout;

// A floating top-level window showing one page (its centre widget).
class VXCORE_EXPORT HFloatWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HFloatWidget(QWidget *parent = nullptr);
    ~HFloatWidget() override;

    // Puts the widget into the window; refused once a centre widget is set.
    void setCenterWidget(QWidget *widget);
    QWidget *centerWidget() const;

    // Stores or restores the window under a settings key prefix.
    void saveTo(const QString &prefix);
    void restoreFrom(const QString &prefix);

private:
    QGridLayout *m_layout = nullptr;
    QWidget *m_centerWidget = nullptr;
};
