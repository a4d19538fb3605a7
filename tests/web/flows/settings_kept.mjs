// A setting switched by touch is saved, reaches IndexedDB and is still set after the page reloads.
async function openSettings(app) {
  await app.waitFor('_currentViewName SelectModeView');
  const opened = app.mark();
  await app.tap('SelectModeView/settingButton');
  // Showing the popup sets its toggles from the saved record, which logs each one.
  await app.waitFor('Vibration ', { since: opened });
  await app.locateAtRest('SettingPopup/vibrationToggle');
  return opened;
}

export default async function settingsKept(app) {
  const before = await openSettings(app);
  if (!app.saw('Vibration On', before))
    throw new Error('a first visit should start with vibration on');
  const switched = app.mark();
  await app.tap('SettingPopup/vibrationToggle');
  await app.waitFor('Vibration Off', { since: switched });
  await app.waitFor('SaveData1 done', { since: switched });
  await app.evaluate(() => Module.playerData.kept());
  await app.shot('settings-switched');

  await app.reload();
  await app.waitFor('PlayerData: /player-data loaded from IndexedDB');
  const reopened = await openSettings(app);
  if (app.saw('Vibration On', reopened) || !app.saw('Vibration Off', reopened))
    throw new Error('vibration should still be off after the reload');
  await app.shot('settings-after-reload');
}
