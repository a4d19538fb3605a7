// The test build's way in before the app's own code runs, chosen by the page's address, so that
// any browser's driver can use it (WebKit's has no script of its own run before a page's):
//   test-without=navigator.permissions  the browser lacks that global (repeatable);
//   test-watch=loading-bar              window.barWidths: each width the loading bar takes;
//   test-watch=sound                    window.benchLimiter: the last node before the output,
//                                       window.benchStarts: each sound source's start time;
//   test-watch=drawing                  window.benchDrawn: when the page last drew with WebGL.
// Linked ahead of Emscripten's code in the test build only; the site's build has none of it.
(() => {
  const query = new URLSearchParams(location.search);

  for (const path of query.getAll('test-without')) {
    const names = path.split('.');
    const name = names.pop();
    const owner = names.reduce((object, part) => object[part], window);
    Object.defineProperty(owner, name, { value: undefined, configurable: true });
  }

  const watchers = {
    'loading-bar': () => {
      window.barWidths = [];
      new MutationObserver((records) => {
        for (const record of records) {
          if (record.target.parentElement && record.target.parentElement.id === 'loading')
            window.barWidths.push(parseFloat(record.target.style.width));
        }
      }).observe(document, { attributes: true, attributeFilter: ['style'], subtree: true });
    },
    'sound': () => {
      const Context = window.AudioContext || window.webkitAudioContext;
      const make = Context.prototype.createDynamicsCompressor;
      Context.prototype.createDynamicsCompressor = function () {
        window.benchLimiter = make.call(this);
        return window.benchLimiter;
      };
      const start = AudioBufferSourceNode.prototype.start;
      window.benchStarts = [];
      AudioBufferSourceNode.prototype.start = function (...args) {
        window.benchStarts.push(this.context.currentTime);
        return start.apply(this, args);
      };
    },
    'drawing': () => {
      window.benchDrawn = 0;
      for (const Context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
        for (const name of Context ? ['drawArrays', 'drawElements'] : []) {
          const draw = Context.prototype[name];
          Context.prototype[name] = function (...args) {
            window.benchDrawn = performance.now();
            return draw.apply(this, args);
          };
        }
      }
    },
  };
  for (const name of query.getAll('test-watch')) {
    if (watchers[name])
      watchers[name]();
    else
      console.error(`Test: no watcher named ${name}`);
  }
})();
