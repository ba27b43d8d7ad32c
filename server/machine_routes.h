#pragma once

class Database;
class Router;

// Machines, addressed by serial number. A creation without a serial gets a temporary
// "uid:..." serial; a serial already held by an active machine is stored as "{serial}:2",
// ":3"...; a changed serial is kept as an alias for 30 days.
void addMachineRoutes(Router& router, Database& db);
