// Without WebGL (a phone whose GPU the browser blocks; here a browser with WebGL switched off) SDL
// draws in software. At every device pixel ratio the picture still covers the whole canvas at the
// device's pixels, and a tap on the Firearms card where it is drawn opens the firearms' grid.
import { ENGINE } from '../harness.mjs';

export const withoutWebgl = true;

const RATIOS = [1, 2, 3];

// What the page shows: the canvas's size, its CSS box, and whether its far corner was drawn (a
// software canvas is a 2D one, whose pixels the page may read; an undrawn pixel is transparent).
function canvasSeen(app) {
  return app.evaluate(() => {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    const corner = canvas.getContext('2d').getImageData(canvas.width - 1, canvas.height - 1, 1, 1);
    return { width: canvas.width, height: canvas.height, cssWidth: box.width,
             cssHeight: box.height, cornerAlpha: corner.data[3] };
  });
}

export default async function noWebgl(app) {
  let cardAtOne = null;
  for (const ratio of RATIOS) {
    const given = await app.reloadAt({ width: 390, height: 844, deviceScaleFactor: ratio });
    if (given !== ratio)
      throw new Error(`the ${ENGINE} driver gave the page a ratio of ${given}, not ${ratio}`);
    await app.waitFor('drawing in software');
    await app.waitFor('_currentViewName SelectModeView');
    const seen = await canvasSeen(app);
    console.log(`web: without WebGL at ${ratio}: canvas ${seen.width}x${seen.height} for ` +
                `${seen.cssWidth}x${seen.cssHeight} CSS pixels`);
    if (seen.width !== Math.floor(seen.cssWidth * ratio) ||
        seen.height !== Math.floor(seen.cssHeight * ratio))
      throw new Error(`at ${ratio} the canvas should have the device's pixels`);
    if (seen.cornerAlpha !== 255)
      throw new Error(`at ${ratio} the picture should reach the canvas's far corner`);
    // The card is laid out in CSS pixels at the same place at every ratio, as at 1, where the
    // picture and the canvas have the same pixels.
    const card = await app.locateAtRest('SelectModeView/specialGunModeButton');
    cardAtOne ??= card;
    if (Math.abs(card.x - cardAtOne.x) > 1 || Math.abs(card.y - cardAtOne.y) > 1)
      throw new Error(`at ${ratio} the card should be where it is at 1: ` +
                      `${JSON.stringify(card)}, not ${JSON.stringify(cardAtOne)}`);
    await app.shot(`no-webgl-${ratio}`);
    const since = app.mark();
    await app.tap('SelectModeView/specialGunModeButton');
    await app.waitFor('Open Select Gun View: SPECIAL', { since });
  }
}
