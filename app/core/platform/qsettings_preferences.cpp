/*
 * Backs the key-value preferences with a QSettings INI file, writing each change to disk
 * immediately with sync().
 */
#include "core/platform/qsettings_preferences.h"

// Organisation and application name are the same, so the file goes in the per-user configuration
// folder under that name.
QSettingsPreferences::QSettingsPreferences()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                 QStringLiteral("Corvane")) {}

QSettingsPreferences::QSettingsPreferences(const QString& iniPath)
    : m_settings(iniPath, QSettings::IniFormat) {}

std::optional<QString> QSettingsPreferences::getString(const QString& key) const {
    const QVariant value = m_settings.value(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

// Empty both for a missing key and for a value that does not convert, e.g. a stored "abc".
std::optional<int> QSettingsPreferences::getInt(const QString& key) const {
    const QVariant value = m_settings.value(key);
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!value.isValid() || !ok) {
        return std::nullopt;
    }
    return number;
}

void QSettingsPreferences::setString(const QString& key, const QString& value) {
    m_settings.setValue(key, value);
    m_settings.sync();
}

void QSettingsPreferences::setInt(const QString& key, int value) {
    m_settings.setValue(key, value);
    m_settings.sync();
}

void QSettingsPreferences::remove(const QString& key) {
    m_settings.remove(key);
    m_settings.sync();
}

bool QSettingsPreferences::contains(const QString& key) const {
    return m_settings.contains(key);
}
