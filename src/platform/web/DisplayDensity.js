// The display density SDL's browser code draws the canvas at (linked with --js-library, in
// place of Emscripten's own): `Module.pixelRatio`, which the page sets and lowers while the
// frames come too slowly (web/page.js), else the screen's own.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    if (typeof Module.pixelRatio === "number" && Module.pixelRatio > 0) return Module.pixelRatio;
    return (typeof devicePixelRatio === "number" && devicePixelRatio) || 1.0;
  },
});
