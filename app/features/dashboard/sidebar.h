#pragma once

#include <QCoroTask>
#include <QFrame>
#include <QList>
#include <functional>

class NavItem;
class QLabel;

// The shell's navigation column: entries for every pane, the employee's name and logout.
class Sidebar : public QFrame {
    Q_OBJECT
public:
    static constexpr int width = 250;
    static constexpr int logoutEntry = -1;
    static constexpr int noEntry = -100;

    // `available` tells which screens have a pane; the others are shown disabled.
    Sidebar(int selected, std::function<bool(int)> available, QWidget* parent = nullptr);

    void setSelected(int screen);
    NavItem* entry(int screen) const;
    QList<NavItem*> entries() const { return m_entries; }

    QCoro::Task<> _confirmLogout();

Q_SIGNALS:
    void itemSelected(int screen);
    void collapseRequested();

private:
    NavItem* addEntry(char16_t icon, const QString& label, int screen);
    void showEmployeeName(const QString& name);

    QList<NavItem*> m_entries;
    QWidget* m_employee;
    QLabel* m_employeeName;
};
