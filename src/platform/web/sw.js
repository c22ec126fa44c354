// The game's service worker: it keeps the page and the program for visits
// without a connection, and opens them from its copy at once. The build
// writes in the version and the files (each named after a hash of its
// content); a new version keeps its own copy, taken whole before it serves,
// so a page and its program always come from the same build. Level pictures
// join a copy of their own as they are first shown, kept across versions
// while the game still names them.
"use strict";
const version = "/*VERSION*/";
const core = /*CORE*/[];
const pictures = new Set(/*PICTURES*/[]);
const program = "vajeh-" + version;
const pictureCache = "vajeh-pictures";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(program).then((cache) => cache.addAll(core)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("vajeh-") && name !== program && name !== pictureCache) await caches.delete(name);
    const kept = await caches.open(pictureCache);
    for (const request of await kept.keys())
      if (!pictures.has(new URL(request.url).pathname.replace(/^.*\/pictures\//, "pictures/")))
        await kept.delete(request);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  // The page itself, whatever its query (?draw=software), is this version's.
  if (request.mode === "navigate") {
    event.respondWith(caches.match("index.html", { cacheName: program }).then((page) => page || fetch(request)));
    return;
  }
  const picture = url.pathname.includes("/pictures/");
  event.respondWith((async () => {
    const cache = await caches.open(picture ? pictureCache : program);
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && picture) cache.put(request, response.clone());
    return response;
  })());
});
