// Keeps every file of the page, so that after the first visit it opens and
// works with no network. A new version of the page is a new list: it is
// fetched whole beside the old one, takes over at once, and the old files
// go; the open page goes on with what it has loaded, and the next visit is
// the new version. Figures and settings live elsewhere and stay.
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCachePrefix = 'zuzever-page-';
const kCache = kCachePrefix + kVersion;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(kCache);
      // Past the browser's own cache, which may still hold the old files.
      await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(kCache);
      const kept =
        (await cache.match(event.request, { ignoreSearch: true })) ??
        (event.request.mode === 'navigate' ? await cache.match('./') : undefined);
      return kept ?? fetch(event.request);
    })(),
  );
});
