/*
 * A square widget of fixed size that draws a rotating arc; its timer-driven animation runs only
 * while it is shown.
 */
#pragma once

#include <QWidget>

// An indeterminate circular progress indicator.
class Spinner : public QWidget {
    Q_OBJECT
public:
    // diameter sets the fixed width and height in pixels.
    explicit Spinner(QWidget* parent = nullptr, int diameter = 36);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    int m_angle = 0;
    int m_timerId = 0;
};
