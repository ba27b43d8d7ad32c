#pragma once

class Database;
class Router;

// The bin: deleted items by type, restore, and purge gated on device synchronisation.
void addBinRoutes(Router& router, Database& db);
