import { ENGINE } from '../harness.mjs';
import { openGun, waitForControl } from '../steps.mjs';

const STORE_PAGE = 'https://play.google.com/store/apps/details?id=com.vorn.gunsim';

// A finger held on the fire area empties the service pistol's magazine; the reload popup's button
// asks for the interstitial of the reload, and the first reload brings the rate popup, whose
// four stars open the store's page in a new tab.
export default async function gunReload(app) {
  await openGun(app, 'reload');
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

  since = app.mark();
  // WebKit opens a tab only from within the press's own handler, where the app handles the
  // press: every engine opens it. Where the driver sees no tab a page opens (Firefox's, and
  // WebKit's, whose tab class has none), the app's line is what is checked.
  const storeTab = ENGINE === 'webkit' ? null : app.waitForTab(STORE_PAGE);
  await app.tap('RatePopup/star4');
  await app.tap('RatePopup/confirmButton');
  await app.waitFor('"star":"4"', { since });
  await app.waitFor('Web: opens the store page in a new tab', { since });
  await (await storeTab)?.close();
}
