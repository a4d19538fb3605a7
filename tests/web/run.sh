#!/usr/bin/env bash
# Runs the browser checks against build/web: installs the npm driver of package.json once into a
# cache outside the tree, then drives Debian's Chromium.
#   tests/web/run.sh [BUILD_DIR] [SHOTS_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build/web}"
shots="${2:-build/web-shots}"
modules="${XDG_CACHE_HOME:-$HOME/.cache}/gunsim-web/npm-$(sha256sum "$here/package.json" | cut -c1-12)"
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
    mkdir -p "$modules"
    cp "$here/package.json" "$modules/"
    (cd "$modules" && npm install --no-audit --no-fund --silent)
fi
GUNSIM_WEB_NODE_MODULES="$modules/node_modules" node "$here/mode_view.mjs" "$build" "$shots"
