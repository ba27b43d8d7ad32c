#pragma once

// Puts the desktop implementations of the platform services into the registry.
void registerPlatformServices();
