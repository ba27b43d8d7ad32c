#include "core/async.h"

#include "core/errors.h"

namespace {

QCoro::Task<> guarded(QCoro::Task<> task, const QLoggingCategory& (*category)(), const char* what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(category).noquote() << what << "failed:" << errorText(e);
    } catch (...) {
        qCWarning(category).noquote() << what << "failed";
    }
}

} // namespace

void startDetached(QCoro::Task<> task, const QLoggingCategory& (*category)(), const char* what) {
    // The guarded coroutine owns the task; dropping its handle lets it run to the end.
    auto running = guarded(std::move(task), category, what);
    Q_UNUSED(running);
}
