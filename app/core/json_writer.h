#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Qt's compact encoding of one value of any type, taken out of a one-element array.
inline QByteArray compactJson(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A JSON object that keeps its keys in the order they were added. QJsonObject sorts its
// keys, so request bodies are written from this to keep the documented order on the wire.
class JsonWriter {
public:
    JsonWriter& add(const char* key, const QJsonValue& value) {
        m_members.append({QString::fromLatin1(key), value});
        return *this;
    }

    // The key only when the value is not none.
    template <typename T> JsonWriter& addWhenSet(const char* key, const std::optional<T>& value) {
        return value ? add(key, toValue(*value)) : *this;
    }

    // The key only when the text is neither none nor empty.
    JsonWriter& addWhenNotEmpty(const char* key, const std::optional<QString>& value) {
        return value && !value->isEmpty() ? add(key, *value) : *this;
    }

    // The key always; none is written as null.
    template <typename T> JsonWriter& addOrNull(const char* key, const std::optional<T>& value) {
        return add(key, value ? toValue(*value) : QJsonValue(QJsonValue::Null));
    }

    QJsonObject toObject() const {
        QJsonObject object;
        for (const auto& [key, value] : m_members) {
            object.insert(key, value);
        }
        return object;
    }

    // Compact UTF-8 JSON text with the keys in insertion order.
    QByteArray toText() const {
        QByteArray text = "{";
        for (const auto& [key, value] : m_members) {
            if (text.size() > 1) {
                text += ',';
            }
            text += compactJson(key) + ':' + compactJson(value);
        }
        return text + '}';
    }

private:
    static QJsonValue toValue(const QJsonValue& value) { return value; }
    static QJsonValue toValue(const QStringList& texts) {
        return QJsonArray::fromStringList(texts);
    }

    QList<QPair<QString, QJsonValue>> m_members;
};
