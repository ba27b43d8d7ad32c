/*
 * Abstract store for this installation's settings as text or integer values under string keys; the
 * getters return an empty optional when nothing usable is stored.
 */
#pragma once

#include <QString>
#include <optional>

// Key-value preferences of this installation (texts and integers).
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<int> getInt(const QString& key) const = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void setInt(const QString& key, int value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
};
