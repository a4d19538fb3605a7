#!/usr/bin/env bash
# Runs the browser checks against build/web-test (the site over the test build, with the hooks
# the checks find controls through): installs the npm driver of package.json once into a cache
# outside the tree, then drives Debian's Chromium (GUNSIM_WEB_ENGINE=firefox: Firefox ESR;
# GUNSIM_WEB_ENGINE=webkit: WebKitGTK under Xvfb).
#   tests/web/run.sh [SITE_DIR] [SHOTS_DIR] [FLOW...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build/web-test}"
shots="${2:-build/web-shots}"
shift $(( $# > 2 ? 2 : $# ))
modules="${XDG_CACHE_HOME:-$HOME/.cache}/gunsim-web/npm-$(sha256sum "$here/package.json" | cut -c1-12)"
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
    mkdir -p "$modules"
    cp "$here/package.json" "$modules/"
    (cd "$modules" && npm install --no-audit --no-fund --silent)
fi
# WebKitGTK has no headless mode: it draws into a virtual X display, tall enough for a phone's
# page.
display=()
[ "${GUNSIM_WEB_ENGINE:-}" != webkit ] || display=(xvfb-run -a -s "-screen 0 1200x2600x24")
GUNSIM_WEB_NODE_MODULES="$modules/node_modules" "${display[@]}" node "$here/run_flows.mjs" \
    "$build" "$shots" "$@"
