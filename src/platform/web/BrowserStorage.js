// The browser side of BrowserStorage (linked with --js-library). Its state lives on the
// Module object beside the file system it describes: Module.storageState is "loading",
// "ready" or "unavailable"; Module.storageSync tells whether a copy runs or waits.
//
// The folder is read from IndexedDB once, through Emscripten's IDBFS, and copied back by this
// file in IDBFS's own format. Other tabs (other pages of the game) share the same database, so
// a copy never simply overwrites the store file: in one IndexedDB transaction it reads what is
// there now, keeps the keys this page changed since it last read or wrote it and the others'
// keys beside them (StoreMerge, web/store-merge.js) and writes the result, which the page's
// own file then becomes.
mergeInto(LibraryManager.library, {
  $BrowserStore: {
    storeFile: "prefs.json",
    // Copies the folder's files to the database in one transaction, the store file merged;
    // calls back with an error or null.
    copyOut: function (callback) {
      var dir = Module.storageDir;
      var path = dir + "/" + BrowserStore.storeFile;
      var files = [];
      try {
        FS.readdir(dir).forEach(function (name) {
          var file = dir + "/" + name;
          var stat = FS.stat(file);
          if (FS.isFile(stat.mode)) files.push({ path: file, mode: stat.mode, bytes: FS.readFile(file) });
        });
      } catch (e) {
        return callback(e);
      }
      IDBFS.getDB(dir, function (error, db) {
        if (error) return callback(error);
        var transaction;
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        } catch (e) {
          return callback(e);
        }
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        var now = new Date();
        var merged = null;
        var copied = null;
        var request = store.get(path);
        request.onsuccess = function () {
          files.forEach(function (file) {
            var entry = { timestamp: now, mode: file.mode, contents: file.bytes };
            if (file.path === path) {
              var mine = StoreMerge.parse(file.bytes);
              var theirs = StoreMerge.parse(request.result && request.result.contents);
              // A file that is not a store is copied as it is; the game reads it and says so.
              if (mine && theirs) {
                copied = file.bytes;
                merged = StoreMerge.merge(Module.storageBase || {}, mine, theirs);
                entry.contents = new TextEncoder().encode(JSON.stringify(merged, null, 2) + "\n");
              }
            }
            store.put(entry, file.path);
          });
        };
        transaction.oncomplete = function () {
          // The page's own file becomes the merged one, so the game's next save starts from
          // it; unless the game saved again meanwhile: the copy that follows merges that one
          // against the same base.
          var decode = function (bytes) { return new TextDecoder().decode(bytes); };
          if (merged && decode(FS.readFile(path)) === decode(copied)) {
            Module.storageBase = merged;
            FS.writeFile(path, JSON.stringify(merged, null, 2) + "\n");
          }
          callback(null);
        };
        transaction.onerror = function (event) {
          event.preventDefault();
          callback(transaction.error || "the transaction failed");
        };
        transaction.onabort = function () {
          callback(transaction.error || "the transaction was aborted");
        };
      });
    },
  },

  // SDL's browser code calls two helpers of Emscripten's that nothing else links in (its own
  // SDL port asks for them); the store is mounted before SDL starts, so they come with it.
  vantorra_storage_mount__deps: ["$autoResumeAudioContext", "$dynCall", "$BrowserStore",
    "vantorra_storage_persist"],
  vantorra_storage_mount: function (directory) {
    var dir = UTF8ToString(directory);
    Module.storageState = "loading";
    Module.storageSync = { running: false, again: false };
    try {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
      Module.storageDir = FS.lookupPath(dir).path;
    } catch (e) {
      err("[store] the browser's storage cannot be used (" + e + "); progress lasts for this visit only");
      Module.storageState = "unavailable";
      return;
    }
    FS.syncfs(true, function (error) {
      if (error) {
        err("[store] the browser's storage cannot be read (" + error + "); progress lasts for this visit only");
        Module.storageState = "unavailable";
        return;
      }
      var file = Module.storageDir + "/" + BrowserStore.storeFile;
      Module.storageBase = FS.analyzePath(file).exists ? StoreMerge.parse(FS.readFile(file)) || {} : {};
      Module.storageState = "ready";
      // A page going out of sight may not come back (a phone closes it): its store is copied
      // out then, whatever the last copy did.
      var leave = function () {
        if (document.visibilityState === "hidden") _vantorra_storage_persist();
      };
      if (typeof document !== "undefined") {
        document.addEventListener("visibilitychange", leave);
        window.addEventListener("pagehide", function () { _vantorra_storage_persist(); });
      }
    });
  },

  vantorra_storage_state: function () {
    var state = Module.storageState;
    return state === "ready" ? 1 : state === "loading" ? 0 : 2;
  },

  vantorra_storage_persist__deps: ["$BrowserStore"],
  vantorra_storage_persist: function () {
    var sync = Module.storageSync;
    if (!sync || Module.storageState !== "ready") return;
    if (sync.running) {
      sync.again = true;
      return;
    }
    sync.running = true;
    var run = function () {
      BrowserStore.copyOut(function (error) {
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
