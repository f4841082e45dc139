// Lets the service worker keep the page for visits without network. Where
// the browser has none (or the page is not served over HTTPS), the page
// simply needs the network each time.
export async function KeepOffline(navigator) {
  if (!navigator.serviceWorker) return false;
  try {
    await navigator.serviceWorker.register('service_worker.js');
    return true;
  } catch {
    return false;
  }
}
