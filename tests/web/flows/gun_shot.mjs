import { ENGINE } from '../harness.mjs';
import { afterInterstitial, lineIndex, openGun } from '../steps.mjs';

// Headless Firefox ESR here never lets its audio context run, not even after a click: there the
// flow checks the rest and says so.
const SOUND_STARTS = ENGINE !== 'firefox';

// The browser holds sound back until the first touch, which starts it; a gun opened from the
// mode view then fires one shot at one tap of its fire area: the sound player's play call, then
// the browser's vibration. The browser's back returns to the grid and Escape to the mode view.
export default async function gunShot(app) {
  await app.restart({ args: ['--trace-sound'] });
  await app.waitFor('_currentViewName SelectModeView');
  const before = await app.evaluate(() => Module.webAudioContext.state);
  if (before !== 'suspended')
    throw new Error(`the audio context is ${before} before any touch; the check proves nothing`);
  // The revolver, whose shots are half a second apart: a tap whose touches a loaded browser hands
  // over frames apart still lasts well under one of them.
  await openGun(app, 'shot', 'Cell 2 to 3/Slot 0');
  if (SOUND_STARTS && !app.saw('Web: sound on'))
    throw new Error('the first touches did not start the sound');
  // A browser without a vibrator's API (Firefox on a desktop) gets the app's line saying so.
  const vibrated = await app.evaluate(() => 'vibrate' in navigator)
    ? 'Web: vibrates' : 'Web: vibration unavailable: the browser has no navigator.vibrate';

  const fired = app.mark();
  await app.tap('GunView/fireAera');
  await app.waitFor(vibrated, { since: fired });
  const played = lineIndex(app, 'sound: Play(Sounds/Guns/', fired);
  if (played < 0 || played > lineIndex(app, vibrated, fired))
    throw new Error('no play call before the vibration');
  const state = await app.evaluate(() => Module.webAudioContext.state);
  if (SOUND_STARTS && state !== 'running')
    throw new Error(`the shot was fired with the audio context ${state}`);
  if (!SOUND_STARTS)
    console.log(`web: ${ENGINE}: the audio context is ${state} after the touches (not checked)`);
  await app.shot('shot-fired');

  let since = app.mark();
  await app.evaluate(() => history.back());
  await app.waitFor('Web: the browser\'s back', { since });
  await app.waitFor('_currentViewName SelectGunView', { since });
  const shots = app.lines.slice(fired).filter((line) => line.includes('sound: Play(Sounds/Guns/'));
  if (shots.length !== 1)
    throw new Error(`one tap fired ${shots.length} shots`);
  await afterInterstitial(app, since);
  await app.shot('shot-back-grid');

  since = app.mark();
  await app.back();
  await app.waitFor('_currentViewName SelectModeView', { since });
  await afterInterstitial(app, since);
  await app.shot('shot-back-mode');
}
