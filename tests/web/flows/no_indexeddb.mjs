// A browser that offers no IndexedDB (a private window of some) still starts the app, which says
// once that its data is not kept.
export default async function noIndexedDb(app) {
  await app.waitFor('_currentViewName SelectModeView');
  await app.restart({ without: ['indexedDB', 'webkitIndexedDB', 'mozIndexedDB', 'msIndexedDB'] });
  await app.waitFor('PlayerData: cannot load /player-data from IndexedDB: ');
  await app.waitFor('LoadLocalData -1');
  await app.waitFor('_currentViewName SelectModeView');
  const unkept = app.lines.filter((line) => line.startsWith('PlayerData: /player-data is not kept'));
  if (unkept.length !== 1)
    throw new Error(`the page should say once that the data is not kept, not ${unkept.length} times`);
  await app.shot('no-indexeddb');
}
