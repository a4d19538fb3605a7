// The camera's permission and torch as the bridge reaches them, through the page's test hooks.
// Chromium's fake prompt allows whatever is asked and its Permissions API says so from the start,
// so the other answers come from the page started again in a browser that lacks a part: without
// the Permissions API the page knows the camera is allowed only once a stream came to it; without
// a camera for pages the question is answered with that reason.
async function call(app, name) {
  return app.evaluate((hook) => Module.ccall(hook, 'number', [], []), name);
}

async function expectAllowed(app, expected, when) {
  const allowed = (await call(app, 'gunsim_camera_allowed_now')) === 1;
  if (allowed !== expected)
    throw new Error(`${when}: the camera is ${allowed ? '' : 'not '}allowed, but should ${expected ? '' : 'not '}be`);
}

async function askAndExpect(app, answer) {
  const since = app.mark();
  await call(app, 'gunsim_ask_camera');
  await app.waitFor(answer, { since });
}

const LACKING = [
  { lacks: ['permissions'], answer: 'Web: the browser gave the camera', allowedAfter: true },
  { lacks: ['permissions', 'mediaDevices'], answer: 'Web: the browser refused the camera: this browser offers no camera',
    allowedAfter: false },
];

export default async function cameraPermission(app) {
  await app.waitFor('_currentViewName SelectModeView');
  const state = await app.evaluate(async () => (await navigator.permissions.query({ name: 'camera' })).state);
  await expectAllowed(app, state === 'granted', `the Permissions API saying ${state}`);
  const since = app.mark();
  await call(app, 'gunsim_flash_torch');
  await app.waitFor('Web: no torch: no camera is in use', { since });
  await askAndExpect(app, 'Web: the browser gave the camera');
  await expectAllowed(app, true, 'given');

  for (const { lacks, answer, allowedAfter } of LACKING) {
    await app.restart({ without: lacks.map((name) => `navigator.${name}`) });
    await app.waitFor('_currentViewName SelectModeView');
    await expectAllowed(app, false, `without ${lacks.join(', ')}, before asking`);
    await askAndExpect(app, answer);
    await expectAllowed(app, allowedAfter, `without ${lacks.join(', ')}, answered`);
  }
}
