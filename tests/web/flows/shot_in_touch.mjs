import { openGun } from '../steps.mjs';

// Taps one after another, each waiting for the play call of the one before.
const TAPS = 3;

// The fire area's press fires within the touch's own event, not at the page's next frame: by the
// time the touch has passed the canvas, where SDL's listener queues it, the shot's play call is
// written. A listener on the document's capture marks where the touch began, one on the window
// (after the canvas's) reads the page's lines written since; the mouse's press stands for the
// finger where the driver has no touch (WebKit's).
export default async function shotInTouch(app) {
  await app.restart({ args: ['--trace-sound'] });
  await openGun(app, 'in-touch');
  await app.evaluate(() => {
    window.touchSeen = [];
    let from = 0;
    for (const press of ['touchstart', 'mousedown']) {
      document.addEventListener(press, () => { from = Module.testLines.length; }, true);
      window.addEventListener(press, () => {
        window.touchSeen.push(Module.testLines.slice(from).some(
          (line) => line.includes('sound: Play(Sounds/Guns/')));
      });
    }
  });
  for (let tap = 0; tap < TAPS; ++tap) {
    const tapped = app.mark();
    await app.tap('GunView/fireAera');
    await app.waitFor('sound: Play(Sounds/Guns/', { since: tapped });
  }
  const seen = await app.evaluate(() => window.touchSeen);
  if (seen.length !== TAPS || seen.includes(false))
    throw new Error(`the play call within each touch's event: ${JSON.stringify(seen)}`);
}
