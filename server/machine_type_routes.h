#pragma once

class Database;
class Router;

// Machine types, addressed by their name in the administrative paths; ids are
// "mt-{name slug}". Two active types never share a name.
void addMachineTypeRoutes(Router& router, Database& db);
