#pragma once

class Database;
class Router;

// Company settings with their Base64 logo, technicians, their report settings, the sync
// status of their devices, and the synchronisation call a technician's device makes.
void addSettingsRoutes(Router& router, Database& db);
