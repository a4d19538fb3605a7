// The test build keeps every console line of the page in order, and every error the page did not
// catch, for drivers that cannot stream them (WebKit's WebDriver): they read Module.testLines and
// Module.testErrors from an index they have reached. Linked ahead of Emscripten's code in the
// test build only.
Module['testLines'] = (() => {
  const lines = [];
  for (const level of ['log', 'info', 'warn', 'error']) {
    const write = console[level].bind(console);
    console[level] = (...parts) => {
      lines.push(parts.map(String).join(' '));
      write(...parts);
    };
  }
  return lines;
})();
Module['testErrors'] = [];
window.addEventListener('error', (event) => Module['testErrors'].push(event.message));
window.addEventListener('unhandledrejection', (event) => Module['testErrors'].push(String(event.reason)));
