#pragma once

#include "core/widgets/pane_context.h"

#include <QCoroTask>
#include <QWidget>
#include <exception>
#include <optional>

class LoadStateView;
class PaneHeader;

// Base of every pane that shows server data: a PaneHeader above a LoadStateView, and the
// load state (loading flag, error of the last failed load and its text form).
//
// A derived pane:
//   - builds its content widget and hands it to setContent();
//   - implements load(): ask the server, store the data, refresh the content and the
//     header's count; throw on failure (the base shows the right error view). Inside load(),
//     keep `QPointer<Self> self(this)` and return at once after any co_await that finds it
//     null: the pane may have been closed meanwhile;
//   - calls reload() at the end of its constructor, so every pane loads when created.
// The refresh button and every "Retry" call reload(). For a pane-specific error view, give
// body()->setErrorViewFactory(...).
class DataPane : public QWidget, public PaneContextFollower {
    Q_OBJECT
public:
    bool isLoading() const { return m_loading; }
    // The error of the last failed load; null after a successful one.
    const std::exception_ptr& error() const { return m_error; }
    const std::optional<QString>& errorText() const { return m_errorText; }

    PaneHeader* header() const { return m_header; }
    void setPaneContext(const PaneContext& context) override;
    LoadStateView* body() const { return m_body; }

    // Starts a load without waiting; its outcome shows in the body.
    void reload();
    // One load: sets the loading flag and clears the error, awaits load(), then shows the
    // content or the failure. Never throws. Only the latest of overlapping loads updates
    // the state.
    QCoro::Task<> runLoad();

Q_SIGNALS:
    // A load ended, successfully or not, and the body shows its outcome.
    void loadFinished();

protected:
    DataPane(const QString& title, const PaneContext& context, QWidget* parent = nullptr);

    virtual QCoro::Task<> load() = 0;
    // The body takes ownership of `content`.
    void setContent(QWidget* content);

private:
    PaneHeader* m_header;
    LoadStateView* m_body;
    bool m_loading = true;
    std::exception_ptr m_error;
    std::optional<QString> m_errorText;
    int m_generation = 0;
};
