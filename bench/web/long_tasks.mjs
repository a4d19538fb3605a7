// The main thread's long tasks while the browser build starts: a Chromium trace from navigation
// through the mode view, at a phone's size with the CPU slowed as Lighthouse's mobile audit slows
// it, and every task longer than a limit listed with what ran in it (the script, the wasm's
// compile or instantiation, a frame, a fetch's callback). A measurement, not a check.
//   GUNSIM_WEB_NODE_MODULES=DIR node bench/web/long_tasks.mjs [SITE_DIR] [SLOWDOWN] [LIMIT_MS]
import { launchBrowser, PHONE, serve, TIMEOUT_MS } from '../../tests/web/harness.mjs';

const [siteDir = 'build/web-site', slowdown = '4', limit = '50'] = process.argv.slice(2);
const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute',
                    'blink.user_timing', 'loading'];

// The events of one task nested under it, the longest kinds first, each as "name Nms".
function insideOf(task, events) {
  const end = task.ts + task.dur;
  const kinds = new Map();
  for (const event of events) {
    if (event === task || event.ts < task.ts || event.ts + (event.dur ?? 0) > end || !event.dur)
      continue;
    const what = event.args?.data?.url ? `${event.name}(${event.args.data.url.split('/').pop()})`
                                        : event.name;
    kinds.set(what, (kinds.get(what) ?? 0) + event.dur);
  }
  return [...kinds].filter(([, dur]) => dur >= 1000).sort((a, b) => b[1] - a[1]).slice(0, 6)
      .map(([name, dur]) => `${name} ${(dur / 1000).toFixed(1)}ms`).join(', ');
}

const server = await serve(siteDir);
const browser = await launchBrowser();
try {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport(PHONE);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: Number(slowdown) });
  const modeView = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no mode view')), TIMEOUT_MS * 2);
    page.on('console', (message) => {
      if (message.text().includes('_currentViewName SelectModeView')) {
        clearTimeout(timer);
        resolve();
      }
    });
  });
  await page.tracing.start({ categories: CATEGORIES });
  await page.goto(server.url);
  await modeView;
  // A second after the mode view, for the tasks its first frames start.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
  const events = trace.traceEvents;
  const main = events.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain' &&
                                  events.some((t) => t.pid === e.pid && t.name === 'ParseHTML'));
  const onMain = events.filter((e) => e.pid === main.pid && e.tid === main.tid);
  const start = onMain.find((e) => e.name === 'ParseHTML')?.ts ?? onMain[0].ts;
  const tasks = onMain.filter((e) => e.name === 'RunTask' && e.dur >= Number(limit) * 1000);
  let blocking = 0;
  for (const task of tasks) {
    blocking += task.dur / 1000 - 50;
    console.log(`at ${((task.ts - start) / 1000).toFixed(0)} ms: ${(task.dur / 1000).toFixed(1)} ms: ` +
                insideOf(task, onMain));
  }
  console.log(`${tasks.length} tasks over ${limit} ms at ${slowdown}x; over 50 ms they block ` +
              `${Math.round(Math.max(0, blocking))} ms`);
} finally {
  await browser.close();
  server.close();
}
