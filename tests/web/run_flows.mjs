// Runs the browser checks of flows/ (or those named) against one served build, each flow in a
// fresh profile on a fresh page of the app, and keeps their screenshots.
//   GUNSIM_WEB_NODE_MODULES=DIR node tests/web/run_flows.mjs BUILD_DIR SHOTS_DIR [FLOW...]
// (a FLOW ending in .mjs is a path, such as a benchmark of bench/web)
// (tests/web/run.sh installs the drivers outside the tree and sets the folder.)
import { mkdirSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { App, ENGINE, launchEngine, serve } from './harness.mjs';

const [buildDir = 'build/web-test', shots = 'build/web-shots', ...chosen] = process.argv.slice(2);
const flowsDir = join(dirname(fileURLToPath(import.meta.url)), 'flows');
const names = chosen.length > 0 ? chosen
  : readdirSync(flowsDir).filter((file) => file.endsWith('.mjs')).map((file) => file.slice(0, -4)).sort();

mkdirSync(shots, { recursive: true });
const server = await serve(buildDir);
// A flow that exports `withoutWebgl` gets a browser of its own without WebGL; every other flow
// shares one.
const browsers = new Map();
function browserFor(withoutWebgl = false) {
  if (!browsers.has(withoutWebgl))
    browsers.set(withoutWebgl, launchEngine(server, { withoutWebgl }));
  return browsers.get(withoutWebgl);
}
const failed = [];
try {
  for (const name of names) {
    // A name ending in .mjs is a file of its own (a benchmark of bench/web), else a flow of flows/.
    const file = name.endsWith('.mjs') ? resolve(name) : join(flowsDir, `${name}.mjs`);
    const { default: flow, withoutWebgl } = await import(pathToFileURL(file));
    const browser = await browserFor(withoutWebgl);
    const started = Date.now();
    const app = await App.open(browser, server.url, shots);
    try {
      await flow(app);
      console.log(`web: ${ENGINE}: ${name} passed in ${Date.now() - started} ms`);
    } catch (error) {
      failed.push(name);
      console.error(`web: ${ENGINE}: ${name} FAILED: ${error.message}`);
      console.error(`web: ${name}: the page's last lines:\n  ${app.lines.slice(-30).join('\n  ')}`);
    } finally {
      await app.close();
      // A flow that took the network away gives it back even when it failed.
      await server.up();
    }
  }
} finally {
  for (const browser of browsers.values())
    await (await browser).close();
  await server.close();
}
console.log(`web: ${ENGINE}: ${names.length - failed.length} of ${names.length} flows passed`);
process.exit(failed.length > 0 ? 1 : 0);
