// The browser side of BrowserStorage (linked with --js-library). Its state lives on the
// Module object beside the file system it describes: Module.storageState is "loading",
// "ready" or "unavailable"; Module.storageSync tells whether a copy runs or waits.
mergeInto(LibraryManager.library, {
  // SDL's browser code calls two helpers of Emscripten's that nothing else links in (its own
  // SDL port asks for them); the store is mounted before SDL starts, so they come with it.
  vantorra_storage_mount__deps: ["$autoResumeAudioContext", "$dynCall"],
  vantorra_storage_mount: function (directory) {
    var dir = UTF8ToString(directory);
    Module.storageState = "loading";
    Module.storageSync = { running: false, again: false };
    try {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      err("[store] the browser's storage cannot be used (" + e + "); progress lasts for this visit only");
      Module.storageState = "unavailable";
      return;
    }
    FS.syncfs(true, function (error) {
      if (error) {
        err("[store] the browser's storage cannot be read (" + error + "); progress lasts for this visit only");
      }
      Module.storageState = error ? "unavailable" : "ready";
    });
  },

  vantorra_storage_state: function () {
    var state = Module.storageState;
    return state === "ready" ? 1 : state === "loading" ? 0 : 2;
  },

  vantorra_storage_persist: function () {
    var sync = Module.storageSync;
    if (!sync) return;
    if (sync.running) {
      sync.again = true;
      return;
    }
    sync.running = true;
    var run = function () {
      FS.syncfs(false, function (error) {
        if (error) err("[store] cannot write to the browser's storage (" + error + ")");
        if (sync.again) {
          sync.again = false;
          run();
        } else {
          sync.running = false;
        }
      });
    };
    run();
  },

  vantorra_storage_persisting: function () {
    return Module.storageSync && Module.storageSync.running ? 1 : 0;
  },
});
