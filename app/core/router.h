#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

class QStackedWidget;
class QWidget;

// Named full-page routes with a history: replace the whole history, push a page with an
// argument, return to the previous page. Pages below the top stay alive.
class Router : public QObject {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(const QVariant& argument)>;

    explicit Router(QStackedWidget* host, QObject* parent = nullptr);

    void addRoute(const QString& path, PageFactory factory);
    bool hasRoute(const QString& path) const { return m_routes.contains(path); }

    void replaceAll(const QString& path, const QVariant& argument = {});
    void push(const QString& path, const QVariant& argument = {});
    // Closes the top page; does nothing when it is the only one.
    void pop();

    bool canPop() const { return m_history.size() > 1; }
    QString currentPath() const;
    QStringList history() const;
    QWidget* currentPage() const;

Q_SIGNALS:
    void routeChanged(const QString& path);

private:
    struct Entry {
        QString path;
        QPointer<QWidget> page;
    };

    QWidget* createPage(const QString& path, const QVariant& argument);

    QStackedWidget* m_host;
    QHash<QString, PageFactory> m_routes;
    QList<Entry> m_history;
};
