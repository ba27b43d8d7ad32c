/*
 * Declares the sidebar entry widget. It carries a fixed screen number, reports activation through
 * the selected signal and keeps a selected flag, which restyle turns into colour, weight and a
 * painted highlight.
 */
#pragma once

#include <QWidget>

class QLabel;

// One entry of the sidebar: icon and label, highlighted when selected.
class NavItem : public QWidget {
    Q_OBJECT
public:
    NavItem(char16_t icon, const QString& label, int screen, QWidget* parent = nullptr);

    int screen() const { return m_screen; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString label() const;

Q_SIGNALS:
    void selected(int screen);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    char16_t m_icon;
    int m_screen;
    // Starts false; only setSelected changes it.
    bool m_selected = false;
    QLabel* m_iconLabel;
    QLabel* m_text;
};
