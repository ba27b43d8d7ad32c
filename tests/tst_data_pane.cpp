/*
 * Tests the shared load cycle of a data pane. A test pane sends each numbered load through a Gate
 * that the test releases one load at a time, so the test decides when and how each load ends. Each
 * load waits on the gate's changed signal until its number is released, then either rethrows a
 * scripted exception or writes its number into a label and the header count. The tests check which
 * page the body shows, that retry and refresh start a new load, that only the newest load's result
 * is kept, and that a load resumed after the pane is deleted leaves it alone; a data-driven test
 * covers the header in two languages.
 */
#include "core/network/transport_error.h"
#include "core/widgets/connection_error_widget.h"
#include "core/widgets/data_pane.h"
#include "core/widgets/load_state_view.h"
#include "core/widgets/pane_header.h"
#include "services/api_exception.h"

#include "fakes.h"
#include "scoped_language.h"

#include <QCoroSignal>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Lets the test decide when each load ends.
class Gate : public QObject {
    Q_OBJECT
public:
    // Marks the load as released and wakes every waiting load; each one re-checks its own number,
    // so releasing out of order or twice does no harm.
    void release(int load) {
        m_released.insert(load);
        Q_EMIT changed();
    }
    bool isReleased(int load) const { return m_released.contains(load); }
    // Loads that got past the gate; counted here because the pane may be gone.
    int passed = 0;

Q_SIGNALS:
    void changed();

private:
    // Numbers of released loads; never cleared, so a load whose number was released before it
    // started passes straight through.
    QSet<int> m_released;
};

// A pane whose n-th load waits for the gate to release n, then fails with the scripted
// error or shows its data.
class TestPane : public DataPane {
    Q_OBJECT
public:
    // The label is installed as content before reload(), and the first load (number 1) starts
    // during construction, which is why a new pane already reports that it is loading.
    TestPane(Gate& gate, const PaneContext& context = {})
        : DataPane(QStringLiteral("Things"), context), m_gate(gate) {
        m_text = new QLabel(this);
        setContent(m_text);
        reload();
    }

    // Exceptions to throw, keyed by load number; a load with no entry succeeds.
    QHash<int, std::exception_ptr> failures;
    // Number of load() calls so far, which is also the number given to the newest load.
    int loads = 0;
    QString shown() const { return m_text->text(); }

protected:
    // The gate pointer and a QPointer to this are taken before the first suspension, because the
    // pane may be deleted while the load waits and only the gate outlives it.
    QCoro::Task<> load() override {
        QPointer<TestPane> self(this);
        const int number = ++loads;
        Gate* gate = &m_gate;
        // Loops because changed fires on every release, not only on the release of this load's
        // number.
        while (!gate->isReleased(number)) {
            co_await qCoro(gate, &Gate::changed);
        }
        // Counted before the liveness check so a test can see that a load resumed even when the
        // pane is gone.
        ++gate->passed;
        if (!self) {
            co_return;
        }
        if (failures.contains(number)) {
            // The exception escapes to DataPane, and the tests expect it to choose the
            // connection-error or generic error page from it.
            std::rethrow_exception(failures.value(number));
        }
        m_text->setText(QStringLiteral("data of load %1").arg(number));
        header()->setCount(number);
    }

private:
    Gate& m_gate;
    QLabel* m_text;
};

// The widget that the body's LoadStateView currently displays.
QWidget* currentView(const TestPane& pane) {
    return pane.body()->currentView();
}

} // namespace

class TestDataPane : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadPattern();
    void ownErrorViewOnlyForOtherFailures();
    void onlyTheLatestLoadCounts();
    void closedWhileLoading();
    void header_data();
    void header();
};

// Takes one pane through loads 1 to 4: connection error, retry, generic error, retry to content,
// then refresh.
void TestDataPane::loadPattern() {
    Gate gate;
    TestPane pane(gate);
    QVERIFY(pane.isLoading());
    QCOMPARE(pane.body()->page(), LoadStateView::Page::loading);

    // A refused connection is expected to read as server unavailable, not as no network.
    pane.failures.insert(1, std::make_exception_ptr(TransportException::fromReply(
                                QNetworkReply::ConnectionRefusedError, "refused")));
    gate.release(1);
    // qWaitFor spins the event loop so the resumed coroutine can finish.
    QVERIFY(QTest::qWaitFor([&] { return !pane.isLoading(); }));
    QCOMPARE(pane.body()->page(), LoadStateView::Page::connectionError);
    QVERIFY(pane.error());
    auto* connection = qobject_cast<ConnectionErrorWidget*>(currentView(pane));
    QVERIFY(connection);
    QCOMPARE(connection->errorType(), ConnectionErrorType::serverUnavailable);

    // Retry runs the load again and clears the error.
    connection->findChild<QPushButton*>("retryButton")->click();
    // Retry starts load 2 at once, so the count rises before any release.
    QCOMPARE(pane.loads, 2);
    QVERIFY(pane.isLoading());
    QVERIFY(!pane.error());
    QVERIFY(!pane.errorText());

    pane.failures.insert(2, std::make_exception_ptr(ApiException(500, "Internal error")));
    gate.release(2);
    QVERIFY(QTest::qWaitFor([&] { return !pane.isLoading(); }));
    QCOMPARE(pane.body()->page(), LoadStateView::Page::error);
    // The error text joins the exception type, the status and the message.
    QCOMPARE(pane.errorText(), std::optional<QString>("ApiException: 500 - Internal error"));
    QCOMPARE(currentView(pane)->findChild<QLabel*>("errorMessage")->text(),
             QStringLiteral("ApiException: 500 - Internal error"));

    // Load 3 has no scripted failure, so releasing it shows the content page.
    currentView(pane)->findChild<QPushButton*>("retryButton")->click();
    gate.release(3);
    QVERIFY(QTest::qWaitFor([&] { return !pane.isLoading(); }));
    QCOMPARE(pane.body()->page(), LoadStateView::Page::content);
    QCOMPARE(currentView(pane), pane.body()->content());
    QCOMPARE(pane.shown(), QStringLiteral("data of load 3"));
    QVERIFY(!pane.error());

    // The refresh button loads again too.
    pane.header()->findChild<QToolButton*>("refreshButton")->click();
    // Load 4 is never released, so the pane ends the test on the loading page.
    QCOMPARE(pane.loads, 4);
    QCOMPARE(pane.body()->page(), LoadStateView::Page::loading);
}

// A custom error-view factory must be used only for failures that are not connection errors; a
// failed host lookup still gets the built-in connection widget.
void TestDataPane::ownErrorViewOnlyForOtherFailures() {
    Gate gate;
    TestPane pane(gate);
    QStringList built;
    // Records each text it receives and ignores the retry callback.
    pane.body()->setErrorViewFactory([&](const QString& text, std::function<void()>) {
        built.append(text);
        return new QLabel(QStringLiteral("Could not load: ") + text);
    });
    pane.failures.insert(1, std::make_exception_ptr(CorvaneError("Failed host lookup: x")));
    pane.failures.insert(2,
                         std::make_exception_ptr(FormatException("Client: \"name\" is missing")));
    gate.release(1);
    QVERIFY(QTest::qWaitFor([&] { return !pane.isLoading(); }));
    QCOMPARE(pane.body()->page(), LoadStateView::Page::connectionError);
    QCOMPARE(qobject_cast<ConnectionErrorWidget*>(currentView(pane))->errorType(),
             ConnectionErrorType::noNetwork);
    // The factory was not called for the connection failure.
    QVERIFY(built.isEmpty());

    pane.reload();
    gate.release(2);
    QVERIFY(QTest::qWaitFor([&] { return !pane.isLoading(); }));
    QCOMPARE(pane.body()->page(), LoadStateView::Page::error);
    // Exactly one factory call, with the formatted FormatException text.
    QCOMPARE(built, QStringList{"FormatException: Client: \"name\" is missing"});
}

// Load 2 starts while load 1 still waits, finishes first, and then load 1 is released with a
// scripted failure; the pane must keep load 2's result.
void TestDataPane::onlyTheLatestLoadCounts() {
    Gate gate;
    TestPane pane(gate);
    pane.reload();
    pane.failures.insert(1, std::make_exception_ptr(ApiException(500, "stale")));
    // The spy is created after both loads have started, so it counts only their endings.
    QSignalSpy finished(&pane, &DataPane::loadFinished);
    gate.release(2);
    QVERIFY(finished.wait());
    gate.release(1);
    // The stale first load ends without a trace.
    QVERIFY(QTest::qWaitFor([&] { return gate.passed == 2; }));
    // Exactly one loadFinished: the stale load emitted none.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(pane.body()->page(), LoadStateView::Page::content);
    QCOMPARE(pane.shown(), QStringLiteral("data of load 2"));
    QVERIFY(!pane.error());
    QVERIFY(!pane.isLoading());
}

void TestDataPane::closedWhileLoading() {
    Gate gate;
    auto* pane = new TestPane(gate);
    delete pane;
    // The release wakes the suspended coroutine, whose QPointer is now null.
    gate.release(1);
    // The load resumes after the pane is gone and must leave without touching it.
    QVERIFY(QTest::qWaitFor([&] { return gate.passed == 1; }));
}

void TestDataPane::header_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuTip");
    QTest::addColumn<QString>("refreshTip");
    QTest::newRow("English") << "en"
                             << "Show menu"
                             << "Refresh";
    QTest::newRow("French") << "fr"
                            << "Afficher le menu"
                            << "Actualiser";
}

void TestDataPane::header() {
    QFETCH(QString, language);
    QFETCH(QString, menuTip);
    QFETCH(QString, refreshTip);
    ScopedLanguage texts(language);
    int toggles = 0;
    const auto toggle = [&] { ++toggles; };

    // Across these three headers the menu button is visible only when the first context field is
    // false and a toggle callback is given.
    PaneHeader shown(QStringLiteral("Clients"), PaneContext{true, toggle});
    QVERIFY(shown.findChild<QToolButton*>("menuButton")->isHidden());
    PaneHeader noToggle(QStringLiteral("Clients"), PaneContext{false, {}});
    QVERIFY(noToggle.findChild<QToolButton*>("menuButton")->isHidden());

    PaneHeader hidden(QStringLiteral("Clients"), PaneContext{false, toggle});
    auto* menu = hidden.findChild<QToolButton*>("menuButton");
    QVERIFY(!menu->isHidden());
    QCOMPARE(menu->toolTip(), menuTip);
    menu->click();
    QCOMPARE(toggles, 1);
    // The header follows the sidebar without being rebuilt.
    hidden.setPaneContext(PaneContext{true, toggle});
    QVERIFY(menu->isHidden());
    QCOMPARE(hidden.findChild<QToolButton*>("refreshButton")->toolTip(), refreshTip);

    auto* pill = hidden.findChild<QLabel*>("countPill");
    QVERIFY(pill->isHidden());
    // A count shows the pill with its number, and std::nullopt hides it again.
    hidden.setCount(12);
    QVERIFY(!pill->isHidden());
    QCOMPARE(pill->text(), QStringLiteral("12"));
    hidden.setCount(std::nullopt);
    QVERIFY(pill->isHidden());
}

QTEST_MAIN(TestDataPane)
#include "tst_data_pane.moc"
