#pragma once

#include "core/errors.h"

#include <QCoroTask>
#include <QString>
#include <optional>
#include <variant>

// What a task ended with: its value, or the text form of what it threw.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::optional<QString> error;
    QString errorType;
    // What was thrown, for the classification rules.
    std::exception_ptr exception;

    bool ok() const { return !error.has_value(); }
};

template <> struct Outcome<void> {
    std::optional<QString> error;
    QString errorType;
    std::exception_ptr exception;
    bool ok() const { return !error.has_value(); }
};

namespace detail {

template <typename T> QCoro::Task<Outcome<T>> catching(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome.value = co_await std::move(task);
        }
    } catch (const std::exception& e) {
        outcome.error = errorText(e);
        outcome.errorType = QString::fromLatin1(typeid(e).name());
        outcome.exception = std::current_exception();
    }
    co_return outcome;
}

} // namespace detail

// Waits for `task` in a local event loop. QCoro::waitFor would hang on a throwing task,
// so the task is wrapped in one that never throws.
template <typename T> Outcome<T> await(QCoro::Task<T> task) {
    return QCoro::waitFor(detail::catching(std::move(task)));
}
