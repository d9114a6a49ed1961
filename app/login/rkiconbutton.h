#pragma once

#include "login_global.h"

#include <QPushButton>

class QLineEdit;

// A small picture at the left end of a line edit (the picture comes from the
// style sheet). It takes no focus and no clicks.
class LOGIN_EXPORT RkIconButton : public QPushButton
{
    Q_OBJECT

public:
    RkIconButton(QLineEdit *parent, const QString &objectName);
};
