// On a phone's screen of 1080x2400 pixels, 2.625 of them to a CSS pixel, the canvas has a pixel
// for each of the screen's, so the app lays out and draws at the screen's resolution.
import { ENGINE } from '../harness.mjs';

export default async function sharpCanvas(app) {
  await app.waitFor('_currentViewName SelectModeView');
  const ratio = await app.setViewport({ width: 411, height: 914, deviceScaleFactor: 2.625 });
  // WebKit's driver sets no ratio: there the canvas is checked at the page's own.
  if (ratio !== 2.625)
    console.log(`web: ${ENGINE}: the driver gives no ratio of 2.625: the canvas is checked at ${ratio}`);
  await app.reload();
  await app.waitFor('_currentViewName SelectModeView');
  const seen = await app.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return { cssWidth: box.width, cssHeight: box.height, width: Module.canvas.width,
             height: Module.canvas.height, ratio: devicePixelRatio, windowWidth: innerWidth,
             windowHeight: innerHeight };
  });
  console.log(`web: canvas ${seen.width}x${seen.height} for ${seen.cssWidth}x${seen.cssHeight} ` +
              `CSS pixels at ${seen.ratio}`);
  if (seen.cssWidth !== seen.windowWidth || seen.cssHeight !== seen.windowHeight)
    throw new Error(`the canvas should cover the window of ${seen.windowWidth}x${seen.windowHeight}`);
  if (Math.abs(seen.width - seen.cssWidth * seen.ratio) > 1 ||
      Math.abs(seen.height - seen.cssHeight * seen.ratio) > 1)
    throw new Error('the canvas should have the screen\'s pixels');
  // The controls are found, and touched, at the screen's scale.
  await app.locateAtRest('SelectModeView/settingButton');
  await app.shot('sharp-phone');

  // A window that changes size while the app runs (a phone turned, a desktop window dragged)
  // gets a canvas of its new size, and the app lays out again within it.
  const turned = await app.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
  await app.waitUntil((width, height) => Module.canvas.width === width && Module.canvas.height === height,
                      {}, 800 * turned, 600 * turned);
  await app.locateAtRest('SelectModeView/settingButton');
  await app.shot('sharp-landscape');
}
