// Keeps the game playable offline after the first visit: the page, its script, the game's
// script, wasm and data are stored at installation. Every request for them goes to the network
// first, so a new build arrives as soon as it is online, and to the stored copy when the
// network fails.
"use strict";
const kCache = "vantorra-site";
const kFiles = [
  "./", "index.html", "page.css", "page.js", "page-text.js", "manifest.webmanifest",
  "icon-192.png", "icon-512.png", "vantorra.js", "vantorra.wasm", "vantorra.data",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (offline) {
      // The page's address may carry a scene ("?scene=Stage1"): the stored page serves it.
      const stored = await cache.match(request, { ignoreSearch: request.mode === "navigate" });
      if (stored) return stored;
      throw offline;
    }
  })());
});
