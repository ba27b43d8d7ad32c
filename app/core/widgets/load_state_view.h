#pragma once

#include <QWidget>
#include <exception>
#include <functional>

class QStackedLayout;

// The body of a data pane, one page at a time: a centred spinner while loading,
// ConnectionErrorWidget after a load that could not reach the server, the pane's own error
// view after any other failed load, and the pane's content otherwise.
class LoadStateView : public QWidget {
    Q_OBJECT
public:
    enum class Page { loading, connectionError, error, content };
    // Builds a pane's own error view for a failure's text; "retry" runs the load again.
    using ErrorViewFactory =
        std::function<QWidget*(const QString& text, std::function<void()> retry)>;

    explicit LoadStateView(QWidget* parent = nullptr);

    // The view takes ownership of `content`.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // What the retry buttons run, usually the pane's load.
    void setRetry(std::function<void()> retry);
    // Replaces the default error view (error icon, text, "Retry").
    void setErrorViewFactory(ErrorViewFactory factory);

    void showLoading();
    void showContent();
    // The connection view when isConnectionError accepts `error`, else the error view.
    void showFailure(const std::exception_ptr& error, const QString& text);

    Page page() const { return m_page; }
    // The widget of the current page.
    QWidget* currentView() const;

private:
    void showPage(Page page, QWidget* view);
    void runRetry() const;

    QStackedLayout* m_stack;
    QWidget* m_loading;
    QWidget* m_content = nullptr;
    QWidget* m_failure = nullptr;
    Page m_page = Page::loading;
    std::function<void()> m_retry;
    ErrorViewFactory m_errorViewFactory;
};
