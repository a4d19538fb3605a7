import { openServicePistol, waitForControl } from '../steps.mjs';

// A finger held on the fire area empties the service pistol's magazine; the reload popup's button
// asks for the interstitial of the reload, and the first reload brings the rate popup.
export default async function gunReload(app) {
  await openServicePistol(app, 'reload');
  let since = app.mark();
  await app.press('GunView/fireAera');
  await app.waitFor('reload_gun', { since });
  await app.release();
  await waitForControl(app, 'ReloadPopup/reloadButton');
  await app.shot('reload-popup');

  since = app.mark();
  await app.tap('ReloadPopup/reloadButton');
  await app.waitFor('Demo: shows an interstitial with code 101', { since });
  await app.shot('reload-interstitial');
  await app.waitFor('[Plim] OnShowInterAds  code: 101', { since });
  await waitForControl(app, 'RatePopup/confirmButton');
  await app.shot('reload-rate');
}
