// How the page merges its store with the one another page of the game saved meanwhile (the
// browser's storage is shared by every tab): as the native store merges with its file, the
// keys this page changed since it last read or wrote the storage are its own, the other keys
// the other page's; the stage reached only rises and a best time only falls. Part of the game's
// script (--pre-js); tests/web loads it alone.
var StoreMerge = {
  // Keys merged by value rather than by who changed them last.
  rising: function (key) { return key === "stage"; },
  falling: function (key) { return /^best-\d+$/.test(key); },

  // The store object in a file's bytes: {} for none, null for a file that is not a store.
  parse: function (bytes) {
    if (!bytes) return {};
    try {
      var value = JSON.parse(new TextDecoder().decode(bytes));
      return value && typeof value === "object" && !Array.isArray(value) ? value : null;
    } catch (e) {
      return null;
    }
  },

  // `mine` (this page's store) merged into `theirs` (what the storage holds now); `base` is
  // what this page last read from or wrote to the storage.
  merge: function (base, mine, theirs) {
    var same = function (a, b) { return JSON.stringify(a) === JSON.stringify(b); };
    var merged = Object.assign({}, theirs);
    Object.keys(Object.assign({}, base, mine)).forEach(function (key) {
      if (same(base[key], mine[key])) return;
      if (key in mine) merged[key] = mine[key];
      else delete merged[key];
    });
    var whole = function (v) { return typeof v === "number" && Number.isInteger(v); };
    Object.keys(mine).forEach(function (key) {
      var a = mine[key], b = theirs[key];
      if (!whole(a) || !whole(b)) return;
      if (StoreMerge.rising(key)) merged[key] = Math.max(a, b);
      else if (StoreMerge.falling(key) && a > 0 && b > 0) merged[key] = Math.min(a, b);
    });
    return merged;
  },
};
