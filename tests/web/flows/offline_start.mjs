// After a first visit the service worker has kept the app's files, and the app starts with the
// network gone, every file from the worker's cache.
export default async function offlineStart(app) {
  await app.waitFor('_currentViewName SelectModeView');
  await app.waitFor('Page: the app is kept for starting offline');
  await app.setOffline(true);
  try {
    const started = Date.now();
    await app.reload();
    await app.waitFor('_currentViewName SelectModeView');
    console.log(`web: offline, the mode view after ${Date.now() - started} ms`);
    const controlled = await app.evaluate(() => navigator.serviceWorker.controller !== null);
    if (!controlled)
      throw new Error('the page should be served by the service worker');
    const caches = await app.evaluate(() => caches.keys());
    if (caches.length !== 1 || !/^gunsim-[0-9a-f]{16}$/.test(caches[0]))
      throw new Error(`one cache of this build should be kept, not ${JSON.stringify(caches)}`);
    await app.shot('offline-start');
  } finally {
    await app.setOffline(false);
  }
}
