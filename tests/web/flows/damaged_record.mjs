// A damaged record in IndexedDB is handled as on the desktop: a record that is not JSON is set
// aside and replaced, a record with one bad field keeps the rest of its fields; the other files
// stay, and the app starts either way.

// The player's data folder as IndexedDB holds it: path -> the file's text, for files.
function readFolder(app) {
  return app.evaluate((folder) => new Promise((resolve, reject) => {
    const opened = indexedDB.open(folder);
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const files = {};
      const cursor = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          opened.result.close();
          resolve(files);
          return;
        }
        if (at.value.contents)
          files[at.key] = new TextDecoder().decode(at.value.contents);
        at.continue();
      };
    };
  }), '/player-data');
}

// Replaces one file's bytes in IndexedDB, newer than any copy in the page's memory.
function writeFile(app, path, text) {
  return app.evaluate((folder, key, bytes) => new Promise((resolve, reject) => {
    const opened = indexedDB.open(folder);
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const store = opened.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const read = store.get(key);
      read.onsuccess = () => {
        const entry = read.result;
        entry.contents = new TextEncoder().encode(bytes);
        entry.timestamp = new Date();
        const written = store.put(entry, key);
        written.onerror = () => reject(written.error);
        written.onsuccess = () => {
          opened.result.close();
          resolve();
        };
      };
      read.onerror = () => reject(read.error);
    };
  }), '/player-data', path, text);
}

async function started(app) {
  await app.waitFor('_currentViewName SelectModeView');
  await app.evaluate(() => Module.playerData.kept());
}

const RECORD = '/player-data/savegame.data';

function setAside(files) {
  return Object.keys(files).filter((path) => path.startsWith(`${RECORD}.damaged-`));
}

// In order, in one browser: the first case leaves one copy set aside.
const CASES = [
  {
    name: 'not JSON',
    damage: () => '{"isSoundOn": tr',
    lines: ['LoadLocalData 1', 'SaveStore: savegame.data set aside as /player-data/savegame.data.damaged-'],
    check: (files, damaged) => {
      const aside = setAside(files);
      if (aside.length !== 1 || files[aside[0]] !== damaged)
        throw new Error(`the damaged record should be kept aside, not ${JSON.stringify(aside)}`);
      JSON.parse(files[RECORD]);
    },
  },
  {
    name: 'one bad field',
    damage: (record) => JSON.stringify({ ...record, isSoundOn: 'loud', isVibrateOn: false }),
    lines: ['savegame.data: isSoundOn is not true or false', 'LoadLocalData 3'],
    check: (files) => {
      const record = JSON.parse(files[RECORD]);
      if (record.isVibrateOn !== false || record.isSoundOn !== true)
        throw new Error(`the rest of the record should be kept: ${files[RECORD]}`);
      if (setAside(files).length !== 1)
        throw new Error('a record with a bad field should not be set aside');
    },
  },
];

export default async function damagedRecord(app) {
  for (const c of CASES) {
    await started(app);
    const before = await readFolder(app);
    const damaged = c.damage(JSON.parse(before[RECORD]));
    await writeFile(app, RECORD, damaged);

    await app.reload();
    for (const line of c.lines)
      await app.waitFor(line);
    await started(app);
    const after = await readFolder(app);
    c.check(after, damaged);
    // The app rewrites its other files at each start (the notification schedule), so they are
    // checked for being there, not for their bytes.
    for (const path of Object.keys(before)) {
      if (!after[path])
        throw new Error(`${c.name}: ${path} should still be there`);
    }
    await app.shot(`damaged-record-${c.name.replace(/ /g, '-')}`);
  }
}
