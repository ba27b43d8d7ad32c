#pragma once

#include <QMainWindow>

class Preferences;

// The one window of the application. Its frame is saved under "MainWindow" when it
// closes and restored when it opens; it cannot be made smaller than 1024 x 600.
class MainAppWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* frameKey = "MainWindow";
    static constexpr QSize minimumFrame{1024, 600};

    explicit MainAppWindow(Preferences& preferences, QWidget* parent = nullptr);

    void restoreFrame();
    void saveFrame();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Preferences& m_preferences;
};
