/*
 * Keeps a history of route entries whose pages live in one QStackedWidget, building each page with
 * the factory registered for its path. Pushing adds a page on top, popping removes it, replacing
 * clears the rest; each change shows the top page and emits routeChanged.
 */
#include "core/router.h"

#include "core/logging.h"

#include <QStackedWidget>
#include <stdexcept>

Router::Router(QStackedWidget* host, QObject* parent) : QObject(parent), m_host(host) {}

// A second factory for the same path replaces the first.
void Router::addRoute(const QString& path, PageFactory factory) {
    m_routes.insert(path, std::move(factory));
}

// Throws std::logic_error for an unregistered path; the new page is added to the stack but not
// made current.
QWidget* Router::createPage(const QString& path, const QVariant& argument) {
    const auto found = m_routes.constFind(path);
    if (found == m_routes.constEnd()) {
        throw std::logic_error("unknown route: " + path.toStdString());
    }
    QWidget* page = (*found)(argument);
    page->setObjectName(QStringLiteral("route:") + path);
    m_host->addWidget(page);
    return page;
}

void Router::replaceAll(const QString& path, const QVariant& argument) {
    QWidget* page = createPage(path, argument);
    // The new page is shown before the old ones are removed, so the stack is never left without a
    // current page; the QPointer skips pages already deleted.
    const QList<Entry> old = std::exchange(m_history, {Entry{path, page}});
    m_host->setCurrentWidget(page);
    for (const Entry& entry : old) {
        if (entry.page) {
            m_host->removeWidget(entry.page);
            entry.page->deleteLater();
        }
    }
    qCDebug(lcUi).noquote() << "route" << path;
    Q_EMIT routeChanged(path);
}

void Router::push(const QString& path, const QVariant& argument) {
    QWidget* page = createPage(path, argument);
    m_history.append(Entry{path, page});
    m_host->setCurrentWidget(page);
    Q_EMIT routeChanged(path);
}

void Router::pop() {
    if (!canPop()) {
        return;
    }
    // The page below is shown first, then the old top page is taken out of the stack and deleted
    // later.
    const Entry top = m_history.takeLast();
    if (m_history.last().page) {
        m_host->setCurrentWidget(m_history.last().page);
    }
    if (top.page) {
        m_host->removeWidget(top.page);
        top.page->deleteLater();
    }
    Q_EMIT routeChanged(m_history.last().path);
}

QString Router::currentPath() const {
    return m_history.isEmpty() ? QString() : m_history.last().path;
}

QStringList Router::history() const {
    QStringList paths;
    for (const Entry& entry : m_history) {
        paths.append(entry.path);
    }
    return paths;
}

QWidget* Router::currentPage() const {
    return m_history.isEmpty() ? nullptr : m_history.last().page.data();
}
