// The page around the game: checks that the browser can run it, starts vantorra.js with the
// canvas, shows the loading state and the end of a run, goes full-screen on a phone at the
// first touch and wakes the sound there (browsers start audio suspended until a gesture).
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");
  var message = document.getElementById("message");
  var messageText = document.getElementById("message-text");
  var messageButton = document.getElementById("message-button");

  function show(text, offerReload) {
    status.hidden = true;
    messageText.textContent = text;
    messageButton.hidden = !offerReload;
    message.hidden = false;
  }
  messageButton.addEventListener("click", function () { location.reload(); });

  // What the browser lacks for the game, or "" when it has everything.
  function missingFeature() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return "WebAssembly";
    }
    var probe = document.createElement("canvas");
    var gl = null;
    try {
      gl = probe.getContext("webgl") || probe.getContext("experimental-webgl");
    } catch (e) {
      gl = null;
    }
    return gl ? "" : "WebGL";
  }

  var missing = missingFeature();
  if (missing) {
    show("Vantorra needs " + missing + ", which this browser does not offer or has switched off. " +
      "Please open the game in an up-to-date Chrome, Firefox, Safari or Edge" +
      (missing === "WebGL" ? ", with hardware acceleration on." : "."), false);
    document.documentElement.dataset.game = "unsupported";
    return;
  }

  // The first touch, click or key: full screen and portrait on a phone, and the sound on.
  function onFirstGesture() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
    var phone = window.matchMedia("(pointer: coarse)").matches;
    var root = document.documentElement;
    if (phone && !document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" }).then(function () {
        if (screen.orientation && screen.orientation.lock) {
          screen.orientation.lock("portrait").catch(function () {});
        }
      }).catch(function () {});
    }
  }
  var gestures = ["touchend", "mousedown", "keydown"];
  var firstGesture = function () {
    gestures.forEach(function (type) { document.removeEventListener(type, firstGesture); });
    onFirstGesture();
  };
  gestures.forEach(function (type) {
    document.addEventListener(type, firstGesture, { passive: true });
  });
  // The browser menu of a long press would cover the game.
  canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });

  // "?scene=NAME" opens that scene instead of the main menu (a name of letters and digits; the
  // game refuses one it does not know). Nothing else of the address reaches the game.
  var args = [];
  var scene = new URLSearchParams(location.search).get("scene");
  if (scene && /^[A-Za-z0-9]{1,40}$/.test(scene)) args = ["--scene", scene];

  var Module = {
    canvas: canvas,
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      var progress = /\((\d+)\/(\d+)\)/.exec(text);
      if (progress && Number(progress[2]) > 0) {
        status.textContent = "Loading Vantorra… " +
          Math.floor(100 * Number(progress[1]) / Number(progress[2])) + "%";
      } else if (text) {
        status.textContent = "Loading Vantorra…";
      }
      status.hidden = !text;
    },
    onRuntimeInitialized: function () {
      status.hidden = true;
      document.documentElement.dataset.game = "running";
    },
    onGameEnd: function (code) {
      document.documentElement.dataset.game = "ended";
      show(code === 0 ? "Vantorra has closed." : "Vantorra stopped (code " + code + ").", true);
    },
    onAbort: function (what) {
      document.documentElement.dataset.game = "failed";
      show("Vantorra stopped because of an error: " + what, true);
    },
  };
  window.Module = Module;

  var script = document.createElement("script");
  script.src = "vantorra.js";
  script.onerror = function () {
    show("The game's files could not be loaded. Check the connection and try again.", true);
  };
  document.body.appendChild(script);
})();
