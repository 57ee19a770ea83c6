#!/usr/bin/env bash
# End-to-end tests of the real program under Xvfb. Usage: tests/e2e/run.sh BUILD_DIR [scenario ...]
# The runner is Python 3 with its standard library only (tests/e2e/run.py).
set -euo pipefail
if ! command -v python3 >/dev/null; then
  echo "SKIP: all scenarios: python3 is not installed"
  exit 0
fi
exec python3 "$(dirname "$0")/run.py" "$@"
