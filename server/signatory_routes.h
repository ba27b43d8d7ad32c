#pragma once

class Database;
class Router;

// Signatories of a client; slugs are "{customer_id}:{name slug}".
void addSignatoryRoutes(Router& router, Database& db);
