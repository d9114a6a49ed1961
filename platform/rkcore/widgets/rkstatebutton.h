#pragma once

#include "../rkcore_global.h"

#include <QPushButton>

// A push button whose "state" text ("normal", "restore", ...) style
// sheets select with [state="..."]; the style is refreshed on every change.
// The title bar's buttons are of this kind, named "minBtn", "maxBtn" and
// "closeBtn".
class RKCORE_EXPORT RkStateButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)

public:
    explicit RkStateButton(QWidget *parent = nullptr);
    ~RkStateButton() override;

    QString state() const;
    void setState(const QString &state);

signals:
    void stateChanged(const QString &state);

private:
    QString m_state;
};
