// The player's data folder, kept in the browser's IndexedDB. The browser's file system holds
// files in memory only, so the folder is mounted over IndexedDB and loaded from it before main
// starts, and the save store hands it back (keep) whenever a record is written or set aside.
// Linked ahead of Emscripten's own code, so FS, IDBFS and the run dependencies are in scope.
Module['playerData'] = (() => {
  const folder = '/player-data';
  let syncing = false;
  let again = false;
  let waiting = [];
  // Why IndexedDB is out of reach for this page, when loading the folder failed; the first save
  // after that says so, and the rest say nothing more.
  let unreachable = null;
  let saidUnkept = false;

  const why = (error) => (error && error.message) || String(error);

  // One sync at a time: IndexedDB gets the folder as it is when a sync starts, so a change
  // during a sync is carried by one more.
  function keep() {
    if (unreachable !== null) {
      if (!saidUnkept)
        console.error(`PlayerData: ${folder} is not kept: ${unreachable}`);
      saidUnkept = true;
      return;
    }
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error)
        console.error(`PlayerData: cannot keep ${folder} in IndexedDB: ${why(error)}`);
      if (again) {
        again = false;
        keep();
        return;
      }
      const settled = waiting;
      waiting = [];
      settled.forEach((resolve) => resolve());
    });
  }

  // Resolves once every change handed over so far has reached IndexedDB (or failed to).
  function kept() {
    return syncing ? new Promise((resolve) => waiting.push(resolve)) : Promise.resolve();
  }

  // Without IndexedDB (a private window of some browsers) the app starts with no saved data and
  // keeps what it saves for as long as the page lives.
  function load() {
    addRunDependency('player-data');
    const started = (error) => {
      if (error) {
        unreachable = `IndexedDB failed at the start (${why(error)})`;
        console.error(`PlayerData: cannot load ${folder} from IndexedDB: ${why(error)}; ` +
                      'the app starts without the saved data');
      } else
        console.log(`PlayerData: ${folder} loaded from IndexedDB`);
      removeRunDependency('player-data');
    };
    try {
      FS.mkdirTree(folder);
      // IDBFS ends the whole app when it finds no IndexedDB, so it is not mounted then.
      const offered = typeof indexedDB != 'undefined' || window.mozIndexedDB ||
                      window.webkitIndexedDB || window.msIndexedDB;
      if (!offered)
        throw new Error('this browser offers no IndexedDB');
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, started);
    } catch (error) {
      started(error);
    }
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], load);
  Module['arguments'] = [].concat(Module['arguments'] || [], ['--data-dir', folder]);
  return { folder, keep, kept };
})();
