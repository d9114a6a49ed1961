#pragma once

#include "hcontext.h"

#include <QObject>

class QWidget;

// An object that contributes context ids while its widget, or a child of
// it, has the focus.
class VXCM_EXPORT IContext : public QObject
{
    Q_OBJECT

public:
    explicit IContext(QObject *parent = nullptr);
    ~IContext() override;

    virtual HContext context() const = 0;
    virtual QWidget *widget() const = 0;
};
