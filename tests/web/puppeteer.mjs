// Debian's Chromium, or Firefox ESR over WebDriver BiDi, driven by puppeteer: the tabs the
// harness's App drives, with touch events as on a phone and the console streamed as it is
// written.
import { createRequire } from 'node:module';

import { ENGINE, PHONE, TIMEOUT_MS } from './harness.mjs';

const puppeteer = createRequire(`${process.env.GUNSIM_WEB_NODE_MODULES}/`)('puppeteer-core');

// Also the benchmarks' browser, which drive puppeteer's pages themselves.
export function launchBrowser({ withoutWebgl = false } = {}) {
  if (ENGINE === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      extraPrefsFirefox: {
        'dom.w3c_touch_events.enabled': 1,
        'media.navigator.streams.fake': true,
        'media.navigator.permission.disabled': true,
        ...(withoutWebgl ? { 'webgl.disabled': true } : {}),
      },
    });
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
           ...(withoutWebgl ? ['--disable-3d-apis'] : [])],
  });
}

class Tab {
  constructor(browser, page, ownsContext) {
    this.browser = browser;
    this.page = page;
    this.ownsContext = ownsContext;
    this.onLine = () => {};
    this.onFailure = () => {};
    page.on('console', (message) => this.onLine(message.text()));
    page.on('pageerror', (error) => this.onFailure(error.message));
  }

  static async in(browser, context, ownsContext) {
    const page = await context.newPage();
    await page.setViewport(PHONE);
    return new Tab(browser, page, ownsContext);
  }

  newTabBeside() {
    return Tab.in(this.browser, this.page.browserContext(), false);
  }

  // Every line comes as an event.
  async readLines() {
    return [];
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async goto(url) {
    await this.page.goto(url);
  }

  async reload() {
    await this.page.reload();
  }

  tap({ x, y }) {
    return this.page.touchscreen.tap(x, y);
  }

  press({ x, y }) {
    return this.page.touchscreen.touchStart(x, y);
  }

  release() {
    return this.page.touchscreen.touchEnd();
  }

  escape() {
    return this.page.keyboard.press('Escape');
  }

  async screenshot(path) {
    await this.page.screenshot({ path });
  }

  async setViewport(size) {
    await this.page.setViewport({ ...PHONE, ...size });
    return this.page.evaluate(() => devicePixelRatio);
  }

  async reloadAt(size) {
    const ratio = await this.setViewport(size);
    await this.reload();
    return ratio;
  }

  setOffline(offline) {
    return this.page.setOfflineMode(offline);
  }

  bringToFront() {
    return this.page.bringToFront();
  }

  // Over BiDi, puppeteer reports no tab a page opened in Firefox.
  async waitForTab(prefix) {
    if (ENGINE === 'firefox')
      return null;
    const target = await this.page.browser().waitForTarget((opened) => opened.url().startsWith(prefix),
                                                           { timeout: TIMEOUT_MS });
    const page = await target.page();
    return { close: async () => page?.close() };
  }

  async close() {
    if (this.ownsContext)
      await this.page.browserContext().close();
    else
      await this.page.close();
  }
}

export async function launch(server, options) {
  const browser = await launchBrowser(options);
  const engine = {
    newTab: async () => Tab.in(engine, await browser.createBrowserContext(), true),
    close: () => browser.close(),
  };
  return engine;
}
