#pragma once

struct Options;

// The administrator's commands: they open the server's database file, change rows and exit.
class CliCommands {
public:
    // Returns the process exit code; messages go to standard output and error.
    static int run(const Options& options);
};
