#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// An optional value as a bound SQL value: none binds NULL.
template <typename T> QVariant orNull(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}
