#pragma once

#include <QString>

// Progress of one pairing attempt; the order is the one the screen uses.
enum class PairingState {
    idle,
    starting,
    waitingApproval,
    claiming,
    completed,
    rejected,
    expired,
    error
};

// "PairingState.{value}"
QString toText(PairingState state);
