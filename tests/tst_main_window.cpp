/*
 * Checks that MainAppWindow keeps a minimum size, saves its frame to preferences when closed and
 * restores it on the next launch, and that closing the last window quits the application.
 */
#include "main_app_window.h"

#include "fakes.h"

#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cannotShrinkBelowMinimum();
    void frameRestoredOnNextLaunch();
    void closingQuits();
};

void TestMainWindow::cannotShrinkBelowMinimum() {
    FakePreferences preferences;
    MainAppWindow window(preferences);
    window.show();
    window.resize(400, 300);
    // Asking for 400x300 leaves the window at its minimum of 1024x600.
    QCOMPARE(window.size(), QSize(1024, 600));
}

void TestMainWindow::frameRestoredOnNextLaunch() {
    FakePreferences preferences;
    {
        MainAppWindow first(preferences);
        first.show();
        first.setGeometry(120, 90, 1300, 720);
        // Waiting for exposure lets the geometry take effect before close saves it.
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.close();
    }
    // The frame is saved under the MainWindow key when the first window closes.
    QVERIFY(preferences.contains(QStringLiteral("MainWindow")));
    MainAppWindow second(preferences);
    second.show();
    QCOMPARE(second.size(), QSize(1300, 720));
    QCOMPARE(second.geometry().topLeft(), QPoint(120, 90));
}

void TestMainWindow::closingQuits() {
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
