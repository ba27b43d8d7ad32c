#pragma once

class Database;
class Router;

// Clients: export, creation (the identifier is derived from the name), update, and soft
// deletion that takes the client's machines, signatories and own locations with it.
void addClientRoutes(Router& router, Database& db);
