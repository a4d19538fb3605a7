// The camera behind the gun: a gun opened, its camera toggle switched on as a person would, and
// the browser's camera (Chromium's fake device or WebKit's mock one, which draw a moving pattern)
// shown where the gun screen's background was. The screenshots are compared in the page, decoded by the browser.
import { readFileSync } from 'node:fs';

// A pixel counts as changed when its channels differ by this much in sum.
const CHANGED = 60;
const MOVING_TRIES = 5;

// The share of the canvas's pixels (every fourth in each direction) that differ between two
// screenshots of the page.
async function changedShare(app, firstPath, secondPath) {
  const box = await app.evaluate(() => {
    const rect = Module.canvas.getBoundingClientRect();
    return { x: rect.left, y: rect.top, width: rect.width, height: rect.height };
  });
  const [first, second] = [firstPath, secondPath].map((path) => readFileSync(path).toString('base64'));
  return app.evaluate(async (a, b, area, changed) => {
    const pixels = async (base64) => {
      const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
      const bitmap = await createImageBitmap(blob);
      const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    let seen = 0;
    let differ = 0;
    for (let y = Math.ceil(area.y); y < area.y + area.height; y += 4) {
      for (let x = Math.ceil(area.x); x < area.x + area.width; x += 4) {
        const at = (y * one.width + x) * 4;
        const delta = Math.abs(one.data[at] - two.data[at]) + Math.abs(one.data[at + 1] - two.data[at + 1]) +
                      Math.abs(one.data[at + 2] - two.data[at + 2]);
        seen += 1;
        if (delta >= changed)
          differ += 1;
      }
    }
    return differ / seen;
  }, first, second, box, CHANGED);
}

// The torch of the camera in use flashes where its track offers one (WebKit's mock camera): on,
// then off again, with no failure said; Chromium's fake camera has none, and the page says so.
async function checkTorch(app) {
  const since = app.mark();
  const asked = await app.evaluate(() => new Promise((resolve) => {
    const track = [...document.querySelectorAll('video')].map((video) => video.srcObject)
      .filter((stream) => stream).flatMap((stream) => stream.getVideoTracks())
      .find((video) => video.readyState === 'live');
    if (!track.getCapabilities().torch) {
      Module.ccall('gunsim_flash_torch', null, [], []);
      resolve(null);
      return;
    }
    const torch = [];
    const apply = track.applyConstraints.bind(track);
    track.applyConstraints = (constraints) => {
      torch.push(constraints.advanced[0].torch);
      if (torch.length === 2)
        resolve(torch);
      return apply(constraints);
    };
    Module.ccall('gunsim_flash_torch', null, [], []);
  }));
  if (asked === null) {
    await app.waitFor('Web: no torch: the camera in use has no torch', { since });
    return;
  }
  await app.nextFrames();
  if (asked.join() !== 'true,false' || app.saw('Web: the torch did not switch', since))
    throw new Error(`the torch should go on and off again, not ${JSON.stringify(asked)}: ` +
                    `${app.lines.slice(since).join(' / ')}`);
}

// Waits for whichever of the texts comes first after `since`; the other wait is let go.
async function firstOf(app, texts, since) {
  const waits = texts.map((text) => app.waitFor(text, { since }).then(() => text));
  waits.forEach((wait) => wait.catch(() => {}));
  return Promise.any(waits);
}

export default async function camera(app) {
  await app.waitFor('_currentViewName SelectModeView');
  let since = app.mark();
  await app.tap('SelectModeView/specialGunModeButton');
  // Each step shows an interstitial first, which closes itself after a second.
  await app.waitFor('OnShowInterAds  code: 1991', { since });
  since = app.mark();
  await app.tap('SelectGunView/Cell 0 to 1/Slot 0/openGunViewButton');
  await app.waitFor('OnShowInterAds  code: 1992', { since });
  const gun = await app.shot('camera_off');

  since = app.mark();
  await app.tap('GunView/showCamToggle');
  // The demo bridge asks in a dialog of its own; a bridge over the browser lets the browser ask
  // (Chromium's fake prompt allows at once).
  const shows = "shows the browser's frames";
  if (await firstOf(app, ['Demo: asks for the camera permission', shows], since) !== shows)
    await app.tap('DemoAllowCamera');
  await app.waitFor(shows, { since });
  const first = await app.shot('camera_on');
  const behindGun = await changedShare(app, gun, first);
  // The fake camera draws 30 frames a second, and two screenshots may fall within one of them:
  // a few more are taken until one shows a later frame.
  let moving = 0;
  for (let tries = 0; tries < MOVING_TRIES && moving === 0; ++tries)
    moving = await changedShare(app, first, await app.shot('camera_moving'));
  console.log(`web: camera: ${(100 * behindGun).toFixed(1)}% of the screen changed with the camera on, ` +
              `${(100 * moving).toFixed(2)}% between two camera frames`);
  if (behindGun < 0.3)
    throw new Error(`only ${(100 * behindGun).toFixed(1)}% of the screen changed when the camera came on`);
  if (moving <= 0)
    throw new Error('the camera picture did not move between two screenshots');

  await checkTorch(app);

  // Switched off, the camera's stream is ended, not only hidden.
  since = app.mark();
  await app.tap('GunView/showCamToggle');
  await app.waitFor("camera 'Browser Back Camera' stopped", { since });
  const live = await app.evaluate(() => [...document.querySelectorAll('video')]
    .filter((video) => video.srcObject && video.srcObject.getTracks().some((track) => track.readyState === 'live')).length);
  if (live !== 0)
    throw new Error(`${live} video element(s) still play a live camera stream after the camera was switched off`);
  await app.shot('camera_off_again');
}
