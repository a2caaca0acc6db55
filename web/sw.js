// Keeps the page usable without a network: everything it needs is cached
// on the first visit and served from the cache afterwards. The cache is
// named by VERSION; a page whose files changed ships a new VERSION, which
// installs a fresh cache and drops the old ones, so the page, its script
// and the module (zentavo.js and zentavo.wasm belong together) are always
// taken from one release.
'use strict';

const VERSION = 'zentavo-1';
const DATEIEN = [
  './',
  'index.html',
  'zentavo.css',
  'seite.js',
  'zentavo.js',
  'zentavo.wasm',
  'manifest.webmanifest',
  'icons/zentavo-32.png',
  'icons/zentavo-192.png',
  'icons/zentavo-512.png',
];

self.addEventListener('install', (Ereignis) => {
  Ereignis.waitUntil(caches.open(VERSION).then((Cache) => Cache.addAll(DATEIEN)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (Ereignis) => {
  Ereignis.waitUntil(
    caches.keys()
      .then((Namen) => Promise.all(Namen.filter((Name) => Name !== VERSION).map((Name) => caches.delete(Name))))
      .then(() => self.clients.claim()),
  );
});

// Only this site's own files: the page asks for nothing else. A page
// address with a query or a fragment is the page itself.
self.addEventListener('fetch', (Ereignis) => {
  const Anfrage = Ereignis.request;
  if (Anfrage.method !== 'GET' || new URL(Anfrage.url).origin !== self.location.origin) return;
  Ereignis.respondWith(
    caches.open(VERSION).then((Cache) =>
      Cache.match(Anfrage, { ignoreSearch: Anfrage.mode === 'navigate' }).then((Treffer) =>
        Treffer || fetch(Anfrage))),
  );
});
