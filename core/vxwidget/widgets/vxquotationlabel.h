#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QLabel>

// Label for a price or change figure. The owner sets the mode (0 level or no
// comparison, 1 below the reference, 2 above it) and the skin colours the
// label by the "labelMode" property.
class VXWIDGET_EXPORT VxQuotationLabel : public QLabel, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int labelMode READ getLabelMode WRITE setLabelMode NOTIFY labelModeChanged DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit VxQuotationLabel(QWidget *parent = nullptr);

    int getLabelMode() const;
    // Re-polishes when the mode changes, so that style rules on the
    // property apply.
    void setLabelMode(int mode);

    void loadSkin(const QVariant &style) override;

signals:
    void labelModeChanged(int labelMode);

private:
    int m_labelMode = 0;
};
