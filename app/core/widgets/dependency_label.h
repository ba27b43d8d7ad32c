#pragma once

#include "core/models/dependency_state.h"

#include <QWidget>

// A reference to another record: the plain name, the name struck through with a bin
// icon when the item is in the bin, or "--" when it cannot be resolved.
class DependencyLabel : public QWidget {
    Q_OBJECT
public:
    DependencyLabel(const QString& name, DependencyState state, QWidget* parent = nullptr);
};
