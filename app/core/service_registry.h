#pragma once

#include <QHash>
#include <memory>
#include <stdexcept>
#include <typeindex>

// The application's one table of long-lived services, keyed by type.
// Tests put fakes under the interface type before creating a screen.
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    template <typename T> void put(std::shared_ptr<T> service) {
        m_services.insert(std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service)));
    }

    template <typename T> T& get() const {
        const auto found = m_services.constFind(std::type_index(typeid(T)));
        if (found == m_services.constEnd()) {
            throw std::logic_error(std::string("service not registered: ") + typeid(T).name());
        }
        return *static_cast<T*>(found->get());
    }

    template <typename T> bool has() const {
        return m_services.contains(std::type_index(typeid(T)));
    }

    template <typename T> void remove() { m_services.remove(std::type_index(typeid(T))); }

    void clear() { m_services.clear(); }

private:
    QHash<std::type_index, std::shared_ptr<void>> m_services;
};

// Short form for the lookups the screens make.
template <typename T> T& service() {
    return ServiceRegistry::instance().get<T>();
}
