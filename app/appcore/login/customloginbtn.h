#pragma once

#include "../appcore_global.h"

#include <QPushButton>

// The login button: its enabled state is a property that style sheets can
// test ([btnEnable="false"]).
class APPCORE_EXPORT CustomLoginBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool btnEnable READ btnEnable WRITE setBtnEnable NOTIFY btnEnableChanged)
public:
    explicit CustomLoginBtn(QWidget *parent = nullptr);

    bool btnEnable() const { return m_btnEnable; }
    void setBtnEnable(bool flag);

signals:
    void btnEnableChanged(bool flag);

private:
    bool m_btnEnable = true;
};
