// Runs first of all (--extern-pre-js), before the packed data is asked for: under node, the
// wasm and the packed data are read from the script's own folder, whatever the working
// directory, and from the disk, since node's fetch takes no file paths. The browser's page
// makes its own Module.
if (typeof process === "object" && typeof process.versions === "object" &&
    typeof process.versions.node === "string") {
  var Module = (function () {
    var path = require("path");
    return {
      locateFile: function (name) { return path.join(__dirname, name); },
      wasmBinary: require("fs").readFileSync(path.join(__dirname, "vantorra.wasm")),
    };
  })();
}
