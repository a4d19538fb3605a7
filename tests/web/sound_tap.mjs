// An AudioWorklet on the page's output, for the checks and benchmarks that listen to the sound
// itself: the limiter (the last node before the speakers) is caught as the page makes it, and the
// tap reports on window.bench each block where the sound turns loud (onsets), each end of a sound
// (quiets) and each silent block inside a sound that is loud again after it (dropouts), all on the
// audio context's clock, with the context's time of each touch (touches: the event's own time
// stamp; handled: when the page's listener ran) and of each source's start call
// (window.benchStarts, which the test build's `sound` watcher keeps from the page's start:
// app.restart({ watch: ['sound'] })).

// Loud: a sample at -20 dBFS or above. Quiet: 0.6 s below it, longer than a shot's tail and its
// case's landing.
const TAP = `
const LOUD = 0.1;
const QUIET_SECONDS = 0.6;
class LoudnessTap extends AudioWorkletProcessor {
  constructor() {
    super();
    this.loud = false;
    this.quietFrames = 0;
    this.silentInside = false;
  }
  process(inputs) {
    let peak = 0;
    for (const channel of inputs[0] || [])
      for (const sample of channel)
        peak = Math.max(peak, Math.abs(sample));
    const frames = inputs[0] && inputs[0][0] ? inputs[0][0].length : 128;
    if (peak >= LOUD) {
      if (!this.loud)
        this.port.postMessage({ onset: currentTime });
      else if (this.silentInside)
        this.port.postMessage({ dropout: currentTime });
      this.loud = true;
      this.quietFrames = 0;
      this.silentInside = false;
    } else if (this.loud) {
      if (peak === 0)
        this.silentInside = true;
      this.quietFrames += frames;
      if (this.quietFrames >= QUIET_SECONDS * sampleRate) {
        this.loud = false;
        this.silentInside = false;
        this.port.postMessage({ quiet: currentTime });
      }
    }
    return true;
  }
}
registerProcessor('loudness-tap', LoudnessTap);
`;

// Once the app has made its audio context: the tap on the limiter and the touches.
export async function installTap(app) {
  await app.evaluate(async (source) => {
    const context = Module.webAudioContext;
    const url = URL.createObjectURL(new Blob([source], { type: 'application/javascript' }));
    await context.audioWorklet.addModule(url);
    const tap = new AudioWorkletNode(context, 'loudness-tap');
    window.benchLimiter.connect(tap);
    // Silent, but pulled by the output so that it runs.
    const mute = context.createGain();
    mute.gain.value = 0;
    tap.connect(mute).connect(context.destination);
    window.bench = { onsets: [], quiets: [], dropouts: 0, touches: [], handled: [] };
    tap.port.onmessage = ({ data }) => {
      if (data.onset !== undefined)
        window.bench.onsets.push(data.onset);
      if (data.quiet !== undefined)
        window.bench.quiets.push(data.quiet);
      if (data.dropout !== undefined)
        ++window.bench.dropouts;
    };
    // No animation frame of its own is asked for: while one is, the browser holds every touch
    // back for it, which would put the tap's own wait into what it measures. A finger's or,
    // where the driver has no touch (WebKit's), the mouse's press.
    document.addEventListener('pointerdown', (event) => {
      window.bench.touches.push(context.currentTime - (performance.now() - event.timeStamp) / 1000);
      window.bench.handled.push(context.currentTime);
    }, true);
  }, TAP);
}
