// WebKitGTK (the engine of every iPhone browser) through Debian's WebKitWebDriver and
// selenium-webdriver, under Xvfb: the tabs the harness's App drives. Each profile is a session of
// its own (the driver keeps one at a time), its tabs the session's windows, one command at a
// time. What the driver lacks is made up here: its console is not streamed, so the lines are
// read from the test build's Module.testLines; its touch actions ended the driver's session, so
// a finger is the mouse; it has no network conditions, so going offline takes the server away
// and tells the page as the browser would (navigator.onLine and its event); it sets no device
// pixel ratio on a running page, so a page is had at another whole ratio from a browser started
// at it.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { freePort, pause, PHONE, startedWithin, TIMEOUT_MS } from './harness.mjs';

const { Builder, Origin } = createRequire(`${process.env.GUNSIM_WEB_NODE_MODULES}/`)('selenium-webdriver');
const MINIBROWSER = process.env.WEBKIT_MINIBROWSER ||
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// A session's end that takes longer than this is left to the driver's own end.
const QUIT_MS = 10000;
// How long a new session may take before the driver is taken for hung.
const SESSION_MS = 30000;
const ESCAPE = '\uE00C';

// One session's windows share it: each command first makes its own window the current one.
class Profile {
  constructor(session, scale) {
    this.session = session;
    this.scale = scale;
    this.current = null;
    this.queue = Promise.resolve();
  }

  run(handle, command) {
    const done = this.queue.then(async () => {
      if (handle !== null && this.current !== handle) {
        await this.session.switchTo().window(handle);
        this.current = handle;
      }
      return command(this.session);
    });
    this.queue = done.catch(() => {});
    return done;
  }
}

class Tab {
  constructor(engine, profile, handle, ownsProfile) {
    this.browser = engine;
    this.profile = profile;
    this.handle = handle;
    this.ownsProfile = ownsProfile;
    this.errorsSeen = 0;
    this.onLine = () => {};
    this.onFailure = () => {};
  }

  #run(command) {
    return this.profile.run(this.handle, command);
  }

  // A window of the same session, which shares its profile: a tab the driver opens stays hidden,
  // and a hidden page draws no frames, nor does the driver bring it forward.
  async newTabBeside() {
    const handle = await this.profile.run(null, async (session) => {
      await session.switchTo().newWindow('window');
      return session.getWindowHandle();
    });
    this.profile.current = handle;
    const tab = new Tab(this.browser, this.profile, handle, false);
    await tab.setViewport(PHONE);
    return tab;
  }

  evaluate(fn, ...args) {
    return this.#run((session) => session.executeScript(`return (${fn}).apply(null, arguments);`, ...args));
  }

  // The page's lines from the index on, and each failure of the page once; none while a page is
  // still coming.
  async readLines(from) {
    const seen = await this.evaluate((lines, errors) => (window.Module && Module.testLines
      ? { lines: Module.testLines.slice(lines), errors: Module.testErrors.slice(errors) }
      : { lines: [], errors: [] }), from, this.errorsSeen).catch(() => ({ lines: [], errors: [] }));
    this.errorsSeen += seen.errors.length;
    for (const error of seen.errors)
      this.onFailure(error);
    return seen.lines;
  }

  async goto(url) {
    this.errorsSeen = 0;
    await this.#run((session) => session.get(url));
  }

  async reload() {
    this.errorsSeen = 0;
    await this.#run((session) => session.navigate().refresh());
  }

  // The driver sets no device pixel ratio on a running page: a whole ratio other than the
  // browser's is had from a browser started at it (GTK's scale), which gets the page's address.
  async reloadAt({ width, height, deviceScaleFactor = 1 }) {
    if (!this.ownsProfile || !Number.isInteger(deviceScaleFactor) || deviceScaleFactor === this.profile.scale) {
      await this.setViewport({ width, height });
      await this.reload();
    } else {
      const url = await this.#run((session) => session.getCurrentUrl());
      await this.close();
      this.profile = await this.browser.profileAt(deviceScaleFactor);
      this.handle = this.profile.current;
      await this.setViewport({ width, height });
      await this.goto(url);
    }
    return this.evaluate(() => devicePixelRatio);
  }

  #mouseAt({ x, y }, session) {
    return session.actions({ async: true }).move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
  }

  tap(at) {
    return this.#run((session) => this.#mouseAt(at, session).press().release().perform());
  }

  press(at) {
    return this.#run((session) => this.#mouseAt(at, session).press().perform());
  }

  release() {
    return this.#run((session) => session.actions({ async: true }).release().perform());
  }

  escape() {
    return this.#run((session) => session.actions({ async: true }).keyDown(ESCAPE).keyUp(ESCAPE).perform());
  }

  async screenshot(path) {
    writeFileSync(path, Buffer.from(await this.#run((session) => session.takeScreenshot()), 'base64'));
  }

  // The window is sized so that its page gets the size asked for: the browser's own bars are
  // measured and added.
  async setViewport({ width, height }) {
    const inner = () => this.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    await this.#run((session) => session.manage().window().setRect({ width, height }));
    const got = await inner();
    if (got.width !== width || got.height !== height) {
      await this.#run((session) => session.manage().window().setRect({
        width: 2 * width - got.width, height: 2 * height - got.height }));
    }
    return this.evaluate(() => devicePixelRatio);
  }

  async setOffline(offline) {
    await (offline ? this.browser.server.down() : this.browser.server.up());
    await this.evaluate((gone) => {
      Object.defineProperty(navigator, 'onLine', { configurable: true, get: () => !gone });
      window.dispatchEvent(new Event(gone ? 'offline' : 'online'));
    }, offline);
  }

  // Every window shows its page; the pointer and the keys go to the current one, which this
  // makes it.
  async bringToFront() {
    await this.#run(async () => {});
  }

  async close() {
    if (this.ownsProfile) {
      const quit = this.profile.run(null, (session) => session.quit());
      await Promise.race([quit, pause(QUIT_MS)]);
      return;
    }
    await this.#run((session) => session.close());
    this.profile.current = null;
  }
}

// A new session; the driver keeps one at a time, so while the last one's end is still under way
// the driver is asked again until the timeout. A driver that gives no answer at all (seen once
// under load, right after a session's end) is started anew and asked again.
async function sessionOf(driver, args) {
  const started = Date.now();
  for (;;) {
    const asked = new Builder().usingServer(driver.url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: '/usr/bin/env', args },
    }).build();
    try {
      const session = await Promise.race([asked, pause(SESSION_MS).then(() => null)]);
      if (session)
        return session;
      asked.then((late) => late.quit(), () => {});
      if (Date.now() - started > TIMEOUT_MS)
        throw new Error(`WebKitWebDriver gave no session within ${TIMEOUT_MS} ms`);
      console.log('web: webkit: the driver gave no session; it is started anew');
      driver.process.kill();
      Object.assign(driver, await startDriver());
    } catch (error) {
      if (!/Maximum number of active sessions/.test(error.message) || Date.now() - started > TIMEOUT_MS)
        throw error;
      await pause(QUIT_MS / 10);
    }
  }
}

async function startDriver() {
  const port = await freePort();
  const child = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}`;
  try {
    await startedWithin(() => fetch(`${url}/status`), 'WebKitWebDriver');
  } catch (error) {
    child.kill();
    throw error;
  }
  return { process: child, url };
}

// The driver's process; `withoutWebgl` starts each browser with WebGL switched off.
export async function launch(server, { withoutWebgl = false } = {}) {
  const driver = await startDriver();
  const options = ['--automation', '--enable-mock-capture-devices=true', '--enable-media-stream=true',
                   ...(withoutWebgl ? ['--enable-webgl=false'] : [])];
  const engine = {
    server,
    // A browser whose device pixel ratio is the scale.
    profileAt: async (scale) => {
      const session = await sessionOf(driver, [`GDK_SCALE=${scale}`, MINIBROWSER, ...options]);
      // A promise the page's function returns may take as long as any wait.
      await session.manage().setTimeouts({ script: TIMEOUT_MS });
      const profile = new Profile(session, scale);
      profile.current = await session.getWindowHandle();
      return profile;
    },
    newTab: async () => {
      const profile = await engine.profileAt(1);
      const tab = new Tab(engine, profile, profile.current, true);
      await tab.setViewport(PHONE);
      return tab;
    },
    close: async () => {
      driver.process.kill();
    },
  };
  return engine;
}
