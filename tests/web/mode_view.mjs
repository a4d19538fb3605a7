// Opens the browser build in headless Chromium at a phone's size with touch, waits until the app
// reaches the mode view (by its log line on the console) and keeps a screenshot of it.
//   GUNSIM_WEB_NODE_MODULES=DIR node tests/web/mode_view.mjs BUILD_DIR SHOTS_DIR
// (tests/web/run.sh installs the driver outside the tree and sets the folder.)
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';

const puppeteer = createRequire(`${process.env.GUNSIM_WEB_NODE_MODULES}/`)('puppeteer-core');

const [buildDir = 'build/web', shots = 'build/web-shots'] = process.argv.slice(2);
const MODE_VIEW = '_currentViewName SelectModeView';
const TIMEOUT_MS = 60000;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The page is served as any static server would: no special headers.
async function serve(dir) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
                                   '--directory', dir], { stdio: ['ignore', 'ignore', 'pipe'] });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.stderr.on('data', () => {});
    const started = Date.now();
    const poll = async () => {
      try {
        await fetch(`http://127.0.0.1:${port}/index.html`);
        resolve();
      } catch {
        if (Date.now() - started > 10000) reject(new Error('the static server did not start'));
        else setTimeout(poll, 100);
      }
    };
    poll();
  });
  return { server, url: `http://127.0.0.1:${port}/index.html` };
}

// Resolves when a console line contains the text; rejects after the timeout, or at once when
// the app aborts.
function consoleLine(page, text, timeoutMs) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no console line "${text}" within ${timeoutMs} ms`)),
                             timeoutMs);
    page.on('console', (message) => {
      if (message.text().includes(text)) {
        clearTimeout(timer);
        resolve();
      }
    });
    page.on('pageerror', (error) => {
      clearTimeout(timer);
      reject(new Error(`the page failed before "${text}": ${error.message}`));
    });
  });
}

mkdirSync(shots, { recursive: true });
const { server, url } = await serve(buildDir);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
         '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1080, height: 2400, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  page.on('console', (message) => console.log(`[page] ${message.text()}`));
  page.on('pageerror', (error) => console.log(`[page error] ${error.message}`));
  const started = Date.now();
  const modeView = consoleLine(page, MODE_VIEW, TIMEOUT_MS);
  await page.goto(url);
  await modeView;
  console.log(`web: mode view after ${Date.now() - started} ms`);
  // The line is logged when the view opens; its first frame is drawn on the next animation frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.screenshot({ path: `${shots}/mode.png` });
  console.log(`web: screenshot ${shots}/mode.png`);
} catch (error) {
  console.error(`web: ${error.message}`);
  failed = true;
} finally {
  await browser.close();
  server.kill();
}
process.exit(failed ? 1 : 0);
