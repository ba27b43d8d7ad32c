#pragma once

// The state of a reference from one record to another.
enum class DependencyState {
    active,  // the referenced item exists
    deleted, // the referenced item is in the bin
    unknown, // the reference cannot be resolved
};
