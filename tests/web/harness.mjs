// What every browser check needs: the build served as a static server would serve it, a browser
// of the engine under test at a phone's size, and the app driven through the page as a person
// would drive it, its console log read for what happened. A flow is written once against App;
// each engine's driver (puppeteer.mjs for Chromium and Firefox, webkit.mjs for WebKitGTK) gives
// App its tabs.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

// Long enough for a loaded two-core machine drawing with software WebGL.
export const TIMEOUT_MS = 60000;
export const PHONE = { width: 1080, height: 2400, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// How often a wait looks again at what the page has written or holds.
const POLL_MS = 100;

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The engine the flows run in: Debian's Chromium (the default), Firefox ESR or WebKitGTK.
export const ENGINE = process.env.GUNSIM_WEB_ENGINE || 'chromium';

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Resolves once `ready` does not throw; fails after ten seconds with the reason named.
export async function startedWithin(ready, what) {
  const started = Date.now();
  for (;;) {
    try {
      return await ready();
    } catch {
      if (Date.now() - started > 10000)
        throw new Error(`${what} did not start`);
      await pause(POLL_MS);
    }
  }
}

// The page is served with no special headers, as any static file server would. `down` takes the
// server away (a network gone for a browser whose driver cannot take it away) and `up` brings it
// back on the same address.
export async function serve(dir) {
  const port = await freePort();
  const url = `http://127.0.0.1:${port}/index.html`;
  let server = null;
  const up = async () => {
    if (server)
      return;
    server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
                   { stdio: ['ignore', 'ignore', 'pipe'] });
    server.stderr.on('data', () => {});
    await startedWithin(() => fetch(url), 'the static server');
  };
  const down = async () => {
    if (!server)
      return;
    const gone = new Promise((resolve) => server.once('exit', resolve));
    server.kill();
    await gone;
    server = null;
  };
  await up();
  return { url, up, down, close: down };
}

// The engine's browser: `withoutWebgl` takes WebGL away, as from a phone whose GPU the browser
// blocks.
export async function launchEngine(server, { withoutWebgl = false } = {}) {
  const driver = ENGINE === 'webkit' ? await import('./webkit.mjs') : await import('./puppeteer.mjs');
  return driver.launch(server, { withoutWebgl });
}

// The page point at the centre of the control a path names, or null, through the test build's
// finder; `evaluate` runs a function with one argument in the page.
function locateControl(evaluate, path) {
  return evaluate((controlPath) => {
    const answer = Module.ccall('gunsim_locate', 'string', ['string'], [controlPath]);
    if (!answer)
      return null;
    const [x, y] = answer.split(' ').map(Number);
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (x * box.width) / canvas.width, y: box.top + (y * box.height) / canvas.height };
  }, path);
}

// The page's address with program arguments (each an `arg`) and the test build's hooks put in
// before the app's own scripts run: `without` names globals the browser then lacks (such as
// 'navigator.permissions'), `watch` names watchers (see app/web/TestPageHooks.js).
function addressOf(url, { args = [], without = [], watch = [] } = {}) {
  const query = new URLSearchParams();
  for (const arg of args)
    query.append('arg', arg);
  for (const name of without)
    query.append('test-without', name);
  for (const name of watch)
    query.append('test-watch', name);
  const search = query.toString();
  return search ? `${url}?${search}` : url;
}

// One tab of the app, with its console lines kept in order, so that a check can wait for a line
// written after a point it marked. `tab` is the engine's driver of one browser tab.
export class App {
  constructor(tab, url, shots) {
    this.tab = tab;
    this.url = url;
    this.shots = shots;
    this.lines = [];
    this.failure = null;
    this.reading = null;
    this.wakers = new Set();
    tab.onLine = (text) => this.#line(text);
    // The page being left may fail as it goes (Firefox reports its downloads cut off): only the
    // page the check is on counts.
    this.leaving = false;
    tab.onFailure = (why) => {
      if (!this.leaving)
        this.failure = `the page failed: ${why}`;
    };
  }

  // A first tab of the app in a fresh profile (storage of its own).
  static async open(browser, url, shots) {
    const app = new App(await browser.newTab(), url, shots);
    await app.#leaveFor(() => app.tab.goto(url));
    return app;
  }

  // Another tab of the app beside this one: the same storage, a page of its own.
  async openTab() {
    const app = new App(await this.tab.newTabBeside(), this.url, this.shots);
    await app.#leaveFor(() => app.tab.goto(this.url));
    return app;
  }

  #line(text) {
    if (process.env.GUNSIM_WEB_VERBOSE)
      console.log(`[page] ${text}`);
    this.lines.push(text);
    for (const wake of this.wakers)
      wake();
  }

  // The lines the page has written that the driver does not hand over by itself; one read at a
  // time, so that two waits never take the same lines twice.
  #read() {
    this.reading ??= this.tab.readLines(this.lines.length).then((more) => {
      for (const text of more)
        this.#line(text);
    }).finally(() => {
      this.reading = null;
    });
    return this.reading;
  }

  // Resolves at the next line or after a poll's time, whichever comes first.
  #nextLineOrPoll() {
    return new Promise((resolve) => {
      const wake = () => {
        clearTimeout(timer);
        this.wakers.delete(wake);
        resolve();
      };
      const timer = setTimeout(wake, POLL_MS);
      this.wakers.add(wake);
    });
  }

  // Where the next line will be: wait for lines from here on.
  mark() {
    return this.lines.length;
  }

  // The first line at or after `since` that contains the text; fails after the timeout, or at once
  // when the page fails.
  async waitFor(text, { since = 0, timeoutMs = TIMEOUT_MS } = {}) {
    const started = Date.now();
    for (;;) {
      await this.#read();
      if (this.failure)
        throw new Error(this.failure);
      const found = this.lines.find((line, index) => index >= since && line.includes(text));
      if (found !== undefined)
        return found;
      if (Date.now() - started > timeoutMs)
        throw new Error(`no console line "${text}" within ${timeoutMs} ms`);
      await this.#nextLineOrPoll();
    }
  }

  // Whether a line containing the text came at or after `since`.
  saw(text, since = 0) {
    return this.lines.some((line, index) => index >= since && line.includes(text));
  }

  // The function run in the page with the arguments (JSON values); a promise it returns is
  // awaited.
  evaluate(fn, ...args) {
    return this.tab.evaluate(fn, ...args);
  }

  // Resolves with the function's first truthy answer in the page; fails after the timeout.
  async waitUntil(fn, { timeoutMs = TIMEOUT_MS } = {}, ...args) {
    const started = Date.now();
    for (;;) {
      const answer = await this.evaluate(fn, ...args);
      if (answer)
        return answer;
      if (Date.now() - started > timeoutMs)
        throw new Error(`the page's condition did not hold within ${timeoutMs} ms: ${fn}`);
      await pause(POLL_MS);
    }
  }

  // The page point at the centre of the control a path names (as scripts name them), or null.
  locate(path) {
    return locateControl((fn, arg) => this.evaluate(fn, arg), path);
  }

  // The page point of a control once it has come to rest (the same on two frames in a row), for
  // one that slides in while its popup shows; fails after the timeout.
  async locateAtRest(path, { timeoutMs = TIMEOUT_MS } = {}) {
    const started = Date.now();
    let last = null;
    for (;;) {
      const at = await this.locate(path);
      if (at && last && at.x === last.x && at.y === last.y)
        return at;
      if (Date.now() - started > timeoutMs)
        throw new Error(`${path} did not come to rest within ${timeoutMs} ms`);
      last = at;
      await this.nextFrames();
    }
  }

  async #point(path) {
    const at = await this.locate(path);
    if (!at)
      throw new Error(`no active control matches ${path}`);
    return at;
  }

  // A finger's tap on the control: down and up on its centre.
  async tap(path) {
    await this.tab.tap(await this.#point(path));
  }

  // A finger put down on the control and kept there until release().
  async press(path) {
    await this.tab.press(await this.#point(path));
  }

  release() {
    return this.tab.release();
  }

  // The phone's back: the browser's Escape key.
  back() {
    return this.tab.escape();
  }

  // Resolves once the browser has drawn the frame after the current one, so that a screenshot
  // shows what the last log line announced.
  async nextFrames() {
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  async shot(name) {
    await this.nextFrames();
    const path = `${this.shots}/${name}.png`;
    await this.tab.screenshot(path);
    console.log(`web: screenshot ${path}`);
    return path;
  }

  // The page opened again with program arguments and test hooks (see addressOf), which later
  // reloads keep: the log starts again.
  async restart(options = {}) {
    this.lines = [];
    await this.#leaveFor(() => this.tab.goto(addressOf(this.url, options)));
  }

  // A reload of the page: the log starts again.
  async reload() {
    this.lines = [];
    await this.#leaveFor(() => this.tab.reload());
  }

  async #leaveFor(navigation) {
    this.leaving = true;
    try {
      await navigation();
    } finally {
      this.leaving = false;
    }
  }

  // The window's inner size in CSS pixels and its device pixel ratio, as far as the driver can
  // set it; resolves with the ratio the page has.
  setViewport(size) {
    return this.tab.setViewport(size);
  }

  // The page loaded again at the size and device pixel ratio, as far as the driver can set them
  // (WebKit's: whole ratios only): the log starts again; resolves with the ratio the page has.
  async reloadAt(size) {
    this.lines = [];
    let ratio = null;
    await this.#leaveFor(async () => {
      ratio = await this.tab.reloadAt(size);
    });
    return ratio;
  }

  // The network taken away (true) or given back.
  setOffline(offline) {
    return this.tab.setOffline(offline);
  }

  // A tab in the background draws no frames and takes no touches.
  bringToFront() {
    return this.tab.bringToFront();
  }

  // Resolves once a tab whose address starts with the prefix has opened, with a way to close
  // it; resolves with null at once where the driver has no view of the tabs a page opens.
  waitForTab(prefix) {
    return this.tab.waitForTab(prefix);
  }

  // A tab opened beside another closes alone; the first closes its whole profile.
  close() {
    return this.tab.close();
  }
}
