#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QDateEdit>
#include <QScopedPointer>

class VxDateEditPrivate;

// Date edit that can be empty. While nullable, an invalid value empties the
// field (the old value stays underneath) and date()/dateTime()/time() answer
// invalid until a valid value is set or a digit is typed.
class VXWIDGET_EXPORT VxDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit VxDateEdit(QWidget *parent = nullptr);
    explicit VxDateEdit(const QDate &date, QWidget *parent = nullptr);
    ~VxDateEdit() override;

    void setNullable(bool nullable);
    bool isNullable() const;
    // True while the field is empty (nullable only).
    bool isNull() const;

    QDate date() const;
    QDateTime dateTime() const;
    QTime time() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Hide the base class's slots so that a null date edit keeps its state
    // when set through a connection.
    void setDateTime(const QDateTime &dateTime);
    void setDate(const QDate &date);
    void setTime(const QTime &time);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool isEmptyNow() const;
    void enterNull();
    void clearInnerText();

    QScopedPointer<VxDateEditPrivate> d;
};
