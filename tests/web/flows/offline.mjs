import { waitForControl } from '../steps.mjs';

// The browser going offline is the phone's network lost: the lost-internet popup comes up over
// the mode view; its settings button has nothing to open in a browser; the network's return
// takes the popup away.
const POPUP_BUTTON = 'LostInternetPopup/openSettingButton';

export default async function offline(app) {
  await app.waitFor('_currentViewName SelectModeView');
  let since = app.mark();
  await app.setOffline(true);
  await app.waitFor('Web: the browser is offline', { since });
  await app.waitFor('ActionOnNetworkStateChange ---> data.isAvailable: False', { since });
  await waitForControl(app, POPUP_BUTTON);
  await app.shot('offline-popup');

  since = app.mark();
  await app.tap(POPUP_BUTTON);
  await app.waitFor('Web: OpenInternetSetting', { since });

  since = app.mark();
  await app.setOffline(false);
  await app.waitFor('Web: the browser is online', { since });
  await app.waitFor('ActionOnNetworkStateChange ---> data.isAvailable: True', { since });
  await waitForControl(app, POPUP_BUTTON, { shown: false });
  await app.shot('offline-back-online');
}
