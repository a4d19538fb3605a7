import { ENGINE } from '../harness.mjs';
import { installTap } from '../sound_tap.mjs';
import { openGun } from '../steps.mjs';

// Headless Firefox ESR here never lets its audio context run (see gun_shot): there the flow says
// so and checks only that the play calls come.
const HEARD = ENGINE !== 'firefox';
// Shots one after another, each after the quiet of the one before: the pistol picks among its
// four variations (parts of one file), so the shots start at several offsets of its buffer.
const SHOTS = 4;

// A shot is heard on the page's output, not only asked for: every tap of the fire area gives a
// loud onset after its touch, with no dropout inside the sound.
export default async function shotHeard(app) {
  await app.restart({ args: ['--trace-sound'], watch: ['sound'] });
  await openGun(app, 'heard');
  await installTap(app);
  for (let shot = 0; shot < SHOTS; ++shot) {
    const quiets = await app.evaluate(() => window.bench.quiets.length);
    const tapped = app.mark();
    await app.tap('GunView/fireAera');
    await app.waitFor('sound: Play(Sounds/Guns/', { since: tapped });
    if (!HEARD) {
      console.log(`web: ${ENGINE}: the shot's sound on the output is not checked`);
      return;
    }
    await heardAfterTouch(app, shot + 1, quiets);
  }
  const dropouts = await app.evaluate(() => window.bench.dropouts);
  if (dropouts > 0)
    throw new Error(`${dropouts} dropouts inside the shots' sounds`);
}

// Resolves once an onset came after the latest touch and its sound has ended; fails after the
// timeout with what the tap saw.
async function heardAfterTouch(app, shot, quiets) {
  await app.waitUntil((before) => {
    const { onsets, quiets: ended, touches } = window.bench;
    const touch = touches[touches.length - 1];
    return ended.length > before && onsets.some((time) => time >= touch);
  }, {}, quiets).catch(async (error) => {
    const seen = await app.evaluate(() => JSON.stringify(window.bench));
    throw new Error(`shot ${shot} was not heard on the output: ${error.message}; the tap saw ${seen}`);
  });
}
