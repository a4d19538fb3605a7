// Steps that several browser flows share, as the headless scripts take them.

// Resolves once a control of that path is showing (or, with shown false, none is): a popup
// writes no line of its own when it comes up.
export async function waitForControl(app, path, { shown = true } = {}) {
  await app.waitUntil(
    (controlPath, wanted) => (Module.ccall('gunsim_locate', 'string', ['string'], [controlPath]) !== '') === wanted,
    {}, path, shown);
}

// Each app view that appears brings the demo interstitial, which takes every touch until it
// closes itself.
export async function afterInterstitial(app, since) {
  await app.waitFor('Demo: shows an interstitial', { since });
  await app.waitFor('[Plim] OnShowInterAds', { since });
}

// From the start of the page to a gun's screen, ready to fire: the service pistol unless another
// slot of the grid is named. The shots are named after the flow.
export async function openGun(app, flow, slot = 'Cell 0 to 1/Slot 0') {
  // Settled, not only opened: a mode view left while it still comes in has not had the first
  // appearance that it lets pass without an interstitial, so its next one would pass too.
  await app.waitFor('Data:{"name":"SelectModeView"}');
  let since = app.mark();
  await app.tap('SelectModeView/specialGunModeButton');
  await app.waitFor('Open Select Gun View: SPECIAL', { since });
  await afterInterstitial(app, since);
  await app.shot(`${flow}-grid`);
  since = app.mark();
  await app.tap(`SelectGunView/${slot}/openGunViewButton`);
  await app.waitFor('"name":"GunView"', { since });
  await afterInterstitial(app, since);
  await app.shot(`${flow}-gun`);
}

// The index of the first line at or after `since` that contains the text, or -1.
export function lineIndex(app, text, since) {
  return app.lines.findIndex((line, index) => index >= since && line.includes(text));
}
