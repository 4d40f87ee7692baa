// Keeps this build's files, so that the game starts without a network. Each build has its own
// cache; a new build's worker fills its cache, takes over and drops the old ones.
const cacheName = "boxwork-@VERSION@";
const files = @FILES@;

self.addEventListener("install", (event) => {
  // The page has put what it fetched into this cache already: fetch only what is missing.
  event.waitUntil(caches.open(cacheName).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((kept) => kept || cache.add(file))))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith("boxwork-") && name !== cacheName)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === "navigate" ? "./" : request;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(key, { ignoreSearch: true }).then((kept) => kept || fetch(request))));
});
