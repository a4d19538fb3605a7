// The cost of a shot in the browser: on the service pistol's screen, ten shots a frame for
// 360 frames, each ten timed inside the page around the gun's Fire (the sound's play call, the
// effects from their pools, the shake, the bridge's vibration and torch with their log lines).
// The first second is left out, while the pools fill. Run through the browser checks' runner:
//   tests/web/run.sh build/web build/web-shots bench/web/shot_cost.mjs
import { openGun } from '../../tests/web/steps.mjs';

const FRAMES = 360;
const WARM_UP = 60;
// The page's clock ticks in 0.1 ms steps: ten shots make a step 10 µs of a shot.
const SHOTS_A_FRAME = 10;

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

export default async function shotCost(app) {
  await openGun(app, 'bench');
  const shots = await timeEachFrame(app, 'gunsim_time_shots');
  const bridge = await timeEachFrame(app, 'gunsim_time_shot_bridge_calls');
  const sounds = await timeEachFrame(app, 'gunsim_time_shot_sounds');
  console.log(`web: a shot, ${SHOTS_A_FRAME} a frame over ${FRAMES - WARM_UP} frames: ${spread(shots)}`);
  console.log(`web: ... of which the bridge's vibration and torch: ${spread(bridge)}`);
  console.log(`web: ... and the sound player's play call: ${spread(sounds)}`);
}

// Each frame the page runs the hook for SHOTS_A_FRAME shots; the milliseconds of one, for every
// frame after the warm-up, sorted.
async function timeEachFrame(app, hook) {
  const times = await app.evaluate((name, frames, shots) => new Promise((resolve, reject) => {
    const taken = [];
    const step = () => {
      const ms = Module.ccall(name, 'number', ['number'], [shots]);
      if (ms < 0)
        return reject(new Error(`${name}: no gun screen with that many shots or sounds`));
      taken.push(ms / shots);
      if (taken.length < frames)
        requestAnimationFrame(step);
      else
        resolve(taken);
    };
    requestAnimationFrame(step);
  }), hook, FRAMES, SHOTS_A_FRAME);
  return times.slice(WARM_UP).sort((a, b) => a - b);
}

function spread(sorted) {
  const format = (ms) => `${(ms * 1000).toFixed(0)} µs`;
  return `median ${format(quantile(sorted, 0.5))}, p90 ${format(quantile(sorted, 0.9))}, ` +
         `p99 ${format(quantile(sorted, 0.99))}, max ${format(sorted[sorted.length - 1])}`;
}
