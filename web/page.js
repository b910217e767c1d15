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

  // The message over the page, with its button: "again" reloads the page, "menu" opens the
  // main menu (the address without its scene), none offers nothing.
  var button = "";
  function show(text, offer) {
    status.hidden = true;
    messageText.textContent = text;
    button = offer || "";
    messageButton.textContent = button ? PageText.get(button === "menu" ? "mainMenu" : "playAgain") : "";
    messageButton.hidden = !button;
    message.hidden = false;
  }
  messageButton.addEventListener("click", function () {
    if (button === "menu") location.assign(location.pathname);
    else location.reload();
  });
  document.documentElement.lang = PageText.tag();
  status.textContent = PageText.get("loading");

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
    show(PageText.get("needs" + missing), "");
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
  // Once the page has gone into or out of full screen, Chromium may stop handing a finger's
  // moves to SDL's listeners on the canvas (it treats the touch as a scroll that cannot be
  // cancelled, and says so on the console): the map gets the press and the release, and
  // neither pan nor pinch. With a passive listener on the whole document, the moves reach
  // the page, and so the canvas, whatever the page's full-screen history or its frame rate.
  // The listener itself does nothing; the browser test's pan and pinch cases need it.
  ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function (type) {
    document.addEventListener(type, function () {}, { capture: true, passive: true });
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
        status.textContent = PageText.get("loading") + " " +
          Math.floor(100 * Number(progress[1]) / Number(progress[2])) + "%";
      } else if (text) {
        status.textContent = PageText.get("loading");
      }
      status.hidden = !text;
    },
    onRuntimeInitialized: function () {
      status.hidden = true;
      document.documentElement.dataset.game = "running";
    },
    // The game's language, told at the start and at each change.
    onGameLanguage: function (code) {
      if (PageText.setLanguage(code)) document.documentElement.lang = PageText.tag();
    },
    onGameEnd: function (code, reason) {
      document.documentElement.dataset.game = "ended";
      if (reason === "scene") show(PageText.get("noScene", { scene: scene }), "menu");
      else if (code === 0) show(PageText.get("closed"), "again");
      else show(PageText.get("stopped", { code: code }), "again");
    },
    onAbort: function (what) {
      document.documentElement.dataset.game = "failed";
      show(PageText.get("error", { what: what }), "again");
    },
  };
  window.Module = Module;

  // The canvas's density. A phone's full density (2.5 to 3.5 device pixels a CSS pixel) makes
  // seven to twelve times the pixels of the page, more than a phone's browser may fill at the
  // game's rate: the canvas starts at no more than kBackingPixels and, while the frames come
  // slower than kSlowFrames a second, is drawn a step less dense, down to one pixel a CSS
  // pixel; the browser scales it to the screen. The game lays its text out for the canvas's
  // pixels, so text stays sharp at every step.
  var kBackingPixels = 2 * 540 * 960;
  var kSlowFrames = 45;
  var kStep = 0.8;
  var screenRatio = window.devicePixelRatio || 1;
  Module.pixelRatio = Math.max(1, Math.min(screenRatio,
    Math.sqrt(kBackingPixels / Math.max(1, window.innerWidth * window.innerHeight))));
  function watchFrames() {
    var frames = 0;
    var began = 0;
    var tick = function (now) {
      if (document.documentElement.dataset.game !== "running" || document.hidden) {
        began = 0;
      } else if (!began) {
        began = now;
        frames = 0;
      } else if (now - began >= 2000) {
        var rate = frames * 1000 / (now - began);
        if (rate < kSlowFrames && Module.pixelRatio > 1) {
          Module.pixelRatio = Math.max(1, Module.pixelRatio * kStep);
          // SDL reads the density again on a resize of the window.
          window.dispatchEvent(new Event("resize"));
        }
        began = now;
        frames = 0;
      } else {
        ++frames;
      }
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }
  watchFrames();

  // Playable offline after this first visit (service-worker.js).
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("service-worker.js").catch(function (error) {
      console.warn("[page] the game will not be kept for offline play: " + error);
    });
  }

  var script = document.createElement("script");
  script.src = "vantorra.js";
  script.onerror = function () {
    show(PageText.get("files"), "again");
  };
  document.body.appendChild(script);
})();
