#pragma once

#include <functional>

// What the shell gives every content pane: whether the sidebar shows, and how to toggle it.
// A pane shows its menu button only while the sidebar is hidden and a toggle is given.
struct PaneContext {
    bool sidebarVisible = true;
    std::function<void()> toggleSidebar;

    bool showsMenuButton() const { return !sidebarVisible && bool(toggleSidebar); }
};

// A pane that keeps its state while the sidebar is shown or hidden follows the new
// context through this.
class PaneContextFollower {
public:
    virtual ~PaneContextFollower() = default;
    virtual void setPaneContext(const PaneContext& context) = 0;
};
