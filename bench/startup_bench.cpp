// Time from launch to the first painted window: once cold, from the start of main() with the
// application's set-up, then warm, as a benchmark of window, start-up sequence and paint.

#include "core/language.h"
#include "core/service_registry.h"
#include "core/theme/app_theme.h"
#include "core/theme/icons.h"
#include "main.h"
#include "main_app_window.h"

#include "await.h"
#include "fakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Shows a window, runs the start-up sequence into it and waits for its first paint.
void openFirstWindow(Preferences& preferences) {
    MainAppWindow window(preferences);
    window.show();
    const auto started = await(corvane::appMain(&window));
    if (!started.ok()) {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(*started.error));
        std::exit(1);
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        std::exit(1);
    }
    benchmark::DoNotOptimize(window.grab());
}

void firstWindowPainted(benchmark::State& state) {
    auto& preferences = ServiceRegistry::instance().get<Preferences>();
    for (auto _ : state) {
        openFirstWindow(preferences);
    }
}
BENCHMARK(firstWindowPainted)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Language::install(app, QLocale::system());
    AppTheme::apply(app);
    Icons::loadFont();
    // The keychain and preferences are fakes: the benchmark measures the application.
    FakePlatform platform;
    openFirstWindow(*platform.preferences);
    std::printf("first window painted %.1f ms after main() (target 300 ms)\n",
                sinceLaunch.nsecsElapsed() / 1e6);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
