#!/usr/bin/env bash
# End-to-end tests of the real program under Xvfb. Usage: tests/e2e/run.sh BUILD_DIR [scenario ...]
set -euo pipefail
exec python3 "$(dirname "$0")/run.py" "$@"
