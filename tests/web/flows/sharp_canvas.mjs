// On a phone's screen of 1080x2400 pixels, 2.625 of them to a CSS pixel, the canvas has a pixel
// for each of the screen's, so the app lays out and draws at the screen's resolution.
import { PHONE, TIMEOUT_MS } from '../harness.mjs';

export default async function sharpCanvas(app) {
  await app.waitFor('_currentViewName SelectModeView');
  await app.page.setViewport({ ...PHONE, width: 411, height: 914, deviceScaleFactor: 2.625 });
  await app.reload();
  await app.waitFor('_currentViewName SelectModeView');
  const seen = await app.page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return { cssWidth: box.width, cssHeight: box.height, width: Module.canvas.width,
             height: Module.canvas.height, ratio: devicePixelRatio };
  });
  console.log(`web: canvas ${seen.width}x${seen.height} for ${seen.cssWidth}x${seen.cssHeight} ` +
              `CSS pixels at ${seen.ratio}`);
  if (seen.cssWidth !== 411 || seen.cssHeight !== 914)
    throw new Error('the canvas should cover the window');
  if (Math.abs(seen.width - seen.cssWidth * seen.ratio) > 1 ||
      Math.abs(seen.height - seen.cssHeight * seen.ratio) > 1)
    throw new Error('the canvas should have the screen\'s pixels');
  // The controls are found, and touched, at the screen's scale.
  await app.locateAtRest('SelectModeView/settingButton');
  await app.shot('sharp-phone');

  // A window that changes size while the app runs (a phone turned, a desktop window dragged)
  // gets a canvas of its new size, and the app lays out again within it.
  await app.page.setViewport({ ...PHONE, width: 800, height: 600, deviceScaleFactor: 2 });
  await app.page.waitForFunction(() => Module.canvas.width === 1600 && Module.canvas.height === 1200,
                                 { timeout: TIMEOUT_MS, polling: 'raf' });
  await app.locateAtRest('SelectModeView/settingButton');
  await app.shot('sharp-landscape');
}
