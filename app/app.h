#pragma once

#include <QWidget>

class QStackedWidget;
class Router;

// The root view: hosts the full-page routes and starts at "/".
class CorvaneApp : public QWidget {
    Q_OBJECT
public:
    explicit CorvaneApp(QWidget* parent = nullptr);
    ~CorvaneApp() override;

    Router& router() { return *m_router; }

private:
    void registerRoutes();

    QStackedWidget* m_pages;
    Router* m_router;
};
