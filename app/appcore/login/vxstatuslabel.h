#pragma once

#include "../appcore_global.h"

#include <QLabel>

// A label whose "status" text a style sheet selects on
// (VxStatusLabel[status="0"] { ... }).
class APPCORE_EXPORT VxStatusLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
public:
    explicit VxStatusLabel(QWidget *parent = nullptr);

    QString status() const { return m_status; }
    // Re-applies the style when the text changes; emits nothing.
    void setStatus(const QString &status);

signals:
    void statusChanged(const QString &flag);

private:
    QString m_status;
};
