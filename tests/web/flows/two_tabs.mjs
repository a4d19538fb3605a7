// Two tabs of the app never write over each other's changes: the first tab keeps the player's
// data; a second tab started beside it says on the page that its changes are not kept, and a
// change made there is refused with that notice, so a new tab finds the first tab's change and
// not the second's. The first tab's save asks the browser to keep the data for good, where it can
// be asked.
// A tab in the background draws no frames and takes no touches: each is brought forward first.
async function switchSetting(app, toggle, logged) {
  await app.bringToFront();
  await app.waitFor('_currentViewName SelectModeView');
  const opened = app.mark();
  await app.tap('SelectModeView/settingButton');
  await app.waitFor('Vibration ', { since: opened });
  await app.locateAtRest(`SettingPopup/${toggle}`);
  const switched = app.mark();
  await app.tap(`SettingPopup/${toggle}`);
  await app.waitFor(logged, { since: switched });
  await app.waitFor('SaveData1 done', { since: switched });
  return switched;
}

function notice(app) {
  return app.evaluate(() => {
    const shown = document.getElementById('notice');
    return shown.hidden ? null : shown.textContent;
  });
}

export default async function twoTabs(first) {
  await first.waitFor('_currentViewName SelectModeView');
  const second = await first.openTab();
  let third = null;
  try {
    await second.waitFor('PlayerData: the app is open in another tab, which keeps /player-data');
    if (!(await notice(second))?.includes('open in another tab'))
      throw new Error('the second tab should say on the page that its changes are not kept');
    if (await notice(first) !== null)
      throw new Error('the first tab keeps the data and should show no notice');

    await switchSetting(first, 'vibrationToggle', 'Vibration Off');
    await first.evaluate(() => Module.playerData.kept());
    // A browser that cannot be asked (WebKit has no navigator.storage.persist) is said to be.
    const canAsk = await first.evaluate(() => Boolean(navigator.storage && navigator.storage.persist));
    await first.waitFor(canAsk ? 'PlayerData: the browser is asked to keep /player-data for good'
      : 'PlayerData: this browser cannot be asked to keep /player-data for good');

    const refused = await switchSetting(second, 'soundToggle', 'Sound Off');
    await second.waitFor('PlayerData: not kept: the app is open in another tab', { since: refused });
    if (!(await notice(second))?.includes('not kept'))
      throw new Error('the refused change should be refused on the page');
    await second.shot('two-tabs-refused');

    third = await first.openTab();
    await third.bringToFront();
    await third.waitFor('_currentViewName SelectModeView');
    const opened = third.mark();
    await third.tap('SelectModeView/settingButton');
    await third.waitFor('Vibration ', { since: opened });
    await third.waitFor('Sound ', { since: opened });
    if (!third.saw('Vibration Off', opened) || !third.saw('Sound On', opened))
      throw new Error('a new tab should find the first tab\'s change and not the refused one');
  } finally {
    await third?.close();
    await second.close();
  }
}
