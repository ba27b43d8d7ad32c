#pragma once

class PairingStore;
class Router;

// The pairing server's three requests: start, status and claim. They carry no API key.
void addPairingRoutes(Router& router, PairingStore& store, bool quiet);
