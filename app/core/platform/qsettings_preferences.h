/*
 * Declares the QSettings-based preferences store, kept either at the standard per-user INI
 * location or at an explicit INI file path.
 */
#pragma once

#include "core/platform/preferences.h"

#include <QSettings>

// Preferences in an INI file at the standard configuration location.
class QSettingsPreferences : public Preferences {
public:
    QSettingsPreferences();
    // Uses the given INI file instead of the standard location.
    explicit QSettingsPreferences(const QString& iniPath);

    std::optional<QString> getString(const QString& key) const override;
    std::optional<int> getInt(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    void setInt(const QString& key, int value) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;

private:
    mutable QSettings m_settings;
};
