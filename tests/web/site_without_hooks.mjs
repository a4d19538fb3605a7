// The site's own build, as a server hands it to a person: it starts to the mode view with no way
// in for tests (no control finder, camera or timing exports, no kept console), fetching the code
// and the assets by their hashed names, and it takes no test hook from its address.
//   tests/web/run.sh build/web-site SHOTS tests/web/site_without_hooks.mjs
export default async function siteWithoutHooks(app) {
  await app.waitFor('_currentViewName SelectModeView');
  const seen = await app.evaluate(() => ({
    hooks: ['_gunsim_locate', '_gunsim_ask_camera', '_gunsim_camera_allowed_now', '_gunsim_flash_torch',
            '_gunsim_time_shots', '_gunsim_time_shot_bridge_calls', '_gunsim_time_shot_sounds',
            'ccall', 'testLines', 'testErrors'].filter((name) => Module[name] !== undefined),
    fetched: performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname),
  }));
  if (seen.hooks.length > 0)
    throw new Error(`the site's build should have no test hooks: ${seen.hooks.join(' ')}`);
  for (const kind of ['js', 'wasm', 'data']) {
    if (!seen.fetched.some((path) => new RegExp(`/gunsim\\.[0-9a-f]{16}\\.${kind}$`).test(path)))
      throw new Error(`the page should fetch its .${kind} by its hashed name: ${seen.fetched.join(' ')}`);
  }
  await app.shot('site');

  // The test build's address flags do nothing here: the page keeps its IndexedDB.
  await app.restart({ without: ['indexedDB'] });
  await app.waitFor('PlayerData: /player-data loaded from IndexedDB');
}
