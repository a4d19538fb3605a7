// How long the browser build takes to start: from navigation to the first drawn frame and to the
// mode view, in Debian's headless Chromium at a phone's size, each run in a fresh browser context
// (nothing cached), and how many bytes each served file is, raw and gzip-compressed as a server
// would send it. A measurement, not a check: it fails only when a line never comes.
//   GUNSIM_WEB_NODE_MODULES=DIR node bench/web/startup.mjs [SITE_DIR] [RUNS]
// (tests/web/run.sh installs the driver into ${XDG_CACHE_HOME:-~/.cache}/gunsim-web/npm-*.)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { PHONE, serve, TIMEOUT_MS } from '../../tests/web/harness.mjs';
import { launchBrowser } from '../../tests/web/puppeteer.mjs';

const [buildDir = 'build/web-site', runs = '5'] = process.argv.slice(2);
const MARKS = { 'first frame': 'first frame drawn', 'mode view': '_currentViewName SelectModeView' };

function sizes() {
  const served = readdirSync(buildDir).filter((file) => /\.(html|js|wasm|data|webmanifest|png|svg|ico)$/.test(file));
  return served.map((file) => {
    const bytes = readFileSync(join(buildDir, file));
    // Level 6 is what Apache's mod_deflate and most servers use unless told otherwise; level 9
    // is the site's own .gz copies.
    return { file, raw: bytes.length, gzip: gzipSync(bytes, { level: 6 }).length,
             gzip9: gzipSync(bytes, { level: 9 }).length };
  });
}

// Milliseconds from the start of navigation to the console line of each mark.
async function startOnce(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(PHONE);
    const seen = {};
    const started = Date.now();
    const pending = Object.entries(MARKS).map(([mark, text]) => new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no console line "${text}" within ${TIMEOUT_MS} ms`)), TIMEOUT_MS);
      page.on('console', (message) => {
        if (!(mark in seen) && message.text().includes(text)) {
          seen[mark] = Date.now() - started;
          clearTimeout(timer);
          resolve();
        }
      });
    }));
    await page.goto(url);
    await Promise.all(pending);
    return seen;
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A first visit fetches every file of the site: the page, then the worker keeps them all.
const served = sizes();
for (const { file, raw, gzip, gzip9 } of served)
  console.log(`size ${file}: ${raw} bytes, ${gzip} gzip, ${gzip9} gzip -9`);
const total = (key) => served.reduce((sum, file) => sum + file[key], 0);
console.log(`size of a first visit: ${total('raw')} bytes, ${total('gzip')} gzip, ${total('gzip9')} gzip -9`);
const server = await serve(buildDir);
const browser = await launchBrowser();
try {
  const results = [];
  for (let run = 0; run < Number(runs); ++run) {
    results.push(await startOnce(browser, server.url));
    console.log(`run ${run + 1}: ${JSON.stringify(results.at(-1))}`);
  }
  for (const mark of Object.keys(MARKS)) {
    const values = results.map((result) => result[mark]);
    console.log(`${mark}: median ${median(values)} ms, min ${Math.min(...values)}, max ${Math.max(...values)}`);
  }
} finally {
  await browser.close();
  server.close();
}
