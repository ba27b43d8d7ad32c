#pragma once

class Database;
class Router;

// Site locations (a client's own, "site:{customer_id}:{name slug}", or common to all clients,
// "site:{name slug}") and the enums export that carries them with the machine types.
void addLocationRoutes(Router& router, Database& db);
