// Runs before the game's module starts (--pre-js), inside its scope. Under node the game runs
// headless as on the desktop: the working directory is the host's, so that --report FILE,
// --script FILE and --screenshot FILE name files beside the caller (paths outside it stay in
// the module's memory), and the locale variables reach it to choose the device language.
if (typeof process === "object" && typeof process.versions === "object" &&
    typeof process.versions.node === "string") {
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    var cwd = process.cwd();
    FS.mkdirTree(cwd);
    FS.mount(NODEFS, { root: cwd }, cwd);
    FS.chdir(cwd);
    ["LC_ALL", "LC_MESSAGES", "LANG"].forEach(function (name) {
      if (process.env[name] !== undefined) ENV[name] = process.env[name];
      else delete ENV[name];
    });
  });
}
