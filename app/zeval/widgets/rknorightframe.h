#pragma once

#include <QFrame>

class QLabel;

// The notice for content the user's rights do not cover, naming the
// customer manager and the manager's telephone number.
class RkNoRightFrame : public QFrame
{
    Q_OBJECT

public:
    explicit RkNoRightFrame(QWidget *parent = nullptr);
    ~RkNoRightFrame() override;

    void setInfo(const QString &name, const QString &contact);

private:
    QLabel *m_content;
    QLabel *m_custName;
    QLabel *m_contact;
};
