// From a touch of the fire area to the first loud block of the sound on the page's output, at
// three phone sizes, 40 shots each, through the tap of tests/web/sound_tap.mjs. The touch is put
// on the audio context's clock: the context's time when the page's listener ran, less how long
// the event took to reach it. Each figure is split at the source's start call: the page's part
// (the touch's way to the app and through it) and the audio's (the start to the loud block,
// through the context's rendering and the limiter); the page's part is split once more where the
// page's listener sees the touch, the wait for the main thread before it. Each shot waits for the quiet after the one
// before, so every onset is its own; a second round waits besides until the screen is still
// (nothing drawn for a quarter of a second: the spent case of the shot before lies still), since
// while the page draws, the browser holds every touch back for its frames. The shots are fired a
// magazine a page. Run through the
// browser checks' runner:
//   tests/web/run.sh build/web-test build/web-shots bench/web/sound_latency.mjs
import { installTap } from '../../tests/web/sound_tap.mjs';
import { openGun } from '../../tests/web/steps.mjs';

const SIZES = [
  { name: '360x640@3', width: 360, height: 640, deviceScaleFactor: 3 },
  { name: '390x844@3', width: 390, height: 844, deviceScaleFactor: 3 },
  { name: '1080x2400@1', width: 1080, height: 2400, deviceScaleFactor: 1 },
];
const SHOTS = 40;
// The service pistol's magazine: a fresh page for each, since a reload brings popups.
const MAGAZINE = 15;
// The aims for the tap's figure (the touch to the block where the sound turns loud, as the
// context renders it), beyond the context's own processing latency.
const MEDIAN_AIM_MS = 15;
const MAX_AIM_MS = 30;
// A still screen: nothing drawn for this long.
const STILL_MS = 250;
// The two rounds: each shot after the sound of the one before has ended, and besides on a still
// screen.
const ROUNDS = [{ name: 'after the quiet', still: false }, { name: 'on a still screen', still: true }];

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

export default async function soundLatency(app) {
  const failures = [];
  for (const size of SIZES) {
    for (const round of ROUNDS)
      await measureRound(app, size, round, failures);
  }
  if (failures.length > 0)
    console.log(`web: sound: above the aims (median <= baseLatency + ${MEDIAN_AIM_MS} ms, max <= ` +
                `baseLatency + ${MAX_AIM_MS} ms, no dropout) at ${failures.join(', ')}`);
}

async function measureRound(app, size, round, failures) {
  await app.setViewport(size);
  const figures = { latencies: [], pageParts: [], eventWaits: [], dropouts: 0 };
  while (figures.latencies.length < SHOTS) {
    await app.restart({ args: ['--trace-sound'], watch: ['sound', 'drawing'] });
    await openGun(app, `latency-${size.name}`);
    const page = await measure(app, Math.min(MAGAZINE, SHOTS - figures.latencies.length),
                               round.still);
    Object.assign(figures, page, { latencies: [...figures.latencies, ...page.latencies],
                                   pageParts: [...figures.pageParts, ...page.pageParts],
                                   eventWaits: [...figures.eventWaits, ...page.eventWaits],
                                   dropouts: figures.dropouts + page.dropouts });
  }
  const sorted = [...figures.latencies].sort((a, b) => a - b);
  const median = quantile(sorted, 0.5);
  const max = sorted[sorted.length - 1];
  const base = figures.baseLatency * 1000;
  const pageParts = [...figures.pageParts].sort((a, b) => a - b);
  const eventWaits = [...figures.eventWaits].sort((a, b) => a - b);
  console.log(`web: sound ${size.name}, ${round.name}: touch to first loud block over ` +
              `${sorted.length} shots: ` +
              `median ${median.toFixed(1)} ms, p90 ${quantile(sorted, 0.9).toFixed(1)} ms, ` +
              `max ${max.toFixed(1)} ms; baseLatency ${base.toFixed(1)} ms, outputLatency ` +
              `${(figures.outputLatency * 1000).toFixed(1)} ms, ${figures.sampleRate} Hz; ` +
              `${figures.dropouts} dropouts; of it the touch to the start call: median ` +
              `${quantile(pageParts, 0.5).toFixed(1)} ms, max ` +
              `${pageParts[pageParts.length - 1].toFixed(1)} ms, of that the touch's wait for the ` +
              `page's listener: median ${quantile(eventWaits, 0.5).toFixed(1)} ms, max ` +
              `${eventWaits[eventWaits.length - 1].toFixed(1)} ms`);
  if (median > base + MEDIAN_AIM_MS || max > base + MAX_AIM_MS || figures.dropouts > 0 || sorted.length < SHOTS)
    failures.push(`${size.name} ${round.name}`);
}

async function measure(app, shots, still) {
  await installTap(app);
  const latencies = [];
  const pageParts = [];
  const eventWaits = [];
  for (let shot = 0; shot < shots; ++shot) {
    const quiets = await app.evaluate(() => window.bench.quiets.length);
    if (still)
      await app.waitUntil((ms) => performance.now() - window.benchDrawn > ms, {}, STILL_MS);
    await app.tap('GunView/fireAera');
    const [latency, pagePart, eventWait] = await app.waitUntil((before) => {
      const { onsets, quiets, touches, handled } = window.bench;
      const touch = touches[touches.length - 1];
      const onset = onsets.find((time) => time >= touch);
      const started = window.benchStarts.find((time) => time >= touch);
      return quiets.length > before && onset !== undefined
        ? [(onset - touch) * 1000, (started - touch) * 1000,
           (handled[handled.length - 1] - touch) * 1000] : null;
    }, {}, quiets).catch(async (error) => {
      const seen = await app.evaluate(() => JSON.stringify(window.bench));
      throw new Error(`shot ${shot + 1}: ${error.message}; the tap saw ${seen}`);
    });
    latencies.push(latency);
    pageParts.push(pagePart);
    eventWaits.push(eventWait);
  }
  return app.evaluate((taken) => ({
    latencies: taken[0],
    pageParts: taken[1],
    eventWaits: taken[2],
    dropouts: window.bench.dropouts,
    baseLatency: Module.webAudioContext.baseLatency || 0,
    outputLatency: Module.webAudioContext.outputLatency || 0,
    sampleRate: Module.webAudioContext.sampleRate,
  }), [latencies, pageParts, eventWaits]);
}
