// Keeps the site on the player's device for offline play and installed use.
// Every file of one build goes into one cache named by the build's content;
// pages are served from it first. A new build is fetched in the background
// and takes over only when a page that has its own script asks it to, so a
// page never gets the script (and module) of another build.
'use strict';
const build = '@BUILD@';
const files = @FILES@;
const prefix = 'vantrel-';
const cacheName = prefix + build;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith(prefix) && n !== cacheName; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page itself, under whichever of its two names it was asked for.
  const key = request.mode === 'navigate' && new URL(request.url).pathname.endsWith('/index.html')
    ? new URL('./', self.registration.scope).href : request;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(key, { ignoreSearch: request.mode === 'navigate' }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
