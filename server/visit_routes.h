#pragma once

class Database;
class Router;

// The visit history, newest first, filtered and paged, and each visit's PDF report.
void addVisitRoutes(Router& router, Database& db);
