#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; arguments go to the program
# (for example a document to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target penwick penwick-send
exec ./build/penwick "$@"
