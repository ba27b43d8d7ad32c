#!/bin/sh
# Runs a test in a network namespace of its own where only loopback is up, so that a name
# lookup fails without ever reaching the machine's resolver. Exits 77 (skipped) when no
# such namespace can be made here.
if ! command -v unshare >/dev/null || ! command -v ip >/dev/null; then
    echo "SKIP: unshare and ip (util-linux, iproute2) are needed for a loopback-only network" >&2
    exit 77
fi
if ! unshare -n true 2>/dev/null; then
    echo "SKIP: cannot create a network namespace here (needs root)" >&2
    exit 77
fi
exec "$(dirname "$0")/isolated.sh" unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
